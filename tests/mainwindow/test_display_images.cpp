/*
 * Tests for the bitmap helpers behind the counter display: cutting a digit strip into fifteen
 * glyph cells with a colour key, loading built-in pictures by name, filling the shared image
 * tables, and drawing frames and bars. The strip and keying tests build small synthetic images
 * whose pixels are predictable. The table tests call LoadDisplayImages and read the global tables
 * it fills. Because cleanup runs FreeDisplayImages after every test function, each table test
 * loads the images again instead of relying on an earlier one.
 */
#include "mainwindow/BitmapOperations.h"
#include "mainwindow/BuiltinPictures.h"
#include "mainwindow/DisplayImages.h"

#include <QPainter>
#include <QTest>

namespace {

constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Black = 0xFF000000;

// A strip of `width` x 3 whose column x has the grey value x (so every cell is recognisable),
// with the top-left pixel and one more pixel white.
QImage GreyRampStrip(int width) {
    QImage strip(width, 3, QImage::Format_ARGB32);
    for (int y = 0; y < strip.height(); ++y)
        for (int x = 0; x < width; ++x)
            strip.setPixel(x, y, qRgb(x, x, x));
    // The top-left pixel is the one the colour-key tests read as the key, so white becomes the key
    // colour.
    strip.setPixel(0, 0, White);
    strip.setPixel(20, 2, qRgba(255, 255, 255, 128)); // same colour, other alpha
    return strip;
}

QImage Canvas(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(White);
    return image;
}

// Rows of '#' (black) and '.' (white) for a small canvas.
QString Pattern(const QImage& image) {
    QString rows;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            rows += image.pixel(x, y) == Black ? u'#' : u'.';
        rows += u'\n';
    }
    return rows;
}

} // namespace

