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
// total. The decoding itself is bounded too: before a file is decoded its size is read from its
// header, and the pixels decoded in the session stay within a budget of their own, so that a
// layout naming dozens of distinct pictures of the largest size cannot keep the load busy for
// minutes. A picture past either budget is refused (OverBudget), said on the status line like any
// refused picture, and its item shows what it shows for a missing one.
//
// One session at a time, on the thread that loads layouts; outside one every picture is read
// anew and only its own limits apply.
class TPictureLoadSession {
public:
    // What the pictures of a layout may keep in all: the window's background, twelve panels and
    // five scene pictures the size of the screen each, and room to spare.
    static constexpr std::int64_t kDefaultBudget = std::int64_t(256) << 20;
    // The pixels the decoders of one load may work through, counted at each picture's own size:
    // a picture of the largest size three times over (a few seconds of decoding), or some two
    // dozen pictures the size of a 4K screen.
    static constexpr std::int64_t kDefaultDecodeBudget = std::int64_t(3) * PictureSideLimit * PictureSideLimit;
    // The decoded pictures kept for the session's later requests, at most (the newest is always
    // kept, whatever its size).
    static constexpr std::int64_t kDecodedKept = std::int64_t(256) << 20;

    explicit TPictureLoadSession(std::int64_t budgetBytes = kDefaultBudget,
                                 std::int64_t decodeBudgetPixels = kDefaultDecodeBudget);
    ~TPictureLoadSession();
    TPictureLoadSession(const TPictureLoadSession&) = delete;
    TPictureLoadSession& operator=(const TPictureLoadSession&) = delete;

    // The session in force, or nullptr.
    static TPictureLoadSession* Current();

    struct TCounts {
        int filesDecoded = 0;           // decodes run (some finding no picture)
        std::int64_t pixelsDecoded = 0; // what the decoders worked through, at the pictures' own sizes
        std::int64_t bytesKept = 0;     // what the pictures handed out take, counted against the budget
        int refused = 0;                // pictures refused for either budget
        bool operator==(const TCounts&) const = default;
    };
    const TCounts& Counts() const { return m_counts; }
    std::int64_t Budget() const { return m_budget; }
    std::int64_t DecodeBudget() const { return m_decodeBudget; }

    // ---- For the picture loader ----
    // What a decode of a file gave: the whole picture, at its own size or scaled down (each side
    // on its own), in the decoder's pixel format; or why there is none.
    struct TDecoded {
        TPictureFileStatus Status = TPictureFileStatus::Missing;
        QImage Image;
        QSize FullSize; // the picture's own size
    };
    // The decode of a file (keyed by its path and its state on disk) kept earlier, or nullptr.
    const TDecoded* Decoded(const QString& fileKey) const;
    // Keeps a decode for later requests, in place of one kept before for the file.
    void KeepDecoded(const QString& fileKey, const TDecoded& decoded);
    // Takes the work of decoding a picture of `pixels`: true when the decode budget takes it
    // (the decode is then counted), false when it would be exceeded (the refusal is counted).
    bool TakeDecodeWork(std::int64_t pixels);
    // A cut of a file handed out earlier (keyed by the file and the limit), or nullptr.
    const TPictureFileResult* Handed(const QString& cutKey) const;
    // Hands a cut out: true when the budget takes its bytes (which it then counts), false when it
    // would be exceeded (the refusal is counted).
    bool Hand(const QString& cutKey, const TPictureFileResult& cut, std::int64_t bytes);

private:
    std::int64_t m_budget;
    std::int64_t m_decodeBudget;
    TCounts m_counts;
    QHash<QString, TDecoded> m_decoded;
    QList<QString> m_decodedOrder; // oldest first
    std::int64_t m_decodedBytes = 0;
    QHash<QString, TPictureFileResult> m_handed;
    TPictureLoadSession* m_previous = nullptr;
};
