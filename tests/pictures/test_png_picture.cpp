// The PNG decoder of layout pictures: it shows what Qt's own decoder shows of every kind of PNG,
// scales and cuts as the row-by-row scaling does, and stops at the last row its header announces
// whatever a hostile file holds after it, within a bounded memory.
#include "pictures/PngPicture.h"
#include "pictures/TPictureReducer.h"
#include "tests/support/PngChunks.h"
#include "tests/support/TestPictures.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QTest>

#include <png.h>
#include <sys/resource.h>
#include <zlib.h>

#include <atomic>
#include <csetjmp>
#include <thread>
#include <vector>

namespace test_png_picture {

using namespace PngChunks;

// ---- Fixtures written through libpng ----

struct TPngKind {
    int width = 1;
    int height = 1;
    int depth = 8;
    int colourType = PNG_COLOR_TYPE_RGB_ALPHA;
    bool interlaced = false;
    // A transparent colour (gray, RGB) or the alpha of the first palette entries.
    bool transparency = false;
};

int Channels(int colourType) {
    switch (colourType) {
    case PNG_COLOR_TYPE_RGB: return 3;
    case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
    case PNG_COLOR_TYPE_RGB_ALPHA: return 4;
    default: return 1;
    }
}

quint32 Mix(quint32 v) {
    v ^= v >> 16;
    v *= 0x7FEB352Du;
    v ^= v >> 15;
    v *= 0x846CA68Bu;
    v ^= v >> 16;
    return v;
}

int PaletteEntries(const TPngKind& kind) { return std::min(1 << kind.depth, 180); }

// The transparent colour's sample (every channel alike), for gray and RGB.
int TransparentSample(const TPngKind& kind) { return ((1 << kind.depth) - 1) * 2 / 3; }

int SampleAt(const TPngKind& kind, int x, int y, int channel) {
    const int largest = (1 << kind.depth) - 1;
    const quint32 at = quint32(x) * 7919u + quint32(y) * 104729u;
    if (kind.colourType == PNG_COLOR_TYPE_PALETTE)
        return int(Mix(at + 1u) % quint32(PaletteEntries(kind)));
    if (kind.transparency && Mix(at + 99u) % 6 == 0)
        return TransparentSample(kind);
    const quint32 bits = Mix(at + quint32(channel) * 1299709u + 1u);
    const bool alpha = channel == Channels(kind.colourType) - 1 && (kind.colourType & PNG_COLOR_MASK_ALPHA);
    if (alpha && bits % 5 == 0)
        return 0;
    if (alpha && bits % 5 == 1)
        return largest;
    return int(bits >> 8) & largest;
}

QByteArray RawRow(const TPngKind& kind, int y) {
    const int channels = Channels(kind.colourType);
    QByteArray row(qsizetype((qint64(kind.width) * channels * kind.depth + 7) / 8), '\0');
    auto* out = reinterpret_cast<uchar*>(row.data());
    for (int x = 0; x < kind.width; ++x) {
        for (int c = 0; c < channels; ++c) {
            const int v = SampleAt(kind, x, y, c);
            const qint64 at = qint64(x) * channels + c;
            if (kind.depth == 16) {
                out[at * 2] = uchar(v >> 8);
                out[at * 2 + 1] = uchar(v);
            } else if (kind.depth == 8) {
                out[at] = uchar(v);
            } else {
                const qint64 bit = at * kind.depth;
                out[bit / 8] |= uchar(v << (8 - kind.depth - bit % 8));
            }
        }
    }
    return row;
}

// What the libpng writer is given: plain data, for its setjmp.
struct TPngWriting {
    const TPngKind* kind;
    const png_color* palette;
    int paletteEntries;
    const png_byte* paletteAlpha;
    int paletteAlphaEntries;
    const png_color_16* transparent;
    const png_bytep* rows;
    QByteArray* out;
};

void AppendWritten(png_structp png, png_bytep data, size_t length) {
    static_cast<QByteArray*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), qsizetype(length));
}

void FlushWritten(png_structp) {}

bool WriteThroughLibpng(const TPngWriting* writing) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    const TPngKind& kind = *writing->kind;
    png_set_write_fn(png, writing->out, AppendWritten, FlushWritten);
    png_set_IHDR(png, info, png_uint_32(kind.width), png_uint_32(kind.height), kind.depth, kind.colourType,
                 kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (writing->palette)
        png_set_PLTE(png, info, writing->palette, writing->paletteEntries);
    if (writing->paletteAlpha || writing->transparent)
        png_set_tRNS(png, info, writing->paletteAlpha, writing->paletteAlphaEntries, writing->transparent);
    png_write_info(png, info);
    const int passes = png_set_interlace_handling(png);
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < kind.height; ++y)
            png_write_row(png, writing->rows[y]);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

