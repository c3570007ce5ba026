// Bonus starts and ends counted at signal ON: counters, state words, the bonus log and memos.

#include "core/CaptureRecords.h"
#include "core/CaptureState.h"
#include "tests/support/TEngineHarness.h"

#include <QTest>

namespace {
// Turns on every start and end memo item, so the memo texts below contain all of them.
TGamesLogBonusAddTextSwitches AllMemoSwitches() {
    TGamesLogBonusAddTextSwitches s;
    s.BonusAddText_Enabled = true;
    s.BonusAddText_BonusStart_AddItem_BonusSignalType_Enabled = true;
    s.BonusAddText_BonusStart_AddItem_NowGames1st_Enabled = true;
    s.BonusAddText_BonusStart_AddItem_NowGames2nd_Enabled = true;
    s.BonusAddText_BonusStart_AddItem_BonusCaption_Enabled = true;
    s.BonusAddText_BonusEnd_AddItem_BonusSignalType_Enabled = true;
    s.BonusAddText_BonusEnd_AddItem_NowGames1st_Enabled = true;
    s.BonusAddText_BonusEnd_AddItem_NowGames2nd_Enabled = true;
    s.BonusAddText_BonusEnd_AddItem_BonusJudgmentResult_Enabled = true;
    s.BonusAddText_BonusEnd_AddItem_BonusGetCoins_Enabled = true;
    return s;
}
} // namespace

class TestEngineBonus : public QObject {
    Q_OBJECT
private slots:
    void bigCountedAtSignalOn() {
        TEngineHarness h;
        TXMLMachineConfigSetting cfg = MakeTestMachineConfig();
        cfg.GamesCountAdd_Normal_NowGames2nd = true;
        // BonusPinSetting[0] is the pin 3 (BIG) signal; counter index 1 counts into BonusCount[1]
        // and the second bonus counter display.
        TBonusPinSetting& big = cfg.BonusPinSetting[0];
        big.CounterUp_SignalOn_UpCounterIndex = 1;
        big.CounterUp_SignalOn_CounterBlinkTypeIndex = 1;
        big.CounterUp_SignalOn_CounterBlinkCount = 3;
        big.Job_BonusStart_ResetNowGames1st = true;
        QVERIFY(h.apply(cfg));
        h.history.switches = AllMemoSwitches();
        // Two games plus the game begun by the inserted coins give 3 games before the lamp; the
        // memo shows 3G for both game counts, then the start resets the first one.
        h.play.games(2).insertCoins(3).lampOn(PinBit::Pin3).wait(50);
        h.feed();

        QCOMPARE(NowBonusStatus.BonusCount[1], 1);
        QCOMPARE(h.display.counterInt.value(TCounterId::Counter_Bonus_Bonus2_Value), 1);
        // A blink count of 3 in the model shows as cbtBlinkCount with 4.
        QCOMPARE(h.display.counterBlink.value(TCounterId::Counter_Bonus_Bonus2_Value),
                 std::make_pair(cbtBlinkCount, 4));
        // 0x2001 holds counter number 2, which is index 1 + 1, above bit 12, with the low BIG bit;
        // after the end only 0x2000 is left.
        QCOMPARE(NowBonusFlag, Word(0x2001));
        QCOMPARE(NowBonusTypeFlag_InGames.TypeBIG, Word(0x2000));
        QCOMPARE(BonusLogDataCount, 1);
        const TBonusLogData& start = BonusLogData[0];
        QCOMPARE(start.SignalTypeFlag, Word(1));
        QCOMPARE(start.StartRecordFlag, Byte(1));
        QCOMPARE(start.GamesLogIndex, 3);
        QCOMPARE(start.BonusStartIndex, 0);
        // The start record's end index stays -1 until the end links back to it.
        QCOMPARE(start.BonusEndIndex, -1);
        QCOMPARE(start.BonusCounterStatus, Word(0x2000));
        QCOMPARE(start.GamesLog.BonusFlag.NowStatus, Word(0x2001));
        QCOMPARE(BonusLogData[1].BonusLogIndex, -1);
        QCOMPARE(GamesLogData[3].BonusFlag.InGame & SignalBit::BIG, SignalBit::BIG);
        QCOMPARE(NowGamesStatus.NowGames_Games1st, 0); // reset at the start
        QCOMPARE(NowSectionOfBonusModeLog.GamesSection[0], Word(0x2001));
        QCOMPARE(h.extras.bonusStartMessages, QList<int>{1});
        QCOMPARE(h.history.memoTexts.size(), 1);
        QCOMPARE(h.history.memoTexts[0].first, 3);
        QCOMPARE(h.history.memoTexts[0].second,
                 QStringLiteral("信号種別:BIG ボーナス間1:3G ボーナス間2:3G REG：開始 "));
        QCOMPARE(h.tools.pinEventCodes().last(), Word(0x1010));
        QCOMPARE(h.history.gamesLogBonusStatus.last(), Word(0x2001));

        // One game of 3 in and 15 out during the bonus: 1G since the reset, 4G for the second
        // count, and 15 − 3 = 12 coins gained.
        h.play.wait(1200).game(3, 15).lampOff(PinBit::Pin3).wait(50);
        h.feed();
        QCOMPARE(NowBonusFlag, Word(0x2000)); // the counter number stays after the end
        QCOMPARE(NowBonusTypeFlag_InGames.TypeBIG, Word(0));
        QCOMPARE(BonusLogDataCount, 2);
        QCOMPARE(BonusLogData[1].StartRecordFlag, Byte(0));
        QCOMPARE(BonusLogData[1].BonusStartIndex, 0);
        QCOMPARE(BonusLogData[1].BonusEndIndex, 1);
        QCOMPARE(BonusLogData[1].BonusCounterStatus, Word(0x2000));
        // The end also writes its own index into the start record, and the open BIG start index
        // goes back to -1.
        QCOMPARE(BonusLogData[0].BonusEndIndex, 1);
        QCOMPARE(BonusLog_StartIndex.BonusBIG_StartIndex, -1);
        QCOMPARE(h.display.counterBlink.value(TCounterId::Counter_Bonus_Bonus2_Value), std::make_pair(cbtNormal, 0));
        QCOMPARE(h.history.memoTexts.last().second,
                 QStringLiteral("信号種別:BIG ボーナス間1:1G ボーナス間2:4G REG:終了 獲得枚数:12枚 "));
        QCOMPARE(h.extras.bonusEndMessages, QList<int>{1});
        QCOMPARE(NowBonusStatus.BonusChainStatus.NowBonusChainCount, Word(1)); // chain counting off
    }

