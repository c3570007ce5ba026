// The counting rules of one sub counter, by trigger type, without widgets.
#include "core/CaptureRecords.h"
#include "core/CaptureState.h"
#include "extras/ISubCounterCoreView.h"
#include "extras/TSubCounterCore.h"
#include "tests/support/TRecordingSoundPlayer.h"

#include <QTest>

namespace {
// What the tile would show.
class TShownCounter : public ISubCounterCoreView {
public:
    // Every value pushed to the view is appended in order, so a test reads last() for what the
    // tile shows now and can still see earlier values.
    QList<int> values;
    QString ratioText;
    float ratioItem = 0;
    bool running = false;
    QString caption;
    void ShowCounterValue(int value) override { values << value; }
    // Only the latest ratio text and item value are kept; each call overwrites both.
    void ShowCounterRatio(const QString& text, float itemValue) override { ratioText = text, ratioItem = itemValue; }
    void ShowAutoCountEnabled(bool r) override { running = r; }
    // Only the caption is kept, which is enough to tell that a newly applied setting reached the
    // view.
    void ShowCounterSetting(const TSubCounterSetting_NEW_v2& s) override { caption = s.CounterCaption; }
};

// Builds counter 1's default setting with the given trigger type and all three sound switches on,
// so a missing sound in a test comes from the PlaySE argument or from a refused step, never from a
// disabled switch.
TSubCounterSetting_NEW_v2 TriggerSetting(TSubCounterTriggerType type) {
    TSubCounterSetting_NEW_v2 s = DefaultSubCounterSetting(1);
    s.CounterTriggerType = type;
    s.SE_Enable_Start = s.SE_Enable_ValueIncDec = s.SE_Enable_EndClear = true;
    return s;
}

// A counter with its view and a sound unit.
struct TSubCounterRulesRig {
    TShownCounter shown;
    TRecordingSoundPlayer sound;
    // Declared after the view and the sound unit, so members are destroyed in reverse order and
    // the counter goes before the objects it points to.
    TSubCounterCore counter;
    // Counts RecalcSums calls; a step that takes effect makes one call, a refused step none.
    int sums = 0;
    explicit TSubCounterRulesRig(const TSubCounterSetting_NEW_v2& s) {
        // The view and sound unit are attached before the setting is applied, so whatever applying
        // it shows or plays is already recorded.
        counter.SetView(&shown);
        counter.SetSoundPlayer(&sound);
        // The lambda captures the rig's address, so each test builds its rig in place and never
        // copies it.
        counter.RecalcSums = [this] { ++sums; };
        counter.SetNewSubCounterSetting(s);
    }
};
} // namespace

