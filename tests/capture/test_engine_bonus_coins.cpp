// Coins of bonuses: the bonus-start get-coins correction and the chain totals.

#include "core/CaptureRecords.h"
#include "core/CaptureState.h"
#include "tests/support/TEngineHarness.h"

#include <QTest>

class TestEngineBonusCoins : public QObject {
    Q_OBJECT
private slots:
    // A BIG lights in a game that paid 8 for 3 coins in: how much of that game counts into the
    // bonus is the model's choice.
    void bonusStartGetCoinsCorrection_data() {
        QTest::addColumn<int>("fixType");
        QTest::addColumn<int>("specified");
        QTest::addColumn<int>("gained");
        QTest::addColumn<int>("paidOut");
        QTest::newRow("no correction") << int(NoFix) << 0 << 0 << 0;
        QTest::newRow("the game's payout") << int(InGameGetCoins) << 0 << 8 << 8;
        QTest::newRow("payout minus coins in") << int(InGameGetCoinsMinusInsertCoins) << 0 << 5 << 8;
        QTest::newRow("a fixed value") << int(SpecifiedValue) << -2 << -2 << 0;
        QTest::newRow("not in the file") << int(GetCoinsFixUnset) << 0 << 0 << 0;
    }
    void bonusStartGetCoinsCorrection() {
        QFETCH(int, fixType);
        QFETCH(int, specified);
        QFETCH(int, gained);
        QFETCH(int, paidOut);
        const bool corrected = fixType >= 1 && fixType <= 3;
        TEngineHarness h;
        TXMLMachineConfigSetting cfg = MakeTestMachineConfig();
        cfg.BonusPinSetting[0].Job_BonusStart_GetCoinsFix_FixType = TBonusStartGetCoinsFix(fixType);
        cfg.BonusPinSetting[0].Job_BonusStart_GetCoinsFix_SpecifiedValue = specified;
        QVERIFY(h.apply(cfg));
        h.play.game().insertCoins(3).payout(8).wait(700).lampOn(PinBit::Pin3).wait(50);
        h.feed();

        QCOMPARE(NowCoinsStatus.InBonus_GetCoins_BIG, gained);
        QCOMPARE(NowCoinsStatus.InBonus_GetCoins_NowBonus, gained);
        QCOMPARE(NowCoinsStatus.InBonus_PayoutOnly_BIG, paidOut);
        const TGamesLogData_New_d1& game = GamesLogData[2];
        QCOMPARE(game.CoinsCount_RealTime.InBonus_GetCoins_BIG, corrected ? gained : 0);
        QCOMPARE(game.CoinsCount_Fixed.Fixed_InBonus_GetCoins_BIG, corrected ? gained : 0);
        QCOMPARE(game.CoinsCount_Fixed.Fixed_InBonus_PayoutOnly_BIG, corrected ? paidOut : 0);
        const QList<int> fix(std::begin(BonusLogData[0].GetCoinsFixValue), std::end(BonusLogData[0].GetCoinsFixValue));
        QCOMPARE(fix, (QList<int>{gained, gained, 0, 0, 0}));
        // BIG runs alone and no chain is open: its totals start from the correction.
        QCOMPARE(NowCoinsContinuousTotal.Real_ContinuousTotal, gained);
        QCOMPARE(NowCoinsContinuousTotal.Fixed_ContinuousTotal, gained);
        QCOMPARE(game.CoinsContinuousTotal.Fixed_ContinuousTotal, corrected ? gained : 0);
    }

    // While BIG runs, a REG start corrects the in-bonus columns but leaves the chain totals.
    void correctionOfASecondBonusLeavesTheTotals() {
        TEngineHarness h;
        TXMLMachineConfigSetting cfg = MakeTestMachineConfig();
        cfg.BonusPinSetting[1].Job_BonusStart_GetCoinsFix_FixType = SpecifiedValue;
        cfg.BonusPinSetting[1].Job_BonusStart_GetCoinsFix_SpecifiedValue = 15;
        QVERIFY(h.apply(cfg));
        h.play.game().lampOn(PinBit::Pin3).game(3, 4).lampOn(PinBit::Pin4).wait(50);
        h.feed();
        QCOMPARE(NowCoinsStatus.InBonus_GetCoins_REG, 15);
        QCOMPARE(NowCoinsStatus.InBonus_PayoutOnly_REG, 15);
        QCOMPARE(NowCoinsStatus.InBonus_GetCoins_NowBonus, 15);
        QCOMPARE(NowCoinsContinuousTotal.Fixed_ContinuousTotal, 0);
    }

