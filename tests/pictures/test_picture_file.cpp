// Picture files named by a layout: only regular files within the limits are decoded; anything
// else counts as missing and, when the file exists, is reported on the status line.
#include "pictures/PictureDecode.h"
#include "pictures/PictureFile.h"
#include "tests/support/BmpFiles.h"
#include "tests/support/GifShapes.h"
#include "tests/support/HeaderOnlyPictures.h"
#include "tests/support/JpegSegments.h"
#include "tests/support/PngChunks.h"
#include "tests/support/TestPictures.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

Q_DECLARE_METATYPE(TPictureFileStatus)
Q_DECLARE_METATYPE(TPictureShowLimit)

namespace {
// Four plain quarters: red, green, blue and yellow, so that any way of scaling keeps each
// quarter's middle its colour.
QImage Quarters(int width, int height) {
    QImage image(width, height, QImage::Format_Indexed8);
    image.setColorTable({qRgb(220, 20, 20), qRgb(20, 200, 40), qRgb(30, 40, 230), qRgb(240, 230, 20)});
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.scanLine(y)[x] = uchar((y < height / 2 ? 0 : 2) + (x < width / 2 ? 0 : 1));
    return image;
}

QByteArray Encoded(const QImage& image, const char* format, QImageIOHandler::Transformations turn = {}) {
    if (QByteArray(format) == "gif")
        return GifBytes(image);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(95);
    writer.setTransformation(turn);
    writer.write(image.convertToFormat(QImage::Format_RGB32));
    return bytes;
}

// The whole picture as Qt's decoder shows it.
QImage QtsWhole(const QString& path) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return reader.read();
}

bool Near(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance && std::abs(qAlpha(a) - qAlpha(b)) <= tolerance;
}
// The bytes of a file as a header read reads them: the most it asked for at once, and all it read.
class TCountedInput final : public TPictureInput {
public:
    explicit TCountedInput(const QByteArray& bytes) : m_bytes(bytes) {}
    qint64 Size() const override { return m_bytes.size(); }
    qint64 ReadAt(qint64 at, char* into, qint64 most) const override {
        const qint64 n = std::clamp<qint64>(m_bytes.size() - at, 0, most);
        std::memcpy(into, m_bytes.constData() + at, size_t(n));
        m_largest = std::max(m_largest, most);
        m_total += n;
        return n;
    }
    qint64 Largest() const { return m_largest; }
    qint64 Total() const { return m_total; }

private:
    const QByteArray& m_bytes;
    mutable qint64 m_largest = 0;
    mutable qint64 m_total = 0;
};

// Steps of run lengths at the right end of a row of a picture eight pixels wide, where none
// writes a pixel, of two to eight bytes by turns: over hundreds of kilobytes they start at every
// place a piece of the file can end. The first jumps to the row's end.
QByteArray StepsThatWriteNothing(qsizetype bytes) {
    const QByteArray steps[] = {QByteArray("\5\7", 2), QByteArray("\0\2\0\0", 4),
                                QByteArray("\0\3\1\2\3\0", 6), QByteArray("\0\5\1\2\3\4\5\0", 8)};
    QByteArray data("\0\2\10\0", 4);
    for (int i = 0; data.size() < bytes; ++i)
        data += steps[(i * 7 + i / 3) % 4];
    return data;
}

QByteArray RunLengthsOf(const QByteArray& data, bool fourBits = false) {
    BmpFiles::TBmpForm form;
    form.bits = fourBits ? 4 : 8;
    form.compression = fourBits ? BmpFiles::kRle4 : BmpFiles::kRle8;
    return BmpFiles::BmpFile(form, QSize(8, 8), QList<QRgb>(1 << form.bits, qRgb(1, 2, 3)), data);
}

// Chunks of no meaning to a reader, of 12 to 25 bytes by turns, up to `bytes`.
QByteArray ChunksOfNoMeaning(qsizetype bytes) {
    QByteArray chunks;
    for (int i = 0; chunks.size() < bytes; ++i)
        chunks += PngChunks::Chunk("prVt", QByteArray(i % 14, 'x'));
    return chunks;
}

} // namespace

class TestPictureFile : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    QString Write(const QString& name, const QByteArray& bytes) { return WriteTestFile(m_dir, name, bytes); }

