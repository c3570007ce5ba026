/*
 * Creates a ZIP file with minizip and fills it with entries that libdeflate deflates on worker
 * threads. Each worker uses the compressor and scratch buffer chosen by its worker number, and
 * writes only its own entry's slot in results. The calling thread waits for entry i, adds it as a
 * raw entry with its precomputed size and CRC, then frees that slot. So entries land in the
 * archive in the given order, whatever order the workers finish in. Every entry carries the same
 * save time.
 */
#include "playdata/TPlayDataZipWriter.h"

#include "core/FileHelpers.h"

#include "playdata/IPlayDataProgress.h"
#include "playdata/TOrderedJobs.h"
#include "playdata/TPlayDataWorkers.h"

#include <QDate>
#include <QFile>

#include <libdeflate.h>
#include <minizip/zip.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <memory>

namespace {
// This level is used for the libdeflate compressors and is also given to minizip when each raw
// entry is opened.
constexpr int kCompressionLevel = 6;

struct TDeflated {
    std::vector<char> data;
    quint32 crc = 0;
    qint64 size = 0;
};

struct TCompressorDeleter {
    void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};
using TCompressor = std::unique_ptr<libdeflate_compressor, TCompressorDeleter>;

// The output is sized to libdeflate's worst-case bound, then shrunk to what was written. The CRC
// and size are those of the uncompressed input, which is what the ZIP header records.
void DeflateInto(libdeflate_compressor* compressor, const char* in, size_t size, TDeflated& out) {
    out.data.resize(libdeflate_deflate_compress_bound(compressor, size));
    const size_t written = libdeflate_deflate_compress(compressor, in, size, out.data.data(), out.data.size());
    out.data.resize(written);
    out.crc = quint32(libdeflate_crc32(0, in, size));
    out.size = qint64(size);
}

// The entries' modification time, as the archive's local date and time fields hold it.
tm_zip ZipTime(TDateTime t) {
    // t counts days from 1899-12-30, with the time of day as the fraction: 29221.5 is 1980-01-01
    // at 12:00:00. A value out of range or not finite becomes 1980-01-01 00:00:00. A date before
    // 1980 keeps its month and day but gets the year 1980.
    tm_zip z{};
    if (!std::isfinite(t) || t < 0 || t > 2958465) // up to 9999-12-31
        t = 29221;                                 // 1980-01-01, the earliest a ZIP can hold
    const double days = std::floor(t);
    const QDate date = QDate(1899, 12, 30).addDays(qint64(days));
    // The clamp keeps a time within half a second of midnight at 23:59:59; otherwise lround would
    // give 86400, which is 24:00:00.
    const int seconds = std::clamp(int(std::lround((t - days) * 86400.0)), 0, 86399);
    z.tm_year = uInt(std::max(date.year(), 1980));
    z.tm_mon = uInt(date.month() - 1);
    z.tm_mday = uInt(date.day());
    z.tm_hour = uInt(seconds / 3600);
    z.tm_min = uInt(seconds / 60 % 60);
    z.tm_sec = uInt(seconds % 60);
    return z;
}

// False when the entry could not be written, with the system's error code of the failed call in
// failure (0 when it left none).
bool AddRawEntry(zipFile zf, const QByteArray& name, const TDeflated& d, const zip_fileinfo& info, int& failure) {
    // errno is cleared first, so a failure that sets no errno reports 0.
    errno = 0;
    // The last argument asks minizip for a raw entry: the data is written as given, and the size
    // and CRC come later from zipCloseFileInZipRaw.
    if (zipOpenNewFileInZip2(zf, name.constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                             kCompressionLevel, 1) != ZIP_OK) {
        failure = errno;
        return false;
    }
    const char* p = d.data.data();
    size_t left = d.data.size();
    while (left > 0) {
        // zipWriteInFileInZip takes an unsigned length, so the data goes in pieces of at most 1
        // GiB.
        const unsigned piece = unsigned(std::min<size_t>(left, 1u << 30));
        if (zipWriteInFileInZip(zf, p, piece) != ZIP_OK) {
            failure = errno;
            // The entry is still closed after a failed write. The close's result is ignored,
            // because the write failure is what gets reported.
            zipCloseFileInZipRaw(zf, uLong(d.size), uLong(d.crc));
            return false;
        }
        p += piece;
        left -= piece;
    }
    if (zipCloseFileInZipRaw(zf, uLong(d.size), uLong(d.crc)) != ZIP_OK) {
        failure = errno;
        return false;
    }
    return true;
}

// The text, and the system's reason after it when there is one.
QString WithReason(const QString& text, int errorCode) {
    return errorCode ? text + QStringLiteral("：") + FileErrorText(errorCode) : text;
}
} // namespace