    // A chain of bonuses stays open for the model's number of game starts after the last
    // bonus; its coin total and count then close.
    void chainClosesAfterTheWaitGames_data() {
        QTest::addColumn<int>("resetWaitGames");
        QTest::addColumn<int>("gamesAfterEnd");
        QTest::addColumn<bool>("open");
        QTest::newRow("wait 0: closes at the first game") << 0 << 1 << false;
        QTest::newRow("wait 2: open after one game") << 2 << 1 << true;
        QTest::newRow("wait 2: closes at the second game") << 2 << 2 << false;
    }
    void chainClosesAfterTheWaitGames() {
        QFETCH(int, resetWaitGames);
        QFETCH(int, gamesAfterEnd);
        QFETCH(bool, open);
        TEngineHarness h;
        TXMLMachineConfigSetting cfg = MakeTestMachineConfig();
        cfg.BonusChainCountUPSetting.BonusChainCountUPEnabled = true;
        cfg.BonusChainCountUPSetting.CountUpEnabled_SignalBIG = true;
        cfg.BonusChainCountUPSetting.ResetWaitGames = resetWaitGames;
        QVERIFY(h.apply(cfg));
        h.play.game().lampOn(PinBit::Pin3).wait(50).wait(1200).games(2, 3, 10).lampOff(PinBit::Pin3).wait(50);
        h.feed();
        QCOMPARE(int(NowBonusStatus.BonusChainStatus.NowBonusChainCount), 1);
        QCOMPARE(int(NowBonusStatus.BonusChainStatus.Result_BestBonusChainCount), 1);
        QVERIFY(NowCoinsContinuousTotal.AuthorizeAddCoins);
        QCOMPARE(NowCoinsContinuousTotal.ClearRemainGames, resetWaitGames);
        QCOMPARE(NowCoinsContinuousTotal.Real_Result_BestContinuousTotal, 14);
        QCOMPARE(h.display.counterBlink.value(TCounterId::Counter_Bonus_BonusChain_NowChainCount_Value),
                 std::make_pair(cbtBlinkCount, 4));

        h.play.games(gamesAfterEnd);
        h.feed();
        QCOMPARE(NowCoinsContinuousTotal.AuthorizeAddCoins, open);
        QCOMPARE(int(NowBonusStatus.BonusChainStatus.NowBonusChainCount), open ? 1 : 0);
        QCOMPARE(int(NowBonusStatus.BonusChainStatus.BonusChainIndex), open ? 1 : 0);
        QCOMPARE(h.extras.calls.contains(QStringLiteral("BouLink_CountReset_OnlyNowContinuousCoinCount")), !open);
        QCOMPARE(NowCoinsContinuousTotal.Real_Result_BestContinuousTotal, 14);
        if (!open) {
            QCOMPARE(NowCoinsContinuousTotal.Real_ContinuousTotal, 0);
            QCOMPARE(h.display.counterInt.value(TCounterId::Counter_Bonus_BonusChain_NowChainCount_Value), 0);
        }
    }

    // A wait below zero (a damaged or hand-written model file) is no wait: the chain closes at
    // the first game start after the bonus instead of staying open for good, and the coins of
    // that game no longer count as coins of a running bonus.
    void chainWithAWaitBelowZeroClosesAtTheNextGame_data() {
        QTest::addColumn<int>("resetWaitGames");
        QTest::newRow("-1 (the running-bonus mark)") << -1;
        QTest::newRow("-5") << -5;
    }
    void chainWithAWaitBelowZeroClosesAtTheNextGame() {
        QFETCH(int, resetWaitGames);
        TEngineHarness h;
        TXMLMachineConfigSetting cfg = MakeTestMachineConfig();
        cfg.BonusChainCountUPSetting.BonusChainCountUPEnabled = true;
        cfg.BonusChainCountUPSetting.ResetWaitGames = resetWaitGames;
        QVERIFY(h.apply(cfg));
        h.play.game().lampOn(PinBit::Pin3).wait(50).wait(1200).games(2, 3, 10).lampOff(PinBit::Pin3).wait(50);
        h.feed();
        QCOMPARE(NowCoinsContinuousTotal.Real_ContinuousTotal, 14);

        h.play.game(3, 1);
        h.feed();
        QVERIFY(!NowCoinsContinuousTotal.AuthorizeAddCoins);
        QCOMPARE(NowCoinsContinuousTotal.Real_ContinuousTotal, 0);
        QCOMPARE(int(NowBonusStatus.BonusChainStatus.NowBonusChainCount), 0);
        QCOMPARE(NowCoinsContinuousTotal.Real_Result_BestContinuousTotal, 14);
    }
};

QTEST_GUILESS_MAIN(TestEngineBonusCoins)
#include "test_engine_bonus_coins.moc"
