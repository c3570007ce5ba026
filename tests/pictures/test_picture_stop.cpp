// A decode nobody waits for any more stops where it is: each decoder looks at the stop flag every
// few rows (the BMP decoder's at every row and chunk, the GIF decoder's every 64K pixels or codes,
// the file read whole a megabyte at a time), and every few milliseconds of what comes before the
// first row (a JPEG's markers, a PNG's chunks, as the header read does too), and so does the making
// of what the items keep once the decoder is done, so that a picture worker is free again at once,
// whatever the picture's size or format, and the program's close never waits for one.
#include "pictures/PictureDecode.h"
#include "pictures/PictureFile.h"
#include "pictures/TPictureQueue.h"
#include "tests/support/BmpFiles.h"
#include "tests/support/GifShapes.h"
#include "tests/support/JpegSegments.h"
#include "tests/support/PngChunks.h"
#include "tests/support/TestPictures.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <thread>

#include <malloc.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace test_picture_stop {

using Clock = std::chrono::steady_clock;

// How soon a stopped decode returns. The address sanitizer's allocator marks all that a stopped
// decode frees (a PNG's reduced picture of the largest size: 256 MB) a byte for every eight, some
// 150 ms alone and over 500 ms beside the other tests of a parallel run: its build gets a longer
// bound, still far below a decode that runs on to its end (seconds, at -O1 many more).
#if defined(__SANITIZE_ADDRESS__)
constexpr double kStopReturnMs = 2000;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr double kStopReturnMs = 2000;
#else
constexpr double kStopReturnMs = 100;
#endif
#else
constexpr double kStopReturnMs = 100;
#endif

// The bytes of a file as a decoder reads them, with how far it has read and how much it read once
// stopped; the stop flag is set by the read that brings what was read, wherever in the file (a
// BMP stored bottom up is read from its end), to `stopAt` bytes.
class TWatchedInput final : public TPictureInput {
public:
    explicit TWatchedInput(const QByteArray& bytes, std::atomic<bool>* stop = nullptr, qint64 stopAt = -1)
        : m_bytes(bytes), m_stop(stop), m_stopAt(stopAt) {}
    qint64 Size() const override { return m_bytes.size(); }
    qint64 ReadAt(qint64 at, char* into, qint64 most) const override {
        if (at < 0 || most < 0)
            return -1;
        const qint64 n = std::clamp<qint64>(m_bytes.size() - at, 0, most);
        std::memcpy(into, m_bytes.constData() + at, size_t(n));
        for (qint64 seen = m_furthest; at + n > seen && !m_furthest.compare_exchange_weak(seen, at + n);) {
        }
        if (m_stop && *m_stop)
            m_readAfterStop += n;
        if (m_stop && m_stopAt >= 0 && (m_read += n) >= m_stopAt)
            *m_stop = true;
        return n;
    }
    qint64 Furthest() const { return m_furthest; }
    qint64 ReadAfterStop() const { return m_readAfterStop; }

private:
    const QByteArray& m_bytes;
    std::atomic<bool>* m_stop;
    qint64 m_stopAt;
    mutable std::atomic<qint64> m_furthest{0};
    mutable std::atomic<qint64> m_read{0};
    mutable std::atomic<qint64> m_readAfterStop{0};
};

// Full colour, every row and column telling itself apart.
QImage Colours(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgb(x & 0xFF, (y * 3) & 0xFF, ((x >> 4) + y) & 0xFF);
    }
    return image;
}

// Shades of grey, every row and column telling itself apart.
QImage Greys(int width, int height) {
    QImage image(width, height, QImage::Format_Grayscale8);
    for (int y = 0; y < height; ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < width; ++x)
            line[x] = uchar((x + (y >> 3) * 7 + ((x >> 5) ^ (y >> 5)) * 13) & 0xFF);
    }
    return image;
}