QByteArray LibpngBytes(const TPngKind& kind) {
    std::vector<QByteArray> rows;
    for (int y = 0; y < kind.height; ++y)
        rows.push_back(RawRow(kind, y));
    std::vector<png_bytep> pointers;
    for (QByteArray& row : rows)
        pointers.push_back(reinterpret_cast<png_bytep>(row.data()));

    std::vector<png_color> palette;
    std::vector<png_byte> paletteAlpha;
    png_color_16 transparent{};
    TPngWriting writing{&kind, nullptr, 0, nullptr, 0, nullptr, pointers.data(), nullptr};
    if (kind.colourType == PNG_COLOR_TYPE_PALETTE) {
        for (int i = 0; i < PaletteEntries(kind); ++i) {
            const quint32 bits = Mix(quint32(i) + 5000u);
            palette.push_back({png_byte(bits), png_byte(bits >> 8), png_byte(bits >> 16)});
        }
        writing.palette = palette.data();
        writing.paletteEntries = int(palette.size());
        if (kind.transparency) {
            for (int i = 0; i < std::min(PaletteEntries(kind) - 1, 12); ++i)
                paletteAlpha.push_back(png_byte(i * 23));
            writing.paletteAlpha = paletteAlpha.data();
            writing.paletteAlphaEntries = int(paletteAlpha.size());
        }
    } else if (kind.transparency) {
        const auto sample = png_uint_16(TransparentSample(kind));
        transparent = {0, sample, sample, sample, sample};
        writing.transparent = &transparent;
    }
    QByteArray bytes;
    writing.out = &bytes;
    if (!WriteThroughLibpng(&writing))
        return {};
    return bytes;
}

// The rows of a picture at eight bits a channel, each after its filter byte (none).
QByteArray RgbaRows(const QImage& picture) {
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    QByteArray raw;
    for (int y = 0; y < rgba.height(); ++y) {
        raw += '\0';
        raw += QByteArray(reinterpret_cast<const char*>(rgba.constScanLine(y)), rgba.width() * 4);
    }
    return raw;
}

QImage TranslucentNoise(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, Mix(quint32(y * width + x)) | (x % 7 == 0 ? 0xFF000000u : 0u));
    return image;
}

// ---- Decoding ----

QImage QtDecoded(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    return reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TDecodeResult Decoded(const QByteArray& bytes, QRect part = {}, QSize scaledTo = {},
                      const std::atomic<bool>* stop = nullptr) {
    TDecodeAsk ask;
    ask.part = part;
    ask.scaledTo = scaledTo;
    ask.stop = stop;
    return DecodePng(bytes, ReadPngHeader(bytes), ask);
}

QImage ReducedByRows(const QImage& premultiplied, QRect part, QSize scaledTo) {
    TPictureReducer reducer(premultiplied.size(), part, scaledTo);
    for (int y = 0; y < premultiplied.height(); ++y)
        reducer.AddRow(y, reinterpret_cast<const std::uint32_t*>(premultiplied.constScanLine(y)));
    return reducer.Take();
}

// The largest difference of a channel between two pictures of the same size; -1 when their sizes
// differ.
int LargestDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.isNull())
        return -1;
    const QImage pa = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage pb = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int largest = 0;
    for (int y = 0; y < pa.height(); ++y) {
        const auto* la = reinterpret_cast<const QRgb*>(pa.constScanLine(y));
        const auto* lb = reinterpret_cast<const QRgb*>(pb.constScanLine(y));
        for (int x = 0; x < pa.width(); ++x)
            for (int shift = 0; shift < 32; shift += 8)
                largest = std::max(largest, std::abs(int((la[x] >> shift) & 0xFF) - int((lb[x] >> shift) & 0xFF)));
    }
    return largest;
}

// The largest picture of the largest kind: 8192 x 8192 at 16 bits a channel with alpha, 512 MB
// at its own size, every pixel alike (RGBA 1234 8000 FEDC C0C0). Each row after the first is
// stored as no change from the row above.
const QByteArray& LargestPicture() {
    static const QByteArray bytes = DeepPngOfOneColour(8192);
    return bytes;
}

// Starts the process's peak of resident memory afresh; false where the system cannot.
bool RestartMemoryPeak() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

