// The sub counters and the sound unit inside the whole program: a generated play's payouts and
// games reach the real sub-counter window through the engine, keys count on it, the main window
// mirrors it, and the warnings beep through the sound unit.
#include "capture/IExtrasLink.h"
#include "capture/TForm_DataCapture.h"
#include "capture/ui/TForm_ComPortDataNoReceive.h"
#include "capture/ui/TForm_SignalCheckGames.h"
#include "core/ui/StartupProgress.h"
#include "extras/ui/TFPSubCounter.h"
#include "extras/ui/TForm_SoundUnit.h"
#include "extras/ui/TForm_SubCounter.h"
#include "mainwindow/ui/TFPCaptionLabel.h"
#include "mainwindow/ui/TFPCounter.h"
#include "mainwindow/ui/TForm_Main.h"
#include "mainwindow/ui/TLayerItem.h"
#include "program/TProgram.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TEngineHarness.h"
#include "tests/support/TFakeFtdiDriver.h"
#include "tests/support/TSampleStreamBuilder.h"
#include "tests/support/TTempAppPath.h"

#include <QAction>
#include <QSignalSpy>
#include <QTest>

namespace {
struct TSubCountersRig {
    TTempAppPath app;
    TFakeFtdiDriver driver;
    std::unique_ptr<TProgram> program;
    TSubCountersRig() {
        TProgram::TOptions options;
        options.ftdiDriver = &driver;
        program = std::make_unique<TProgram>(options);
        program->Create();
    }
    TForm_SubCounter& subCounters() { return *program->Form_SubCounter; }
};

TSubCounterSetting_NEW_v2 Setting(int n, const QString& caption, TSubCounterTriggerType type, int payout = 1) {
    TSubCounterSetting_NEW_v2 s = DefaultSubCounterSetting(n);
    s.CounterCaption = caption;
    s.CounterTriggerType = type;
    s.PayoutCount_TriggerValue = s.AutoCountUp_TriggerValue = s.AutoCountDown_TriggerValue = payout;
    s.SE_Enable_Start = s.SE_Enable_ValueIncDec = s.SE_Enable_EndClear = true;
    return s;
}
} // namespace

