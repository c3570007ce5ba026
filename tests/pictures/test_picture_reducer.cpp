// The row-by-row scaling of pictures: which size it gives for a part and a smallest size, and that
// each pixel it gives is the rounded mean of its block of premultiplied pixels.
#include "pictures/TPictureReducer.h"

#include <QRandomGenerator>
#include <QTest>

namespace test_picture_reducer {

// Premultiplied pixels of every kind: opaque, transparent and between, in any colour.
QImage Noise(int width, int height, quint32 seed) {
    // The fixed seed gives the same picture on every run. The low, middle and high bytes of each
    // random word give red, green and blue, the top byte gives alpha, and the low three bits force
    // alpha to 0 or 255 one time in eight each, so that fully transparent and fully opaque pixels
    // are common.
    QRandomGenerator random(seed);
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const quint32 bits = random.generate();
            int alpha = int(bits >> 24);
            if ((bits & 7) == 0)
                alpha = 0;
            else if ((bits & 7) == 1)
                alpha = 255;
            // qPremultiply scales each colour by alpha, so no channel exceeds alpha, as the
            // premultiplied format requires.
            line[x] = qPremultiply(qRgba(int(bits & 0xFF), int((bits >> 8) & 0xFF), int((bits >> 16) & 0xFF), alpha));
        }
    }
    return image;
}

// Every row goes to the reducer in order from top to bottom, as the raw 32-bit pixels of its scan
// line, before Take gives the result.
QImage Reduced(const QImage& source, QRect part, QSize atLeast) {
    TPictureReducer reducer(source.size(), part, atLeast);
    for (int y = 0; y < source.height(); ++y)
        reducer.AddRow(y, reinterpret_cast<const std::uint32_t*>(source.constScanLine(y)));
    return reducer.Take();
}

// Each output pixel the mean of its block, summed and rounded (half up) pixel by pixel.
QImage NaiveMeans(const QImage& source, QRect part, int fx, int fy) {
    // Rounding up counts a partial last block; 100 wide in blocks of 3 gives 34.
    const int width = (part.width() + fx - 1) / fx, height = (part.height() + fy - 1) / fy;
    QImage out(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int by = 0; by < height; ++by) {
        for (int bx = 0; bx < width; ++bx) {
            // Clipping to the part trims the last blocks; in that example block 33 starts at x 99
            // and is one pixel wide.
            const QRect block = QRect(part.left() + bx * fx, part.top() + by * fy, fx, fy).intersected(part);
            qint64 sums[4] = {};
            for (int y = block.top(); y <= block.bottom(); ++y) {
                for (int x = block.left(); x <= block.right(); ++x) {
                    const QRgb p = source.pixel(x, y);
                    sums[0] += qAlpha(p);
                    sums[1] += qRed(p);
                    sums[2] += qGreen(p);
                    sums[3] += qBlue(p);
                }
            }
            const qint64 n = qint64(block.width()) * block.height();
            // (2 * sum + n) / (2 * n) is sum / n rounded half up; 255 over two pixels gives (510 +
            // 2) / 4 = 128.
            const auto mean = [n](qint64 sum) { return int((2 * sum + n) / (2 * n)); };
            // qRgba takes red, green, blue, then alpha, so the alpha sum goes last.
            out.setPixel(bx, by, qRgba(mean(sums[1]), mean(sums[2]), mean(sums[3]), mean(sums[0])));
        }
    }
    return out;
}

