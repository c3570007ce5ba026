// The eight sub counters together: payouts from the games log, games of automatic counts,
// sums, keys, focus moves and the gamepad mapping, without widgets.
#include "core/CaptureRecords.h"
#include "core/CaptureState.h"
#include "extras/GamePadInput.h"
#include "extras/TSubCounterCore.h"
#include "extras/TSubCounterGroup.h"
#include "extras/TSubCounterSettingDocument.h"
#include "tests/support/TRecordingSoundPlayer.h"

#include <QFile>
#include <QTest>

#include <array>
#include <limits>

namespace {
TSubCounterSetting_NEW_v2 Setting(TSubCounterTriggerType type, int payout = 3) {
    TSubCounterSetting_NEW_v2 s = DefaultSubCounterSetting(1);
    s.CounterTriggerType = type;
    s.PayoutCount_TriggerValue = s.AutoCountUp_TriggerValue = s.AutoCountDown_TriggerValue = payout;
    s.SE_Enable_Start = s.SE_Enable_ValueIncDec = s.SE_Enable_EndClear = true;
    return s;
}

// Eight manual counters in a group with a sound unit, over a games log of `games` games.
struct TSubCounterGroupRig {
    std::array<TSubCounterCore, kSubCounterCount> counters;
    TRecordingSoundPlayer sound;
    TSubCounterGroup group;
    QList<int> focus;
    TSubCounterGroupRig() {
        for (int i = 0; i < kSubCounterCount; ++i) {
            group.SetCounter(i, &counters[std::size_t(i)]);
            counters[std::size_t(i)].SetNewSubCounterSetting(Setting(scttManual));
        }
        group.SetSoundPlayer(&sound);
        group.OnFocusChanged = [this](int i) { focus << i; };
    }
    TSubCounterCore& c(int i) { return counters[std::size_t(i)]; }
    // Game `index` of the log paid `payout` and began under the bonus flags.
    static void logGame(int index, int payout, Word startFlags = 0) {
        GamesLogData[index] = TGamesLogData_New_d1{};
        GamesLogData[index].CoinsCount_RealTime.InGame_PayoutCoinsFixed = payout;
        GamesLogData[index].BonusFlag.StartOfGame = startFlags;
        GamesLogDataCount = std::max(GamesLogDataCount, index);
    }
    // What the engine does for one game: the payout hook, then the games hook with its result.
    void game(int now, int payoutIndex) {
        group.GamesCountUp_AutoCount(group.CountUpTrigger_PayoutCount(now, payoutIndex, now != payoutIndex));
    }
};
} // namespace

class TestSubCounterGroup : public QObject {
    Q_OBJECT
private slots:
    void init() {
        GamesLogDataCount = 0;
        NowGamesStatus = TGamesValue{};
    }

    // A payout counter counts payouts of its size, unless the game began under a bonus it
    // excepts.
    void payoutsOfTheChosenSize_data() {
        QTest::addColumn<int>("payout");
        QTest::addColumn<int>("startFlags");
        QTest::addColumn<int>("except"); // bits BIG 1, REG 2, ART 4, OPT 8
        QTest::addColumn<int>("counted");
        QTest::newRow("its size") << 3 << 0 << 0 << 1;
        QTest::newRow("another size") << 8 << 0 << 0 << 0;
        QTest::newRow("no payout") << 0 << 0 << 0 << 0;
        QTest::newRow("during BIG, BIG excepted") << 3 << 1 << 1 << 0;
        QTest::newRow("during BIG, REG excepted") << 3 << 1 << 2 << 1;
        QTest::newRow("during OPT, OPT excepted") << 3 << 8 << 8 << 0;
        QTest::newRow("during ART and REG, ART excepted") << 3 << 6 << 4 << 0;
    }
    void payoutsOfTheChosenSize() {
        QFETCH(int, payout);
        QFETCH(int, startFlags);
        QFETCH(int, except);
        QFETCH(int, counted);
        TSubCounterGroupRig rig;
        TSubCounterSetting_NEW_v2 s = Setting(scttPayoutCount, 3);
        s.PayoutCount_ExceptBonusMode_BIG = except & 1;
        s.PayoutCount_ExceptBonusMode_REG = except & 2;
        s.PayoutCount_ExceptBonusMode_ART = except & 4;
        s.PayoutCount_ExceptBonusMode_OPT = except & 8;
        rig.c(2).SetNewSubCounterSetting(s);
        TSubCounterGroupRig::logGame(5, payout, Word(startFlags));
        const TSubCounterPlaySEType r = rig.group.CountUpTrigger_PayoutCount(5, 5, false);
        QCOMPARE(rig.c(2).CounterValue(), counted);
        QCOMPARE(r, counted ? scpseCountUpDown : scpseNone);
        // The hook asks for the sound; it plays none itself.
        QVERIFY(rig.sound.played.isEmpty());
    }

