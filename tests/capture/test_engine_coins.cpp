// Coins in and out: real-time figures, payouts attributed to the game they began in, and the
// coin counters.

#include "core/CaptureRecords.h"
#include "core/CaptureState.h"
#include "tests/support/TEngineHarness.h"

#include <QTest>

class TestEngineCoins : public QObject {
    Q_OBJECT
private slots:
    void threeInFifteenOut() {
        TEngineHarness h;
        h.play.insertCoins(3).wait(200).payout(15).wait(700);
        h.feed();
        QCOMPARE(NowCoinsStatus.TotalCoinIn, 3);
        QCOMPARE(NowCoinsStatus.TotalCoinOut, 15);
        QCOMPARE(NowCoinsStatus.InGame_PayoutCoinsFixed, 15);
        QList<Word> codes{0x1001, 1, 1, 0x1002};
        codes.append(QList<Word>(14, Word(2)));
        QCOMPARE(h.tools.pinEventCodes(), codes);
        QCOMPARE(h.display.counterInt.value(TCounterId::Counter_Coins_TotalCoin), 12);
        QCOMPARE(h.display.counterRatio.value(TCounterId::Counter_Coins_PayoutRatio), 500.0f);
        QCOMPARE(NowCoinsStatus.Result_CoinsHighestCount, 12);
        QCOMPARE(NowCoinsStatus.Result_CoinsLowestCount, -3);
        QCOMPARE(NowCoinsStatus.NowHoldingCoinsCount, 15);
        QCOMPARE(h.tools.virtualBalanceIn, 3);
        QCOMPARE(h.tools.virtualBalanceOut, 15);
        // The attributed figures of the game in progress are live.
        QCOMPARE(GamesLogData[1].CoinsCount_Fixed.Fixed_TotalCoinOut, 15);
        QCOMPARE(GamesLogData[1].CoinsCount_Fixed.Fixed_NowHoldingCoinsCount, 15);
    }

    void payoutRatioWithoutCoinsIn() {
        TEngineHarness h;
        h.play.payout(2).wait(700);
        h.feed();
        QCOMPARE(h.display.counterRatio.value(TCounterId::Counter_Coins_PayoutRatio), -1000.0f);
        QCOMPARE(NowGamesStatus.Total_AllStartGames, 0);
    }

    // A payout belongs to the game in progress at its first pulse. When the next game starts
    // while it still runs, its late pulses count for the older game in the attributed figures
    // and for the running game in the real-time ones; the older game is handed on when the
    // payout closes.
    void payoutIsAttributedToTheGameItBeganIn_data() {
        QTest::addColumn<int>("beforeNextCoin");
        QTest::addColumn<int>("afterNextCoin");
        QTest::newRow("payout closes within its game") << 15 << 0;
        QTest::newRow("payout runs into the next game") << 10 << 5;
    }
    void payoutIsAttributedToTheGameItBeganIn() {
        QFETCH(int, beforeNextCoin);
        QFETCH(int, afterNextCoin);
        const bool late = afterNextCoin > 0;
        TEngineHarness h;
        h.play.insertCoins(3).wait(1100).payout(beforeNextCoin);
        if (!late)
            h.play.wait(TSampleStreamBuilder::kPayoutSettleSamples);
        h.play.insertCoins(1).payout(afterNextCoin).wait(TSampleStreamBuilder::kPayoutSettleSamples);
        h.feed();

        QCOMPARE(GamesLogDataCount, 2);
        const TGamesLogData_New_d1& first = GamesLogData[1];
        const TGamesLogData_New_d1& second = GamesLogData[2];
        // Real time: the pulses of each game as they came.
        QCOMPARE(first.CoinsCount_RealTime.InGame_PayoutCoins, beforeNextCoin);
        QCOMPARE(NowCoinsStatus.InGame_PayoutCoins, afterNextCoin);
        // Attributed: the whole payout is the first game's.
        QCOMPARE(first.CoinsCount_RealTime.InGame_PayoutCoinsFixed, 15);
        QCOMPARE(first.CoinsCount_Fixed.Fixed_InGame_PayoutCoins, 15);
        QCOMPARE(NowCoinsStatus.InGame_PayoutCoinsFixed, 0);
        QCOMPARE(second.CoinsCount_Fixed.Fixed_InGame_PayoutCoins, 0);
        QCOMPARE(second.CoinsCount_Fixed.Fixed_TotalCoinOut, 15);
        QCOMPARE(second.CoinsCount_Fixed.Fixed_TotalCoinIn, 4);
        QCOMPARE(second.CoinsCount_Fixed.Fixed_Result_CoinsHighestCount, 12); // reached in the first game
        QCOMPARE(h.history.payoutCountAdded, (QList<int>{0, 1}));
        QCOMPARE(h.extras.payoutTriggers.last(), (TRecordingExtrasLink::TPayoutTrigger{late ? 2 : 1, 1, late}));
        QCOMPARE(h.display.calls.contains(QStringLiteral("CoinPayoutLog_RefreshPayoutCoinLog")), late);
        // Late pulses are logged against the game they belong to.
        using E = TRecordingCaptureTools::TPinEvent;
        const E expected = late ? E{1, 1, 0x0002} : E{2, 2, 0x1001};
        QCOMPARE(h.tools.pinEvents.last(), expected);
        QCOMPARE(PayoutGamesIndex, late ? 2 : 1);
    }

