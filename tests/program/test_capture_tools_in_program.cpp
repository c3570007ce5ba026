// The pin monitor, the pin-state-change log and the memo window inside the whole program: the
// main window's menus open them, and a generated play reaches them through the engine's links.
// With PC_SCREENSHOT_DIR set, the windows are saved there as PNG files after the play.
#include "capture/TForm_DataCapture.h"
#include "capture/ui/TForm_PinMonitor.h"
#include "capture/ui/TForm_PinStateChangeLog.h"
#include "capture/ui/TPinMonitorLamp.h"
#include "core/CaptureRecords.h"
#include "core/CaptureState.h"
#include "core/TPinStateChangeLog.h"
#include "mainwindow/ui/TForm_Main.h"
#include "playdata/ui/TForm_PlayMemo.h"
#include "tests/program/TProgramRig.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TEngineHarness.h"
#include "tests/support/TSampleStreamBuilder.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {
constexpr TAlphaColor kRed = 0xFFFF0000;
constexpr TAlphaColor kWhite = 0xFFFFFFFF;
constexpr TAlphaColor kYellow = 0xFFFFFF00;

int CountEvents(Word code) {
    int n = 0;
    for (quint32 slot = 1; slot <= PinStateChangeLog.Count(); ++slot)
        n += PinStateChangeLog.At(int(slot)).ChangePinStatus == code;
    return n;
}

// The whole program with a model loaded, and a play to feed its engine.
struct TPlayingProgram {
    TProgramRig rig;
    TProgram& program = rig.create();
    TForm_DataCapture& engine = *program.Form_DataCapture;
    TForm_PinMonitor& monitor = *program.Form_PinMonitor;
    TSampleStreamBuilder play;
    bool modelLoaded;
    explicit TPlayingProgram(const TXMLMachineConfigSetting& model = MakeTestMachineConfig())
        : modelLoaded(engine.ApplyMachineConfig(model, QByteArrayLiteral("model"))) {}
    void feed() { play.feedTo(engine); }
    // Two ticks: what the play did, then the quiet state it ended in.
    void settle() {
        monitor.Timer_PinStatusRefreshTimer();
        monitor.Timer_PinStatusRefreshTimer();
    }
};

} // namespace

class TestCaptureToolsInProgram : public QObject {
    Q_OBJECT
private slots:
    void menusOpenTheWindows() {
        TProgramRig rig;
        TProgram& program = rig.create();
        TForm_Main* main = program.Form_Main;
        main->Action_Help_ExMenu_BonusSignalChangePanel->trigger();
        QVERIFY(program.Form_PinMonitor->isVisible());
        QVERIFY(program.Form_PinMonitor->Rectangle_BonusSignalChange->isVisible());
        const int withPanel = program.Form_PinMonitor->height();
        main->Action_Tools_PinStatusMonitor->trigger();
        QVERIFY(!program.Form_PinMonitor->Rectangle_BonusSignalChange->isVisible());
        QVERIFY(program.Form_PinMonitor->height() < withPanel);

        QVERIFY(!program.Form_PinStateChangeLog->isVisible());
        program.Form_PinMonitor->Button_ShowPinStateChangeLog->click();
        QVERIFY(program.Form_PinStateChangeLog->isVisible());
        program.Form_PinStateChangeLog->hide();
        main->Action_Tools_PinStatusChangeLog->trigger();
        QVERIFY(program.Form_PinStateChangeLog->isVisible());

        main->Action_Tools_ShowPlayMemo->trigger();
        QVERIFY(program.Form_PlayMemo->isVisible());
        // The window edits the program's memos, where the play-data files find them.
        program.Form_PlayMemo->Memo_DataLogMemo->setPlainText(QStringLiteral("プレイ履歴"));
        QCOMPARE(PlayMemoTexts().Text(pmkPlayMemo), QStringLiteral("プレイ履歴"));
    }

