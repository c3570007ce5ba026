// Bonuses judged after they end, by their coins or their games.

#include "core/CaptureRecords.h"
#include "core/CaptureState.h"
#include "tests/support/TEngineHarness.h"

#include <QTest>

namespace {
// REG judged by the coins it got: 300 or more counts into counter 1, 100 or more into counter 2.
TXMLMachineConfigSetting JudgedRegConfig() {
    TXMLMachineConfigSetting cfg = MakeTestMachineConfig();
    TBonusPinSetting& reg = cfg.BonusPinSetting[1];
    reg.CounterUpTimingType = bcatt_AfterCheckCoinsCount;
    reg.CounterUpAfterCheckType = bcaac_GetCoinsCount;
    reg.CounterUp_CheckCoinCount_Setting[0] = {300, true};
    reg.CounterUp_CheckCoinCount_Setting[1] = {100, true};
    reg.CounterUp_CheckCoinCount_CounterBlinkCount = 2;
    reg.Job_BonusEnd_ResetNowGames1st = true;
    return cfg;
}
} // namespace

class TestEngineJudgment : public QObject {
    Q_OBJECT
private slots:
    void coinJudgment_data() {
        QTest::addColumn<int>("gotCoins");
        QTest::addColumn<int>("specifiedStartValue"); // bonus-start correction, -1 for none
        QTest::addColumn<bool>("noResetWhenFailed");
        QTest::addColumn<int>("counter");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<QString>("memo");
        QTest::newRow("99 fails") << 99 << -1 << false << -1 << 0x40 << QStringLiteral("ボーナス判断終了:条件未達 ");
        QTest::newRow("99 fails, counts kept")
            << 99 << -1 << true << -1 << 0x40 << QStringLiteral("ボーナス判断終了:条件未達 ");
        QTest::newRow("250 counts into 2")
            << 250 << -1 << false << 1 << 0x2020 << QStringLiteral("ボーナス判断終了:REG ");
        QTest::newRow("300 counts into 1")
            << 300 << -1 << false << 0 << 0x1020 << QStringLiteral("ボーナス判断終了:BIG ");
        // 100,000 reaches the disabled entries, which stand first: the first of them counts.
        QTest::newRow("100000 reaches a disabled entry")
            << 100000 << 100000 << false << 2 << 0x3020 << QStringLiteral("ボーナス判断終了:ART ");
    }
    void coinJudgment() {
        QFETCH(int, gotCoins);
        QFETCH(int, specifiedStartValue);
        QFETCH(bool, noResetWhenFailed);
        QFETCH(int, counter);
        QFETCH(int, verdict);
        QFETCH(QString, memo);
        TEngineHarness h;
        TXMLMachineConfigSetting cfg = JudgedRegConfig();
        cfg.BonusPinSetting[1].Job_BonusEnd_PayoutCount_NotReadched_NoReset = noResetWhenFailed;
        if (specifiedStartValue >= 0) {
            cfg.BonusPinSetting[1].Job_BonusStart_GetCoinsFix_FixType = SpecifiedValue;
            cfg.BonusPinSetting[1].Job_BonusStart_GetCoinsFix_SpecifiedValue = specifiedStartValue;
        }
        QVERIFY(h.apply(cfg));
        h.history.switches.BonusAddText_Enabled = true;
        h.history.switches.BonusAddText_BonusStart_AddItem_BonusCaption_Enabled = true;
        h.history.switches.BonusAddText_BonusEnd_AddItem_BonusJudgmentResult_Enabled = true;

        // REG lights in game 2 and goes out in game 4; six coins go in during it.
        const int paid = gotCoins + 6 - std::max(specifiedStartValue, 0);
        h.play.games(2).lampOn(PinBit::Pin4).wait(50);
        h.feed();
        QCOMPARE(NowBonusFlag & 0xFF, SignalBit::REG | SignalBit::Judging);
        QCOMPARE(BonusLogData[0].BonusCounterStatus, Word(0x10));
        QCOMPARE(h.extras.bonusStartMessages, QList<int>{-1});
        QCOMPARE(h.display.counterImage.value(TCounterId::Counter_Bonus_Bonus2_Value), citPayoutCheck);
        QCOMPARE(h.history.memoTexts.last().second, QStringLiteral("ボーナス判断開始 "));

        h.play.wait(1200).game(3, paid).game(3, 0).lampOff(PinBit::Pin4).wait(50);
        h.feed();
        QCOMPARE(GamesLogDataCount, 4);
        QCOMPARE(NowBonusFlag & 0xFF, 0);
        QCOMPARE(NowBonusTypeFlag_InGames.TypeREG, Word(0));
        for (int i = 0; i < 6; ++i)
            QCOMPARE(NowBonusStatus.BonusCount[i], i == counter ? 1 : 0);
        QCOMPARE(BonusLogData[0].BonusCounterStatus, Word(verdict));
        QCOMPARE(BonusLogData[1].BonusCounterStatus, Word(verdict));
        QCOMPARE(BonusLogData[1].BonusStartIndex, 0);
        QCOMPARE(h.extras.bonusEndMessages, QList<int>{counter});
        QCOMPARE(h.history.memoTexts.last().second, memo);
        QCOMPARE(h.display.counterImage.value(TCounterId::Counter_Bonus_Bonus2_Value), citNormal);
        if (counter >= 0)
            QCOMPARE(h.display.counterBlink.value(BonusValueCounter(counter)), std::make_pair(cbtBlinkCount, 3));
        // The games of the bonus carry the verdict in place of "being judged".
        QCOMPARE(GamesLogData[2].BonusStatus_OnGameStart.TypeREG, Word(0));
        QCOMPARE(GamesLogData[2].BonusStatus_InGames.TypeREG, Word(verdict));
        QCOMPARE(GamesLogData[3].BonusStatus_OnGameStart.TypeREG, Word(verdict));
        QCOMPARE(GamesLogData[3].BonusStatus_InGames.TypeREG, Word(verdict));
        QCOMPARE(GamesLogData[4].BonusStatus_OnGameStart.TypeREG, Word(verdict));
        QCOMPARE(GamesLogData[1].BonusStatus_InGames.TypeREG, Word(0));
        // The end resets the game count, unless a failed bonus is to leave it running.
        QCOMPARE(NowGamesStatus.NowGames_Games1st, noResetWhenFailed ? 4 : 0);
        // Chain counting is off: a judged bonus leaves the chain count at 1, a failed one at 0.
        QCOMPARE(int(NowBonusStatus.BonusChainStatus.NowBonusChainCount), counter >= 0 ? 1 : 0);
    }

