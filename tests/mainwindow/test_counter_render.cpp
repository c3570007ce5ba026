#include "mainwindow/BuiltinPictures.h"
#include "mainwindow/CounterRender.h"
#include "mainwindow/DisplayImages.h"
#include "mainwindow/TCounterSettings.h"

#include <QTest>

namespace {

// The glyph each cell of a digit image shows: its character, or '#' for an empty cell.
QString CellsOf(const QImage& image, const CounterImageEntry& entry) {
    QString cells;
    const auto& glyphs = entry.UseTransparent ? entry.GlyphImagesTransparent : entry.GlyphImages;
    const QImage normalized = image.convertToFormat(QImage::Format_ARGB32);
    for (int x = 0; x < image.width(); x += entry.GlyphWidth) {
        const QImage cell = normalized.copy(x, 0, entry.GlyphWidth, entry.GlyphHeight);
        QChar c = u'?';
        for (int g = 0; g < 15; ++g)
            if (cell == glyphs[g].convertToFormat(QImage::Format_ARGB32))
                c = CounterGlyphChars[g];
        bool empty = true;
        for (int y = 0; y < cell.height() && empty; ++y)
            for (int xx = 0; xx < cell.width(); ++xx)
                if (qAlpha(cell.pixel(xx, y)) != 0)
                    empty = false;
        if (empty)
            c = u'#';
        cells += c;
    }
    return cells;
}

} // namespace

