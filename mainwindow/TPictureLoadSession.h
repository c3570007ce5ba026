#pragma once

#include "mainwindow/PictureFile.h"

#include <QHash>
#include <QList>
#include <QString>

#include <cstdint>

// The pictures of one layout load. A layout names up to 36 pictures, and one file may stand for
// all of them: while a session lasts, a file is read and decoded once however many items name it
// (the decoded pictures are kept until the session ends, up to a bound), the same cut of the same
// file is handed out once and shared, and what is handed out stays within a memory budget in
// total. A picture past the budget is refused (OverBudget), said on the status line like any
// refused picture, and its item shows what it shows for a missing one.
//
// One session at a time, on the thread that loads layouts; outside one every picture is read
// anew and only its own limits apply.
class TPictureLoadSession {
public:
    // What the pictures of a layout may keep in all: the window's background, twelve panels and
    // five scene pictures the size of the screen each, and room to spare.
    static constexpr std::int64_t kDefaultBudget = std::int64_t(256) << 20;
    // The decoded pictures kept for the session's later requests, at most (the newest is always
    // kept, whatever its size).
    static constexpr std::int64_t kDecodedKept = std::int64_t(256) << 20;

    explicit TPictureLoadSession(std::int64_t budgetBytes = kDefaultBudget);
    ~TPictureLoadSession();
    TPictureLoadSession(const TPictureLoadSession&) = delete;
    TPictureLoadSession& operator=(const TPictureLoadSession&) = delete;

    // The session in force, or nullptr.
    static TPictureLoadSession* Current();

    struct TCounts {
        int filesDecoded = 0;       // files read and decoded (or found no picture)
        std::int64_t bytesKept = 0; // what the pictures handed out take, counted against the budget
        int refused = 0;            // pictures refused for the budget
        bool operator==(const TCounts&) const = default;
    };
    const TCounts& Counts() const { return m_counts; }
    std::int64_t Budget() const { return m_budget; }

    // ---- For the picture loader ----
    // The result of a file (keyed by its path and its state on disk) decoded earlier, or nullptr.
    const TPictureFileResult* Decoded(const QString& fileKey) const;
    void KeepDecoded(const QString& fileKey, const TPictureFileResult& decoded);
    // A cut of a file handed out earlier (keyed by the file and the limit), or nullptr.
    const TPictureFileResult* Handed(const QString& cutKey) const;
    // Hands a cut out: true when the budget takes its bytes (which it then counts), false when it
    // would be exceeded (the refusal is counted).
    bool Hand(const QString& cutKey, const TPictureFileResult& cut, std::int64_t bytes);

private:
    std::int64_t m_budget;
    TCounts m_counts;
    QHash<QString, TPictureFileResult> m_decoded;
    QList<QString> m_decodedOrder; // oldest first
    std::int64_t m_decodedBytes = 0;
    QHash<QString, TPictureFileResult> m_handed;
    TPictureLoadSession* m_previous = nullptr;
};
