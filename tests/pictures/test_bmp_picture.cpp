// BMP pictures, which Qt's decoder reads a row at a time from the file: every picture within the
// file limits is shown (the largest, of 8 bits a pixel or of 24 near the 64 MB a file may hold),
// within what its header counts; one whose file ends before its rows do is shown as far as it goes
// and said to be damaged. Qt's own decoder, reading the whole file, is the reference (it reads what
// it wrote without loss, but for the alpha of 32 bits a pixel).
#include "pictures/PictureDecode.h"
#include "pictures/PictureFile.h"
#include "tests/support/TestPictures.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstring>

namespace test_bmp_picture {
QByteArray BmpBytes(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return picture.save(&buffer, "BMP") ? bytes : QByteArray();
}

// Full colour, every row and column telling itself apart.
QImage Rows(int width, int height, bool alpha = false) {
    QImage image(width, height, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgba(x & 0xFF, y & 0xFF, (x * 7 + y * 13) & 0xFF, alpha ? 255 - (x + y) % 200 : 255);
    }
    return image;
}

QImage Mono(int width, int height) {
    QImage image(width, height, QImage::Format_Mono);
    image.setColorTable({qRgb(10, 20, 30), qRgb(240, 230, 220)});
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, uint((x / 3 + y) % 2));
    return image;
}

quint32 LittleEndianAt(const QByteArray& bytes, int at) {
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | quint8(bytes[at + i]);
    return value;
}

qint64 RowBytes(const QByteArray& bmp) {
    const qint64 width = qint32(LittleEndianAt(bmp, 18));
    const int bits = quint8(bmp[28]) | (quint8(bmp[29]) << 8);
    return (width * bits + 31) / 32 * 4;
}

// The same picture stored top down: a negative height, the rows in the other order.
QByteArray TopDown(const QByteArray& bmp) {
    const qint64 offset = LittleEndianAt(bmp, 10), row = RowBytes(bmp);
    const qint32 height = qint32(LittleEndianAt(bmp, 22));
    QByteArray turned = bmp;
    for (int i = 0; i < 4; ++i)
        turned[22 + i] = char((quint32(-height) >> (8 * i)) & 0xFF);
    for (qint32 y = 0; y < height; ++y)
        std::memcpy(turned.data() + offset + y * row, bmp.constData() + offset + (height - 1 - y) * row, size_t(row));
    return turned;
}

QImage Premultiplied(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32_Premultiplied); }

QImage QtsOwn(const QByteArray& bmp) {
    QBuffer buffer;
    buffer.setData(bmp);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer, "bmp").read();
}

class TestBmpPicture : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    QString Write(const QString& name, const QByteArray& bytes) { return WriteTestFile(m_dir, name, bytes); }