class TestProgramSubCounters : public QObject {
    Q_OBJECT
private slots:
    void generatedPlayCountsOnTheSubCounters() {
        TSubCountersRig rig;
        TProgram& program = *rig.program;
        program.Form_Main->show();
        TForm_SubCounter& w = rig.subCounters();
        // The main window's menu shows the window.
        program.Form_Main->Action_Tools_SubCounter->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        w.SetSubCounterSettingForFPSubCounter(0, Setting(1, QStringLiteral("チェリー"), scttManual));
        w.SetSubCounterSettingForFPSubCounter(1, Setting(2, QStringLiteral("ベル"), scttManual));
        w.SetSubCounterSettingForFPSubCounter(2, Setting(3, QStringLiteral("8枚役"), scttPayoutCount, 8));
        w.SetSubCounterSettingForFPSubCounter(3, Setting(4, QStringLiteral("15枚役"), scttPayoutCount, 15));
        TSubCounterSetting_NEW_v2 sum = Setting(5, QStringLiteral("小役合算"), scttCounterValueSum);
        sum.CounterValueSum_CalcTargetCounter = {true, true, true, true, false, false, false, false};
        sum.CounterRatioCalcBaseType = scrcbtTotalGames;
        w.SetSubCounterSettingForFPSubCounter(4, sum);
        TSubCounterSetting_NEW_v2 points = Setting(6, QStringLiteral("ポイント"), scttPointMagSum);
        points.PointMagSum_CounterPointMag = {3, 1, 0, 0, 0, 0, 0, 0};
        w.SetSubCounterSettingForFPSubCounter(5, points);
        w.SetSubCounterSettingForFPSubCounter(6, Setting(7, QStringLiteral("8枚後G数"), scttAutoCountUp, 8));
        TSubCounterSetting_NEW_v2 down = Setting(8, QStringLiteral("15枚後残り"), scttAutoCountDown, 15);
        down.AutoCountDown_StartValue = 32;
        w.SetSubCounterSettingForFPSubCounter(7, down);
        w.SetKeyAssignKeyBoard(0, 2, 0); // counter 1 up on "1"
        w.SetKeyAssignKeyBoard(1, 3, 0); // counter 2 up on "2"

        // Keys, as the player presses them during play.
        w.activateWindow();
        for (Qt::Key key : {Qt::Key_1, Qt::Key_1, Qt::Key_2, Qt::Key_1})
            QTest::keyClick(&w, key);
        QCOMPARE(w.GetNowCounterValue(0), 3);
        QCOMPARE(w.GetNowCounterValue(1), 1);

        // A play: 8 paid in game 3, 15 in game 6, then quiet games.
        TForm_DataCapture& engine = *program.Form_DataCapture;
        QVERIFY(engine.ApplyMachineConfig(MakeTestMachineConfig(), QByteArrayLiteral("model")));
        TSampleStreamBuilder play;
        play.games(2, 3, 0).game(3, 8).games(2, 3, 0).game(3, 15).games(4, 3, 0).game(3, 8).games(3, 3, 0);
        play.feedTo(engine);

        QCOMPARE(w.GetNowCounterValue(2), 2); // two 8-coin payouts
        QCOMPARE(w.GetNowCounterValue(3), 1); // one 15-coin payout
        QCOMPARE(w.GetNowCounterValue(4), 3 + 1 + 2 + 1);
        QCOMPARE(w.GetNowCounterValue(5), 3 * 3 + 1);
        // The count-up restarted by the second 8 (game 11) counts the games begun since: 12, 13
        // and 14. The count-down started by the 15 of game 6 stood at 31 when game 7 began and
        // lost one with each game after it.
        QVERIFY(w.SubCounter(6)->Core().AutoCountEnabled());
        QCOMPARE(w.GetNowCounterValue(6), 3);
        QVERIFY(w.SubCounter(7)->Core().AutoCountEnabled());
        QCOMPARE(w.GetNowCounterValue(7), 31 - 7);
        // The steps asked the sound unit for their sounds.
        QVERIFY(program.Form_SoundUnit->PendingRequests() > 0);

        // The main window mirrors the tiles.
        const TForm_Main& main = *program.Form_Main;
        QCOMPARE(main.Counter_SubCounterValue[2]->CounterTextValue(), QStringLiteral("2"));
        QCOMPARE(main.Counter_SubCounterValue[4]->CounterTextValue(), QStringLiteral("7"));
        QCOMPARE(main.Counter_SubCounterValue[6]->CounterImageType(), citAlwaysON);
        QCOMPARE(main.Counter_SubCounterValue[2]->CounterImageType(), citNormal);
        QStringList captions;
        for (const TFPCaptionLabel* c : main.CaptionLabel_SubCounter)
            captions << c->CaptionText();
        QVERIFY(captions.contains(QStringLiteral("15枚役")));

        // Look at it as a user would.
        SaveScreenshot(&w, QStringLiteral("sub_counter_window_after_play"));
        SaveScreenshot(program.Form_Main, QStringLiteral("main_window_sub_counters_after_play"));
        CloseSplash();
    }

    // The coin-signal watchdog and the serial unit's no-data notice beep through the sound unit.
    void warningsBeepThroughTheSoundUnit() {
        TSubCountersRig rig;
        TProgram& program = *rig.program;
        QSignalSpy done(program.Form_SoundUnit, &TForm_SoundUnit::RequestDone);
        program.Form_SignalCheckGames->PlayWarningSound();
        QCOMPARE(program.Form_SoundUnit->PendingRequests(), 1);
        program.Form_ComPortDataNoReceive->show();
        QCOMPARE(program.Form_SoundUnit->PendingRequests(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, 10000);
        QCOMPARE(done.at(0).at(0).toInt(), int(SEPlayBeep02));
        QCOMPARE(done.at(1).at(0).toInt(), int(SEPlayBeep02));
        program.Form_ComPortDataNoReceive->hide();
        CloseSplash();
    }
};

QTEST_MAIN(TestProgramSubCounters)
#include "test_program_sub_counters.moc"