// An RGB PNG of side x side pixels, made in a moment: a row of noise, then each row the one above
// plus a few steps of colour.
QByteArray PngOfSteps(int side) {
    using namespace PngChunks;
    QByteArray first(1, '\0');
    quint32 seed = 5;
    for (int i = 0; i < side * 3; ++i) {
        seed = seed * 1664525u + 1013904223u;
        first += char(seed >> 24);
    }
    QByteArray step(1 + qsizetype(side) * 3, '\0');
    step[0] = 2; // the filter that adds the row above
    for (int i = 1; i < step.size(); ++i)
        step[i] = char(i % 5);
    return PngFile(Ihdr(quint32(side), quint32(side), 8, 2), DeflatedRepeating(first, step, side - 1, 1));
}

// A picture of 8192 pixels a side in each format (the other side as long as the file limit
// allows), whose decode at its own size takes long enough to be stopped in the middle.
QByteArray LargestPicture(const QString& kind) {
    if (kind == QLatin1String("gif"))
        return GifOfPixelCodes(IndexedNoisePicture(8192, 8000, 16));
    // The shapes of GIF that Qt's decoder once read, which it read to their end whatever the flag
    // said, its screen made and cleared in one go.
    static const QList<std::pair<QString, TGifShape>> shapes = {
        {QStringLiteral("gif pixels past the frame"), TGifShape::PixelsPastTheFrame},
        {QStringLiteral("gif another control block"), TGifShape::OtherControlBlock},
        {QStringLiteral("gif unended control block"), TGifShape::UnendedControlBlock},
        {QStringLiteral("gif smaller frame, own table"), TGifShape::SmallerFrameOwnTable},
        {QStringLiteral("gif restores the screen"), TGifShape::RestoresTheScreen},
        {QStringLiteral("gif off its screen"), TGifShape::OffItsScreen},
        {QStringLiteral("gif no colour table"), TGifShape::NoColourTable},
        {QStringLiteral("gif colours past the table"), TGifShape::ColourBeyondTable},
    };
    for (const auto& [name, shape] : shapes)
        if (kind == name)
            return GifOfShape(GifOfPixelCodes(IndexedNoisePicture(8192, 8000, 16)), shape);
    if (kind == QLatin1String("gif interlaced rows")) {
        TGifOptions options;
        options.screen = QSize(8192, 8192);
        options.interlaced = true;
        return GifBytes(IndexedNoisePicture(8192, 4, 16), options);
    }
    if (kind == QLatin1String("gif one pixel"))
        return GifScreenPastItsFrame(8192);
    // A still picture of two frames one under the other, no delay between them: composed once the
    // first is read, the file read again for it.
    if (kind == QLatin1String("gif two frames")) {
        const QByteArray half = GifOfPixelCodes(IndexedNoisePicture(8192, 4000, 16));
        QByteArray top = half.chopped(1);
        top[9] = char(8000 >> 8);
        top[8] = char(8000 & 0xFF);
        QByteArray bottom = half.mid(GifDescriptorAt(half));
        bottom[3] = char(4000 & 0xFF);
        bottom[4] = char(4000 >> 8);
        return top + bottom;
    }
    if (kind == QLatin1String("gif cut short"))
        return GifOfShape(GifOfPixelCodes(IndexedNoisePicture(8192, 8000, 16)), TGifShape::SmallerFrameOwnTable)
            .first(20 * 1024 * 1024);
    if (kind == QLatin1String("png"))
        return PngOfSteps(8192);
    // Grey: a third of the coefficients to make and to keep.
    if (kind == QLatin1String("progressive jpeg"))
        return EncodedPicture(Greys(8192, 8192), "JPEG", 90, true);
    // Turned a quarter by its EXIF orientation: each row decoded lands down a column of the picture.
    if (kind == QLatin1String("turned jpeg"))
        return JpegSegments::WithApp1(EncodedPicture(Colours(8192, 8192), "JPEG", 90), JpegSegments::Orientation(6));
    if (kind == QLatin1String("bmp"))
        return EncodedPicture(IndexedNoisePicture(8192, 8000, 256), "BMP");
    // Alpha that no pixel fills in, near the file limit: the whole of it is looked at before the
    // first row is made.
    if (kind == QLatin1String("bmp32 no alpha"))
        return BmpFiles::BmpOfOneAlpha(Colours(8192, 2040), 0);
    // Near the file limit.
    if (kind == QLatin1String("bmp24"))
        return EncodedPicture(Colours(8192, 2730), "BMP");
    // Short runs: some 22 MB of run lengths.
    if (kind == QLatin1String("bmp rle8"))
        return BmpFiles::BmpOfShortRuns(QSize(8192, 8000), 6);
    if (kind == QLatin1String("bmp rle4"))
        return BmpFiles::BmpOfShortRuns(QSize(8192, 8000), 6, true);
    return {};
}

