// Game starts: the wait after a start, the games log, the expert release hold and the
// games-log-full stop.

#include "core/CaptureRecords.h"
#include "core/CaptureState.h"
#include "tests/support/TEngineHarness.h"

#include <QTest>

class TestEngineGames : public QObject {
    Q_OBJECT
private slots:
    // A coin-in starts a game only once 1,170 samples have passed since the previous start;
    // earlier it is one more coin of the running game.
    void gameStartWaitsOneSecond_data() {
        QTest::addColumn<int>("distance");
        QTest::addColumn<int>("games");
        QTest::newRow("1,169 samples later: same game") << 1169 << 1;
        QTest::newRow("1,170 samples later: next game") << 1170 << 2;
    }
    void gameStartWaitsOneSecond() {
        QFETCH(int, distance);
        QFETCH(int, games);
        TEngineHarness h;
        h.play.wait(100)
            .pulse(PinBit::CoinIn, TSampleStreamBuilder::kCoinOnSamples,
                   distance - TSampleStreamBuilder::kCoinOnSamples)
            .insertCoins(1)
            .wait(100);
        h.feed();
        QCOMPARE(NowGamesStatus.Total_AllStartGames, games);
        QCOMPARE(GamesLogDataCount, games);
        QCOMPARE(NowCoinsStatus.TotalCoinIn, 2);
        QCOMPARE(NowCoinsStatus.InGame_InsertCoins, games == 1 ? 2 : 1);
        QCOMPARE(h.extras.gamesMessages.size(), games);
    }

    void closedGamesCarryTheirFigures() {
        TEngineHarness h;
        QVERIFY(h.apply(MakeTestMachineConfig()));
        h.play.game(3, 8).game(3, 0).game(3, 1);
        h.feed();
        QCOMPARE(GamesLogDataCount, 3);
        const TGamesLogData_New_d1& g1 = GamesLogData[1];
        QCOMPARE(g1.GamesCount.Total_AllStartGames, 1);
        QCOMPARE(g1.CoinsCount_RealTime.TotalCoinIn, 3);
        QCOMPARE(g1.CoinsCount_RealTime.InGame_PayoutCoinsFixed, 8);
        QCOMPARE(g1.CoinsCount_Fixed.Fixed_InGame_PayoutCoins, 8);
        QCOMPARE(g1.PinData, Word(0xFE)); // coin-in ON at the sample that closed it
        QCOMPARE(GamesLogData[2].CoinsCount_Fixed.Fixed_TotalCoinOut, 8);
        QCOMPARE(GamesLogData[2].CoinsCount_Fixed.Fixed_Result_CoinsLowestCount, -3);
        QCOMPARE(GamesLogData[2].CoinsCount_Fixed.Fixed_Result_CoinsHighestCount, 5);
        // Each finished game is counted once in the payout count and the chart.
        QCOMPARE(h.history.payoutCountAdded, (QList<int>{0, 1, 2}));
        QCOMPARE(h.history.baseGamesCounted, (QList<int>{0, 1, 2}));
        QCOMPARE(h.display.chartPoints.size(), 3);
        QCOMPARE(h.display.chartPoints.last().totalCoinOut, 8);
        QCOMPARE(h.display.counterInt.value(TCounterId::Counter_Games_NowGames1st), 3);
        QCOMPARE(NowGamesStatus.ModeTotal_Normal, 3);
        QCOMPARE(NowSectionOfBonusModeLog.GamesSection[0], Word(0));
    }

    // Expert mode with OFF type 1: a bonus line stays ON in the debounced word until it has
    // been OFF at the given number of game starts.
    void expertReleaseHoldsForGameStarts_data() {
        QTest::addColumn<int>("gamesAfterOff");
        QTest::addColumn<bool>("stillOn");
        QTest::newRow("0 games") << 0 << true;
        QTest::newRow("2 games") << 2 << true;
        QTest::newRow("3 games") << 3 << false;
        QTest::newRow("4 games") << 4 << false;
    }
    void expertReleaseHoldsForGameStarts() {
        QFETCH(int, gamesAfterOff);
        QFETCH(bool, stillOn);
        TEngineHarness h;
        TXMLMachineConfigSetting cfg = MakeTestMachineConfig();
        cfg.BonusPinUseExpertMode = true;
        cfg.BonusPinSetting[0].ExpertMode_SignalOFF_DetectTypeIndex = 1;
        cfg.BonusPinSetting[0].ExpertMode_SignalOFF_Type_GamesStartSignalOFF_CheckCount = 3;
        QVERIFY(h.apply(cfg));
        h.play.lampOn(PinBit::Pin3).game().lampOff(PinBit::Pin3).wait(100).games(gamesAfterOff).wait(50);
        h.feed();
        QCOMPARE((h.engine->LastPinData & PinBit::Pin3) == 0, stillOn);
    }

    // With the log one game short of its limit, the next-but-one game start fills it: capture
    // stops through the device in use, the user is told, and everything counted so far stays.
    void gamesLogFullStopsCapture_data() {
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<QString>("stopCall");
        QTest::newRow("serial unit") << int(dtComPort) << QStringLiteral("DataCapture_ComPort_Stop(false)");
        QTest::newRow("FT245RL") << int(dtFT245) << QStringLiteral("DataCapture_FT245_Stop");
    }
    void gamesLogFullStopsCapture() {
        QFETCH(int, deviceType);
        QFETCH(QString, stopCall);
        TEngineHarness h;
        h.device.deviceType = TDataDeviceType(deviceType);
        h.engine->FTD2XXDLL_isOK = true;
        GamesLogDataCount = 999999;
        h.play.game(3, 2).game(3, 0).game(3, 0);
        h.feed(TSampleStreamBuilder::kPortDataRunSamples);

        QCOMPARE(h.device.calls, QStringList{stopCall});
        QVERIFY(h.tools.calls.contains(QStringLiteral("SignalCheckEnd")));
        QCOMPARE(h.prompt.dialogs.size(), 1);
        QCOMPARE(h.prompt.dialogs[0].type, mmdtError);
        QCOMPARE(h.prompt.dialogs[0].caption, QStringLiteral("保存可能データ数オーバー"));
        QCOMPARE(h.prompt.dialogs[0].text,
                 QStringLiteral("保存可能データ数をオーバーしました。\r\nデータ取得を停止します。"
                                "\r\n\r\n・最大データ数：1,000,000データ"));
        QCOMPARE(GamesLogDataCount, 1000001);
        QCOMPARE(NowGamesStatus.Total_AllStartGames, 1); // the start that overflowed is not counted
        QCOMPARE(NowCoinsStatus.TotalCoinIn, 3);         // nor its coin, nor what followed in the run
        QCOMPARE(NowCoinsStatus.TotalCoinOut, 2);
        QCOMPARE(GamesLogData[1000000].GamesCount.Total_AllStartGames, 1);
        QCOMPARE(GamesLogData[1000000].CoinsCount_Fixed.Fixed_InGame_PayoutCoins, 2);
    }
};

QTEST_GUILESS_MAIN(TestEngineGames)
#include "test_engine_games.moc"
