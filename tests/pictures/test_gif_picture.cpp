// The GIF decoder of large pictures: what it reads is what Qt's own decoder shows of the file,
// pixel for pixel; what it does not read (damaged files, odd forms) it leaves to Qt's decoder,
// and a picture file loads as Qt shows it either way.
#include "pictures/GifPicture.h"
#include "pictures/PictureFile.h"
#include "tests/support/TestPictures.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace {
QImage QtsOwn(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    return reader.read();
}

QImage Indexed(int width, int height, int colours) { return IndexedNoisePicture(width, height, colours); }

QImage OneColour(int width, int height) {
    QImage image(width, height, QImage::Format_Indexed8);
    image.setColorTable({qRgb(10, 200, 30), qRgb(250, 250, 250)});
    image.fill(0);
    return image;
}
} // namespace

namespace test_gif_picture {
// The bytes of a file as a reader of files may give them: at most `piece` bytes a read, and a
// failed read from `failAt` on. It keeps the largest read it was asked for.
class TGifTestInput final : public TPictureInput {
public:
    explicit TGifTestInput(const QByteArray& bytes, qint64 piece = 1 << 30, qint64 failAt = -1)
        : m_bytes(bytes), m_piece(piece), m_failAt(failAt) {}
    qint64 Size() const override { return m_bytes.size(); }
    qint64 ReadAt(qint64 at, char* into, qint64 most) const override {
        m_largest = std::max(m_largest, most);
        if (at < 0 || most < 0 || (m_failAt >= 0 && at >= m_failAt))
            return -1;
        qint64 n = std::clamp<qint64>(m_bytes.size() - at, 0, std::min(most, m_piece));
        if (m_failAt >= 0)
            n = std::min(n, m_failAt - at);
        std::memcpy(into, m_bytes.constData() + at, size_t(n));
        m_furthest = std::max(m_furthest, at + n);
        if (m_stop && at + n >= m_stopAt)
            *m_stop = true;
        return n;
    }
    qint64 Largest() const { return m_largest; }
    qint64 Furthest() const { return m_furthest; }
    // The flag is set by the read that reaches `at`.
    void SetStopAt(std::atomic<bool>* stop, qint64 at) {
        m_stop = stop;
        m_stopAt = at;
    }

private:
    const QByteArray& m_bytes;
    qint64 m_piece;
    qint64 m_failAt;
    mutable qint64 m_largest = 0;
    mutable qint64 m_furthest = 0;
    std::atomic<bool>* m_stop = nullptr;
    qint64 m_stopAt = 0;
};

// A GIF of 40 x 30 pixels with a global table of four colours: its frame's descriptor lies at
// 25, its LZW minimum code size at 35.
QByteArray PlainGif() { return GifBytes(IndexedNoisePicture(40, 30, 4)); }
constexpr int kPlainDescriptor = 25;
constexpr int kPlainCodeSize = 35;

// A file with bytes put before its frame's descriptor (an extension, say).
QByteArray BeforeTheFrame(QByteArray gif, int descriptor, const QByteArray& bytes) {
    return gif.insert(descriptor, bytes);
}

// A file of a picture (with its global colour table, no extension) whose frame and screen claim
// `rows` more rows than its data holds: the data ends, whole and in good order, before the frame
// is full.
QByteArray ClaimingMoreRows(const QImage& picture, int rows) {
    QByteArray gif = GifBytes(picture);
    const int descriptor = 13 + 3 * (2 << (uchar(gif[10]) & 7));
    const int height = picture.height() + rows;
    for (const int at : {8, descriptor + 7}) {
        gif[at] = char(height & 0xFF);
        gif[at + 1] = char(height >> 8);
    }
    return gif;
}
} // namespace test_gif_picture

Q_DECLARE_METATYPE(TGifReadEnd)

using namespace test_gif_picture;