bool TPlayDataZipWriter::Write(const QString& path, const std::vector<TZipEntrySource>& entries, TDateTime saveTime,
                               IPlayDataProgress* progress, QString* errorText) {
    const auto fail = [errorText](const QString& text) {
        if (errorText)
            *errorText = text;
        return false;
    };
    errno = 0;
    // APPEND_STATUS_CREATE creates the file, or truncates it if it exists.
    zipFile zf = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (!zf)
        return fail(WithReason(QStringLiteral("データログファイルを作成できません：%1").arg(path), errno));

    // Each worker number has its own compressor and scratch buffer, so no two threads ever share
    // either one.
    const int threads = m_threads > 0 ? m_threads : TPlayDataWorkers::DefaultThreadCount();
    std::vector<TCompressor> compressors;
    for (int i = 0; i < threads; ++i)
        compressors.emplace_back(libdeflate_alloc_compressor(kCompressionLevel));
    std::vector<std::vector<char>> scratch(static_cast<size_t>(threads));
    std::vector<TDeflated> results(entries.size());

    bool ok = true;
    {
        // Each job runs entry i's builder or bytes through the worker's compressor into
        // results[i]. The loop below reads results[i] only after waitFor(i), and calls release(i)
        // once the slot has been cleared.
        TOrderedJobs jobs(int(entries.size()), threads, 2 * threads, [&](int i, int worker) {
            const TZipEntrySource& e = entries[size_t(i)];
            libdeflate_compressor* c = compressors[size_t(worker)].get();
            if (e.build) {
                std::vector<char>& buffer = scratch[size_t(worker)];
                buffer.clear();
                // The builder appends to the worker's scratch buffer, which was cleared just above
                // and is reused from that worker's last entry.
                e.build(buffer);
                DeflateInto(c, buffer.data(), buffer.size(), results[size_t(i)]);
            } else {
                DeflateInto(c, e.bytes.constData(), size_t(e.bytes.size()), results[size_t(i)]);
            }
        });
        zip_fileinfo info{};
        info.tmz_date = ZipTime(saveTime);
        for (size_t i = 0; i < entries.size(); ++i) {
            // The progress texts are shown before the wait, so they appear while the entry may
            // still be deflating.
            if (progress)
                for (const QString& text : entries[i].progressTexts)
                    progress->ShowPoint(text);
            jobs.waitFor(int(i));
            int failure = 0;
            if (!AddRawEntry(zf, entries[i].name, results[i], info, failure)) {
                ok = fail(WithReason(QStringLiteral("データログファイルに %1 を書き込めません")
                                         .arg(QString::fromLatin1(entries[i].name)),
                                     failure));
                // After a failed write, the remaining jobs are cancelled and the loop stops. The
                // jobs object is destroyed at the end of the block, before zipClose.
                jobs.cancel();
                break;
            }
            // The deflated data is freed as soon as it has been written.
            results[i] = TDeflated{};
            jobs.release(int(i));
        }
    }
    errno = 0;
    // zipClose runs even after a failed entry, so the file is always closed. Its error goes into
    // errorText only when nothing failed before.
    if (zipClose(zf, nullptr) != ZIP_OK && ok)
        ok = fail(WithReason(QStringLiteral("データログファイルを閉じられません：%1").arg(path), errno));
    for (TCompressor& c : compressors)
        c.reset();
    return ok;
}
