// BMP pictures, which the project's own decoder reads a chunk at a time: every form the picture
// dialogs have always read gives what Qt's own decoder gives (it reads what it wrote without loss,
// but for the alpha of 32 bits a pixel), and every picture within the file limits is shown (the
// largest, of 8 bits a pixel or of 24 near the 64 MB a file may hold). What a decode takes follows
// what the file's bytes can fill; one whose file ends before its pixels do is shown as far as it
// goes and said to be damaged, one whose data ends before any pixel is refused from its header.
#include "pictures/BmpPicture.h"
#include "pictures/PictureDecode.h"
#include "pictures/PictureFile.h"
#include "pictures/TPictureReducer.h"
#include "tests/support/BmpFiles.h"
#include "tests/support/TStopAfterReads.h"
#include "tests/support/TestPictures.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace test_bmp_picture {
using namespace BmpFiles;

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

// Qt's picture of a file whose colour channels are narrower than eight bits (`bits`: those of
// red, green, blue and alpha; none: all of eight), each scaled to the whole range as the pictures
// are shown, v of n bits as v * 255 / (2^n - 1): Qt shifts them up (five bits of 31 are 248).
QImage ScaledUp(const QImage& qts, const QList<int>& bits) {
    if (bits.isEmpty())
        return qts;
    QImage scaled = qts.convertToFormat(QImage::Format_ARGB32);
    const auto up = [](int channel, int n) {
        if (n >= 8)
            return channel;
        const int top = (1 << n) - 1;
        return ((channel >> (8 - n)) * 255 + top / 2) / top;
    };
    for (int y = 0; y < scaled.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(scaled.scanLine(y));
        for (int x = 0; x < scaled.width(); ++x)
            line[x] = qRgba(up(qRed(line[x]), bits.value(0, 8)), up(qGreen(line[x]), bits.value(1, 8)),
                            up(qBlue(line[x]), bits.value(2, 8)), up(qAlpha(line[x]), bits.value(3, 8)));
    }
    return scaled.convertToFormat(qts.format());
}

// The first colour of a file's colour table.
QRgb FirstTableColour(const QByteArray& bmp) {
    const int at = 14 + int(LittleEndianAt(bmp, 14));
    return qRgb(quint8(bmp[at + 2]), quint8(bmp[at + 1]), quint8(bmp[at]));
}

int BitsOf(const QByteArray& bmp) {
    const int at = quint8(bmp[14]) == 12 ? 24 : 28;
    return quint8(bmp[at]) | (quint8(bmp[at + 1]) << 8);
}

TBmpForm Form(int bits, quint32 compression = kRgb, quint32 infoSize = 40, QList<quint32> masks = {}) {
    TBmpForm form;
    form.bits = bits;
    form.compression = compression;
    form.infoSize = infoSize;
    form.masks = std::move(masks);
    return form;
}

TBmpForm TopDownForm(TBmpForm form) {
    form.topDown = true;
    return form;
}

// The picture a scaling of `whole` gives, its rows handed over one by one.
QImage Reduced(const QImage& whole, const QRect& part, const QSize& atLeast) {
    const QImage pixels = Premultiplied(whole);
    TPictureReducer reducer(whole.size(), part, atLeast);
    for (int y = 0; y < whole.height(); ++y)
        reducer.AddRow(y, reinterpret_cast<const std::uint32_t*>(pixels.constScanLine(y)));
    return reducer.Take();
}

// A whole file decodes into `shown` (premultiplied as kept; with an alpha channel where it has one,
// so that an opaque picture is drawn without blending), a part of it into that part, and a scaled
// one into the reduction of `shown`.
void DecodesAsShown(const QByteArray& bmp, const TPictureHeader& header, const QImage& shown, const QRect& part,
                    const QSize& scaledTo) {
    const TDecodeResult whole = DecodePicture(bmp, header, {});
    QCOMPARE(whole.Status, TPictureFileStatus::Loaded);
    QVERIFY(!whole.Damaged);
    QCOMPARE(whole.Image.hasAlphaChannel(), shown.hasAlphaChannel());
    QCOMPARE(Premultiplied(whole.Image), Premultiplied(shown));

    TDecodeAsk inPart;
    inPart.part = part;
    const TDecodeResult partly = DecodePicture(bmp, header, inPart);
    QCOMPARE(partly.Status, TPictureFileStatus::Loaded);
    QCOMPARE(Premultiplied(partly.Image), Premultiplied(shown.copy(part)));

    TDecodeAsk scaled;
    scaled.scaledTo = scaledTo;
    const TDecodeResult smaller = DecodePicture(bmp, header, scaled);
    QCOMPARE(smaller.Status, TPictureFileStatus::Loaded);
    QCOMPARE(Premultiplied(smaller.Image), Reduced(shown, shown.rect(), scaledTo));
}

// The rows a picture stores in the order it stores them.
int PictureRow(int stored, int height, bool topDown) { return topDown ? stored : height - 1 - stored; }

// A picture of eight bits a pixel from its indices and its table.
QImage IndexedRows(const QList<QByteArray>& rows, const QList<QRgb>& colours) {
    QImage image(int(rows.first().size()), int(rows.size()), QImage::Format_Indexed8);
    image.setColorTable(colours);
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(image.scanLine(y), rows[y].constData(), size_t(image.width()));
    return image;
}

QByteArray Bytes(std::initializer_list<int> values) {
    QByteArray bytes;
    for (const int value : values)
        bytes += char(value);
    return bytes;
}