    // A start marks the 100-game section of the current game count, the last one collecting
    // every count from 2,000 on. A negative count (a damaged play file) marks the first section,
    // as a game start does.
    void startMarksTheSectionOfTheGameCount_data() {
        QTest::addColumn<int>("games1st");
        QTest::addColumn<int>("section");
        // The section is the first game count divided by 100, capped at 20; 199 gives 1, 2,345
        // gives 20 and -250 falls back to 0.
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("199") << 199 << 1;
        QTest::newRow("2,345") << 2345 << 20;
        QTest::newRow("-250 from a damaged file") << -250 << 0;
    }
    void startMarksTheSectionOfTheGameCount() {
        QFETCH(int, games1st);
        QFETCH(int, section);
        TEngineHarness h;
        QVERIFY(h.apply(MakeTestMachineConfig()));
        NowGamesStatus.NowGames_Games1st = games1st;
        h.play.lampOn(PinBit::Pin3).wait(50);
        h.feed();
        QCOMPARE(NowBonusFlag, Word(0x1001));
        for (int i = 0; i <= 20; ++i)
            QCOMPARE(NowSectionOfBonusModeLog.GamesSection[i], Word(i == section ? 0x1001 : 0));
        QCOMPARE(BonusLogData[0].NowSectionOfBonusModeLog.GamesSection[section], Word(0x1001));
    }

