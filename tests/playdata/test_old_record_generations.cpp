// Records of older play-data files turned into today's, and the attributed coin figures
// recomputed for them.

#include "capture/EngineSignals.h"
#include "playdata/OldRecordGenerations.h"
#include "playdata/RecalcGamesLogFixedCoins.h"
#include "tests/playdata/PlayDataTestPlay.h"

#include <QTest>

#include <cstring>
#include <limits>
#include <vector>

using namespace EngineSignals;

namespace {
TGamesLogData_b1 SampleGame_b1() {
    TGamesLogData_b1 r;
    std::memset(&r, 0, sizeof r);
    r.DateTime = 45123.25;
    r.GamesCount.Total_AllStartGames = 77;
    r.GamesCount.ModeTotal_BonusOPT = 5;
    r.CoinsCount_RealTime.TotalCoinIn = 300;
    r.CoinsCount_RealTime.TotalCoinOut = 280;
    r.CoinsCount_RealTime.InGame_PayoutCoinsFixed = 8;
    r.CoinsCount_RealTime.InBonus_GetCoins_OPT = 4;
    r.CoinsCount_RealTime.NowHoldingCoinsCount = 9;
    r.BonusCount.BonusCount[2] = 3;
    r.BonusCount.BonusChainStatus.NowBonusChainCount = 2;
    r.CoinsContinuousTotal.AuthorizeAddCoins = 2; // a file may hold any byte
    r.CoinsContinuousTotal.Real_Result_BestContinuousTotal = 120;
    r.PinData = 0x1FB;
    r.FixedSignalData = 0x1FE;
    r.LastFixedSignalData = 0x1FD;
    for (int k = 0; k < 8; ++k)
        r.PinSignalChangeCount[k] = Byte(10 + k);
    r.BonusFlag = {1, 1, 3, 2};
    r.BonusStatus_OnGameStart.TypeBIG = 0x1020;
    r.BonusStatus_InGames.TypeOPT = 0x4040;
    return r;
}

TXMLMachineConfigSetting ModelWithPins(int big, int reg, int art) {
    TXMLMachineConfigSetting cfg;
    cfg.BonusPinSetting[0].UsePinIndex = big;
    cfg.BonusPinSetting[1].UsePinIndex = reg;
    cfg.BonusPinSetting[2].UsePinIndex = art;
    return cfg;
}

// A record of today as an older program would have stored it: no attributed figures, the
// per-signal change counts as the per-line counts of the game.
TGamesLogData_New_d1 AsOldRecord(const TGamesLogData_New_d1& r, const TXMLMachineConfigSetting& cfg) {
    TGamesLogData_c1 c;
    std::memset(&c, 0, sizeof c);
    c.DateTime = r.DateTime;
    c.GamesCount = r.GamesCount;
    c.CoinsCount_RealTime = r.CoinsCount_RealTime;
    c.BonusCount = r.BonusCount;
    c.PinData = r.PinData;
    c.FixedSignalData = r.FixedSignalData;
    for (int k = 0; k < 8; ++k)
        c.PinSignalChangeCount[k] = Byte(r.PinSignalChangeCount.ChangeCount[k]);
    c.BonusFlag = r.BonusFlag;
    TGamesLogData_New_d1 d;
    ConvertGamesLogData_c1(c, d, cfg);
    return d;
}

// A log of plain games (3 in, paid as given) with the bonus words given per game.
std::vector<TGamesLogData_New_d1> PlainLog(const QList<int>& paid, const QList<Word>& sog, const QList<Word>& eog) {
    std::vector<TGamesLogData_New_d1> log(size_t(paid.size()) + 1);
    for (TGamesLogData_New_d1& r : log)
        std::memset(&r, 0, sizeof r);
    for (int i = 1; i <= paid.size(); ++i) {
        log[size_t(i)].CoinsCount_RealTime.InGame_InsertCoins = 3;
        log[size_t(i)].CoinsCount_RealTime.InGame_PayoutCoinsFixed = paid[i - 1];
        log[size_t(i)].BonusFlag.StartOfGame = sog.value(i - 1);
        log[size_t(i)].BonusFlag.EndOfGame = eog.value(i - 1);
    }
    return log;
}
} // namespace