    void aGeneratedPlayReachesTheTools() {
        TXMLMachineConfigSetting model = MakeTestMachineConfig();
        // The strip judges the last 10 games (OPT is not used, so it only shows them).
        model.BonusPinOPTDetectSetting.SignalON_CheckGamesLength = 10;
        model.BonusPinOPTDetectSetting.SignalOFF_CheckGamesLength = 10;
        TPlayingProgram p(model);
        QVERIFY(p.modelLoaded);
        TProgram& program = p.program;
        TForm_PinMonitor& monitor = p.monitor;
        QCOMPARE(PinStateChangeLog.Count(), 0u);

        // Games paying now and then (game 4 pays 8), a BIG on PIN3, and one more game.
        TSampleStreamBuilder& play = p.play;
        play.games(3, 3, 0).game(3, 8).games(12, 3, 0).game(3, 12);
        play.lampOn(PinBit::Pin3).games(3, 3, 15);
        p.feed();
        QVERIFY(NowBonusFlag & SignalBit::BIG);

        monitor.Timer_PinStatusRefreshTimer();
        QCOMPARE(monitor.Rectangle_BonusStatus_BIG->color(), kRed);
        QCOMPARE(monitor.FixedLamp[2]->color(), kRed);    // BIG's line as the engine sees it
        QCOMPARE(monitor.OriginalLamp[2]->color(), kRed); // and as sampled
        QCOMPARE(monitor.FixedLamp[3]->color(), kWhite);  // REG's line, used and off
        QCOMPARE(monitor.FixedLamp[5]->color(), 0xFFC0C0C0u);
        // Coins went in and out since the last tick; quiet at the next.
        QCOMPARE(program.Form_Main->SignalCheckIndicator(), kRed);
        SaveScreenshot(program.Form_Main, QStringLiteral("main_window"));
        monitor.Timer_PinStatusRefreshTimer();
        QCOMPARE(program.Form_Main->SignalCheckIndicator(), kWhite);
        // The strip holds the closed games; game 4 paid 8 coins.
        QCOMPARE(monitor.State().ShowAllStartGames(), GamesLogDataCount - 1);
        QCOMPARE(monitor.Rectangle_PayoutLog[GamesLogDataCount - 1 - 4]->color(), kRed);
        QCOMPARE(monitor.Rectangle_PayoutLog[GamesLogDataCount - 1 - 3]->color(), kWhite);
        QCOMPARE(monitor.Rectangle_PayoutLog[9]->lampOpacity(), 1.0);
        QCOMPARE(monitor.Rectangle_PayoutLog[10]->lampOpacity(), 0.3);

        // The log holds every coin, payout and line change.
        QCOMPARE(CountEvents(0x1001), GamesLogDataCount);
        QCOMPARE(CountEvents(0x9003), 1);
        QCOMPARE(CountEvents(0x1010), 1);
        TForm_PinStateChangeLog& log = *program.Form_PinStateChangeLog;
        log.Timer1Timer();
        QTableView* newest = log.Grid_PinStateChangeLog_Newest100;
        QCOMPARE(newest->model()->rowCount(), 100);
        QCOMPARE(newest->model()->data(newest->model()->index(0, 0)).toUInt(), PinStateChangeLog.Count());

        program.Form_PlayMemo->Memo_CommonMemo->setPlainText(QStringLiteral("BIG後の挙動を確認"));
        program.Form_PlayMemo->Memo_MachineInfoMemo->setPlainText(QStringLiteral("テスト機\nBIG: PIN3"));
        program.Form_PlayMemo->Memo_DataLogMemo->setPlainText(QStringLiteral("3G目で8枚\nBIG中15枚払出"));
        monitor.ForcedChangeBonusSignalChangePanel_Enabled();
        SaveScreenshot(&monitor, QStringLiteral("pin_monitor"));
        SaveScreenshot(&log, QStringLiteral("pin_state_change_log"));
        log.Button_OldLog_Last->click();
        SaveScreenshot(program.Form_PlayMemo, QStringLiteral("play_memo"));
        program.Form_PlayMemo->TabControl_Memo->setCurrentIndex(1);
        SaveScreenshot(program.Form_PlayMemo, QStringLiteral("play_memo_tab2"));

        // A data reset empties the log through the engine's link.
        p.engine.DataReset(false);
        QCOMPARE(PinStateChangeLog.Count(), 0u);
        log.Timer1Timer();
        QCOMPARE(newest->model()->rowCount(), 0);
    }

    // Forcing BIG from the panel puts BIG's line ON in the raw word: one ON event is logged and
    // the raw column shows it yellow; releasing logs one OFF event.
    void forcingBigLogsOneOnEventAndRefreshesTheRawDisplay() {
        TPlayingProgram p;
        QVERIFY(p.modelLoaded);
        TForm_PinMonitor& monitor = p.monitor;
        p.play.wait(500);
        p.feed();
        p.settle();
        QCOMPARE(monitor.OriginalLamp[2]->color(), kWhite);

        monitor.ForcedChangeBonusSignalChangePanel_Enabled();
        monitor.Rectangle_BonusSignalChange_ButtonBase[pmfBIG]->click();
        p.play.wait(2000);
        p.feed();
        QCOMPARE(CountEvents(0x9003), 1);
        monitor.Timer_PinStatusRefreshTimer();
        QCOMPARE(monitor.OriginalLamp[2]->color(), kYellow);
        QCOMPARE(monitor.FixedLamp[2]->color(), kRed);
        QVERIFY(NowBonusFlag & SignalBit::BIG);

        monitor.Rectangle_BonusSignalChange_ButtonBase[pmfBIG]->click();
        p.play.wait(2000);
        p.feed();
        QCOMPARE(CountEvents(0x9003), 1);
        QCOMPARE(CountEvents(0xA003), 1);
        p.settle();
        QCOMPARE(monitor.OriginalLamp[2]->color(), kWhite);
    }

    // The engine pushes each raw change: PIN4 ON for a single sample between two ticks shows
    // red for one tick, although the engine's debounce never takes it.
    void aLineOnForOneSampleShowsForOneTick() {
        TPlayingProgram p;
        QVERIFY(p.modelLoaded);
        TForm_PinMonitor& monitor = p.monitor;
        p.play.wait(100).raw(std::uint8_t(0xFF & ~PinBit::Pin4)).wait(100);
        p.feed();
        monitor.Timer_PinStatusRefreshTimer();
        QCOMPARE(monitor.OriginalLamp[3]->color(), kRed);
        QCOMPARE(monitor.FixedLamp[3]->color(), kWhite);
        monitor.Timer_PinStatusRefreshTimer();
        QCOMPARE(monitor.OriginalLamp[3]->color(), kWhite);
    }
};

QTEST_MAIN(TestCaptureToolsInProgram)
#include "test_capture_tools_in_program.moc"