// The peak of the process's resident memory since it last started afresh, in kilobytes.
long MemoryPeakKB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void AddKinds() {
    QTest::addColumn<QByteArray>("png");
    QTest::addColumn<int>("tolerance");
    // A 16-bit channel brought to eight bits may round either way.
    const auto add = [](const char* name, const TPngKind& kind) {
        QTest::newRow(name) << LibpngBytes(kind) << (kind.depth == 16 ? 1 : 0);
    };
    QTest::newRow("RGB, Qt's writer") << PngBytes(NoisePicture(61, 47)) << 0;
    QTest::newRow("RGBA, Qt's writer") << PngBytes(TranslucentNoise(45, 33)) << 0;
    QTest::newRow("gray, Qt's writer") << PngBytes(NoisePicture(30, 20).convertToFormat(QImage::Format_Grayscale8))
                                       << 0;
    add("RGBA 16", {53, 29, 16, PNG_COLOR_TYPE_RGB_ALPHA});
    add("RGB 16", {40, 20, 16, PNG_COLOR_TYPE_RGB});
    add("RGB 8, a transparent colour", {41, 23, 8, PNG_COLOR_TYPE_RGB, false, true});
    add("gray 16", {33, 17, 16, PNG_COLOR_TYPE_GRAY});
    add("gray alpha 8", {35, 19, 8, PNG_COLOR_TYPE_GRAY_ALPHA});
    add("gray alpha 16", {35, 19, 16, PNG_COLOR_TYPE_GRAY_ALPHA});
    add("gray 8, a transparent gray", {30, 30, 8, PNG_COLOR_TYPE_GRAY, false, true});
    add("gray 1", {37, 11, 1, PNG_COLOR_TYPE_GRAY});
    add("gray 1, a transparent gray", {37, 11, 1, PNG_COLOR_TYPE_GRAY, false, true});
    add("gray 2", {35, 13, 2, PNG_COLOR_TYPE_GRAY});
    add("gray 4", {33, 15, 4, PNG_COLOR_TYPE_GRAY, false, true});
    add("palette 1", {29, 9, 1, PNG_COLOR_TYPE_PALETTE});
    add("palette 2, transparent entries", {31, 9, 2, PNG_COLOR_TYPE_PALETTE, false, true});
    add("palette 4, transparent entries", {27, 21, 4, PNG_COLOR_TYPE_PALETTE, false, true});
    add("palette 8, transparent entries", {50, 40, 8, PNG_COLOR_TYPE_PALETTE, false, true});
    add("interlaced RGBA 8", {37, 29, 8, PNG_COLOR_TYPE_RGB_ALPHA, true});
    add("interlaced RGBA 16", {20, 18, 16, PNG_COLOR_TYPE_RGB_ALPHA, true});
    add("interlaced palette 4, transparent entries", {23, 19, 4, PNG_COLOR_TYPE_PALETTE, true, true});
    add("interlaced gray 1", {17, 9, 1, PNG_COLOR_TYPE_GRAY, true});
    // Pictures too small for some of the seven passes.
    add("interlaced 1 x 1", {1, 1, 8, PNG_COLOR_TYPE_RGB_ALPHA, true});
    add("interlaced 2 x 3", {2, 3, 8, PNG_COLOR_TYPE_RGB, true});
    add("interlaced 5 x 1", {5, 1, 8, PNG_COLOR_TYPE_RGB_ALPHA, true});
    add("interlaced 1 x 5", {1, 5, 8, PNG_COLOR_TYPE_RGB_ALPHA, true});
    add("interlaced 9 x 7", {9, 7, 8, PNG_COLOR_TYPE_RGB_ALPHA, true});
    add("interlaced 8 x 8", {8, 8, 8, PNG_COLOR_TYPE_RGB_ALPHA, true});
}

class TestPngPicture : public QObject {
    Q_OBJECT

private slots:
    void readsTheHeader_data() {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<qint64>("fileBytes"); // the whole file's (-1: the head is the whole file)
        QTest::addColumn<int>("status");
        QTest::addColumn<QSize>("size");
        using S = TPictureFileStatus;
        const QByteArray good = PngBytes(NoisePicture(40, 30));
        const qint64 longer = 1 << 20;
        QTest::newRow("a picture") << good << qint64(-1) << int(S::Loaded) << QSize(40, 30);
        QTest::newRow("the head of a longer file") << kSignature + Ihdr(300, 200) << longer << int(S::Loaded)
                                                   << QSize(300, 200);
        QTest::newRow("interlaced") << kSignature + Ihdr(3, 2, 16, 6, 0, 0, 1) << longer << int(S::Loaded) << QSize(3, 2);
        QTest::newRow("8192 a side") << kSignature + Ihdr(8192, 8192) << longer << int(S::Loaded) << QSize(8192, 8192);
        // No image data, or too little to inflate to a single row: nothing to show, whatever the
        // header claims.
        QTest::newRow("the header alone") << kSignature + Ihdr(300, 200) << qint64(-1) << int(S::CutShort)
                                          << QSize(300, 200);
        QTest::newRow("8192 a side, IHDR and IEND")
            << kSignature + Ihdr(8192, 8192) + Chunk("IEND", {}) << qint64(-1) << int(S::CutShort) << QSize(8192, 8192);
        QTest::newRow("8192 a side, a chunk and no IDAT")
            << kSignature + Ihdr(8192, 8192) + Chunk("tEXt", QByteArray("Title\0x", 7)) << qint64(-1)
            << int(S::CutShort) << QSize(8192, 8192);
        QTest::newRow("8192 of 16-bit RGBA, 60 bytes in all")
            << kSignature + Ihdr(8192, 8192, 16, 6) + Chunk("IDAT", QByteArray(15, 'x')) << qint64(-1)
            << int(S::CutShort) << QSize(8192, 8192);
        QTest::newRow("8193 wide") << kSignature + Ihdr(8193, 2) << qint64(-1) << int(S::TooManyPixels) << QSize(8193, 2);
        QTest::newRow("2^31 - 1 tall") << kSignature + Ihdr(1, 0x7FFFFFFF) << qint64(-1) << int(S::TooManyPixels)
                                       << QSize(1, 0x7FFFFFFF);
        QTest::newRow("2^31 wide") << kSignature + Ihdr(0x80000000u, 1) << qint64(-1) << int(S::Undecodable) << QSize();
        QTest::newRow("none wide") << kSignature + Ihdr(0, 10) << qint64(-1) << int(S::Undecodable) << QSize();
        QTest::newRow("the signature alone") << kSignature << qint64(-1) << int(S::Undecodable) << QSize();
        QTest::newRow("cut inside IHDR") << good.left(30) << qint64(-1) << int(S::Undecodable) << QSize();
        QTest::newRow("another signature")
            << QByteArray("\x89PNG\r\n\x1a\r", 8) + Ihdr(3, 3) << longer << int(S::Undecodable) << QSize();
        QTest::newRow("a chunk before IHDR")
            << kSignature + Chunk("tEXt", "a\0b") + Ihdr(3, 3) << longer << int(S::Undecodable) << QSize();
        QByteArray badCrc = kSignature + Ihdr(3, 3);
        badCrc[badCrc.size() - 1] = char(badCrc.at(badCrc.size() - 1) ^ 1);
        QTest::newRow("a wrong IHDR CRC") << badCrc << longer << int(S::Undecodable) << QSize();
        QByteArray shortIhdr;
        PutBigEndian(shortIhdr, 3);
        PutBigEndian(shortIhdr, 3);
        shortIhdr += QByteArray("\x08\x06\x00\x00", 4);
        QTest::newRow("IHDR of 12 bytes")
            << kSignature + Chunk("IHDR", shortIhdr) + Chunk("IEND", {}) << qint64(-1) << int(S::Undecodable) << QSize();
        QTest::newRow("RGB of 4 bits") << kSignature + Ihdr(3, 3, 4, 2) << longer << int(S::Undecodable) << QSize();
        QTest::newRow("palette of 16 bits") << kSignature + Ihdr(3, 3, 16, 3) << longer << int(S::Undecodable) << QSize();
        QTest::newRow("colour type 5") << kSignature + Ihdr(3, 3, 8, 5) << longer << int(S::Undecodable) << QSize();
        QTest::newRow("compression 1") << kSignature + Ihdr(3, 3, 8, 6, 1) << longer << int(S::Undecodable) << QSize();
        QTest::newRow("filter method 1") << kSignature + Ihdr(3, 3, 8, 6, 0, 1) << longer << int(S::Undecodable)
                                         << QSize();
        QTest::newRow("interlace method 2") << kSignature + Ihdr(3, 3, 8, 6, 0, 0, 2) << longer << int(S::Undecodable)
                                            << QSize();
    }
    void readsTheHeader() {
        QFETCH(QByteArray, head);
        QFETCH(qint64, fileBytes);
        QFETCH(int, status);
        QFETCH(QSize, size);
        const TPictureHeader header = ReadPngHeader(head, fileBytes);
        QCOMPARE(int(header.Status), status);
        if (header.Status != TPictureFileStatus::Undecodable) {
            QCOMPARE(header.Format, TPictureFormat::Png);
            QCOMPARE(header.Size, size);
        }
    }

