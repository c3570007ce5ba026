/*
 * Writes a synthetic play straight into the live capture state: the games log, the bonus log, the
 * pin-state change log, the current counts and the game memos. A seeded linear congruential
 * generator drives each chance, so the same g_seed gives the same play. Record 0 is the all-zero
 * starting state; each later record is one game, whose running counts are copied into it. A bonus,
 * once drawn, runs for a drawn number of games and sets the payout, pin data and bonus flags of
 * each of them.
 */
#include "bench/BenchFullPlay.h"

#include "core/CaptureRecords.h"
#include "core/CaptureState.h"
#include "core/TPinStateChangeLog.h"

#include <QString>

#include <algorithm>
#include <cstring>

namespace BenchFullPlay {

std::uint32_t g_seed = 12345;
namespace {
int Random(int n) {
    // One step of the generator, kept in g_seed; the low 8 bits are dropped before the modulo.
    g_seed = g_seed * 1664525u + 1013904223u;
    return int((g_seed >> 8) % std::uint32_t(n));
}
} // namespace

void FillFullPlay(int kGames) {
    TGamesValue g{};
    TCoinsValue_New_d1 c{};
    TBonusValue b{};
    double t = 45000.3;
    int bonusRecords = 0;
    int bonusLeft = 0;
    Word bonus = 0;
    PinStateChangeLog.Reset();
    // kGames + 1 records are written: index 0 keeps zero counts and is not counted in
    // GamesLogDataCount.
    for (int i = 0; i <= kGames; ++i) {
        TGamesLogData_New_d1& r = GamesLogData[i];
        std::memset(static_cast<void*>(&r), 0, sizeof r);
        const Word startFlag = bonus;
        int paid = 0;
        if (i > 0) {
            // A new bonus is drawn only while none runs; BIG, 1 in 300, is tried first, then REG,
            // 1 in 400.
            if (bonusLeft == 0 && Random(300) == 0) {
                bonus = SignalBit::BIG;
                bonusLeft = 25 + Random(10);
            } else if (bonusLeft == 0 && Random(400) == 0) {
                bonus = SignalBit::REG;
                bonusLeft = 8 + Random(4);
            }
            // A bonus game pays 13 to 15; otherwise 10 with chance 1/7, else 2 with chance 1/4,
            // else 0.
            paid = bonus ? 13 + Random(3) : (Random(7) == 0 ? 10 : Random(4) == 0 ? 2 : 0);
            g.Total_AllStartGames = i;
            g.Total_TotalGames = i;
            ++g.Total_Games1st;
            g.NowGames_Games1st = bonus ? 0 : g.NowGames_Games1st + 1;
            ++(bonus ? g.ModeTotal_BonusBIG : g.ModeTotal_Normal);
            c.TotalCoinIn += 3;
            c.TotalCoinOut += paid;
            c.InGame_InsertCoins = 3;
            c.InGame_PayoutCoins = paid;
            c.InGame_PayoutCoinsFixed = paid;
            const int diff = c.TotalCoinOut - c.TotalCoinIn;
            c.Result_CoinsHighestCount = std::max(c.Result_CoinsHighestCount, diff);
            c.Result_CoinsLowestCount = std::min(c.Result_CoinsLowestCount, diff);
            // Coins held is the distance above the lowest balance so far: lowest -30, balance -20
            // gives 10.
            c.NowHoldingCoinsCount = diff - c.Result_CoinsLowestCount;
            // t counts days, so each game adds 3.0 to 6.9 seconds.
            t += (3.0 + Random(40) / 10.0) / 86400.0;
            PinStateChangeLog.Add(i, i, 0x1001);
            PinStateChangeLog.Add(i, i, 0x0001);
            PinStateChangeLog.Add(i, i, 0x0001);
            for (int p = 0; p < paid; ++p)
                PinStateChangeLog.Add(i, i, p == 0 ? 0x1002 : 0x0002);
        }
        r.DateTime = t;
        r.GamesCount = g;
        r.CoinsCount_RealTime = c;
        r.CoinsCount_Fixed.Fixed_TotalCoinIn = c.TotalCoinIn;
        r.CoinsCount_Fixed.Fixed_TotalCoinOut = c.TotalCoinOut;
        r.CoinsCount_Fixed.Fixed_InGame_InsertCoins = c.InGame_InsertCoins;
        r.CoinsCount_Fixed.Fixed_InGame_PayoutCoins = paid;
        r.CoinsCount_Fixed.Fixed_Result_CoinsHighestCount = c.Result_CoinsHighestCount;
        r.CoinsCount_Fixed.Fixed_Result_CoinsLowestCount = c.Result_CoinsLowestCount;
        r.CoinsCount_Fixed.Fixed_NowHoldingCoinsCount = c.NowHoldingCoinsCount;
        r.BonusCount = b;
        r.PinData = bonus ? Word(0x1FB) : Word(0x1FF);
        r.FixedSignalData = r.PinData;
        r.PinSignalChangeCount.ChangeCount[0] = 6;
        r.PinSignalChangeCount.ChangeCount[1] = Word(2 * paid);
        r.BonusFlag = {startFlag, startFlag, Word(startFlag | bonus), bonus};

        // Only the game a bonus starts in is logged, as a start and an end record, and only while
        // both fit.
        if (bonus && startFlag == 0 && bonusRecords + 2 < kBonusLogMaxRecords) {
            TBonusLogData& s = BonusLogData[bonusRecords];
            std::memset(static_cast<void*>(&s), 0, sizeof s);
            s.BonusLogIndex = bonusRecords;
            s.DateTime = t;
            s.SignalTypeFlag = bonus;
            s.StartRecordFlag = 1;
            s.GamesLogIndex = i;
            s.BonusStartIndex = bonusRecords;
            s.BonusEndIndex = bonusRecords + 1;
            s.GamesLog = r;
            s.BonusCoinsCount = c;
            s.BonusCounterStatus = 0x1020;
            BonusLogData[bonusRecords + 1] = s;
            BonusLogData[bonusRecords + 1].BonusLogIndex = bonusRecords + 1;
            BonusLogData[bonusRecords + 1].StartRecordFlag = 0;
            bonusRecords += 2;
            ++b.BonusCount[bonus == SignalBit::BIG ? 0 : 1];
        }
        // The bonus clears after its last game, so the next game's startFlag is 0 again.
        if (bonusLeft > 0 && --bonusLeft == 0)
            bonus = 0;
    }
    GamesLogDataCount = kGames;
    BonusLogDataCount = bonusRecords;
    NowGamesStatus = g;
    NowCoinsStatus = c;
    NowBonusStatus = b;
    // 2000 memos, keyed by game numbers 397 to 794000.
    for (int i = 1; i <= 2000; ++i)
        GamesMemo.set(i * 397, QStringLiteral("BIG %1G 当選").arg(i));
}

} // namespace BenchFullPlay