class TestOldRecordGenerations : public QObject {
    Q_OBJECT
private slots:
    void gameRecordThroughBothGenerations() {
        const TGamesLogData_b1 b1 = SampleGame_b1();
        TGamesLogData_c1 c1;
        ConvertGamesLogData_b1(b1, c1);
        TGamesLogData_New_d1 d;
        ConvertGamesLogData_c1(c1, d, ModelWithPins(0, 1, 2));

        QCOMPARE(d.DateTime, 45123.25);
        QCOMPARE(d.GamesCount.Total_AllStartGames, 77);
        QCOMPARE(d.GamesCount.ModeTotal_BonusOPT, 5);
        QCOMPARE(d.CoinsCount_RealTime.TotalCoinOut, 280);
        QCOMPARE(d.CoinsCount_RealTime.InGame_PayoutCoinsFixed, 8);
        QCOMPARE(d.CoinsCount_RealTime.InBonus_GetCoins_OPT, 4);
        QCOMPARE(d.CoinsCount_RealTime.NowHoldingCoinsCount, 9);
        QCOMPARE(d.CoinsCount_RealTime.InBonus_PayoutOnly_OPT, 0); // a5 coins have none
        QCOMPARE(d.BonusCount.BonusCount[2], 3);
        QCOMPARE(d.BonusCount.BonusChainStatus.NowBonusChainCount, Word(2));
        QCOMPARE(d.CoinsContinuousTotal.AuthorizeAddCoins, true);
        QCOMPARE(d.CoinsContinuousTotal.Real_Result_BestContinuousTotal, 120);
        QCOMPARE(d.CoinsContinuousTotal.Fixed_ContinuousTotal, 0);
        QCOMPARE(d.PinData, Word(0x1FB));
        QCOMPARE(d.FixedSignalData, Word(0x1FE));
        QCOMPARE(d.LastFixedSignalData, Word(0x1FD));
        for (int k = 0; k < 8; ++k)
            QCOMPARE(d.PinSignalChangeCount.ChangeCount[k], Word(10 + k));
        QCOMPARE(d.PinSignalChangeCount.ChangeCount_BIG, Word(12)); // PIN3 = bit 2
        QCOMPARE(d.PinSignalChangeCount.ChangeCount_REG, Word(13));
        QCOMPARE(d.PinSignalChangeCount.ChangeCount_ART, Word(14));
        QCOMPARE(d.PinSignalChangeCount.ChangeCount_OPT, Word(0));
        QCOMPARE(d.BonusFlag.EndOfGame, Word(2));
        QCOMPARE(d.BonusStatus_OnGameStart.TypeBIG, Word(0x1020));
        QCOMPARE(d.BonusStatus_InGames.TypeOPT, Word(0x4040));
        // Filled afterwards by the recomputation.
        QCOMPARE(d.CoinsCount_Fixed.Fixed_TotalCoinOut, 0);
    }

    // The change count of a signal comes from the line its pin index names; an index a model
    // cannot hold (7 and above) counts as "not used" instead of reading past the eight lines.
    void signalChangeCountFromPinIndex_data() {
        QTest::addColumn<int>("pinIndex");
        QTest::addColumn<int>("expected");
        QTest::newRow("PIN3") << 0 << 12;
        QTest::newRow("PIN5") << 2 << 14;
        QTest::newRow("PIN7") << 3 << 16;
        QTest::newRow("PIN8") << 4 << 17;
        QTest::newRow("not used") << 5 << 0;
        QTest::newRow("external input") << 6 << 15;
        QTest::newRow("7 is not a pin") << 7 << 0;
        QTest::newRow("large") << 250 << 0;
        QTest::newRow("negative") << -1 << 0;
    }
    void signalChangeCountFromPinIndex() {
        QFETCH(int, pinIndex);
        QFETCH(int, expected);
        TGamesLogData_c1 c1;
        ConvertGamesLogData_b1(SampleGame_b1(), c1);
        TGamesLogData_New_d1 d;
        ConvertGamesLogData_c1(c1, d, ModelWithPins(pinIndex, pinIndex, pinIndex));
        QCOMPARE(d.PinSignalChangeCount.ChangeCount_BIG, Word(expected));
        QCOMPARE(d.PinSignalChangeCount.ChangeCount_ART, Word(expected));
    }

