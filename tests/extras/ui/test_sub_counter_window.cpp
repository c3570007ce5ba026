// The sub-counter window as a user works it: tiles, keys, mouse, gamepad, the main window's
// mirrored items and the placement document.
#include "core/AppStatusLine.h"
#include "extras/IGamePadPollSource.h"
#include "extras/ISubCounterMainItems.h"
#include "extras/ui/TFPSubCounter.h"
#include "extras/ui/TForm_SubCounter.h"
#include "tests/support/AppStatusLines.h"
#include "tests/support/TRecordingSoundPlayer.h"
#include "tests/support/TTempAppPath.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QToolButton>

namespace {
class TRecordingMainItems : public ISubCounterMainItems {
public:
    QString caption;
    int value = -1;
    bool running = false;
    float ratio = 0;
    void SetCaptionDefaultText(const QString& text) override { caption = text; }
    void SetCounterIntValue(int v) override { value = v; }
    void SetCounterAutoCountLook(bool r) override { running = r; }
    void SetRatioCounterValue(float v) override { ratio = v; }
};

// A gamepad that reads what the test put there; `plugged` false makes every read fail.
class TScriptedGamePad : public IGamePadPollSource {
public:
    TGamePadPosition now;
    bool plugged = true;
    int reads = 0;
    int lastId = -1;
    bool ReadGamePad(int GamePadID, TGamePadPosition& position, QString& whyNot) override {
        ++reads;
        lastId = GamePadID;
        if (!plugged) {
            whyNot = QStringLiteral("ゲームパッド%1が接続されていません").arg(GamePadID + 1);
            return false;
        }
        position = now;
        return true;
    }
};

TSubCounterSetting_NEW_v2 Setting(int n, TSubCounterTriggerType type) {
    TSubCounterSetting_NEW_v2 s = DefaultSubCounterSetting(n);
    s.CounterTriggerType = type;
    return s;
}
} // namespace

class TestSubCounterWindow : public QObject {
    Q_OBJECT
private slots:
    void init() { ClearAppStatusMessages(); }

    void eightTilesInTwoRowsOfFour() {
        TForm_SubCounter w(nullptr);
        QCOMPARE(w.windowTitle(), QStringLiteral("サブカウンタ"));
        // The window opens at a fixed 440 by 315 and its action log starts as three dashes.
        QCOMPARE(w.size(), QSize(440, 315));
        QCOMPARE(w.ActionLogText(), QStringLiteral("---"));
        for (int i = 0; i < kSubCounterCount; ++i) {
            TFPSubCounter* tile = w.SubCounter(i);
            QCOMPARE(tile->Tag(), i);
            QCOMPARE(tile->size(), QSize(100, 117));
            // Tiles are 100 by 117 with gaps, so columns step 108 and rows 128; index 5 sits at (8
            // + 108, 8 + 128) = (116, 136).
            QCOMPARE(tile->pos(), QPoint(8 + 108 * (i % 4), 8 + 128 * (i / 4)));
            QCOMPARE(tile->CaptionText(), QStringLiteral("項目%1").arg(i + 1));
            QCOMPARE(tile->ModeText(), QStringLiteral("手動"));
            QCOMPARE(tile->RatioText(), QStringLiteral("------"));
            // Only the first tile starts focused.
            QCOMPARE(tile->CounterNowFocused(), i == 0);
        }
        // The poll timer has a 175 ms interval but stays stopped until a gamepad assignment turns
        // it on.
        QVERIFY(!w.GamePadTimer().isActive());
        QCOMPARE(w.GamePadTimer().interval(), 175);
    }

