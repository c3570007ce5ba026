// The data reset and the odds.

#include "core/CaptureRecords.h"
#include "core/CaptureState.h"
#include "tests/support/TEngineHarness.h"

#include <QTest>

// Each slot sets up its own harness, so no engine state leaks from one test to the next.
class TestEngineReset : public QObject {
    Q_OBJECT
private slots:
    // A bonus running at the reset that does not start again leaves nothing behind in the games
    // of the new play.
    void resetForgetsTheRunningBonusStatus() {
        // REG is only counted after its coin-count check, so a short run leaves it judging when
        // the reset comes.
        TEngineHarness h;
        TXMLMachineConfigSetting cfg = MakeTestMachineConfig();
        cfg.BonusPinSetting[1].CounterUpTimingType = bcatt_AfterCheckCoinsCount;
        cfg.BonusPinSetting[1].CounterUp_CheckCoinCount_Setting[0] = {100, true};
        QVERIFY(h.apply(cfg));
        // Two games paying 10 each give 20 coins, below REG's threshold of 100, so REG is still
        // undecided.
        h.play.games(2).lampOn(PinBit::Pin4).games(2, 3, 10);
        h.feed();
        QCOMPARE(NowBonusTypeFlag_InGames.TypeREG, CounterStatus::Judging);

        // Passing false skips the question and resets at once.
        QVERIFY(h.engine->DataReset(false));
        // The reset clears both the in-game and game-start REG status, so no game after it
        // inherits the undecided bonus.
        QCOMPARE(NowBonusTypeFlag_InGames.TypeREG, Word(0));
        QCOMPARE(NowBonusTypeFlag_OnGameStart.TypeREG, Word(0));
        // The lamp went out while nobody counted: no bonus in the new play.
        h.play.lampOff(PinBit::Pin4).games(3);
        h.feed();
        // Only the three games played after the reset are logged.
        QCOMPARE(GamesLogDataCount, 3);
        for (int g = 1; g <= 2; ++g) {
            QCOMPARE(GamesLogData[g].BonusStatus_InGames.TypeREG, Word(0));
            QCOMPARE(GamesLogData[g].BonusStatus_OnGameStart.TypeREG, Word(0));
        }
    }

