// The bonus log window over a full bonus log (260,000 records), offscreen. Bound: opening the
// window and each repaint of its grid within 16 ms (one frame at 60 Hz).
//
// Counters, each the slowest over all iterations:
// - bonuslog_open_ms: showing the window for the first time, whose list already holds every row
//   (it exists from start-up and its tick rebuilds the list while it is hidden), up to its first
//   full paint; most of it is the window system setting up a new top-level window;
// - bonuslog_reopen_ms: showing it again after it was closed (closing only hides it);
// - bonuslog_repaint_ms: repainting the grid scrolled to the top, the middle and the end;
// - rows_build_ms (no bound): the tick that rebuilds the list from the whole bonus log, as after
//   loading a play-data file with a full bonus log;
// in processor time of the user-interface thread (on a shared, busy machine the wall clock
// mostly measures waiting for a processor); open_wall_ms and repaint_wall_ms are the wall clock.

#include "bench/BenchMain.h"
#include "bench/BenchStopwatch.h"
#include "capture/TXMLMachineConfigSetting.h"
#include "core/CaptureRecords.h"
#include "core/CaptureState.h"
#include "historywindows/ui/TForm_BonusLog.h"
#include "tests/support/TEngineHarness.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {
constexpr int kRecords = kBonusLogMaxRecords;

void SetRecord(int i, Word signal, bool start, int startIndex, int endIndex, int game, int counter) {
    TBonusLogData& r = BonusLogData[i];
    r = {};
    r.BonusLogIndex = i;
    r.DateTime = 45858.5 + i / 86400.0 * 60;
    r.SignalTypeFlag = signal;
    r.StartRecordFlag = start ? 1 : 0;
    r.GamesLogIndex = game;
    r.BonusStartIndex = startIndex;
    r.BonusEndIndex = endIndex;
    r.GamesLog.GamesCount.Total_AllStartGames = game;
    r.GamesLog.GamesCount.Total_TotalGames = game;
    r.GamesLog.GamesCount.ModeTotal_BonusBIG = game / 4;
    r.GamesLog.GamesCount.ModeTotal_BonusREG = game / 8;
    r.GamesLog.BonusFlag.NowStatus = start ? signal : 0;
    r.BonusCoinsCount.InBonus_GetCoins_BIG = start ? 0 : 300;
    r.BonusCoinsCount.InBonus_GetCoins_REG = start ? 0 : 100;
    r.CoinsContinuousTotal.Real_ContinuousTotal = game % 2000;
    r.BonusCounterStatus = Word(counter << 12);
}

// Blocks of four records: two BIGs a game apart (two whole-bonus rows whose lanes join), then a
// BIG with a REG inside it (split start, whole REG, split end).
void FillBonusLog() {
    for (int base = 0; base + 3 < kRecords; base += 4) {
        const int game = base * 3;
        if ((base / 4) % 2 == 0) {
            SetRecord(base, SignalBit::BIG, true, base, base + 1, game, 1);
            SetRecord(base + 1, SignalBit::BIG, false, base, base + 1, game + 3, 1);
            SetRecord(base + 2, SignalBit::BIG, true, base + 2, base + 3, game + 4, 1);
            SetRecord(base + 3, SignalBit::BIG, false, base + 2, base + 3, game + 7, 1);
        } else {
            SetRecord(base, SignalBit::BIG, true, base, base + 3, game, 1);
            SetRecord(base + 1, SignalBit::REG, true, base + 1, base + 2, game + 2, 2);
            SetRecord(base + 2, SignalBit::REG, false, base + 1, base + 2, game + 5, 2);
            SetRecord(base + 3, SignalBit::BIG, false, base, base + 3, game + 9, 1);
        }
    }
    BonusLogDataCount = kRecords;
    GamesLogDataCount = kRecords * 3 + 10;
}

void BM_BonusLogWindow_FullBonusLog(benchmark::State& state) {
    FillBonusLog();
    const TXMLMachineConfigSetting config = MakeTestMachineConfig();

    // In the program the main window has long loaded the fonts and the style when the bonus log
    // is opened; a first window, thrown away, does the same here.
    {
        TForm_BonusLog warmUp;
        warmUp.show();
        QCoreApplication::processEvents();
        warmUp.repaint();
    }

    double worstOpen = 0, worstReopen = 0, worstRepaint = 0, worstRows = 0, worstOpenWall = 0, worstRepaintWall = 0;
    int rows = 0;
    for (auto _ : state) {
        auto form = std::make_unique<TForm_BonusLog>();
        form->SetEngineView({&config, {}});
        const TBenchStopwatch building;
        form->SetGridRenewFlag();
        form->Timer1Timer();
        worstRows = std::max(worstRows, building.cpuMs());
        rows = form->Grid_RefineBonusLog->model()->rowCount();
        if (rows != form->RefineBonusLogDataCount() || rows < kRecords / 2)
            state.SkipWithError("the grid does not show the list");

        // The user opens it from the main window's menu.
        const TBenchStopwatch opening;
        form->show();
        QCoreApplication::processEvents();
        form->repaint();
        worstOpen = std::max(worstOpen, opening.cpuMs());
        worstOpenWall = std::max(worstOpenWall, opening.wallMs());

        // Closing only hides the window; opening it again is what the user sees from then on.
        form->hide();
        QCoreApplication::processEvents();
        const TBenchStopwatch reopening;
        form->show();
        QCoreApplication::processEvents();
        form->repaint();
        worstReopen = std::max(worstReopen, reopening.cpuMs());

        QTableView* grid = form->Grid_RefineBonusLog;
        const auto repaintAt = [&](int row) {
            grid->scrollTo(grid->model()->index(row, 0), QAbstractItemView::PositionAtCenter);
            QCoreApplication::processEvents();
            const TBenchStopwatch painting;
            grid->viewport()->repaint();
            worstRepaint = std::max(worstRepaint, painting.cpuMs());
            worstRepaintWall = std::max(worstRepaintWall, painting.wallMs());
        };
        repaintAt(0);
        repaintAt(rows / 2);
        repaintAt(rows - 1);
        form.reset();
    }
    state.counters["bonuslog_open_ms"] = worstOpen;
    state.counters["bonuslog_reopen_ms"] = worstReopen;
    state.counters["bonuslog_repaint_ms"] = worstRepaint;
    state.counters["open_wall_ms"] = worstOpenWall;
    state.counters["repaint_wall_ms"] = worstRepaintWall;
    state.counters["rows_build_ms"] = worstRows;
    state.counters["rows"] = rows;
}
} // namespace

BENCHMARK(BM_BonusLogWindow_FullBonusLog)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RunRegisteredBenchmarks(argc, argv);
}
