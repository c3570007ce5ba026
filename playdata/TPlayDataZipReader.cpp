/*
 * Loads a whole ZIP file into anonymous memory, checks its central directory once and keeps a
 * table of its entries. Each worker then opens its own libzip view over those same bytes through a
 * TThreadState. ReadRaw fetches an entry as stored after checking what the directory says of it;
 * Read inflates that with libdeflate and checks the CRC, and Peek inflates only a prefix with
 * zlib. Glance stands apart: it opens the file by path and reads only the names and one small
 * entry. Thread states point into the reader's memory, so they must go before the next Open or the
 * reader's end.
 */
#include "playdata/TPlayDataZipReader.h"

#include "playdata/TPlayDataWorkers.h"

#include <QFile>
#include <QFileInfo>

#include <sys/mman.h>
#include <unistd.h>

#include <libdeflate.h>
#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>

namespace {
// No play-data archive comes near this; a larger file is not read into memory.
constexpr std::uint64_t kMaxArchiveFileSize = std::uint64_t(2) << 30;
// ZIP compression method numbers: 0 stores the data as is and 8 is deflate. ReadRaw refuses every
// other method.
constexpr std::uint16_t kMethodStored = 0;
constexpr std::uint16_t kMethodDeflated = 8;

// The ZIP library's failures in the program's words.
QString ZipErrorText(const zip_error_t* error) {
    // Maps the libzip error code to a fixed message. Any code not listed falls back to libzip's
    // own text, which needs a non-const pointer because zip_error_strerror takes one.
    switch (zip_error_code_zip(error)) {
    case ZIP_ER_NOZIP: return QStringLiteral("ZIP形式のファイルではありません");
    case ZIP_ER_INCONS: return QStringLiteral("ZIPの構造が壊れています");
    case ZIP_ER_EXISTS: return QStringLiteral("同じ名前のエントリが複数あります");
    case ZIP_ER_CRC: return QStringLiteral("CRCエラー");
    case ZIP_ER_EOF: return QStringLiteral("データが途中で切れています");
    case ZIP_ER_MEMORY: return QStringLiteral("メモリが足りません");
    case ZIP_ER_COMPNOTSUPP: return QStringLiteral("対応していない圧縮方式です");
    case ZIP_ER_ENCRNOTSUPP:
    case ZIP_ER_NOPASSWD: return QStringLiteral("暗号化には対応していません");
    default:
        return QStringLiteral("ZIPエラー：%1")
            .arg(QString::fromLocal8Bit(zip_error_strerror(const_cast<zip_error_t*>(error))));
    }
}

// Opens an archive over bytes the caller keeps. The source is made with 0 as its free flag, so
// libzip never frees data. On success the archive owns the source; on failure the source is freed
// here and null is returned, with the reason in why when why is non-null.
zip_t* OpenOverMemory(const char* data, std::uint64_t size, int flags, QString* why) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(data, size, 0, &error);
    if (!source) {
        if (why)
            *why = ZipErrorText(&error);
        zip_error_fini(&error);
        return nullptr;
    }
    zip_t* archive = zip_open_from_source(source, flags, &error);
    if (!archive) {
        if (why)
            *why = ZipErrorText(&error);
        zip_source_free(source);
    }
    zip_error_fini(&error);
    return archive;
}
} // namespace

// No consistency check is made here, because Open made it over the same bytes. A failed open is
// kept in m_openError and is reported by the first ReadRaw, not here.
TPlayDataZipReader::TThreadState::TThreadState(const char* data, std::uint64_t size) {
    m_archive = OpenOverMemory(data, size, ZIP_RDONLY, &m_openError);
    m_inflater = libdeflate_alloc_decompressor();
}

TPlayDataZipReader::TThreadState::~TThreadState() {
    if (m_archive)
        zip_discard(m_archive);
    if (m_inflater)
        libdeflate_free_decompressor(m_inflater);
}

