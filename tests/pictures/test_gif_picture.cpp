// The GIF decoder: it reads every GIF itself. The usual shapes come out pixel for pixel as Qt's
// own decoder shows them; the others as GifPicture.h says; a file cut short as far as its rows go,
// or, with no row, not at all; and nothing takes more than the file's data can fill.
#include "pictures/GifPicture.h"
#include "pictures/PictureFile.h"
#include "pictures/TPictureReducer.h"
#include "tests/support/GifShapes.h"
#include "tests/support/TestPictures.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <map>
#include <vector>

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

// A picture as the program keeps it: a transparent pixel is nothing, whatever colour it names.
QImage Kept(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32_Premultiplied); }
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

// A picture of its own colours, every pixel opaque, with the row `y` of `shown` put at `at` for
// each row of the picture: the expected look of a frame on a screen, the rest filled.
QImage Composed(QSize screen, QRgb around, const QImage& frame, QPoint at) {
    QImage expected(screen, QImage::Format_ARGB32_Premultiplied);
    expected.fill(qPremultiply(around));
    const QImage pixels = Kept(frame);
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            if (QRect(QPoint(), screen).contains(at + QPoint(x, y)))
                expected.setPixel(at + QPoint(x, y), pixels.pixel(x, y));
    return expected;
}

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

// A picture of eight bits a pixel whose pixel (x, y) names colour `index(x, y)` of `colours`.
QImage Pattern(QSize size, const QList<QRgb>& colours, const std::function<int(int, int)>& index) {
    QImage image(size, QImage::Format_Indexed8);
    image.setColorTable(colours);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, uint(index(x, y)));
    return image;
}

// Colours of a table all its own: table `t`, colour `i`.
QRgb TableColour(int t, int i) { return qRgb(40 + 50 * t, 30 * i, 250 - 20 * i - 5 * t); }
QList<QRgb> TableOf(int t, int count) {
    QList<QRgb> table;
    for (int i = 0; i < count; ++i)
        table << TableColour(t, i);
    return table;
}

// A still picture of four tiles of `side` pixels on a screen of twice that, a tile after another
// row by row, each its own colour table of 16 and no delay between them: tile t's pixel (x, y)
// names its colour TileIndex(t, x, y).
int TileIndex(int t, int x, int y) { return ((x * 7 + y * 13 + t * 5) ^ (x * y)) % 16; }
QList<TGifFrame> FourTiles(int side) {
    QList<TGifFrame> tiles;
    for (int t = 0; t < 4; ++t) {
        TGifFrame tile;
        tile.picture = Pattern(QSize(side, side), TableOf(t, 16), [t](int x, int y) { return TileIndex(t, x, y); });
        tile.at = QPoint(side * (t % 2), side * (t / 2));
        tiles << tile;
    }
    return tiles;
}
// The four tiles as they are drawn, each in its own colours, tiles before `shown` only.
QImage FourTilesShown(int side, int shown = 4) {
    QImage expected(2 * side, 2 * side, QImage::Format_ARGB32_Premultiplied);
    expected.fill(0);
    for (int y = 0; y < 2 * side; ++y)
        for (int x = 0; x < 2 * side; ++x) {
            const int t = x / side + 2 * (y / side);
            if (t < shown)
                expected.setPixel(x, y, TableColour(t, TileIndex(t, x % side, y % side)));
        }
    return expected;
}

// A picture of one colour, and the same as the program keeps it.
QImage Solid(QSize size, QRgb colour) { return Pattern(size, {colour}, [](int, int) { return 0; }); }
QImage Filled(QSize size, QRgb colour) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(qPremultiply(colour));
    return image;
}
QImage With(QImage image, const QRect& rect, QRgb colour) {
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            image.setPixel(x, y, qPremultiply(colour));
    return image;
}

// The LZW data of colour indices at a code size of up to 11, as writers pack it: a clear code
// first, codes widening as the table grows up to twelve bits, a clear code again when it is full,
// the end code; after the code size, in blocks of 255 bytes and a terminator.
QByteArray LzwOf(const std::vector<int>& pixels, int codeSize) {
    const int clear = 1 << codeSize;
    QByteArray data;
    quint32 pending = 0;
    int count = 0, width = codeSize + 1, next = clear + 2;
    const auto put = [&](int code) {
        pending |= quint32(code) << count;
        for (count += width; count >= 8; count -= 8, pending >>= 8)
            data += char(pending & 0xFF);
    };
    std::map<std::pair<int, int>, int> table;
    put(clear);
    int prefix = pixels.front();
    for (size_t i = 1; i < pixels.size(); ++i) {
        const auto known = table.find({prefix, pixels[i]});
        if (known != table.end()) {
            prefix = known->second;
            continue;
        }
        put(prefix);
        if (next < 4096) {
            table[{prefix, pixels[i]}] = next++;
            if (next > (1 << width) && width < 12)
                ++width;
        } else {
            put(clear);
            table.clear();
            next = clear + 2;
            width = codeSize + 1;
        }
        prefix = pixels[i];
    }
    put(prefix);
    // The decoder makes one more entry before it reads the end.
    if (next < 4096 && next + 1 > (1 << width) && width < 12)
        ++width;
    put(clear + 1);
    if (count > 0)
        data += char(pending & 0xFF);
    QByteArray blocks(1, char(codeSize));
    for (qsizetype at = 0; at < data.size(); at += 255)
        blocks += char(data.mid(at, 255).size()) + data.mid(at, 255);
    return blocks + char(0);
}