private slots:
    void hostileFiles_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<TPictureFileStatus>("status");
        using S = TPictureFileStatus;
        QTest::newRow("a good picture") << Write("good.png", PngBytes(NoisePicture(40, 30))) << S::Loaded;
        QTest::newRow("no name") << QString() << S::Missing;
        QTest::newRow("no such file") << m_dir.filePath("missing.png") << S::Missing;
        QTest::newRow("under a missing folder") << m_dir.filePath("none/pic.png") << S::Missing;
        QTest::newRow("a folder") << m_dir.path() << S::NotRegularFile;

        const QString fifo = m_dir.filePath("pipe.png");
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        // Nobody writes to it: opening it to read would wait for good.
        QTest::newRow("a FIFO") << fifo << S::NotRegularFile;
        QTest::newRow("/dev/zero") << QStringLiteral("/dev/zero") << S::NotRegularFile;
        const QString toZero = m_dir.filePath("zero.png");
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), toZero));
        QTest::newRow("a link to /dev/zero") << toZero << S::NotRegularFile;
        const QString toGood = m_dir.filePath("link.png");
        QVERIFY(QFile::link(m_dir.filePath("good.png"), toGood));
        QTest::newRow("a link to a picture") << toGood << S::Loaded;

        QTest::newRow("100,000 x 100,000 header") << Write("huge.png", PngClaiming(100000, 100000)) << S::TooManyPixels;
        QTest::newRow("one side too long")
            << Write("wide.png", PngBytes(QImage(8193, 2, QImage::Format_Mono))) << S::TooManyPixels;
        QTest::newRow("8192 a side") << Write("edge.png", PngBytes(QImage(8192, 1, QImage::Format_Mono))) << S::Loaded;
        const QByteArray whole = PngBytes(NoisePicture(64, 64));
        QTest::newRow("PNG signature only") << Write("sig.png", whole.left(8)) << S::Undecodable;
        QTest::newRow("text") << Write("text.png", "not a picture at all\n") << S::Undecodable;
        // A JPEG of nothing but its start and end: no header to read.
        QTest::newRow("JPEG without a frame")
            << Write("soi-eoi.jpg", QByteArray::fromBase64("/9j/2Q==")) << S::Undecodable;
        // Formats Qt reads but the picture dialogs do not name are no layout pictures, whatever
        // their names say.
        QImage small(16, 16, QImage::Format_ARGB32);
        small.fill(Qt::red);
        QTest::newRow("an icon file named .png") << Write("icon.png", Encoded(small, "ico")) << S::Undecodable;
        QTest::newRow("a PPM file") << Write("pixmap.png", Encoded(small, "ppm")) << S::Undecodable;
        QTest::newRow("a PNG named .jpg") << Write("png.jpg", PngBytes(NoisePicture(8, 8))) << S::Loaded;
        QTest::newRow("empty") << Write("empty.png", QByteArray()) << S::Undecodable;

        // A sparse file: 64 MB and one byte, none of it written.
        const QString large = Write("large.png", whole);
        QVERIFY(::truncate(QFile::encodeName(large).constData(), PictureFileSizeLimit + 1) == 0);
        QTest::newRow("over 64 MB") << large << S::TooLarge;
    }
    void hostileFiles() {
        QFETCH(QString, path);
        QFETCH(TPictureFileStatus, status);
        const TPictureFileResult result = LoadPictureFile(path);
        QCOMPARE(result.Status, status);
        QCOMPARE(result.Image.isNull(), status != TPictureFileStatus::Loaded);
        QVERIFY(!result.Damaged);
        // Only files that exist and were refused are worth a message.
        const bool reported = status != TPictureFileStatus::Loaded && status != TPictureFileStatus::Missing;
        QCOMPARE(PictureFileStatusMessage(status, path).isEmpty(), !reported);
    }

    // A header that lies far past a file's first bytes (a JPEG's frame behind comments, a GIF's
    // behind a comment), or a walk that goes on far past them (run lengths that write no pixel, a
    // PNG's chunks), is read a piece at a time, each piece no larger than the first bytes the header
    // is looked for in, the file read about once: and what it gives is what the walk through the
    // whole file in memory gives, wherever the pieces part its steps.
    void aHeaderIsWalkedAPieceAtATime_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<TPictureFileStatus>("status");
        using S = TPictureFileStatus;
        const QByteArray steps = StepsThatWriteNothing(700 * 1024);
        const QByteArray aRowOn("\0\0", 2), aPixel("\1\5", 2), theEnd("\0\1", 2);
        QTest::newRow("BMP of 8 bits, a pixel after them") << RunLengthsOf(steps + aRowOn + aPixel) << S::Loaded;
        QTest::newRow("BMP of 8 bits, the end after them") << RunLengthsOf(steps + theEnd) << S::CutShort;
        QTest::newRow("BMP of 8 bits, nothing after them") << RunLengthsOf(steps) << S::CutShort;
        QTest::newRow("BMP of 4 bits, a pixel after them") << RunLengthsOf(steps + aRowOn + aPixel, true) << S::Loaded;
        QTest::newRow("BMP of 4 bits, the end after them") << RunLengthsOf(steps + theEnd, true) << S::CutShort;
        const QByteArray jpeg = EncodedPicture(NoisePicture(24, 16), "JPEG");
        QTest::newRow("JPEG, its frame behind 700 KB of comments")
            << JpegSegments::WithEmptyComments(jpeg, 700 * 1024) << S::Loaded;
        const QByteArray gif = GifBytes(IndexedNoisePicture(24, 16, 16));
        const QByteArray behind = GifWithLongComment(gif, 700 * 1024);
        QTest::newRow("GIF, its frame behind a comment of 700 KB") << behind << S::Loaded;
        QTest::newRow("GIF, cut in that comment") << behind.left(600 * 1024) << S::CutShort;
        using namespace PngChunks;
        const QByteArray ihdr = Ihdr(24, 16, 8, 2);
        const QByteArray rows(16 * (1 + 24 * 3), '\0');
        QTest::newRow("PNG, 250 KB of chunks, then its image data")
            << PngFile(ihdr, Deflated(rows), ChunksOfNoMeaning(250 * 1024)) << S::Loaded;
        QTest::newRow("PNG, 250 KB of chunks and no image data")
            << PngFile(ihdr, {}, ChunksOfNoMeaning(250 * 1024)) << S::CutShort;
    }
    void aHeaderIsWalkedAPieceAtATime() {
        QFETCH(QByteArray, bytes);
        QFETCH(TPictureFileStatus, status);
        const TPictureHeader whole = ReadPictureHeader(bytes);
        QCOMPARE(whole.Status, status);
        const TCountedInput input(bytes);
        const TPictureHeader walked = ReadPictureHeaderOf(input);
        QCOMPARE(walked.Status, whole.Status);
        QVERIFY(walked == whole);
        QVERIFY2(input.Largest() <= PictureHeaderBytes, qPrintable(QString::number(input.Largest())));
        // The first bytes, then the whole file (a GIF's frame data twice: it is measured, then
        // walked past).
        QVERIFY2(input.Total() <= PictureHeaderBytes + 2 * bytes.size(), qPrintable(QString::number(input.Total())));
        // And so is the file.
        const TPictureFileHeader file = ReadPictureFileHeader(Write(QStringLiteral("walked"), bytes));
        QCOMPARE(file.Status, status);
        QCOMPARE(file.WorkBytes, whole.WorkBytes);
    }

    // Files whose work would not end with what their headers say: each is read within its header
    // (or refused) through the whole reader, for what a panel keeps of it.
    void hostilePicturesStayWithinTheirHeaders_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<TPictureFileStatus>("status");
        QTest::addColumn<QSize>("fullSize");
        using S = TPictureFileStatus;
        QTest::newRow("a PNG whose stream goes on with a gigabyte of zeros after its rows")
            << Write("zeros.png", PngChunks::WithZerosAfterTheRows(PngBytes(NoisePicture(64, 64)), 1024)) << S::Loaded
            << QSize(64, 64);
        QTest::newRow("a progressive JPEG of 20,000 scans")
            << Write("scans.jpg", JpegSegments::JpegOfManyScans(1024, 20000)) << S::Undecodable << QSize();
        QTest::newRow("a GIF whose screen is far larger than its frame")
            << Write("screen.gif", GifScreenPastItsFrame(8192)) << S::Loaded << QSize(8192, 8192);
        // Its frame with a colour table of its own: Qt's decoder reads it, into a screen of 32-bit
        // pixels of the largest size.
        TGifOptions ownTable;
        ownTable.screen = QSize(8192, 8192);
        ownTable.at = QPoint(4000, 4000);
        ownTable.localTable = true;
        QTest::newRow("a GIF of the largest screen left to Qt's decoder")
            << Write("qtscreen.gif", GifBytes(Quarters(20, 10), ownTable)) << S::Loaded << QSize(8192, 8192);
        QTest::newRow("an icon holding a PNG of the largest size")
            << Write("icon.ico", IconHoldingPng(PngBytes(QImage(8192, 8192, QImage::Format_Mono)))) << S::Undecodable
            << QSize();
        QTest::newRow("a 16-bit PNG of the largest size")
            << Write("deep.png", PngChunks::DeepPngOfOneColour(8192)) << S::Loaded << QSize(8192, 8192);
    }
    void hostilePicturesStayWithinTheirHeaders() {
        QFETCH(QString, path);
        QFETCH(TPictureFileStatus, status);
        QFETCH(QSize, fullSize);
        const TPictureShowLimit panel{TPictureShowLimit::TKeep::Fit, QSize(640, 400)};
        const TPictureFileResult result = LoadPictureFile(path, panel);
        QCOMPARE(result.Status, status);
        if (status != TPictureFileStatus::Loaded)
            return;
        QCOMPARE(result.FullSize, fullSize);
        QCOMPARE(result.Image.size(), KeptPictureSize(fullSize, panel));
    }

    // What a decode is counted follows what the file holds, not what its header claims: a file
    // with no data for a single row is refused as cut short from its header, with nothing counted
    // and nothing decoded; an interlaced PNG is counted for the rows its bytes can reach; a
    // picture of the largest size in one colour, a few hundred kilobytes of an ordinary file, is
    // shown.
    void whatADecodeTakesFollowsWhatTheFileHolds_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<TPictureFileStatus>("status");
        QTest::addColumn<bool>("damaged");
        QTest::addColumn<qint64>("mostCounted"); // for a panel of 1280 x 800, in MB
        using S = TPictureFileStatus;
        using namespace HeaderOnlyPictures;
        QTest::newRow("PNG, IHDR and no IDAT") << Write("header.png", HeaderOnly(TKind::Png, 8192)) << S::CutShort
                                                << false << qint64(0);
        QTest::newRow("interlaced PNG, IHDR and no IDAT")
            << Write("interlaced.png", HeaderOnly(TKind::PngInterlaced, 8192)) << S::CutShort << false << qint64(0);
        QTest::newRow("progressive JPEG, a frame and no scan")
            << Write("frame.jpg", HeaderOnly(TKind::JpegFrame, 8192)) << S::CutShort << false << qint64(0);
        QTest::newRow("progressive JPEG, a scan's header and no data")
            << Write("scan.jpg", HeaderOnly(TKind::JpegEmptyScan, 8192)) << S::CutShort << false << qint64(0);
        // A kilobyte of image data (transparent rows) reaches 2000 of its rows at most.
        const QByteArray start = PngChunks::Deflated(QByteArray(1 << 20, '\0')).left(1024);
        QTest::newRow("interlaced PNG, a kilobyte of data")
            << Write("kilobyte.png", PngChunks::PngFile(PngChunks::Ihdr(8192, 8192, 8, 6, 0, 0, 1), start))
            << S::Loaded << true << qint64(100);
        QTest::newRow("PNG of one colour, 8192 x 8192")
            << Write("plain.png", PngBytes(PlainPicture(qRgb(30, 60, 90), 8192, 8192))) << S::Loaded << false << qint64(48);
        QTest::newRow("progressive JPEG of one colour, 8192 x 8192")
            << Write("plain.jpg", EncodedPicture(PlainPicture(qRgb(30, 60, 90), 8192, 8192), "JPEG", 90, true))
            << S::Loaded << false << qint64(300);
    }
    void whatADecodeTakesFollowsWhatTheFileHolds() {
        QFETCH(QString, path);
        QFETCH(TPictureFileStatus, status);
        QFETCH(bool, damaged);
        QFETCH(qint64, mostCounted);
        const TPictureFileHeader header = ReadPictureFileHeader(path);
        const TPictureShowLimit panel{TPictureShowLimit::TKeep::Fit, QSize(1280, 800)};
        const std::int64_t counted = PictureDecodeBytes(header, {panel});
        QVERIFY2(counted <= mostCounted << 20, qPrintable(QStringLiteral("%1 MB").arg(counted >> 20)));
        const TPictureFileResult result = LoadPictureFile(path, panel);
        QCOMPARE(result.Status, status);
        QCOMPARE(result.Damaged, damaged);
        if (status == TPictureFileStatus::Loaded) {
            QCOMPARE(header.Status, TPictureFileStatus::Loaded);
            QCOMPARE(result.Image.size(), QSize(800, 800));
            if (!damaged)
                QVERIFY(Near(result.Image.pixel(400, 400), qRgb(30, 60, 90), 2));
        }
    }

    // A file whose data ends before its picture does is shown as far as it goes, and said to be
    // damaged for every item that shows it; a whole file is not. One whose data ends before any
    // of its rows is refused as cut short.
    void aFileCutShortIsShownAndSaidToBe_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<TPictureFileStatus>("status");
        QTest::addColumn<bool>("damaged");
        using S = TPictureFileStatus;
        const QImage picture = Quarters(200, 150);
        for (const char* format : {"jpeg", "bmp", "gif", "png"}) {
            const QByteArray whole = Encoded(picture, format);
            QTest::addRow("%s, whole", format) << Write(QStringLiteral("whole.") + format, whole) << S::Loaded << false;
            QTest::addRow("%s, cut short", format)
                << Write(QStringLiteral("cut.") + format, whole.left(whole.size() * 2 / 3)) << S::Loaded << true;
        }
        const QByteArray noise = PngBytes(NoisePicture(64, 64));
        QTest::newRow("png, 60% of a file of noise") << Write("noise.png", noise.left(noise.size() * 6 / 10)) << S::Loaded
                                                    << true;
        QTest::newRow("png, its header alone")
            << Write("header.png", PngChunks::kSignature + PngChunks::Ihdr(8192, 8192)) << S::CutShort << false;
        QTest::newRow("png, cut in its first row") << Write("first.png", noise.left(noise.indexOf("IDAT") + 8))
                                                  << S::CutShort << false;
    }
    void aFileCutShortIsShownAndSaidToBe() {
        QFETCH(QString, path);
        QFETCH(TPictureFileStatus, status);
        QFETCH(bool, damaged);
        const TPictureFileResult result = LoadPictureFile(path);
        QCOMPARE(result.Status, status);
        QCOMPARE(result.Damaged, damaged);
        // Scaled down for one item and cut for another: two decodes, the same word.
        const QList<TPictureShowLimit> limits = {{TPictureShowLimit::TKeep::Fit, QSize(64, 48)},
                                                 {TPictureShowLimit::TKeep::TopLeft, QSize(20, 20)}};
        const QList<TPictureFileResult> cuts = LoadPictureCuts(path, ReadPictureFileHeader(path), limits, nullptr);
        for (const TPictureFileResult& cut : cuts) {
            QCOMPARE(cut.Status, status);
            QCOMPARE(cut.Damaged, damaged);
        }
        // Named so, refused or shown.
        const bool cutShort = damaged || status == TPictureFileStatus::CutShort;
        QCOMPARE(PictureFileStatusReason(result.Status, result.Damaged),
                 cutShort ? QStringLiteral("画像のデータが途中で終わっています") : QString());
    }

    // A damaged file says how: data that ends early (a copy or download that stopped) in those
    // words, data that is there but wrong (a marker in a JPEG's scan, a BMP's run past its row's
    // end, GIF codes that name nothing) as broken, for every item that shows it.
    void saysHowAFileIsDamaged_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("broken");
        const QImage picture = Quarters(200, 150);
        for (const char* format : {"jpeg", "bmp", "gif", "png"}) {
            const QByteArray whole = Encoded(picture, format);
            QTest::addRow("%s, cut short", format)
                << Write(QStringLiteral("cut.") + format, whole.left(whole.size() * 2 / 3)) << false;
        }
        const QByteArray jpeg = Encoded(picture, "jpeg");
        const qsizetype scan = JpegSegments::EndOfSegment(jpeg, JpegSegments::MarkersOf(jpeg, 0xDA).first());
        qsizetype middle = (scan + jpeg.size()) / 2;
        while (uchar(jpeg[middle - 1]) == 0xFF)
            ++middle;
        QTest::newRow("jpeg, its end marker in the middle of its scan")
            << Write("marker.jpg", jpeg.left(middle) + QByteArray("\xFF\xD9", 2) + jpeg.mid(middle)) << true;
        // A run of twelve in a row of eight, then the end of the picture.
        QTest::newRow("bmp, a run past its row's end")
            << Write("runs.bmp", RunLengthsOf(QByteArray("\x0C\x05\x00\x01", 4))) << true;
        QByteArray garbled = Encoded(picture, "gif");
        for (qsizetype i = GifDataAt(garbled) + 40; i < GifDataAt(garbled) + 80; ++i)
            garbled[i] = char(0xFF);
        QTest::newRow("gif, codes that name nothing") << Write("codes.gif", garbled) << true;
    }
    void saysHowAFileIsDamaged() {
        QFETCH(QString, path);
        QFETCH(bool, broken);
        const QList<TPictureShowLimit> limits = {{TPictureShowLimit::TKeep::Fit, QSize(64, 48)},
                                                 {TPictureShowLimit::TKeep::TopLeft, QSize(20, 20)}};
        const QList<TPictureFileResult> cuts = LoadPictureCuts(path, ReadPictureFileHeader(path), limits, nullptr);
        for (const TPictureFileResult& cut : cuts) {
            QCOMPARE(cut.Status, TPictureFileStatus::Loaded);
            QVERIFY(cut.Damaged);
            QCOMPARE(cut.Broken, broken);
            QCOMPARE(PictureFileStatusReason(cut.Status, cut.Damaged, cut.Broken),
                     broken ? QStringLiteral("画像のデータが途中で壊れています")
                            : QStringLiteral("画像のデータが途中で終わっています"));
        }
    }

    void goodPictureKeepsItsPixels() {
        const QImage noise = NoisePicture(40, 30);
        const TPictureFileResult result = LoadPictureFile(Write("pixels.png", PngBytes(noise)));
        QCOMPARE(result.Image.size(), QSize(40, 30));
        QCOMPARE(result.Image.convertToFormat(QImage::Format_ARGB32), noise);
    }

    // What a limit keeps of a picture: nothing is lost of one within its box; a larger one keeps
    // the whole scaled down to just cover the box, each side cut down on its own (the width a
    // multiple of its step), or the part the box holds from the top-left corner or around the
    // centre (as many pixels off at either end).
    void limitsKeepWhatTheItemShows_data() {
        using K = TPictureShowLimit::TKeep;
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<int>("keep");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<int>("widthStep");
        QTest::addColumn<QRect>("cut"); // the pixels kept unscaled, or an empty rectangle of the scaled size
        QTest::newRow("within the box") << QSize(300, 200) << int(K::Whole) << QSize(300, 200) << 1
                                        << QRect(0, 0, 300, 200);
        QTest::newRow("no box") << QSize(300, 200) << int(K::TopLeft) << QSize() << 1 << QRect(0, 0, 300, 200);
        QTest::newRow("whole, wide") << QSize(800, 200) << int(K::Whole) << QSize(200, 100) << 1 << QRect(0, 0, 400, 0);
        QTest::newRow("whole, tall") << QSize(300, 900) << int(K::Whole) << QSize(200, 100) << 1 << QRect(0, 0, 200, 0);
        QTest::newRow("whole, wider than the box only")
            << QSize(450, 80) << int(K::Whole) << QSize(300, 100) << 1 << QRect(0, 0, 450, 80);
        QTest::newRow("fit, wide") << QSize(800, 200) << int(K::Fit) << QSize(200, 100) << 1 << QRect(0, 0, 200, 0);
        QTest::newRow("fit, tall") << QSize(300, 900) << int(K::Fit) << QSize(200, 300) << 1 << QRect(0, 0, 100, 0);
        QTest::newRow("each side") << QSize(900, 700) << int(K::EachSide) << QSize(600, 100) << 15
                                   << QRect(0, 0, 600, 0);
        QTest::newRow("each side, height only")
            << QSize(150, 700) << int(K::EachSide) << QSize(6000, 100) << 15 << QRect(0, 0, 150, 0);
        QTest::newRow("top left") << QSize(500, 300) << int(K::TopLeft) << QSize(200, 400) << 1
                                  << QRect(0, 0, 200, 300);
        // Where the margins cannot be equal the box's size is kept all the same, the pixel more
        // off the far end: never less, never nothing.
        const struct {
            const char* name;
            QSize picture, box;
            QRect cut;
        } centred[] = {
            {"centre", {500, 301}, {200, 200}, {150, 50, 200, 200}},
            {"centre, even margins", {500, 300}, {200, 200}, {150, 50, 200, 200}},
            {"centre, box of one pixel, odd sides", {127, 63}, {1, 1}, {63, 31, 1, 1}},
            {"centre, box of one pixel, even sides", {128, 64}, {1, 1}, {63, 31, 1, 1}},
            {"centre, 5 x 1 box", {127, 64}, {5, 1}, {61, 31, 5, 1}},
            {"centre, 2 x 2 box, odd width", {127, 64}, {2, 2}, {62, 31, 2, 2}},
            {"centre, 2 x 2 box, even sides", {128, 64}, {2, 2}, {63, 31, 2, 2}},
            {"centre, one side within the box", {9, 64}, {20, 1}, {0, 31, 9, 1}},
        };
        for (const auto& c : centred)
            QTest::newRow(c.name) << c.picture << int(K::Centre) << c.box << 1 << c.cut;
    }
    void limitsKeepWhatTheItemShows() {
        QFETCH(QSize, picture);
        QFETCH(int, keep);
        QFETCH(QSize, box);
        QFETCH(int, widthStep);
        QFETCH(QRect, cut);
        const QImage noise = NoisePicture(picture.width(), picture.height());
        TPictureShowLimit limit;
        limit.keep = TPictureShowLimit::TKeep(keep);
        limit.box = box;
        limit.widthStep = widthStep;
        const QImage kept = KeptPicture(noise, limit);
        QCOMPARE(kept.format(), QImage::Format_ARGB32_Premultiplied);
        if (cut.height() > 0) {
            QVERIFY(SamePixels(kept, noise.copy(cut)));
            return;
        }
        // Scaled: the proportions kept where the whole is, each side on its own otherwise.
        QCOMPARE(kept.width(), cut.width());
        const bool whole = limit.keep == TPictureShowLimit::TKeep::Whole || limit.keep == TPictureShowLimit::TKeep::Fit;
        QCOMPARE(kept.height(), whole ? qRound(double(picture.height()) * cut.width() / picture.width())
                                      : std::min(picture.height(), box.height()));
    }

    // A plain picture of two colours scaled down a great deal keeps its colours where they lie,
    // mixed only along their border.
    void scalingDownKeepsTheColours() {
        QImage halves(4096, 4096, QImage::Format_Indexed8);
        halves.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
        for (int y = 0; y < halves.height(); ++y)
            std::fill_n(halves.scanLine(y), halves.width(), uchar(y < 2048 ? 0 : 1));
        const QImage kept = KeptPicture(halves, {TPictureShowLimit::TKeep::Whole, QSize(100, 100)});
        QCOMPARE(kept.size(), QSize(100, 100));
        QCOMPARE(kept.pixel(50, 10), qRgb(255, 0, 0));
        QCOMPARE(kept.pixel(50, 90), qRgb(0, 0, 255));
    }

    // A large picture is decoded no larger than its item needs (a JPEG at a reduced scale, a PNG a
    // row at a time, a GIF in eight bits a pixel) and only what is kept of it turns into 32-bit
    // pixels: what the item gets is what it gets of the whole picture, the same size, the same
    // picture, and a part cut out of a picture that is not scaled is cut out exactly.
    void picturesAreDecodedForWhatTheirItemKeeps_data() {
        using K = TPictureShowLimit::TKeep;
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<TPictureShowLimit>("limit");
        QTest::addColumn<int>("tolerance"); // of a colour, where the picture is scaled
        // Larger than any item's area, so that every decoder is asked for less than the whole.
        const QImage quarters = Quarters(2400, 1800);
        const QList<QPair<QByteArray, int>> formats = {{"png", 4}, {"jpeg", 8}, {"gif", 4}, {"bmp", 4}};
        const QList<QPair<const char*, TPictureShowLimit>> limits = {
            {"whole, within the box", {K::Whole, QSize(3000, 3000)}},
            {"whole, scaled", {K::Whole, QSize(100, 100)}},
            {"each side", {K::EachSide, QSize(300, 90), 15}},
            {"top left", {K::TopLeft, QSize(500, 400)}},
            {"centre", {K::Centre, QSize(301, 301)}},
            {"centre, box of one pixel", {K::Centre, QSize(1, 1)}},
            {"centre, 5 x 1 box", {K::Centre, QSize(5, 1)}},
            {"centre, 2 x 2 box", {K::Centre, QSize(2, 2)}},
        };
        for (const auto& [format, tolerance] : formats) {
            const QByteArray bytes = Encoded(quarters, format);
            for (const auto& [name, limit] : limits)
                QTest::addRow("%s, %s", format.constData(), name) << format << bytes << limit << tolerance;
        }
    }
    void picturesAreDecodedForWhatTheirItemKeeps() {
        QFETCH(QByteArray, format);
        QFETCH(QByteArray, bytes);
        QFETCH(TPictureShowLimit, limit);
        QFETCH(int, tolerance);
        const QString path = Write(QStringLiteral("quarters.") + format, bytes);
        const QImage whole = QtsWhole(path);
        QCOMPARE(whole.size(), QSize(2400, 1800));
        const QImage expected = KeptPicture(whole, limit);
        const TPictureFileResult result = LoadPictureFile(path, limit);
        QCOMPARE(result.Status, TPictureFileStatus::Loaded);
        QCOMPARE(result.Image.format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(result.Image.size(), expected.size());
        QCOMPARE(result.Reduced, expected.size() != whole.size());
        const bool cutOut =
            limit.keep == TPictureShowLimit::TKeep::TopLeft || limit.keep == TPictureShowLimit::TKeep::Centre;
        if (cutOut && format != "jpeg") {
            QCOMPARE(result.Image, expected);
            return;
        }
        // The middle of each quarter, as far as it is kept.
        for (const QPointF at : {QPointF(0.25, 0.25), QPointF(0.75, 0.25), QPointF(0.25, 0.75), QPointF(0.75, 0.75)}) {
            const QPoint p(int(at.x() * (expected.width() - 1)), int(at.y() * (expected.height() - 1)));
            QVERIFY2(Near(result.Image.pixel(p), expected.pixel(p), tolerance),
                     qPrintable(QStringLiteral("at %1,%2: %3 for %4")
                                    .arg(p.x())
                                    .arg(p.y())
                                    .arg(result.Image.pixel(p), 8, 16)
                                    .arg(expected.pixel(p), 8, 16)));
        }
    }

    // A JPEG that asks to be turned is kept turned, its sides as shown, however it is decoded.
    void aTurnedPictureIsKeptAsShown() {
        const QString path = Write(QStringLiteral("turned.jpg"),
                                   Encoded(Quarters(4000, 2000), "jpeg", QImageIOHandler::TransformationRotate90));
        const QImage whole = QtsWhole(path);
        QCOMPARE(whole.size(), QSize(2000, 4000));
        QCOMPARE(ReadPictureFileHeader(path).Size, QSize(2000, 4000));
        using K = TPictureShowLimit::TKeep;
        for (const TPictureShowLimit& limit :
             {TPictureShowLimit{K::Whole, QSize(50, 50)}, TPictureShowLimit{K::EachSide, QSize(300, 90), 15},
              TPictureShowLimit{K::TopLeft, QSize(1500, 3000)}}) {
            const QImage expected = KeptPicture(whole, limit);
            const TPictureFileResult result = LoadPictureFile(path, limit);
            QCOMPARE(result.Image.size(), expected.size());
            for (const QPoint& at : {QPoint(expected.width() / 4, expected.height() / 4),
                                     QPoint(expected.width() * 3 / 4, expected.height() / 4)})
                QVERIFY(Near(result.Image.pixel(at), expected.pixel(at), 8));
        }
    }

    void refusedFileIsNamedInItsMessage() {
        const QString path = Write("bad.png", "garbage");
        QCOMPARE(PictureFileStatusMessage(LoadPictureFile(path).Status, path),
                 QStringLiteral("画像ファイル「%1」を読み込めませんでした（画像として読み込めません）").arg(path));
        QVERIFY(PictureFileStatusMessage(LoadPictureFile(m_dir.filePath("not-there.png")).Status, path).isEmpty());
    }

    // A name read from a layout may run to tens of thousands of characters: the status line, one
    // line laid out anew at each message, names it by its head and its end (the file's own name).
    void longNamesAreShortenedInTheMessage_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("shown");
        const QString head(128, u'h'), tail(127, u't');
        QTest::newRow("short") << QStringLiteral("/p/a.png") << QStringLiteral("/p/a.png");
        QTest::newRow("256, whole") << head + u'x' + tail << head + u'x' + tail;
        QTest::newRow("257") << head + QStringLiteral("xy") + tail << head + u'…' + tail;
        QTest::newRow("32767") << head + QString(32767 - 255, u'm') + tail << head + u'…' + tail;
        // Never half of a character outside the basic plane at either cut.
        const QString pair = QStringLiteral("\U0001F600");
        QTest::newRow("surrogates at the cuts")
            << QString(127, u'h') + pair + QString(300, u'm') + pair + QString(126, u't')
            << QString(127, u'h') + u'…' + QString(126, u't');
    }
    void longNamesAreShortenedInTheMessage() {
        QFETCH(QString, path);
        QFETCH(QString, shown);
        QCOMPARE(PictureFileStatusMessage(TPictureFileStatus::Unreadable, path),
                 QStringLiteral("画像ファイル「%1」を読み込めませんでした（ファイルを開けません）").arg(shown));
    }
};

QTEST_MAIN(TestPictureFile)
#include "test_picture_file.moc"