// Tens of megabytes of empty segments or chunks before a picture's rows: millions of them for the
// header read, the decoder's own look at the file and the library's reading to go through one by
// one, a few nanoseconds each. The picture behind them is of the largest size in a megabyte or
// two, so that its decode goes on for long after them whatever the machine. Or 60 MB of blocks or
// runs that the header read alone walks: a GIF's comment before its frame, run lengths of jumps
// that go nowhere (the file is refused: they write no pixel).
QByteArray LongBeforeItsRows(const QString& kind) {
    if (kind == QLatin1String("jpeg comments"))
        return JpegSegments::WithEmptyComments(EncodedPicture(PlainPicture(qRgb(90, 140, 200), 8192, 8192), "JPEG"),
                                               62'000'000);
    if (kind == QLatin1String("png chunks"))
        return PngChunks::WithEmptyChunks(PngOfSteps(8192), 65'000'000);
    if (kind == QLatin1String("gif comment"))
        return GifWithLongComment(GifBytes(IndexedNoisePicture(256, 256, 16)), 60'000'000);
    if (kind == QLatin1String("bmp jumps"))
        return BmpFiles::BmpOfEmptyJumps(QSize(8192, 8192), 15'000'000);
    return {};
}

// What the decoded hook does: notes when the decoder returned, and sets the stop then if asked to.
struct TAfterTheDecoder {
    std::atomic<bool>* stopThen = nullptr;
    std::atomic<bool> decoded{false};
    Clock::time_point at;

    static void Note(void* context) {
        auto* self = static_cast<TAfterTheDecoder*>(context);
        self->at = Clock::now();
        if (self->stopThen)
            *self->stopThen = true;
        self->decoded = true;
    }
};

// The hook set for a scope.
class TDecodedHook {
public:
    explicit TDecodedHook(TAfterTheDecoder& after) { SetPictureDecodedHook(&TAfterTheDecoder::Note, &after); }
    ~TDecodedHook() { SetPictureDecodedHook(nullptr, nullptr); }
    TDecodedHook(const TDecodedHook&) = delete;
    TDecodedHook& operator=(const TDecodedHook&) = delete;
};

// The first bytes of a file that the header read walks before it walks all of a file whose header
// lies further in.
constexpr qint64 kHeadBytes = PictureHeaderBytes;

// The most of its file a header read holds at a time: a few hundred kilobytes, whatever the file.
constexpr std::int64_t kHeaderReadHolds = 1024 * 1024;

// What the heap has handed out and not got back, whatever thread asked.
std::int64_t HeapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return std::int64_t(heap.uordblks + heap.hblkhd);
}

// The bytes a thread has read from files so far, as the system counts them (0 before it says).
qint64 BytesReadBy(pid_t thread) {
    if (thread == 0)
        return 0;
    QFile io(QStringLiteral("/proc/self/task/%1/io").arg(thread));
    if (!io.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return 0;
}

double MsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

} // namespace test_picture_stop

Q_DECLARE_METATYPE(QList<TPictureShowLimit>)

