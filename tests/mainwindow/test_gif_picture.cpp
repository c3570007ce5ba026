// The GIF decoder of large pictures: what it reads is what Qt's own decoder shows of the file,
// pixel for pixel; what it does not read (damaged files, odd forms) it leaves to Qt's decoder,
// and a picture file loads as Qt shows it either way.
#include "mainwindow/GifPicture.h"
#include "mainwindow/PictureFile.h"
#include "tests/support/TestPictures.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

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
        const QImage read = ReadGifFirstPicture(gif, PictureSideLimit);
        QVERIFY(!read.isNull());
        QCOMPARE(read.format(), QImage::Format_Indexed8);
        QCOMPARE(read.size(), qts.size());
        QVERIFY(SamePixels(read, qts));
        // And so does the picture file.
        QFile file(m_dir.filePath(QStringLiteral("shown.gif")));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(gif);
        file.close();
        const TPictureFileResult loaded = LoadPictureFile(file.fileName());
        QCOMPARE(loaded.Status, TPictureFileStatus::Loaded);
        // Premultiplied, as every picture is kept: a transparent pixel is nothing at all.
        QCOMPARE(loaded.Image, qts.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

    // Files it does not read whole: the picture file loads them as Qt shows them, or not at all
    // where Qt shows nothing.
    void leavesTheRestToQt_data() {
        QTest::addColumn<QByteArray>("gif");
        // Whether Qt's decoder shows the same twice: around a smaller frame with a colour table
        // of its own, it shows memory it never wrote.
        QTest::addColumn<bool>("steady");
        const QByteArray whole = GifBytes(Indexed(120, 90, 64));
        QTest::newRow("cut short in its data") << whole.left(whole.size() * 2 / 3) << true;
        QTest::newRow("cut short in its header") << whole.left(20) << true;
        QTest::newRow("no picture") << QByteArray("GIF89a\x0A\x00\x0A\x00\x80\x00\x00\x00\x00\x00\xFF\xFF\xFF\x3B", 20)
                                    << true;
        // Two colours in the table, the pixels naming a third.
        QImage beyond(16, 16, QImage::Format_Indexed8);
        beyond.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
        beyond.fill(3);
        QTest::newRow("a colour beyond its table") << GifBytes(beyond) << true;
        TGifOptions off;
        off.screen = QSize(10, 10);
        off.at = QPoint(5, 5);
        TGifOptions interlaced;
        interlaced.interlaced = true;
        for (int rows : {3, 4})
            QTest::addRow("interlaced, %d rows", rows) << GifBytes(Indexed(13, rows, 4), interlaced) << true;
        QTest::newRow("a frame off its screen") << GifBytes(Indexed(10, 10, 4), off) << true;
        // Data for a row more than the frame holds, which Qt's decoder puts below the frame.
        TGifOptions lower;
        lower.screen = QSize(20, 20);
        lower.at = QPoint(0, 2);
        QByteArray overfull = GifBytes(Indexed(20, 11, 4), lower);
        const int descriptor = 13 + 3 * (2 << (uchar(overfull[10]) & 7));
        QCOMPARE(overfull[descriptor], char(0x2C));
        overfull[descriptor + 7] = char(10);
        QTest::newRow("more pixels than the frame holds") << overfull << true;
        TGifOptions aroundOwnTable;
        aroundOwnTable.screen = QSize(50, 40);
        aroundOwnTable.at = QPoint(30, 30);
        aroundOwnTable.localTable = true;
        QTest::newRow("a smaller frame with its own table") << GifBytes(Indexed(20, 10, 4), aroundOwnTable) << false;
        QByteArray garbled = whole;
        for (qsizetype i = 800; i < 900; ++i)
            garbled[i] = char(0xFF);
        QTest::newRow("garbled codes") << garbled << true;
    }
    void leavesTheRestToQt() {
        QFETCH(QByteArray, gif);
        QFETCH(bool, steady);
        QVERIFY(ReadGifFirstPicture(gif, PictureSideLimit).isNull());
        QFile file(m_dir.filePath(QStringLiteral("odd.gif")));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(gif);
        file.close();
        const QImage qts = QtsOwn(gif);
        const TPictureFileResult loaded = LoadPictureFile(file.fileName());
        QCOMPARE(loaded.Status == TPictureFileStatus::Loaded, !qts.isNull());
        if (!qts.isNull() && steady)
            QCOMPARE(loaded.Image, qts.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

    void refusesScreensPastTheLimit() {
        const QByteArray gif = GifBytes(Indexed(40, 30, 4));
        QVERIFY(!ReadGifFirstPicture(gif, 40).isNull());
        QVERIFY(ReadGifFirstPicture(gif, 39).isNull());
    }
};

QTEST_MAIN(TestGifPicture)
#include "test_gif_picture.moc"
