// Seconds to export the games log of a 1,000,000-game play as CSV (every column, CP932, through a
// temporary file renamed into place). Bound: 2 s on one core. Counter csv_export_s.
//
// The play is laid down record by record the way the engine closes games: three coins a game, small
// payouts now and then, a BIG every 250 games and a REG every 170, a memo every thousand games.

#include "capture/TXMLMachineConfigSetting.h"
#include "core/CaptureState.h"
#include "playdata/CsvExportGamesLog.h"
#include "tests/support/TEngineHarness.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {
constexpr int kGames = 1000000;

// Guarded by a static flag, so the global games log and memos are filled only once per process,
// however often the benchmark function is entered.
void LayDownPlay() {
    static bool done = false;
    if (done)
        return;
    done = true;
    GamesMemo.clear();
    // One record is carried through the whole loop, so running totals such as TotalCoinIn keep
    // adding up from game to game.
    TGamesLogData_New_d1 r{};
    r.DateTime = 46000.4;
    // Writes kGames + 1 records, indices 0 to kGames; the last one, at index GamesLogDataCount, is
    // what the export gets as its final record.
    for (int g = 0; g <= kGames; ++g) {
        // A BIG covers 30 games in every 250 (200 to 229), a REG 12 in every 170 (100 to 111)
        // unless a BIG holds; g = 270 gives 270 % 170 = 100, so REG.
        const bool big = g % 250 >= 200 && g % 250 < 230;
        const bool reg = !big && g % 170 >= 100 && g % 170 < 112;
        // The 7 test comes first, so g = 28 pays 8, not 2.
        const int paid = (big || reg) ? 15 : g % 7 == 0 ? 8 : g % 4 == 0 ? 2 : 0;
        TGamesValue& games = r.GamesCount;
        TCoinsValue_New_d1& c = r.CoinsCount_RealTime;
        TCoinsFixedValue_New_d1& f = r.CoinsCount_Fixed;
        r.DateTime += 4.0 / 86400;
        games.Total_AllStartGames = g;
        games.Total_TotalGames = g;
        games.NowGames_Games1st = (big || reg) ? 0 : games.NowGames_Games1st + 1;
        games.NowGames_Games2nd = games.NowGames_Games1st;
        c.InGame_InsertCoins = f.Fixed_InGame_InsertCoins = 3;
        c.InGame_PayoutCoins = c.InGame_PayoutCoinsFixed = f.Fixed_InGame_PayoutCoins = paid;
        c.TotalCoinIn += 3;
        c.TotalCoinOut += paid;
        f.Fixed_TotalCoinIn = c.TotalCoinIn;
        f.Fixed_TotalCoinOut = c.TotalCoinOut;
        // Trace of g = 0: in 3, paid 8, diff 5; highest 5; lowest stays 0 because the record
        // starts zeroed; holding is 5.
        const int diff = c.TotalCoinOut - c.TotalCoinIn;
        c.Result_CoinsHighestCount = f.Fixed_Result_CoinsHighestCount = std::max(c.Result_CoinsHighestCount, diff);
        c.Result_CoinsLowestCount = f.Fixed_Result_CoinsLowestCount = std::min(c.Result_CoinsLowestCount, diff);
        // Lowest is never above diff, so holding never drops below zero.
        c.NowHoldingCoinsCount = f.Fixed_NowHoldingCoinsCount = diff - c.Result_CoinsLowestCount;
        c.Result_BestHoldingCoinsCount = f.Fixed_Result_BestHoldingCoinsCount =
            std::max(c.Result_BestHoldingCoinsCount, c.NowHoldingCoinsCount);
        // Each bonus game adds paid minus three, 12 coins, so a 30-game BIG reaches 360; outside
        // its bonus the counter is zero.
        c.InBonus_GetCoins_BIG = f.Fixed_InBonus_GetCoins_BIG = big ? c.InBonus_GetCoins_BIG + paid - 3 : 0;
        c.InBonus_GetCoins_REG = f.Fixed_InBonus_GetCoins_REG = reg ? c.InBonus_GetCoins_REG + paid - 3 : 0;
        c.InBonus_GetCoins_NowBonus = f.Fixed_InBonus_GetCoins_NowBonus =
            c.InBonus_GetCoins_BIG + c.InBonus_GetCoins_REG;
        r.BonusCount.BonusCount[0] = g / 250;
        r.BonusCount.BonusCount[1] = g / 170;
        r.CoinsContinuousTotal.Real_ContinuousTotal = r.CoinsContinuousTotal.Fixed_ContinuousTotal =
            c.InBonus_GetCoins_NowBonus;
        const Word flag = big ? SignalBit::BIG : reg ? SignalBit::REG : 0;
        r.BonusFlag = {flag, flag, flag, flag};
        r.BonusStatus_OnGameStart.TypeBIG = big ? 0x1000 : 0;
        r.BonusStatus_OnGameStart.TypeREG = reg ? 0x2000 : 0;
        GamesLogData[g] = r;
        // Games 999, 1999, and so on up to 999999 get a memo, 1000 in all.
        if (g % 1000 == 999)
            GamesMemo.set(g, QStringLiteral("BIG後 %1G, 設定6?").arg(g % 250));
    }
    GamesLogDataCount = kGames;
}

void BM_ExportGamesLogCsv(benchmark::State& state) {
    LayDownPlay();
    const TXMLMachineConfigSetting model = MakeTestMachineConfig();
    // The input points at the global log, GamesMemo and model, so all three must outlive the timed
    // loop.
    TGamesLogCsvInput input;
    input.gamesLog = GamesLogData;
    input.gamesLogDataCount = GamesLogDataCount;
    input.memos = &GamesMemo;
    input.finalRecord = GamesLogData[GamesLogDataCount];
    input.counters = &model.BonusCounter;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("games.csv"));
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // Each iteration writes the same path again inside the temporary directory.
        if (!ExportGamesLogCsvFile(file, input, AllGamesLogCsvSwitches()))
            state.SkipWithError("the export failed");
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["csv_export_s"] = seconds / double(state.iterations());
    // The size is read before the directory is destroyed at the end of the function.
    state.counters["file_MB"] = double(QFileInfo(file).size()) / 1e6;
    // Given as kGames + 1 without reading the file.
    state.counters["lines"] = double(kGames + 1);
}
BENCHMARK(BM_ExportGamesLogCsv)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

BENCHMARK_MAIN();