bool TPlayDataZipReader::Glance(const QString& path, const QByteArray& entryName, std::uint64_t cap, TGlance& out,
                                QString* why) {
    // out is reset first, so names and entry never keep values from a previous call, even when
    // this call fails.
    out = TGlance();
    const auto fail = [why](const QString& text) {
        if (why)
            *why = text;
        return false;
    };
    const QFileInfo info(path);
    if (!info.isFile())
        return fail(QStringLiteral("ファイルがありません"));
    if (std::uint64_t(info.size()) > kMaxArchiveFileSize)
        return fail(QStringLiteral("ファイルが大きすぎます（%1バイト）").arg(info.size()));
    int code = 0;
    // Opens the file by path with ZIP_CHECKCONS and lets libzip read from disk. The whole file is
    // not loaded into memory as Open does.
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const QString text = ZipErrorText(&error);
        zip_error_fini(&error);
        return fail(text);
    }
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(archive, zip_uint64_t(i), ZIP_FL_ENC_RAW);
        // A name that libzip cannot return fails the whole call, so the caller never gets a
        // partial list.
        if (!name) {
            const QString text = ZipErrorText(zip_get_error(archive));
            zip_discard(archive);
            return fail(text);
        }
        out.names.emplace_back(name);
    }
    const zip_int64_t index = zip_name_locate(archive, entryName.constData(), ZIP_FL_ENC_RAW);
    zip_stat_t st;
    zip_stat_init(&st);
    // The entry is read only when it exists, its size is known and that size is at most cap. If
    // any of these fails, the call still returns true, with entryRead false.
    if (index >= 0 && zip_stat_index(archive, zip_uint64_t(index), ZIP_FL_ENC_RAW, &st) == 0 &&
        (st.valid & ZIP_STAT_SIZE) && st.size <= cap) {
        // libzip checks the CRC once the entry has been read to its end.
        if (zip_file_t* f = zip_fopen_index(archive, zip_uint64_t(index), 0)) {
            QByteArray data(qsizetype(st.size), Qt::Uninitialized);
            zip_uint64_t got = 0;
            while (got < st.size) {
                const zip_int64_t n = zip_fread(f, data.data() + got, st.size - got);
                if (n <= 0)
                    break;
                got += zip_uint64_t(n);
            }
            char extra;
            // The one-byte read past the stated size must return 0, which means end of data. A
            // longer entry, or a CRC mismatch that libzip reports as an error at the end, leaves
            // whole false and the entry unread.
            const bool whole = got == st.size && zip_fread(f, &extra, 1) == 0;
            zip_fclose(f);
            if (whole) {
                out.entry = data;
                out.entryRead = true;
            }
        }
    }
    zip_discard(archive);
    return true;
}

TPlayDataZipReader::TPlayDataZipReader() = default;
TPlayDataZipReader::~TPlayDataZipReader() { ReleaseFile(); }

// Can be called again and again: once m_file is null, it only zeroes the sizes.
void TPlayDataZipReader::ReleaseFile() {
    if (m_file)
        munmap(m_file, size_t(m_mappedSize));
    m_file = nullptr;
    m_mappedSize = 0;
    m_fileSize = 0;
}

bool TPlayDataZipReader::Open(const QString& path, QString* why, int threads) {
    const auto fail = [why](const QString& text) {
        if (why)
            *why = text;
        return false;
    };
    // The old entries and the old buffer are dropped first, so a failed Open never leaves entries
    // from an earlier archive.
    m_entries.clear();
    ReleaseFile();
    QFile file(path);
    if (!file.exists())
        return fail(QStringLiteral("ファイルがありません"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return fail(QStringLiteral("ファイルを開けません"));
    const qint64 size = file.size();
    if (size < 0 || std::uint64_t(size) > kMaxArchiveFileSize)
        return fail(QStringLiteral("ファイルが大きすぎます（%1バイト）").arg(size));
    m_fileSize = std::uint64_t(size);
    // The pages are made in one go rather than one fault at a time as the read fills them.
    void* memory = mmap(nullptr, size_t(m_fileSize) + 1, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (memory == MAP_FAILED)
        return fail(QStringLiteral("メモリが足りません"));
    m_file = static_cast<char*>(memory);
    // The mapping is one byte longer than the file, so an empty file still maps a length above
    // zero, which mmap requires. munmap later uses this same length.
    m_mappedSize = m_fileSize + 1;
    // Read in pieces side by side: copying a large file out of the system's cache is work the
    // cores can share.
    constexpr qint64 kPiece = qint64(4) << 20;
    // pread takes an explicit offset, so the workers can share the one descriptor without sharing
    // a file position.
    const int fd = file.handle();
    std::atomic<bool> readFailed{false};
    // The piece count rounds up: a 10 MiB file gives (10 + 4 - 1) / 4 = 3 pieces, of 4, 4 and 2
    // MiB. An empty file gives no pieces, and ParallelFor returns at once.
    TPlayDataWorkers::ParallelFor(int((size + kPiece - 1) / kPiece), threads, [&](int piece, int) {
        const qint64 begin = qint64(piece) * kPiece;
        const qint64 end = std::min(size, begin + kPiece);
        for (qint64 at = begin; at < end;) {
            // A short read carries on from where it stopped. A return of 0 (the file ended early)
            // or an error marks the whole read as failed, but the other pieces still run to their
            // end.
            const ssize_t n = ::pread(fd, m_file + at, size_t(end - at), off_t(at));
            if (n <= 0) {
                readFailed = true;
                return;
            }
            at += n;
        }
    });
    if (readFailed)
        return fail(QStringLiteral("ファイルを読み込めません"));

    // The directory is checked with ZIP_CHECKCONS over the bytes in memory, so the thread states
    // later open exactly the bytes that were checked.
    zip_t* archive = OpenOverMemory(m_file, m_fileSize, ZIP_RDONLY | ZIP_CHECKCONS, why);
    if (!archive)
        return false;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(archive, zip_uint64_t(i), ZIP_FL_ENC_RAW, &st) != 0) {
            const QString text = ZipErrorText(zip_get_error(archive));
            zip_discard(archive);
            return fail(text);
        }
        // Every field that ReadRaw and Read use must be present. An entry that lacks any of them
        // fails the whole Open; it is not skipped.
        const zip_uint64_t needed = ZIP_STAT_NAME | ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_CRC |
                                    ZIP_STAT_COMP_METHOD | ZIP_STAT_ENCRYPTION_METHOD;
        if ((st.valid & needed) != needed) {
            zip_discard(archive);
            return fail(QStringLiteral("エントリ %1 の情報がありません").arg(i));
        }
        TEntry e;
        e.name = QByteArray(st.name);
        e.index = zip_uint64_t(i);
        e.size = st.size;
        e.compressedSize = st.comp_size;
        e.crc = st.crc;
        e.method = st.comp_method;
        e.encrypted = st.encryption_method != ZIP_EM_NONE;
        m_entries.push_back(e);
    }
    // This checking archive is thrown away. Reads go through the per-thread states that
    // NewThreadState makes.
    zip_discard(archive);
    return true;
}

// Searches in directory order, so when a name appears twice the first entry wins.
int TPlayDataZipReader::Find(const QByteArray& name) const {
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].name == name)
            return int(i);
    return -1;
}

