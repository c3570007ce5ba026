/*
 * Tests drive a TFPCounter through its settings, values, blink steps and change effects, and
 * compare what it shows with digit images drawn directly by DrawCounterDigitImage or with renders
 * of a scene holding it. Setting a value updates its text at once but only marks a draw as owed;
 * TFrameDrawQueue::DrawAll plays the next frame, drawing the last value and starting any effect.
 * Two fakes take the editor's place: TFakeSelection is installed globally with
 * SetObjectMoveSelection and removed after each test, and TFakeCounterPage is bound through
 * SynchronizeLayoutSettingFrame. Display images are loaded once before all tests and freed after
 * them, so each test can read CounterImageTable.
 */
#include "core/ui/TFrameDrawQueue.h"
#include "mainwindow/CounterRender.h"
#include "mainwindow/DisplayImages.h"
#include "mainwindow/ui/ICounterSettingPage.h"
#include "mainwindow/ui/IObjectMoveSelection.h"
#include "mainwindow/ui/TCounterValueImage.h"
#include "mainwindow/ui/TFPCounter.h"
#include "tests/mainwindow/ui/SceneRender.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QTest>

namespace {

// `enabled` answers whether the editor's select-and-move mode is on; `target` keeps the last item
// the counter asked to select, so a test can check whether a click selected it.
struct TFakeSelection : IObjectMoveSelection {
    bool enabled = false;
    QGraphicsObject* target = nullptr;
    bool EnabledSelection() const override { return enabled; }
    void SetSelectionTarget(QGraphicsObject* item) override { target = item; }
};

// Records what the counter asks of its page; its value-type handler applies the type back, as
// the editor's page does.
struct TFakeCounterPage : ICounterSettingPage {
    // Must be set before any page call reaches SetValueTypeControl, which dereferences it.
    TFPCounter* counter = nullptr;
    QList<int> valueTypeIndexes;
    QStringList fonts;
    int readBacks = 0;
    // Index 0 applies the image type and any other index the text type; the indexes asked for are
    // recorded in order.
    void SetValueTypeControl(int itemIndex) override {
        valueTypeIndexes << itemIndex;
        counter->SetCounterValueType(itemIndex == 0 ? cvtImage : cvtText);
    }
    void ShowCounterFont(const QFont& font) override { fonts << font.family(); }
    void GetSettingFromCounter() override { ++readBacks; }
};

// Both sides of a bitmap comparison are converted to ARGB32, so an image from the counter and one
// from DrawCounterDigitImage compare by pixels and not by format.
QImage Opaque(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

} // namespace

class TestCounterItem : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { LoadDisplayImages(); }
    void cleanupTestCase() { FreeDisplayImages(); }
    // The installed selection is a fake on a test's stack, so it is removed after each test and no
    // later test reaches it.
    void cleanup() { SetObjectMoveSelection(nullptr); }

    void settingInitDefaults() {
        TFPCounter counter;
        // The item is 80×21 even before SettingInit; after it the shown bitmap has that size too.
        QCOMPARE(counter.Size(), QSizeF(80, 21));
        counter.SettingInit();
        const TCounterSettings& s = counter.Settings();
        QVERIFY(counter.CounterDrawEnabled);
        QCOMPARE(s.workCounterString, QStringLiteral("0"));
        QCOMPARE(s.workCounterValueType, cvtText);
        QCOMPARE(s.workCounterImageType, citNormal);
        QCOMPARE(s.workCounterGroupType, cgtGames);
        QCOMPARE(s.workCounterBaseDigits, 5);
        QCOMPARE(s.workRatioIntegerDigits, 2);
        QCOMPARE(s.workRatioDecimalDigits, 1);
        QCOMPARE(s.workCounterEffectDuration, 0.5f);
        QCOMPARE(s.workCounterBackGroundColor, 0u);
        QCOMPARE(s.workTextBackColor_PayoutCheck, 0xFF0080FFu);
        QCOMPARE(s.workTextDrawAlignHriz, TTextAlign::Leading);
        QCOMPARE(counter.GetNowBlinkMode().BlinkType, cbtNormal);
        QCOMPARE(counter.FrameBoxLineColor(), 0xFF000000u);
        QCOMPARE(counter.ShownValueBitmap().size(), QSize(80, 21));
    }

