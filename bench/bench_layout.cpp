// The layout editor and the layout file on a main window offscreen: creating the editor with all
// its pages bound, applying the default layout through the pages, saving the layout. Counters:
// editor_create_ms, layout_load_ms, layout_save_ms, and editor_rss_mb (resident memory the
// editor adds to the program).
#include "core/AppPaths.h"
#include "historywindows/ui/TFPCoinChart.h"
#include "layouteditor/ui/TForm_LayoutEditor.h"
#include "layoutfile/ui/TForm_LayoutFileManager.h"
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