// The state points into m_file without owning it. It must not be used after Open is called again
// or the reader is destroyed, because both unmap that memory.
std::unique_ptr<TPlayDataZipReader::TThreadState> TPlayDataZipReader::NewThreadState() const {
    return std::unique_ptr<TThreadState>(new TThreadState(m_file, m_fileSize));
}

bool TPlayDataZipReader::ReadRaw(TThreadState& state, const TEntry& e, QString* why, std::uint64_t limit) const {
    const auto fail = [why](const QString& text) {
        if (why)
            *why = text;
        return false;
    };
    // A state whose archive did not open reports the error that was saved when the state was made.
    if (!state.m_archive)
        return fail(state.m_openError);
    if (e.encrypted)
        return fail(QStringLiteral("暗号化されています"));
    if (e.method != kMethodStored && e.method != kMethodDeflated)
        return fail(QStringLiteral("圧縮方式 %1 には対応していません").arg(e.method));
    // The compressed data lies inside the file, so its stated size cannot be larger.
    if (e.compressedSize > m_fileSize)
        return fail(QStringLiteral("圧縮サイズが不正です"));
    // A stored entry is copied as is, so its two sizes must match before Read copies size bytes
    // out of the raw buffer.
    if (e.method == kMethodStored && e.compressedSize != e.size)
        return fail(QStringLiteral("サイズが不正です"));
    // Deflate never grows data by more than a few bytes per 64 KB: a larger stated compressed
    // size is not allocated.
    if (e.compressedSize > e.size + (e.size >> 4) + 4096)
        return fail(QStringLiteral("圧縮サイズが不正です"));

    // With a size of 1,000,000, the bound above is 1,000,000 + 62,500 + 4,096 = 1,066,596 bytes.
    // ZIP_FL_COMPRESSED gives the data as stored, without libzip inflating it or checking its CRC.
    zip_file_t* f = zip_fopen_index(state.m_archive, e.index, ZIP_FL_COMPRESSED);
    if (!f)
        return fail(ZipErrorText(zip_get_error(state.m_archive)));
    std::vector<char>& raw = state.m_raw;
    // limit lets Peek fetch only a prefix. Read passes no limit, so the whole compressed data is
    // read. The buffer belongs to the state and is reused from call to call.
    const std::uint64_t wanted = std::min(limit, e.compressedSize);
    raw.resize(size_t(wanted) + 1);
    std::uint64_t got = 0;
    while (got < wanted) {
        const zip_int64_t n = zip_fread(f, raw.data() + got, wanted - got);
        if (n <= 0)
            break;
        got += std::uint64_t(n);
    }
    // libzip's error is taken before zip_fclose frees the handle. A short read with no libzip
    // error is reported as truncated data.
    const QString readError = got < wanted ? ZipErrorText(zip_file_get_error(f)) : QString();
    zip_fclose(f);
    if (got < wanted)
        return fail(readError.isEmpty() ? QStringLiteral("データが途中で切れています") : readError);
    // m_rawSize is the number of bytes actually read. On Peek's first pass it can be less than
    // compressedSize.
    state.m_rawSize = got;
    return true;
}