    // With chain counting on, a judged start only advances the chain index; the chain count
    // grows at the end, and only when the bonus was judged into a counter.
    void judgedBonusInAChain_data() {
        QTest::addColumn<int>("paid");
        QTest::addColumn<int>("chainCount");
        QTest::newRow("judged") << 150 << 1;
        QTest::newRow("failed") << 50 << 0;
    }
    void judgedBonusInAChain() {
        QFETCH(int, paid);
        QFETCH(int, chainCount);
        TEngineHarness h;
        TXMLMachineConfigSetting cfg = JudgedRegConfig();
        cfg.BonusChainCountUPSetting.BonusChainCountUPEnabled = true;
        cfg.BonusChainCountUPSetting.CountUpEnabled_SignalREG = true;
        cfg.BonusChainCountUPSetting.ResetWaitGames = 5;
        QVERIFY(h.apply(cfg));
        h.play.games(2).lampOn(PinBit::Pin4).wait(50);
        h.feed();
        const TBonusChainValue& chain = NowBonusStatus.BonusChainStatus;
        QCOMPARE(int(chain.BonusChainIndex), 1);
        QCOMPARE(int(chain.NowBonusChainCount), 0);
        QCOMPARE(h.display.counterBlink.value(TCounterId::Counter_Bonus_BonusChain_NowChainCount_Value),
                 std::make_pair(cbtNormal, 0));

        h.play.wait(1200).game(3, paid).lampOff(PinBit::Pin4).wait(50);
        h.feed();
        QCOMPARE(int(chain.BonusChainIndex), 1);
        QCOMPARE(int(chain.NowBonusChainCount), chainCount);
        QCOMPARE(int(chain.Result_BestBonusChainCount), chainCount);
        QCOMPARE(h.display.counterInt.value(TCounterId::Counter_Bonus_BonusChain_NowChainCount_Value), chainCount);
        QCOMPARE(h.display.counterBlink.value(TCounterId::Counter_Bonus_BonusChain_NowChainCount_Value),
                 chainCount > 0 ? std::make_pair(cbtBlinkCount, 4) : std::make_pair(cbtNormal, 0));
    }

    // Games judgment counts the games from the one the bonus began in to the one in progress.
    void gamesJudgment_data() {
        QTest::addColumn<int>("gamesInBonus");
        QTest::addColumn<int>("counter");
        QTest::newRow("within one game: 0 games") << 0 << 5;
        QTest::newRow("2 games") << 2 << 4;
        QTest::newRow("10 games") << 10 << 3;
    }
    void gamesJudgment() {
        QFETCH(int, gamesInBonus);
        QFETCH(int, counter);
        TEngineHarness h;
        TXMLMachineConfigSetting cfg = MakeTestMachineConfig();
        TBonusPinSetting& art = cfg.BonusPinSetting[2];
        art.CounterUpTimingType = bcatt_AfterCheckElapsedGamesCount;
        art.CounterUp_CheckGamesCount_Setting[3] = {10, true};
        art.CounterUp_CheckGamesCount_Setting[4] = {1, true};
        art.CounterUp_CheckGamesCount_Setting[5] = {0, true};
        QVERIFY(h.apply(cfg));
        h.play.game().lampOn(PinBit::Pin5).wait(50).wait(1200).games(gamesInBonus).lampOff(PinBit::Pin5).wait(50);
        h.feed();
        QCOMPARE(NowBonusStatus.BonusCount[counter], 1);
    }

