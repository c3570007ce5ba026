// The layout editor and the layout file on a main window offscreen: creating the editor with all
// its pages bound, applying the default layout through the pages, saving the layout. Counters:
// editor_create_ms, layout_load_ms, layout_save_ms, and editor_rss_mb (resident memory the
// editor adds to the program). BM_LayoutLoadWithPlay: the same load with a 1,000,000-game play in
// the logs behind the slump graph, the payout log and the coin chart (layout_load_play_ms), and
// how often a load draws the slump graph (slump_graph_draws_per_load).
#include "bench/BenchFullPlay.h"
#include "core/AppPaths.h"
#include "historywindows/ui/TFPCoinChart.h"
#include "layouteditor/ui/TForm_LayoutEditor.h"
#include "layoutfile/ui/TForm_LayoutFileManager.h"
#include "mainwindow/ui/TFPCoinPayoutLog.h"
#include "mainwindow/ui/TFPSlumpGraph.h"
#include "mainwindow/ui/TForm_Main.h"
#include "mainwindow/ui/TLayerItem.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

namespace {
double ResidentMiB() {
    std::ifstream f("/proc/self/status");
    std::string line;
    while (std::getline(f, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return double(std::stol(line.substr(6))) / 1024.0;
    return -1;
}

void BM_LayoutEditor(benchmark::State& state) {
    QTemporaryDir dir;
    SetAppPath(dir.path() + QLatin1Char('/'));
    MakeAppFolders();
    TForm_Main form;
    form.Info_CoinChart = new TFPCoinChart(form.Layout_Layer5_Infomation);
    QCoreApplication::processEvents();
    double createMs = 0, loadMs = 0, saveMs = 0, rssMb = 0;
    int runs = 0;
    for (auto _ : state) {
        const double before = ResidentMiB();
        QElapsedTimer t;
        t.start();
        auto editor = std::make_unique<TForm_LayoutEditor>(&form);
        createMs += double(t.nsecsElapsed()) / 1e6;
        rssMb += ResidentMiB() - before;
        TForm_LayoutFileManager manager(&form, editor.get());
        editor->SetLayoutFileLink(&manager);
        t.restart();
        manager.LoadAppDefaultLayout();
        loadMs += double(t.nsecsElapsed()) / 1e6;
        t.restart();
        manager.SaveLayout(dir.filePath(QStringLiteral("Layout/bench.RWKT_Layout")));
        saveMs += double(t.nsecsElapsed()) / 1e6;
        ++runs;
    }
    state.counters["editor_create_ms"] = createMs / runs;
    state.counters["layout_load_ms"] = loadMs / runs;
    state.counters["layout_save_ms"] = saveMs / runs;
    state.counters["editor_rss_mb"] = rssMb / runs;
}
BENCHMARK(BM_LayoutEditor)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LayoutLoadWithPlay(benchmark::State& state) {
    constexpr int kGames = 1000000;
    QTemporaryDir dir;
    SetAppPath(dir.path() + QLatin1Char('/'));
    MakeAppFolders();
    BenchFullPlay::FillFullPlay(kGames);
    TForm_Main form;
    form.Info_CoinChart = new TFPCoinChart(form.Layout_Layer5_Infomation);
    TFPCoinChart* chart = form.Info_CoinChart;
    chart->ChartDataReset();
    chart->ChartCoinNowUpdating(true);
    for (int i = 1; i <= kGames; ++i) {
        const TGamesLogData_New_d1& g = GamesLogData[i];
        chart->ChartAddData(g.BonusFlag.StartOfGame, i, g.CoinsCount_RealTime.TotalCoinIn,
                            g.CoinsCount_RealTime.TotalCoinOut);
    }
    chart->ChartCoinNowUpdating(false);
    form.Info_SlumpGraph->MakeSlumpGraph();
    form.Info_CoinPayoutLog->setStartLogIndex(kGames);
    QCoreApplication::processEvents();
    double loadMs = 0;
    int runs = 0, draws = 0;
    // As the editor benchmark: a fresh editor each time (its binding draws the graph once), then
    // the load.
    for (auto _ : state) {
        auto editor = std::make_unique<TForm_LayoutEditor>(&form);
        TForm_LayoutFileManager manager(&form, editor.get());
        editor->SetLayoutFileLink(&manager);
        const int drawsBefore = form.Info_SlumpGraph->DrawCount();
        QElapsedTimer t;
        t.start();
        manager.LoadAppDefaultLayout();
        loadMs += double(t.nsecsElapsed()) / 1e6;
        draws += form.Info_SlumpGraph->DrawCount() - drawsBefore;
        ++runs;
    }
    state.counters["layout_load_play_ms"] = loadMs / runs;
    state.counters["slump_graph_draws_per_load"] = double(draws) / runs;
}
BENCHMARK(BM_LayoutLoadWithPlay)->Unit(benchmark::kMillisecond)->Iterations(5);
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