class TestSubCounterRules : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function and data row; NowGamesStatus is global, and resetting it
    // keeps the game totals set by ratio() from reaching other tests.
    void init() { NowGamesStatus = TGamesValue{}; }

    void manualAndPayoutBounds_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("minus");
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("expected");
        // stepped means the step took effect: scpseCountUpDown is returned, RecalcSums runs once
        // and SEPlayCountUpDonw is played once.
        QTest::addColumn<bool>("stepped");
        QTest::newRow("manual up") << int(scttManual) << false << 5 << true << 6 << true;
        QTest::newRow("manual stops at 9999") << int(scttManual) << false << 9999 << true << 9999 << false;
        // Without the minus switch a manual counter stops at 0; with it, it goes down to -9999.
        QTest::newRow("manual stops at 0") << int(scttManual) << false << 0 << false << 0 << false;
        QTest::newRow("manual minus goes below 0") << int(scttManual) << true << 0 << false << -1 << true;
        QTest::newRow("manual minus stops at -9999") << int(scttManual) << true << -9999 << false << -9999 << false;
        QTest::newRow("payout up") << int(scttPayoutCount) << false << 0 << true << 1 << true;
        QTest::newRow("payout down to 0") << int(scttPayoutCount) << false << 1 << false << 0 << true;
        // A payout counter never goes below 0, even with the minus switch on.
        QTest::newRow("payout not below 0") << int(scttPayoutCount) << true << 0 << false << 0 << false;
        QTest::newRow("sum counters do not step") << int(scttCounterValueSum) << false << 3 << true << 3 << false;
        QTest::newRow("point counters do not step") << int(scttPointMagSum) << false << 3 << false << 3 << false;
    }
    void manualAndPayoutBounds() {
        QFETCH(int, type);
        QFETCH(bool, minus);
        QFETCH(int, start);
        QFETCH(bool, up);
        QFETCH(int, expected);
        QFETCH(bool, stepped);
        TSubCounterSetting_NEW_v2 s = TriggerSetting(TSubCounterTriggerType(type));
        s.Manual_EnableMinusValue = minus;
        TSubCounterRulesRig rig(s);
        rig.counter.SetCounterValue(start);
        // PlaySE is true, so the counter plays the sound itself and rig.sound records it.
        const TSubCounterPlaySEType r = up ? rig.counter.CountUp(true) : rig.counter.CountDown(true);
        QCOMPARE(rig.counter.CounterValue(), expected);
        // On a refused step the last shown value may be the one SetCounterValue pushed; the check
        // holds either way.
        QCOMPARE(rig.shown.values.last(), expected);
        QCOMPARE(r, stepped ? scpseCountUpDown : scpseNone);
        QCOMPARE(rig.sums, stepped ? 1 : 0);
        QCOMPARE(rig.sound.played, stepped ? QList<TSEPlayType>{SEPlayCountUpDonw} : QList<TSEPlayType>{});
    }

    void valueIsClampedByType_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("minus");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("expected");
        // The clamp depends on the type: a manual counter without minus lifts -5 to 0, with minus
        // it lowers -12000 only to -9999, and every type caps 12000 at 9999.
        QTest::newRow("manual") << int(scttManual) << false << -5 << 0;
        QTest::newRow("manual minus") << int(scttManual) << true << -12000 << -9999;
        QTest::newRow("any type at most 9999") << int(scttAutoCountDown) << false << 12000 << 9999;
        // An automatic count-up may hold -1, below the manual floor of 0.
        QTest::newRow("automatic counts may hold -1") << int(scttAutoCountUp) << false << -1 << -1;
    }
    void valueIsClampedByType() {
        QFETCH(int, type);
        QFETCH(bool, minus);
        QFETCH(int, value);
        QFETCH(int, expected);
        TSubCounterSetting_NEW_v2 s = TriggerSetting(TSubCounterTriggerType(type));
        s.Manual_EnableMinusValue = minus;
        TSubCounterRulesRig rig(s);
        rig.counter.SetCounterValue(value);
        QCOMPARE(rig.counter.CounterValue(), expected);
    }

    // Limit 16, started at 0: 1, 2, ... 16, and the next step stops, leaving the limit (or 0).
    void countUpStopsAfterShowingItsLimit_data() {
        QTest::addColumn<bool>("maxToReset");
        QTest::addColumn<int>("left");
        QTest::newRow("stays at the limit") << false << 16;
        QTest::newRow("reset to 0") << true << 0;
    }
    void countUpStopsAfterShowingItsLimit() {
        QFETCH(bool, maxToReset);
        QFETCH(int, left);
        TSubCounterSetting_NEW_v2 s = TriggerSetting(scttAutoCountUp);
        s.AutoCountUp_MaxToReset = maxToReset;
        TSubCounterRulesRig rig(s);
        // Starting reports scpseAutoCountStart and sets the running flag, with the value at 0.
        QCOMPARE(rig.counter.AutoCountUpStart(false), scpseAutoCountStart);
        QVERIFY(rig.counter.AutoCountEnabled());
        for (int v = 1; v <= 16; ++v) {
            QCOMPARE(rig.counter.CountUp(false), scpseCountUpDown);
            QCOMPARE(rig.counter.CounterValue(), v);
        }
        QVERIFY(rig.shown.running);
        // The 17th step ends the count and returns scpseAutoCountEndClear; with
        // AutoCountUp_MaxToReset the value drops to 0, otherwise it stays at 16.
        QCOMPARE(rig.counter.CountUp(false), scpseAutoCountEndClear);
        QCOMPARE(rig.counter.CounterValue(), left);
        QVERIFY(!rig.counter.AutoCountEnabled());
        QVERIFY(!rig.shown.running);
        // Stopped: further steps do nothing.
        QCOMPARE(rig.counter.CountUp(false), scpseNone);
        QCOMPARE(rig.counter.CounterValue(), left);
        QVERIFY(rig.sound.played.isEmpty()); // PlaySE false: the caller plays
    }

    // Unlike the count-up, the count-down ends inside the step that reaches 0: from 16, steps to
    // 15 down to 1 return scpseCountUpDown, and the 16th step returns scpseAutoCountEndClear with
    // 0.
    void countDownByButtonStopsInTheStepThatReachesZero() {
        TSubCounterRulesRig rig(TriggerSetting(scttAutoCountDown));
        QCOMPARE(rig.counter.AutoCountDownStart_StartByButton(), scpseAutoCountStart);
        // Starting by button plays the start sound itself, although the later CountDown(false)
        // steps play nothing.
        QCOMPARE(rig.sound.played, QList<TSEPlayType>{SEPlayCountStart});
        QCOMPARE(rig.counter.CounterValue(), 16);
        for (int v = 15; v >= 1; --v) {
            QCOMPARE(rig.counter.CountDown(false), scpseCountUpDown);
            QCOMPARE(rig.counter.CounterValue(), v);
        }
        QCOMPARE(rig.counter.CountDown(false), scpseAutoCountEndClear);
        QCOMPARE(rig.counter.CounterValue(), 0);
        QVERIFY(!rig.counter.AutoCountEnabled());
    }

    void countDownInTheNextGameShowsTheOldValueUntilItsFirstStep() {
        TSubCounterSetting_NEW_v2 s = TriggerSetting(scttAutoCountDown);
        s.AutoCountDown_CountStartInNextGame = true;
        TSubCounterRulesRig rig(s);
        // With CountStartInNextGame the start leaves the old value 7 on show; the first step loads
        // the start value 16 instead of counting down from 7.
        rig.counter.SetCounterValue(7);
        rig.counter.AutoCountDownStart_StartByButton();
        QCOMPARE(rig.shown.values.last(), 7);
        rig.counter.CountDown(false);
        QCOMPARE(rig.shown.values.last(), 16);
    }

    // The key path restarts a running count even with no-rewrite on; the down key stops it.
    void keysStartAndStopAutomaticCounts() {
        TSubCounterSetting_NEW_v2 s = TriggerSetting(scttAutoCountUp);
        s.AutoCountUp_NoReWrite = true;
        TSubCounterRulesRig rig(s);
        // With false passed, the key calls still record the start, start and end sounds checked
        // below, while the plain CountUp(false) steps add none.
        rig.counter.InKey_Do_CountUp(false);
        rig.counter.CountUp(false);
        rig.counter.CountUp(false);
        QCOMPARE(rig.counter.CounterValue(), 2);
        // The second start resets 2 to 0 although AutoCountUp_NoReWrite is on.
        QCOMPARE(rig.counter.InKey_Do_CountUp(false), scpseAutoCountStart);
        QCOMPARE(rig.counter.CounterValue(), 0);
        QCOMPARE(rig.counter.InKey_Do_CountDown(false), scpseAutoCountEndClear);
        QVERIFY(!rig.counter.AutoCountEnabled());
        QCOMPARE(rig.sound.played, (QList<TSEPlayType>{SEPlayCountStart, SEPlayCountStart, SEPlayCountEnd}));
    }

    void clearSetsZeroAndRecomputesTheSums() {
        TSubCounterRulesRig rig(TriggerSetting(scttManual));
        rig.counter.SetCounterValue(40);
        // Clearing returns scpseAutoCountEndClear, sets 0 from any value, here 40, recalculates
        // the sums once and plays the end sound.
        QCOMPARE(rig.counter.CountClear(true), scpseAutoCountEndClear);
        QCOMPARE(rig.counter.CounterValue(), 0);
        QCOMPARE(rig.sums, 1);
        QCOMPARE(rig.sound.played, QList<TSEPlayType>{SEPlayCountEnd});
    }

    void ratio_data() {
        QTest::addColumn<int>("base");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<float>("item");
        // With no base the text is all dashes; a value of 0 gives a dashed ratio. The two cases
        // give distinct item values.
        QTest::newRow("no base") << int(scrcbtNone) << 4 << "------" << -2000.0f;
        QTest::newRow("value 0") << int(scrcbtTotalGames) << 0 << "1/---.-" << -1000.0f;
        // The text is 1/(base / value) to two decimals: 300 games / 4 = 75, 320 starts / 7 =
        // 45.714… shown as 45.71, and 12 BIG games / 3 = 4.
        QTest::newRow("300 games, 4") << int(scrcbtTotalGames) << 4 << "1/75.00" << 75.0f;
        QTest::newRow("all starts, 7") << int(scrcbtAllStartGames) << 7 << "1/45.71" << float(320.0 / 7);
        QTest::newRow("BIG games, 3") << int(scrcbtModeBIGTotal) << 3 << "1/4.00" << 4.0f;
    }
    void ratio() {
        QFETCH(int, base);
        QFETCH(int, value);
        QFETCH(QString, text);
        QFETCH(float, item);
        // Set after init() has cleared the totals; each row uses one of these three totals as its
        // base.
        NowGamesStatus.Total_TotalGames = 300;
        NowGamesStatus.Total_AllStartGames = 320;
        NowGamesStatus.ModeTotal_BonusBIG = 12;
        TSubCounterSetting_NEW_v2 s = TriggerSetting(scttManual);
        s.CounterRatioCalcBaseType = TSubCounterRatioCalcBaseType(base);
        TSubCounterRulesRig rig(s);
        rig.counter.SetCounterValue(value);
        QCOMPARE(rig.shown.ratioText, text);
        QCOMPARE(rig.shown.ratioItem, item);
    }

    void modeText_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::newRow("manual") << int(scttManual) << "手動";
        // Payout, count-up and count-down texts end with their own trigger value (3, 8, 15);
        // manual, sum and point texts carry none.
        QTest::newRow("payout") << int(scttPayoutCount) << "払出3";
        QTest::newRow("count-up") << int(scttAutoCountUp) << "自U8";
        QTest::newRow("count-down") << int(scttAutoCountDown) << "自D15";
        QTest::newRow("sum") << int(scttCounterValueSum) << "カ合";
        QTest::newRow("point") << int(scttPointMagSum) << "ポ計";
    }
    void modeText() {
        QFETCH(int, type);
        QFETCH(QString, text);
        TSubCounterSetting_NEW_v2 s = TriggerSetting(TSubCounterTriggerType(type));
        // Three different values show which field each type reads.
        s.PayoutCount_TriggerValue = 3;
        s.AutoCountUp_TriggerValue = 8;
        s.AutoCountDown_TriggerValue = 15;
        QCOMPARE(SubCounterModeText(s), text);
    }

    // A stored status runs only an automatic counter: a manual counter told it was running
    // (a document written by hand, settings changed since) stays still.
    void restoredRunningFlagOnlyForAutomaticCounters_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("runs");
        QTest::newRow("manual") << int(scttManual) << false;
        QTest::newRow("payout") << int(scttPayoutCount) << false;
        QTest::newRow("sum") << int(scttCounterValueSum) << false;
        QTest::newRow("count-up") << int(scttAutoCountUp) << true;
        QTest::newRow("count-down") << int(scttAutoCountDown) << true;
    }
    void restoredRunningFlagOnlyForAutomaticCounters() {
        QFETCH(int, type);
        QFETCH(bool, runs);
        TSubCounterRulesRig rig(TriggerSetting(TSubCounterTriggerType(type)));
        // The stored value 5 is taken for every type; the running flag is taken only by count-up
        // and count-down, and the view's running state matches.
        rig.counter.SetCounterStatus({5, true});
        QCOMPARE(rig.counter.CounterValue(), 5);
        QCOMPARE(rig.counter.AutoCountEnabled(), runs);
        QCOMPARE(rig.shown.running, runs);
    }

    void newSettingsStopARunningCountAndKeepTheValue() {
        TSubCounterRulesRig rig(TriggerSetting(scttAutoCountUp));
        // One step after starting leaves the value at 1 and the count running.
        rig.counter.AutoCountUpStart(false);
        rig.counter.CountUp(false);
        TSubCounterSetting_NEW_v2 s = TriggerSetting(scttAutoCountUp);
        s.CounterCaption = QStringLiteral("チェリー");
        // Applying a setting stops the running count, keeps the value and shows the new caption.
        rig.counter.SetNewSubCounterSetting(s);
        QVERIFY(!rig.counter.AutoCountEnabled());
        QCOMPARE(rig.counter.CounterValue(), 1);
        QCOMPARE(rig.shown.caption, QStringLiteral("チェリー"));
    }
};

// Runs the tests without creating a GUI application.
QTEST_GUILESS_MAIN(TestSubCounterRules)
#include "test_sub_counter_rules.moc"