    void bonusRecordThroughBothGenerations() {
        TBonusLogData_b1 b1;
        std::memset(&b1, 0, sizeof b1);
        b1.BonusLogIndex = 5;
        b1.DateTime = 45000.5;
        b1.SignalTypeFlag = 2;
        b1.StartRecordFlag = 1;
        b1.GamesLogIndex = 40;
        b1.BonusStartIndex = 5;
        b1.BonusEndIndex = -1;
        b1.GamesLog = SampleGame_b1();
        b1.BonusCoinsCount = {100, 150, 7, 8, 9, 10, 8}; // In, Out, BIG, REG, ART, OPT, NowBonus
        b1.CoinsContinuousTotal.GmaesCount = 6;
        b1.BonusCounterStatus = 0x2010;
        b1.NowSectionOfBonusModeLog.GamesSection[20] = 3;
        TBonusLogData_c1 c1;
        ConvertBonusLogData_b1(b1, c1);
        QCOMPARE(c1.BonusCoinsCount.InBonus_GetCoins_NowBonus, 8);
        QCOMPARE(c1.BonusCoinsCount.InBonus_GetCoins_OPT, 10);
        QCOMPARE(c1.BonusCoinsCount.InBonus_PayoutOnly_BIG, 0);
        c1.LastPinData = 0x111; // the c1 record's own words are not taken
        c1.BonusCoinsCount.InBonus_PayoutOnly_REG = 6;

        TBonusLogData d;
        ConvertBonusLogData_c1(c1, d, ModelWithPins(0, 1, 2));
        QCOMPARE(d.BonusLogIndex, 5);
        QCOMPARE(d.DateTime, 45000.5);
        QCOMPARE(d.SignalTypeFlag, Word(2));
        QCOMPARE(d.StartRecordFlag, Byte(1));
        QCOMPARE(d.GamesLogIndex, 40);
        QCOMPARE(d.BonusEndIndex, -1);
        QCOMPARE(d.GamesLog.GamesCount.Total_AllStartGames, 77);
        QCOMPARE(d.GamesLog.PinSignalChangeCount.ChangeCount_BIG, Word(12));
        QCOMPARE(d.BonusCoinsCount.TotalCoinIn, 100);
        QCOMPARE(d.BonusCoinsCount.TotalCoinOut, 150);
        QCOMPARE(d.BonusCoinsCount.InBonus_GetCoins_BIG, 7);
        QCOMPARE(d.BonusCoinsCount.InBonus_GetCoins_NowBonus, 8);
        QCOMPARE(d.BonusCoinsCount.InBonus_PayoutOnly_REG, 6);
        for (int v : d.GetCoinsFixValue)
            QCOMPARE(v, 0);
        QCOMPARE(d.LastPinData, Word(0x1FB));
        QCOMPARE(d.LastPinData_Backup, Word(0x1FB));
        QCOMPARE(d.PinData, Word(0x1FB));
        QCOMPARE(d.CoinsContinuousTotal.GmaesCount, 6);
        QCOMPARE(d.CoinsContinuousTotal.Fixed_Result_BestContinuousTotal, 0);
        QCOMPARE(d.BonusCounterStatus, Word(0x2010));
        QCOMPARE(d.NowSectionOfBonusModeLog.GamesSection[20], Word(3));
    }

