// Small rules of the display items: caption texts by mode, caption auto-size, the scene
// picture's choice and cross-fade, and how a picture fills its area.
#include "mainwindow/CaptionLabelText.h"
#include "mainwindow/ImageWrap.h"
#include "mainwindow/ScenePictureRules.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cstdlib>

// Qt Test cases for the display-item rules, driven by data tables: each `_data` slot fills rows
// that Qt Test feeds one at a time to the slot of the same name, which calls one rule and compares
// its result. The caption, trim, picture-choice, cross-fade and rectangle cases check pure
// functions. The last two cases paint a TWrappedImage into a QImage and check pixels, so they
// cover the clipping and blending of a real draw too.
class TestDisplayItemRules : public QObject {
    Q_OBJECT
private slots:
    void captionText_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("shown");
        // An empty user text falls back to the mode's entry in Default.
        QTest::newRow("default") << int(cltbmBIG) << ""
                                 << "BIG獲得";
        QTest::newRow("blanks only") << int(cltbmBIG) << "  "
                                     << "BIG獲得";
        QTest::newRow("control characters and blanks") << int(cltbmBIG) << "\t\r\n "
                                                       << "BIG獲得";
        // A user text with any visible character is used untouched, so its leading and trailing
        // blanks stay.
        QTest::newRow("user text kept with its blanks") << int(cltbmBIG) << " BIG "
                                                        << " BIG ";
        QTest::newRow("other mode's user text") << int(cltbmREG) << "x"
                                                << "x";
        // Mode 7 writes no Overwrite, because of the guard in captionText, and the expected text
        // is the normal mode's default.
        QTest::newRow("mode out of range") << 7 << "x"
                                           << "差枚数";
    }
    void captionText() {
        QFETCH(int, mode);
        QFETCH(QString, user);
        QFETCH(QString, shown);
        TCaptionLabelTexts texts;
        texts.Default[cltbmNormal] = QStringLiteral("差枚数");
        texts.Default[cltbmBIG] = QStringLiteral("BIG獲得");
        texts.Default[cltbmREG] = QStringLiteral("REG獲得");
        // The guard keeps the index inside Overwrite's bounds; an out-of-range mode is still
        // passed to TextOf.
        if (mode >= 0 && mode < CaptionLabelTextBonusModeCount)
            texts.Overwrite[size_t(mode)] = user;
        QCOMPARE(texts.TextOf(mode), shown);
    }

    void captionAutoSize() {
        // Margin 2 and outline 1 around a text of 40.3 x 15.
        QCOMPARE(CaptionAutoSize(QSizeF(40.3, 15), 2, 1), QSizeF(47, 21));
        QCOMPARE(CaptionAutoSize(QSizeF(0, 0), 0, 0), QSizeF(0, 0));
        // A text of a million pixels stops at the largest area the page allows.
        QCOMPARE(CaptionAutoSize(QSizeF(1.3e6, 4000), 5, 5), QSizeF(1920, 1200));
    }

    void captionTextTrim_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("taken");
        QTest::newRow("blanks at both ends") << " \t BIG獲得 \r\n"
                                             << "BIG獲得";
        // Only the ideographic blanks at the ends go; the one between the words is kept.
        QTest::newRow("full-width blanks") << "\u3000獲得　枚数\u3000"
                                           << "獲得　枚数";
        QTest::newRow("only blanks") << "  \u3000 "
                                     << "";
        QTest::newRow("nothing to trim") << "差枚数"
                                         << "差枚数";
    }
    void captionTextTrim() {
        QFETCH(QString, stored);
        QFETCH(QString, taken);
        QCOMPARE(TrimCaptionText(stored), taken);
    }

    void scenePictureChoice_data() {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("enabled"); // N B R A O switches that are on
        QTest::addColumn<int>("chosen");      // -1: none
        QTest::newRow("normal play") << 0 << "NBRAO" << int(sptNormal);
        QTest::newRow("normal switched off") << 0 << "BRAO" << -1;
        // The flag values in these rows are 1 for BIG, 2 for REG, 4 for ART, 8 for OPT and 0x10
        // for being judged; with several set, the earlier kind wins.
        QTest::newRow("BIG and REG") << 3 << "NBRAO" << int(sptBIG);
        // With BIG flagged but switched off, the choice is none rather than a fall back to the
        // normal picture.
        QTest::newRow("BIG off, normal on") << 1 << "N" << -1;
        QTest::newRow("REG over ART over OPT") << 0xE << "NRAO" << int(sptREG);
        QTest::newRow("OPT alone") << 8 << "NO" << int(sptOPT);
        QTest::newRow("being judged is normal play") << 0x10 << "N" << int(sptNormal);
        // The high nibble 0x2000 changes nothing; only the low flag bits decide.
        QTest::newRow("counter number ignored") << 0x2002 << "R" << int(sptREG);
    }
    void scenePictureChoice() {
        QFETCH(int, flags);
        QFETCH(QString, enabled);
        QFETCH(int, chosen);
        std::array<bool, ScenePictureTypeCount> on{};
        for (int i = 0; i < ScenePictureTypeCount; ++i)
            on[size_t(i)] = enabled.contains(QStringLiteral("NBRAO").at(i));
        const std::optional<TScenePictureType> got = ChooseScenePicture(Word(flags), on);
        // An empty optional becomes -1 so it can be compared with the table's int.
        QCOMPARE(got ? int(*got) : -1, chosen);
    }

    void crossFade() {
        QCOMPARE(ScenePictureCrossFade(0).Front, 1.0);
        QCOMPARE(ScenePictureCrossFade(0).Rear, 0.0);
        // The blend is linear in the percentage: at 25, the front keeps 0.75 and the rear shows
        // 0.25.
        QCOMPARE(ScenePictureCrossFade(25).Front, 0.75);
        QCOMPARE(ScenePictureCrossFade(25).Rear, 0.25);
        QCOMPARE(ScenePictureCrossFade(100).Front, 0.0);
        // Values past 100 stay at a full rear.
        QCOMPARE(ScenePictureCrossFade(140).Rear, 1.0);
    }

    void wrapRects_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QSizeF>("image");
        QTest::addColumn<QRectF>("placed");
        const QRectF area(10, 20, 200, 100);
        QTest::newRow("original") << int(iwOriginal) << QSizeF(50, 40) << QRectF(10, 20, 50, 40);
        QTest::newRow("stretch") << int(iwStretch) << QSizeF(50, 40) << area;
        // The scale is min(200/50, 100/40) = 2.5, giving 125 x 100, centred at x = 10 + (200 -
        // 125) / 2 = 47.5.
        QTest::newRow("fit, scaled up") << int(iwFit) << QSizeF(50, 40) << QRectF(47.5, 20, 125, 100);
        // The scale is min(0.5, 1) = 0.5, giving 200 x 50, centred at y = 20 + (100 - 50) / 2 =
        // 45.
        QTest::newRow("fit, scaled down") << int(iwFit) << QSizeF(400, 100) << QRectF(10, 45, 200, 50);
        // A picture smaller than the area keeps its size and is centred: x = 10 + 75, y = 20 + 30.
        QTest::newRow("place keeps small pictures") << int(iwPlace) << QSizeF(50, 40) << QRectF(85, 50, 50, 40);
        QTest::newRow("place shrinks large ones") << int(iwPlace) << QSizeF(400, 100) << QRectF(10, 45, 200, 50);
        // Centring does not shrink the picture: x = 10 + (200 - 300) / 2 = -40, so it overhangs
        // both sides.
        QTest::newRow("centre") << int(iwCenter) << QSizeF(300, 40) << QRectF(-40, 50, 300, 40);
        QTest::newRow("tile starts top left") << int(iwTile) << QSizeF(30, 30) << QRectF(10, 20, 30, 30);
        // A zero-sized picture yields a null rectangle in every mode.
        QTest::newRow("empty picture") << int(iwFit) << QSizeF(0, 0) << QRectF();
    }
    void wrapRects() {
        QFETCH(int, mode);
        QFETCH(QSizeF, image);
        QFETCH(QRectF, placed);
        QCOMPARE(WrappedImageRect(image, QRectF(10, 20, 200, 100), TImageWrapMode(mode)), placed);
    }

    void drawingStaysInsideTheArea_data() {
        QTest::addColumn<int>("mode");
        QTest::newRow("original") << int(iwOriginal);
        QTest::newRow("centre") << int(iwCenter);
        QTest::newRow("tile") << int(iwTile);
        QTest::newRow("stretch") << int(iwStretch);
    }
    void drawingStaysInsideTheArea() {
        QFETCH(int, mode);
        QImage red(30, 30, QImage::Format_ARGB32);
        red.fill(Qt::red);
        QImage canvas(40, 40, QImage::Format_ARGB32);
        canvas.fill(Qt::white);
        QPainter p(&canvas);
        TWrappedImage picture;
        picture.SetImage(red);
        picture.SetMode(TImageWrapMode(mode));
        // The 30 x 30 picture is larger than this 20 x 20 area, so pixels 4 and 25 staying white
        // show the draw is clipped to the area, while 5 and 24 show it reaches both edges.
        picture.Draw(p, QRectF(5, 5, 20, 20));
        p.end();
        QCOMPARE(canvas.pixel(4, 4), qRgb(255, 255, 255));
        QCOMPARE(canvas.pixel(25, 25), qRgb(255, 255, 255));
        QCOMPARE(canvas.pixel(5, 5), qRgb(255, 0, 0));
        QCOMPARE(canvas.pixel(24, 24), qRgb(255, 0, 0));
    }

    // A picture of one pixel shows as that pixel's colour, laid over what is behind it, wherever
    // the mode puts it (the whole area when stretched, a square when fitted).
    void onePixelPictureShowsItsColour_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QRgb>("pixel");
        QTest::addColumn<QRect>("covered");
        QTest::newRow("stretch, opaque") << int(iwStretch) << qRgba(200, 40, 10, 255) << QRect(5, 5, 30, 20);
        // The 1 x 1 picture fits as a 20 x 20 square, centred at x = 5 + (30 - 20) / 2 = 10.
        QTest::newRow("fit, opaque") << int(iwFit) << qRgba(10, 200, 40, 255) << QRect(10, 5, 20, 20);
        QTest::newRow("stretch, half clear") << int(iwStretch) << qRgba(200, 40, 10, 128) << QRect(5, 5, 30, 20);
        // A fully clear pixel must leave the background grey everywhere.
        QTest::newRow("stretch, clear") << int(iwStretch) << qRgba(0, 0, 0, 0) << QRect(5, 5, 30, 20);
    }
    void onePixelPictureShowsItsColour() {
        QFETCH(int, mode);
        QFETCH(QRgb, pixel);
        QFETCH(QRect, covered);
        QImage one(1, 1, QImage::Format_ARGB32);
        one.setPixel(0, 0, pixel);
        const int behind = 90;
        // The canvas is premultiplied, matching the premultiplied picture passed to SetImage.
        QImage drawn(40, 40, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(qRgb(behind, behind, behind));
        {
            QPainter p(&drawn);
            TWrappedImage picture;
            picture.SetImage(one.convertToFormat(QImage::Format_ARGB32_Premultiplied));
            picture.SetMode(TImageWrapMode(mode));
            picture.Draw(p, QRectF(5, 5, 30, 20));
        }
        // This is the source-over blend per channel in integers; for red 200 at alpha 128,
        // (200*128 + 90*127) / 255 = 145.
        const auto over = [&](int channel) { return (channel * qAlpha(pixel) + behind * (255 - qAlpha(pixel))) / 255; };
        const QRgb shown = qRgb(over(qRed(pixel)), over(qGreen(pixel)), over(qBlue(pixel)));
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                const QRgb want = covered.contains(x, y) ? shown : qRgb(behind, behind, behind);
                const QRgb got = drawn.pixel(x, y);
                const int most = std::max({std::abs(qRed(got) - qRed(want)), std::abs(qGreen(got) - qGreen(want)),
                                           std::abs(qBlue(got) - qBlue(want))});
                // A difference of one is allowed for rounding in Qt's premultiplied arithmetic.
                if (most > 1)
                    QFAIL(qPrintable(QStringLiteral("(%1, %2): %3 where %4 belongs")
                                         .arg(x).arg(y).arg(got, 8, 16).arg(want, 8, 16)));
            }
    }
};

// The moc include below is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestDisplayItemRules)
#include "test_display_item_rules.moc"
