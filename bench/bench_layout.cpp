// The layout editor and layout files as a user meets them: each run starts the real program fresh
// (see BenchProgramRun.h), waits for it to idle, and works it through its own menus.
//
//   editor_open_ms       ツール > レイアウト設定 > レイアウトエディタを開く, from the click to the
//                        editor drawn. Bound 400.
//   layout_load_ms       with the editor shown, its ファイル > レイアウトファイルの読み込み, the
//                        default layout's file typed into the file dialog; from the dialog's accept
//                        to the main window drawn after the load. Bound 150.
//   layout_load_play_ms  the same after a play of 1,000,000 games was opened (behind the slump
//                        graph, the payout strip and the chart). Bound 250.
//   layout_save_ms       with the editor shown, its ファイル > レイアウトファイルの保存, a new name
//                        typed; from the accept to the editor's hint line drawn saying it saved.
//                        Bound 30.
//   layout_load_extreme_ms  the layout load of a layout with every value at the top of its range
//                        and every text at its longest: the file named by PC_BENCH_EXTREME_LAYOUT
//                        (skipped with a message without it).
//   layout_load_pictures_ms  the layout load of a layout whose 36 picture keys name 36 distinct
//                        full-colour PNGs of 8192 x 8192 pixels (some 3 MB each, made by this
//                        benchmark before its first run), with layout_load_pictures_peak_mib, the
//                        most memory the program held by then. Bounds 5000 and 600.
//
// Each is the median of the runs (wall clock), with <name>_cpu (processor time of the
// user-interface thread) and <name>_max.

#include "bench/BenchFullPlayFiles.h"
#include "bench/BenchProgramRun.h"
#include "tests/support/layout/ExtremeLayouts.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {
using namespace BenchProgramRun;

const QString kDefaultLayout = QStringLiteral(PC_DEFAULT_LAYOUT_PATH);

QString OpenEditor() { return Line({QStringLiteral("open-editor")}); }
QString LoadLayout(const QString& file) { return Line({QStringLiteral("load-layout"), QFileInfo(file).fileName()}); }
TPlacedFile LayoutFile(const QString& file) { return {file, QStringLiteral("Layout/") + QFileInfo(file).fileName()}; }

void EditorOpen(benchmark::State& state) { RunScript(state, {OpenEditor()}, {}, {{0, "editor_open_ms"}}); }

// The layout file of a case, or empty with the reason it is not given.
using TLayoutCase = QString (*)(std::string* why);

QString DefaultLayoutFile(std::string*) { return kDefaultLayout; }

// The place of the layout at the top of every range (written by its own generator).
QString ExtremeLayoutFile(std::string* why) {
    const QString file = qEnvironmentVariable("PC_BENCH_EXTREME_LAYOUT");
    if (file.isEmpty())
        *why = "no extreme layout given: set PC_BENCH_EXTREME_LAYOUT to its file";
    else if (!QFileInfo(file).isFile())
        *why = "the extreme layout file is not there: " + file.toStdString();
    else
        return QFileInfo(file).absoluteFilePath();
    return {};
}

void LayoutLoad(benchmark::State& state, TLayoutCase layoutCase, const char* counter) {
    std::string why;
    const QString file = layoutCase(&why);
    if (file.isEmpty()) {
        state.SkipWithError(why.c_str());
        return;
    }
    RunScript(state, {OpenEditor(), LoadLayout(file)}, {LayoutFile(file)}, {{1, counter}});
}

// The layout of distinct pictures and its pictures, written once into a folder of their own.
class TDistinctPictures {
public:
    TDistinctPictures() {
        QFile base(kDefaultLayout);
        if (!m_dir.isValid() || !base.open(QIODevice::ReadOnly)) {
            m_error = "no folder for the pictures, or no default layout";
            return;
        }
        const int count = ExtremeLayouts::PictureKeyCount();
        const auto name = [](int key) {
            return QStringLiteral("Distinct%1.png").arg(key + 1, 2, 10, QLatin1Char('0'));
        };
        m_layout = m_dir.filePath(QStringLiteral("DistinctPictures.RWKT_Layout"));
        if (!Write(m_layout, ExtremeLayouts::PicturesLayout(base.readAll(), name)))
            return;
        m_files.push_back(LayoutFile(m_layout));
        // Encoding a picture of this size takes a few seconds: all of them side by side.
        std::atomic<int> next{0};
        std::atomic<bool> failed{false};
        std::vector<std::thread> workers;
        for (unsigned t = 0; t < std::max(1u, std::thread::hardware_concurrency()); ++t)
            workers.emplace_back([&] {
                for (int key; (key = next++) < count;)
                    if (!Write(m_dir.filePath(name(key)), ExtremeLayouts::FullColourPicturePng(8192, key)))
                        failed = true;
            });
        for (std::thread& w : workers)
            w.join();
        if (failed)
            m_error = "the pictures could not be written";
        for (int key = 0; key < count; ++key)
            m_files.push_back({m_dir.filePath(name(key)), QStringLiteral("Layout/") + name(key)});
    }
    const std::string& Error() const { return m_error; }
    const QString& Layout() const { return m_layout; }
    const std::vector<TPlacedFile>& Files() const { return m_files; }

private:
    static bool Write(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }

    QTemporaryDir m_dir;
    QString m_layout;
    std::vector<TPlacedFile> m_files;
    std::string m_error;
};

void LayoutLoadPictures(benchmark::State& state) {
    static const TDistinctPictures pictures;
    if (!pictures.Error().empty()) {
        state.SkipWithError(pictures.Error().c_str());
        return;
    }
    RunScript(state, {OpenEditor(), LoadLayout(pictures.Layout())}, pictures.Files(), {{1, "layout_load_pictures_ms"}},
              "layout_load_pictures_peak_mib");
}

void LayoutLoadPlay(benchmark::State& state) {
    BenchFullPlayFiles::TOpenFullPlay play;
    if (!BenchFullPlayFiles::OpenFullPlay(state, &play))
        return;
    play.files.push_back(LayoutFile(kDefaultLayout));
    RunScript(state, {play.line, OpenEditor(), LoadLayout(kDefaultLayout)}, play.files, {{2, "layout_load_play_ms"}});
}

void LayoutSave(benchmark::State& state) {
    RunScript(state, {OpenEditor(), Line({QStringLiteral("save-layout"), QStringLiteral("BenchSaved.RWKT_Layout")})},
              {}, {{1, "layout_save_ms"}});
}

// Each run starts a fresh program: three runs a case.
template <typename... Args> void Register(const char* name, Args&&... args) {
    benchmark::RegisterBenchmark(name, std::forward<Args>(args)...)->Unit(benchmark::kMillisecond)->Iterations(3);
}
} // namespace

int main(int argc, char** argv) {
    // The program this process builds to save the full play draws offscreen; the program the
    // benchmark starts picks its own platform (see BenchProgramRun.h).
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Register("BM_Program_EditorOpen", EditorOpen);
    Register("BM_Program_LayoutLoad/default", LayoutLoad, &DefaultLayoutFile, "layout_load_ms");
    Register("BM_Program_LayoutLoad/extreme", LayoutLoad, &ExtremeLayoutFile, "layout_load_extreme_ms");
    Register("BM_Program_LayoutLoad/distinct_pictures", LayoutLoadPictures);
    Register("BM_Program_LayoutLoadPlay", LayoutLoadPlay);
    Register("BM_Program_LayoutSave", LayoutSave);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
