// The pin monitor's lamps, payout strip and forcing, without its window.
#include "capture/TPinMonitorState.h"
#include "capture/TXMLMachineConfigSetting.h"
#include "core/CaptureRecords.h"
#include "core/CaptureState.h"

#include <QTest>

using namespace PinMonitorColor;

namespace {
const int kNoSignalLines[3] = {9, 9, 9};
const int kBigOnPin3[3] = {2, 9, 9};

// A closed game in the log.
void SetGame(int index, int paid, Word bonusAtStart = 0) {
    GamesLogData[index] = {};
    GamesLogData[index].CoinsCount_RealTime.InGame_PayoutCoinsFixed = paid;
    GamesLogData[index].BonusFlag.StartOfGame = bonusAtStart;
}
} // namespace

class TestPinMonitorState : public QObject {
    Q_OBJECT
private slots:
    void init() { GamesLogDataCount = 0; }

    // The engine pushes on every change; a line ON for a single sample between two ticks shows
    // red for exactly one tick.
    void aLineOnForOneSampleShowsForOneTick() {
        TPinMonitorState state;
        state.SetSignalBitMask(0);
        state.ShowPinData_Fixed(PinBit::AllOff);
        QCOMPARE(state.Tick(kNoSignalLines).Fixed[0], Off);
        state.ShowPinData_Fixed(PinBit::AllOff & ~PinBit::CoinIn);
        state.ShowPinData_Fixed(PinBit::AllOff);
        TPinMonitorLamps lamps = state.Tick(kNoSignalLines);
        QCOMPARE(lamps.Fixed[0], On);
        QCOMPARE(lamps.SignalCheck, On);
        lamps = state.Tick(kNoSignalLines);
        QCOMPARE(lamps.Fixed[0], Off);
        QCOMPARE(lamps.SignalCheck, Off);

        // A line still ON at the tick stays red at the next one.
        state.ShowPinData_Original(0xFF & ~PinBit::Pin4);
        QCOMPARE(state.Tick(kNoSignalLines).Original[3], On);
        QCOMPARE(state.Tick(kNoSignalLines).Original[3], On);
        state.ShowPinData_Original(0xFF);
        QCOMPARE(state.Tick(kNoSignalLines).Original[3], On); // it was ON in this window
        QCOMPARE(state.Tick(kNoSignalLines).Original[3], Off);
    }