bool TPlayDataZipReader::Read(TThreadState& state, int i, char* out, QString* why) const {
    const auto fail = [why](const QString& text) {
        if (why)
            *why = text;
        return false;
    };
    if (i < 0 || size_t(i) >= m_entries.size())
        return fail(QStringLiteral("エントリがありません"));
    const TEntry& e = m_entries[size_t(i)];
    // With no limit, ReadRaw puts the whole compressed data into state.m_raw.
    if (!ReadRaw(state, e, why))
        return false;
    const std::vector<char>& raw = state.m_raw;
    if (e.method == kMethodStored) {
        if (e.size > 0)
            std::memcpy(out, raw.data(), size_t(e.size));
    } else {
        // libdeflate gets no pointer for the actual size, so it succeeds only when the output is
        // exactly e.size bytes. A shorter or longer result comes back as something other than bad
        // data and is reported as a size mismatch.
        const libdeflate_result r = libdeflate_deflate_decompress(
            state.m_inflater, raw.data(), size_t(e.compressedSize), out, size_t(e.size), nullptr);
        if (r != LIBDEFLATE_SUCCESS)
            return fail(r == LIBDEFLATE_BAD_DATA ? QStringLiteral("圧縮データが壊れています")
                                                 : QStringLiteral("展開したサイズが記録と違います"));
    }
    // The CRC is taken over all e.size output bytes, for both methods. An empty entry's CRC is 0,
    // which is the CRC-32 of no bytes.
    if (std::uint32_t(libdeflate_crc32(0, out, size_t(e.size))) != e.crc)
        return fail(QStringLiteral("CRCエラー"));
    return true;
}

// A bad index returns false and leaves why unset.
bool TPlayDataZipReader::Peek(TThreadState& state, int i, char* out, std::uint64_t n, QString* why) const {
    if (i < 0 || size_t(i) >= m_entries.size())
        return false;
    const TEntry& e = m_entries[size_t(i)];
    // Asking for 100 bytes of a 40-byte entry gives wanted = min(100, 40) = 40.
    const std::uint64_t wanted = std::min(n, e.size);
    // The first deflate block's code tables and a few symbols give the first bytes; the rest of
    // the entry is read only when they do not.
    for (std::uint64_t limit : {std::uint64_t(64) << 10, e.compressedSize}) {
        // Each pass reads from the start of the entry: at most 64 KiB on the first pass, then all
        // of the compressed data.
        if (!ReadRaw(state, e, why, limit))
            return false;
        if (e.method == kMethodStored) {
            std::memcpy(out, state.m_raw.data(), size_t(wanted));
            return true;
        }
        // A new zlib stream is made for each pass. Negative window bits mean raw deflate with no
        // zlib header, which is how ZIP stores it.
        z_stream z{};
        if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
            return false;
        z.next_in = reinterpret_cast<Bytef*>(state.m_raw.data());
        z.avail_in = uInt(state.m_rawSize);
        z.next_out = reinterpret_cast<Bytef*>(out);
        z.avail_out = uInt(wanted);
        int r = Z_OK;
        // Inflating stops once wanted bytes are out, or on any result other than Z_OK:
        // Z_STREAM_END, Z_BUF_ERROR when the input prefix runs out, or an error.
        while (z.avail_out > 0 && r == Z_OK)
            r = inflate(&z, Z_NO_FLUSH);
        const bool ok = z.avail_out == 0;
        inflateEnd(&z);
        if (ok)
            return true;
        // A second pass can help only when the first pass had just a prefix and the data was not
        // plainly corrupt. When the compressed data is 64 KiB or less, the first pass already had
        // all of it, and the loop stops here.
        if (state.m_rawSize >= e.compressedSize || r == Z_DATA_ERROR)
            break;
    }
    if (why)
        *why = QStringLiteral("圧縮データが壊れています");
    return false;
}

bool TPlayDataZipReader::ReadToBuffer(TThreadState& state, int i, std::uint64_t cap, QByteArray& out,
                                      QString* why) const {
    if (i < 0 || size_t(i) >= m_entries.size())
        return false;
    const TEntry& e = m_entries[size_t(i)];
    // The stated size is checked before anything is allocated. With a cap of 1 MiB, an entry that
    // states 2 GiB is refused with no allocation.
    if (e.size > cap) {
        if (why)
            *why = QStringLiteral("大きさ %1 バイトが上限 %2 バイトを超えています").arg(e.size).arg(cap);
        return false;
    }
    // Read inflates into exactly this size, so data that would be longer fails instead of growing
    // the buffer.
    out = QByteArray(qsizetype(e.size), Qt::Uninitialized);
    if (!Read(state, i, out.data(), why)) {
        // A failed read can leave part of the data behind, so out is cleared.
        out.clear();
        return false;
    }
    return true;
}
