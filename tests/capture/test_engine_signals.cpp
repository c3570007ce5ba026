// The fixed signal word: exception sets, the re-check after a bonus, and the OPT signal.

#include "core/CaptureRecords.h"
#include "core/CaptureState.h"
#include "tests/support/TEngineHarness.h"

#include <QTest>

#include <limits>

class TestEngineSignals : public QObject {
    Q_OBJECT
private slots:
    // OPT starts once enough of the last finished games paid out.
    void optFromRecentPayouts_data() {
        QTest::addColumn<bool>("expert");
        QTest::addColumn<int>("payingOfLastTen");
        QTest::addColumn<bool>("exceptedBonusInWindow");
        QTest::addColumn<bool>("optRuns");
        QTest::newRow("8 of 10") << true << 8 << false << true;
        QTest::newRow("7 of 10") << true << 7 << false << false;
        QTest::newRow("8 of 10, one begun in an excepted BIG") << true << 8 << true << false;
        QTest::newRow("without expert mode") << false << 10 << false << false;
    }
    void optFromRecentPayouts() {
        QFETCH(bool, expert);
        QFETCH(int, payingOfLastTen);
        QFETCH(bool, exceptedBonusInWindow);
        QFETCH(bool, optRuns);
        TEngineHarness h;
        TXMLMachineConfigSetting cfg = MakeTestMachineConfig();
        cfg.BonusPinUseExpertMode = expert;
        cfg.BonusPinUseOPTDetect = true;
        TBonusOPTDetectSetting& opt = cfg.BonusPinOPTDetectSetting;
        opt.SignalON_CheckGamesLength = 10;
        opt.SignalON_ThresholdCount = 8;
        opt.SignalOFF_CheckGamesLength = 10;
        opt.SignalOFF_ThresholdCount = 3;
        opt.DetectExceptPIN_BIG = true;
        cfg.BonusPinSetting[3].CounterUpTimingType = bcatt_AfterCheckCoinsCount; // OPT is counted at ON anyway
        QVERIFY(h.apply(cfg));
        // Games 1 and 2 pay nothing; of games 3..12 the last payingOfLastTen pay.
        h.play.games(2 + 10 - payingOfLastTen);
        for (int i = 0; i < payingOfLastTen; ++i) {
            if (exceptedBonusInWindow && i == 0)
                h.play.lampOn(PinBit::Pin3).wait(50).wait(1200).game(3, 2).lampOff(PinBit::Pin3);
            else
                h.play.game(3, 2);
        }
        h.play.insertCoins(1).wait(50);
        h.feed();
        QCOMPARE(bool(NowBonusFlag & SignalBit::OPT), optRuns);
        QCOMPARE(NowBonusStatus.BonusCount[3], optRuns ? 1 : 0);
        if (optRuns) {
            QCOMPARE(h.engine->DataCaptureMachineConfig.BonusPinSetting[3].CounterUpTimingType, bcatt_SignalOn);
            QCOMPARE(int(BonusLogData[BonusLogDataCount - 1].SignalTypeFlag), int(SignalBit::OPT));
            QCOMPARE(h.engine->LastFixedSignalData & PinBit::VirtualOPT, 0);
        }
        QCOMPARE(h.tools.calls.contains(QStringLiteral("PinMonitor_SetExceptBonusFlag")), expert);
    }

    void optEndsWhenPayoutsStop() {
        TEngineHarness h;
        TXMLMachineConfigSetting cfg = MakeTestMachineConfig();
        cfg.BonusPinUseExpertMode = true;
        cfg.BonusPinUseOPTDetect = true;
        cfg.BonusPinOPTDetectSetting = {false, false, false, 0, 0, 3, 3, 5, 2};
        QVERIFY(h.apply(cfg));
        h.play.game().games(4, 3, 2).insertCoins(1).wait(50);
        h.feed();
        QVERIFY(NowBonusFlag & SignalBit::OPT);
        // OFF window 5, threshold 2: OPT ends at the first pin change after four dry games.
        h.play.wait(1200).games(2).insertCoins(1).wait(50);
        h.feed();
        QVERIFY(NowBonusFlag & SignalBit::OPT);
        h.play.wait(1200).games(1).insertCoins(1).wait(50);
        h.feed();
        QVERIFY(!(NowBonusFlag & SignalBit::OPT));
        QCOMPARE(int(BonusLogData[BonusLogDataCount - 1].SignalTypeFlag), int(SignalBit::OPT));
        QCOMPARE(BonusLogData[BonusLogDataCount - 1].StartRecordFlag, Byte(0));
    }