class TestDisplayImages : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test function, so the global tables never carry over from one test to the
    // next.
    void cleanup() { FreeDisplayImages(); }

    void stripIsCutIntoFifteenCells_data() {
        QTest::addColumn<int>("stripWidth");
        QTest::addColumn<int>("glyphWidth");
        // The glyph width is the strip width divided by 15, rounded down: 240 gives 16, 239 gives
        // 15, and 15 gives 1.
        QTest::newRow("exact") << 240 << 16;
        // The 14 columns beyond 15 x 15 belong to no glyph.
        QTest::newRow("239 wide") << 239 << 15;
        QTest::newRow("15 wide") << 15 << 1;
    }
    void stripIsCutIntoFifteenCells() {
        QFETCH(int, stripWidth);
        QFETCH(int, glyphWidth);
        CounterImageEntry entry;
        QImage strip = GreyRampStrip(stripWidth);
        SetCounterImageFromBitmap(entry, strip, true);
        QCOMPARE(entry.StripWidth, stripWidth);
        QCOMPARE(entry.StripHeight, 3);
        QCOMPARE(entry.GlyphWidth, glyphWidth);
        QCOMPARE(entry.GlyphHeight, 3);
        // Passing true selects the transparent glyphs, and the entry records that choice.
        QVERIFY(entry.UseTransparent);
        for (int g = 0; g < 15; ++g) {
            QCOMPARE(entry.GlyphImages[g].size(), QSize(glyphWidth, 3));
            // Bottom row: no white pixel was put there except at x = 20.
            const int x = g * glyphWidth + glyphWidth - 1;
            // Column 20 holds the half-transparent white pixel instead of its ramp grey, so it is
            // not compared.
            if (x != 20)
                QCOMPARE(entry.GlyphImages[g].pixel(glyphWidth - 1, 2), qRgb(x, x, x));
        }
    }

    void colourKeyTakesTheTopLeftColour() {
        CounterImageEntry entry;
        QImage strip = GreyRampStrip(240);
        SetCounterImageFromBitmap(entry, strip, false);
        // The opaque variant keeps white; the transparent one clears it whatever its alpha.
        QCOMPARE(entry.StripImage.pixel(0, 0), White);
        // A keyed pixel becomes 0, fully transparent black, not just white with alpha 0.
        QCOMPARE(entry.StripImageTransparent.pixel(0, 0), 0u);
        QCOMPARE(QColor::fromRgba(entry.StripImage.pixel(20, 2)).alpha(), 128);
        // The key matches on colour alone, so the half-alpha white at (20, 2) is cleared as well.
        QCOMPARE(entry.StripImageTransparent.pixel(20, 2), 0u);
        // Column 20 falls in glyph 1 at x = 20 - 16 = 4, which shows the glyph copies carry the
        // keying.
        QCOMPARE(entry.GlyphImagesTransparent[1].pixel(20 - 16, 2), 0u);
        QCOMPARE(entry.GlyphImages[1].pixel(4, 2) & RGB_MASK, White & RGB_MASK);
        // Other colours stay, and the caller's strip has been keyed too.
        QCOMPARE(entry.StripImageTransparent.pixel(100, 1), qRgb(100, 100, 100));
        QCOMPARE(strip.pixel(0, 0), 0u);
    }

    void colourKeyOutsideTheBitmapChangesNothing() {
        QImage image = Canvas(4, 4);
        // x = 4 is one past the right edge of a 4-wide image.
        MakeColorTransparent(image, 4, 0);
        QCOMPARE(image.pixel(0, 0), White);
        QImage empty;
        // A null image with (0, 0) is outside too, and must stay null instead of being allocated.
        MakeColorTransparent(empty, 0, 0);
        QVERIFY(empty.isNull());
    }

    void emptyStripKeepsOldGlyphsUnused() {
        CounterImageEntry entry;
        QImage strip = GreyRampStrip(240);
        SetCounterImageFromBitmap(entry, strip, false);
        QImage nothing;
        // A null strip sets the sizes to zero but leaves the earlier glyph images in place; with
        // GlyphWidth 0 they are not used.
        SetCounterImageFromBitmap(entry, nothing, false);
        QCOMPARE(entry.StripWidth, 0);
        QCOMPARE(entry.GlyphWidth, 0);
        QCOMPARE(entry.GlyphHeight, 0);
        // 16 x 3 is the cell size left by the earlier 240-wide ramp.
        QCOMPARE(entry.GlyphImages[0].size(), QSize(16, 3));
    }

    void everyBuiltinPictureLoadsByName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        for (const char* strip :
             {"7seg_mini_green", "7seg_mini_red", "7seg_mini_yellow", "7seg_mini_blink_red", "7seg_mini_blink_blue"})
            QTest::newRow(strip) << QString::fromLatin1(strip) << QSize(240, 21);
        for (const char* icon : {"BIG", "NBB", "SBB", "HBB", "REG", "MID", "ART", "AT", "RT", "CT", "SIN", "NEW", "ETC",
                                 "ChanceZone", "ChanceBonus", "Reserve", "NowChecking", "UnMatch"})
            QTest::newRow(icon) << QStringLiteral("BonusTypeIcon_") + QLatin1String(icon) << QSize(28, 12);
        QTest::newRow("slump number") << "SlumpNumber" << QSize(77, 12);
        QTest::newRow("arrow hriz") << "BonusChainArrowHriz" << QSize(14, 11);
        QTest::newRow("arrow vert") << "BonusChainArrowVert" << QSize(19, 14);
        // Names match whatever their letter case.
        QTest::newRow("any case") << "7SEG_MINI_GREEN" << QSize(240, 21);
    }
    void everyBuiltinPictureLoadsByName() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QImage picture;
        QVERIFY(LoadBitmapFromResource(picture, name));
        QCOMPARE(picture.size(), size);
        // Every built-in picture has an alpha channel once loaded.
        QVERIFY(picture.hasAlphaChannel());
        // Drawn the same every time.
        QCOMPARE(BuiltinPicture(name), picture);
    }

    void unknownPictureLeavesTheBitmap() {
        QImage picture = Canvas(3, 3);
        // On failure the call returns false and leaves the target at its earlier 3 x 3 size.
        QVERIFY(!LoadBitmapFromResource(picture, u"NoSuchPicture"));
        QCOMPARE(picture.size(), QSize(3, 3));
    }

    void builtinStripsHaveADistinctKeyAndLitSegments_data() {
        QTest::addColumn<int>("entry");
        for (int i = 0; i < 5; ++i)
            QTest::newRow(qPrintable(QString::number(i))) << i;
    }
    void builtinStripsHaveADistinctKeyAndLitSegments() {
        QFETCH(int, entry);
        LoadDisplayImages();
        const CounterImageEntry& e = CounterImageTable[entry];
        QCOMPARE(e.GlyphWidth, 16);
        QCOMPARE(e.GlyphHeight, 21);
        // The built-in strips select the opaque glyphs, yet their transparent copies are filled as
        // well.
        QVERIFY(!e.UseTransparent);
        // The background is the key: keyed, it vanishes, while the lit "8" keeps its segments.
        const QImage& eight = e.GlyphImagesTransparent[8];
        QCOMPARE(qAlpha(eight.pixel(0, 0)), 0);
        // (7, 10) lies in the middle of a 16 x 21 cell, where an 8 lights its middle segment.
        QCOMPARE(qAlpha(eight.pixel(7, 10)), 255); // middle segment
        const QImage& blank = e.GlyphImages[11];
        // Glyph 11 draws an unlit cell, so the same spot differs from the lit 8.
        QVERIFY(blank.pixel(7, 10) != eight.pixel(7, 10));
        // Each glyph differs from every other.
        for (int a = 0; a < 15; ++a)
            for (int b = a + 1; b < 15; ++b)
                QVERIFY2(e.GlyphImages[a] != e.GlyphImages[b], qPrintable(QStringLiteral("%1 %2").arg(a).arg(b)));
    }

    void tableSlots() {
        LoadDisplayImages();
        // After loading, only slots 0 to 4 hold a usable strip; every later slot up to the table
        // size does not.
        for (int i = 5; i < CounterImageTableSize; ++i)
            QVERIFY(!UsableCounterImageEntry(i));
        QVERIFY(UsableCounterImageEntry(4));
        QVERIFY(!UsableCounterImageEntry(-1));
        // Both -1 and 20 are rejected instead of being read out of range.
        QVERIFY(!UsableCounterImageEntry(20));
        // Reserve slots share one picture; the last eight are empty transparent 24 x 12.
        for (int i = 16; i <= 21; ++i)
            QCOMPARE(BonusTypeIconTable[i], BonusTypeIconTable[15]);
        QVERIFY(BonusTypeIconTable[15] != BonusTypeIconTable[22]);
        QVERIFY(BonusTypeIconTable[22] != BonusTypeIconTable[23]);
        // Slots 24 to 31 read 0 at (5, 5), meaning transparent black.
        for (int i = 24; i < 32; ++i) {
            QCOMPARE(BonusTypeIconTable[i].size(), QSize(24, 12));
            QCOMPARE(BonusTypeIconTable[i].pixel(5, 5), 0u);
        }
        QCOMPARE(SlumpNumberImage.size(), QSize(77, 12));
        QCOMPARE(BonusChainArrowHrizImage.size(), QSize(14, 11));
        QCOMPARE(BonusChainArrowVertImage.size(), QSize(19, 14));
    }

    void slumpGlyphsAndArrowShafts() {
        LoadDisplayImages();
        // The blank glyph (the eleventh) draws nothing; every digit draws something.
        QCOMPARE(SlumpNumberImage.copy(70, 0, 7, 12), BuiltinPicture(u"SlumpNumber").copy(70, 0, 7, 12));
        for (int x = 70; x < 77; ++x)
            for (int y = 0; y < 12; ++y)
                QCOMPARE(qAlpha(SlumpNumberImage.pixel(x, y)), 0);
        for (int d = 0; d < 10; ++d)
            QVERIFY(SlumpNumberImage.copy(d * 7, 0, 7, 12) != SlumpNumberImage.copy(70, 0, 7, 12));
        // The graph stretches column 11 (row 11) of the shaft: its neighbours look the same.
        const QImage& h = BonusChainArrowHrizImage;
        for (int y = 0; y < h.height(); ++y)
            QCOMPARE(h.pixel(10, y), h.pixel(11, y));
        const QImage& v = BonusChainArrowVertImage;
        for (int x = 0; x < v.width(); ++x)
            QCOMPARE(v.pixel(x, 10), v.pixel(x, 11));
        // The stretched shaft pixels are opaque, so stretching them draws a solid line.
        QVERIFY(qAlpha(h.pixel(11, 5)) == 255 && qAlpha(v.pixel(9, 11)) == 255);
    }

    void frameBox_data() {
        QTest::addColumn<int>("thickness");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("none") << 0 << QString(".....\n").repeated(5);
        // DrawFrameBox takes inclusive corners: 0 to 4 covers all five pixels of each side.
        QTest::newRow("one") << 1 << "#####\n#...#\n#...#\n#...#\n#####\n";
        // Thickness 2 on a 5 x 5 box leaves only the centre pixel white.
        QTest::newRow("two") << 2 << "#####\n#####\n##.##\n#####\n#####\n";
    }
    void frameBox() {
        QFETCH(int, thickness);
        QFETCH(QString, pattern);
        QImage image = Canvas(5, 5);
        QPainter painter(&image);
        // The last argument is the opacity, full here; barOpacityBlends shows 0.5 blending.
        DrawFrameBox(painter, 0, 0, 4, 4, Black, thickness, 1.0f);
        painter.end();
        QCOMPARE(Pattern(image), pattern);
    }

    void frameBoxTenByTen() {
        QImage image = Canvas(10, 10);
        QPainter painter(&image);
        DrawFrameBox(painter, 0, 0, 9, 9, Black, 2, 1.0f);
        painter.end();
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) {
                // With thickness 2, rows and columns 0, 1, 8 and 9 form the band, and the inner 6
                // x 6 stays white.
                const bool band = y <= 1 || y >= 8 || x <= 1 || x >= 8;
                QCOMPARE(image.pixel(x, y) == Black, band);
            }
    }

    void bars_data() {
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<QString>("pattern");
        // FillVertBar(x 1, y 1..2, width 2); FillHorzBar(x 1..3, y 2, height 1)
        QTest::newRow("vertical") << true << ".....\n.##..\n.##..\n.....\n";
        QTest::newRow("horizontal") << false << ".....\n.....\n.###.\n.....\n";
    }
    void bars() {
        QFETCH(bool, vertical);
        QFETCH(QString, pattern);
        QImage image = Canvas(5, 4);
        QPainter painter(&image);
        if (vertical)
            FillVertBar(painter, 1, 1, 2, Black, 2, 1.0f);
        else
            FillHorzBar(painter, 1, 2, 3, Black, 1, 1.0f);
        painter.end();
        QCOMPARE(Pattern(image), pattern);
    }

    void barOpacityBlends() {
        QImage image = Canvas(2, 2);
        QPainter painter(&image);
        painter.setPen(QColor(Qt::red));
        // Black at opacity 0.5 over white should give a red channel near 128.
        FillVertBarFloat(painter, 0.0f, 0.0f, 1.0f, Black, 2, 0.5f);
        // The bar helpers leave the painter's pen as they found it.
        QCOMPARE(painter.pen().color(), QColor(Qt::red));
        painter.end();
        // One step of rounding is allowed around 255 / 2.
        QVERIFY(qAbs(qRed(image.pixel(0, 0)) - 128) <= 1);
    }
};

QTEST_MAIN(TestDisplayImages)
#include "test_display_images.moc"