    // A picture read a row at a time takes a few rows whatever it is asked. An interlaced one sums
    // its passes at the size it gives (when it scales: never more than its own size in 32-bit
    // pixels) and only in the rows its file's bytes can reach: its header says so.
    void workBytes() {
        const qint64 large = PictureFileSizeLimit;
        const TPictureHeader deep = ReadPngHeader(kSignature + Ihdr(8192, 8192, 16, 6), large);
        QVERIFY(deep.WorkBytes > 8192 * 16);
        QVERIFY(deep.WorkBytes < 1024 * 1024);
        QCOMPARE(deep.ScalingWorkBytes, 0);
        const TPictureHeader interlaced = ReadPngHeader(kSignature + Ihdr(1000, 1000, 8, 2, 0, 0, 1), large);
        QVERIFY(interlaced.WorkBytes < 1024 * 1024);
        QVERIFY(interlaced.ScalingWorkBytes >= 4 * 1000 * 1000);
        QVERIFY(interlaced.ScalingWorkBytes < 4 * 1000 * 1000 + 1024 * 1024);
        // A kilobyte inflates to a megabyte at most: some 250 rows of the first pass, which reach
        // 2000 of the picture's 8192 rows.
        const TPictureHeader small = ReadPngHeader(kSignature + Ihdr(8192, 8192, 8, 6, 0, 0, 1), 1024);
        QCOMPARE(small.Status, TPictureFileStatus::Loaded);
        QVERIFY(small.ScalingWorkBytes >= std::int64_t(8192) * 1900 * 4);
        QVERIFY(small.ScalingWorkBytes < std::int64_t(8192) * 2100 * 4);
        QVERIFY(small.WorkBytes < 2 * 1024 * 1024);
    }

    void decodesAsQtDoes_data() { AddKinds(); }
    void decodesAsQtDoes() {
        QFETCH(QByteArray, png);
        QFETCH(int, tolerance);
        QVERIFY(!png.isEmpty());
        const QImage qts = QtDecoded(png);
        QVERIFY(!qts.isNull());
        const TDecodeResult result = Decoded(png);
        QCOMPARE(result.Status, TPictureFileStatus::Loaded);
        QVERIFY(!result.Stopped);
        QVERIFY(result.Image.format() == QImage::Format_ARGB32_Premultiplied ||
                result.Image.format() == QImage::Format_RGB32);
        const int difference = LargestDifference(result.Image, qts);
        QVERIFY2(difference >= 0 && difference <= tolerance, qPrintable(QString::number(difference)));
    }