    // A window length below 0 (a damaged or hand-edited model file) is an empty window: no game
    // pays in it, and the thresholds alone decide; the engine reads no game outside the log.
    void optWindowBelowZeroIsEmpty_data() {
        QTest::addColumn<int>("onLength");
        QTest::addColumn<int>("onThreshold");
        QTest::addColumn<int>("offLength");
        QTest::addColumn<int>("offThreshold");
        QTest::addColumn<bool>("optRuns");
        constexpr int lowest = std::numeric_limits<int>::min();
        QTest::newRow("ON window at the lowest value, 8 needed") << lowest << 8 << 10 << 3 << false;
        QTest::newRow("ON window at the lowest value, none needed") << lowest << 0 << 10 << 0 << true;
        QTest::newRow("OFF window at the lowest value, none needed") << 0 << 0 << lowest << 0 << true;
    }
    void optWindowBelowZeroIsEmpty() {
        QFETCH(int, onLength);
        QFETCH(int, onThreshold);
        QFETCH(int, offLength);
        QFETCH(int, offThreshold);
        QFETCH(bool, optRuns);
        TEngineHarness h;
        TXMLMachineConfigSetting cfg = MakeTestMachineConfig();
        cfg.BonusPinUseExpertMode = true;
        cfg.BonusPinUseOPTDetect = true;
        cfg.BonusPinOPTDetectSetting = {false, false, false, 0, 0, onLength, onThreshold, offLength, offThreshold};
        QVERIFY(h.apply(cfg));
        h.play.games(3, 3, 2).wait(50);
        h.feed();
        QCOMPARE(GamesLogDataCount, 3);
        QCOMPARE(bool(NowBonusFlag & SignalBit::OPT), optRuns);
        QCOMPARE(NowBonusStatus.BonusCount[3], optRuns ? 1 : 0);
    }

    // A lamp that lights while a bonus of its exception set runs stays OFF as a signal. When
    // the blocking bonus ends, the re-check (when on) lets it start; without it the lamp has to
    // go out and light again.
    void exceptedLampAndReCheck_data() {
        QTest::addColumn<bool>("reCheck");
        QTest::addColumn<bool>("regStartsAfterBig");
        QTest::newRow("re-check on") << true << true;
        QTest::newRow("re-check off") << false << false;
    }
    void exceptedLampAndReCheck() {
        QFETCH(bool, reCheck);
        QFETCH(bool, regStartsAfterBig);
        TEngineHarness h;
        TXMLMachineConfigSetting cfg = MakeTestMachineConfig();
        cfg.BonusPinSetting[1].Except_BonusPinSignalBIG = true; // REG is blocked while BIG runs
        cfg.BonusPinUseExpertMode = true;
        cfg.SignalDetectTimingSetting.UseSignalDetectTimingSetting = true;
        cfg.SignalDetectTimingSetting.SignalReCheckAfterBonus_Enabled = reCheck;
        QVERIFY(h.apply(cfg));
        h.play.game().lampOn(PinBit::Pin3).wait(50).lampOn(PinBit::Pin4).wait(50);
        h.feed();
        QCOMPARE(NowBonusFlag & SignalBit::AnyBonus, SignalBit::BIG);
        QCOMPARE(h.engine->LastFixedSignalData & PinBit::Pin4, PinBit::Pin4);

        h.play.lampOff(PinBit::Pin3).wait(100);
        h.feed();
        QCOMPARE(bool(NowBonusFlag & SignalBit::REG), regStartsAfterBig);

        h.play.lampOff(PinBit::Pin4).wait(50).lampOn(PinBit::Pin4).wait(50);
        h.feed();
        QVERIFY(NowBonusFlag & SignalBit::REG);
        QCOMPARE(NowBonusStatus.BonusCount[1], regStartsAfterBig ? 2 : 1);
    }

    void aLampWithoutALineNeverStarts() {
        TEngineHarness h;
        TXMLMachineConfigSetting cfg = MakeTestMachineConfig();
        cfg.BonusPinSetting[2].UsePinIndex = 5; // ART: not used
        QVERIFY(h.apply(cfg));
        h.play.game().lineOn(0xFC).games(2).lineOff(0xFC).game();
        h.feed();
        QCOMPARE(NowBonusStatus.BonusCount[2], 0);
        QCOMPARE(NowBonusStatus.BonusCount[0], 1);
        QCOMPARE(NowBonusStatus.BonusCount[1], 1);
    }
};

QTEST_GUILESS_MAIN(TestEngineSignals)
#include "test_engine_signals.moc"