private slots:
    // Qt's decoder would refuse these on its own: its allocation limit counts 32 bits a pixel.
    void showsTheLargestPictures_data() {
        QTest::addColumn<int>("bits");
        QTest::addColumn<QSize>("size");
        QTest::newRow("8 bits a pixel, 8192 x 8000") << 8 << QSize(8192, 8000);
        QTest::newRow("24 bits a pixel, 8192 x 2730") << 24 << QSize(8192, 2730);
    }
    void showsTheLargestPictures() {
        QFETCH(int, bits);
        QFETCH(QSize, size);
        const QImage picture =
            bits == 8 ? IndexedNoisePicture(size.width(), size.height(), 256) : Rows(size.width(), size.height());
        QString path;
        {
            const QByteArray bytes = BmpBytes(picture);
            QVERIFY(bytes.size() > 60 * 1024 * 1024);
            QVERIFY(bytes.size() <= PictureFileSizeLimit);
            QCOMPARE(int(quint8(bytes[28])), bits);
            path = Write(QStringLiteral("largest.bmp"), bytes);
        }
        const TPictureFileHeader header = ReadPictureFileHeader(path);
        QCOMPARE(header.Status, TPictureFileStatus::Loaded);
        QCOMPARE(header.Size, size);
        const QList<TPictureShowLimit> limits = {{TPictureShowLimit::TKeep::TopLeft, QSize(300, 200)},
                                                 {TPictureShowLimit::TKeep::Centre, QSize(301, 129)},
                                                 {TPictureShowLimit::TKeep::Fit, QSize(512, 512)}};
        const QList<TPictureFileResult> cuts = LoadPictureCuts(path, header, limits, nullptr);
        QCOMPARE(cuts.size(), limits.size());
        for (int i = 0; i < cuts.size(); ++i) {
            QCOMPARE(cuts[i].Status, TPictureFileStatus::Loaded);
            QVERIFY(!cuts[i].Damaged);
            QCOMPARE(cuts[i].Image, KeptPicture(picture, limits[i]));
        }
        QCOMPARE(cuts[0].Image, Premultiplied(picture.copy(0, 0, 300, 200)));
        // And a panel's picture through the whole reader.
        const TPictureFileResult panel = LoadPictureFile(path, limits[2]);
        QCOMPARE(panel.Status, TPictureFileStatus::Loaded);
        QCOMPARE(panel.Image, cuts[2].Image);
    }

    // What Qt's decoder takes on its way, the picture it gives, is within what the header
    // counts; the file is read a row at a time, never held.
    void countsWhatQtsDecoderTakes_data() {
        QTest::addColumn<QImage>("picture");
        QTest::newRow("1 bit") << Mono(37, 23);
        QTest::newRow("8 bits") << IndexedNoisePicture(37, 23, 256);
        QTest::newRow("24 bits") << Rows(37, 23);
        QTest::newRow("32 bits") << Rows(37, 23, true);
    }
    void countsWhatQtsDecoderTakes() {
        QFETCH(QImage, picture);
        const QByteArray bytes = BmpBytes(picture);
        const TPictureHeader header = ReadPictureHeader(bytes);
        QCOMPARE(header.Status, TPictureFileStatus::Loaded);
        QVERIFY(header.Piecewise);
        const QImage qts = QtsOwn(bytes);
        QCOMPARE(qts.size(), picture.size());
        QVERIFY(qts.sizeInBytes() + RowBytes(bytes) <= header.WorkBytes);
        const TDecodeResult decoded = DecodePicture(bytes, header, {});
        QCOMPARE(decoded.Status, TPictureFileStatus::Loaded);
        QVERIFY(decoded.Image.sizeInBytes() <= header.WorkBytes);
        QCOMPARE(decoded.Image, qts);
        QVERIFY(!decoded.Damaged);
    }

    // The rows that the file holds are shown, and the file is said to be damaged, whatever the
    // rows' form; a file that holds every row (and anything after them) is whole.
    void showsAFileCutShortAsFarAsItGoes_data() {
        QTest::addColumn<QImage>("picture"); // as it was written
        QTest::addColumn<QByteArray>("bmp");
        QTest::addColumn<qsizetype>("kept"); // the bytes of it the file holds
        QTest::addColumn<bool>("damaged");
        const QImage eight = IndexedNoisePicture(101, 60, 256), full = Rows(101, 60), alpha = Rows(101, 60, true);
        const QImage mono = Mono(101, 60);
        const QByteArray eightBmp = BmpBytes(eight), fullBmp = BmpBytes(full);
        QTest::newRow("8 bits, whole") << eight << eightBmp << eightBmp.size() << false;
        QTest::newRow("8 bits, with more after its rows")
            << eight << eightBmp + QByteArray(100, 'x') << eightBmp.size() + 100 << false;
        QTest::newRow("8 bits, cut in its rows") << eight << eightBmp << eightBmp.size() * 2 / 3 << true;
        QTest::newRow("8 bits, its last byte missing") << eight << eightBmp << eightBmp.size() - 1 << true;
        QTest::newRow("24 bits, whole") << full << fullBmp << fullBmp.size() << false;
        QTest::newRow("24 bits, cut in its rows") << full << fullBmp << fullBmp.size() / 3 << true;
        QTest::newRow("24 bits top down, whole") << full << TopDown(fullBmp) << fullBmp.size() << false;
        QTest::newRow("24 bits top down, cut in its rows") << full << TopDown(fullBmp) << fullBmp.size() / 2 << true;
        QTest::newRow("32 bits, cut in its rows") << alpha << BmpBytes(alpha) << BmpBytes(alpha).size() / 2 << true;
        QTest::newRow("1 bit, cut in its rows") << mono << BmpBytes(mono) << BmpBytes(mono).size() / 2 << true;
    }
    void showsAFileCutShortAsFarAsItGoes() {
        QFETCH(QImage, picture);
        QFETCH(QByteArray, bmp);
        QFETCH(qsizetype, kept);
        QFETCH(bool, damaged);
        const QImage qts = QtsOwn(bmp);
        QCOMPARE(qts.size(), picture.size());
        const TPictureFileResult loaded = LoadPictureFile(Write(QStringLiteral("cut.bmp"), bmp.left(kept)));
        QCOMPARE(loaded.Status, TPictureFileStatus::Loaded);
        QCOMPARE(loaded.Image.size(), picture.size());
        QCOMPARE(loaded.Damaged, damaged);
        // The rows whole in the file: the last ones of a picture stored bottom up.
        const qint64 offset = LittleEndianAt(bmp, 10), row = RowBytes(bmp);
        const int rows = int(std::min<qint64>((std::min<qint64>(kept, bmp.size()) - offset) / row, picture.height()));
        QVERIFY(rows > 0);
        const bool topDown = qint32(LittleEndianAt(bmp, 22)) < 0;
        const QRect whole(0, topDown ? 0 : picture.height() - rows, picture.width(), rows);
        QCOMPARE(loaded.Image.copy(whole), Premultiplied(qts.copy(whole)));
    }
};

} // namespace test_bmp_picture

using test_bmp_picture::TestBmpPicture;

QTEST_MAIN(TestBmpPicture)
#include "test_bmp_picture.moc"