    // Qt 6.4 misreads a 16-bit RGB picture with a transparent colour: its pixels are checked as
    // they are.
    void readsA16BitTransparentColour() {
        QByteArray row(1, '\0');
        for (const int sample : {43690, 43690, 43690, 1000, 2000, 3000, 65535, 0, 0, 43690, 43690, 43691}) {
            row += char(sample >> 8);
            row += char(sample & 0xFF);
        }
        const QByteArray transparent(6, char(0xAA));
        const QByteArray png = PngFile(Ihdr(4, 1, 16, PNG_COLOR_TYPE_RGB), Deflated(row), Chunk("tRNS", transparent));
        const TDecodeResult result = Decoded(png);
        QCOMPARE(result.Status, TPictureFileStatus::Loaded);
        QCOMPARE(result.Image.format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(result.Image.pixel(0, 0), qRgba(0, 0, 0, 0));
        QCOMPARE(result.Image.pixel(1, 0), qRgba(4, 8, 12, 255));
        QCOMPARE(result.Image.pixel(2, 0), qRgba(255, 0, 0, 255));
        QCOMPARE(result.Image.pixel(3, 0), qRgba(170, 170, 170, 255));
    }

    // Scaled down and cut, a decode is the scaling of the whole picture as Qt shows it.
    void scalesAndCutsAsTheRowsDo_data() {
        QTest::addColumn<QByteArray>("png");
        QTest::addColumn<QRect>("part");
        QTest::addColumn<QSize>("scaledTo");
        QTest::addColumn<int>("tolerance");
        const QByteArray rgba = PngBytes(TranslucentNoise(301, 203));
        const QByteArray palette = LibpngBytes({120, 90, 8, PNG_COLOR_TYPE_PALETTE, false, true});
        const QByteArray interlaced = LibpngBytes({101, 77, 8, PNG_COLOR_TYPE_RGB_ALPHA, true});
        const QByteArray deep = LibpngBytes({99, 66, 16, PNG_COLOR_TYPE_RGB_ALPHA});
        const QByteArray opaque = PngBytes(NoisePicture(160, 120));
        QTest::newRow("RGBA to a third") << rgba << QRect() << QSize(100, 67) << 0;
        QTest::newRow("RGBA, a part") << rgba << QRect(17, 29, 100, 50) << QSize() << 0;
        QTest::newRow("RGBA, a part scaled") << rgba << QRect(200, 100, 101, 103) << QSize(20, 20) << 0;
        QTest::newRow("RGBA, a part over the edges") << rgba << QRect(250, -10, 100, 50) << QSize() << 0;
        QTest::newRow("palette to a quarter") << palette << QRect() << QSize(30, 22) << 0;
        QTest::newRow("palette, a corner") << palette << QRect(100, 80, 20, 10) << QSize() << 0;
        QTest::newRow("interlaced to a half") << interlaced << QRect() << QSize(50, 38) << 0;
        QTest::newRow("interlaced, a part") << interlaced << QRect(3, 5, 40, 30) << QSize(10, 10) << 0;
        QTest::newRow("16 bits to a third") << deep << QRect() << QSize(33, 22) << 1;
        QTest::newRow("opaque to a fifth") << opaque << QRect() << QSize(32, 24) << 0;
        QTest::newRow("opaque, one row") << opaque << QRect(0, 119, 160, 1) << QSize() << 0;
    }
    void scalesAndCutsAsTheRowsDo() {
        QFETCH(QByteArray, png);
        QFETCH(QRect, part);
        QFETCH(QSize, scaledTo);
        QFETCH(int, tolerance);
        const TDecodeResult result = Decoded(png, part, scaledTo);
        QCOMPARE(result.Status, TPictureFileStatus::Loaded);
        const QImage expected = ReducedByRows(QtDecoded(png), part, scaledTo);
        QVERIFY(!expected.isNull());
        const int difference = LargestDifference(result.Image, expected);
        QVERIFY2(difference >= 0 && difference <= tolerance, qPrintable(QString::number(difference)));
    }

    // A stream that goes on after the last row with gigabytes of zeros: the decoder stops at the
    // last row and never inflates them (doing so would take seconds).
    void stopsAfterTheLastRow_data() {
        QTest::addColumn<QByteArray>("png");
        QTest::addColumn<QImage>("expected");
        const QImage picture = TranslucentNoise(64, 64);
        QTest::newRow("64 x 64") << PngFile(Ihdr(64, 64), DeflatedThenZeros(RgbaRows(picture), 4096), {}, 1024 * 1024)
                                 << picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QByteArray interlaced = LibpngBytes({37, 29, 8, PNG_COLOR_TYPE_RGB_ALPHA, true});
        QTest::newRow("interlaced") << WithZerosAfterTheRows(interlaced, 4096) << QtDecoded(interlaced);
        const QByteArray tall = LibpngBytes({4, 63, 8, PNG_COLOR_TYPE_PALETTE, true, true});
        QTest::newRow("interlaced, no row in the last pass's last call")
            << WithZerosAfterTheRows(tall, 4096) << QtDecoded(tall);
    }
    void stopsAfterTheLastRow() {
        QFETCH(QByteArray, png);
        QFETCH(QImage, expected);
        QVERIFY(png.size() > 4 * 1000 * 1000);
        const TDecodeResult result = Decoded(png);
        QCOMPARE(result.Status, TPictureFileStatus::Loaded);
        QCOMPARE(LargestDifference(result.Image, expected), 0);
    }

    // Damaged data is no picture (a file cut short is: see showsAFileCutShortAsFarAsItGoes).
    void refusesBrokenFiles_data() {
        QTest::addColumn<QByteArray>("png");
        const QImage picture = TranslucentNoise(64, 64);
        const QByteArray rows = RgbaRows(picture);
        const QByteArray good = PngFile(Ihdr(64, 64), Deflated(rows));
        QByteArray damagedCrc = good;
        const qsizetype idat = damagedCrc.indexOf("IDAT");
        damagedCrc[idat + 10] = char(damagedCrc.at(idat + 10) ^ 0x40);
        QTest::newRow("a wrong IDAT CRC") << damagedCrc;
        QByteArray badZlib = Deflated(rows);
        badZlib[0] = char(0x79);
        QTest::newRow("a damaged zlib header") << PngFile(Ihdr(64, 64), badZlib);
        QByteArray badFilter = rows;
        badFilter[257 * 10] = char(5);
        QTest::newRow("an unknown row filter") << PngFile(Ihdr(64, 64), Deflated(badFilter));
        QTest::newRow("an unknown critical chunk") << PngFile(Ihdr(64, 64), Deflated(rows), Chunk("ABCD", "xyz"));
        QByteArray badIhdr = good;
        badIhdr[8 + 8 + 13] = char(badIhdr.at(8 + 8 + 13) ^ 1);
        QTest::newRow("a wrong IHDR CRC") << badIhdr;
    }
    void refusesBrokenFiles() {
        QFETCH(QByteArray, png);
        const TDecodeResult result = Decoded(png);
        QCOMPARE(result.Status, TPictureFileStatus::Undecodable);
        QVERIFY(result.Image.isNull());
        QVERIFY(!result.Stopped);
    }

    // A file whose data ends early, wherever it is cut, is shown as far as its rows go and said to
    // be damaged; the rows past them are transparent. One with no whole row is refused as cut
    // short; one that lacks only IEND is whole. An interlaced one shows what its passes so far
    // give: each pixel no pass reached yet as the nearest one beside it that came, or above.
    void showsAFileCutShortAsFarAsItGoes_data() {
        QTest::addColumn<QByteArray>("png");
        QTest::addColumn<QByteArray>("whole");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("damaged");
        QTest::addColumn<int>("rowsWhole"); // the rows shown as the whole file shows them, at least
        using S = TPictureFileStatus;
        const QList<QPair<const char*, TPngKind>> kinds = {
            {"RGBA 8", {64, 48, 8, PNG_COLOR_TYPE_RGB_ALPHA}},
            {"RGB 16", {64, 48, 16, PNG_COLOR_TYPE_RGB}},
            {"palette 8", {64, 48, 8, PNG_COLOR_TYPE_PALETTE, false, true}},
            {"gray 1", {200, 48, 1, PNG_COLOR_TYPE_GRAY}},
            {"interlaced RGBA 8", {64, 48, 8, PNG_COLOR_TYPE_RGB_ALPHA, true}},
            {"interlaced RGB 16", {64, 48, 16, PNG_COLOR_TYPE_RGB, true}},
            {"interlaced palette 4", {64, 48, 4, PNG_COLOR_TYPE_PALETTE, true, true}},
        };
        for (const auto& [name, kind] : kinds) {
            const QByteArray whole = LibpngBytes(kind);
            // Where the image data lies: from the first IDAT's data to the last IDAT's end.
            qsizetype at = kSignature.size(), firstData = -1, lastEnd = -1;
            for (const QByteArray& chunk : Chunks(whole)) {
                if (ChunkType(chunk) == "IDAT") {
                    if (firstData < 0)
                        firstData = at + 8;
                    lastEnd = at + chunk.size();
                }
                at += chunk.size();
            }
            QVERIFY(firstData > 0 && lastEnd > firstData + 64);
            const int all = kind.height;
            // The stream's last bytes: its checksum, and the end of its last row's data.
            const qsizetype inTheLastRow = lastEnd - 4 - 4 - 8;
            QTest::addRow("%s, in the first row", name) << whole.left(firstData + 3) << whole << int(S::CutShort)
                                                         << false << 0;
            QTest::addRow("%s, in the middle", name)
                << whole.left((firstData + lastEnd) / 2) << whole << int(S::Loaded) << true << (kind.interlaced ? 0 : 1);
            QTest::addRow("%s, in the last row", name)
                << whole.left(inTheLastRow) << whole << int(S::Loaded) << true << all - 1;
            QTest::addRow("%s, in the last IDAT's CRC", name)
                << whole.left(lastEnd - 2) << whole << int(S::Loaded) << true << all;
            QTest::addRow("%s, before IEND", name) << whole.left(lastEnd) << whole << int(S::Loaded) << false << all;
        }
        const QImage picture = TranslucentNoise(64, 64);
        const QByteArray rows = RgbaRows(picture);
        QTest::newRow("the stream ends a row early")
            << PngFile(Ihdr(64, 64), Deflated(rows.left(63 * 257))) << PngFile(Ihdr(64, 64), Deflated(rows))
            << int(S::Loaded) << true << 63;
        QTest::newRow("8192 x 8192, a stream of less than a row")
            << PngFile(Ihdr(8192, 8192), Deflated(QByteArray(10, '\0'))) << QByteArray() << int(S::CutShort) << false
            << 0;
    }
    void showsAFileCutShortAsFarAsItGoes() {
        QFETCH(QByteArray, png);
        QFETCH(QByteArray, whole);
        QFETCH(int, status);
        QFETCH(bool, damaged);
        QFETCH(int, rowsWhole);
        const TDecodeResult result = Decoded(png);
        QCOMPARE(int(result.Status), status);
        QCOMPARE(result.Damaged, damaged);
        QVERIFY(!result.Stopped);
        if (result.Status != TPictureFileStatus::Loaded) {
            QVERIFY(result.Image.isNull());
            return;
        }
        const QImage expected = QtDecoded(whole);
        QCOMPARE(result.Image.size(), expected.size());
        const QImage shown = result.Image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const qsizetype rowBytes = qsizetype(shown.width()) * 4;
        const auto sameRow = [&](int y, int as) {
            return std::memcmp(shown.constScanLine(y), expected.constScanLine(as), size_t(rowBytes)) == 0;
        };
        int same = 0;
        while (same < shown.height() && sameRow(same, same))
            ++same;
        QVERIFY2(same >= rowsWhole, qPrintable(QStringLiteral("%1 rows as the whole file shows them").arg(same)));
        if (!damaged)
            return;
        const bool interlaced = png.at(8 + 8 + 12) == 1;
        for (int y = same; y < shown.height(); ++y) {
            if (!interlaced) {
                // Past the rows that came: transparent.
                for (int x = 0; x < shown.width(); ++x)
                    QCOMPARE(shown.pixel(x, y), 0u);
            } else if (rowsWhole == shown.height() - 1) {
                // The last row of the last pass missing: the row above it, as the whole shows it.
                QVERIFY(sameRow(y, y - 1));
            }
        }
        // What the first pass gave, at least the first row of it.
        if (interlaced)
            for (int x = 0; x < shown.width(); x += 8)
                QCOMPARE(shown.pixel(x, 0), expected.pixel(x, 0));
    }

    // An interlaced picture of one colour cut short in its passes, scaled down (its passes summed
    // into blocks of 16 and of 850 pixels) or not: every pixel the passes reached, or that takes
    // one beside it or above, is that colour; the rows below those the first pass reached are
    // transparent.
    void scalesAnInterlacedFileCutShort_data() {
        QTest::addColumn<QSize>("scaledTo");
        QTest::addColumn<int>("kept"); // bytes of its image data, the rest cut off
        QTest::addColumn<int>("shownRows");
        // In the first pass (23 rows of 91 bytes; 1000 bytes hold 10 of them, which reach 80 rows
        // of the picture), the third, the last.
        QTest::newRow("blocks of 4 x 4, in the first pass") << QSize(60, 45) << 1000 << 20;
        QTest::newRow("blocks of 34 x 25, in the first pass") << QSize(7, 7) << 1000 << 4;
        QTest::newRow("its own size, in the first pass") << QSize() << 1000 << 80;
        for (const int kept : {5000, 120000}) {
            QTest::addRow("blocks of 4 x 4, %d bytes", kept) << QSize(60, 45) << kept << 45;
            QTest::addRow("blocks of 34 x 25, %d bytes", kept) << QSize(7, 7) << kept << 8;
            QTest::addRow("its own size, %d bytes", kept) << QSize() << kept << 180;
        }
    }
    void scalesAnInterlacedFileCutShort() {
        QFETCH(QSize, scaledTo);
        QFETCH(int, kept);
        QFETCH(int, shownRows);
        // Its passes' rows stored uncompressed, so that a cut lands where the bytes say.
        const int width = 240, height = 180;
        QByteArray raw;
        for (int pass = 0; pass < 7; ++pass) {
            const int columns = PNG_PASS_COLS(width, pass), rows = PNG_PASS_ROWS(height, pass);
            for (int y = 0; columns > 0 && y < rows; ++y) {
                raw += '\0';
                for (int x = 0; x < columns; ++x)
                    raw += QByteArray("\x0A\xC8\x1E", 3);
            }
        }
        QByteArray stream(qsizetype(compressBound(uLong(raw.size()))), '\0');
        uLongf streamBytes = uLongf(stream.size());
        QCOMPARE(compress2(reinterpret_cast<Bytef*>(stream.data()), &streamBytes,
                           reinterpret_cast<const Bytef*>(raw.constData()), uLong(raw.size()), 0),
                 Z_OK);
        stream.truncate(qsizetype(streamBytes));
        const QByteArray whole = PngFile(Ihdr(width, height, 8, PNG_COLOR_TYPE_RGB, 0, 0, 1), stream);
        const QByteArray cut = whole.left(whole.indexOf("IDAT") + 4 + kept);
        const TDecodeResult result = Decoded(cut, {}, scaledTo);
        QCOMPARE(result.Status, TPictureFileStatus::Loaded);
        QVERIFY(result.Damaged);
        const QImage& shown = result.Image;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                QCOMPARE(shown.pixel(x, y), y < shownRows ? qRgb(10, 200, 30) : 0u);
    }

    // The decoder decodes what its header says: a header of another file, or a refused one, gives
    // nothing.
    void keepsToTheHeader() {
        const QByteArray file = PngBytes(NoisePicture(64, 64));
        const QByteArray other = PngBytes(NoisePicture(64, 48));
        QCOMPARE(DecodePng(file, ReadPngHeader(other), {}).Status, TPictureFileStatus::Undecodable);
        const QByteArray wide = kSignature + Ihdr(8193, 2);
        QCOMPARE(DecodePng(wide, ReadPngHeader(wide), {}).Status, TPictureFileStatus::TooManyPixels);
        TPictureHeader claimed = ReadPngHeader(wide);
        claimed.Status = TPictureFileStatus::Loaded;
        QCOMPARE(DecodePng(wide, claimed, {}).Status, TPictureFileStatus::Undecodable);
        QByteArray badCrc = file;
        badCrc[8 + 8 + 13] = char(badCrc.at(8 + 8 + 13) ^ 1);
        QCOMPARE(DecodePng(badCrc, ReadPngHeader(file), {}).Status, TPictureFileStatus::Undecodable);
    }

    // Ancillary chunks are skipped unread, however large or damaged: the picture shows.
    void skipsAncillaryChunks_data() {
        QTest::addColumn<QByteArray>("before");
        // About a megabyte of file that inflates to a gigabyte.
        QTest::newRow("a huge zTXt") << Chunk("zTXt", QByteArray("Comment\0\0", 9) + DeflatedThenZeros({}, 1024));
        QTest::newRow("a huge iCCP") << Chunk("iCCP", QByteArray("icc\0\0", 5) + DeflatedThenZeros({}, 1024));
        QTest::newRow("a tEXt of 3 MB") << Chunk("tEXt", "Comment" + QByteArray(1, '\0') + QByteArray(3 << 20, 'a'));
        QByteArray damaged = Chunk("tEXt", QByteArray("Title\0picture", 13));
        damaged[damaged.size() - 1] = char(damaged.at(damaged.size() - 1) ^ 1);
        QTest::newRow("a wrong tEXt CRC") << damaged;
        QByteArray many;
        for (int i = 0; i < 2000; ++i)
            many += Chunk("tEXt", QByteArray("Key\0", 4) + QByteArray::number(i));
        QTest::newRow("2000 tEXt chunks") << many;
        QTest::newRow("a private chunk") << Chunk("prVt", QByteArray(1000, 'p'));
    }
    void skipsAncillaryChunks() {
        QFETCH(QByteArray, before);
        const QImage picture = TranslucentNoise(40, 30);
        const QByteArray png = PngFile(Ihdr(40, 30), Deflated(RgbaRows(picture)), before);
        const TDecodeResult result = Decoded(png);
        QCOMPARE(result.Status, TPictureFileStatus::Loaded);
        QCOMPARE(LargestDifference(result.Image, picture), 0);
    }

    void stopsWhenToldBefore() {
        const std::atomic<bool> stop{true};
        const TDecodeResult result = Decoded(PngBytes(NoisePicture(64, 64)), {}, {}, &stop);
        QVERIFY(result.Stopped);
        QCOMPARE(result.Status, TPictureFileStatus::Undecodable);
        QVERIFY(result.Image.isNull());
    }

    // The largest picture of the largest kind, scaled to an eighth, within a few rows of memory:
    // its own size would take 256 MB in 32-bit pixels (512 MB at 16 bits a channel).
    void scalesTheLargestPictureInFewRows() {
        const QByteArray& png = LargestPicture();
        QVERIFY(!png.isEmpty());
        const TPictureHeader header = ReadPngHeader(png);
        QCOMPARE(header.Status, TPictureFileStatus::Loaded);
        QVERIFY(header.WorkBytes < 1024 * 1024);
        const bool peakKept = RestartMemoryPeak();
        const long before = MemoryPeakKB();
        TDecodeAsk ask;
        ask.scaledTo = QSize(1024, 1024);
        const TDecodeResult result = DecodePng(png, header, ask);
        const long risen = MemoryPeakKB() - before;
        QCOMPARE(result.Status, TPictureFileStatus::Loaded);
        QCOMPARE(result.Image.size(), QSize(1024, 1024));
        // 16-bit RGBA 1234 8000 FEDC C0C0 brought to eight bits (12 80 FE C0), premultiplied.
        QImage expected(1024, 1024, QImage::Format_ARGB32_Premultiplied);
        expected.fill(qPremultiply(qRgba(0x12, 0x80, 0xFE, 0xC0)));
        QCOMPARE(LargestDifference(result.Image, expected), 0);
        if (!peakKept)
            QSKIP("no peak of resident memory to start afresh here");
        // The picture given (4 MB) and the rows; the whole picture would add 256 MB.
        QVERIFY2(risen < 48 * 1024, qPrintable(QStringLiteral("%1 KB").arg(risen)));
    }

    void stopsWhenToldFromAnotherThread() {
        const QByteArray& png = LargestPicture();
        std::atomic<bool> stop{false};
        TDecodeResult result;
        std::thread decoding([&] { result = Decoded(png, {}, QSize(512, 512), &stop); });
        stop = true;
        decoding.join();
        QVERIFY(result.Stopped);
        QCOMPARE(result.Status, TPictureFileStatus::Undecodable);
        QVERIFY(result.Image.isNull());
    }
};

} // namespace test_png_picture

using test_png_picture::TestPngPicture;

QTEST_MAIN(TestPngPicture)
#include "test_png_picture.moc"