    // Games since a trigger payout: a count-up started by the payout of the game that just
    // ended shows 1 after the game's hooks; one whose payout closed d games late shows d.
    void gamesSinceATrigger_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("nextGame");
        QTest::addColumn<int>("late");
        QTest::addColumn<int>("shown");
        QTest::newRow("count-up, on time") << int(scttAutoCountUp) << false << 0 << 1;
        QTest::newRow("count-up, one game late") << int(scttAutoCountUp) << false << 1 << 1;
        QTest::newRow("count-up, three games late") << int(scttAutoCountUp) << false << 3 << 3;
        QTest::newRow("count-down, on time") << int(scttAutoCountDown) << false << 0 << 15;
        QTest::newRow("count-down, one game late") << int(scttAutoCountDown) << false << 1 << 15;
        QTest::newRow("count-down from the next game") << int(scttAutoCountDown) << true << 0 << 16;
    }
    void gamesSinceATrigger() {
        QFETCH(int, type);
        QFETCH(bool, nextGame);
        QFETCH(int, late);
        QFETCH(int, shown);
        TSubCounterGroupRig rig;
        TSubCounterSetting_NEW_v2 s = Setting(TSubCounterTriggerType(type), 8);
        s.AutoCountDown_CountStartInNextGame = nextGame;
        rig.c(0).SetNewSubCounterSetting(s);
        TSubCounterGroupRig::logGame(10, 8);
        if (late)
            TSubCounterGroupRig::logGame(10 + late, 0);
        rig.game(10 + late, 10);
        QVERIFY(rig.c(0).AutoCountEnabled());
        QCOMPARE(rig.c(0).CounterValue(), shown);
        // Every later game is one step.
        TSubCounterGroupRig::logGame(11 + late, 0);
        rig.game(11 + late, 11 + late);
        QCOMPARE(rig.c(0).CounterValue(), type == scttAutoCountUp ? shown + 1 : shown - 1);
    }

    void noRewriteKeepsARunningCount_data() {
        QTest::addColumn<bool>("noRewrite");
        QTest::addColumn<int>("after");
        QTest::newRow("restarted by each trigger") << false << 1;
        QTest::newRow("no rewrite ignores later triggers") << true << 3;
    }
    void noRewriteKeepsARunningCount() {
        QFETCH(bool, noRewrite);
        QFETCH(int, after);
        TSubCounterGroupRig rig;
        TSubCounterSetting_NEW_v2 s = Setting(scttAutoCountUp, 3);
        s.AutoCountUp_NoReWrite = noRewrite;
        rig.c(1).SetNewSubCounterSetting(s);
        TSubCounterGroupRig::logGame(1, 3);
        rig.game(1, 1);
        TSubCounterGroupRig::logGame(2, 0);
        rig.game(2, 2);
        TSubCounterGroupRig::logGame(3, 3);
        rig.game(3, 3);
        QCOMPARE(rig.c(1).CounterValue(), after);
    }

    // When a start and an end fall in the same game only the start is heard.
    void oneSoundPerGameStartWinsOverEnd() {
        TSubCounterGroupRig rig;
        TSubCounterSetting_NEW_v2 up = Setting(scttAutoCountUp, 3);
        up.AutoCountUp_MaxValue = 2;
        rig.c(0).SetNewSubCounterSetting(up);
        rig.c(1).SetNewSubCounterSetting(Setting(scttAutoCountUp, 8));
        TSubCounterGroupRig::logGame(1, 3);
        rig.game(1, 1); // counter 1 starts and steps to 1
        TSubCounterGroupRig::logGame(2, 0);
        rig.game(2, 2); // 2, the limit
        QCOMPARE(rig.sound.played, (QList<TSEPlayType>{SEPlayCountStart, SEPlayCountUpDonw}));
        rig.sound.played.clear();
        TSubCounterGroupRig::logGame(3, 8);
        rig.game(3, 3); // counter 1 ends, counter 2 starts
        QVERIFY(!rig.c(0).AutoCountEnabled());
        QVERIFY(rig.c(1).AutoCountEnabled());
        QCOMPARE(rig.sound.played, QList<TSEPlayType>{SEPlayCountStart});
        rig.sound.played.clear();
        // Without a sound unit the payout hook asks for nothing.
        rig.group.SetSoundPlayer(nullptr);
        TSubCounterGroupRig::logGame(4, 8);
        QCOMPARE(rig.group.CountUpTrigger_PayoutCount(4, 4, false), scpseNone);
    }

    // The engine names a game of the log; one that is not in the log counts nothing.
    void payoutOfAGameOutsideTheLogCountsNothing_data() {
        QTest::addColumn<int>("index");
        QTest::newRow("below 0") << -1;
        QTest::newRow("after the newest game") << 6;
        QTest::newRow("beyond the log's slots") << kGamesLogSlots + 5;
    }
    void payoutOfAGameOutsideTheLogCountsNothing() {
        QFETCH(int, index);
        TSubCounterGroupRig rig;
        rig.c(0).SetNewSubCounterSetting(Setting(scttPayoutCount, 0));
        rig.c(1).SetNewSubCounterSetting(Setting(scttAutoCountUp, 0));
        TSubCounterGroupRig::logGame(5, 0);
        QCOMPARE(rig.group.CountUpTrigger_PayoutCount(5, index, true), scpseNone);
        QCOMPARE(rig.c(0).CounterValue(), 0);
        QVERIFY(!rig.c(1).AutoCountEnabled());
    }

    void sumAndWeightedSum_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("expected");
        // Counters 1, 2 manual at 3 and 4; counter 3 a running count-up at 9; counter 4 a payout
        // counter at 5. The sum adds 1, 2 and 3 (3 does not count: automatic).
        QTest::newRow("sum") << int(scttCounterValueSum) << 7;
        // Points: 1 x 2 + 2 x -1 + 4 x 10 (3 ignored, automatic).
        QTest::newRow("weighted sum") << int(scttPointMagSum) << 3 * 2 - 4 + 50;
    }
    void sumAndWeightedSum() {
        QFETCH(int, type);
        QFETCH(int, expected);
        TSubCounterGroupRig rig;
        rig.c(0).SetCounterValue(3);
        rig.c(1).SetCounterValue(4);
        rig.c(2).SetNewSubCounterSetting(Setting(scttAutoCountUp));
        rig.c(2).SetCounterStatus({9, true});
        rig.c(3).SetNewSubCounterSetting(Setting(scttPayoutCount));
        rig.c(3).SetCounterValue(5);
        TSubCounterSetting_NEW_v2 s = Setting(TSubCounterTriggerType(type));
        s.CounterValueSum_CalcTargetCounter = {true, true, true, false, false, false, true, false};
        s.PointMagSum_CounterPointMag = {2, -1, 7, 10, 0, 0, 0, 3};
        rig.c(6).SetNewSubCounterSetting(s);
        rig.group.CalcCounterSum();
        rig.group.CalcPointMagSum();
        QCOMPARE(rig.c(6).CounterValue(), expected);
        // A step of a source counter recomputes at once.
        rig.c(0).CountUp(false);
        QCOMPARE(rig.c(6).CounterValue(), expected + (type == scttCounterValueSum ? 1 : 2));
    }

    // Values a hostile file stores at the ends of the 32-bit range come back within the range
    // of each counter's type, and the sums over them neither overflow nor leave that range.
    // Counters: 1 payout, 2 manual with minus values, 3 manual, 4 count-up, 5 count-down, 6 the
    // sum of 1..3, 7 points 1 x 10, 2 x 10 (stored far larger), 3 x -10, 8 manual.
    void storedValuesStayInTheRangeOfTheirType_data() {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("status"); // a status text read after the settings, or none
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<QList<bool>>("running");
        const QList<bool> running = {false, false, false, true, true, false, false, false};
        // Stored: -2^31, -2^31, 2^31-1, -2^31, -5, 2^31-1, -2^31, 5.
        QTest::newRow("settings document") << "hostile_values.SubCounterSetting" << QString()
                                           << QList<int>{0, -9999, 9999, -1, 0, 0, -199980, 5} << running;
        // Stored: 2^31-1, -2^31, 2^31-1, 2^31-1, -2^31, -2^31, 2^31-1, -2^31.
        QTest::newRow("status text") << "hostile_status_settings.SubCounterSetting"
                                     << "hostile_values.SubCounterStatus.data"
                                     << QList<int>{9999, -9999, 9999, 9999, 0, 9999, -99990, 0} << running;
    }
    void storedValuesStayInTheRangeOfTheirType() {
        QFETCH(QString, settings);
        QFETCH(QString, status);
        QFETCH(QList<int>, values);
        QFETCH(QList<bool>, running);
        const auto fixture = [](const QString& name) {
            QFile f(QStringLiteral(PC_TEST_DATA_DIR "/extras/") + name);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        TSubCounterSettingValues v;
        QVERIFY(TSubCounterSettingDocument::FromBytes(fixture(settings), v));
        if (!status.isEmpty())
            QVERIFY(ReadSubCounterStatusText(fixture(status), v.Status));
        // As the settings window applies a document: the settings, then the values, then the sums.
        TSubCounterGroupRig rig;
        for (int i = 0; i < kSubCounterCount; ++i)
            rig.c(i).SetNewSubCounterSetting(v.Counters[std::size_t(i)]);
        for (int i = 0; i < kSubCounterCount; ++i)
            rig.c(i).SetCounterStatus(v.Status[std::size_t(i)]);
        rig.group.CalcCounterSum();
        rig.group.CalcPointMagSum();
        for (int i = 0; i < kSubCounterCount; ++i) {
            QCOMPARE(rig.c(i).CounterValue(), values[i]);
            QCOMPARE(rig.c(i).AutoCountEnabled(), running[i]);
        }
        // The counters go on counting from there.
        rig.c(0).CountDown(false);
        rig.c(2).CountUp(false);
        QCOMPARE(rig.c(0).CounterValue(), std::max(values[0] - 1, 0));
        QCOMPARE(rig.c(2).CounterValue(), 9999);
    }

    // A sum whose weights and sources lie at their ends is computed without overflow and shown
    // within the range of its type.
    void sumsOverExtremeValuesStayInRange() {
        TSubCounterGroupRig rig;
        for (int i = 0; i < 7; ++i) {
            rig.c(i).SetNewSubCounterSetting(Setting(scttPayoutCount));
            rig.c(i).SetCounterValue(std::numeric_limits<int>::min());
        }
        TSubCounterSetting_NEW_v2 s = Setting(scttPointMagSum);
        s.PointMagSum_CounterPointMag.fill(std::numeric_limits<std::int32_t>::max());
        rig.c(7).SetNewSubCounterSetting(s);
        rig.group.CalcPointMagSum();
        QCOMPARE(rig.c(7).CounterValue(), kSubCounterSumMin);
        s.PointMagSum_CounterPointMag.fill(std::numeric_limits<std::int32_t>::min());
        rig.c(7).SetNewSubCounterSetting(s);
        rig.group.CalcPointMagSum();
        QCOMPARE(rig.c(7).CounterValue(), 9999);
    }

    // Default keys: "a" up and "z" down on the focused counter; a held key counts once.
    void keys_data() {
        QTest::addColumn<QString>("presses"); // a character per press; "|" releases the key
        QTest::addColumn<int>("value");
        QTest::newRow("a") << "a|" << 1;
        QTest::newRow("A as a") << "A|" << 1;
        QTest::newRow("held key counts once") << "aaa|" << 1;
        QTest::newRow("pressed three times") << "a|a|a|" << 3;
        QTest::newRow("z down") << "a|a|z|" << 1;
        QTest::newRow("unassigned key") << "q|" << 0;
    }
    void keys() {
        QFETCH(QString, presses);
        QFETCH(int, value);
        TSubCounterGroupRig rig;
        rig.group.FocusCounter(2);
        for (QChar ch : presses) {
            if (ch == u'|')
                rig.group.KeyUp();
            else
                rig.group.KeyDown(TSubCounterNavKey::None, ch);
        }
        QCOMPARE(rig.c(2).CounterValue(), value);
        QCOMPARE(rig.c(0).CounterValue(), 0);
    }

    // One key may drive several counters; a start among the steps decides the one sound.
    void oneKeyDrivesSeveralCounters() {
        TSubCounterGroupRig rig;
        rig.c(4).SetNewSubCounterSetting(Setting(scttAutoCountDown));
        rig.group.SetKeyAssignKeyBoard(0, 1, 0); // counter 1 up on "0"
        rig.group.SetKeyAssignKeyBoard(4, 1, 0); // counter 5 starts on "0"
        rig.group.KeyDown(TSubCounterNavKey::None, u'0');
        QCOMPARE(rig.c(0).CounterValue(), 1);
        QVERIFY(rig.c(4).AutoCountEnabled());
        // The counter's own start sound, then the window's one sound for the key.
        QCOMPARE(rig.sound.played, (QList<TSEPlayType>{SEPlayCountStart, SEPlayCountStart}));
    }

    void focusMoves_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("nav");
        QTest::addColumn<int>("to");
        QTest::newRow("left on tile 5 stays") << 4 << int(TSubCounterNavKey::Left) << 4;
        QTest::newRow("right on tile 4 stays") << 3 << int(TSubCounterNavKey::Right) << 3;
        QTest::newRow("down on tile 2") << 1 << int(TSubCounterNavKey::Down) << 5;
        QTest::newRow("up on tile 2 stays") << 1 << int(TSubCounterNavKey::Up) << 1;
        QTest::newRow("up on tile 7") << 6 << int(TSubCounterNavKey::Up) << 2;
        QTest::newRow("tab on tile 4 goes on to 5") << 3 << int(TSubCounterNavKey::Tab) << 4;
        QTest::newRow("tab on tile 8 stays") << 7 << int(TSubCounterNavKey::Tab) << 7;
        QTest::newRow("back tab on tile 1 stays") << 0 << int(TSubCounterNavKey::BackTab) << 0;
    }
    void focusMoves() {
        QFETCH(int, from);
        QFETCH(int, nav);
        QFETCH(int, to);
        TSubCounterGroupRig rig;
        rig.group.SetSECommonSetting({true, false});
        rig.group.FocusCounter(from);
        rig.group.KeyDown(TSubCounterNavKey(nav), QChar());
        QCOMPARE(rig.group.NowFocusedCounterIndex(), to);
        // The cursor sound for arrow moves that happen; Tab moves silently.
        const bool arrowMoved = to != from && nav != int(TSubCounterNavKey::Tab);
        QCOMPARE(rig.sound.played, arrowMoved ? QList<TSEPlayType>{SEPlayCoursorMove} : QList<TSEPlayType>{});
    }

    void gamePadDirection_data() {
        QTest::addColumn<uint>("x");
        QTest::addColumn<uint>("y");
        QTest::addColumn<uint>("pov");
        QTest::addColumn<bool>("usePov");
        QTest::addColumn<uint>("move");
        QTest::newRow("centred") << 32767u << 32767u << 65535u << false << uint(gpmNone);
        QTest::newRow("up") << 32767u << 0u << 65535u << false << uint(gpmUp);
        QTest::newRow("up edge") << 32767u << 2048u << 65535u << false << uint(gpmNone);
        QTest::newRow("right") << 65535u << 32767u << 65535u << false << uint(gpmRight);
        QTest::newRow("right edge") << 63488u << 32767u << 65535u << false << uint(gpmRight);
        QTest::newRow("down wins over right") << 65535u << 65535u << 65535u << false << uint(gpmDown);
        QTest::newRow("left wins over down") << 0u << 65535u << 65535u << false << uint(gpmLeft);
        QTest::newRow("right wins over up") << 65535u << 0u << 65535u << false << uint(gpmRight);
        QTest::newRow("hat right") << 32767u << 32767u << 9000u << true << uint(gpmRight);
        QTest::newRow("hat left") << 32767u << 32767u << 27000u << true << uint(gpmLeft);
        QTest::newRow("hat diagonal") << 32767u << 32767u << 4500u << true << uint(gpmNone);
        QTest::newRow("hat ignores the stick") << 0u << 32767u << 65535u << true << uint(gpmNone);
    }
    void gamePadDirection() {
        QFETCH(uint, x);
        QFETCH(uint, y);
        QFETCH(uint, pov);
        QFETCH(bool, usePov);
        QFETCH(uint, move);
        TGamePadPosition p;
        p.Xpos = x;
        p.Ypos = y;
        p.POV = pov;
        p.Buttons = 5;
        const TGamePadButtonStatus s = GamePadStatusFromPosition(p, usePov);
        QCOMPARE(s.MoveFlag, move);
        QCOMPARE(s.Buttons, 5u);
    }

    // A held direction moves once; each new press of the count button counts once.
    void gamePadEdges() {
        TSubCounterGroupRig rig;
        TGamePadAssign a;
        a.UseGamePad = true;
        a.ButtonCountUpIndex = 2;
        a.ButtonCountDownIndex = 5;
        rig.group.SetKeyAssignGamePad(a);
        QCOMPARE(rig.group.GamePadAssign().ButtonCountUpBit, 4u);
        QCOMPARE(rig.group.GamePadAssign().ButtonCountDownBit, 32u);
        TGamePadPosition right;
        right.Xpos = 65535;
        for (int i = 0; i < 3; ++i)
            rig.group.GamePadInput(right);
        QCOMPARE(rig.group.NowFocusedCounterIndex(), 1);
        TGamePadPosition press, release;
        press.Buttons = 4;
        for (const TGamePadPosition& p : {press, press, release, press, release})
            rig.group.GamePadInput(p);
        QCOMPARE(rig.c(1).CounterValue(), 2);
        press.Buttons = 32;
        rig.group.GamePadInput(press);
        QCOMPARE(rig.c(1).CounterValue(), 1);
    }
};

QTEST_GUILESS_MAIN(TestSubCounterGroup)
#include "test_sub_counter_group.moc"