// Qt runs each slot once for every row that its _data slot adds.
class TestPictureReducer : public QObject {
    Q_OBJECT

private slots:
    void outputSize_data() {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QRect>("part");
        QTest::addColumn<QSize>("atLeast");
        QTest::addColumn<QSize>("expected");
        // With no part and no smallest size, the whole picture is kept at its own size.
        QTest::newRow("no smallest size: as it is") << QSize(100, 80) << QRect() << QSize() << QSize(100, 80);
        // A smallest size above the picture's never enlarges it.
        QTest::newRow("larger than the picture") << QSize(100, 80) << QRect() << QSize(200, 90) << QSize(100, 80);
        // 8192 / 8 is exactly 1024, so the factor is 8.
        QTest::newRow("an eighth") << QSize(8192, 8192) << QRect() << QSize(1024, 1024) << QSize(1024, 1024);
        // The side is divided by the largest factor that still leaves at least the smallest size:
        // 8 gives 1024, under 1025, so 7 gives ceil(8192 / 7) = 1171.
        QTest::newRow("just under an eighth") << QSize(8192, 8192) << QRect() << QSize(1025, 1025) << QSize(1171, 1171);
        // Width: 3 gives ceil(1000 / 3) = 334, and 4 gives 250, too few. Height: 3 gives 234, too
        // few, so 2 gives 350.
        QTest::newRow("partial blocks at the ends")
            << QSize(1000, 700) << QRect() << QSize(300, 300) << QSize(334, 350);
        // Width 1920 / 19 rounds up to 102, while 20 gives 96. Height 1080 / 3 gives 360, under
        // 500, so 2 gives 540.
        QTest::newRow("each side its own factor") << QSize(1920, 1080) << QRect() << QSize(100, 500) << QSize(102, 540);
        QTest::newRow("one pixel wide") << QSize(1, 5000) << QRect() << QSize(1, 100) << QSize(1, 100);
        // The part's own size counts: 400 / 4 = 100 wide and 300 / 3 = 100 high.
        QTest::newRow("a part") << QSize(1000, 700) << QRect(100, 50, 400, 300) << QSize(100, 100) << QSize(100, 100);
        QTest::newRow("a part at its own size")
            << QSize(1000, 700) << QRect(999, 0, 1, 700) << QSize() << QSize(1, 700);
        // The part is clipped to the picture, leaving the 10 x 10 at its corner.
        QTest::newRow("a part over the edges") << QSize(100, 80) << QRect(90, 70, 50, 50) << QSize() << QSize(10, 10);
        // A part wholly outside leaves nothing: an empty output.
        QTest::newRow("a part outside") << QSize(100, 80) << QRect(200, 200, 10, 10) << QSize() << QSize(0, 0);
        // Even a smallest size of 1 x 1 leaves 4 x 4 of this picture, 8192 / 2048 a side.
        QTest::newRow("a block no larger than its sums hold")
            << QSize(8192, 8192) << QRect() << QSize(1, 1) << QSize(4, 4);
    }
    void outputSize() {
        QFETCH(QSize, source);
        QFETCH(QRect, part);
        QFETCH(QSize, atLeast);
        QFETCH(QSize, expected);
        // The size is known from the constructor alone; no row is needed.
        TPictureReducer reducer(source, part, atLeast);
        QCOMPARE(reducer.OutputSize(), expected);
    }

