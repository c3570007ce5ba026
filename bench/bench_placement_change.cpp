// A new placement chosen for the window's background, a phone photo (4032 x 3024 JPEG) over a
// window of 1920 x 1200: what the choice costs the user-interface thread (user counter
// change_cpu_ms: the processor time of the call, the stand-in drawn from the picture held
// included) and how long until the picture read for the new placement is on show
// (until_shown_ms, wall clock: the file read again and decoded on the picture workers).
// Arguments: the placement before and after (0 fit, 1 stretch, 2 tile, 3 centre, 4 top left).

#include "mainwindow/ImageWrap.h"
#include "mainwindow/ui/TFPBackGround.h"
#include "pictures/TPictureQueue.h"
#include "tests/support/TTempAppPath.h"
#include "tests/support/TestPictures.h"

#include "BenchMain.h"
#include "BenchStopwatch.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr TImageWrapMode kPlacements[] = {iwFit, iwStretch, iwTile, iwCenter, iwOriginal};

void BM_PlacementChange(benchmark::State& state) {
    TTempAppPath app;
    const QString file =
        app.writeFile(QStringLiteral("photo.jpg"), EncodedPicture(PhotoPicture(QSize(4032, 3024), 3), "JPEG", 90));
    TPictureQueue& pictures = TPictureQueue::Instance();
    TFPBackGround background;
    background.SetSize(QSizeF(1920, 1200));
    const TImageWrapMode from = kPlacements[state.range(0)], to = kPlacements[state.range(1)];
    double cpuMs = 0, shownMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        background.SetBackGroundImage_FrontImage(QImage());
        background.SetBackGroundImageWrapMode_Front(from);
        background.SetBackGroundImage_Front(file);
        if (!pictures.WaitForIdle())
            state.SkipWithError("the picture did not come");
        state.ResumeTiming();
        const TBenchStopwatch watch;
        background.SetBackGroundImageWrapMode_Front(to);
        cpuMs += watch.cpuMs();
        if (!pictures.WaitForIdle())
            state.SkipWithError("the picture for the new placement did not come");
        shownMs += watch.wallMs();
    }
    state.counters["change_cpu_ms"] = cpuMs / double(state.iterations());
    state.counters["until_shown_ms"] = shownMs / double(state.iterations());
}

} // namespace

BENCHMARK(BM_PlacementChange)
    ->ArgNames({"from", "to"})
    ->Args({1, 2})
    ->Args({2, 1})
    ->Args({0, 1})
    ->Args({1, 3})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RunRegisteredBenchmarks(argc, argv);
}