class TestGifPicture : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void readsWhatQtShows_data() {
        QTest::addColumn<QByteArray>("gif");
        const QImage noise = Indexed(300, 200, 256);
        QTest::newRow("a full table starts afresh") << GifBytes(noise);
        TGifOptions kept;
        kept.clearWhenFull = false;
        QTest::newRow("a full table kept to the end") << GifBytes(noise, kept);
        TGifOptions interlaced;
        interlaced.interlaced = true;
        QTest::newRow("interlaced") << GifBytes(Indexed(37, 29, 16), interlaced);
        // Every pass reaching the frame or not.
        for (int rows = 1; rows <= 12; ++rows)
            if (rows != 3 && rows != 4)
                QTest::addRow("interlaced, %d rows", rows) << GifBytes(Indexed(40, rows, 16), interlaced);
        TGifOptions local;
        local.localTable = true;
        QTest::newRow("its own colour table") << GifBytes(Indexed(64, 48, 5), local);
        TGifOptions transparent;
        transparent.transparent = 3;
        QTest::newRow("a transparent colour") << GifBytes(Indexed(64, 48, 8), transparent);
        QTest::newRow("two colours") << GifBytes(Indexed(33, 17, 2));
        QTest::newRow("one column") << GifBytes(Indexed(1, 50, 4));
        QTest::newRow("a width not a multiple of four") << GifBytes(Indexed(37, 20, 64));
        QTest::newRow("one colour throughout") << GifBytes(OneColour(500, 300));
        QTest::newRow("the first of two frames") << GifOfTwoFrames(Indexed(30, 20, 16));
        TGifOptions noTrailer;
        noTrailer.trailer = false;
        QTest::newRow("no trailer") << GifBytes(Indexed(30, 20, 16), noTrailer);
        // Several times the read buffer: the data is read in pieces, the last one short.
        QTest::newRow("larger than the read buffer") << GifBytes(Indexed(640, 400, 256));
        QTest::newRow("each pixel a code of its own") << GifOfPixelCodes(Indexed(300, 200, 256));
        QTest::newRow("each pixel a code of its own, 16 colours") << GifOfPixelCodes(Indexed(301, 199, 16));
        QTest::newRow("each pixel a code of its own, 4 colours") << GifOfPixelCodes(Indexed(33, 17, 4));