QList<QRgb> Colours(int count) {
    QList<QRgb> colours;
    for (int i = 0; i < count; ++i)
        colours.append(qRgb((i * 53 + 20) & 0xFF, (i * 101) & 0xFF, 255 - i));
    return colours;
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

    // Every form gives Qt's own picture pixel for pixel (premultiplied, as kept), whole, in part
    // and scaled; the decode holds no more than its header counts: a chunk of the file and a row
    // for the rows read as they lie, the run lengths' pixels in eight bits.
    void readsEveryFormAsQtDoes_data() {
        QTest::addColumn<QByteArray>("bmp");
        QTest::addColumn<bool>("alpha");        // what Qt gives has an alpha channel
        QTest::addColumn<QList<int>>("narrow"); // the bits of its channels narrower than eight (ScaledUp)
        const QImage mono = Mono(37, 23), sixteen = IndexedNoisePicture(37, 23, 16);
        const QImage indexed = IndexedNoisePicture(37, 23, 256), full = Rows(37, 23), alpha = Rows(37, 23, true);
        const QList<quint32> rgb565 = {0xF800, 0x07E0, 0x001F}, argb4444 = {0x0F00, 0x00F0, 0x000F, 0xF000};
        const QList<quint32> bgr = {0x000000FF, 0x0000FF00, 0x00FF0000};
        const QList<quint32> argb = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
        const QList<int> asIs, five = {5, 5, 5}, bits565 = {5, 6, 5}, bits4444 = {4, 4, 4, 4};
        QTest::newRow("as Qt writes it: 1 bit") << BmpBytes(mono) << false << asIs;
        QTest::newRow("as Qt writes it: 8 bits") << BmpBytes(indexed) << false << asIs;
        QTest::newRow("as Qt writes it: 24 bits") << BmpBytes(full) << false << asIs;
        QTest::newRow("as Qt writes it: 32 bits") << BmpBytes(alpha) << false << asIs;
        QTest::newRow("1 bit") << BmpOf(mono, Form(1)) << false << asIs;
        QTest::newRow("4 bits") << BmpOf(sixteen, Form(4)) << false << asIs;
        QTest::newRow("8 bits") << BmpOf(indexed, Form(8)) << false << asIs;
        TBmpForm fewer = Form(8);
        fewer.coloursUsed = 200;
        QTest::newRow("8 bits, a table of 200 colours")
            << BmpOf(IndexedNoisePicture(37, 23, 200), fewer) << false << asIs;
        QTest::newRow("16 bits, five a channel") << BmpOf(full, Form(16)) << false << five;
        QTest::newRow("16 bits, masks 5-6-5 after the header")
            << BmpOf(full, Form(16, kBitFields, 40, rgb565)) << false << bits565;
        QTest::newRow("16 bits, masks 5-6-5 in a header of 108 bytes")
            << BmpOf(full, Form(16, kBitFields, 108, rgb565 + QList<quint32>{0})) << false << bits565;
        QTest::newRow("16 bits, masks 4-4-4-4 with alpha")
            << BmpOf(alpha, Form(16, kBitFields, 108, argb4444)) << true << bits4444;
        QTest::newRow("24 bits") << BmpOf(full, Form(24)) << false << asIs;
        QTest::newRow("24 bits, a header of 124 bytes") << BmpOf(full, Form(24, kRgb, 124)) << false << asIs;
        QTest::newRow("32 bits, alpha unused") << BmpOf(alpha, Form(32)) << false << asIs;
        QTest::newRow("32 bits, masks blue-green-red after the header")
            << BmpOf(full, Form(32, kBitFields, 40, bgr)) << false << asIs;
        QTest::newRow("32 bits, masks with alpha in a header of 124 bytes")
            << BmpOf(alpha, Form(32, kBitFields, 124, argb)) << true << asIs;
        QTest::newRow("32 bits, an alpha mask in a header of 108 bytes")
            << BmpOf(alpha, Form(32, kRgb, 108, argb)) << true << asIs;
        QTest::newRow("OS/2: 1 bit") << BmpOf(mono, Form(1, kRgb, 12)) << false << asIs;
        QTest::newRow("OS/2: 4 bits") << BmpOf(sixteen, Form(4, kRgb, 12)) << false << asIs;
        QTest::newRow("OS/2: 8 bits") << BmpOf(indexed, Form(8, kRgb, 12)) << false << asIs;
        QTest::newRow("OS/2: 24 bits") << BmpOf(full, Form(24, kRgb, 12)) << false << asIs;
        QTest::newRow("8-bit run lengths") << BmpOf(indexed, Form(8, kRle8)) << false << asIs;
        QTest::newRow("8-bit run lengths of few colours") << BmpOf(sixteen, Form(8, kRle8)) << false << asIs;
        QTest::newRow("4-bit run lengths") << BmpOf(sixteen, Form(4, kRle4)) << false << asIs;
        QTest::newRow("4-bit run lengths, width even")
            << BmpOf(IndexedNoisePicture(40, 23, 16), Form(4, kRle4)) << false << asIs;
        QTest::newRow("top down: 1 bit") << BmpOf(mono, TopDownForm(Form(1))) << false << asIs;
        QTest::newRow("top down: 8 bits") << BmpOf(indexed, TopDownForm(Form(8))) << false << asIs;
        QTest::newRow("top down: 16 bits")
            << BmpOf(full, TopDownForm(Form(16, kBitFields, 40, rgb565))) << false << bits565;
        QTest::newRow("top down: 24 bits") << TopDown(BmpBytes(full)) << false << asIs;
        QTest::newRow("top down: 32 bits with alpha")
            << BmpOf(alpha, TopDownForm(Form(32, kBitFields, 124, argb))) << true << asIs;
        QTest::newRow("top down: 8-bit run lengths") << BmpOf(indexed, TopDownForm(Form(8, kRle8))) << false << asIs;
        QTest::newRow("top down: 4-bit run lengths") << BmpOf(sixteen, TopDownForm(Form(4, kRle4))) << false << asIs;
    }
    void readsEveryFormAsQtDoes() {
        QFETCH(QByteArray, bmp);
        QFETCH(bool, alpha);
        QFETCH(QList<int>, narrow);
        const QImage qts = ScaledUp(QtsOwn(bmp), narrow);
        QVERIFY(!qts.isNull());
        QCOMPARE(qts.hasAlphaChannel(), alpha);
        const TPictureHeader header = ReadPictureHeader(bmp);
        QCOMPARE(header.Status, TPictureFileStatus::Loaded);
        QCOMPARE(header.Size, qts.size());
        QVERIFY(header.Piecewise);
        const qint64 dataBytes = bmp.size() - BmpDataOffset(bmp);
        const bool runLengths = quint8(bmp[14]) != 12 && (bmp[30] == kRle8 || bmp[30] == kRle4);
        const std::int64_t pixels = std::int64_t(qts.width()) * qts.height();
        QVERIFY(header.WorkBytes >= dataBytes + (runLengths ? pixels : 0));
        QVERIFY(header.WorkBytes <= dataBytes + qts.width() * 32 + 16 * 1024 + (runLengths ? pixels * 2 : 0));

        DecodesAsShown(bmp, header, qts, QRect(5, 3, 21, 17), QSize(10, 7));
    }

    // Colour channels narrower than eight bits are scaled to the whole range, v of n bits to
    // v * 255 / (2^n - 1) rounded: five bits of 31 are 255, and one bit of alpha is opaque. Those of
    // eight bits and more are cut to their top eight.
    void scalesNarrowChannelsToTheWholeRange_data() {
        QTest::addColumn<QByteArray>("bmp");
        QTest::addColumn<QList<QRgb>>("pixels"); // the picture's one row, not premultiplied
        const auto row = [](const TBmpForm& form, const QList<quint32>& values) {
            QByteArray data;
            for (const quint32 value : values)
                for (int i = 0; i < form.bits / 8; ++i)
                    data += char((value >> (8 * i)) & 0xFF);
            data += QByteArray(-data.size() & 3, '\0');
            return BmpFile(form, QSize(int(values.size()), 1), {}, data);
        };
        QTest::newRow("1-5-5-5 with alpha")
            << row(Form(16, kBitFields, 108, {0x7C00, 0x03E0, 0x001F, 0x8000}),
                   {0xFFFF, 0x8000 | (16 << 10) | (8 << 5) | 1, 0x7FFF})
            << QList<QRgb>{qRgba(255, 255, 255, 255), qRgba(132, 66, 8, 255), qRgba(255, 255, 255, 0)};
        QTest::newRow("4-4-4-4 with alpha")
            << row(Form(16, kBitFields, 108, {0x0F00, 0x00F0, 0x000F, 0xF000}), {0xFFFF, 0x8421, 0x0FFF})
            << QList<QRgb>{qRgba(255, 255, 255, 255), qRgba(68, 34, 17, 136), qRgba(255, 255, 255, 0)};
        QTest::newRow("2-3-1") << row(Form(16, kBitFields, 40, {0x30, 0x0E, 0x01}), {0x3F, 0x25, 0x12})
                               << QList<QRgb>{qRgb(255, 255, 255), qRgb(170, 73, 255), qRgb(85, 36, 0)};
        QTest::newRow("7-3-5") << row(Form(16, kBitFields, 40, {0x7F00, 0x00E0, 0x001F}),
                                      {0x7FFF, (64 << 8) | (4 << 5) | 16})
                               << QList<QRgb>{qRgb(255, 255, 255), qRgb(129, 146, 132)};
        QTest::newRow("5-6-5") << row(Form(16, kBitFields, 40, {0xF800, 0x07E0, 0x001F}),
                                      {0xFFFF, (16 << 11) | (32 << 5) | 16})
                               << QList<QRgb>{qRgb(255, 255, 255), qRgb(132, 130, 132)};
        QTest::newRow("16 bits without masks: five a channel")
            << row(Form(16), {0x7FFF, 0x4210, 0x0421})
            << QList<QRgb>{qRgb(255, 255, 255), qRgb(132, 132, 132), qRgb(8, 8, 8)};
        QTest::newRow("10-10-10-2") << row(Form(32, kBitFields, 124, {0x3FF00000, 0x000FFC00, 0x000003FF, 0xC0000000}),
                                           {(3u << 30) | (0x3FFu << 20) | (0x200u << 10) | 0x001,
                                            (1u << 30) | (0x100u << 20) | 0x3FF, (2u << 30) | (0x3FFu << 10)})
                                    << QList<QRgb>{qRgba(255, 128, 0, 255), qRgba(64, 0, 255, 85),
                                                   qRgba(0, 255, 0, 170)};
    }
    void scalesNarrowChannelsToTheWholeRange() {
        QFETCH(QByteArray, bmp);
        QFETCH(QList<QRgb>, pixels);
        QImage expected(int(pixels.size()), 1, QImage::Format_ARGB32);
        for (int x = 0; x < expected.width(); ++x)
            expected.setPixel(x, 0, pixels[x]);
        const TPictureHeader header = ReadPictureHeader(bmp);
        QCOMPARE(header.Status, TPictureFileStatus::Loaded);
        const TDecodeResult decoded = DecodePicture(bmp, header, {});
        QCOMPARE(decoded.Status, TPictureFileStatus::Loaded);
        QVERIFY(!decoded.Damaged);
        QCOMPARE(Premultiplied(decoded.Image), Premultiplied(expected));
    }

    // Alpha that is zero in every pixel is alpha the writer never filled in (many programs write 16
    // and 32 bits a pixel with an alpha mask and leave it so): the picture is shown opaque, as web
    // browsers draw it. Alpha other than zero in any pixel keeps the picture's alpha as it is,
    // wherever that pixel lies: a part or a scaled picture is as transparent as the whole there.
    void drawsAlphaThatIsZeroEverywhereOpaque_data() {
        QTest::addColumn<QByteArray>("bmp");
        QTest::addColumn<QImage>("shown"); // the whole picture, not premultiplied
        const QSize size(9, 6);
        const struct {
            const char* name;
            TBmpForm form;
        } forms[] = {
            {"16 bits, 1-5-5-5", Form(16, kBitFields, 108, {0x7C00, 0x03E0, 0x001F, 0x8000})},
            {"32 bits, 8-8-8-8", Form(32, kBitFields, 124, {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000})},
            {"32 bits, uncompressed, an alpha mask in a header of 108 bytes",
             Form(32, kRgb, 108, {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000})},
            {"32 bits, 8-8-8-8 top down",
             TopDownForm(Form(32, kBitFields, 124, {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000}))},
        };
        const struct {
            const char* name;
            bool (*opaque)(int x, int y);
        } alphas[] = {
            {"no alpha", [](int, int) { return false; }},
            {"full alpha", [](int, int) { return true; }},
            {"checkered alpha", [](int x, int y) { return (x + y) % 2 == 0; }},
            {"alpha in its bottom right pixel alone", [](int x, int y) { return x == 8 && y == 5; }},
        };
        // Colours of five bits a channel scaled to eight, which every form holds exactly.
        const auto five = [](int v) { return (v * 255 + 15) / 31; };
        const auto colour = [&](int x, int y) { return qRgb(five(x * 3 + 2), five(y * 5 + 1), five((x + y) * 2)); };
        for (const auto& form : forms) {
            for (const auto& alpha : alphas) {
                QImage picture(size, QImage::Format_ARGB32), shown(size, QImage::Format_ARGB32);
                for (int y = 0; y < size.height(); ++y) {
                    for (int x = 0; x < size.width(); ++x) {
                        const int a = alpha.opaque(x, y) ? 255 : 0;
                        picture.setPixel(x, y, (colour(x, y) & 0xFFFFFF) | QRgb(a) << 24);
                        shown.setPixel(x, y, alpha.opaque == alphas[0].opaque ? colour(x, y) : picture.pixel(x, y));
                    }
                }
                if (alpha.opaque == alphas[0].opaque)
                    shown = shown.convertToFormat(QImage::Format_RGB32);
                QTest::addRow("%s, %s", form.name, alpha.name) << BmpOf(picture, form.form) << shown;
            }
        }
        // The bytes that pad each row to four are no pixel's.
        QImage picture(size, QImage::Format_ARGB32);
        picture.fill(qRgba(255, 132, 8, 0));
        QByteArray padded = BmpOf(picture, forms[0].form);
        const qsizetype data = BmpDataOffset(padded), rowBytes = (size.width() * 2 + 3) / 4 * 4;
        for (int row = 0; row < size.height(); ++row)
            padded[data + row * rowBytes + rowBytes - 1] = char(0xFF);
        QImage opaque(size, QImage::Format_RGB32);
        opaque.fill(qRgb(255, 132, 8));
        QTest::newRow("16 bits, 1-5-5-5, no alpha, its rows padded with ones") << padded << opaque;
    }
    void drawsAlphaThatIsZeroEverywhereOpaque() {
        QFETCH(QByteArray, bmp);
        QFETCH(QImage, shown);
        const TPictureHeader header = ReadPictureHeader(bmp);
        QCOMPARE(header.Status, TPictureFileStatus::Loaded);
        DecodesAsShown(bmp, header, shown, QRect(1, 1, 4, 3), QSize(3, 2));
    }

    // A colour table shorter than the header says (an OS/2 header names none, a Windows one may
    // say none to mean all that its bits name) ends where the file header puts the data: the
    // pixels are read from there, and the colours left out are black.
    void readsAColourTableAsFarAsTheDataStarts_data() {
        QTest::addColumn<QByteArray>("bmp");
        QTest::addColumn<QImage>("expected");
        struct TCase {
            const char* name;
            TBmpForm form;
            int colours;
        };
        const TCase cases[] = {
            {"OS/2, 8 bits, 252 colours", Form(8, kRgb, 12), 252},
            {"8 bits, 200 colours, the header saying none", Form(8), 200},
            {"OS/2, 4 bits, 5 colours", Form(4, kRgb, 12), 5},
            {"4 bits, 5 colours, the header saying none", Form(4), 5},
            {"1 bit, 1 colour", Form(1), 1},
        };
        for (const TCase& c : cases) {
            const QImage picture = IndexedNoisePicture(37, 23, 1 << c.form.bits);
            const QList<QRgb> colours = Colours(c.colours);
            QImage expected = picture.convertToFormat(QImage::Format_Indexed8);
            QList<QRgb> table = colours;
            table.resize(expected.colorCount(), qRgb(0, 0, 0));
            expected.setColorTable(table);
            QTest::newRow(c.name) << BmpFile(c.form, picture.size(), colours, BmpData(picture, c.form)) << expected;
        }
    }
    void readsAColourTableAsFarAsTheDataStarts() {
        QFETCH(QByteArray, bmp);
        QFETCH(QImage, expected);
        const TPictureFileResult loaded = LoadPictureFile(Write(QStringLiteral("table.bmp"), bmp));
        QCOMPARE(loaded.Status, TPictureFileStatus::Loaded);
        QVERIFY(!loaded.Damaged);
        QCOMPARE(loaded.Image, Premultiplied(expected));
    }

    // Run lengths as the format has them, beyond what a writer of whole pictures makes: the pixels
    // an end of line, a jump or the end of the picture skip are the table's first colour. Data that
    // leaves the picture is cut where it does, and the picture said to be damaged: a run or an
    // absolute run past its row's end writes up to it, a jump past the row's end stops there (what
    // follows on that row is past it too), and a jump past the top, or a run once every row has
    // ended, ends the picture.
    void readsRunLengthsByTheirEscapes_data() {
        QTest::addColumn<int>("bits");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QList<QByteArray>>("rows"); // the picture's indices, top row first
        QTest::addColumn<bool>("damaged");
        QTest::newRow("8 bits: a jump, an early end of line, the end of the picture")
            << 8 << Bytes({3, 5, 0, 2, 2, 1, 1, 7, 0, 0, 1, 9, 0, 1})
            << QList<QByteArray>{Bytes({9, 0, 0, 0, 0, 0}), Bytes({0, 0, 0, 0, 0, 7}), Bytes({5, 5, 5, 0, 0, 0})}
            << false;
        QTest::newRow("4 bits: two colours taking turns, an odd absolute run")
            << 4 << Bytes({5, 0x12, 0, 0, 0, 3, 0x34, 0x50, 2, 0x66, 0, 1})
            << QList<QByteArray>{Bytes({0, 0, 0, 0, 0}), Bytes({3, 4, 5, 6, 6}), Bytes({1, 2, 1, 2, 1})} << false;
        QTest::newRow("4 bits: a jump, the end of the picture")
            << 4 << Bytes({2, 0xAB, 0, 2, 0, 1, 3, 0xCC, 0, 1})
            << QList<QByteArray>{Bytes({0, 0, 0, 0, 0}), Bytes({0, 0, 0xC, 0xC, 0xC}), Bytes({0xA, 0xB, 0, 0, 0})}
            << false;
        QTest::newRow("8 bits: runs past the row's end, a jump past the top")
            << 8 << Bytes({9, 5, 2, 6, 0, 0, 0, 3, 1, 2, 3, 0, 0, 2, 200, 200, 1, 8, 0, 1})
            << QList<QByteArray>{Bytes({0, 0, 0, 0}), Bytes({1, 2, 3, 0}), Bytes({5, 5, 5, 5})} << true;
        QTest::newRow("8 bits: absolute runs padded, and a run past the row's end")
            << 8 << Bytes({0, 3, 1, 2, 3, 0, 0, 0, 0, 5, 4, 5, 6, 7, 8, 0, 2, 9, 0, 1})
            << QList<QByteArray>{Bytes({0, 0, 0, 0}), Bytes({4, 5, 6, 7}), Bytes({1, 2, 3, 0})} << true;
        QTest::newRow("8 bits: a run past the row's end")
            << 8 << Bytes({6, 5, 0, 0, 2, 7, 0, 1})
            << QList<QByteArray>{Bytes({0, 0, 0, 0}), Bytes({7, 7, 0, 0}), Bytes({5, 5, 5, 5})} << true;
        QTest::newRow("8 bits: an absolute run past the row's end")
            << 8 << Bytes({1, 9, 0, 5, 1, 2, 3, 4, 5, 0, 0, 0, 1, 6, 0, 1})
            << QList<QByteArray>{Bytes({0, 0, 0, 0}), Bytes({6, 0, 0, 0}), Bytes({9, 1, 2, 3})} << true;
        QTest::newRow("8 bits: a jump past the row's end")
            << 8 << Bytes({2, 4, 0, 2, 5, 1, 1, 8, 0, 0, 1, 3, 0, 1})
            << QList<QByteArray>{Bytes({3, 0, 0, 0}), Bytes({0, 0, 0, 0}), Bytes({4, 4, 0, 0})} << true;
        QTest::newRow("8 bits: a jump past the top")
            << 8 << Bytes({1, 4, 0, 2, 1, 3, 1, 8, 0, 1})
            << QList<QByteArray>{Bytes({0, 0, 0, 0}), Bytes({0, 0, 0, 0}), Bytes({4, 0, 0, 0})} << true;
        QTest::newRow("8 bits: a run after the last row's end")
            << 8 << Bytes({1, 1, 0, 0, 1, 2, 0, 0, 1, 3, 0, 0, 1, 4, 0, 1})
            << QList<QByteArray>{Bytes({3, 0, 0, 0}), Bytes({2, 0, 0, 0}), Bytes({1, 0, 0, 0})} << true;
        QTest::newRow("4 bits: a run past the row's end")
            << 4 << Bytes({7, 0x12, 0, 0, 3, 0x34, 0, 1})
            << QList<QByteArray>{Bytes({0, 0, 0, 0, 0}), Bytes({3, 4, 3, 0, 0}), Bytes({1, 2, 1, 2, 1})} << true;
        QTest::newRow("4 bits: an absolute run past the row's end")
            << 4 << Bytes({2, 0x11, 0, 5, 0x23, 0x45, 0x60, 0, 0, 0, 1, 0x70, 0, 1})
            << QList<QByteArray>{Bytes({0, 0, 0, 0, 0}), Bytes({7, 0, 0, 0, 0}), Bytes({1, 1, 2, 3, 4})} << true;
        QTest::newRow("4 bits: a jump past the row's end")
            << 4 << Bytes({0, 2, 6, 0, 1, 0x50, 0, 0, 2, 0x99, 0, 1})
            << QList<QByteArray>{Bytes({0, 0, 0, 0, 0}), Bytes({9, 9, 0, 0, 0}), Bytes({0, 0, 0, 0, 0})} << true;
        QTest::newRow("4 bits: a jump past the top")
            << 4 << Bytes({2, 0xAB, 0, 2, 0, 5, 3, 0xCC, 0, 1})
            << QList<QByteArray>{Bytes({0, 0, 0, 0, 0}), Bytes({0, 0, 0, 0, 0}), Bytes({0xA, 0xB, 0, 0, 0})} << true;
    }
    void readsRunLengthsByTheirEscapes() {
        QFETCH(int, bits);
        QFETCH(QByteArray, data);
        QFETCH(QList<QByteArray>, rows);
        QFETCH(bool, damaged);
        const QList<QRgb> colours = Colours(1 << bits);
        const QImage expected = IndexedRows(rows, colours);
        const QByteArray bmp = BmpFile(Form(bits, bits == 8 ? kRle8 : kRle4), expected.size(), colours, data);
        const TPictureHeader header = ReadPictureHeader(bmp);
        QCOMPARE(header.Status, TPictureFileStatus::Loaded);
        const TDecodeResult decoded = DecodePicture(bmp, header, {});
        QCOMPARE(decoded.Status, TPictureFileStatus::Loaded);
        QCOMPARE(decoded.Damaged, damaged);
        // Runs and jumps that leave the picture are data that is there but wrong.
        QCOMPARE(decoded.Broken, damaged);
        QVERIFY(!decoded.Image.hasAlphaChannel());
        QCOMPARE(Premultiplied(decoded.Image), Premultiplied(expected));
        // As the picture workers read it: a damaged picture is shown, and said to be damaged.
        const TPictureFileResult loaded = LoadPictureFile(Write(QStringLiteral("runs.bmp"), bmp));
        QCOMPARE(loaded.Status, TPictureFileStatus::Loaded);
        QCOMPARE(loaded.Damaged, damaged);
        QCOMPARE(loaded.Image, Premultiplied(expected));
    }

    // Cut anywhere in its pixels, every form is shown as far as its data goes and said to be
    // damaged, the rest in the colour table's first colour (of one bit a pixel too), or as Qt's
    // decoder left it in a picture cleared to zero (black, or transparent where there is alpha); a
    // file that holds every pixel (and anything after them) is whole; one cut before its first
    // pixel is refused as cut short.
    void showsAFileCutShortAsFarAsItGoes_data() {
        QTest::addColumn<QByteArray>("bmp");           // the whole file
        QTest::addColumn<QList<qsizetype>>("rowEnds"); // where its stored rows end in its data
        QTest::addColumn<qsizetype>("kept");           // the bytes of it the file holds
        QTest::addColumn<int>("statusCode");           // a TPictureFileStatus
        QTest::addColumn<bool>("damaged");
        QTest::addColumn<QList<int>>("narrow"); // as in readsEveryFormAsQtDoes
        const QImage indexed = IndexedNoisePicture(101, 60, 256), sixteen = IndexedNoisePicture(101, 60, 16);
        const QImage full = Rows(101, 60), alpha = Rows(101, 60, true), mono = Mono(101, 60);
        struct TCase {
            const char* name;
            QImage picture;
            TBmpForm form;
            QList<int> narrow;
        };
        const TCase cases[] = {
            {"8 bits", indexed, Form(8), {}},
            {"24 bits", full, Form(24), {}},
            {"24 bits top down", full, TopDownForm(Form(24)), {}},
            {"32 bits with alpha",
             alpha,
             Form(32, kBitFields, 124, {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000}),
             {}},
            {"16 bits", full, Form(16, kBitFields, 40, {0xF800, 0x07E0, 0x001F}), {5, 6, 5}},
            {"1 bit", mono, Form(1), {}},
            {"OS/2, 4 bits", sixteen, Form(4, kRgb, 12), {}},
            {"8-bit run lengths", indexed, Form(8, kRle8), {}},
            {"8-bit run lengths top down", indexed, TopDownForm(Form(8, kRle8)), {}},
            {"4-bit run lengths", sixteen, Form(4, kRle4), {}},
        };
        for (const TCase& c : cases) {
            QList<qsizetype> ends;
            const QByteArray bmp = BmpOf(c.picture, c.form, &ends);
            const qsizetype data = BmpDataOffset(bmp), h = ends.size();
            const bool runs = c.form.compression == kRle8 || c.form.compression == kRle4;
            const auto row = [&](const char* what, qsizetype kept, TPictureFileStatus status, bool damaged) {
                QTest::addRow("%s, %s", c.name, what) << bmp << ends << kept << int(status) << damaged << c.narrow;
            };
            row("whole", bmp.size(), TPictureFileStatus::Loaded, false);
            row("with more after its data", bmp.size() + 100, TPictureFileStatus::Loaded, false);
            row("cut in its header", 30, TPictureFileStatus::CutShort, false);
            if (c.form.bits <= 8)
                row("cut in its colour table", data - 5, TPictureFileStatus::CutShort, false);
            row("its header alone", data, TPictureFileStatus::CutShort, false);
            row("cut in its first row", data + ends[0] / 2, TPictureFileStatus::Loaded, true);
            row("cut in the middle", data + ends[h / 2] - ends[0] / 3, TPictureFileStatus::Loaded, true);
            row("cut in its last row", data + (ends[h - 2] + ends[h - 1]) / 2, TPictureFileStatus::Loaded, true);
            if (runs) {
                row("cut in its first run", data + 1, TPictureFileStatus::CutShort, false);
                row("cut in an end of line", data + ends[h / 3] - 1, TPictureFileStatus::Loaded, true);
                row("cut after a run's count", data + ends[h / 3] + 1, TPictureFileStatus::Loaded, true);
                row("without its end of picture", bmp.size() - 2, TPictureFileStatus::Loaded, false);
            } else {
                row("its last byte missing", bmp.size() - 1, TPictureFileStatus::Loaded, true);
            }
        }
    }
    void showsAFileCutShortAsFarAsItGoes() {
        QFETCH(QByteArray, bmp);
        QFETCH(QList<qsizetype>, rowEnds);
        QFETCH(qsizetype, kept);
        QFETCH(int, statusCode);
        const auto status = TPictureFileStatus(statusCode);
        QFETCH(bool, damaged);
        QFETCH(QList<int>, narrow);
        const QImage qts = Premultiplied(ScaledUp(QtsOwn(bmp), narrow));
        QVERIFY(!qts.isNull());
        const QByteArray file = kept <= bmp.size() ? bmp.left(kept) : bmp + QByteArray(kept - bmp.size(), 'x');
        const QString path = Write(QStringLiteral("cut.bmp"), file);
        QCOMPARE(ReadPictureFileHeader(path).Status,
                 status == TPictureFileStatus::CutShort ? status : TPictureFileStatus::Loaded);
        const TPictureFileResult loaded = LoadPictureFile(path);
        QCOMPARE(loaded.Status, status);
        if (status != TPictureFileStatus::Loaded)
            return;
        QCOMPARE(loaded.Image.size(), qts.size());
        QCOMPARE(loaded.Damaged, damaged);
        QVERIFY(!loaded.Broken);
        // The stored rows whose data the file holds whole are the picture's; those it holds none of
        // are the missing pixel, and the row between shows the picture's pixels or that.
        QImage cleared = QtsOwn(bmp);
        cleared.fill(0);
        const QRgb missing = BitsOf(bmp) <= 8 ? FirstTableColour(bmp) : Premultiplied(cleared).pixel(0, 0);
        const qsizetype data = std::min(kept, bmp.size()) - BmpDataOffset(bmp);
        const int held = int(std::count_if(rowEnds.begin(), rowEnds.end(), [&](qsizetype end) { return end <= data; }));
        QVERIFY(held > 0 || damaged);
        const bool topDown = qint32(LittleEndianAt(bmp, 22)) < 0;
        const int h = qts.height();
        const QImage shown = Premultiplied(loaded.Image);
        for (int stored = 0; stored < h; ++stored) {
            const int y = PictureRow(stored, h, topDown);
            const auto* line = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
            const auto* own = reinterpret_cast<const QRgb*>(qts.constScanLine(y));
            for (int x = 0; x < qts.width(); ++x) {
                if (stored < held)
                    QCOMPARE(line[x], own[x]);
                else if (stored > held)
                    QCOMPARE(line[x], missing);
                else
                    QVERIFY(line[x] == own[x] || line[x] == missing);
            }
        }
        // An opaque picture stays opaque.
        QCOMPARE(loaded.Image.hasAlphaChannel(), qts.hasAlphaChannel());
    }

    // A file of a header that claims the largest picture and no data, or little, is answered at
    // once: refused from its header when it holds no pixel, counted by what its data can fill
    // when it holds some, never by what its header claims.
    void countsWhatTheDataCanFill_data() {
        QTest::addColumn<QByteArray>("bmp");
        QTest::addColumn<int>("statusCode"); // a TPictureFileStatus
        QTest::addColumn<qint64>("mostWork");
        const QSize largest(8192, 8192);
        const QList<QRgb> colours = Colours(256);
        const auto header = [&](const TBmpForm& form, const QByteArray& data = {}) {
            return BmpFile(form, largest, form.bits <= 8 ? colours.mid(0, 1 << form.bits) : QList<QRgb>{}, data);
        };
        constexpr qint64 kNone = 0;
        QTest::newRow("32 bits, no data") << header(Form(32)) << int(TPictureFileStatus::CutShort) << kNone;
        QTest::newRow("32 bits with masks in a header of 124 bytes, no data")
            << header(Form(32, kBitFields, 124, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}))
            << int(TPictureFileStatus::CutShort) << kNone;
        QTest::newRow("24 bits, OS/2, no data")
            << header(Form(24, kRgb, 12)) << int(TPictureFileStatus::CutShort) << kNone;
        QTest::newRow("8 bits, no data") << header(Form(8)) << int(TPictureFileStatus::CutShort) << kNone;
        QTest::newRow("8-bit run lengths, no data")
            << header(Form(8, kRle8)) << int(TPictureFileStatus::CutShort) << kNone;
        QTest::newRow("4-bit run lengths, no data")
            << header(Form(4, kRle4)) << int(TPictureFileStatus::CutShort) << kNone;
        QTest::newRow("8-bit run lengths, end of lines alone")
            << header(Form(8, kRle8), QByteArray(40, '\0')) << int(TPictureFileStatus::CutShort) << kNone;
        // Run lengths that write no pixel before they end say no more than no data.
        QTest::newRow("8-bit run lengths, the end of the picture alone")
            << header(Form(8, kRle8), Bytes({0, 1})) << int(TPictureFileStatus::CutShort) << kNone;
        QTest::newRow("4-bit run lengths, the end of the picture alone")
            << header(Form(4, kRle4), Bytes({0, 1})) << int(TPictureFileStatus::CutShort) << kNone;
        QTest::newRow("8-bit run lengths, end of lines, then the end of the picture")
            << header(Form(8, kRle8), QByteArray(40, '\0') + Bytes({0, 1})) << int(TPictureFileStatus::CutShort)
            << kNone;
        QTest::newRow("4-bit run lengths, jumps past the top, then a run")
            << header(Form(4, kRle4), Bytes({0, 2, 0, 255}).repeated(33) + Bytes({4, 0x12, 0, 1}))
            << int(TPictureFileStatus::CutShort) << kNone;
        QTest::newRow("8-bit run lengths, runs after a jump past the row's end")
            << header(Form(8, kRle8), Bytes({0, 2, 255, 0}).repeated(33) + Bytes({9, 1, 0, 5, 1, 2, 3, 4, 5, 0}))
            << int(TPictureFileStatus::CutShort) << kNone;
        // Past the first bytes the header is read from: the rest of the file is looked at.
        QTest::newRow("8-bit run lengths, 300 KB of jumps nowhere, then the end of the picture")
            << header(Form(8, kRle8), Bytes({0, 2, 0, 0}).repeated(75 * 1024) + Bytes({0, 1}))
            << int(TPictureFileStatus::CutShort) << kNone;
        QTest::newRow("32 bits, a row of data")
            << header(Form(32), QByteArray(8192 * 4, '\x40')) << int(TPictureFileStatus::Loaded) << qint64(512 * 1024);
        QTest::newRow("8-bit run lengths, 1000 bytes of data")
            << header(Form(8, kRle8), QByteArray(1000, '\x05')) << int(TPictureFileStatus::Loaded)
            << qint64(251 * 8192 + 512 * 1024);
    }
    void countsWhatTheDataCanFill() {
        QFETCH(QByteArray, bmp);
        QFETCH(int, statusCode);
        const auto status = TPictureFileStatus(statusCode);
        QFETCH(qint64, mostWork);
        const QString path = Write(QStringLiteral("claims.bmp"), bmp);
        QElapsedTimer timer;
        timer.start();
        const TPictureFileHeader header = ReadPictureFileHeader(path);
        QCOMPARE(header.Status, status);
        QVERIFY(header.WorkBytes <= mostWork);
        // A panel's picture: what is decoded and kept of it comes on top, a few MB.
        const TPictureShowLimit panel{TPictureShowLimit::TKeep::Fit, QSize(640, 480)};
        QVERIFY(PictureDecodeBytes(header, {panel}) <= mostWork + 8 * 1024 * 1024);
        const TPictureFileResult loaded = LoadPictureFile(path, panel);
        QCOMPARE(loaded.Status, status);
        QCOMPARE(loaded.Damaged, status == TPictureFileStatus::Loaded);
        // Generous: Qt's decoder made and cleared the whole picture claimed, a second and more.
        if (status == TPictureFileStatus::CutShort)
            QVERIFY2(timer.elapsed() < 500, qPrintable(QStringLiteral("%1 ms").arg(timer.elapsed())));
    }

    // A header read whose walk through the run lengths is stopped, from its start or on its way,
    // says nothing of the file (Unreadable, nothing more to read): not a picture of the size the
    // header claims where the whole walk refuses the file as cut short (run lengths of no pixel),
    // nor where it finds a picture.
    void aStoppedRunLengthWalkDecidesNothing_data() {
        QTest::addColumn<QByteArray>("bmp");
        QTest::addColumn<int>("wholeCode"); // the TPictureFileStatus of the walk unstopped
        QTest::addColumn<int>("reads");     // the reads made before the stop (0: from the start)
        const QSize largest(8192, 8192);
        const QList<QRgb> colours = Colours(256);
        const auto header = [&](const TBmpForm& form, const QByteArray& data) {
            return BmpFile(form, largest, colours.mid(0, 1 << form.bits), data);
        };
        const int cutShort = int(TPictureFileStatus::CutShort), loaded = int(TPictureFileStatus::Loaded);
        QTest::newRow("4-bit run lengths of no pixel") << header(Form(4, kRle4), Bytes({0, 1})) << cutShort << 0;
        QTest::newRow("8-bit run lengths of no pixel") << header(Form(8, kRle8), Bytes({0, 1})) << cutShort << 0;
        QTest::newRow("8-bit run lengths, end of lines alone")
            << header(Form(8, kRle8), QByteArray(40, '\0')) << cutShort << 0;
        // Read from its header on, then a piece of 128 KB of its data: the stop comes before the next.
        QTest::newRow("8-bit run lengths, 300 KB of jumps nowhere, stopped on the way")
            << header(Form(8, kRle8), Bytes({0, 2, 0, 0}).repeated(75 * 1024) + Bytes({0, 1})) << cutShort << 2;
        QTest::newRow("8-bit run lengths of a picture")
            << BmpOf(IndexedNoisePicture(101, 60, 256), Form(8, kRle8)) << loaded << 0;
        QTest::newRow("4-bit run lengths of a picture")
            << BmpOf(IndexedNoisePicture(101, 60, 16), Form(4, kRle4)) << loaded << 0;
    }
    void aStoppedRunLengthWalkDecidesNothing() {
        QFETCH(QByteArray, bmp);
        QFETCH(int, wholeCode);
        QFETCH(int, reads);
        bool more = false;
        QCOMPARE(ReadBmpHeader(TPictureBytes(bmp), -1, &more).Status, TPictureFileStatus(wholeCode));
        QVERIFY(!more);
        std::atomic<bool> stop{false};
        const TPictureHeader stopped = ReadBmpHeader(TStopAfterReads(bmp, reads, stop), -1, &more, &stop);
        QVERIFY(stop);
        QCOMPARE(stopped.Status, TPictureFileStatus::Unreadable);
        QVERIFY(stopped.Size.isEmpty());
        QCOMPARE(stopped.WorkBytes, std::int64_t(0));
        QVERIFY(!more);
    }

    // A picture of one colour in 8-bit run lengths is a small file of the largest size: an ordinary
    // picture, shown whole.
    void showsALargePictureOfOneColour() {
        QImage picture(8192, 8000, QImage::Format_Indexed8);
        picture.setColorTable(Colours(256));
        picture.fill(77);
        const QByteArray bmp = BmpOf(picture, Form(8, kRle8));
        picture = QImage();
        QVERIFY(bmp.size() < 1024 * 1024);
        const QString path = Write(QStringLiteral("plain.bmp"), bmp);
        const TPictureFileHeader header = ReadPictureFileHeader(path);
        QCOMPARE(header.Status, TPictureFileStatus::Loaded);
        QCOMPARE(header.Size, QSize(8192, 8000));
        QVERIFY(header.WorkBytes <= 8192LL * 8000 + 1024 * 1024);
        const TPictureFileResult loaded = LoadPictureFile(path, {TPictureShowLimit::TKeep::Fit, QSize(1920, 1080)});
        QCOMPARE(loaded.Status, TPictureFileStatus::Loaded);
        QVERIFY(!loaded.Damaged);
        QCOMPARE(loaded.Image.size(),
                 KeptPictureSize(QSize(8192, 8000), {TPictureShowLimit::TKeep::Fit, QSize(1920, 1080)}));
        QImage plain(loaded.Image.size(), QImage::Format_ARGB32_Premultiplied);
        plain.fill(Colours(256)[77]);
        QCOMPARE(loaded.Image, plain);
    }
};

} // namespace test_bmp_picture

using test_bmp_picture::TestBmpPicture;

QTEST_MAIN(TestBmpPicture)
#include "test_bmp_picture.moc"
