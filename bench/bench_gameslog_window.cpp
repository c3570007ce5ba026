// The games log window over a log of 1,000,000 games, offscreen. Bounds: opening the window
// within 100 ms, each repaint of its grid within 16 ms (one frame at 60 Hz).
//
// Counters, each the slowest over all iterations:
// - gameslog_open_ms: showing the window, whose rows already follow the log (it exists from
//   start-up and its tick keeps the row count while it is hidden), up to its first full paint;
// - gameslog_repaint_ms: repainting the grid scrolled to the top, the middle and the end;
// - rows_build_ms (no bound): creating the window and the tick that takes a million rows at
//   once, as after loading a play-data file of a million games;
// in processor time of the user-interface thread (on a shared, busy machine the wall clock
// mostly measures waiting for a processor); open_wall_ms and repaint_wall_ms are the wall clock.

#include "bench/BenchMain.h"
#include "bench/BenchStopwatch.h"
#include "capture/TXMLMachineConfigSetting.h"
#include "core/CaptureRecords.h"
#include "core/CaptureState.h"
#include "historywindows/ui/TForm_GamesLog.h"
#include "tests/support/TEngineHarness.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {
constexpr int kGames = 1000000;

// Only the games the grid is scrolled to are written: every other record stays an untouched
// zero page, as the grid reads only what it shows.
void FillGames(int from, int to) {
    for (int g = std::max(from, 1); g <= std::min(to, kGames); ++g) {
        TGamesLogData_New_d1& r = GamesLogData[g];
        r = {};
        r.DateTime = 45858.5 + g / 86400.0 * 4;
        r.GamesCount.Total_AllStartGames = g;
        r.GamesCount.Total_TotalGames = g;
        r.GamesCount.AtTheStart_Games1st = g % 300;
        r.CoinsCount_RealTime.TotalCoinIn = 3 * g;
        r.CoinsCount_RealTime.TotalCoinOut = 3 * g - (g % 977);
        r.CoinsCount_RealTime.InGame_InsertCoins = 3;
        r.CoinsCount_RealTime.InGame_PayoutCoins = g % 7 == 0 ? 8 : 0;
        r.CoinsCount_Fixed.Fixed_TotalCoinIn = 3 * g;
        r.CoinsCount_Fixed.Fixed_TotalCoinOut = 3 * g - (g % 977);
        r.PinData = PinBit::AllOff & ~(g % 3 == 0 ? PinBit::CoinIn : 0);
        r.PinSignalChangeCount.ChangeCount[0] = 2;
        r.PinSignalChangeCount.ChangeCount[1] = g % 7 == 0 ? 16 : 0;
        if (g % 40 < 6) { // a BIG every 40 games, running six
            r.BonusFlag.StartOfGame = g % 40 ? SignalBit::BIG : 0;
            r.BonusFlag.InGame = SignalBit::BIG;
            r.BonusFlag.EndOfGame = g % 40 < 5 ? SignalBit::BIG : 0;
            r.BonusStatus_OnGameStart.TypeBIG = Word(1 << 12);
        } else if (g % 40 < 9) { // then a REG being judged
            r.BonusFlag.StartOfGame = r.BonusFlag.InGame = r.BonusFlag.EndOfGame = SignalBit::REG;
            r.BonusStatus_OnGameStart.TypeREG = Word((2 << 12) | 0x10);
        }
        if (g % 5 == 0)
            GamesMemo.set(g, QStringLiteral("ボーナス間1:%1G BIG開始 チェリー").arg(g % 300));
    }
}

void BM_GamesLogWindow_MillionGames(benchmark::State& state) {
    FillGames(kGames - 80, kGames);
    FillGames(kGames / 2 - 80, kGames / 2 + 80);
    FillGames(1, 80);
    const TXMLMachineConfigSetting config = MakeTestMachineConfig();
    TGamesValue games{};
    games.Total_AllStartGames = kGames + 1;

    // In the program the main window has long loaded the fonts and the style when the games log
    // is opened; a first window, thrown away, does the same here.
    {
        TForm_GamesLog warmUp;
        warmUp.show();
        QCoreApplication::processEvents();
        warmUp.repaint();
    }

    double worstOpen = 0, worstRepaint = 0, worstRows = 0, worstOpenWall = 0, worstRepaintWall = 0;
    for (auto _ : state) {
        // The window exists from start-up and its tick takes the count while it is hidden (at
        // once here, as after loading a play-data file of a million games).
        const TBenchStopwatch building;
        auto form = std::make_unique<TForm_GamesLog>();
        form->SetEngineView({&config, {}});
        form->SetNowGamesStatus(games, {}, {}, true);
        form->Timer1Timer();
        worstRows = std::max(worstRows, building.cpuMs());
        if (form->Grid_GamesLog->model()->rowCount() != kGames)
            state.SkipWithError("the grid does not have a row per completed game");

        // The user opens it from the main window's menu.
        const TBenchStopwatch opening;
        form->show();
        QCoreApplication::processEvents();
        form->repaint();
        worstOpen = std::max(worstOpen, opening.cpuMs());
        worstOpenWall = std::max(worstOpenWall, opening.wallMs());

        QTableView* grid = form->Grid_GamesLog;
        const auto repaintAt = [&](int row) {
            grid->scrollTo(grid->model()->index(row, 0), QAbstractItemView::PositionAtCenter);
            QCoreApplication::processEvents();
            const TBenchStopwatch painting;
            grid->viewport()->repaint();
            worstRepaint = std::max(worstRepaint, painting.cpuMs());
            worstRepaintWall = std::max(worstRepaintWall, painting.wallMs());
        };
        repaintAt(0);
        repaintAt(kGames / 2);
        repaintAt(kGames - 1);
        form.reset();
    }
    state.counters["gameslog_open_ms"] = worstOpen;
    state.counters["gameslog_repaint_ms"] = worstRepaint;
    state.counters["open_wall_ms"] = worstOpenWall;
    state.counters["repaint_wall_ms"] = worstRepaintWall;
    state.counters["rows_build_ms"] = worstRows;
}
} // namespace

BENCHMARK(BM_GamesLogWindow_MillionGames)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RunRegisteredBenchmarks(argc, argv);
}