        TGifOptions aroundTransparent;
        aroundTransparent.screen = QSize(50, 40);
        aroundTransparent.at = QPoint(5, 7);
        aroundTransparent.transparent = 1;
        QTest::newRow("a smaller frame, transparent around") << GifBytes(Indexed(20, 10, 4), aroundTransparent);
        TGifOptions aroundBackground;
        aroundBackground.screen = QSize(50, 40);
        aroundBackground.at = QPoint(30, 30);
        aroundBackground.background = 2;
        QTest::newRow("a smaller frame, the background around") << GifBytes(Indexed(20, 10, 4), aroundBackground);
    }
    void readsWhatQtShows() {
        QFETCH(QByteArray, gif);
        const QImage qts = QtsOwn(gif);
        QVERIFY(!qts.isNull());
        TGifReadEnd end = TGifReadEnd::Left;
        const QImage read = ReadGifFirstPicture(TPictureBytes(gif), PictureSideLimit, nullptr, &end);
        QVERIFY(!read.isNull());
        QCOMPARE(end, TGifReadEnd::Picture);
        QCOMPARE(read.format(), QImage::Format_Indexed8);
        QCOMPARE(read.size(), qts.size());
        QVERIFY(SamePixels(read, qts));
        // Whatever pieces the file comes in, and never more than a buffer's worth at a time.
        const TGifTestInput whole(gif);
        QCOMPARE(ReadGifFirstPicture(whole, PictureSideLimit), read);
        QVERIFY(whole.Largest() <= 64 * 1024);
        for (qint64 piece : {1, 3})
            QCOMPARE(ReadGifFirstPicture(TGifTestInput(gif, piece), PictureSideLimit), read);
        // And so does the picture file.
        QFile file(m_dir.filePath(QStringLiteral("shown.gif")));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(gif);
        file.close();
        const TPictureFileResult loaded = LoadPictureFile(file.fileName());
        QCOMPARE(loaded.Status, TPictureFileStatus::Loaded);
        // Premultiplied, as every picture is kept: a transparent pixel is nothing at all.
        QCOMPARE(loaded.Image, qts.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        QVERIFY(!loaded.Damaged);
    }

    // Files it does not read whole: the picture file loads them as Qt shows them, or not at all
    // where Qt shows nothing. What Qt shows of a file whose first frame's data ends early (the
    // file cut short, or the data ending in good order) is said to be damaged.
    void leavesTheRestToQt_data() {
        QTest::addColumn<QByteArray>("gif");
        // Whether Qt's decoder shows the same twice: around a smaller frame with a colour table
        // of its own, it shows memory it never wrote.
        QTest::addColumn<bool>("steady");
        QTest::addColumn<TGifReadEnd>("end");
        using E = TGifReadEnd;
        const QByteArray whole = GifBytes(Indexed(120, 90, 64));
        QTest::newRow("cut short in its data") << whole.left(whole.size() * 2 / 3) << true << E::CutShort;
        QTest::newRow("cut short in its header") << whole.left(20) << true << E::CutShort;
        QTest::newRow("cut short before its data") << whole.left(13 + 3 * 64 + 10) << true << E::CutShort;
        QTest::newRow("its data ends before its frame is full")
            << ClaimingMoreRows(Indexed(120, 90, 64), 7) << true << E::CutShort;
        QTest::newRow("no picture") << QByteArray("GIF89a\x0A\x00\x0A\x00\x80\x00\x00\x00\x00\x00\xFF\xFF\xFF\x3B", 20)
                                    << true << E::Left;
        // Two colours in the table, the pixels naming a third.
        QImage beyond(16, 16, QImage::Format_Indexed8);
        beyond.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
        beyond.fill(3);
        QTest::newRow("a colour beyond its table") << GifBytes(beyond) << true << E::Left;
        TGifOptions off;
        off.screen = QSize(10, 10);
        off.at = QPoint(5, 5);
        TGifOptions interlaced;
        interlaced.interlaced = true;
        for (int rows : {3, 4})
            QTest::addRow("interlaced, %d rows", rows) << GifBytes(Indexed(13, rows, 4), interlaced) << true << E::Left;
        QTest::newRow("a frame off its screen") << GifBytes(Indexed(10, 10, 4), off) << true << E::Left;
        // Data for a row more than the frame holds, which Qt's decoder puts below the frame.
        TGifOptions lower;
        lower.screen = QSize(20, 20);
        lower.at = QPoint(0, 2);
        QByteArray overfull = GifBytes(Indexed(20, 11, 4), lower);
        const int descriptor = 13 + 3 * (2 << (uchar(overfull[10]) & 7));
        QCOMPARE(overfull[descriptor], char(0x2C));
        overfull[descriptor + 7] = char(10);
        QTest::newRow("more pixels than the frame holds") << overfull << true << E::Left;
        TGifOptions aroundOwnTable;
        aroundOwnTable.screen = QSize(50, 40);
        aroundOwnTable.at = QPoint(30, 30);
        aroundOwnTable.localTable = true;
        QTest::newRow("a smaller frame with its own table")
            << GifBytes(Indexed(20, 10, 4), aroundOwnTable) << false << E::Left;
        QByteArray garbled = whole;
        for (qsizetype i = 800; i < 900; ++i)
            garbled[i] = char(0xFF);
        QTest::newRow("garbled codes") << garbled << true << E::Left;
    }
    void leavesTheRestToQt() {
        QFETCH(QByteArray, gif);
        QFETCH(bool, steady);
        QFETCH(TGifReadEnd, end);
        QVERIFY(ReadGifFirstPicture(gif, PictureSideLimit).isNull());
        TGifReadEnd ended = TGifReadEnd::Picture;
        QVERIFY(ReadGifFirstPicture(TGifTestInput(gif, 3), PictureSideLimit, nullptr, &ended).isNull());
        QCOMPARE(ended, end);
        QFile file(m_dir.filePath(QStringLiteral("odd.gif")));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(gif);
        file.close();
        const QImage qts = QtsOwn(gif);
        const TPictureFileResult loaded = LoadPictureFile(file.fileName());
        QCOMPARE(loaded.Status == TPictureFileStatus::Loaded, !qts.isNull());
        if (!qts.isNull() && steady)
            QCOMPARE(loaded.Image, qts.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        QCOMPARE(loaded.Damaged, !qts.isNull() && end == TGifReadEnd::CutShort);
    }

    void refusesScreensPastTheLimit() {
        const QByteArray gif = GifBytes(Indexed(40, 30, 4));
        QVERIFY(!ReadGifFirstPicture(gif, 40).isNull());
        QVERIFY(ReadGifFirstPicture(gif, 39).isNull());
    }

    // A file that cannot be read on from some byte is left to the general decoder, whatever part
    // the failure falls in; one that fails only past its end reads as a whole file.
    void stopsWhereTheFileCannotBeRead_data() {
        QTest::addColumn<qint64>("failAt");
        QTest::addColumn<qint64>("piece");
        QTest::addColumn<bool>("decodes");
        const qint64 size = GifBytes(Indexed(400, 300, 256)).size();
        QTest::newRow("at once") << qint64(0) << qint64(1 << 30) << false;
        QTest::newRow("in the screen's descriptor") << qint64(9) << qint64(1 << 30) << false;
        QTest::newRow("in the colour table") << qint64(100) << qint64(1 << 30) << false;
        QTest::newRow("in the frame's descriptor") << qint64(13 + 768 + 4) << qint64(1 << 30) << false;
        QTest::newRow("in the first data block") << qint64(13 + 768 + 20) << qint64(1 << 30) << false;
        QTest::newRow("past the first buffer") << qint64(64 * 1024 + 10) << qint64(1 << 30) << false;
        QTest::newRow("near the end, a few bytes a read") << size - 40 << qint64(5) << false;
        QTest::newRow("past its end") << size << qint64(1 << 30) << true;
    }
    void stopsWhereTheFileCannotBeRead() {
        QFETCH(qint64, failAt);
        QFETCH(qint64, piece);
        QFETCH(bool, decodes);
        const QByteArray gif = GifBytes(Indexed(400, 300, 256));
        QVERIFY(gif.size() > 64 * 1024 + 10);
        TGifReadEnd end = TGifReadEnd::Left;
        const QImage read = ReadGifFirstPicture(TGifTestInput(gif, piece, failAt), PictureSideLimit, nullptr, &end);
        // A file that cannot be read on is cut short where it fails, as far as a decoder can tell.
        QCOMPARE(end, decodes ? TGifReadEnd::Picture : TGifReadEnd::CutShort);
        if (decodes)
            QCOMPARE(read, ReadGifFirstPicture(gif, PictureSideLimit));
        else
            QVERIFY(read.isNull());
    }

    // The flag set by a read in the middle of the data: the decode ends within a few rows (it
    // reads at most a buffer more), and gives nothing; set by the last read, the copy onto a
    // screen of its own, or the filling of the screen around a smaller frame, ends it.
    void stopsWithinAFewRowsOfTheStop_data() {
        QTest::addColumn<QByteArray>("gif");
        QTest::addColumn<qint64>("stopAt");
        QTest::addColumn<qint64>("mostPast");
        const QByteArray codes = GifOfPixelCodes(Indexed(1024, 1024, 16));
        QTest::newRow("in its data") << codes << qint64(codes.size() / 3) << qint64(2 * 64 * 1024);
        TGifOptions interlaced;
        interlaced.interlaced = true;
        const QByteArray rows = GifBytes(Indexed(200, 150, 16), interlaced);
        QTest::newRow("as its rows are put in their places") << rows << qint64(rows.size()) << qint64(0);
        TGifOptions smaller;
        smaller.screen = QSize(300, 300);
        smaller.at = QPoint(10, 10);
        smaller.transparent = 1;
        const QByteArray around = GifBytes(Indexed(100, 100, 4), smaller);
        QTest::newRow("as the screen around its frame is filled") << around << qint64(around.size()) << qint64(0);
    }
    void stopsWithinAFewRowsOfTheStop() {
        QFETCH(QByteArray, gif);
        QFETCH(qint64, stopAt);
        QFETCH(qint64, mostPast);
        QVERIFY(!ReadGifFirstPicture(gif, PictureSideLimit).isNull());
        std::atomic<bool> stop{false};
        TGifTestInput input(gif);
        input.SetStopAt(&stop, stopAt);
        TGifReadEnd end = TGifReadEnd::Picture;
        QVERIFY(ReadGifFirstPicture(input, PictureSideLimit, &stop, &end).isNull());
        QCOMPARE(end, TGifReadEnd::Stopped);
        QVERIFY(input.Furthest() <= std::min<qint64>(stopAt + mostPast, gif.size()));
        QVERIFY(stopAt + mostPast >= gif.size() || input.Furthest() < gif.size());
    }

    // The look at a file's first bytes says what the decoder then does with the whole file.
    void inspectsAsTheDecoderReads_data() {
        QTest::addColumn<QByteArray>("gif");
        QTest::addColumn<int>("head"); // the first bytes looked at; all of them when negative
        QTest::addColumn<int>("sideLimit");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<bool>("ours");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QRect>("frame");
        const int limit = PictureSideLimit;
        const QByteArray plain = PlainGif();
        const QRect plainFrame(0, 0, 40, 30);
        QCOMPARE(plain[kPlainDescriptor], char(0x2C));
        QCOMPARE(int(plain[kPlainCodeSize]), 2);

        QTest::newRow("a frame over its screen") << plain << -1 << limit << true << true << QSize(40, 30) << plainFrame;
        QTest::newRow("up to its code size")
            << plain << kPlainCodeSize + 1 << limit << true << true << QSize(40, 30) << plainFrame;
        QTest::newRow("cut before its code size")
            << plain << kPlainCodeSize << limit << false << false << QSize(40, 30) << plainFrame;
        QTest::newRow("cut before its descriptor")
            << plain << kPlainDescriptor << limit << false << false << QSize(40, 30) << QRect();
        QTest::newRow("cut in its screen") << plain << 9 << limit << false << false << QSize() << QRect();
        const QByteArray comment = BeforeTheFrame(plain, kPlainDescriptor, QByteArray("\x21\xFE\x05hello\x00", 9));
        QTest::newRow("a comment first") << comment << -1 << limit << true << true << QSize(40, 30) << plainFrame;
        QTest::newRow("cut in a comment")
            << comment << kPlainDescriptor + 5 << limit << false << false << QSize(40, 30) << QRect();
        TGifOptions local;
        local.localTable = true;
        QTest::newRow("cut in its own colour table")
            << GifBytes(Indexed(40, 30, 4), local) << 30 << limit << false << false << QSize(40, 30) << plainFrame;
        TGifOptions transparent;
        transparent.transparent = 2;
        QTest::newRow("a transparent colour")
            << GifBytes(Indexed(40, 30, 4), transparent) << -1 << limit << true << true << QSize(40, 30) << plainFrame;
        TGifOptions interlaced;
        interlaced.interlaced = true;
        QTest::newRow("interlaced") << GifBytes(Indexed(40, 12, 4), interlaced) << -1 << limit << true << true
                                    << QSize(40, 12) << QRect(0, 0, 40, 12);
        TGifOptions smaller;
        smaller.screen = QSize(50, 40);
        smaller.at = QPoint(30, 30);
        smaller.background = 2;
        QTest::newRow("a smaller frame") << GifBytes(Indexed(20, 10, 4), smaller) << -1 << limit << true << true
                                         << QSize(50, 40) << QRect(30, 30, 20, 10);
        QTest::newRow("the first of two frames")
            << GifOfTwoFrames(Indexed(40, 30, 4)) << -1 << limit << true << true << QSize(40, 30) << plainFrame;

        // Each thing that leaves a file to Qt's decoder before its data.
        QByteArray notGif = plain;
        notGif[4] = '0';
        QTest::newRow("not a GIF") << notGif << -1 << limit << true << false << QSize() << QRect();
        QTest::newRow("a side past the limit") << plain << -1 << 39 << true << false << QSize(40, 30) << QRect();
        QTest::newRow("another graphic control form")
            << BeforeTheFrame(plain, kPlainDescriptor, QByteArray("\x21\xF9\x03\x00\x00\x00\x00", 7)) << -1 << limit
            << true << false << QSize(40, 30) << QRect();
        QTest::newRow("a graphic control block unended")
            << BeforeTheFrame(plain, kPlainDescriptor, QByteArray("\x21\xF9\x04\x01\x00\x00\x01\x07", 8)) << -1 << limit
            << true << false << QSize(40, 30) << QRect();
        QTest::newRow("a block of no known kind") << BeforeTheFrame(plain, kPlainDescriptor, QByteArray("\x01", 1))
                                                  << -1 << limit << true << false << QSize(40, 30) << QRect();
        TGifOptions off;
        off.screen = QSize(10, 10);
        off.at = QPoint(5, 5);
        QTest::newRow("a frame off its screen") << GifBytes(Indexed(10, 10, 4), off) << -1 << limit << true << false
                                                << QSize(10, 10) << QRect(5, 5, 10, 10);
        TGifOptions ownTable = smaller;
        ownTable.localTable = true;
        QTest::newRow("a smaller frame with its own table") << GifBytes(Indexed(20, 10, 4), ownTable) << -1 << limit
                                                            << true << false << QSize(50, 40) << QRect(30, 30, 20, 10);
        TGifOptions noColourAround = smaller;
        noColourAround.background = 7;
        QTest::newRow("no colour around a smaller frame") << GifBytes(Indexed(20, 10, 4), noColourAround) << -1 << limit
                                                          << true << false << QSize(50, 40) << QRect(30, 30, 20, 10);
        QTest::newRow("interlaced, three rows") << GifBytes(Indexed(13, 3, 4), interlaced) << -1 << limit << true
                                                << false << QSize(13, 3) << QRect(0, 0, 13, 3);
        for (int size : {1, 9}) {
            QByteArray codeSize = plain;
            codeSize[kPlainCodeSize] = char(size);
            QTest::addRow("a code size of %d", size)
                << codeSize << -1 << limit << true << false << QSize(40, 30) << plainFrame;
        }
        QByteArray noTable = plain;
        noTable[10] = char(noTable[10] & 0x7F);
        noTable.remove(13, kPlainDescriptor - 13);
        QTest::newRow("no colour table") << noTable << -1 << limit << true << false << QSize(40, 30) << plainFrame;
    }
    void inspectsAsTheDecoderReads() {
        QFETCH(QByteArray, gif);
        QFETCH(int, head);
        QFETCH(int, sideLimit);
        QFETCH(bool, complete);
        QFETCH(bool, ours);
        QFETCH(QSize, screen);
        QFETCH(QRect, frame);
        const TGifFirstFrame seen = InspectGifFirstFrame(head < 0 ? gif : gif.left(head), sideLimit);
        QCOMPARE(seen.complete, complete);
        QCOMPARE(seen.ours, ours);
        QCOMPARE(seen.screen, screen);
        QCOMPARE(seen.frame, frame);
        // The whole file: a final answer, and the decoder's.
        const TGifFirstFrame whole = InspectGifFirstFrame(gif, sideLimit);
        QVERIFY(whole.complete);
        QCOMPARE(whole.ours, !ReadGifFirstPicture(gif, sideLimit).isNull());
        if (complete) {
            QCOMPARE(whole.ours, seen.ours);
            QCOMPARE(whole.frame, seen.frame);
            QCOMPARE(whole.interlaced, seen.interlaced);
        }
    }

    void countsWhatTheDecodeTakes_data() {
        QTest::addColumn<QByteArray>("gif");
        QTest::addColumn<qint64>("bytes");
        QTest::newRow("a frame over its screen, kept as decoded") << PlainGif() << qint64(40 * 30);
        QTest::newRow("a width not a multiple of four") << GifBytes(Indexed(37, 20, 4)) << qint64(37 * 20 + 40 * 20);
        TGifOptions interlaced;
        interlaced.interlaced = true;
        QTest::newRow("interlaced") << GifBytes(Indexed(40, 12, 4), interlaced) << qint64(40 * 12 + 40 * 12);
        // The screen's rows are four-byte aligned.
        TGifOptions smaller;
        smaller.screen = QSize(50, 40);
        smaller.at = QPoint(5, 7);
        smaller.transparent = 1;
        QTest::newRow("a smaller frame") << GifBytes(Indexed(20, 10, 4), smaller) << qint64(20 * 10 + 52 * 40);
        TGifOptions off;
        off.screen = QSize(10, 10);
        off.at = QPoint(5, 5);
        QTest::newRow("left to Qt's decoder") << GifBytes(Indexed(10, 10, 4), off) << qint64(0);
        // Not yet seen: as much as any frame on the screen could take.
        QTest::newRow("before its frame") << PlainGif().left(kPlainDescriptor) << qint64(40 * 30 + 40 * 30);
    }
    void countsWhatTheDecodeTakes() {
        QFETCH(QByteArray, gif);
        QFETCH(qint64, bytes);
        const TGifFirstFrame frame = InspectGifFirstFrame(gif, PictureSideLimit);
        QCOMPARE(GifDecodeBytes(frame), bytes);
        const QImage read = ReadGifFirstPicture(gif, PictureSideLimit);
        if (frame.complete && frame.ours)
            QVERIFY(read.sizeInBytes() <= bytes);
    }
};

QTEST_MAIN(TestGifPicture)
#include "test_gif_picture.moc"