    // Which digit images and text colours each of the five states uses.
    void statesChooseTheirLook_data() {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("inBonus");
        QTest::addColumn<int>("imageIndex");
        QTest::addColumn<uint>("fontColor");
        QTest::addColumn<uint>("backColor");
        // Columns: group type, image state, in-bonus type, then the expected digit image index and
        // text font and back colours. Normal and blink-off use index 0, always-on and blink-on
        // index 3, payout check index 4.
        QTest::newRow("normal") << int(cgtGames) << int(citNormal) << 0 << 0 << 0xFF000000u << 0x00000000u;
        QTest::newRow("always on") << int(cgtGames) << int(citAlwaysON) << 0 << 3 << 0xFFFFFFFFu << 0xFFFF0000u;
        QTest::newRow("blink on") << int(cgtBonusValue) << int(citBlinkON) << 0 << 3 << 0xFFFFFFFFu << 0xFFFF0000u;
        QTest::newRow("blink off") << int(cgtBonusValue) << int(citBlinkOFF) << 0 << 0 << 0xFF000000u << 0x00000000u;
        QTest::newRow("payout check") << int(cgtBonusRatio) << int(citPayoutCheck) << 0 << 4 << 0xFFFFFFFFu
                                      << 0xFF0080FFu;
        // An in-bonus counter follows the bonus in progress: REG takes the blink-on look.
        QTest::newRow("in bonus REG") << int(cgtInBonus) << int(citNormal) << int(cibtREG) << 0 << 0xFFFFFFFFu
                                      << 0xFFFF0000u;
        // In-bonus rows take their look from the in-bonus type rather than the state passed:
        // citAlwaysON with cibtPayoutCheck expects the payout-check index and colours, and REG
        // expects index 0 yet the blink-on text colours.
        QTest::newRow("in bonus check") << int(cgtInBonus) << int(citAlwaysON) << int(cibtPayoutCheck) << 4
                                        << 0xFFFFFFFFu << 0xFF0080FFu;
    }
    void statesChooseTheirLook() {
        QFETCH(int, group);
        QFETCH(int, state);
        QFETCH(int, inBonus);
        QFETCH(int, imageIndex);
        QFETCH(uint, fontColor);
        QFETCH(uint, backColor);
        TFPCounter counter;
        counter.SettingInit();
        counter.SetCounterGroupType(TCounterGroupType(group));
        counter.SetCounterInBonusType(TCounterInBonusType(inBonus));
        // The value is set before the type is switched, so both the image and the text draw show
        // "42".
        counter.SetCounterIntValue(42);

        counter.SetCounterValueType(cvtImage);
        counter.SetCounterImageType(TCounterImageType(state));
        QCOMPARE(counter.Settings().workCounterSegImageIndex, imageIndex);
        QCOMPARE(Opaque(counter.ShownValueBitmap()), Opaque(DrawCounterDigitImage(u"42", 5, imageIndex)));

        counter.SetCounterValueType(cvtText);
        QCOMPARE(counter.Settings().workTextFontColor_DrawColor, fontColor);
        QCOMPARE(counter.Settings().workTextBackColor_DrawColor, backColor);
        // The bottom-right pixel (79, 20) of the 80×21 text bitmap carries the back colour, so the
        // text background covers the whole area.
        QCOMPARE(Opaque(counter.ShownValueBitmap()).pixel(79, 20), QColor::fromRgba(backColor).rgba());
    }