    // A ＳＩＮ bonus judged by games with method 2: the games played while it was judged are
    // numbered on after the game before it, and the live counts grow by them.
    void sinGamesCorrection_data() {
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("totalGames");
        QTest::addColumn<int>("games1st");
        QTest::newRow("BIG, method 2") << 0 << 2 << 7 << 7;
        QTest::newRow("BIG, method 1: no renumbering, no reset") << 0 << 1 << 3 << 3;
        QTest::newRow("BIG, method 0: reset") << 0 << 0 << 3 << 0;
        QTest::newRow("ART never gets it") << 2 << 2 << 3 << 0;
    }
    void sinGamesCorrection() {
        QFETCH(int, signal);
        QFETCH(int, method);
        QFETCH(int, totalGames);
        QFETCH(int, games1st);
        TEngineHarness h;
        TXMLMachineConfigSetting cfg = MakeTestMachineConfig();
        TBonusPinSetting& pin = cfg.BonusPinSetting[signal];
        pin.CounterUpTimingType = bcatt_AfterCheckElapsedGamesCount;
        pin.CounterUp_CheckGamesCount_Setting[0] = {1, true};
        pin.Job_BonusEnd_PayoutCount_BonusSIN_ProcessingMethodType = method;
        pin.Job_BonusEnd_ResetNowGames1st = true;
        pin.Job_InBonus_CountUpTotalGames = false;
        pin.Job_InBonus_CountUpNowGames1st = false;
        cfg.BonusCounter.CounterSetting[0].CounterContentTypeIndex = 10; // ＳＩＮ
        QVERIFY(h.apply(cfg));
        const Word lamp = signal == 0 ? PinBit::Pin3 : PinBit::Pin5;
        h.play.games(2).insertCoins(3).lampOn(lamp).wait(1200).games(4).lampOff(lamp).wait(50);
        h.feed();
        QCOMPARE(GamesLogDataCount, 7);
        QCOMPARE(NowBonusStatus.BonusCount[0], 1);
        QCOMPARE(NowGamesStatus.Total_TotalGames, totalGames);
        QCOMPARE(NowGamesStatus.NowGames_Games1st, games1st);
        if (totalGames == 7) {
            for (int k = 4; k <= 6; ++k) {
                QCOMPARE(GamesLogData[k].GamesCount.Total_TotalGames, k);
                QCOMPARE(GamesLogData[k].GamesCount.NowGames_Games1st, k);
            }
        }
    }

    // A games-log slot may hold a game of an earlier play. The record of a new game starts
    // clean, so a stale "being judged" word cannot stretch the verdict's rewrite (and with it
    // the ＳＩＮ correction) into the game in progress.
    void staleSlotsDoNotShiftTheVerdict() {
        TEngineHarness h;
        for (int k = 1; k <= 10; ++k) {
            GamesLogData[k].BonusStatus_InGames.TypeREG = CounterStatus::Judging;
            GamesLogData[k].BonusStatus_OnGameStart.TypeREG = CounterStatus::Judging;
        }
        TXMLMachineConfigSetting cfg = JudgedRegConfig();
        cfg.BonusCounter.CounterSetting[1].CounterContentTypeIndex = 10;
        cfg.BonusPinSetting[1].Job_BonusEnd_PayoutCount_BonusSIN_ProcessingMethodType = 2;
        QVERIFY(h.apply(cfg));
        h.play.games(2).insertCoins(3).lampOn(PinBit::Pin4).payout(110).lampOff(PinBit::Pin4).wait(50);
        h.feed();
        QCOMPARE(NowBonusStatus.BonusCount[1], 1);
        QCOMPARE(NowGamesStatus.Total_TotalGames, 3);
        QCOMPARE(GamesLogData[3].BonusStatus_InGames.TypeREG, Word(0));
        QCOMPARE(GamesLogData[3].BonusStatus_OnGameStart.TypeREG, Word(0));
        QCOMPARE(GamesLogData[2].BonusStatus_InGames.TypeREG, Word(0));
    }
};

QTEST_GUILESS_MAIN(TestEngineJudgment)
#include "test_engine_judgment.moc"