    // After a BIG ends, the bonus get-coins counter keeps showing what it got for the model's
    // number of games, then shows "---" in the normal image: early in a play as later on, and
    // every coin edge of those games leaves it as it was.
    void bonusGetCoinsCounterKeepsTheFinishedBonus_data() {
        QTest::addColumn<int>("gamesBefore");
        QTest::addColumn<int>("keepCount");
        QTest::newRow("early in the play, keep 5") << 0 << 5;
        QTest::newRow("later in the play, keep 5") << 8 << 5;
        QTest::newRow("keep 0") << 3 << 0;
    }
    void bonusGetCoinsCounterKeepsTheFinishedBonus() {
        QFETCH(int, gamesBefore);
        QFETCH(int, keepCount);
        TEngineHarness h;
        TXMLMachineConfigSetting cfg = MakeTestMachineConfig();
        cfg.BonusPinSetting[0].Job_BonusStart_ShowBonusGetCoinsCounter = true;
        cfg.BonusPinSetting[0].Job_BonusEnd_BonusGetCoinsCounter_ShowKeepCount = keepCount;
        QVERIFY(h.apply(cfg));
        constexpr auto id = TCounterId::Counter_Coins_BonusGetCoins;
        // BIG lights in the first game after gamesBefore and goes out two games later, having
        // paid 10 for 3 twice.
        h.play.games(gamesBefore).game().lampOn(PinBit::Pin3).wait(50).games(2, 3, 10).lampOff(PinBit::Pin3).wait(50);
        h.feed();
        const int lastBigGame = GamesLogDataCount;
        QCOMPARE(h.display.counterText.value(id), QStringLiteral("14"));

        for (int after = 1; after <= keepCount + 2; ++after) {
            h.play.game(3, 1);
            h.feed();
            QCOMPARE(GamesLogDataCount, lastBigGame + after);
            const bool shown = after <= keepCount;
            QCOMPARE(h.display.counterText.value(id), shown ? QStringLiteral("14") : QStringLiteral("---"));
            QCOMPARE(h.display.counterImage.value(id), shown ? citAlwaysON : citNormal);
            QCOMPARE(h.display.captionMode.value(TCaptionLabelId::CaptionLabel_Coins_BonusGetCoins),
                     shown ? cltbmBIG : cltbmNormal);
        }
    }
};

QTEST_GUILESS_MAIN(TestEngineCoins)
#include "test_engine_coins.moc"