    void statusSnapshotThroughBothGenerations() {
        TDataCaptureNowStatus_a5 a5;
        std::memset(&a5, 0, sizeof a5);
        a5.GamesLog = SampleGame_b1();
        a5.NowSectionOfBonusModeLog.GamesSection[1] = 1;
        a5.LastPinData = 0x1FE;
        a5.LastFixedSignalData = 0x1FD;
        a5.NowBonusFlag = 0x1001;
        a5.LastBonusFlag = 0x1000;
        a5.CoinsInBonusShowMode = 1;
        a5.GamesLogDataCount = 78;
        a5.BonusLogDataCount = 6;
        a5.BonusLog_StartIndex = {5, -1, -1, -1};
        a5.BonusCounter_BlinkMode[0] = {2, 7, 3};
        a5.BonusCounter_ImageType[5] = 2;
        TDataCaptureNowStatus_c6 c6;
        ConvertNowStatus_a5(a5, c6);
        TDataCaptureNowStatus_NEW_d1 d;
        ConvertNowStatus_c6(c6, d, ModelWithPins(0, 1, 2));
        QCOMPARE(d.GamesLog.GamesCount.Total_AllStartGames, 77);
        QCOMPARE(d.GamesLog.PinSignalChangeCount.ChangeCount_REG, Word(13));
        QCOMPARE(d.NowSectionOfBonusModeLog.GamesSection[1], Word(1));
        QCOMPARE(d.LastPinData, Word(0x1FE));
        QCOMPARE(d.LastFixedSignalData, Word(0x1FD));
        QCOMPARE(d.NowBonusFlag, Word(0x1001));
        QCOMPARE(d.LastBonusFlag, Word(0x1000));
        QCOMPARE(d.CoinsInBonusShowMode, Word(1));
        QCOMPARE(d.GamesLogDataCount, 78);
        QCOMPARE(d.BonusLogDataCount, 6);
        QCOMPARE(d.BonusLog_StartIndex.BonusBIG_StartIndex, 5);
        QCOMPARE(d.BonusLog_StartIndex.BonusOPT_StartIndex, -1);
        QCOMPARE(int(d.BonusCounter_BlinkMode[0].BlinkType), int(cbtAlwaysBlink));
        QCOMPARE(d.BonusCounter_BlinkMode[0].BlinkCount, 7);
        QCOMPARE(d.BonusCounter_BlinkMode[0].NowBlinking, true);
        QCOMPARE(int(d.BonusCounter_ImageType[5]), int(citBlinkON));
    }

    // A bonus that began during a game (its end has the signal, its start not) takes the
    // model's get-coins rule; a specified value below zero pays nothing out.
    void bonusStartGameTakesTheModelsRule_data() {
        QTest::addColumn<int>("fixType");
        QTest::addColumn<int>("specified");
        QTest::addColumn<int>("getCoins");
        QTest::addColumn<int>("payoutOnly");
        QTest::newRow("in-game coins") << int(InGameGetCoins) << 0 << 10 << 10;
        QTest::newRow("minus the bet") << int(InGameGetCoinsMinusInsertCoins) << 0 << 7 << 7;
        QTest::newRow("specified") << int(SpecifiedValue) << 20 << 20 << 20;
        QTest::newRow("specified below zero") << int(SpecifiedValue) << -5 << -5 << 0;
        QTest::newRow("no correction") << int(NoFix) << 0 << 0 << 0;
    }
    void bonusStartGameTakesTheModelsRule() {
        QFETCH(int, fixType);
        QFETCH(int, specified);
        QFETCH(int, getCoins);
        QFETCH(int, payoutOnly);
        TXMLMachineConfigSetting cfg;
        cfg.BonusPinSetting[kBIG].Job_BonusStart_GetCoinsFix_FixType = TBonusStartGetCoinsFix(fixType);
        cfg.BonusPinSetting[kBIG].Job_BonusStart_GetCoinsFix_SpecifiedValue = specified;
        std::vector<TGamesLogData_New_d1> log = PlainLog({0, 10}, {0, 0}, {0, SignalBit::BIG});
        RecalcGamesLogFixedCoins(log.data(), 2, cfg);
        QCOMPARE(log[2].CoinsCount_Fixed.Fixed_InBonus_GetCoins_BIG, getCoins);
        QCOMPARE(log[2].CoinsCount_Fixed.Fixed_InBonus_PayoutOnly_BIG, payoutOnly);
        // The bonus did not run at the game's start: nothing for the running bonus yet.
        QCOMPARE(log[2].CoinsCount_Fixed.Fixed_InBonus_GetCoins_NowBonus, 0);
        QCOMPARE(log[2].CoinsContinuousTotal.Fixed_ContinuousTotal, 0);
    }

