#pragma once

// Reads the entries of a ZIP archive into memory, never to a path. The archive file is read
// into memory once, so that every worker thread can open it for itself (libzip) and the file
// cannot change under the reader. An entry is inflated only into a buffer of exactly its stated
// size, after that size has been checked against the caller's cap, and its CRC is checked over
// the whole entry.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

struct zip;
struct libdeflate_decompressor;

class TPlayDataZipReader {
public:
    struct TEntry {
        QByteArray name;
        std::uint64_t index = 0;
        std::uint64_t size = 0;
        std::uint64_t compressedSize = 0;
        std::uint32_t crc = 0;
        std::uint16_t method = 0;
        bool encrypted = false;
    };

    // Per-thread state: the thread's own view of the archive and its inflater.
    class TThreadState {
    public:
        ~TThreadState();
        TThreadState(const TThreadState&) = delete;
        TThreadState& operator=(const TThreadState&) = delete;

    private:
        friend class TPlayDataZipReader;
        TThreadState(const char* data, std::uint64_t size);
        zip* m_archive = nullptr;
        libdeflate_decompressor* m_inflater = nullptr;
        QString m_openError;
        std::vector<char> m_raw;
        std::uint64_t m_rawSize = 0;
    };

    // What a file list shows of an archive without reading all of it: the entry names and the
    // whole of one small entry, read through the file's directory (a long play's archive is a
    // hundred megabytes, its memo a few bytes). False with the reason when it is no readable ZIP
    // archive; `entry` stays empty when there is no such entry, it is larger than cap or does not
    // read (CRC included).
    struct TGlance {
        std::vector<QByteArray> names;
        QByteArray entry;
        bool entryRead = false;
    };
    static bool Glance(const QString& path, const QByteArray& entryName, std::uint64_t cap, TGlance& out, QString* why);

    TPlayDataZipReader();
    ~TPlayDataZipReader();
    TPlayDataZipReader(const TPlayDataZipReader&) = delete;
    TPlayDataZipReader& operator=(const TPlayDataZipReader&) = delete;

    // Reads the file (on up to threads threads) and its central directory. False with the
    // reason when it is no readable ZIP archive (missing, unreadable, too large, not a ZIP,
    // inconsistent headers).
    bool Open(const QString& path, QString* why, int threads = 1);

    const std::vector<TEntry>& Entries() const { return m_entries; }
    // Index into Entries() of the entry with exactly this name, -1 when there is none (the
    // first one when the archive holds the name twice).
    int Find(const QByteArray& name) const;

    std::unique_ptr<TThreadState> NewThreadState() const;
    // Inflates entry i into out, which must hold exactly its size, and checks the CRC. False
    // with the reason (the ZIP library's words where it gave them) on any failure; out may then
    // hold part of the data. Each thread passes its own state.
    bool Read(TThreadState& state, int i, char* out, QString* why) const;
    // The same into a buffer of its own, refused without allocating when the entry's stated
    // size is above cap.
    bool ReadToBuffer(TThreadState& state, int i, std::uint64_t cap, QByteArray& out, QString* why) const;
    // Only the first n bytes of entry i (all of it when it is shorter), without inflating the
    // rest and so without a CRC check: for a look at a header before the entry is read.
    bool Peek(TThreadState& state, int i, char* out, std::uint64_t n, QString* why) const;

private:
    // The entry's data as stored (deflated or not) into the state's buffer, after checking what
    // the central directory says of it.
    bool ReadRaw(TThreadState& state, const TEntry& e, QString* why,
                 std::uint64_t limit = std::numeric_limits<std::uint64_t>::max()) const;

    void ReleaseFile();

    // The archive file's bytes (mapped memory of m_mappedSize bytes).
    char* m_file = nullptr;
    std::uint64_t m_mappedSize = 0;
    std::uint64_t m_fileSize = 0;
    std::vector<TEntry> m_entries;
};