    // Drawn in a scene 1:1, each cell of the counter is exactly its glyph of the strip.
    void rendersGlyphCellsInTheScene_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("cells");
        // Values fill five cells from the right with spaces on the left; a minus sign takes a cell
        // of its own, as in "  -12".
        QTest::newRow("seven") << 7 << "    7";
        QTest::newRow("negative") << -12 << "  -12";
        QTest::newRow("five digits") << 90210 << "90210";
    }
    void rendersGlyphCellsInTheScene() {
        QFETCH(int, value);
        QFETCH(QString, cells);
        QGraphicsScene scene;
        auto* counter = new TFPCounter;
        scene.addItem(counter);
        counter->SettingInit();
        counter->SetCounterValueType(cvtImage);
        counter->SetCounterIntValue(value);
        const QImage shown = RenderScene(scene, QRectF(0, 0, 80, 21));
        // Entry 0 is the image set a fresh counter uses; cells are 16 pixels wide, so cell n
        // covers x 16n to 16n+15 and five cells fill the 80 pixels, e.g. the "7" of row "seven"
        // lies in cell 4, x 64 to 79.
        const CounterImageEntry& green = CounterImageTable[0];
        for (int cell = 0; cell < 5; ++cell) {
            const QImage glyph = Opaque(green.GlyphImages[CounterGlyphIndex(cells[cell])]);
            QCOMPARE(shown.copy(cell * 16, 0, 16, 21), glyph);
        }
    }

    void frameLineLiesOutsideTheValueArea() {
        QGraphicsScene scene;
        auto* counter = new TFPCounter;
        scene.addItem(counter);
        counter->setPos(10, 10);
        counter->SettingInit();
        counter->SetCounterValueType(cvtImage);
        // The shadow is turned off so it cannot tint the pixels beside the item checked below.
        counter->SetUseShadowEffect(false);
        counter->SetFrameBoxLineColor(0xFF0000FF);
        counter->SetFrameBoxLineThickness(2);
        // The item at (10, 10) covers x 10 to 89, so a 2-pixel line sits at x 8 and 9 and at 90
        // and 91, x 10 is the first glyph column (item row 10 at scene y 20) and x 7 keeps the
        // white background; thickness 0 removes the line.
        const QImage shown = RenderScene(scene, QRectF(0, 0, 100, 41));
        for (int x : {8, 9, 90, 91})
            QCOMPARE(shown.pixel(x, 20), 0xFF0000FFu);
        QCOMPARE(shown.pixel(10, 20), CounterImageTable[0].GlyphImages[11].pixel(0, 10));
        QCOMPARE(shown.pixel(7, 20), 0xFFFFFFFFu);
        counter->SetFrameBoxLineThickness(0);
        QCOMPARE(RenderScene(scene, QRectF(0, 0, 100, 41)).pixel(9, 20), 0xFFFFFFFFu);
    }

    void blinkCycleDrawsTheBlinkImages() {
        TFPCounter counter;
        counter.SettingInit();
        counter.SetCounterValueType(cvtImage);
        counter.SetCounterIntValue(3);
        // With a count of 2 the state goes ON, OFF, ON and then back to normal on the third step,
        // which also ends the blink mode; ON draws with index 3 and OFF with index 0.
        counter.SetCounterBlinkMode(cbtBlinkCount, 2);
        QCOMPARE(counter.GetNowImageType(), citBlinkON);
        QCOMPARE(Opaque(counter.ShownValueBitmap()), Opaque(DrawCounterDigitImage(u"3", 5, 3)));
        counter.ExecuteCounterBlink();
        QCOMPARE(counter.GetNowImageType(), citBlinkOFF);
        QCOMPARE(counter.Settings().workCounterSegImageIndex, 0);
        counter.ExecuteCounterBlink();
        QCOMPARE(counter.GetNowImageType(), citBlinkON);
        counter.ExecuteCounterBlink();
        QCOMPARE(counter.GetNowImageType(), citNormal);
        QCOMPARE(counter.GetNowBlinkMode().BlinkType, cbtNormal);
    }

    // However often the value changes between two frames, the counter draws once, the last
    // value; the value itself answers at once.
    void valuesBetweenFramesDrawOnce_data() {
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<bool>("ratio");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a burst of games") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << false << "10";
        QTest::newRow("one value") << QList<int>{42} << false << "42";
        QTest::newRow("the same value again") << QList<int>{0, 0, 0} << false << "0";
        // With the default 2 integer and 1 decimal digits, a ratio of 98 reads "98.0%" once
        // trimmed.
        QTest::newRow("ratios at every coin") << QList<int>{95, 96, 97, 98} << true << "98.0%";
    }
    void valuesBetweenFramesDrawOnce() {
        QFETCH(QList<int>, values);
        QFETCH(bool, ratio);
        QFETCH(QString, shown);
        TFPCounter counter;
        counter.SettingInit();
        // A frame is played first so nothing is owed when the count and bitmap are taken.
        TFrameDrawQueue::DrawAll();
        const int before = counter.ValueDrawCount();
        const QImage old = counter.ValueImageMain()->Bitmap();
        for (int v : values) {
            if (ratio)
                counter.SetRatioCounterValue(float(v));
            else
                counter.SetCounterIntValue(v);
            // The text answers each value at once, while the draw count and the main bitmap stay
            // as they were until the frame.
            QCOMPARE(counter.CounterTextValue().trimmed(), ratio ? QString::number(v) + ".0%" : QString::number(v));
        }
        QVERIFY(counter.ValueDrawOwed());
        QCOMPARE(counter.ValueDrawCount(), before);
        QCOMPARE(counter.ValueImageMain()->Bitmap(), old);
        TFrameDrawQueue::DrawAll();
        QCOMPARE(counter.ValueDrawCount(), before + 1);
        QVERIFY(!counter.ValueDrawOwed());
        QCOMPARE(counter.CounterTextValue().trimmed(), shown);
        TFPCounter reference;
        reference.SettingInit();
        // A second counter given the same text shows what the last value alone draws, so a match
        // proves the frame drew only that value.
        reference.SetCounterTextValue(counter.CounterTextValue());
        QCOMPARE(Opaque(counter.ShownValueBitmap()), Opaque(reference.ShownValueBitmap()));
        // Nothing is left for the frame after.
        TFrameDrawQueue::DrawAll();
        QCOMPARE(counter.ValueDrawCount(), before + 1);
    }

    // The change effect of a frame runs from the value the screen showed before it to the last
    // value: the values in between were never on the screen.
    void theEffectRunsFromWhatWasShown() {
        TFPCounter counter;
        counter.SettingInit();
        counter.SetCounterValueType(cvtImage);
        counter.SetCounterIntValue(4);
        TFrameDrawQueue::DrawAll();
        // A long duration keeps the effect running while it is checked; effects start from the
        // frame, not from the setter.
        counter.SetCounterEffectDuration(10);
        counter.SetCounterEffectType(cetFrameOut_ToTopBottom_A);
        for (int v : {9, 1, 6})
            counter.SetCounterIntValue(v);
        QVERIFY(!counter.CounterEffectRunning());
        TFrameDrawQueue::DrawAll();
        QVERIFY(counter.CounterEffectRunning());
        // The leaving image holds "4", the value last drawn; 9 and 1 were never drawn and take no
        // part.
        QCOMPARE(Opaque(counter.ValueImageSub()->Bitmap()), Opaque(DrawCounterDigitImage(u"4", 5, 0)));
        QCOMPARE(Opaque(counter.ShownValueBitmap()), Opaque(DrawCounterDigitImage(u"6", 5, 0)));
        // "4" is smaller than "6": it leaves downwards.
        QTRY_VERIFY(counter.ValueImageSub()->y() > 0);
    }

    // Blinking keeps its timing: a blink step draws at once, with the newest value; the frame
    // after shows the same.
    void blinkStepsDrawAtOnceWithTheNewestValue() {
        TFPCounter counter;
        counter.SettingInit();
        counter.SetCounterValueType(cvtImage);
        counter.SetCounterBlinkMode(cbtAlwaysBlink, 0);
        QCOMPARE(counter.GetNowImageType(), citBlinkON);
        TFrameDrawQueue::DrawAll();
        counter.SetCounterIntValue(8);
        // ExecuteCounterBlink draws the main image at once with the value set just before it,
        // without a frame: "8" with index 0 on OFF, then "9" with index 3 on ON.
        counter.ExecuteCounterBlink();
        QCOMPARE(counter.GetNowImageType(), citBlinkOFF);
        QCOMPARE(Opaque(counter.ValueImageMain()->Bitmap()), Opaque(DrawCounterDigitImage(u"8", 5, 0)));
        counter.SetCounterIntValue(9);
        counter.ExecuteCounterBlink();
        QCOMPARE(counter.GetNowImageType(), citBlinkON);
        QCOMPARE(Opaque(counter.ValueImageMain()->Bitmap()), Opaque(DrawCounterDigitImage(u"9", 5, 3)));
        TFrameDrawQueue::DrawAll();
        QCOMPARE(counter.GetNowImageType(), citBlinkON);
        QCOMPARE(Opaque(counter.ShownValueBitmap()), Opaque(DrawCounterDigitImage(u"9", 5, 3)));
    }

    void ratiosFollowFormatAndDigits() {
        TFPCounter counter;
        counter.SettingInit();
        counter.SetRatioDigits(3, 1);
        // With 3 integer digits a space pads 97.86 to " 97.8%", the percent form cutting to one
        // decimal; the fraction form gives " 1/97.9" with one decimal and " 1/97.86" with two;
        // -9999 shows eight dashes.
        counter.SetRatioCounterValue(97.86f);
        QCOMPARE(counter.CounterTextValue(), QStringLiteral(" 97.8%"));
        counter.SetRatioCounterFormatType(rcftRatioFraction);
        QCOMPARE(counter.CounterTextValue(), QStringLiteral(" 1/97.9"));
        counter.SetRatioDicimalDigits(2);
        QCOMPARE(counter.CounterTextValue(), QStringLiteral(" 1/97.86"));
        counter.SetRatioCounterValue(-9999.0f);
        QCOMPARE(counter.CounterTextValue(), QStringLiteral("--------"));
    }

    void drawingOffOnlyRemembers() {
        TFPCounter counter;
        counter.SettingInit();
        counter.SetCounterValueType(cvtImage);
        const QImage before = counter.ShownValueBitmap();
        counter.CounterDrawEnabled = false;
        // While drawing is off the value is kept but the bitmap is not redrawn; CounterRefresh
        // draws the kept 555 once drawing is on again.
        counter.SetCounterIntValue(555);
        QCOMPARE(counter.ShownValueBitmap(), before);
        counter.CounterDrawEnabled = true;
        counter.CounterRefresh();
        QCOMPARE(Opaque(counter.ShownValueBitmap()), Opaque(DrawCounterDigitImage(u"555", 5, 0)));
    }

    // A layout naming an image entry outside the table, or one without a strip, shows nothing.
    void unusableImageIndexShowsNothing_data() {
        QTest::addColumn<int>("index");
        // Rows cover an entry never created (19), an index past the table (25), a negative one,
        // and user entry 13, which has no strip.
        QTest::newRow("never created") << 19;
        QTest::newRow("outside") << 25;
        QTest::newRow("negative") << -3;
        QTest::newRow("empty user strip") << 13;
    }
    void unusableImageIndexShowsNothing() {
        QFETCH(int, index);
        TFPCounter counter;
        counter.SettingInit();
        counter.SetCounterValueType(cvtImage);
        counter.SetImageIndex(clsNormal, index);
        counter.SetCounterIntValue(8);
        QVERIFY(counter.ShownValueBitmap().isNull());
        // The index is kept as set even though nothing can be drawn with it.
        QCOMPARE(counter.ImageIndex(clsNormal), index);
    }

    // Base digits shape only digit images: a text counter keeps its text.
    void baseDigitsLeaveTextAlone() {
        TFPCounter counter;
        counter.SettingInit();
        counter.SetCounterIntValue(12);
        const QImage text = counter.ShownValueBitmap();
        // Eight base digits leave the text bitmap as it was; switched to images, the counter is
        // 8×16 = 128 pixels wide.
        counter.SetCounterBaseDigits(8);
        QCOMPARE(counter.ShownValueBitmap(), text);
        counter.SetCounterValueType(cvtImage);
        QCOMPARE(counter.ShownValueBitmap().width(), 8 * 16);
    }

    // A click selects only when the editor's select-and-move mode is on and a page is bound.
    void clickSelectsOnlyWhenEditingABoundCounter_data() {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("bound");
        QTest::addColumn<bool>("selected");
        QTest::newRow("editing, bound") << true << true << true;
        QTest::newRow("editing, unbound") << true << false << false;
        QTest::newRow("not editing") << false << true << false;
    }
    void clickSelectsOnlyWhenEditingABoundCounter() {
        QFETCH(bool, enabled);
        QFETCH(bool, bound);
        QFETCH(bool, selected);
        TFakeSelection selection;
        selection.enabled = enabled;
        SetObjectMoveSelection(&selection);
        TFakeCounterPage page;
        QGraphicsScene scene(0, 0, 200, 100);
        auto* counter = new TFPCounter;
        page.counter = counter;
        scene.addItem(counter);
        counter->setPos(20, 20);
        counter->SettingInit();
        if (bound)
            counter->SynchronizeLayoutSettingFrame = &page;
        QGraphicsView view(&scene);
        view.setFrameShape(QFrame::NoFrame);
        view.setFixedSize(200, 100);
        view.setSceneRect(0, 0, 200, 100);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Scene point (50, 30) lies inside the counter at (20, 20), whose 80×21 area covers x 20
        // to 99 and y 20 to 40.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.mapFromScene(QPointF(50, 30)));
        QCOMPARE(selection.target == counter, selected);
    }

    void doubleClickSwitchesTheTypeThroughThePage() {
        TFakeSelection selection;
        SetObjectMoveSelection(&selection);
        TFPCounter counter;
        TFakeCounterPage page;
        page.counter = &counter;
        counter.SettingInit();
        counter.SynchronizeLayoutSettingFrame = &page;
        // A fresh counter shows text, so the double click asks the page for index 0; the fake page
        // applies images back, giving a width of 5×16.
        counter.FrameDblClick();
        QCOMPARE(page.valueTypeIndexes, QList<int>{0});
        QCOMPARE(counter.CounterValueType(), cvtImage);
        QCOMPARE(counter.ShownValueBitmap().width(), 5 * 16);
        // While the editor selects and moves items a double click changes nothing.
        selection.enabled = true;
        counter.FrameDblClick();
        QCOMPARE(page.valueTypeIndexes.size(), 1);
        QCOMPARE(counter.CounterValueType(), cvtImage);
    }

    void boundPageHearsFontAndReadBack() {
        TFPCounter counter;
        TFakeCounterPage page;
        page.counter = &counter;
        counter.SettingInit();
        QFont font(QStringLiteral("Noto Sans"));
        font.setPixelSize(20);
        counter.SetCounterTextFont(font);
        // Before a page is bound, a font change reaches no page; after binding it is reported
        // once, with the family name.
        QVERIFY(page.fonts.isEmpty());
        counter.SynchronizeLayoutSettingFrame = &page;
        counter.SetCounterTextFont(font);
        QCOMPARE(page.fonts, QStringList{QStringLiteral("Noto Sans")});
        QCOMPARE(counter.CounterTextFont().pixelSize(), 20);
        counter.CallSynchronizeLayoutSetting_GetCounterSettingFromCounter();
        QCOMPARE(page.readBacks, 1);
    }

    void rotationAndGeometry() {
        TFPCounter counter;
        counter.SettingInit();
        counter.setPos(10.7, 20.2);
        counter.SetSize(QSizeF(100.9, 30));
        counter.SetFrameRotateReferencePoint(frrpLowerRight);
        counter.SetFrameRotateAngle(-30);
        QCOMPARE(counter.FrameRotateAngle(), -30);
        // The lower-right reference point puts the rotation origin at 0.9999 of width and height.
        QCOMPARE(counter.transformOriginPoint(), QPointF(100.9 * 0.9999, 30 * 0.9999));
        counter.StoreBasicObjectPositionWidth();
        // Stored position and size drop their fractions: 10.7 gives 10, 20.2 gives 20 and 100.9
        // gives 100.
        QCOMPARE(counter.GetBasicObjectPositionX(), 10);
        QCOMPARE(counter.GetBasicObjectPositionY(), 20);
        QCOMPARE(counter.GetBasicObjectWidth(), 100);
        QCOMPARE(counter.GetBasicObjectHeight(), 30);
    }

    // The new value slides in from the left and stays after the slide, also in a steady look
    // where the main image keeps the old value until the slide has covered it.
    void slideInKeepsTheNewValue() {
        TFPCounter counter;
        counter.SettingInit();
        counter.SetCounterValueType(cvtImage);
        counter.SetCounterImageType(citAlwaysON);
        counter.SetCounterEffectDuration(0.05f);
        counter.SetCounterEffectType(cetFrameIn_FromLeft);
        counter.SetCounterIntValue(7);
        TFrameDrawQueue::DrawAll();
        const QImage seven = DrawCounterDigitImage(u"7", 5, 3);
        QVERIFY(counter.CounterEffectRunning());
        QVERIFY(counter.ValueImageSub()->isVisible());
        QCOMPARE(Opaque(counter.ValueImageSub()->Bitmap()), Opaque(seven));
        // During the slide the new "7" rides on the sub image while the main image keeps "0", both
        // with the always-on index 3.
        QCOMPARE(Opaque(counter.ShownValueBitmap()), Opaque(DrawCounterDigitImage(u"0", 5, 3)));
        QTRY_VERIFY(!counter.CounterEffectRunning());
        QVERIFY(!counter.ValueImageSub()->isVisible());
        QCOMPARE(Opaque(counter.ShownValueBitmap()), Opaque(seven));
        // Parked again by the property it moved.
        QCOMPARE(counter.ValueImageSub()->x(), counter.Width());
    }

    void slideOutShowsTheOldValueLeaving() {
        TFPCounter counter;
        counter.SettingInit();
        counter.SetCounterValueType(cvtImage);
        counter.SetCounterIntValue(4);
        TFrameDrawQueue::DrawAll();
        counter.SetCounterEffectDuration(10);
        counter.SetCounterEffectType(cetFrameOut_ToTopBottom_A);
        counter.SetCounterIntValue(5);
        TFrameDrawQueue::DrawAll();
        // "4" is smaller than "5": the old value leaves downwards, the new one is already there.
        QCOMPARE(Opaque(counter.ValueImageSub()->Bitmap()), Opaque(DrawCounterDigitImage(u"4", 5, 0)));
        QCOMPARE(Opaque(counter.ShownValueBitmap()), Opaque(DrawCounterDigitImage(u"5", 5, 0)));
        QVERIFY(counter.ValueImageSub()->isVisible());
        QTRY_VERIFY(counter.ValueImageSub()->y() > 0);
        // The same value again moves nothing new.
        counter.SetCounterEffectType(cetFrameOut_ToTopBottom_A);
        // The type is set again and the same value drawn; with no change no effect starts.
        counter.SetCounterIntValue(5);
        TFrameDrawQueue::DrawAll();
        QVERIFY(!counter.CounterEffectRunning());
    }

    void runningTurnGoesOnWithoutRestartWhenAsked_data() {
        QTest::addColumn<bool>("noReset");
        QTest::newRow("restart") << false;
        QTest::newRow("keep turning") << true;
    }
    void runningTurnGoesOnWithoutRestartWhenAsked() {
        QFETCH(bool, noReset);
        TFPCounter counter;
        counter.SettingInit();
        counter.SetCounterEffectDuration(30);
        counter.SetCounterEffectNoResetStartPos(noReset);
        counter.SetCounterEffectType(cetRotate_Forward_UpperLeft);
        // The upper-left reference puts the origin at 0.001 of the size: 0.08 and 0.021 for 80×21.
        QCOMPARE(counter.ValueImageMain()->transformOriginPoint(), QPointF(80 * 0.001, 21 * 0.001));
        counter.SetCounterIntValue(1);
        TFrameDrawQueue::DrawAll();
        QTRY_VERIFY(counter.ValueImageMain()->rotation() > 0.1);
        const qreal turned = counter.ValueImageMain()->rotation();
        counter.SetCounterIntValue(2);
        TFrameDrawQueue::DrawAll();
        // With no reset the second value turns on from the angle reached, so it is at least
        // `turned`; a restart starts the turn over and the angle falls below it.
        QCOMPARE(counter.ValueImageMain()->rotation() >= turned, noReset);
        QVERIFY(counter.CounterEffectRunning());
    }

    void editorStopsTheEffects() {
        TFPCounter counter;
        counter.SettingInit();
        counter.SetCounterEffectType(cetRotate_Reverse_Center);
        // While layout editing is flagged a frame starts no effect;
        // CounterEffectAnimationStart_Test starts one directly once the flag is cleared.
        counter.SetCounterEffectStop_NowLayotEditing(true);
        counter.SetCounterIntValue(9);
        TFrameDrawQueue::DrawAll();
        QVERIFY(!counter.CounterEffectRunning());
        counter.SetCounterEffectStop_NowLayotEditing(false);
        counter.CounterEffectAnimationStart_Test();
        QVERIFY(counter.CounterEffectRunning());
    }

    void shadowRestsWhileTheValueMoves() {
        TFPCounter counter;
        counter.SettingInit();
        counter.SetUseShadowEffect(true);
        counter.SetCounterEffectDuration(0.05f);
        counter.SetCounterEffectType(cetFrameIn_FromBottom);
        counter.SetCounterIntValue(3);
        TFrameDrawQueue::DrawAll();
        // The shadow is off while the value moves and comes back once the short effect has ended.
        QVERIFY(!counter.ShadowEnabled());
        QTRY_VERIFY(counter.ShadowEnabled());
    }
};

QTEST_MAIN(TestCounterItem)
#include "test_counter_item.moc"