    void runningBonusAccumulates() {
        const Word B = SignalBit::BIG;
        std::vector<TGamesLogData_New_d1> log = PlainLog({0, 15, 15, 2}, {0, B, B, B}, {B, B, B, 0});
        RecalcGamesLogFixedCoins(log.data(), 4, TXMLMachineConfigSetting{});
        const TCoinsFixedValue_New_d1& x = log[3].CoinsCount_Fixed;
        QCOMPARE(x.Fixed_InBonus_GetCoins_BIG, 24);   // 12 + 12
        QCOMPARE(x.Fixed_InBonus_PayoutOnly_BIG, 30); // 15 + 15
        QCOMPARE(x.Fixed_InBonus_GetCoins_NowBonus, 24);
        QCOMPARE(log[4].CoinsCount_Fixed.Fixed_InBonus_GetCoins_BIG, 23);
        QCOMPARE(log[4].CoinsContinuousTotal.Fixed_ContinuousTotal, 23);
        QCOMPARE(log[4].CoinsCount_Fixed.Fixed_TotalCoinIn, 12);
        QCOMPARE(log[4].CoinsCount_Fixed.Fixed_TotalCoinOut, 32);
        QCOMPARE(log[4].CoinsCount_Fixed.Fixed_Result_CoinsHighestCount, 21);
        QCOMPARE(log[1].CoinsCount_Fixed.Fixed_Result_CoinsLowestCount, -3);
        QCOMPARE(log[4].CoinsCount_Fixed.Fixed_NowHoldingCoinsCount, 26); // 20 above the low of -6
        QCOMPARE(log[4].CoinsCount_Fixed.Fixed_Result_BestHoldingCoinsCount, 27);
    }

    // After a game that ran the bonus from start to end while its pin changed (the bonus ended
    // and began again within it), the bonus counts from this game's payout alone.
    void pinChangeInTheGameBeforeRestartsTheBonus() {
        const Word B = SignalBit::BIG;
        std::vector<TGamesLogData_New_d1> log = PlainLog({15, 15, 6}, {B, B, B}, {B, B, B});
        log[2].PinSignalChangeCount.ChangeCount_BIG = 2;
        RecalcGamesLogFixedCoins(log.data(), 3, TXMLMachineConfigSetting{});
        QCOMPARE(log[2].CoinsCount_Fixed.Fixed_InBonus_GetCoins_BIG, 24);
        QCOMPARE(log[3].CoinsCount_Fixed.Fixed_InBonus_GetCoins_BIG, 6);
        QCOMPARE(log[3].CoinsCount_Fixed.Fixed_InBonus_PayoutOnly_BIG, 6);
    }

    void figuresFromADamagedFileWrapAround() {
        std::vector<TGamesLogData_New_d1> log = PlainLog({0, 0}, {}, {});
        log[1].CoinsCount_RealTime.InGame_PayoutCoinsFixed = std::numeric_limits<std::int32_t>::max();
        log[2].CoinsCount_RealTime.InGame_PayoutCoinsFixed = std::numeric_limits<std::int32_t>::max();
        RecalcGamesLogFixedCoins(log.data(), 2, TXMLMachineConfigSetting{});
        QCOMPARE(log[2].CoinsCount_Fixed.Fixed_TotalCoinOut, -2);
    }

