#include "mainwindow/BuiltinPictures.h"
#include "mainwindow/CounterRender.h"
#include "mainwindow/DisplayImages.h"
#include "mainwindow/DisplayItemLook.h"
#include "mainwindow/TCounterSettings.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStaticText>
#include <QTest>

#include <algorithm>
#include <cstdlib>

namespace {

// An outlined text drawn the plain way: the text in the border colour at every offset of the
// square around its place, then the text itself.
QImage OutlinedAtEveryOffset(const TCounterTextDraw& draw) {
    QImage image(draw.Width, draw.Height, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor::fromRgba(draw.BackColor));
    QStaticText text(draw.Text);
    text.setTextFormat(Qt::PlainText);
    text.prepare(QTransform(), draw.Font);
    const QPointF origin = CounterTextOrigin(draw, text.size().width(), QFontMetricsF(draw.Font).height());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(draw.Font);
    const int t = draw.BorderThickness;
    painter.setPen(QColor::fromRgba(draw.BorderColor));
    for (int i = -t; i <= t; ++i)
        for (int j = -t; j <= t; ++j)
            if (i != 0 || j != 0)
                painter.drawStaticText(origin + QPointF(i, j), text);
    painter.setPen(QColor::fromRgba(draw.FontColor));
    painter.drawStaticText(origin, text);
    return image;
}

// Black 14-pixel text outlined 1 pixel in red on blue.
TCounterTextDraw OutlinedOnBlue(const QString& text, int width, int height) {
    TCounterTextDraw draw;
    draw.Text = text;
    draw.Font.setPixelSize(14);
    draw.FontColor = 0xFF000000;
    draw.BorderColor = 0xFFFF0000;
    draw.BackColor = 0xFF0000FF;
    draw.BorderThickness = 1;
    draw.Width = width;
    draw.Height = height;
    return draw;
}

// How many pixels of two pictures of one size differ by more than `step` in a channel.
int PixelsApart(const QImage& a, const QImage& b, int step) {
    const QImage x = a.convertToFormat(QImage::Format_ARGB32), y = b.convertToFormat(QImage::Format_ARGB32);
    int apart = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            apart += std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                               std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))}) > step;
        }
    return apart;
}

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
        TCounterTextDraw draw = OutlinedOnBlue(QStringLiteral("888"), 60, 20);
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

    // Items that look alike share one drawing of their text: the same draw again gives the same
    // bitmap, not a new one; a draw that differs in any one of its inputs is drawn anew, and shows
    // the difference.
    void sameDrawIsDrawnOnce_data() {
        QTest::addColumn<int>("change");
        const char* names[] = {"text",       "font family",   "font size",   "bold",          "underline",
                               "font colour", "border colour", "back colour", "aligned right", "aligned down",
                               "margin",      "border",        "width",       "height"};
        for (int i = 0; i < int(std::size(names)); ++i)
            QTest::newRow(names[i]) << i;
    }
    void sameDrawIsDrawnOnce() {
        QFETCH(int, change);
        TCounterTextDraw draw = OutlinedOnBlue(QStringLiteral("12:34 ゲーム"), 120, 30);
        draw.Font.setFamily(QStringLiteral("DejaVu Sans"));
        const TTextBitmap first = DrawCounterTextBitmap(draw);
        QCOMPARE(DrawCounterTextBitmap(draw).Part.cacheKey(), first.Part.cacheKey());

        TCounterTextDraw other = draw;
        switch (change) {
        case 0: other.Text = QStringLiteral("12:35 ゲーム"); break;
        case 1: other.Font.setFamily(QStringLiteral("DejaVu Serif")); break;
        case 2: other.Font.setPixelSize(15); break;
        case 3: other.Font.setBold(true); break;
        case 4: other.Font.setUnderline(true); break;
        case 5: other.FontColor = 0xFF00FF00; break;
        case 6: other.BorderColor = 0xFFFFFF00; break;
        case 7: other.BackColor = 0xFF00FFFF; break;
        case 8: other.AlignHriz = TTextAlign::Trailing; break;
        case 9: other.AlignVert = TTextAlign::Trailing; break;
        case 10: other.Margin = 3; break;
        case 11: other.BorderThickness = 2; break;
        case 12: other.Width = 121; break;
        case 13: other.Height = 31; break;
        }
        const TTextBitmap drawn = DrawCounterTextBitmap(other);
        QVERIFY(drawn.Part.cacheKey() != first.Part.cacheKey());
        QVERIFY(drawn.Whole() != first.Whole());
        // The first is still there to share.
        QCOMPARE(DrawCounterTextBitmap(draw).Part.cacheKey(), first.Part.cacheKey());
    }

    // A family name of thousands of characters (read from a layout) names no installed font, and
    // Qt draws its substitute; the items measure and draw with the name cut short, which draws the
    // same, for Qt matches the whole name against every installed font at each new font.
    void longFamilyIsCutForDrawing_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("drawn");
        const QString longest(32767, u'大');
        QTest::newRow("installed") << QStringLiteral("DejaVu Sans") << QStringLiteral("DejaVu Sans");
        QTest::newRow("255 characters, whole") << longest.left(255) << longest.left(255);
        QTest::newRow("32,767 characters") << longest << longest.left(255);
        const QString pair = QStringLiteral("\U0001F600");
        QTest::newRow("no half of a pair") << QString(254, u'a') + pair + u'b' << QString(254, u'a');
    }
    void longFamilyIsCutForDrawing() {
        QFETCH(QString, family);
        QFETCH(QString, drawn);
        QFont font(family);
        font.setPixelSize(40);
        font.setBold(true);
        font.setItalic(true);
        font.setUnderline(true);
        const QFont cut = DrawingFont(font);
        QCOMPARE(cut.family(), drawn);
        QFont expected = font;
        expected.setFamily(drawn);
        QCOMPARE(cut, expected);

        TCounterTextDraw draw;
        draw.Text = QStringLiteral("大当り 123");
        draw.Font = font;
        draw.FontColor = 0xFF000000;
        draw.BorderColor = 0xFFFF0000;
        draw.BorderThickness = 2;
        draw.Width = 300;
        draw.Height = 60;
        TCounterTextDraw other = draw;
        other.Font = expected;
        QCOMPARE(DrawCounterTextImage(draw), DrawCounterTextImage(other));
    }

    // A short text of small glyphs is outlined the plain way, laid down at every offset of the
    // square around it; a large font (drawn as outlines) or a long text has its outline gathered
    // from one drawing, which looks the same.
    void outlineAsLaidDownAtEveryOffset_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<int>("thickness");
        QTest::addColumn<bool>("styled");
        QTest::addColumn<uint>("border");
        QTest::addColumn<int>("align");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("step");
        const QString text = QStringLiteral("1,234 回転 BIG");
        const QString longText = QString(text + u' ').repeated(8);
        QTest::newRow("14 px: the plain way")
            << text << 14 << 1 << false << 0xFFFF0000u << int(TTextAlign::Leading) << QSize(168, 28) << 0;
        QTest::newRow("72 px, bold italic underlined, trailing")
            << text << 72 << 5 << true << 0xFF00FF00u << int(TTextAlign::Trailing) << QSize(900, 150) << 2;
        QTest::newRow("100 px, half-transparent border, centred")
            << text << 100 << 3 << false << 0x80FFFFFFu << int(TTextAlign::Center) << QSize(1000, 200) << 2;
        QTest::newRow("a long text at 14 px")
            << longText << 14 << 2 << false << 0xFFFFFFFFu << int(TTextAlign::Leading) << QSize(900, 30) << 2;
        QTest::newRow("72 px cut at the bitmap's edges")
            << text << 72 << 4 << false << 0xFFFFFFFFu << int(TTextAlign::Center) << QSize(200, 60) << 2;
    }
    void outlineAsLaidDownAtEveryOffset() {
        QFETCH(QString, text);
        QFETCH(int, pixelSize);
        QFETCH(int, thickness);
        QFETCH(bool, styled);
        QFETCH(uint, border);
        QFETCH(int, align);
        QFETCH(QSize, size);
        QFETCH(int, step);
        TCounterTextDraw draw;
        draw.Text = text;
        draw.Font.setPixelSize(pixelSize);
        draw.Font.setBold(styled);
        draw.Font.setItalic(styled);
        draw.Font.setUnderline(styled);
        draw.FontColor = 0xFF000000;
        draw.BorderColor = border;
        // Transparent, as under a caption: Qt draws text on an opaque ground with subpixel edges,
        // which the gathered outline does not imitate.
        draw.BackColor = 0;
        draw.BorderThickness = thickness;
        draw.AlignHriz = draw.AlignVert = TTextAlign(align);
        draw.Width = size.width();
        draw.Height = size.height();
        // Within a step of rounding but for a pixel in a thousand, where a glyph from a fallback font
        // lands a little otherwise.
        const QImage drawn = DrawCounterTextImage(draw);
        QVERIFY(PixelsApart(drawn, OutlinedAtEveryOffset(draw), step) <= drawn.width() * drawn.height() / 1000);
    }

    // A text far longer than its bitmap can show is drawn from the end its alignment holds to:
    // the bitmap is that of a text just long enough to fill it.
    void longTextDrawsItsShownEnd_data() {
        QTest::addColumn<int>("align");
        QTest::newRow("leading") << int(TTextAlign::Leading);
        QTest::newRow("centred") << int(TTextAlign::Center);
        QTest::newRow("trailing") << int(TTextAlign::Trailing);
    }
    void longTextDrawsItsShownEnd() {
        QFETCH(int, align);
        TCounterTextDraw draw;
        draw.Font.setPixelSize(12);
        draw.FontColor = 0xFF000000;
        draw.BorderColor = 0xFFFFFFFF;
        draw.BorderThickness = 1;
        draw.AlignHriz = TTextAlign(align);
        draw.Width = 300;
        draw.Height = 20;
        draw.Text = QString(100, u'あ');
        const QImage filled = DrawCounterTextImage(draw);
        draw.Text = QString(32000, u'あ');
        QCOMPARE(DrawCounterTextImage(draw), filled);
    }

    // A text several times wider than its bitmap (but not so long as to be cut by its length)
    // draws as the whole text laid from its aligned place would, though only the characters that
    // reach into the bitmap are drawn.
    void wideTextDrawsAsWhole_data() {
        QTest::addColumn<int>("align");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("italic");
        QTest::newRow("leading, 72 px") << int(TTextAlign::Leading) << 72 << false;
        QTest::newRow("centred, 40 px italic") << int(TTextAlign::Center) << 40 << true;
        QTest::newRow("trailing, 128 px") << int(TTextAlign::Trailing) << 128 << false;
    }
    void wideTextDrawsAsWhole() {
        QFETCH(int, align);
        QFETCH(int, pixelSize);
        QFETCH(bool, italic);
        TCounterTextDraw draw;
        draw.Text = QStringLiteral("大当り回転数 BIG 12,345 確率 1/299.5 ").repeated(6);
        draw.Font.setPixelSize(pixelSize);
        draw.Font.setItalic(italic);
        draw.FontColor = 0xFF000000;
        draw.AlignHriz = TTextAlign(align);
        draw.Width = 700;
        draw.Height = pixelSize * 2;
        const QFontMetricsF metrics(draw.Font);
        QVERIFY(metrics.horizontalAdvance(draw.Text) > 4 * draw.Width);

        QImage whole(draw.Width, draw.Height, QImage::Format_ARGB32_Premultiplied);
        whole.fill(Qt::transparent);
        QStaticText text(draw.Text);
        text.setTextFormat(Qt::PlainText);
        QPainter painter(&whole);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setFont(draw.Font);
        painter.drawStaticText(CounterTextOrigin(draw, metrics.horizontalAdvance(draw.Text), metrics.height()), text);
        painter.end();
        const QImage drawn = DrawCounterTextImage(draw);
        QVERIFY(PixelsApart(drawn, whole, 2) <= drawn.width() * drawn.height() / 1000);
    }

    // A bitmap of a screen-sized area keeps only the band its text lies in, and stands for the
    // whole area: where the text lies it is the bitmap of a small area around the same text (its
    // alignment shifts the text by whole pixels), and everywhere else the background colour.
    void largeAreaKeepsTheTextsBand_data() {
        QTest::addColumn<int>("hriz");
        QTest::addColumn<int>("vert");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<int>("thickness");
        QTest::addColumn<uint>("back");
        const auto leading = int(TTextAlign::Leading), centre = int(TTextAlign::Center),
                   trailing = int(TTextAlign::Trailing);
        QTest::newRow("leading, opaque ground") << leading << leading << 40 << 0 << 0xFF2040C0u;
        QTest::newRow("trailing, outlined, half-transparent ground") << trailing << leading << 30 << 2 << 0x80FF0000u;
        QTest::newRow("centred both ways, thick outline (gathered)") << centre << centre << 90 << 6 << 0xFFFFFFFFu;
        QTest::newRow("lower right, transparent ground") << trailing << trailing << 20 << 1 << 0u;
    }
    void largeAreaKeepsTheTextsBand() {
        QFETCH(int, hriz);
        QFETCH(int, vert);
        QFETCH(int, pixelSize);
        QFETCH(int, thickness);
        QFETCH(uint, back);
        TCounterTextDraw draw;
        draw.Text = QStringLiteral("12,345 回転");
        draw.Font.setPixelSize(pixelSize);
        draw.FontColor = 0xFF000000;
        draw.BorderColor = 0xFFFFFF00;
        draw.BackColor = back;
        draw.BorderThickness = thickness;
        draw.Margin = 3;
        draw.AlignHriz = TTextAlign(hriz);
        draw.AlignVert = TTextAlign(vert);
        draw.Width = 1920;
        draw.Height = 1200;
        const TTextBitmap large = DrawCounterTextBitmap(draw);
        QCOMPARE(large.Area, QSize(1920, 1200));
        QVERIFY(qint64(large.Part.width()) * large.Part.height() * 4 < qint64(1920) * 1200);

        draw.Width = 600;
        draw.Height = 300;
        const QImage small = DrawCounterTextImage(draw);
        const auto shift = [](int align, int large, int small) {
            return align == int(TTextAlign::Leading) ? 0 : align == int(TTextAlign::Center) ? (large - small) / 2
                                                                                            : large - small;
        };
        const QRect around(shift(hriz, 1920, 600), shift(vert, 1200, 300), 600, 300);
        const QImage whole = large.Whole();
        QCOMPARE(whole.copy(around), small);
        QImage ground(whole.size(), whole.format());
        ground.fill(QColor::fromRgba(back));
        {
            QPainter painter(&ground);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(around.topLeft(), small);
        }
        QCOMPARE(whole, ground);

        // Drawn, it shows what its whole area would.
        for (const QSize target : {QSize(1920, 1200), QSize(960, 600)}) {
            QImage viaBand(target, QImage::Format_ARGB32_Premultiplied), viaWhole = viaBand;
            viaBand.fill(Qt::darkGreen);
            viaWhole.fill(Qt::darkGreen);
            QPainter band(&viaBand), plain(&viaWhole);
            large.Draw(&band, QRectF(QPointF(0, 0), target));
            plain.drawImage(QRectF(QPointF(0, 0), target), whole);
            band.end();
            plain.end();
            QVERIFY(PixelsApart(viaBand, viaWhole, target == whole.size() ? 0 : 2) <= target.width() * 2);
        }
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