    // The buttons of each type, and the ratio label of the types that show one.
    void tileLookByType_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<bool>("ratio");
        QTest::newRow("manual") << int(scttManual) << QStringList{"plus", "minus", "clear"} << true;
        QTest::newRow("payout") << int(scttPayoutCount) << QStringList{"plus", "minus", "clear"} << true;
        QTest::newRow("count-up") << int(scttAutoCountUp) << QStringList{"autoUp", "stop"} << false;
        QTest::newRow("count-down") << int(scttAutoCountDown) << QStringList{"autoDown", "stop"} << false;
        QTest::newRow("sum") << int(scttCounterValueSum) << QStringList{} << true;
        QTest::newRow("point") << int(scttPointMagSum) << QStringList{} << false;
    }
    void tileLookByType() {
        QFETCH(int, type);
        QFETCH(QStringList, buttons);
        QFETCH(bool, ratio);
        TForm_SubCounter w(nullptr);
        w.SetSubCounterSettingForFPSubCounter(5, Setting(6, TSubCounterTriggerType(type)));
        TFPSubCounter* tile = w.SubCounter(5);
        // The six buttons are checked in a fixed order, so each expected list must name them in
        // that same order.
        QStringList shown;
        for (const char* name : {"plus", "minus", "clear", "autoUp", "autoDown", "stop"})
            if (!tile->Button(QString::fromLatin1(name))->isHidden())
                shown << QString::fromLatin1(name);
        QCOMPARE(shown, buttons);
        QCOMPARE(tile->RatioLabelShown(), ratio);
    }

    void keysCountTheFocusedTile() {
        TRecordingSoundPlayer sound;
        TForm_SubCounter w(&sound);
        w.show();
        // The test waits until the window is exposed before sending key events, so the keys reach
        // the window.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.activateWindow();
        // Focus moves by tile index: Down adds 4 (one row) and Right adds 1, so from index 0 the
        // two keys reach index 5; the trailing comments count tiles from one.
        QTest::keyClick(&w, Qt::Key_Down);  // tile 5
        QTest::keyClick(&w, Qt::Key_Right); // tile 6
        QCOMPARE(w.NowFocusedCounterIndex(), 5);
        QTest::keyClick(&w, Qt::Key_A);
        // Shift does not change what A does: the plain and the shifted click both count up, giving
        // 2 before the held press.
        QTest::keyClick(&w, Qt::Key_A, Qt::ShiftModifier);
        // Held: pressed twice without a release counts once.
        QTest::keyPress(&w, Qt::Key_A);
        QTest::keyPress(&w, Qt::Key_A);
        QTest::keyRelease(&w, Qt::Key_A);
        // Two clicks plus one held press make 3, and Z then counts down to 2.
        QCOMPARE(w.GetNowCounterValue(5), 3);
        QTest::keyClick(&w, Qt::Key_Z);
        QCOMPARE(w.GetNowCounterValue(5), 2);
        QTest::keyClick(&w, Qt::Key_Tab);
        QCOMPARE(w.NowFocusedCounterIndex(), 6);
        QTest::keyClick(&w, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(w.NowFocusedCounterIndex(), 5);
        // Index 4 begins the second row, so a second Left leaves focus there instead of moving to
        // index 3.
        QTest::keyClick(&w, Qt::Key_Left); // tile 5: the rows do not wrap
        QTest::keyClick(&w, Qt::Key_Left);
        QCOMPARE(w.NowFocusedCounterIndex(), 4);
        QVERIFY(sound.played.isEmpty()); // every sound switch is off
    }

    // The focused tile is outlined red while the window has the keyboard, blue otherwise.
    void outlineFollowsActivation() {
        TForm_SubCounter w(nullptr);
        QWidget other;
        w.show();
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Activation changes arrive through the event loop, so the outline colour is polled with
        // QTRY_COMPARE after each switch.
        QApplication::setActiveWindow(&w);
        QTRY_COMPARE(w.SubCounter(0)->CounterOuterLineColor(), TAlphaColor(0xFFFF0000));
        QApplication::setActiveWindow(&other);
        QTRY_COMPARE(w.SubCounter(0)->CounterOuterLineColor(), TAlphaColor(0xFF0000FF));
        // Losing activation changes only the outline colour; focus stays on tile 0.
        QVERIFY(w.SubCounter(0)->CounterNowFocused());
        QVERIFY(!w.SubCounter(1)->CounterNowFocused());
    }

    void mouseSelectsAndCounts() {
        TRecordingSoundPlayer sound;
        TForm_SubCounter w(&sound);
        // Together with SE_Enable_ValueIncDec on tile 2, this common sound setting lets the
        // recorder capture the sounds asserted below.
        w.SetSECommonSetting({false, true});
        TSubCounterSetting_NEW_v2 s = Setting(3, scttPayoutCount);
        s.SE_Enable_ValueIncDec = true;
        w.SetSubCounterSettingForFPSubCounter(2, s);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        TFPSubCounter* tile = w.SubCounter(2);
        // A click in the tile body, away from its buttons, moves focus to the tile and plays the
        // cursor-move sound once.
        QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(50, 10));
        QCOMPARE(w.NowFocusedCounterIndex(), 2);
        QCOMPARE(sound.played, QList<TSEPlayType>{SEPlayCoursorMove});
        // Clicking the focused tile again plays nothing.
        QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(50, 10));
        QCOMPARE(sound.played.size(), 1);
        QTest::mouseClick(tile->Button(QStringLiteral("plus")), Qt::LeftButton);
        QTest::mouseClick(tile->Button(QStringLiteral("plus")), Qt::LeftButton);
        QTest::mouseClick(tile->Button(QStringLiteral("minus")), Qt::LeftButton);
        // Two plus clicks and one minus give 1, and each of the three clicks plays the count
        // sound.
        QCOMPARE(w.GetNowCounterValue(2), 1);
        QCOMPARE(sound.played.count(SEPlayCountUpDonw), 3);
        // A button of another tile moves the focus there, without the cursor sound.
        QTest::mouseClick(w.SubCounter(7)->Button(QStringLiteral("plus")), Qt::LeftButton);
        QCOMPARE(w.NowFocusedCounterIndex(), 7);
        QCOMPARE(sound.played.count(SEPlayCoursorMove), 1);
    }

    void mainWindowItemsMirrorTheTile() {
        std::array<TRecordingMainItems, kSubCounterCount> items;
        // Every slot links to its own recorder, so item i mirrors tile i.
        std::array<ISubCounterMainItems*, kSubCounterCount> links{};
        for (int i = 0; i < kSubCounterCount; ++i)
            links[std::size_t(i)] = &items[std::size_t(i)];
        TForm_SubCounter w(nullptr, links);
        // The constructor already pushes each tile's default caption, value and ratio to its
        // linked item, before any setting is applied.
        QCOMPARE(items[3].caption, QStringLiteral("項目4"));
        QCOMPARE(items[3].value, 0);
        QCOMPARE(items[3].ratio, -2000.0f);
        TSubCounterSetting_NEW_v2 s = Setting(4, scttAutoCountUp);
        s.CounterCaption = QStringLiteral("BIG後");
        s.CounterRatioCalcBaseType = scrcbtTotalGames;
        w.SetSubCounterSettingForFPSubCounter(3, s);
        QCOMPARE(items[3].caption, QStringLiteral("BIG後"));
        // Applying the setting resends caption and ratio; with the new type and ratio base the
        // mirrored ratio changes from -2000 to -1000.
        QCOMPARE(items[3].ratio, -1000.0f);
        // click() is used instead of a mouse event, so the window never has to be shown.
        w.SubCounter(3)->Button(QStringLiteral("autoUp"))->click();
        QVERIFY(items[3].running);
        QCOMPARE(w.SubCounter(3)->ValueBoxColor(), QRgb(0xFFFF0000));
        // With tile 3 running, one auto-count step raises its value from 0 to 1, and the new value
        // reaches item 3.
        w.GamesCountUp_AutoCount(scpseNone);
        QCOMPARE(items[3].value, 1);
        w.SubCounter(3)->Button(QStringLiteral("stop"))->click();
        QVERIFY(!items[3].running);
        // The value box is red while counting and black again once stopped.
        QCOMPARE(w.SubCounter(3)->ValueBoxColor(), QRgb(0xFF000000));
    }

    void longValuesShrinkTheirFont() {
        TForm_SubCounter w(nullptr);
        TSubCounterSetting_NEW_v2 s = Setting(1, scttManual);
        // Allowing negative values lets -9999 be set, the widest text checked here.
        s.Manual_EnableMinusValue = true;
        w.SetSubCounterSettingForFPSubCounter(0, s);
        QCOMPARE(w.SubCounter(0)->ValueFontPixelSize(), 42);
        w.SetNewCounterValue(0, -9999);
        QCOMPARE(w.SubCounter(0)->ValueText(), QStringLiteral("-9999"));
        QVERIFY(w.SubCounter(0)->ValueFontPixelSize() < 42);
        w.SetNewCounterValue(0, 7);
        // The size follows the current text in both directions: five characters shrink it and a
        // single digit brings back 42 pixels.
        QCOMPARE(w.SubCounter(0)->ValueFontPixelSize(), 42);
    }

    // A restored running status runs only an automatic counter.
    void restoredStatus() {
        TForm_SubCounter w(nullptr);
        w.SetSubCounterSettingForFPSubCounter(1, Setting(2, scttAutoCountDown));
        // Both tiles get the same status; tile 0 keeps its default manual type while tile 1 counts
        // down automatically.
        w.SetNewCounterStatus(0, {12, true});
        w.SetNewCounterStatus(1, {12, true});
        TSubCounterStatus s0, s1;
        w.GetNowCounterStatus(0, s0);
        w.GetNowCounterStatus(1, s1);
        QCOMPARE(s0.CounterValue, 12);
        // The value is restored for both tiles, but the running flag is dropped for the manual
        // one.
        QVERIFY(!s0.AutoCountEnabled);
        QVERIFY(s1.AutoCountEnabled);
    }

    // Gamepad: a held direction moves once, each press counts once, the hat replaces the stick.
    void gamePadPoll() {
        TScriptedGamePad pad;
        TForm_SubCounter w(nullptr);
        // The scripted pad replaces the real source, and CheckGamePadInput is called directly
        // instead of waiting for the timer.
        w.SetGamePadPollSource(&pad);
        TGamePadAssign a;
        a.UseGamePad = true;
        a.GamePadID = 1;
        a.ButtonCountUpIndex = 0;
        a.ButtonCountDownIndex = 3;
        w.SetKeyAssignGamePad(a);
        QVERIFY(w.GamePadTimer().isActive());

        // The stick held fully on one axis for three polls moves focus one step, from index 0 to
        // 1, and the poll used pad ID 1.
        pad.now.Xpos = 65535;
        for (int i = 0; i < 3; ++i)
            w.CheckGamePadInput();
        QCOMPARE(pad.lastId, 1);
        QCOMPARE(w.NowFocusedCounterIndex(), 1);
        pad.now = TGamePadPosition{};
        // The masks follow the assigned indexes, index 0 as 1 and index 3 as 8; the sequence is
        // press, hold, release, press, release, down press, so the count is +1 +1 -1 = 1.
        for (std::uint32_t buttons : {1u, 1u, 0u, 1u, 0u, 8u}) {
            pad.now.Buttons = buttons;
            w.CheckGamePadInput();
        }
        QCOMPARE(w.GetNowCounterValue(1), 1);

        a.UsePOV = true;
        w.SetKeyAssignGamePad(a);
        pad.now = TGamePadPosition{};
        // With UsePOV on, only the hat moves focus, so a full stick deflection leaves it at index
        // 1.
        pad.now.Ypos = 65535; // the stick, ignored now
        w.CheckGamePadInput();
        QCOMPARE(w.NowFocusedCounterIndex(), 1);
        pad.now.POV = 18000;
        // A hat value of 18000 moves focus down one row, from index 1 to 5.
        w.CheckGamePadInput();
        QCOMPARE(w.NowFocusedCounterIndex(), 5);

        // Switched off: no poll.
        w.SetKeyAssignGamePad(TGamePadAssign{});
        QVERIFY(!w.GamePadTimer().isActive());
    }

    // An unplugged pad is said once; keys go on counting.
    void unpluggedGamePadIsSaidOnce() {
        TScriptedGamePad pad;
        pad.plugged = false;
        TForm_SubCounter w(nullptr);
        w.SetGamePadPollSource(&pad);
        TGamePadAssign a;
        a.UseGamePad = true;
        // The pad ID stays at its default; the expected message names pad 1, which the scripted
        // pad prints for ID 0.
        w.SetKeyAssignGamePad(a);
        for (int i = 0; i < 4; ++i)
            w.CheckGamePadInput();
        // Four failing polls leave a single status line, and the action log carries the fallback
        // message.
        QCOMPARE(AppStatusLinesContaining(QStringLiteral("ゲームパッド1が接続されていません")), 1);
        QVERIFY(w.ActionLogText().contains(QStringLiteral("キーボードとマウスで操作できます")));
        QTest::keyClick(&w, Qt::Key_A);
        QCOMPARE(w.GetNowCounterValue(0), 1);
        // Plugged in again, then out again: said again.
        pad.plugged = true;
        // One successful read re-arms the report, so the next failure is reported again and the
        // count reaches 2.
        w.CheckGamePadInput();
        pad.plugged = false;
        w.CheckGamePadInput();
        QCOMPARE(AppStatusLinesContaining(QStringLiteral("ゲームパッド1が接続されていません")), 2);
    }

    // The window keeps its position in AppSetting\FormSubCounter.Setting.
    void placementDocument() {
        TTempAppPath app;
        {
            TForm_SubCounter w(nullptr);
            // The placement is written when the window is destroyed at the end of this block, so
            // the file is read only afterwards.
            w.move(123, 87);
        }
        QFile file(app.path() + QStringLiteral("AppSetting/FormSubCounter.Setting"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray doc = file.readAll();
        QVERIFY(doc.contains("<FormSetting_SubCounter>"));
        // Top holds the y and Left the x of move(123, 87).
        QVERIFY(doc.contains("<Form Name=\"Top\">87</Form>"));
        QVERIFY(doc.contains("<Form Name=\"Left\">123</Form>"));
        QVERIFY(doc.contains("<Form Name=\"FirstTime\">False</Form>"));
        TForm_SubCounter again(nullptr);
        // A new window reads the saved position back on construction.
        QCOMPARE(again.pos(), QPoint(123, 87));
    }

    void brokenPlacementDocumentIsSaid() {
        TTempAppPath app;
        // The file is cut off inside a tag; construction still succeeds and reports one status
        // line naming the file.
        app.writeFile(QStringLiteral("AppSetting/FormSubCounter.Setting"), "<FormSetting_SubCounter><Form");
        TForm_SubCounter w(nullptr);
        QCOMPARE(AppStatusLinesContaining(QStringLiteral("FormSubCounter.Setting")), 1);
    }
};

QTEST_MAIN(TestSubCounterWindow)
#include "test_sub_counter_window.moc"