    // The recomputation over a log the engine counted, stored the way an older program stored
    // it, gives the engine's own figures except where the rules differ on purpose:
    // - the game in which a bonus began: the engine already shows its coins as the running
    //   bonus's (NowBonus) and starts the chain total there; the recomputation does neither;
    // - the chain total: the engine keeps the last bonus's total in the games after it while
    //   chain counting is off, the recomputation has 0 outside bonuses and sums from the first
    //   game the bonus ran from its start;
    // - the game after one in which the bonus pin changed while the bonus ran from start to end
    //   (here: the lamp went off in the last BIG game, the end was seen in the next): the
    //   recomputation counts the bonus anew from that game's payout;
    // - the best holding of a game whose payout ran into the next game: the engine takes it at
    //   the next game's start, before the payout closed.
    void recalcAgainstEngine_data() {
        QTest::addColumn<bool>("chain");
        QTest::newRow("chain counting on") << true;
        QTest::newRow("chain counting off") << false;
    }
    void recalcAgainstEngine() {
        QFETCH(bool, chain);
        TEngineHarness h;
        const TXMLMachineConfigSetting cfg = PlayDataTestModel(chain);
        QVERIFY(h.apply(cfg));
        PlayGeneratedGames(h, 150);
        const int n = GamesLogDataCount;
        QVERIFY(n >= 150);
        std::vector<TGamesLogData_New_d1> engine(GamesLogData, GamesLogData + n + 1);
        std::vector<TGamesLogData_New_d1> recalc(engine.size());
        for (size_t i = 0; i < engine.size(); ++i)
            recalc[i] = AsOldRecord(engine[i], cfg);
        RecalcGamesLogFixedCoins(recalc.data(), n, cfg);

        int chainTotalsKeptAfterBonus = 0;
        for (int i = 1; i < n; ++i) {
            const TGamesLogData_New_d1& e = engine[size_t(i)];
            const TGamesLogData_New_d1& p = engine[size_t(i - 1)];
            TCoinsFixedValue_New_d1 E = e.CoinsCount_Fixed;
            TCoinsFixedValue_New_d1 R = recalc[size_t(i)].CoinsCount_Fixed;
            QCOMPARE(R.Fixed_TotalCoinIn, E.Fixed_TotalCoinIn);
            QCOMPARE(R.Fixed_TotalCoinOut, E.Fixed_TotalCoinOut);
            QCOMPARE(R.Fixed_InGame_InsertCoins, E.Fixed_InGame_InsertCoins);
            QCOMPARE(R.Fixed_InGame_PayoutCoins, E.Fixed_InGame_PayoutCoins);
            QCOMPARE(R.Fixed_Result_CoinsHighestCount, E.Fixed_Result_CoinsHighestCount);
            QCOMPARE(R.Fixed_Result_CoinsLowestCount, E.Fixed_Result_CoinsLowestCount);
            QCOMPARE(R.Fixed_NowHoldingCoinsCount, E.Fixed_NowHoldingCoinsCount);
            const auto paidLate = [&](int k) {
                const TCoinsValue_New_d1& c = engine[size_t(k)].CoinsCount_RealTime;
                return c.InGame_PayoutCoins != c.InGame_PayoutCoinsFixed;
            };
            if (!paidLate(i) && !paidLate(i - 1))
                QCOMPARE(R.Fixed_Result_BestHoldingCoinsCount, E.Fixed_Result_BestHoldingCoinsCount);

            const Word sog = e.BonusFlag.StartOfGame;
            for (int s = kBIG; s <= kOPT; ++s) {
                const Word b = kFlag[s];
                TPinSignalChangeCount_NEW_d1 before = recalc[size_t(i - 1)].PinSignalChangeCount;
                const bool restarted =
                    (p.BonusFlag.StartOfGame & b) && (p.BonusFlag.EndOfGame & b) && SignalChange(before, s) != 0;
                if (((sog | e.BonusFlag.EndOfGame) & b) && !restarted) {
                    QCOMPARE(FixedGetCoins(R, s), FixedGetCoins(E, s));
                    QCOMPARE(FixedPayoutOnly(R, s), FixedPayoutOnly(E, s));
                }
            }
            if (!(sog & SignalBit::AnyBonus)) {
                QCOMPARE(recalc[size_t(i)].CoinsContinuousTotal.Fixed_ContinuousTotal, 0);
                if (e.CoinsContinuousTotal.Fixed_ContinuousTotal != 0 && !(e.BonusFlag.InGame & SignalBit::AnyBonus))
                    ++chainTotalsKeptAfterBonus;
            }
        }
        // With chain counting off the engine keeps the last bonus's chain total in the games
        // after it; the recomputation has 0 there.
        QCOMPARE(chainTotalsKeptAfterBonus > 0, !chain);
    }
};

QTEST_GUILESS_MAIN(TestOldRecordGenerations)
#include "test_old_record_generations.moc"