    void meansOfBlocks_data() {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QRect>("part");
        QTest::addColumn<QSize>("atLeast");
        // The factors the reducer must choose for the row; they set the size and blocks of the
        // reference means.
        QTest::addColumn<int>("fx");
        QTest::addColumn<int>("fy");
        QTest::newRow("unreduced") << QSize(37, 23) << QRect() << QSize() << 1 << 1;
        QTest::newRow("halves") << QSize(64, 48) << QRect() << QSize(32, 24) << 2 << 2;
        // 3 gives 34 x 24, not below 33 x 23, so the blocks at the right and bottom ends are
        // partial.
        QTest::newRow("thirds with partial blocks") << QSize(100, 71) << QRect() << QSize(33, 23) << 3 << 3;
        QTest::newRow("rows only") << QSize(40, 90) << QRect() << QSize(40, 10) << 1 << 9;
        QTest::newRow("columns only") << QSize(90, 40) << QRect() << QSize(10, 40) << 9 << 1;
        QTest::newRow("blocks of six") << QSize(97, 61) << QRect() << QSize(16, 10) << 6 << 6;
        QTest::newRow("one block") << QSize(50, 30) << QRect() << QSize(1, 1) << 50 << 30;
        // Neighbouring factors, 181 and 182, so that both sides of a boundary in the reducer's
        // sums are tried.
        QTest::newRow("blocks of 181") << QSize(362, 3) << QRect() << QSize(2, 3) << 181 << 1;
        QTest::newRow("blocks of 182") << QSize(364, 3) << QRect() << QSize(2, 3) << 182 << 1;
        QTest::newRow("blocks wider than a row's sums hold") << QSize(700, 4) << QRect() << QSize(2, 2) << 350 << 2;
        QTest::newRow("blocks taller than a column's sums hold") << QSize(9, 700) << QRect() << QSize(3, 2) << 3 << 350;
        QTest::newRow("a part inside") << QSize(120, 90) << QRect(13, 7, 80, 60) << QSize(20, 15) << 4 << 4;
        QTest::newRow("a part at the top-left corner")
            << QSize(120, 90) << QRect(0, 0, 31, 17) << QSize(10, 5) << 3 << 3;
        QTest::newRow("a part at the bottom-right corner")
            << QSize(120, 90) << QRect(89, 59, 31, 31) << QSize(10, 10) << 3 << 3;
        // Clipped to the picture, the part is (100, 0) 20 x 25, and 20 / 4 = 25 / 5 = 5.
        QTest::newRow("a part over the edges") << QSize(120, 90) << QRect(100, -5, 40, 30) << QSize(5, 5) << 4 << 5;
    }
    void meansOfBlocks() {
        QFETCH(QSize, source);
        QFETCH(QRect, part);
        QFETCH(QSize, atLeast);
        QFETCH(int, fx);
        QFETCH(int, fy);
        // The seed is built from width and factor, so each row gets its own noise, the same on
        // every run.
        const QImage picture = Noise(source.width(), source.height(), quint32(source.width() * 1000 + fx));
        // A null part stands for the whole picture. Any other part is clipped to it, as the
        // reducer does, so that the reference averages the same pixels.
        const QRect kept = part.isNull() ? picture.rect() : part.intersected(picture.rect());
        const QImage reduced = Reduced(picture, part, atLeast);
        QCOMPARE(reduced.format(), QImage::Format_ARGB32_Premultiplied);
        const QImage expected = NaiveMeans(picture, kept, fx, fy);
        // Sizes are compared first, so the pixel loop reads only pixels both images have.
        QCOMPARE(reduced.size(), expected.size());
        // Only the first differing pixel is reported, both values in hex as AARRGGBB.
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x)
                if (reduced.pixel(x, y) != expected.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("at %1,%2: %3, not %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(reduced.pixel(x, y), 8, 16, QLatin1Char('0'))
                                         .arg(expected.pixel(x, y), 8, 16, QLatin1Char('0'))));
    }

    // Premultiplied means: a transparent pixel adds nothing to its block's colour, and a colour
    // half covered keeps its hue at half the alpha.
    void meansArePremultiplied() {
        // A 2 x 1 picture with a smallest size of 1 x 1 reduces to one pixel, the mean of both.
        QImage picture(2, 1, QImage::Format_ARGB32_Premultiplied);
        picture.setPixel(0, 0, qRgba(255, 0, 0, 255));
        picture.setPixel(1, 0, qRgba(0, 0, 0, 0));
        // Red and alpha are each (255 + 0) / 2 = 127.5, rounded up to 128.
        QCOMPARE(Reduced(picture, QRect(), QSize(1, 1)).pixel(0, 0), qRgba(128, 0, 0, 128));

        picture.setPixel(1, 0, qPremultiply(qRgba(0, 0, 255, 51)));
        // (255 + 0) / 2, (0 + 51) / 2 rounded up, alpha (255 + 51) / 2.
        QCOMPARE(Reduced(picture, QRect(), QSize(1, 1)).pixel(0, 0), qRgba(128, 0, 26, 153));
    }

    // What lies outside the part is never looked at.
    void rowsOutsideThePartAreNotRead() {
        const QImage picture = Noise(30, 30, 7);
        const QRect part(0, 10, 30, 10);
        // Part 30 x 10 with a smallest size of 10 x 5 gives factors 3 and 2, which are the ones
        // the reference uses.
        TPictureReducer reducer(picture.size(), part, QSize(10, 5));
        // Rows outside the part are handed over as null pointers, so a reducer that read them
        // would fail here.
        for (int y = 0; y < picture.height(); ++y)
            reducer.AddRow(y, part.contains(0, y) ? reinterpret_cast<const std::uint32_t*>(picture.constScanLine(y))
                                                  : nullptr);
        QCOMPARE(reducer.Take(), NaiveMeans(picture, part, 3, 2));
    }

    // Rows that never came (a file cut short): the block row they end in is the mean of the rows
    // that did, those below are transparent; blocks of fewer rows than a column's sums hold
    // (256), and of more.
    void aReadingCutShortEndsInTheRowsThatCame_data() {
        QTest::addColumn<int>("fy");
        QTest::addColumn<int>("rowsCome");
        // Six rows in blocks of 4 give one full block row, one made of the 2 rows that came, and
        // one transparent row.
        QTest::newRow("blocks of 4 rows, 6 come") << 4 << 6;
        QTest::newRow("blocks of 300 rows, 556 come") << 300 << 556;
        QTest::newRow("blocks of 300 rows, 512 come") << 300 << 512;
    }
    void aReadingCutShortEndsInTheRowsThatCame() {
        QFETCH(int, fy);
        QFETCH(int, rowsCome);
        // Width 20 with 10 wanted gives factor 2; height fy * 3 with 3 wanted gives factor fy.
        const QImage picture = Noise(20, fy * 3, 11);
        TPictureReducer reducer(picture.size(), QRect(), QSize(10, 3));
        // Rows from rowsCome onwards are never added, and Take is still called.
        for (int y = 0; y < rowsCome; ++y)
            reducer.AddRow(y, reinterpret_cast<const std::uint32_t*>(picture.constScanLine(y)));
        const QImage reduced = reducer.Take();
        // The reference averages only the rows that came, so it has ceil(rowsCome / fy) rows; 6 /
        // 4 gives 2.
        const QImage came = NaiveMeans(picture.copy(0, 0, 20, rowsCome), QRect(0, 0, 20, rowsCome), 2, fy);
        QCOMPARE(reduced.size(), QSize(10, 3));
        QCOMPARE(reduced.copy(0, 0, 10, came.height()), came);
        // Premultiplied transparent is 0 in every channel, so rows with no data compare equal to
        // 0.
        for (int y = came.height(); y < reduced.height(); ++y)
            for (int x = 0; x < reduced.width(); ++x)
                QCOMPARE(reduced.pixel(x, y), 0u);
    }
};

} // namespace test_picture_reducer

using test_picture_reducer::TestPictureReducer;

// QTEST_MAIN makes the application and runs every private slot. The .moc include builds the
// Q_OBJECT class declared in this .cpp.
QTEST_MAIN(TestPictureReducer)
#include "test_picture_reducer.moc"