class TestCounterRender : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { LoadDisplayImages(); }
    void cleanupTestCase() { FreeDisplayImages(); }

    void digitCells_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("baseDigits");
        QTest::addColumn<int>("imageIndex");
        QTest::addColumn<QString>("cells");
        QTest::newRow("right-aligned, blanks left") << "7" << 5 << 0 << "    7";
        QTest::newRow("longer than the base") << "1234567" << 5 << 0 << "1234567";
        QTest::newRow("minus") << "-12" << 5 << 1 << "  -12";
        QTest::newRow("fraction") << "1/273.5" << 7 << 2 << "1/273.5";
        QTest::newRow("percent") << " 97.8%" << 6 << 3 << " 97.8%";
        QTest::newRow("no glyph leaves the cell empty") << "1a2" << 4 << 4 << " 1#2";
        QTest::newRow("empty string") << "" << 2 << 0 << "  ";
    }
    void digitCells() {
        QFETCH(QString, text);
        QFETCH(int, baseDigits);
        QFETCH(int, imageIndex);
        QFETCH(QString, cells);
        const QImage image = DrawCounterDigitImage(text, baseDigits, imageIndex);
        const CounterImageEntry& entry = CounterImageTable[imageIndex];
        QCOMPARE(image.size(), QSize(int(cells.size()) * 16, 21));
        QCOMPARE(CellsOf(image, entry), cells);
    }

    // An index outside the table or an entry without a strip draws as empty, never out of range.
    void unusableEntryDrawsNothing_data() {
        QTest::addColumn<int>("imageIndex");
        QTest::newRow("negative") << -1;
        QTest::newRow("empty built-in slot") << 7;
        QTest::newRow("user strip not loaded") << 10;
        QTest::newRow("never created") << 18;
        QTest::newRow("past the table") << 20;
        QTest::newRow("far past the table") << 1000;
    }
    void unusableEntryDrawsNothing() {
        QFETCH(int, imageIndex);
        QVERIFY(DrawCounterDigitImage(u"123", 5, imageIndex).isNull());
    }

    void userStripDrawsItsTransparentGlyphs() {
        QImage strip = BuiltinPicture(u"7seg_mini_yellow");
        SetCounterImageFromBitmap(CounterImageTable[12], strip, true);
        const QImage image = DrawCounterDigitImage(u"8", 2, 12);
        QCOMPARE(CellsOf(image, CounterImageTable[12]), QStringLiteral(" 8"));
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QImage nothing;
        SetCounterImageFromBitmap(CounterImageTable[12], nothing, false);
        QVERIFY(DrawCounterDigitImage(u"8", 2, 12).isNull());
    }

    void textOrigin_data() {
        QTest::addColumn<int>("align");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        // 100 x 30 area, text 40 x 10, margin 4, outline 2.
        QTest::newRow("leading") << int(TTextAlign::Leading) << 6.0 << 6.0;
        QTest::newRow("center") << int(TTextAlign::Center) << 29.0 << 9.0;
        QTest::newRow("trailing") << int(TTextAlign::Trailing) << 54.0 << 14.0;
    }
    void textOrigin() {
        QFETCH(int, align);
        QFETCH(double, x);
        QFETCH(double, y);
        TCounterTextDraw draw;
        draw.Width = 100;
        draw.Height = 30;
        draw.Margin = 4;
        draw.BorderThickness = 2;
        draw.AlignHriz = TTextAlign(align);
        draw.AlignVert = TTextAlign(align);
        const QPointF origin = CounterTextOrigin(draw, 40, 10);
        QCOMPARE(origin.x(), x);
        QCOMPARE(origin.y(), y);
    }

    void textImageHasBackgroundTextAndOutline() {
        TCounterTextDraw draw;
        draw.Text = QStringLiteral("888");
        draw.Font.setPixelSize(14);
        draw.FontColor = 0xFF000000;
        draw.BorderColor = 0xFFFF0000;
        draw.BackColor = 0xFF0000FF;
        draw.BorderThickness = 1;
        draw.Width = 60;
        draw.Height = 20;
        const QImage image = DrawCounterTextImage(draw).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(60, 20));
        QCOMPARE(image.pixel(59, 19), 0xFF0000FFu);
        int red = 0, black = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 60; ++x) {
                red += image.pixel(x, y) == 0xFFFF0000u;
                black += image.pixel(x, y) == 0xFF000000u;
            }
        QVERIFY(red > 0);
        QVERIFY(black > 0);
        draw.Width = 0;
        QVERIFY(DrawCounterTextImage(draw).isNull());
    }

    void lookSlot_data() {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("imageType");
        QTest::addColumn<int>("inBonus");
        QTest::addColumn<int>("slot");
        QTest::newRow("games follow the state")
            << int(cgtGames) << int(citBlinkOFF) << int(cibtREG) << int(clsBlinkOFF);
        QTest::newRow("payout check") << int(cgtBonusValue) << int(citPayoutCheck) << 0 << int(clsPayoutCheck);
        // An in-bonus counter follows the bonus in progress whatever its state: REG is BlinkON.
        QTest::newRow("in bonus REG") << int(cgtInBonus) << int(citAlwaysON) << int(cibtREG) << int(clsBlinkON);
        QTest::newRow("in bonus normal") << int(cgtInBonus) << int(citBlinkON) << int(cibtNormal) << int(clsNormal);
        QTest::newRow("damaged state") << int(cgtGames) << 200 << 0 << int(clsNormal);
        QTest::newRow("damaged bonus") << int(cgtInBonus) << 0 << 9 << int(clsNormal);
    }
    void lookSlot() {
        QFETCH(int, group);
        QFETCH(int, imageType);
        QFETCH(int, inBonus);
        QFETCH(int, slot);
        TCounterSettings s;
        s.workCounterGroupType = TCounterGroupType(group);
        s.workCounterImageType = TCounterImageType(imageType);
        s.workCounterInBonusType = TCounterInBonusType(inBonus);
        QCOMPARE(int(s.LookSlot()), slot);
    }

    void defaultImageIndexes() {
        QCOMPARE(DefaultCounterImageIndexes(cgtGames), (TCounterImageIndexes{0, 3, 3, 0, 4}));
        QCOMPARE(DefaultCounterImageIndexes(cgtBonusRatio), (TCounterImageIndexes{0, 3, 3, 0, 4}));
        QCOMPARE(DefaultCounterImageIndexes(cgtInBonus), (TCounterImageIndexes{0, 0, 0, 0, 4}));
    }
};

QTEST_MAIN(TestCounterRender)
#include "test_counter_render.moc"