    void resetAsksFirst_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("done");
        // Only yes resets; no and cancel both keep the data and return false.
        QTest::newRow("yes") << int(mrYes) << true;
        QTest::newRow("no") << int(mrNo) << false;
        QTest::newRow("cancel") << int(mrCancel) << false;
    }
    void resetAsksFirst() {
        QFETCH(int, answer);
        QFETCH(bool, done);
        TEngineHarness h;
        QVERIFY(h.apply(MakeTestMachineConfig()));
        // Three games with three coins in each give the 9 coins checked when the reset is
        // declined.
        h.play.lampOn(PinBit::Pin4).games(3, 3, 10).wait(100);
        h.feed();
        // A memo on game 2 shows whether memos survive or are cleared.
        GamesMemo.set(2, QStringLiteral("メモ"));
        // Unsaved game data is what makes the reset ask first.
        QVERIFY(h.engine->UnsavedGamesDataLog);
        h.prompt.nextAnswer = answer;

        QCOMPARE(h.engine->DataReset(true), done);
        // Exactly one warning dialog appears, whatever the answer.
        QCOMPARE(h.prompt.dialogs.size(), 1);
        QCOMPARE(h.prompt.dialogs[0].type, mmdtWarning);
        QCOMPARE(h.prompt.dialogs[0].caption, QStringLiteral("データリセット"));
        QCOMPARE(h.prompt.dialogs[0].text,
                 QStringLiteral("ゲーム情報が保存されていません。\r\nデータのリセットを実施しますか？"));
        // A declined reset keeps games, coins and memos, and posts no status message.
        if (!done) {
            QCOMPARE(GamesLogDataCount, 3);
            QCOMPARE(NowCoinsStatus.TotalCoinIn, 9);
            QCOMPARE(GamesMemo[2], QStringLiteral("メモ"));
            QVERIFY(h.prompt.statusMessages.isEmpty());
            return;
        }
        QCOMPARE(h.prompt.statusMessages, QStringList{QStringLiteral("データリセット実施")});
        QCOMPARE(GamesLogDataCount, 0);
        QCOMPARE(BonusLogDataCount, 0);
        QCOMPARE(NowGamesStatus.Total_AllStartGames, 0);
        QCOMPARE(NowCoinsStatus.TotalCoinIn, 0);
        QCOMPARE(NowCoinsStatus.TotalCoinOut, 0);
        QCOMPARE(NowBonusFlag, Word(0));
        QCOMPARE(PayoutEndWaitCount, 0);
        QCOMPARE(NextGameStartWaitCount, 0);
        QCOMPARE(h.engine->LastPinData, PinBit::AllOff);
        QCOMPARE(h.engine->LastFixedSignalData, PinBit::AllOff);
        QCOMPARE(GamesLogData[0].PinData, PinBit::AllOff);
        QCOMPARE(GamesLogData[0].FixedSignalData, PinBit::AllOff);
        QCOMPARE(GamesLogData[0].CoinsCount_Fixed.Fixed_TotalCoinOut, 0);
        QCOMPARE(GamesLogData[0].BonusFlag.StartOfGame, Word(0));
        QCOMPARE(BonusLogData[0].BonusCounterStatus, Word(0x40));
        QCOMPARE(BonusLogData[0].GamesLog.PinData, PinBit::AllOff);
        // -1 marks that no BIG or OPT bonus has started in the new log.
        QCOMPARE(BonusLog_StartIndex.BonusBIG_StartIndex, -1);
        QCOMPARE(BonusLog_StartIndex.BonusOPT_StartIndex, -1);
        QVERIFY(GamesMemo.usedIndexes().isEmpty());
        QVERIFY(!h.engine->UnsavedGamesDataLog);
        QCOMPARE(h.engine->workBonusGetCoins_ShowRemainGames, -1);
        QCOMPARE(h.engine->workBonusGetCoins_ShowGamesLogIndex_BIG, -100);
        // The thresholds and the model stay; the debounce starts again.
        QCOMPARE(h.engine->DataCaptureMachineConfig.MachineName, MakeTestMachineConfig().MachineName);
        QCOMPARE(int(h.engine->PinDataDelayChangeCount[3].Count), 0);
        // Every display shows the reset state.
        QCOMPARE(h.display.counterInt.value(TCounterId::Counter_Games_AllStartGames), 0);
        QCOMPARE(h.display.counterInt.value(TCounterId::Counter_Coins_TotalCoin), 0);
        // The payout ratio shows -1000 after the reset instead of zero.
        QCOMPARE(h.display.counterRatio.value(TCounterId::Counter_Coins_PayoutRatio), -1000.0f);
        QCOMPARE(h.display.counterText.value(TCounterId::Counter_Coins_BonusGetCoins), QStringLiteral("---"));
        const auto blink = h.display.counterBlink.value(TCounterId::Counter_Bonus_Bonus3_Value);
        QCOMPARE(blink.first, cbtNormal);
        QCOMPARE(h.display.counterImage.value(TCounterId::Counter_Bonus_BonusChain_BestChainCount_Value), citNormal);
        // The slump chart is left with no points.
        QCOMPARE(h.display.chartPoints.size(), 0);
        QVERIFY(h.history.calls.contains(QStringLiteral("PayoutCount_PayoutCountReset")));
        QVERIFY(h.tools.calls.contains(QStringLiteral("PinStateChangeLogReset")));
        QVERIFY(h.extras.calls.contains(QStringLiteral("BouLink_CountReset")));

        // A lamp that is ON at the reset is a new change for the debounce.
        h.play.wait(20);
        h.feed();
        // A cleared bit means ON; AllOff is what the reset wrote.
        QCOMPARE(h.engine->LastPinData & PinBit::Pin4, 0);
    }

    void resetWithoutNeighbours() {
        // Built with false, this harness has no prompt to ask, which changes what a reset that
        // should ask can do.
        TEngineHarness h(false);
        h.play.games(2);
        h.feed();
        QVERIFY(h.engine->DataReset(false));
        QCOMPARE(GamesLogDataCount, 0);
        // Nobody to ask: nothing is thrown away.
        h.play.games(1);
        h.feed();
        // Asking is impossible, so the reset is refused and the logged game is kept.
        QVERIFY(!h.engine->DataReset(true));
        QCOMPARE(GamesLogDataCount, 1);
    }

    void odds_data() {
        QTest::addColumn<int>("baseIndex");
        QTest::addColumn<int>("bonuses");
        QTest::addColumn<float>("ratio");
        QTest::addColumn<float>("combined");
        // With no bonuses both ratios show -1 instead of dividing by zero.
        QTest::newRow("no bonus yet") << 0 << 0 << -1.0f << -1.0f;
        // Base 0 divides total games by bonus count: 300 / 4 = 75.
        QTest::newRow("total games") << 0 << 4 << 75.0f << 75.0f;
        // Base 5 uses all starts: 400 / 4 = 100.
        QTest::newRow("all starts") << 5 << 4 << 100.0f << 100.0f;
        // Base 6 switches the ratio off, shown as -9999.
        QTest::newRow("base switched off") << 6 << 4 << -9999.0f << -9999.0f;
        // An unknown base gives 0 games, so 0 / 4 = 0, while the combined ratio shows -1.
        QTest::newRow("unknown base counts as 0") << 9 << 4 << 0.0f << -1.0f;
    }
    void odds() {
        QFETCH(int, baseIndex);
        QFETCH(int, bonuses);
        QFETCH(float, ratio);
        QFETCH(float, combined);
        TEngineHarness h;
        TXMLMachineConfigSetting cfg = MakeTestMachineConfig();
        cfg.BonusCounter.CounterSetting[0].RatioCalcBaseIndex = baseIndex;
        // Counter 0 adds into combined ratio 1, which uses the same base, so both ratios follow
        // the base index.
        cfg.BonusCounter.CounterSetting[0].BonusRatioCalc1AddingUpItem = true;
        cfg.BonusCounter.BonusRatioCalc1_CalcBaseIndex = baseIndex;
        QVERIFY(h.apply(cfg));
        // The counts are written directly and then picked up by the full recalculation below.
        NowGamesStatus.Total_TotalGames = 300;
        NowGamesStatus.Total_AllStartGames = 400;
        NowBonusStatus.BonusCount[0] = bonuses;
        h.engine->BonusRatioReCalcAll();
        QCOMPARE(h.display.counterRatio.value(TCounterId::Counter_Bonus_Bonus1_Ratio), ratio);
        QCOMPARE(h.display.textInfoRatio.value(TTextInfoRatioItem::Bonus_BonusRatio1Value), ratio);
        QCOMPARE(h.display.counterRatio.value(TCounterId::Counter_Bonus_BonusCalcRatio1_Value), combined);
    }
};

QTEST_GUILESS_MAIN(TestEngineReset)
#include "test_engine_reset.moc"