namespace test_picture_stop {

class TestPictureStop : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    // The files long before their rows, made and written once.
    struct TLongFile {
        QByteArray bytes;
        QString path;
        TPictureHeader header;
    };
    std::map<QString, TLongFile> m_longFiles;
    const TLongFile& LongFile(const QString& kind) {
        TLongFile& file = m_longFiles[kind];
        if (file.bytes.isEmpty()) {
            file.bytes = LongBeforeItsRows(kind);
            file.path = WriteTestFile(m_dir, kind, file.bytes);
            file.header = ReadPictureHeader(file.bytes);
        }
        return file;
    }

private slots:
    // The flag set by a read in the middle of a file: the decode ends having read little more (a
    // chunk of Qt's GIF reader, a megabyte of a file read whole; nothing of a BMP, whose decoder
    // looks at the flag before each row and each chunk it reads), and gives nothing. Unstopped,
    // each decodes whole.
    void endsWithinAFewRowsOfTheStop_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("stopAt");
        QTest::addColumn<qint64>("mostPast");
        const QByteArray eight = EncodedPicture(IndexedNoisePicture(1024, 1024, 256), "BMP");
        QTest::newRow("BMP of 8 bits, in its rows") << eight << qint64(eight.size() / 2) << qint64(1024);
        const QByteArray full = EncodedPicture(Colours(1024, 512), "BMP");
        QTest::newRow("BMP of 24 bits, in its rows") << full << qint64(full.size() / 3) << qint64(3 * 1024);
        const QByteArray rle8 = BmpFiles::BmpOfShortRuns(QSize(1024, 1024), 6);
        QTest::newRow("BMP of 8-bit run lengths, in its runs") << rle8 << qint64(rle8.size() / 2) << qint64(0);
        const QByteArray rle4 = BmpFiles::BmpOfShortRuns(QSize(1024, 1024), 3, true);
        QTest::newRow("BMP of 4-bit run lengths, in its runs") << rle4 << qint64(rle4.size() / 2) << qint64(0);
        // A frame smaller than its screen with a colour table of its own, which Qt's decoder once
        // read: the project's reads 64 KB at a time.
        TGifOptions qts;
        qts.screen = QSize(1100, 1100);
        qts.at = QPoint(40, 40);
        qts.localTable = true;
        const QByteArray gif = GifBytes(IndexedNoisePicture(1024, 1024, 256), qts);
        QTest::newRow("GIF, a smaller frame with its own table, in its data")
            << gif << qint64(gif.size() / 3) << qint64(2 * 64 * 1024);
        const QByteArray png = EncodedPicture(NoisePicture(1200, 1200), "PNG");
        QTest::newRow("PNG, as the file is read") << png << qint64(1) << qint64(1024 * 1024);
        const QByteArray jpeg = EncodedPicture(NoisePicture(1200, 1200), "JPEG", 100);
        QTest::newRow("JPEG, as the file is read") << jpeg << qint64(1) << qint64(1024 * 1024);
    }
    void endsWithinAFewRowsOfTheStop() {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, stopAt);
        QFETCH(qint64, mostPast);
        QVERIFY(bytes.size() > stopAt + mostPast);
        const TPictureHeader header = ReadPictureHeader(bytes);
        QCOMPARE(header.Status, TPictureFileStatus::Loaded);
        QCOMPARE(DecodePicture(TWatchedInput(bytes), header, {}).Status, TPictureFileStatus::Loaded);

        std::atomic<bool> stop{false};
        const TWatchedInput input(bytes, &stop, stopAt);
        TDecodeAsk ask;
        ask.stop = &stop;
        const TDecodeResult result = DecodePicture(input, header, ask);
        QVERIFY(stop);
        QVERIFY(result.Stopped);
        QCOMPARE(result.Status, TPictureFileStatus::Undecodable);
        QVERIFY(result.Image.isNull());
        QVERIFY2(input.ReadAfterStop() <= mostPast,
                 qPrintable(QStringLiteral("read %1 bytes after the stop").arg(input.ReadAfterStop())));
    }

    // A picture of the largest size, its decode stopped shortly after it starts (once it reads
    // its file, or has read all of it where the decoder reads it whole first), returns within
    // 100 ms of the stop (where it took seconds, a BMP's, or a GIF's that Qt's decoder read, running
    // on to its end). The
    // decoding thread may wait for a processor on a loaded machine past any such bound, so the
    // best of three stops counts; each of them must have stopped a decode still under way.
    void aStoppedDecodeOfTheLargestSizeReturnsAtOnce_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("readFirst"); // the share of the file read before the stop
        QTest::addColumn<int>("pause");        // ms after that
        QTest::newRow("GIF, 8192 x 8000") << QStringLiteral("gif") << 0.1 << 0;
        for (const char* shape : {"pixels past the frame", "another control block", "unended control block",
                                  "smaller frame, own table", "restores the screen", "off its screen",
                                  "no colour table", "colours past the table", "cut short"})
            QTest::addRow("GIF, %s, 8192 x 8000", shape) << QStringLiteral("gif %1").arg(QLatin1String(shape)) << 0.1 << 0;
        // A few bytes for a screen of 8192 x 8192: the decode composes the screen once it has read
        // them all.
        QTest::newRow("GIF, an interlaced frame of four rows across 8192 x 8192")
            << QStringLiteral("gif interlaced rows") << 1.0 << 20;
        QTest::newRow("GIF, one pixel on 8192 x 8192") << QStringLiteral("gif one pixel") << 1.0 << 20;
        // In the second frame, drawn over the first.
        QTest::newRow("GIF, two frames of 8192 x 4000") << QStringLiteral("gif two frames") << 0.75 << 0;
        QTest::newRow("PNG, 8192 x 8192") << QStringLiteral("png") << 1.0 << 20;
        QTest::newRow("progressive JPEG, 8192 x 8192") << QStringLiteral("progressive jpeg") << 1.0 << 20;
        QTest::newRow("JPEG turned a quarter, 8192 x 8192") << QStringLiteral("turned jpeg") << 1.0 << 20;
        QTest::newRow("BMP of 8 bits, 8192 x 8000") << QStringLiteral("bmp") << 0.1 << 0;
        QTest::newRow("BMP of 24 bits, 8192 x 2730") << QStringLiteral("bmp24") << 0.1 << 0;
        QTest::newRow("BMP of 32 bits, its alpha all zero, 8192 x 2040") << QStringLiteral("bmp32 no alpha") << 0.1 << 0;
        QTest::newRow("BMP of 8-bit run lengths, 8192 x 8000") << QStringLiteral("bmp rle8") << 0.1 << 0;
        QTest::newRow("BMP of 4-bit run lengths, 8192 x 8000") << QStringLiteral("bmp rle4") << 0.1 << 0;
    }
    void aStoppedDecodeOfTheLargestSizeReturnsAtOnce() {
        QFETCH(QString, kind);
        QFETCH(double, readFirst);
        QFETCH(int, pause);
        const QByteArray bytes = LargestPicture(kind);
        QVERIFY(!bytes.isEmpty());
        QVERIFY(bytes.size() <= PictureFileSizeLimit);
        const TPictureHeader header = ReadPictureHeader(bytes);
        QCOMPARE(header.Status, TPictureFileStatus::Loaded);
        QVERIFY(header.Size.width() == 8192 || header.Size.height() == 8192);

        double best = 1e9;
        for (int attempt = 0; attempt < 3 && best > kStopReturnMs; ++attempt) {
            std::atomic<bool> stop{false}, returned{false};
            const TWatchedInput input(bytes);
            TDecodeAsk ask;
            ask.stop = &stop;
            TDecodeResult result;
            Clock::time_point end;
            std::thread decode([&] {
                result = DecodePicture(input, header, ask);
                end = Clock::now();
                returned = true;
            });
            const QDeadlineTimer deadline(60000);
            while (double(input.Furthest()) < readFirst * double(bytes.size()) && !returned && !deadline.hasExpired())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            std::this_thread::sleep_for(std::chrono::milliseconds(pause));
            const bool underWay = !returned;
            const Clock::time_point stopped = Clock::now();
            stop = true;
            decode.join();
            QVERIFY(underWay);
            QVERIFY(result.Stopped);
            QVERIFY(result.Image.isNull());
            best = std::min(best, std::chrono::duration<double, std::milli>(end - stopped).count());
        }
        QVERIFY2(best <= kStopReturnMs, qPrintable(QStringLiteral("returned %1 ms after the stop").arg(best)));
    }

    // A stop that lands once the decoder has returned, while what the items keep is made of a
    // picture of the largest size (scaled down, turned into 32-bit pixels, a part copied out):
    // the read comes back stopped, within 100 ms and well before the same read left to its end.
    void aStopAfterTheDecoderEndsTheCut_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QList<TPictureShowLimit>>("limits");
        using K = TPictureShowLimit::TKeep;
        const QList<TPictureShowLimit> scaled = {{K::Whole, QSize(5000, 5000)}};
        QTest::newRow("PNG decoded at its own size, scaled down") << QStringLiteral("png") << scaled;
        QTest::newRow("PNG at its own size, a part copied out")
            << QStringLiteral("png") << QList<TPictureShowLimit>{{}, {K::TopLeft, QSize(8000, 8000)}};
        QTest::newRow("progressive JPEG at five eighths, scaled down")
            << QStringLiteral("progressive jpeg") << scaled;
        // The GIF decoder gives the usual frame in eight bits a pixel, as decoded.
        QTest::newRow("8-bit GIF turned into 32-bit pixels") << QStringLiteral("gif") << QList<TPictureShowLimit>{{}};
        QTest::newRow("8-bit BMP scaled down") << QStringLiteral("bmp") << scaled;
    }
    void aStopAfterTheDecoderEndsTheCut() {
        QFETCH(QString, kind);
        QFETCH(QList<TPictureShowLimit>, limits);
        const QString path = WriteTestFile(m_dir, kind, LargestPicture(kind));
        const TPictureFileHeader header = ReadPictureFileHeader(path);
        QCOMPARE(header.Status, TPictureFileStatus::Loaded);

        double whole = 0;
        {
            TAfterTheDecoder after;
            const TDecodedHook hook(after);
            const QList<TPictureFileResult> results = LoadPictureCuts(path, header, limits, nullptr);
            whole = MsBetween(after.at, Clock::now());
            QCOMPARE(results.size(), limits.size());
            for (const TPictureFileResult& result : results)
                QCOMPARE(result.Status, TPictureFileStatus::Loaded);
        }
        double best = 1e9;
        for (int attempt = 0; attempt < 3 && best > kStopReturnMs; ++attempt) {
            std::atomic<bool> stop{false};
            TAfterTheDecoder after;
            after.stopThen = &stop;
            const TDecodedHook hook(after);
            const QList<TPictureFileResult> results = LoadPictureCuts(path, header, limits, &stop);
            best = std::min(best, MsBetween(after.at, Clock::now()));
            QVERIFY(after.decoded);
            QCOMPARE(results.size(), limits.size());
            for (const TPictureFileResult& result : results) {
                QVERIFY(result.Stopped);
                QCOMPARE(result.Status, TPictureFileStatus::Undecodable);
                QVERIFY(result.Image.isNull());
            }
        }
        QVERIFY2(best <= kStopReturnMs && best < whole / 2,
                 qPrintable(QStringLiteral("returned %1 ms after the stop, %2 ms unstopped").arg(best).arg(whole)));
    }

    // A file of millions of empty segments, chunks, blocks or runs before its rows, its read
    // stopped up to 200 ms after the reading thread has the file's bytes (read from the file once
    // its header's first bytes were; or handed to the decoder), or after the header read has gone
    // past the file's first bytes into the rest of it, which it walks as it reads: the header read
    // walks the JPEG's comments, as the JPEG decoder does, the GIF's comment and the BMP's jumps;
    // the PNG decoder walks the chunks before it starts (some 30 ms), then libpng reads them one by
    // one. Every step returns within 100 ms of the stop, where each ran on to its end.
    void aStopBeforeTheFirstRowReturnsAtOnce_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("way");
        // Whether the pause starts once the file's bytes were read (after the header read's; the
        // PNG's reads just its first few), or once the header read goes past its first bytes.
        QTest::addColumn<bool>("wholeFirst");
        QTest::addColumn<int>("pause");
        // The header read ends with its walk, which may take less than 200 ms.
        const struct {
            const char* kind;
            const char* way;
            bool wholeFirst;
            QList<int> pauses;
        } cases[] = {
            {"jpeg comments", "header", false, {5, 30}}, {"jpeg comments", "load", true, {5, 30, 200}},
            {"jpeg comments", "decode", true, {5, 30, 200}}, {"png chunks", "load", true, {5, 30, 200}},
            {"png chunks", "decode", true, {5, 30, 200}},    {"gif comment", "header", false, {0, 5}},
            {"bmp jumps", "header", false, {0, 5}},
        };
        for (const auto& c : cases)
            for (const int pause : c.pauses)
                QTest::addRow("%s, %s, stopped at %d ms", c.kind, c.way, pause)
                    << QString::fromLatin1(c.kind) << QString::fromLatin1(c.way) << c.wholeFirst << pause;
    }
    void aStopBeforeTheFirstRowReturnsAtOnce() {
        QFETCH(QString, kind);
        QFETCH(QString, way);
        QFETCH(bool, wholeFirst);
        QFETCH(int, pause);
        const TLongFile& file = LongFile(kind);
        const bool fromTheFile = way != QLatin1String("decode");
        const qint64 readFirst = wholeFirst ? file.bytes.size() : kHeadBytes + 1;
        double best = 1e9;
        for (int attempt = 0; attempt < 3 && best > kStopReturnMs; ++attempt) {
            std::atomic<bool> stop{false}, returned{false};
            std::atomic<pid_t> reader{0};
            const TWatchedInput input(file.bytes);
            bool stopped = false;
            Clock::time_point end;
            std::thread read([&] {
                reader = pid_t(::syscall(SYS_gettid));
                if (way == QLatin1String("header")) {
                    stopped = ReadPictureFileHeader(file.path, &stop).Status == TPictureFileStatus::Unreadable;
                } else if (way == QLatin1String("load")) {
                    const TPictureFileResult result = LoadPictureFile(file.path, {}, &stop);
                    stopped = result.Stopped && result.Image.isNull();
                } else {
                    TDecodeAsk ask;
                    ask.stop = &stop;
                    const TDecodeResult result = DecodePicture(input, file.header, ask);
                    stopped = result.Stopped && result.Image.isNull();
                }
                end = Clock::now();
                returned = true;
            });
            const QDeadlineTimer deadline(60000);
            while (!returned && !deadline.hasExpired() &&
                   (fromTheFile ? BytesReadBy(reader) : input.Furthest()) < readFirst)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            std::this_thread::sleep_for(std::chrono::milliseconds(pause));
            const bool underWay = !returned;
            const Clock::time_point stoppedAt = Clock::now();
            stop = true;
            read.join();
            QVERIFY(underWay);
            QVERIFY(stopped);
            best = std::min(best, MsBetween(stoppedAt, end));
        }
        QVERIFY2(best <= kStopReturnMs, qPrintable(QStringLiteral("returned %1 ms after the stop").arg(best)));
    }

    // Unstopped, each of those files is read whole: its picture lies behind what comes first.
    void aFileLongBeforeItsRowsIsReadUnstopped_data() {
        QTest::addColumn<QString>("kind");
        for (const char* kind : {"jpeg comments", "png chunks"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    void aFileLongBeforeItsRowsIsReadUnstopped() {
        QFETCH(QString, kind);
        const TPictureFileResult result = LoadPictureFile(LongFile(kind).path);
        QCOMPARE(result.Status, TPictureFileStatus::Loaded);
        QCOMPARE(result.Image.size(), QSize(8192, 8192));
        QVERIFY(!result.Damaged);
    }

    // A header read whose walk goes on far past the file's first bytes (60 MB of run lengths that
    // write nothing, of comments before a JPEG's frame or a GIF's, of chunks before a PNG's image
    // data) holds a few hundred kilobytes of the file at a time, however long the file: watched
    // from beside it, the most the heap held above what it held before. Each file is answered as
    // its whole walk says.
    void aHeaderReadHoldsLittleOfItsFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("loaded"); // else refused as cut short
        QTest::newRow("BMP of jumps that go nowhere") << QStringLiteral("bmp jumps") << false;
        QTest::newRow("JPEG of comments") << QStringLiteral("jpeg comments") << true;
        QTest::newRow("GIF of a comment") << QStringLiteral("gif comment") << true;
        QTest::newRow("PNG of chunks") << QStringLiteral("png chunks") << true;
    }
    void aHeaderReadHoldsLittleOfItsFile() {
        QFETCH(QString, kind);
        QFETCH(bool, loaded);
        const TPictureFileStatus status = loaded ? TPictureFileStatus::Loaded : TPictureFileStatus::CutShort;
        const TLongFile& file = LongFile(kind);
        QCOMPARE(file.header.Status, status);
        {
            const std::int64_t unheld = HeapInUse();
            // Volatile: the allocation is made, however the compiler sees it.
            void* volatile held = std::malloc(size_t(4 * kHeaderReadHolds));
            const bool counted = HeapInUse() - unheld >= 4 * kHeaderReadHolds;
            std::free(held);
            if (!counted)
                QSKIP("the heap here does not count what it hands out (a sanitizer's allocator)");
        }
        const std::int64_t before = HeapInUse();
        std::atomic<bool> done{false};
        TPictureFileHeader header;
        std::thread read([&] {
            header = ReadPictureFileHeader(file.path);
            done = true;
        });
        std::int64_t most = 0;
        do {
            most = std::max(most, HeapInUse() - before);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        } while (!done);
        read.join();
        QCOMPARE(header.Status, status);
        QVERIFY2(most <= kHeaderReadHolds, qPrintable(QStringLiteral("held %1 KB").arg(most / 1024)));
    }

    // The program's close while a worker makes what an item keeps of a picture of the largest
    // size: the queue's end waits no longer for it than a stop takes.
    void theQueuesEndWaitsForNoCut() {
        const QString path = WriteTestFile(m_dir, QStringLiteral("close.png"), LargestPicture(QStringLiteral("png")));
        auto queue = std::make_unique<TPictureQueue>();
        QObject item;
        bool answered = false;
        TPictureQueue::TAsk ask;
        ask.path = path;
        ask.limit = [] { return TPictureShowLimit{TPictureShowLimit::TKeep::Whole, QSize(5000, 5000)}; };
        ask.receiver = &item;
        ask.done = [&answered](const TPictureFileResult&) { answered = true; };
        TAfterTheDecoder after;
        const TDecodedHook hook(after);
        queue->Ask(ask);
        const QDeadlineTimer deadline(60000);
        while (!after.decoded && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QVERIFY(after.decoded);
        const Clock::time_point closing = Clock::now();
        queue.reset();
        const double waited = MsBetween(closing, Clock::now());
        QVERIFY(!answered);
        QVERIFY2(waited <= kStopReturnMs, qPrintable(QStringLiteral("the close waited %1 ms").arg(waited)));
    }
};

} // namespace test_picture_stop

using test_picture_stop::TestPictureStop;

QTEST_MAIN(TestPictureStop)
#include "test_picture_stop.moc"