// A GIF of one frame of `frame` on `screen` whose pixel (x, y) is colour index `index(x, y)`, at
// an LZW code size of `codeSize`, in a table of its own of 256 colours: indices past them name
// none.
QByteArray GifOfCodeSize(QSize screen, const QRect& frame, int codeSize, bool interlaced,
                         const std::function<int(int, int)>& index) {
    QByteArray gif("GIF89a");
    const auto word = [&gif](int value) {
        gif += char(value & 0xFF);
        gif += char(value >> 8);
    };
    word(screen.width());
    word(screen.height());
    gif += QByteArray("\x70\x00\x00", 3);
    gif += char(0x2C);
    word(frame.left());
    word(frame.top());
    word(frame.width());
    word(frame.height());
    gif += char(0x87 | (interlaced ? 0x40 : 0));
    for (int i = 0; i < 256; ++i) {
        const QRgb colour = TableColour(1, i);
        gif += char(qRed(colour));
        gif += char(qGreen(colour));
        gif += char(qBlue(colour));
    }
    std::vector<int> rows;
    for (const auto& [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
        for (int y = start; y < frame.height(); y += interlaced ? step : 1)
            if (interlaced || start == 0)
                rows.push_back(y);
    std::vector<int> pixels;
    for (int y : rows)
        for (int x = 0; x < frame.width(); ++x)
            pixels.push_back(index(x, y));
    return gif + LzwOf(pixels, codeSize) + char(0x3B);
}

// The application extension an animation that loops carries (`id`, its eleven bytes), with a loop
// count of 0: for ever.
QByteArray ApplicationExtension(const char* id) {
    return QByteArray("\x21\xFF\x0B", 3) + QByteArray(id, 11) + QByteArray("\x03\x01\x00\x00\x00", 5);
}

// Four frames over a screen of 16 x 16, each its own colour table and pattern, no delay between
// them: frame f's pixel (x, y) names colour ScreenIndex(f, x, y) of TableOf(f, 4). `control`: each
// after a graphic control extension of a delay of 0 (the frame left in place after it).
constexpr QSize kFourScreens(16, 16);
int ScreenIndex(int f, int x, int y) { return (x + 2 * y + f) % 4; }
QList<TGifFrame> FourScreens(bool control) {
    QList<TGifFrame> frames;
    for (int f = 0; f < 4; ++f) {
        TGifFrame frame{Pattern(kFourScreens, TableOf(f, 4), [f](int x, int y) { return ScreenIndex(f, x, y); }), {}};
        frame.disposal = control ? 1 : 0;
        frames << frame;
    }
    return frames;
}
QImage ScreenShown(int f) {
    return Kept(Pattern(kFourScreens, TableOf(f, 4), [f](int x, int y) { return ScreenIndex(f, x, y); }));
}

// A colour of its own for each of a hundred blocks.
QRgb BlockColour(int k) { return qRgb(k * 37 % 256, k * 91 % 256, 255 - k); }
} // namespace test_gif_picture

Q_DECLARE_METATYPE(TGifReadEnd)
Q_DECLARE_METATYPE(TGifBlocks)

using namespace test_gif_picture;

class TestGifPicture : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    TPictureFileResult Load(const QByteArray& gif, const TPictureShowLimit& limit = {}) {
        return LoadPictureFile(WriteTestFile(m_dir, QStringLiteral("read.gif"), gif), limit);
    }

    // The file shows `expected`, whole: read in pieces of a few bytes, composed a few rows at a
    // time (each band reading as far into the file as the others), and as the picture file.
    void ShowsWhole(const QByteArray& gif, const QImage& expected) {
        TGifReadEnd end = TGifReadEnd::Undecodable;
        const QImage read = ReadGifFirstPicture(TGifTestInput(gif, 7), PictureSideLimit, nullptr, &end);
        QCOMPARE(end, TGifReadEnd::Picture);
        QCOMPARE(Kept(read), expected);
        const std::int64_t threeRows = (32 + 3 * 4) * std::int64_t(expected.width());
        const QImage banded =
            ReadGifFirstPicture(TPictureBytes(gif), PictureSideLimit, TDecodeAsk(), nullptr, nullptr, threeRows);
        QCOMPARE(Kept(banded), expected);
        const TPictureFileResult loaded = Load(gif);
        QCOMPARE(loaded.Status, TPictureFileStatus::Loaded);
        QVERIFY(!loaded.Damaged);
        QCOMPARE(loaded.Image, expected);
    }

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
        QTest::newRow("a frame that puts the screen back after it")
            << GifOfShape(GifBytes(Indexed(64, 48, 16)), TGifShape::RestoresTheScreen);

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
        TGifReadEnd end = TGifReadEnd::Undecodable;
        TGifReadFacts facts;
        const QImage read = ReadGifFirstPicture(TPictureBytes(gif), PictureSideLimit, TDecodeAsk(), &end, &facts);
        QVERIFY(!read.isNull());
        QCOMPARE(end, TGifReadEnd::Picture);
        QVERIFY(facts.qtLook);
        QCOMPARE(facts.screen, qts.size());
        // The usual picture as decoded, in eight bits a pixel; any other composed in 32 bits.
        const TGifFirstFrame frame = InspectGifFirstFrame(gif, PictureSideLimit);
        const bool asDecoded = frame.frame == QRect(QPoint(), frame.screen) && !frame.interlaced &&
                               frame.frame.width() % 4 == 0;
        QCOMPARE(read.format() == QImage::Format_Indexed8, asDecoded);
        QCOMPARE(read.size(), qts.size());
        QCOMPARE(Kept(read), Kept(qts));
        // Whatever pieces the file comes in, and never more than a buffer's worth at a time.
        const TGifTestInput whole(gif);
        QCOMPARE(ReadGifFirstPicture(whole, PictureSideLimit), read);
        QVERIFY(whole.Largest() <= 64 * 1024);
        for (qint64 piece : {1, 3})
            QCOMPARE(ReadGifFirstPicture(TGifTestInput(gif, piece), PictureSideLimit), read);
        // And so does the picture file.
        const TPictureFileResult loaded = Load(gif);
        QCOMPARE(loaded.Status, TPictureFileStatus::Loaded);
        QCOMPARE(loaded.Image, Kept(qts));
        QVERIFY(!loaded.Damaged);
    }

    // The shapes Qt's decoder once read for the program: each read here, as GifPicture.h says it
    // shows them, and never by Qt's decoder (whose look parts from these).
    void readsTheShapesQtOnceRead_data() {
        QTest::addColumn<QByteArray>("gif");
        QTest::addColumn<QImage>("expected");
        const QRgb none = qRgba(0, 0, 0, 0);
        const QImage picture = Indexed(40, 30, 16);
        const QByteArray gif = GifBytes(picture);
        QTest::newRow("pixels past the frame: dropped")
            << GifOfShape(gif, TGifShape::PixelsPastTheFrame) << Kept(picture.copy(0, 0, 40, 29));
        // Where the screen goes on below the frame, Qt's decoder draws them there.
        TGifOptions taller;
        taller.screen = QSize(13, 50);
        QByteArray pastSmaller = GifBytes(Indexed(13, 12, 4), taller);
        pastSmaller[GifDescriptorAt(pastSmaller) + 7] = char(11);
        QTest::newRow("pixels past a frame above the screen's bottom: dropped")
            << pastSmaller << Composed(QSize(13, 50), Indexed(13, 12, 4).color(0), Indexed(13, 11, 4), QPoint());
        QTest::newRow("a graphic control block of five bytes")
            << GifOfShape(gif, TGifShape::OtherControlBlock) << Kept(picture);
        QTest::newRow("a graphic control block with a further block")
            << GifOfShape(gif, TGifShape::UnendedControlBlock) << Kept(picture);
        QTest::newRow("a graphic control block of three bytes")
            << BeforeTheFrame(gif, int(GifDescriptorAt(gif)), QByteArray("\x21\xF9\x03\x01\x00\x00\x00", 7))
            << Kept(picture);
        // Its terminator at once: the extension ends there, and the frame follows.
        QTest::newRow("a graphic control extension with no block")
            << BeforeTheFrame(gif, int(GifDescriptorAt(gif)), QByteArray("\x21\xF9\x00", 3)) << Kept(picture);
        // A transparent colour named in a longer block still counts.
        QImage clear1 = Kept(picture);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixelIndex(x, y) == 1)
                    clear1.setPixel(x, y, 0);
        QTest::newRow("a graphic control block of six bytes, a transparent colour")
            << BeforeTheFrame(gif, int(GifDescriptorAt(gif)), QByteArray("\x21\xF9\x06\x01\x00\x00\x01\x00\x00\x00", 10))
            << clear1;
        QTest::newRow("a smaller frame with its own table: nothing around")
            << GifOfShape(gif, TGifShape::SmallerFrameOwnTable)
            << Composed(QSize(40, 31), none, picture, QPoint(0, 1));
        TGifOptions ownTableTransparent;
        ownTableTransparent.screen = QSize(50, 40);
        ownTableTransparent.at = QPoint(30, 30);
        ownTableTransparent.localTable = true;
        ownTableTransparent.transparent = 2;
        const QImage small = Indexed(20, 10, 4);
        QImage smallClear = Kept(small);
        for (int y = 0; y < small.height(); ++y)
            for (int x = 0; x < small.width(); ++x)
                if (small.pixelIndex(x, y) == 2)
                    smallClear.setPixel(x, y, 0);
        QTest::newRow("a smaller frame with its own table and a transparent colour")
            << GifBytes(small, ownTableTransparent) << Composed(QSize(50, 40), none, smallClear, QPoint(30, 30));
        // The file's own table and a background colour: that around, as Qt shows it. Within a
        // file whose frame has a table of its own, the background is still the file's colour.
        QByteArray bothTables = GifOfShape(gif, TGifShape::SmallerFrameOwnTable);
        const QByteArray global = QByteArray::fromHex("102030405060");
        bothTables.insert(13, global);
        bothTables[10] = char(0x80 | 0x70);
        bothTables[11] = char(1);
        QTest::newRow("a smaller frame with its own table, the file's background around")
            << bothTables << Composed(QSize(40, 31), qRgb(0x40, 0x50, 0x60), picture, QPoint(0, 1));
        TGifOptions noColourAround;
        noColourAround.screen = QSize(50, 40);
        noColourAround.at = QPoint(30, 30);
        noColourAround.background = 7;
        QTest::newRow("a background colour past the table: nothing around")
            << GifBytes(small, noColourAround) << Composed(QSize(50, 40), none, small, QPoint(30, 30));
        QTest::newRow("a row and a column off its screen")
            << GifOfShape(gif, TGifShape::OffItsScreen) << Composed(QSize(40, 30), picture.color(0), picture, QPoint(1, 1));
        TGifOptions off;
        off.screen = QSize(10, 10);
        off.at = QPoint(5, 5);
        QTest::newRow("a frame half off its screen")
            << GifBytes(Indexed(10, 10, 4), off)
            << Composed(QSize(10, 10), Indexed(10, 10, 4).color(0), Indexed(10, 10, 4), QPoint(5, 5));
        // Its rows decoded, none of them on the screen.
        QByteArray below = GifBytes(Indexed(10, 10, 4), off);
        below[GifDescriptorAt(below) + 3] = char(12);
        QTest::newRow("a frame below its screen")
            << below << Composed(QSize(10, 10), Indexed(10, 10, 4).color(0), QImage(), QPoint());
        QImage transparent(40, 30, QImage::Format_ARGB32_Premultiplied);
        transparent.fill(0);
        QTest::newRow("no colour table") << GifOfShape(gif, TGifShape::NoColourTable) << transparent;
        QImage half = Kept(picture);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixelIndex(x, y) >= 8)
                    half.setPixel(x, y, 0);
        QTest::newRow("colours past the table") << GifOfShape(gif, TGifShape::ColourBeyondTable) << half;
        TGifOptions interlaced;
        interlaced.interlaced = true;
        for (int rows : {3, 4})
            QTest::addRow("interlaced, %d rows", rows)
                << GifBytes(Indexed(13, rows, 4), interlaced) << Kept(Indexed(13, rows, 4));
    }
    void readsTheShapesQtOnceRead() {
        QFETCH(QByteArray, gif);
        QFETCH(QImage, expected);
        TGifReadEnd end = TGifReadEnd::Undecodable;
        TGifReadFacts facts;
        const QImage read = ReadGifFirstPicture(TGifTestInput(gif, 3), PictureSideLimit, TDecodeAsk(), &end, &facts);
        QCOMPARE(end, TGifReadEnd::Picture);
        QVERIFY(!facts.qtLook);
        QCOMPARE(read.size(), expected.size());
        QCOMPARE(Kept(read), expected);
        const TPictureFileResult loaded = Load(gif);
        QCOMPARE(loaded.Status, TPictureFileStatus::Loaded);
        QVERIFY(!loaded.Damaged);
        QCOMPARE(loaded.Image, expected);
        // Each part of it as the whole shows it; and as much of it as asked, scaled.
        for (const QRect& part : {QRect(0, 0, 7, 3), QRect(expected.width() - 5, expected.height() - 2, 5, 2)}) {
            TDecodeAsk ask;
            ask.part = part;
            QCOMPARE(Kept(ReadGifFirstPicture(TPictureBytes(gif), PictureSideLimit, ask)), expected.copy(part));
        }
        TDecodeAsk scaled;
        scaled.scaledTo = QSize(expected.width() / 3, expected.height() / 3);
        const QImage smaller = ReadGifFirstPicture(TPictureBytes(gif), PictureSideLimit, scaled);
        // The usual frame as decoded, for the caller to scale; any other scaled as it is composed.
        const bool asDecoded = smaller.format() == QImage::Format_Indexed8;
        QVERIFY(smaller.width() >= scaled.scaledTo.width() && smaller.width() <= expected.width());
        QVERIFY(smaller.height() >= scaled.scaledTo.height() && smaller.height() <= expected.height());
        QCOMPARE(smaller.size() == expected.size(), asDecoded);
    }

    // A file cut anywhere, in each shape: shown as far as its rows go and named as damaged, or,
    // with not one row, refused as cut short (from its header where it ends before its data);
    // never left undecodable. A file that lacks only its end markers is whole.
    void showsAFileCutShortAsFarAsItsRowsGo_data() {
        QTest::addColumn<QByteArray>("gif");
        QTest::addColumn<int>("statusValue"); // a TPictureFileStatus
        QTest::addColumn<bool>("fromHeader");
        using S = TPictureFileStatus;
        const QImage picture = Indexed(120, 90, 64);
        TGifOptions interlaced;
        interlaced.interlaced = true;
        TGifOptions smaller;
        smaller.screen = QSize(150, 100);
        smaller.at = QPoint(10, 5);
        smaller.transparent = 1;
        const QByteArray plain = GifBytes(picture);
        // Each shape, and whether its last data block holds rows it shows (not those of a frame
        // whose last row lies off its screen, or past its end).
        const QList<std::tuple<const char*, QByteArray, bool>> shapes = {
            {"plain", plain, true},
            {"interlaced", GifBytes(picture, interlaced), true},
            {"a smaller frame", GifBytes(picture, smaller), true},
            {"pixels past the frame", GifOfShape(plain, TGifShape::PixelsPastTheFrame), false},
            {"another control block", GifOfShape(plain, TGifShape::OtherControlBlock), true},
            {"a smaller frame with its own table", GifOfShape(plain, TGifShape::SmallerFrameOwnTable), true},
            {"putting the screen back", GifOfShape(plain, TGifShape::RestoresTheScreen), true},
            {"off its screen", GifOfShape(plain, TGifShape::OffItsScreen), false},
            {"no colour table", GifOfShape(plain, TGifShape::NoColourTable), true},
            {"colours past the table", GifOfShape(plain, TGifShape::ColourBeyondTable), true},
        };
        for (const auto& [name, gif, lastShown] : shapes) {
            const qsizetype descriptor = GifDescriptorAt(gif), data = GifDataAt(gif);
            QTest::addRow("%s, in its screen's descriptor", name) << gif.left(9) << int(S::CutShort) << true;
            if (uchar(gif[10]) & 0x80)
                QTest::addRow("%s, in its colour table", name) << gif.left(13 + 20) << int(S::CutShort) << true;
            QTest::addRow("%s, in its frame's descriptor", name) << gif.left(descriptor + 6) << int(S::CutShort) << true;
            QTest::addRow("%s, at its code size", name) << gif.left(data - 1) << int(S::CutShort) << true;
            QTest::addRow("%s, before its data", name) << gif.left(data) << int(S::CutShort) << true;
            // A few bytes of data can give no row: the header says so.
            QTest::addRow("%s, in its first data block", name) << gif.left(data + 12) << int(S::CutShort) << true;
            // Enough for a row by LZW's greatest expansion, too little as the data runs.
            QTest::addRow("%s, in its first data block, short of a row", name)
                << gif.left(data + 60) << int(S::CutShort) << false;
            QTest::addRow("%s, after a few rows", name) << gif.left(data + 1200) << int(S::Loaded) << false;
            QTest::addRow("%s, in the middle", name) << gif.left(gif.size() / 2) << int(S::Loaded) << false;
            if (lastShown)
                QTest::addRow("%s, in its last block", name) << gif.left(gif.size() - 8) << int(S::Loaded) << false;
        }
        // The data ending in good order before the frame is full, and with no codes at all.
        QTest::newRow("the data ends before its frame is full")
            << ClaimingMoreRows(picture, 7) << int(S::Loaded) << false;
        QTest::newRow("an empty data block") << plain.left(GifDataAt(plain)) + QByteArray("\x00\x3B", 2)
                                             << int(S::CutShort) << true;
        // The end code (65 at a code size of 6) first, in a block long enough for a row.
        QTest::newRow("an end code first")
            << plain.left(GifDataAt(plain)) + char(20) + char(65) + QByteArray(19, '\0') + QByteArray("\x00\x3B", 2)
            << int(S::CutShort) << false;
        QByteArray garbled = plain;
        for (qsizetype i = 800; i < 900; ++i)
            garbled[i] = char(0xFF);
        QTest::newRow("codes that name nothing") << garbled << int(S::Loaded) << false;
    }
    void showsAFileCutShortAsFarAsItsRowsGo() {
        QFETCH(QByteArray, gif);
        QFETCH(int, statusValue);
        const auto status = TPictureFileStatus(statusValue);
        QFETCH(bool, fromHeader);
        const TPictureHeader header = ReadPictureHeader(gif);
        QCOMPARE(header.Status, fromHeader ? TPictureFileStatus::CutShort : TPictureFileStatus::Loaded);
        TGifReadEnd end = TGifReadEnd::Picture;
        const QImage read = ReadGifFirstPicture(TGifTestInput(gif, 7), PictureSideLimit, nullptr, &end);
        QCOMPARE(end, status == TPictureFileStatus::Loaded ? TGifReadEnd::Damaged : TGifReadEnd::CutShort);
        QCOMPARE(read.isNull(), status != TPictureFileStatus::Loaded);

        const TPictureFileResult loaded = Load(gif);
        QCOMPARE(loaded.Status, status);
        QCOMPARE(loaded.Damaged, status == TPictureFileStatus::Loaded);
        QCOMPARE(PictureFileStatusReason(loaded.Status, loaded.Damaged),
                 QStringLiteral("画像のデータが途中で終わっています"));
        if (status != TPictureFileStatus::Loaded)
            return;
        // Its first row is there, the end of its last is not: nothing.
        const QImage shown = loaded.Image;
        const TGifFirstFrame frame = InspectGifFirstFrame(gif, PictureSideLimit);
        const int lastRow = std::min(frame.frame.bottom(), frame.screen.height() - 1);
        const int x = frame.frame.left();
        QCOMPARE(qAlpha(shown.pixel(std::min(frame.frame.right(), frame.screen.width() - 1), lastRow)), 0);
        bool anyOpaque = false;
        for (int column = x; column < std::min(frame.frame.right() + 1, frame.screen.width()); ++column)
            anyOpaque = anyOpaque || qAlpha(shown.pixel(column, frame.frame.top())) != 0;
        QVERIFY(anyOpaque || InspectGifFirstFrame(gif, 256).frame.isEmpty() || !(uchar(gif[10]) & 0x80));
    }

    void readsAFileThatLacksOnlyItsEndMarkers_data() {
        QTest::addColumn<QByteArray>("gif");
        const QByteArray plain = GifBytes(Indexed(120, 90, 64));
        QTest::newRow("no trailer") << plain.left(plain.size() - 1);
        QTest::newRow("no block terminator") << plain.left(plain.size() - 2);
        QTest::newRow("no end code") << ClaimingMoreRows(Indexed(120, 90, 64), 0);
    }
    void readsAFileThatLacksOnlyItsEndMarkers() {
        QFETCH(QByteArray, gif);
        const TPictureFileResult loaded = Load(gif);
        QCOMPARE(loaded.Status, TPictureFileStatus::Loaded);
        QVERIFY(!loaded.Damaged);
        QCOMPARE(loaded.Image, Kept(Indexed(120, 90, 64)));
    }

    // A file with no pixels to give is answered from its header: no decode, nothing counted.
    void answersAFileWithNoDataFromItsHeader_data() {
        QTest::addColumn<QByteArray>("gif");
        QTest::addColumn<int>("statusValue"); // a TPictureFileStatus
        const QByteArray screen = GifScreenPastItsFrame(8192);
        const QByteArray head = QByteArray::fromHex("474946383961002000208000000000001020ff");
        const QByteArray restore = QByteArray::fromHex("21f9040c00000000");
        const QByteArray descriptor = QByteArray::fromHex("2c000000000020002000");
        QTest::newRow("a screen and nothing more") << head << int(TPictureFileStatus::CutShort);
        QTest::newRow("a screen and its end marker") << head + ";" << int(TPictureFileStatus::Undecodable);
        QTest::newRow("a frame's descriptor, no code size") << head + descriptor << int(TPictureFileStatus::CutShort);
        QTest::newRow("putting the screen back, a code size, no data")
            << head + restore + descriptor + QByteArray("\x02", 1) << int(TPictureFileStatus::CutShort);
        QTest::newRow("putting the screen back, an empty data block")
            << head + restore + descriptor + QByteArray("\x02\x00\x3B", 3) << int(TPictureFileStatus::CutShort);
        // Two bytes of data give a few pixels: not a row of 8192.
        QTest::newRow("putting the screen back, two bytes of data")
            << head + restore + descriptor + QByteArray("\x02\x02\x44\x01\x00\x3B", 6) << int(TPictureFileStatus::CutShort);
        QTest::newRow("one pixel on its screen, cut before its data")
            << screen.left(GifDataAt(screen)) << int(TPictureFileStatus::CutShort);
    }
    void answersAFileWithNoDataFromItsHeader() {
        QFETCH(QByteArray, gif);
        QFETCH(int, statusValue);
        const auto status = TPictureFileStatus(statusValue);
        const TPictureHeader header = ReadPictureHeader(gif);
        QCOMPARE(header.Status, status);
        QCOMPARE(header.WorkBytes, 0);
        const QString path = WriteTestFile(m_dir, QStringLiteral("nothing.gif"), gif);
        QCOMPARE(ReadPictureFileHeader(path).Status, status);
        QCOMPARE(LoadPictureFile(path).Status, status);
    }

    // What a header counts follows what the data can fill, while an ordinary picture of the
    // largest size, and a frame of a pixel on a screen of it, are shown as ever.
    void countsNoMoreThanTheDataCanFill() {
        // A frame of 8192 x 8192 pixels claimed by some 40 bytes of data.
        QByteArray claiming = GifBytes(OneColour(8192, 1));
        for (const qsizetype at : {qsizetype(8), GifDescriptorAt(claiming) + 7}) {
            claiming[at] = char(0x00);
            claiming[at + 1] = char(0x20);
        }
        QVERIFY(claiming.size() < 200);
        const TPictureHeader header = ReadPictureHeader(claiming);
        QCOMPARE(header.Status, TPictureFileStatus::Loaded);
        QVERIFY2(header.WorkBytes < 2 * 1024 * 1024, qPrintable(QString::number(header.WorkBytes)));
        const TPictureFileResult shown = Load(claiming, {TPictureShowLimit::TKeep::Whole, QSize(256, 256)});
        QCOMPARE(shown.Status, TPictureFileStatus::Loaded);
        QVERIFY(shown.Damaged);
        QCOMPARE(shown.FullSize, QSize(8192, 8192));

        const QByteArray pixel = GifScreenPastItsFrame(8192);
        QVERIFY(pixel.size() < 40);
        const TPictureHeader pixelHeader = ReadPictureHeader(pixel);
        QCOMPARE(pixelHeader.Status, TPictureFileStatus::Loaded);
        QVERIFY(pixelHeader.WorkBytes < 1024 * 1024);
        const TPictureFileResult pixelShown = Load(pixel, {TPictureShowLimit::TKeep::Whole, QSize(512, 512)});
        QCOMPARE(pixelShown.Status, TPictureFileStatus::Loaded);
        QVERIFY(!pixelShown.Damaged);
        QCOMPARE(pixelShown.Image.size(), QSize(512, 512));
        QCOMPARE(pixelShown.Image.pixel(300, 300), pixelShown.Image.pixel(511, 511));

        // One colour over 8192 x 8192 pixels, the code table kept once full: the data's greatest
        // expansion, shown whole.
        TGifOptions keptTable;
        keptTable.clearWhenFull = false;
        for (const TGifOptions& options : {TGifOptions(), keptTable}) {
            const QByteArray solid = GifBytes(OneColour(8192, 8192), options);
            QVERIFY(solid.size() < 512 * 1024);
            const TPictureHeader solidHeader = ReadPictureHeader(solid);
            QCOMPARE(solidHeader.Status, TPictureFileStatus::Loaded);
            QCOMPARE(solidHeader.WorkBytes, std::int64_t(8192) * 8192 + 32 * 8192);
            const TPictureFileResult solidShown = Load(solid, {TPictureShowLimit::TKeep::Whole, QSize(1024, 1024)});
            QCOMPARE(solidShown.Status, TPictureFileStatus::Loaded);
            QVERIFY(!solidShown.Damaged);
            QCOMPARE(solidShown.Image.size(), QSize(1024, 1024));
            QCOMPARE(solidShown.Image.pixel(1023, 1023), qRgb(10, 200, 30));
        }
    }

    // No string of LZW data is longer than its bound allows, however it compresses.
    void boundsWhatTheDataGives_data() {
        QTest::addColumn<QByteArray>("gif");
        TGifOptions keptTable;
        keptTable.clearWhenFull = false;
        QTest::newRow("one colour, the table kept") << GifBytes(OneColour(2000, 2000), keptTable);
        QTest::newRow("one colour, the table started afresh") << GifBytes(OneColour(2000, 2000));
        QTest::newRow("noise") << GifBytes(Indexed(300, 200, 256));
        QTest::newRow("one colour, 4 x 4") << GifBytes(OneColour(4, 4));
        QTest::newRow("each pixel a code of its own") << GifOfPixelCodes(Indexed(100, 100, 4));
    }
    void boundsWhatTheDataGives() {
        QFETCH(QByteArray, gif);
        std::int64_t data = 0;
        for (qsizetype at = GifDataAt(gif); uchar(gif[at]) != 0; at += 1 + uchar(gif[at]))
            data += uchar(gif[at]);
        const TGifFirstFrame frame = InspectGifFirstFrame(gif, PictureSideLimit);
        const std::int64_t pixels = std::int64_t(frame.frame.width()) * frame.frame.height();
        QVERIFY2(GifMostPixels(data, uchar(gif[GifDataAt(gif) - 1])) >= pixels,
                 qPrintable(QStringLiteral("%1 bytes, %2 pixels").arg(data).arg(pixels)));
        QCOMPARE(frame.mostPixels, pixels);
        QVERIFY(GifMostPixels(0, 2) == 0);
        QVERIFY(GifMostPixels(1, 2) <= 3);
    }

    void refusesScreensPastTheLimit() {
        const QByteArray gif = GifBytes(Indexed(40, 30, 4));
        QVERIFY(!ReadGifFirstPicture(gif, 40).isNull());
        QVERIFY(ReadGifFirstPicture(gif, 39).isNull());
        // A frame of a side past the limit, on a screen within it.
        TGifOptions wide;
        wide.screen = QSize(30, 30);
        QByteArray frame = GifBytes(Indexed(50, 30, 4), wide);
        TGifReadEnd end = TGifReadEnd::Picture;
        QVERIFY(ReadGifFirstPicture(TPictureBytes(frame), 40, nullptr, &end).isNull());
        QCOMPARE(end, TGifReadEnd::Undecodable);
        QCOMPARE(InspectGifFirstFrame(frame, 40).status, TPictureFileStatus::TooManyPixels);
    }

    // A file that cannot be read on from some byte is cut short where it fails, whatever part the
    // failure falls in; one that fails only past its end reads as a whole file.
    void stopsWhereTheFileCannotBeRead_data() {
        QTest::addColumn<qint64>("failAt");
        QTest::addColumn<qint64>("piece");
        QTest::addColumn<TGifReadEnd>("end");
        using E = TGifReadEnd;
        const qint64 size = GifBytes(Indexed(400, 300, 256)).size();
        QTest::newRow("at once") << qint64(0) << qint64(1 << 30) << E::CutShort;
        QTest::newRow("in the screen's descriptor") << qint64(9) << qint64(1 << 30) << E::CutShort;
        QTest::newRow("in the colour table") << qint64(100) << qint64(1 << 30) << E::CutShort;
        QTest::newRow("in the frame's descriptor") << qint64(13 + 768 + 4) << qint64(1 << 30) << E::CutShort;
        QTest::newRow("in the first data block") << qint64(13 + 768 + 20) << qint64(1 << 30) << E::CutShort;
        QTest::newRow("past the first buffer") << qint64(64 * 1024 + 10) << qint64(1 << 30) << E::Damaged;
        QTest::newRow("near the end, a few bytes a read") << size - 40 << qint64(5) << E::Damaged;
        QTest::newRow("past its end") << size << qint64(1 << 30) << E::Picture;
    }
    void stopsWhereTheFileCannotBeRead() {
        QFETCH(qint64, failAt);
        QFETCH(qint64, piece);
        QFETCH(TGifReadEnd, end);
        const QByteArray gif = GifBytes(Indexed(400, 300, 256));
        QVERIFY(gif.size() > 64 * 1024 + 10);
        TGifReadEnd ended = TGifReadEnd::Undecodable;
        const QImage read = ReadGifFirstPicture(TGifTestInput(gif, piece, failAt), PictureSideLimit, nullptr, &ended);
        QCOMPARE(ended, end);
        if (end == TGifReadEnd::Picture)
            QCOMPARE(read, ReadGifFirstPicture(gif, PictureSideLimit));
        QCOMPARE(read.isNull(), end == TGifReadEnd::CutShort);
    }

    // The flag set by a read in the middle of the data: the decode ends within a few rows (it
    // reads at most a buffer more), and gives nothing; set by the last read, the composing of the
    // screen ends it.
    void stopsWithinAFewRowsOfTheStop_data() {
        QTest::addColumn<QByteArray>("gif");
        QTest::addColumn<qint64>("stopAt");
        QTest::addColumn<qint64>("mostPast");
        const QByteArray codes = GifOfPixelCodes(Indexed(1024, 1024, 16));
        QTest::newRow("in its data") << codes << qint64(codes.size() / 3) << qint64(2 * 64 * 1024);
        // A shape Qt's decoder once read, which it read to its end whatever the flag said.
        const QByteArray own = GifOfShape(codes, TGifShape::SmallerFrameOwnTable);
        QTest::newRow("a smaller frame with its own table, in its data")
            << own << qint64(own.size() / 3) << qint64(2 * 64 * 1024);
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
        QTest::addColumn<int>("statusValue"); // a TPictureFileStatus
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QRect>("frame");
        using S = TPictureFileStatus;
        const int limit = PictureSideLimit;
        const QByteArray plain = PlainGif();
        const QRect plainFrame(0, 0, 40, 30);
        QCOMPARE(plain[kPlainDescriptor], char(0x2C));
        QCOMPARE(int(plain[kPlainCodeSize]), 2);

        QTest::newRow("a frame over its screen") << plain << -1 << limit << true << int(S::Loaded) << QSize(40, 30)
                                                 << plainFrame;
        QTest::newRow("up to its code size")
            << plain << kPlainCodeSize + 1 << limit << true << int(S::Loaded) << QSize(40, 30) << plainFrame;
        QTest::newRow("cut before its code size")
            << plain << kPlainCodeSize << limit << false << int(S::Loaded) << QSize(40, 30) << plainFrame;
        QTest::newRow("cut before its descriptor")
            << plain << kPlainDescriptor << limit << false << int(S::Loaded) << QSize(40, 30) << QRect();
        QTest::newRow("cut in its screen") << plain << 9 << limit << false << int(S::Loaded) << QSize() << QRect();
        const QByteArray comment = BeforeTheFrame(plain, kPlainDescriptor, QByteArray("\x21\xFE\x05hello\x00", 9));
        QTest::newRow("a comment first") << comment << -1 << limit << true << int(S::Loaded) << QSize(40, 30) << plainFrame;
        QTest::newRow("cut in a comment")
            << comment << kPlainDescriptor + 5 << limit << false << int(S::Loaded) << QSize(40, 30) << QRect();
        TGifOptions local;
        local.localTable = true;
        QTest::newRow("cut in its own colour table") << GifBytes(Indexed(40, 30, 4), local) << 30 << limit << false
                                                     << int(S::Loaded) << QSize(40, 30) << plainFrame;
        TGifOptions transparent;
        transparent.transparent = 2;
        QTest::newRow("a transparent colour") << GifBytes(Indexed(40, 30, 4), transparent) << -1 << limit << true
                                              << int(S::Loaded) << QSize(40, 30) << plainFrame;
        TGifOptions interlaced;
        interlaced.interlaced = true;
        QTest::newRow("interlaced") << GifBytes(Indexed(40, 12, 4), interlaced) << -1 << limit << true << int(S::Loaded)
                                    << QSize(40, 12) << QRect(0, 0, 40, 12);
        TGifOptions smaller;
        smaller.screen = QSize(50, 40);
        smaller.at = QPoint(30, 30);
        smaller.background = 2;
        QTest::newRow("a smaller frame") << GifBytes(Indexed(20, 10, 4), smaller) << -1 << limit << true << int(S::Loaded)
                                         << QSize(50, 40) << QRect(30, 30, 20, 10);
        QTest::newRow("the first of two frames") << GifOfTwoFrames(Indexed(40, 30, 4)) << -1 << limit << true
                                                 << int(S::Loaded) << QSize(40, 30) << plainFrame;
        // The shapes Qt's decoder once read.
        QTest::newRow("another graphic control form")
            << BeforeTheFrame(plain, kPlainDescriptor, QByteArray("\x21\xF9\x03\x00\x00\x00\x00", 7)) << -1 << limit
            << true << int(S::Loaded) << QSize(40, 30) << plainFrame;
        QTest::newRow("a graphic control block unended")
            << BeforeTheFrame(plain, kPlainDescriptor, QByteArray("\x21\xF9\x04\x01\x00\x00\x01\x01\x07\x00", 10))
            << -1 << limit << true << int(S::Loaded) << QSize(40, 30) << plainFrame;
        TGifOptions off;
        off.screen = QSize(10, 10);
        off.at = QPoint(5, 5);
        QTest::newRow("a frame off its screen") << GifBytes(Indexed(10, 10, 4), off) << -1 << limit << true
                                                << int(S::Loaded) << QSize(10, 10) << QRect(5, 5, 10, 10);
        TGifOptions ownTable = smaller;
        ownTable.localTable = true;
        QTest::newRow("a smaller frame with its own table") << GifBytes(Indexed(20, 10, 4), ownTable) << -1 << limit
                                                            << true << int(S::Loaded) << QSize(50, 40)
                                                            << QRect(30, 30, 20, 10);
        TGifOptions noColourAround = smaller;
        noColourAround.background = 7;
        QTest::newRow("no colour around a smaller frame") << GifBytes(Indexed(20, 10, 4), noColourAround) << -1
                                                          << limit << true << int(S::Loaded) << QSize(50, 40)
                                                          << QRect(30, 30, 20, 10);
        QTest::newRow("interlaced, three rows") << GifBytes(Indexed(13, 3, 4), interlaced) << -1 << limit << true
                                                << int(S::Loaded) << QSize(13, 3) << QRect(0, 0, 13, 3);
        QByteArray noTable = plain;
        noTable[10] = char(noTable[10] & 0x7F);
        noTable.remove(13, kPlainDescriptor - 13);
        QTest::newRow("no colour table") << noTable << -1 << limit << true << int(S::Loaded) << QSize(40, 30) << plainFrame;

        // No picture to read, or none within the limits.
        QByteArray notGif = plain;
        notGif[4] = '0';
        QTest::newRow("not a GIF") << notGif << -1 << limit << true << int(S::Undecodable) << QSize() << QRect();
        QTest::newRow("a side past the limit")
            << plain << -1 << 39 << true << int(S::TooManyPixels) << QSize(40, 30) << QRect();
        QTest::newRow("a block of no known kind")
            << BeforeTheFrame(plain, kPlainDescriptor, QByteArray("\x01", 1)) << -1 << limit << true
            << int(S::Undecodable) << QSize(40, 30) << QRect();
        QTest::newRow("its end marker before any frame")
            << BeforeTheFrame(plain, kPlainDescriptor, QByteArray("\x3B", 1)) << -1 << limit << true
            << int(S::Undecodable) << QSize(40, 30) << QRect();
        for (int size : {1, 12}) {
            QByteArray codeSize = plain;
            codeSize[kPlainCodeSize] = char(size);
            QTest::addRow("a code size of %d", size)
                << codeSize << -1 << limit << true << int(S::Undecodable) << QSize(40, 30) << plainFrame;
        }
        // A whole file that ends before the frame's data: cut short.
        QTest::newRow("a whole file ending before its code size")
            << plain.left(kPlainCodeSize) << -1 << limit << true << int(S::CutShort) << QSize(40, 30) << plainFrame;
    }
    void inspectsAsTheDecoderReads() {
        QFETCH(QByteArray, gif);
        QFETCH(int, head);
        QFETCH(int, sideLimit);
        QFETCH(bool, complete);
        QFETCH(int, statusValue);
        const auto status = TPictureFileStatus(statusValue);
        QFETCH(QSize, screen);
        QFETCH(QRect, frame);
        const TGifFirstFrame seen = InspectGifFirstFrame(head < 0 ? gif : gif.left(head), sideLimit, gif.size());
        QCOMPARE(seen.complete, complete);
        QCOMPARE(seen.status, status);
        QCOMPARE(seen.screen, screen);
        QCOMPARE(seen.frame, frame);
        // The whole file: a final answer, and the decoder's.
        const TGifFirstFrame whole = InspectGifFirstFrame(gif, sideLimit);
        QVERIFY(whole.complete);
        TGifReadEnd end = TGifReadEnd::Undecodable;
        const QImage read = ReadGifFirstPicture(TPictureBytes(gif), sideLimit, nullptr, &end);
        QCOMPARE(whole.status == TPictureFileStatus::Loaded, !read.isNull());
        QCOMPARE(whole.status == TPictureFileStatus::CutShort, end == TGifReadEnd::CutShort);
        if (complete) {
            QCOMPARE(whole.status, seen.status);
            QCOMPARE(whole.frame, seen.frame);
            QCOMPARE(whole.interlaced, seen.interlaced);
        }
    }

    // What a decode takes besides what it gives: the frame's pixels it holds (those on the screen,
    // no more than the data can give), and the rows it composes through.
    void countsWhatTheDecodeTakes_data() {
        QTest::addColumn<QByteArray>("gif");
        QTest::addColumn<qint64>("pixels");
        QTest::addColumn<int>("screenWidth");
        QTest::newRow("a frame over its screen") << PlainGif() << qint64(40 * 30) << 40;
        TGifOptions interlaced;
        interlaced.interlaced = true;
        QTest::newRow("interlaced") << GifBytes(Indexed(40, 12, 4), interlaced) << qint64(40 * 12) << 40;
        TGifOptions smaller;
        smaller.screen = QSize(50, 40);
        smaller.at = QPoint(5, 7);
        smaller.transparent = 1;
        QTest::newRow("a smaller frame") << GifBytes(Indexed(20, 10, 4), smaller) << qint64(20 * 10) << 50;
        TGifOptions off;
        off.screen = QSize(10, 10);
        off.at = QPoint(5, 5);
        QTest::newRow("half off its screen: the rows on it")
            << GifBytes(Indexed(10, 10, 4), off) << qint64(10 * 5) << 10;
        // Not yet seen in a file of some 300 bytes: as much as any frame on the screen could take.
        const QByteArray plain = PlainGif();
        QTest::newRow("before its frame") << plain.left(kPlainDescriptor)
                                          << qint64(std::min<std::int64_t>(8192 * 30, GifMostPixels(plain.size(), 2)))
                                          << 40;
        // More rows claimed than the data holds: what the data's bytes can give.
        const QByteArray claiming = ClaimingMoreRows(OneColour(400, 2), 4000);
        const qsizetype data = GifDataAt(claiming);
        QTest::newRow("more rows than the data holds")
            << claiming << qint64(GifMostPixels(uchar(claiming[data]), 2)) << 400;
    }
    void countsWhatTheDecodeTakes() {
        QFETCH(QByteArray, gif);
        QFETCH(qint64, pixels);
        QFETCH(int, screenWidth);
        const TGifFirstFrame frame =
            InspectGifFirstFrame(gif, PictureSideLimit, gif.size() < 100 ? PlainGif().size() : gif.size());
        QCOMPARE(frame.mostPixels, pixels);
        QCOMPARE(GifDecodeBytes(frame), pixels + 32 * screenWidth);
    }

    // A still picture written as several frames with no delay between them: each drawn over those
    // before, by its transparent colour and the disposal of the one before, up to the first shown
    // for a while; read whole, in pieces, in parts, scaled, and a few rows at a time.
    void composesTheFramesOfAStillPicture_data() {
        QTest::addColumn<QByteArray>("gif");
        QTest::addColumn<QImage>("expected");
        const QSize screen(32, 32);
        const QRgb a = qRgb(200, 10, 10), b = qRgb(10, 200, 10), c = qRgb(10, 10, 200), d = qRgb(90, 90, 90);
        QTest::newRow("four tiles, each its own colour table") << GifOfFrames(screen, FourTiles(16)) << FourTilesShown(16);

        // Over stripes of two colours, a tile whose colour 1 is transparent.
        const auto stripes = [](int x, int y) { return (x / 4 + y / 4) % 2; };
        const auto over = [](int x, int y) { return (x + y) % 3; };
        TGifFrame under{Pattern(screen, {a, b}, stripes), {}};
        TGifFrame clear{Pattern(QSize(16, 16), {c, d, qRgb(250, 250, 250), qRgb(0, 0, 0)}, over), QPoint(8, 8), 1};
        QImage seeThrough(screen, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const bool inTile = x >= 8 && x < 24 && y >= 8 && y < 24;
                const int index = inTile ? over(x - 8, y - 8) : -1;
                seeThrough.setPixel(x, y, index == 0 ? c : index == 2 ? qRgb(250, 250, 250) : stripes(x, y) ? b : a);
            }
        QTest::newRow("a transparent colour over the frame before") << GifOfFrames(screen, {under, clear}) << seeThrough;

        // The background is the file's colour 2 around a first frame without a transparent colour.
        TGifFrame whole{Solid(screen, a), {}};
        TGifFrame toBackground = whole;
        toBackground.disposal = 2;
        TGifFrame corner{Solid(QSize(8, 8), b), QPoint(4, 4)};
        QTest::newRow("the background put back before the next")
            << GifOfFrames(screen, {toBackground, corner}, {a, b, c, d}, 2)
            << With(Filled(screen, c), QRect(4, 4, 8, 8), b);
        TGifFrame putBack{Solid(QSize(16, 16), b), QPoint(0, 0), -1, 3};
        TGifFrame last{Solid(QSize(8, 8), c), QPoint(16, 16)};
        QTest::newRow("a frame put back as it was before the next")
            << GifOfFrames(screen, {whole, putBack, last}) << With(Filled(screen, a), QRect(16, 16, 8, 8), c);
        QTest::newRow("the last frame shown, whatever comes after it")
            << GifOfFrames(screen, {whole, putBack}) << With(Filled(screen, a), QRect(0, 0, 16, 16), b);
        // Every frame of a still picture is drawn as its codes give it a row at a time, here a
        // frame whose code table is kept once full: its runs of one colour repeat a code.
        const QImage runs = Pattern(QSize(300, 200), TableOf(2, 16), [](int x, int y) {
            return y < 60 ? TileIndex(0, x, y) : (x / 50 + y / 40) % 2 ? 3 : 7;
        });
        TGifOptions keptTable;
        keptTable.clearWhenFull = false;
        keptTable.trailer = false;
        TGifOptions clearDot;
        clearDot.localTable = true;
        clearDot.transparent = 0;
        QTest::newRow("a code table kept once full, under a clear pixel")
            << GifBytes(runs, keptTable) + GifBytes(Solid(QSize(1, 1), a), clearDot).mid(13) << Kept(runs);
        TGifFrame shownAWhile{Solid(QSize(16, 16), b), QPoint(16, 0), -1, 0, 5};
        QTest::newRow("a delay on the second frame: the third not drawn")
            << GifOfFrames(screen, {whole, shownAWhile, TGifFrame{Solid(screen, c), {}}})
            << With(Filled(screen, a), QRect(16, 0, 16, 16), b);
    }
    void composesTheFramesOfAStillPicture() {
        QFETCH(QByteArray, gif);
        QFETCH(QImage, expected);
        TGifReadEnd end = TGifReadEnd::Undecodable;
        TGifReadFacts facts;
        const QImage read = ReadGifFirstPicture(TPictureBytes(gif), PictureSideLimit, TDecodeAsk(), &end, &facts);
        QCOMPARE(end, TGifReadEnd::Picture);
        QVERIFY(!facts.qtLook);
        QCOMPARE(Kept(read), expected);
        QCOMPARE(Kept(ReadGifFirstPicture(TGifTestInput(gif, 3), PictureSideLimit)), expected);
        // Within what its header counts, and in bands of three rows, the file read for each.
        const TPictureHeader header = ReadPictureHeader(gif);
        QCOMPARE(header.Status, TPictureFileStatus::Loaded);
        QVERIFY(facts.workBytes + 32 * expected.width() <= header.WorkBytes);
        const std::int64_t threeRows = 32 * expected.width() + 3 * 4 * expected.width();
        QCOMPARE(Kept(ReadGifFirstPicture(TPictureBytes(gif), PictureSideLimit, TDecodeAsk(), nullptr, nullptr, threeRows)),
                 expected);
        for (const QRect& part : {QRect(5, 3, 20, 17), QRect(30, 0, 2, 32)}) {
            TDecodeAsk ask;
            ask.part = part;
            QCOMPARE(Kept(ReadGifFirstPicture(TPictureBytes(gif), PictureSideLimit, ask, nullptr, nullptr, threeRows)),
                     expected.copy(part));
        }
        // Scaled as the reducer scales the picture.
        TDecodeAsk scaled;
        scaled.scaledTo = QSize(16, 16);
        TPictureReducer reducer(expected.size(), QRect(), scaled.scaledTo);
        for (int y = 0; y < expected.height(); ++y)
            reducer.AddRow(y, reinterpret_cast<const std::uint32_t*>(expected.constScanLine(y)));
        QCOMPARE(ReadGifFirstPicture(TPictureBytes(gif), PictureSideLimit, scaled, nullptr, nullptr, threeRows),
                 reducer.Take());
        const TPictureFileResult loaded = Load(gif);
        QCOMPARE(loaded.Status, TPictureFileStatus::Loaded);
        QVERIFY(!loaded.Damaged);
        QCOMPARE(loaded.Image, expected);
    }

    // A file of several frames cut short in a later one: the frames before it, and what rows it
    // gives, called damaged.
    void showsAPictureOfFramesCutShortAsFarAsItGoes_data() {
        QTest::addColumn<int>("cut");  // bytes past the start of the third tile's descriptor
        QTest::addColumn<int>("shown"); // the tiles shown whole
        QTest::newRow("in the third frame's descriptor") << 6 << 2;
        QTest::newRow("in its colour table") << 10 + 20 << 2;
        QTest::newRow("in its data") << 10 + 48 + 1 + 300 << 2;
        QTest::newRow("in the last frame's data") << -50 << 3;
    }
    void showsAPictureOfFramesCutShortAsFarAsItGoes() {
        QFETCH(int, cut);
        QFETCH(int, shown);
        const QList<TGifFrame> tiles = FourTiles(32);
        const QByteArray whole = GifOfFrames(QSize(64, 64), tiles);
        const qsizetype third = GifOfFrames(QSize(64, 64), tiles.first(2)).size() - 1;
        QCOMPARE(whole[third], char(0x2C));
        const QByteArray gif = whole.left(cut < 0 ? whole.size() + cut : third + cut);
        TGifReadEnd end = TGifReadEnd::Picture;
        const QImage read = ReadGifFirstPicture(TGifTestInput(gif, 7), PictureSideLimit, nullptr, &end);
        QCOMPARE(end, TGifReadEnd::Damaged);
        const TPictureFileResult loaded = Load(gif);
        QCOMPARE(loaded.Status, TPictureFileStatus::Loaded);
        QVERIFY(loaded.Damaged);
        QCOMPARE(loaded.Image, Kept(read));
        // The tiles before, whole; the one cut short from its first row, if any, to no further
        // than its data; nothing of those after.
        const QImage tilesShown = FourTilesShown(32, shown), all = FourTilesShown(32);
        QCOMPARE(loaded.Image.copy(0, 0, 64, 32), tilesShown.copy(0, 0, 64, 32));
        const QRect cutTile(32 * (shown % 2), 32 * (shown / 2), 32, 32);
        const bool anyRow = loaded.Image.copy(cutTile.left(), cutTile.top(), 32, 1) == all.copy(cutTile.left(), cutTile.top(), 32, 1);
        QCOMPARE(anyRow, cut > 10 + 48 + 1 || cut < 0);
        QCOMPARE(qAlpha(loaded.Image.pixel(cutTile.bottomRight())), 0);
        QCOMPARE(qAlpha(loaded.Image.pixel(63, 63)), 0);
    }

    // LZW code sizes of 9 to 11 (codes of ten to twelve bits from the start): decoded, a code past
    // the table's 256 colours naming none. (A size of 12 is refused: inspectsAsTheDecoderReads.)
    void readsCodeSizesUpToEleven_data() {
        QTest::addColumn<QByteArray>("gif");
        QTest::addColumn<QImage>("expected");
        // Bands of one colour between noise that fills the table; one pixel in 16 past the colours.
        const auto index = [](int codeSize) {
            return [codeSize](int x, int y) {
                const quint32 noise = quint32(x * 2654435761u) ^ quint32(y * 40503u);
                const int colours = 1 << codeSize;
                return (x + y) % 16 == 5 ? 256 + int(noise % quint32(colours - 256)) : (x / 8) % 3 == 0 ? y % 256 : int(noise >> 7) % 256;
            };
        };
        const auto expected = [](QSize screen, const QRect& frame, const std::function<int(int, int)>& at) {
            QImage image(screen, QImage::Format_ARGB32_Premultiplied);
            image.fill(0);
            for (int y = frame.top(); y <= std::min(frame.bottom(), screen.height() - 1); ++y)
                for (int x = frame.left(); x <= std::min(frame.right(), screen.width() - 1); ++x) {
                    const int i = at(x - frame.left(), y - frame.top());
                    if (i < 256)
                        image.setPixel(x, y, TableColour(1, i));
                }
            return image;
        };
        const QSize size(120, 70);
        for (int codeSize : {9, 10, 11})
            QTest::addRow("code size %d", codeSize)
                << GifOfCodeSize(size, QRect(QPoint(), size), codeSize, false, index(codeSize))
                << expected(size, QRect(QPoint(), size), index(codeSize));
        QTest::newRow("code size 10, interlaced") << GifOfCodeSize(size, QRect(QPoint(), size), 10, true, index(10))
                                                  << expected(size, QRect(QPoint(), size), index(10));
        const QRect smaller(30, 20, 100, 60);
        QTest::newRow("code size 11, a frame reaching past its screen")
            << GifOfCodeSize(size, smaller, 11, false, index(11)) << expected(size, smaller, index(11));
    }
    void readsCodeSizesUpToEleven() {
        QFETCH(QByteArray, gif);
        QFETCH(QImage, expected);
        TGifReadEnd end = TGifReadEnd::Undecodable;
        const QImage read = ReadGifFirstPicture(TGifTestInput(gif, 5), PictureSideLimit, nullptr, &end);
        const TPictureFileResult loaded = Load(gif);
        QCOMPARE(end, TGifReadEnd::Picture);
        QCOMPARE(Kept(read), expected);
        QCOMPARE(loaded.Status, TPictureFileStatus::Loaded);
        QVERIFY(!loaded.Damaged);
        QCOMPARE(loaded.Image, expected);
    }

    // An animation that loops (its application extension met before the walk past its first block
    // decides) shows its first block alone, as other readers show it, whatever its delays, and its
    // header counts no band to compose in; without one, or with it only after the second block,
    // the blocks are a still picture, composed.
    void showsALoopingAnimationsFirstBlock_data() {
        QTest::addColumn<QByteArray>("gif");
        QTest::addColumn<QImage>("expected");
        QTest::addColumn<TGifBlocks>("blocks");
        using B = TGifBlocks;
        for (const bool control : {false, true}) {
            const QByteArray gif = GifOfFrames(kFourScreens, FourScreens(control));
            const char* delays = control ? "delays of 0" : "no graphic control";
            for (const char* id : {"NETSCAPE2.0", "ANIMEXTS1.0"})
                QTest::addRow("%s, %s", id, delays)
                    << QByteArray(gif).insert(13, ApplicationExtension(id)) << ScreenShown(0) << B::One;
            QTest::addRow("no looping extension, %s: composed", delays) << gif << ScreenShown(3) << B::Several;
        }
        const QList<TGifFrame> frames = FourScreens(false);
        const QByteArray gif = GifOfFrames(kFourScreens, frames);
        const qsizetype afterFirst = GifOfFrames(kFourScreens, frames.first(1)).size() - 1;
        const qsizetype afterSecond = GifOfFrames(kFourScreens, frames.first(2)).size() - 1;
        const QByteArray netscape = ApplicationExtension("NETSCAPE2.0");
        QTest::newRow("the extension after the first block")
            << QByteArray(gif).insert(afterFirst, netscape) << ScreenShown(0) << B::One;
        QTest::newRow("the extension after the second block: composed")
            << QByteArray(gif).insert(afterSecond, netscape) << ScreenShown(3) << B::Several;
        QTest::newRow("another application extension: composed")
            << QByteArray(gif).insert(13, ApplicationExtension("XMP DataXMP")) << ScreenShown(3) << B::Several;
        // Codes wider than a byte, composed a row of codes at a time even for one block.
        const auto first = [](int x, int y) { return (x + 16 * y) % 256; };
        const auto second = [](int x, int y) { return (3 * x + y + 7) % 256; };
        const QRect whole(QPoint(), kFourScreens);
        const QByteArray wide = GifOfCodeSize(kFourScreens, whole, 9, false, first).chopped(1) +
                                GifOfCodeSize(kFourScreens, whole, 9, false, second).mid(13);
        QTest::newRow("NETSCAPE2.0, codes wider than a byte")
            << QByteArray(wide).insert(13, netscape) << Kept(Pattern(kFourScreens, TableOf(1, 256), first)) << B::One;
    }
    void showsALoopingAnimationsFirstBlock() {
        QFETCH(QByteArray, gif);
        QFETCH(QImage, expected);
        QFETCH(TGifBlocks, blocks);
        ShowsWhole(gif, expected);
        if (QTest::currentTestFailed())
            return;
        // The first block's pixels or a quarter of the screen for wide codes, or the whole screen
        // in 32 bits to compose the blocks in; and the rows besides.
        const TGifFirstFrame frame = InspectGifFirstFrame(gif, PictureSideLimit);
        QCOMPARE(frame.blocks, blocks);
        QCOMPARE(GifDecodeBytes(frame), (blocks == TGifBlocks::One ? 1 : 4) * 16 * 16 + 32 * 16);
        if (blocks == TGifBlocks::One && !frame.wideCodes)
            QCOMPARE(Kept(QtsOwn(gif)), expected);
    }

    // A still picture ends with the block with which those composed have covered its screen four
    // times over (a block counted by the pixels its decode goes through, its whole width on the
    // screen's rows): the blocks after it are never read, so their pixels do not show and one cut
    // short among them leaves the picture whole.
    void composesNoMoreThanFourScreens_data() {
        QTest::addColumn<QByteArray>("gif");
        QTest::addColumn<QImage>("expected");
        const QSize screen(256, 256);
        // Block k over the whole screen, its colour in columns 2k and 2k + 1, transparent elsewhere.
        QList<TGifFrame> columns;
        for (int k = 0; k < 100; ++k) {
            const auto column = [k](int x, int) { return x / 2 == k ? 1 : 0; };
            columns << TGifFrame{Pattern(screen, {qRgb(0, 0, 0), BlockColour(k)}, column), {}, 0};
        }
        QImage fourColumns(screen, QImage::Format_ARGB32_Premultiplied);
        fourColumns.fill(0);
        for (int k = 0; k < 4; ++k)
            fourColumns = With(fourColumns, QRect(2 * k, 0, 2, 256), BlockColour(k));
        QTest::newRow("100 blocks over the screen: the first four") << GifOfFrames(screen, columns) << fourColumns;
        const QByteArray five = GifOfFrames(screen, columns.first(5));
        QTest::newRow("a fifth block cut short in its data") << five.left(five.size() - 20) << fourColumns;

        // Sixteen quarter tiles cover it four times: the sixteenth drawn, the seventeenth not.
        QList<TGifFrame> quarters;
        for (int t = 0; t < 17; ++t)
            quarters << TGifFrame{Solid(QSize(128, 128), BlockColour(t)), QPoint(128 * (t % 2), 128 * (t / 2 % 2))};
        QImage lastRound(screen, QImage::Format_ARGB32_Premultiplied);
        for (int q = 0; q < 4; ++q)
            lastRound = With(lastRound, QRect(128 * (q % 2), 128 * (q / 2), 128, 128), BlockColour(12 + q));
        QTest::newRow("seventeen quarter tiles: sixteen") << GifOfFrames(screen, quarters) << lastRound;

        // Blocks of the screen's size but for six columns off its right edge, each decoded whole.
        QList<TGifFrame> hanging;
        for (int k = 0; k < 100; ++k)
            hanging << TGifFrame{Solid(screen, BlockColour(k)), QPoint(250, 0)};
        QImage sixColumns(screen, QImage::Format_ARGB32_Premultiplied);
        sixColumns.fill(0);
        QTest::newRow("100 blocks hanging off the screen: the first four")
            << GifOfFrames(screen, hanging) << With(sixColumns, QRect(250, 0, 6, 256), BlockColour(3));
    }
    void composesNoMoreThanFourScreens() {
        QFETCH(QByteArray, gif);
        QFETCH(QImage, expected);
        ShowsWhole(gif, expected);
    }

    // What a header counts where its frames are composed in bands of 32-bit pixels: the whole
    // screen where the bytes looked at show a second frame; a quarter of it where they end in the
    // first frame's data, or the codes are wider than a byte. The decode keeps within it.
    void countsTheBandOfFramesComposed_data() {
        QTest::addColumn<QByteArray>("gif");
        QTest::addColumn<int>("head"); // the first bytes looked at; all of them when negative
        QTest::addColumn<TGifBlocks>("blocks");
        QTest::addColumn<qint64>("band");
        QTest::newRow("four tiles") << GifOfFrames(QSize(64, 64), FourTiles(32)) << -1 << TGifBlocks::Several
                                    << qint64(4 * 64 * 64);
        QTest::newRow("four tiles, the second's descriptor looked at")
            << GifOfFrames(QSize(64, 64), FourTiles(32)) << int(GifOfFrames(QSize(64, 64), FourTiles(32).first(1)).size() + 4)
            << TGifBlocks::Several << qint64(4 * 64 * 64);
        TGifOptions smaller;
        smaller.screen = QSize(300, 200);
        smaller.at = QPoint(10, 10);
        QTest::newRow("a smaller frame, its data past the bytes looked at")
            << GifBytes(Indexed(150, 100, 256), smaller) << 4000 << TGifBlocks::Unseen << qint64(300 * 200);
        QTest::newRow("codes wider than a byte")
            << GifOfCodeSize(QSize(120, 70), QRect(0, 0, 12, 7), 9, false, [](int x, int) { return x; }) << -1
            << TGifBlocks::One << qint64(120 * 70);
        // Its first block alone, known before its data.
        const TGifFrame noise{Indexed(300, 200, 256), {}};
        QTest::newRow("a looping animation, its first block's data past the bytes looked at")
            << GifOfFrames(QSize(300, 200), {noise, noise}).insert(13, ApplicationExtension("NETSCAPE2.0")) << 4000
            << TGifBlocks::One << qint64(0);
    }
    void countsTheBandOfFramesComposed() {
        QFETCH(QByteArray, gif);
        QFETCH(int, head);
        QFETCH(TGifBlocks, blocks);
        QFETCH(qint64, band);
        const TGifFirstFrame frame = InspectGifFirstFrame(head < 0 ? gif : gif.left(head), PictureSideLimit, gif.size());
        QVERIFY(frame.complete);
        QCOMPARE(frame.blocks, blocks);
        const std::int64_t rows = 32 * frame.screen.width();
        QCOMPARE(GifDecodeBytes(frame), std::max<std::int64_t>(band, frame.wideCodes ? 0 : frame.mostPixels) + rows);
        TGifReadFacts facts;
        TGifReadEnd end = TGifReadEnd::Undecodable;
        QVERIFY(!ReadGifFirstPicture(TPictureBytes(gif), PictureSideLimit, TDecodeAsk(), &end, &facts,
                                     GifDecodeBytes(frame))
                     .isNull());
        QCOMPARE(end, TGifReadEnd::Picture);
        QVERIFY(facts.workBytes > 0 && facts.workBytes + rows <= GifDecodeBytes(frame));
    }
};

QTEST_MAIN(TestGifPicture)
#include "test_gif_picture.moc"