    void unusedLinesAreSilverInTheSignalColumnOnly() {
        TPinMonitorState state;
        state.SetSignalBitMask(PinBit::Pin3 | PinBit::VirtualOPT);
        QCOMPARE(state.SignalBitMask(), Word(PinBit::Pin3 | PinBit::VirtualOPT | 3));
        state.ShowPinData_Fixed(PinBit::AllOff);
        state.ShowPinData_Original(0xFF);
        const TPinMonitorLamps lamps = state.Tick(kNoSignalLines);
        const TAlphaColor fixed[8] = {Off, Off, Off, Unused, Unused, Unused, Unused, Unused};
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(lamps.Fixed[i], fixed[i]);
            QCOMPARE(lamps.Original[i], Off);
        }
    }

    // The engine marks a forced signal in the raw word (its line ON plus the marker 0x100).
    void aForcedLineIsYellowAndRedAgainWhenReallyOn() {
        TPinMonitorState state;
        state.ShowPinData_Original(Word((0xFF & ~PinBit::Pin3) | PinBit::ForcedBIG));
        QCOMPARE(state.Tick(kBigOnPin3).Original[2], Forced);
        // Another line forced on bit 3 by REG is yellow too, the BIG line only by its own marker.
        state.ShowPinData_Original(Word((0xFF & ~PinBit::Pin3) | PinBit::ForcedREG));
        state.Tick(kBigOnPin3);
        QCOMPARE(state.Tick(kBigOnPin3).Original[2], On);
        // Forcing ended, the real line ON: red.
        state.ShowPinData_Original(0xFF & ~PinBit::Pin3);
        state.Tick(kBigOnPin3);
        QCOMPARE(state.Tick(kBigOnPin3).Original[2], On);
    }

    void bonusLamps() {
        TPinMonitorState state;
        state.ShowBonusMode(SignalBit::BIG | SignalBit::Judging | SignalBit::OPT);
        TPinMonitorLamps lamps = state.Tick(kNoSignalLines);
        QCOMPARE(lamps.BonusBIG, On);
        QCOMPARE(lamps.BonusREG, Off);
        QCOMPARE(lamps.BonusART, Off);
        QCOMPARE(lamps.BonusJudging, On);
        QCOMPARE(lamps.BonusOPT, Unused); // no OPT rule
        state.SetBonusOPT_UseSetting(true);
        QCOMPARE(state.Tick(kNoSignalLines).BonusOPT, On);
        state.ShowBonusMode(0);
        state.Tick(kNoSignalLines);
        QCOMPARE(state.Tick(kNoSignalLines).BonusOPT, Off);
    }

    void stripRedrawsWhenTheNewestGameChanges() {
        TPinMonitorState state;
        state.SetShowPayoutLog(-1);
        QVERIFY(!state.Tick(kNoSignalLines).PayoutStripChanged);
        state.SetShowPayoutLog(4);
        QVERIFY(state.Tick(kNoSignalLines).PayoutStripChanged);
        QVERIFY(!state.Tick(kNoSignalLines).PayoutStripChanged);
    }

    // OPT ON length 10, threshold 8, OPT off: cells 11..20 faded, only cells 1..10 counted.
    void payoutStrip() {
        for (int g = 1; g <= 25; ++g)
            SetGame(g, g % 2 ? 15 : 0); // odd games pay
        SetGame(23, 8, SignalBit::BIG); // paid, but in an excepted bonus
        GamesLogDataCount = 26;
        TPinMonitorState state;
        state.SetBonusOPT_UseSetting(true);
        state.SetBonusOPT_ON_CheckGamesLengthThreshold(10, 8);
        state.SetBonusOPT_OFF_CheckGamesLengthThreshold(5, 2);
        state.SetExceptBonusFlag(SignalBit::BIG);
        state.SetShowPayoutLog(25);
        TPinMonitorPayoutStrip strip = state.PayoutStrip();
        QCOMPARE(strip.Cell[0], On);     // game 25
        QCOMPARE(strip.Cell[1], Off);    // game 24
        QCOMPARE(strip.Cell[2], Unused); // game 23, excepted
        for (int i = 0; i < kPinMonitorPayoutCells; ++i)
            QCOMPARE(strip.Opacity[i], i < 10 ? 1.0 : 0.3);
        QCOMPARE(strip.PayingCount, 4); // 25, 21, 19, 17
        QCOMPARE(strip.NowMode, QStringLiteral("コイン払出仮想信号ON判断中"));
        QCOMPARE(strip.JudgementValue, QStringLiteral("判断条件:10ゲーム中/ 8回以上"));
        QCOMPARE(strip.CountValue, QStringLiteral("現在回数: 4回"));

        // OPT running: the OFF rule.
        state.ShowBonusMode(SignalBit::OPT);
        strip = state.PayoutStrip();
        QCOMPARE(strip.Opacity[4], 1.0);
        QCOMPARE(strip.Opacity[5], 0.3);
        QCOMPARE(strip.NowMode, QStringLiteral("コイン払出仮想信号OFF判断中"));
        QCOMPARE(strip.JudgementValue, QStringLiteral("判断条件: 5ゲーム中/ 2回以下"));

        // Near the start of the log the games at index 0 and below are silver.
        state.SetShowPayoutLog(2);
        strip = state.PayoutStrip();
        QCOMPARE(strip.Cell[0], Off);
        QCOMPARE(strip.Cell[1], On);
        QCOMPARE(strip.Cell[2], Unused);
        QCOMPARE(strip.Cell[19], Unused);

        // An index beyond the log (from a damaged file) shows no game.
        state.SetShowPayoutLog(kGamesLogSlots + 5);
        QCOMPARE(state.PayoutStrip().Cell[0], Unused);

        // Without the OPT rule the labels are empty and the rule is 20 games.
        state.SetBonusOPT_UseSetting(false);
        strip = state.PayoutStrip();
        QVERIFY(strip.NowMode.isEmpty() && strip.JudgementValue.isEmpty() && strip.CountValue.isEmpty());
        QCOMPARE(state.OptOnLength(), 20);
        QCOMPARE(strip.Opacity[19], 1.0);
    }

    void monitorResetTakesTheModelsOptRule() {
        TXMLMachineConfigSetting model;
        model.BonusPinOPTDetectSetting.SignalON_CheckGamesLength = 12;
        model.BonusPinOPTDetectSetting.SignalON_ThresholdCount = 7;
        model.BonusPinOPTDetectSetting.SignalOFF_CheckGamesLength = 6;
        model.BonusPinOPTDetectSetting.SignalOFF_ThresholdCount = 1;
        TPinMonitorState state;
        state.SetShowPayoutLog(9);
        state.SetBonusOPT_UseSetting(true);
        state.MonitorReset(&model);
        QVERIFY(!state.BonusOPT_UseSetting());
        QCOMPARE(state.OptOnLength(), 12);
        QCOMPARE(state.OptOnThreshold(), 7);
        QCOMPARE(state.OptOffLength(), 6);
        QCOMPARE(state.OptOffThreshold(), 1);
        QCOMPARE(state.ShowAllStartGames(), -1);
        state.MonitorReset(nullptr);
        QCOMPARE(state.OptOffThreshold(), 20);
    }

    // Auto-clear 5: 5G, then 4, 3, 2, 1 at each game start, released at the fifth.
    void autoClearCountsDownGameStarts() {
        TPinMonitorState state;
        state.ToggleForced(pmfBIG, true, 5);
        state.ForcedRefresh();
        QCOMPARE(state.ForcedSet(), SignalBit::BIG);
        QCOMPARE(state.ForcedStatusText(pmfBIG), QStringLiteral("自動解除5G後"));
        QCOMPARE(state.ForcedStatusText(pmfREG), QStringLiteral("-------"));
        for (int left = 4; left >= 1; --left) {
            QVERIFY(!state.AutoClearCountDown());
            QCOMPARE(state.ForcedStatusText(pmfBIG), QStringLiteral("自動解除%1G後").arg(left));
        }
        QVERIFY(state.AutoClearCountDown());
        QVERIFY(!state.IsForced(pmfBIG));
        QCOMPARE(state.AutoClearCount(pmfBIG), -1);
        QCOMPARE(state.ForcedSet(), Word(0));
        QCOMPARE(state.ForcedStatusText(pmfBIG), QStringLiteral("-------"));
    }

    void forcingWithoutAutoClearStaysUntilClicked() {
        TPinMonitorState state;
        state.ToggleForced(pmfART, false, 5);
        state.ToggleForced(pmfREG, false, 5);
        state.ForcedRefresh();
        QCOMPARE(state.ForcedSet(), Word(SignalBit::REG | SignalBit::ART));
        QCOMPARE(state.ForcedStatusText(pmfART), QStringLiteral("強制ON中"));
        for (int i = 0; i < 10; ++i)
            QVERIFY(!state.AutoClearCountDown());
        QVERIFY(state.IsForced(pmfART));
        state.ToggleForced(pmfART, true, 3); // the click that releases it
        state.ForcedRefresh();
        QCOMPARE(state.ForcedSet(), SignalBit::REG);
        QCOMPARE(state.AutoClearCount(pmfART), -1);
    }
};

QTEST_GUILESS_MAIN(TestPinMonitorState)
#include "test_pin_monitor_state.moc"