    // A REG that starts and ends while a BIG runs lies between BIG's records; each end names
    // its own start.
    void nestedBonusesLinkEachEndToItsStart() {
        TEngineHarness h;
        QVERIFY(h.apply(MakeTestMachineConfig()));
        // Records come in the order BIG start, REG start, REG end, BIG end, so both REG records
        // point at 1 and 2, and both BIG records at 0 and 3.
        h.play.game()
            .lampOn(PinBit::Pin3)
            .game(3, 10)
            .lampOn(PinBit::Pin4)
            .game(3, 10)
            .lampOff(PinBit::Pin4)
            .game()
            .lampOff(PinBit::Pin3)
            .wait(50);
        h.feed();
        QCOMPARE(BonusLogDataCount, 4);
        const int signal[4] = {1, 2, 2, 1};
        const int startIndex[4] = {0, 1, 1, 0};
        const int endIndex[4] = {3, 2, 2, 3};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(int(BonusLogData[i].SignalTypeFlag), signal[i]);
            QCOMPARE(BonusLogData[i].BonusStartIndex, startIndex[i]);
            QCOMPARE(BonusLogData[i].BonusEndIndex, endIndex[i]);
        }
        QCOMPARE(NowBonusStatus.BonusCount[0], 1);
        QCOMPARE(NowBonusStatus.BonusCount[1], 1);
        // The lamp and the game's first coin come in the same sample: the game starts first.
        QCOMPARE(NowGamesStatus.ModeTotal_Normal, 2);
        QCOMPARE(NowGamesStatus.ModeTotal_BonusBIG, 2);
        QCOMPARE(NowGamesStatus.ModeTotal_BonusREG, 0);
    }

    // Two lamps in one sample: both start, BIG first; BIG decides how games count and what the
    // coin counter shows.
    void twoSignalsAtOnceBigWins() {
        TEngineHarness h;
        TXMLMachineConfigSetting cfg = MakeTestMachineConfig();
        // BIG does not add to the first game count here, so it stays at 1, from the game before
        // the lamps.
        cfg.BonusPinSetting[0].Job_InBonus_CountUpNowGames1st = false;
        for (TBonusPinSetting& pin : cfg.BonusPinSetting)
            pin.Job_BonusStart_ShowGetCoinsInBonus = true;
        QVERIFY(h.apply(cfg));
        h.play.game().lampOn(PinBit::Pin3 | PinBit::Pin4).wait(50).games(2, 3, 5);
        h.feed();
        QCOMPARE(NowBonusFlag & SignalBit::AnyBonus, SignalBit::BIG | SignalBit::REG);
        QCOMPARE(NowBonusFlag >> 12, 2); // the latest start counted was REG's, into counter 2
        QCOMPARE(int(BonusLogData[0].SignalTypeFlag), 1);
        QCOMPARE(int(BonusLogData[1].SignalTypeFlag), 2);
        QCOMPARE(NowGamesStatus.ModeTotal_BonusBIG, 2);
        QCOMPARE(NowGamesStatus.ModeTotal_BonusREG, 0);
        QCOMPARE(NowGamesStatus.NowGames_Games1st, 1);
        QCOMPARE(h.engine->CoinsInBonusShowMode, Word(SignalBit::BIG));
        QCOMPARE(h.display.counterInBonus.value(TCounterId::Counter_Coins_TotalCoin), cibtBIG);
        QCOMPARE(h.display.captionMode.value(TCaptionLabelId::CaptionLabel_Coins_TotalCoin), cltbmBIG);
        // The two BIG games take 6 in and pay 10 out, so the total coin counter shows 4.
        QCOMPARE(h.display.counterInt.value(TCounterId::Counter_Coins_TotalCoin), 4); // 10 out - 6 in during BIG
    }

    // A counter index from the model outside the six counters counts nothing; the bonus itself
    // still runs and is logged.
    void counterIndexOutOfRangeCountsNothing_data() {
        // Valid indices are 0 to 5.
        QTest::addColumn<int>("counterIndex");
        QTest::newRow("-1") << -1;
        QTest::newRow("6") << 6;
        QTest::newRow("99") << 99;
    }
    void counterIndexOutOfRangeCountsNothing() {
        QFETCH(int, counterIndex);
        TEngineHarness h;
        TXMLMachineConfigSetting cfg = MakeTestMachineConfig();
        cfg.BonusPinSetting[0].CounterUp_SignalOn_UpCounterIndex = counterIndex;
        QVERIFY(h.apply(cfg));
        h.history.switches = AllMemoSwitches();
        h.display.counterBlink.clear();
        h.play.game().lampOn(PinBit::Pin3).game(3, 10).lampOff(PinBit::Pin3).wait(50);
        h.feed();
        // All eight bonus counters stay zero and NowBonusFlag carries no counter number or signal
        // bit afterwards.
        for (int i = 0; i < 8; ++i)
            QCOMPARE(NowBonusStatus.BonusCount[i], 0);
        QCOMPARE(NowBonusFlag, Word(0));
        QCOMPARE(BonusLogDataCount, 2);
        QCOMPARE(BonusLogData[0].BonusCounterStatus, Word(0));
        QVERIFY(h.display.counterBlink.isEmpty());
        // With no counter, the memo has an empty caption before the start mark; the two games
        // counted so far show as 2G, and the second count is 0G.
        QCOMPARE(h.history.memoTexts[0].second, QStringLiteral("信号種別:BIG ボーナス間1:2G ボーナス間2:0G ：開始 "));
    }

    // An end whose start index names no record of the log (a snapshot from elsewhere) links
    // nothing and touches no other record.
    void endWithoutAValidStartLinksNothing_data() {
        QTest::addColumn<int>("startIndex");
        QTest::newRow("beyond the log") << 500;
        QTest::newRow("negative") << -7;
    }
    void endWithoutAValidStartLinksNothing() {
        QFETCH(int, startIndex);
        TEngineHarness h;
        QVERIFY(h.apply(MakeTestMachineConfig()));
        h.play.game().lampOn(PinBit::Pin3).game(3, 10);
        h.feed();
        BonusLog_StartIndex.BonusBIG_StartIndex = startIndex;
        // A marker in slot 500 shows that the end touches no record outside the log.
        BonusLogData[500].BonusEndIndex = 12345;
        h.play.lampOff(PinBit::Pin3).wait(50);
        h.feed();
        QCOMPARE(BonusLogDataCount, 2);
        // The end record gets -1 as its start and its own slot 1 as its end, and record 0 stays
        // unlinked.
        QCOMPARE(BonusLogData[1].BonusStartIndex, -1);
        QCOMPARE(BonusLogData[1].BonusEndIndex, 1);
        QCOMPARE(BonusLogData[0].BonusEndIndex, -1);
        QCOMPARE(BonusLogData[500].BonusEndIndex, 12345);
        QCOMPARE(BonusLog_StartIndex.BonusBIG_StartIndex, -1);
        QCOMPARE(NowBonusFlag & SignalBit::AnyBonus, 0);
    }

    // The bonus log keeps one slot after its newest record: a record that would need slot
    // 260,001 stops capture instead, and nothing counted so far is lost.
    void bonusLogFullStopsCapture_data() {
        // With 260,000 records the BIG start cannot be written; with 259,999 the start fits, so
        // BIG counts once and runs, and its end is refused.
        QTest::addColumn<int>("presetCount");
        QTest::addColumn<int>("bigCount");
        QTest::addColumn<bool>("bigRunning");
        QTest::newRow("the start does not fit") << 260000 << 0 << false;
        QTest::newRow("the end does not fit") << 259999 << 1 << true;
    }
    void bonusLogFullStopsCapture() {
        QFETCH(int, presetCount);
        QFETCH(int, bigCount);
        QFETCH(bool, bigRunning);
        TEngineHarness h;
        QVERIFY(h.apply(MakeTestMachineConfig()));
        BonusLogDataCount = presetCount;
        h.play.game().lampOn(PinBit::Pin3).game(3, 10).lampOff(PinBit::Pin3).game(3, 5).game();
        // Fed in chunks of kPortDataRunSamples, so the stop comes in the middle of a run.
        h.feed(TSampleStreamBuilder::kPortDataRunSamples);

        // The only stop request is the COM port stop with false.
        QCOMPARE(h.device.calls, QStringList{QStringLiteral("DataCapture_ComPort_Stop(false)")});
        QCOMPARE(h.prompt.dialogs.size(), 1);
        QCOMPARE(h.prompt.dialogs[0].type, mmdtError);
        QCOMPARE(h.prompt.dialogs[0].caption, QStringLiteral("保存可能データ数オーバー"));
        QCOMPARE(h.prompt.dialogs[0].text,
                 QStringLiteral("保存可能ボーナスデータ数をオーバーしました。\r\n"
                                "データ取得を停止します。\r\n\r\n・最大ボーナスデータ数：260,000データ"));
        QCOMPARE(BonusLogDataCount, 260000);
        QCOMPARE(BonusLogData[260000].BonusLogIndex, bigRunning ? -1 : 0);
        QCOMPARE(NowBonusStatus.BonusCount[0], bigCount);
        QCOMPARE(bool(NowBonusFlag & SignalBit::BIG), bigRunning);
        // What was counted before the stop stays; nothing after it in the run is counted.
        QCOMPARE(NowGamesStatus.Total_AllStartGames, bigRunning ? 3 : 2);
        QCOMPARE(NowCoinsStatus.TotalCoinOut, bigRunning ? 10 : 0);
    }
};

QTEST_GUILESS_MAIN(TestEngineBonus)
#include "test_engine_bonus.moc"
