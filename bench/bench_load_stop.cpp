// A layout load's pictures stopped while they decode, as a new load or the program's close stops
// them: how long until every picture worker is back (TPictureQueue::Idle), so that the next load's
// decodes have the workers and the memory.
//
//   BM_LoadStop/<files>  a load asks for 36 pictures, each for a full-HD item (kept whole within
//                        1920 x 1080), and is stopped (StopAll) 150 ms after its decodes started,
//                        as many side by side as there are workers (six on eight processors); the
//                        stop waited for by the queue's own WaitForIdle (waiter:0), or by the event
//                        loop asleep between events as the program's waits (waiter:1).
//                        Counters: stop_idle_ms, from the stop to the queue idle (mean of the runs;
//                        stop_idle_max_ms the longest; bound 100); decodes_at_stop, the decodes the
//                        stop found running.
//   The pictures, made before the first run into a folder of their own:
//     baseline_jpeg  36 full-colour JPEGs of 8192 x 8192, baseline, 4:2:0, as Qt writes them (some
//                    25 MB each)

#include "pictures/TPictureQueue.h"
#include "tests/support/TestPictures.h"
#include "tests/support/layout/ExtremeLayouts.h"

#include "BenchMain.h"
#include "BenchStopwatch.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr int kPictures = 36;
constexpr int kStopAfterMs = 150;

// The pictures of the load, written once on every processor.
struct TLoadFiles {
    QTemporaryDir dir;
    QList<QString> paths;
    bool ok = true;

    TLoadFiles() {
        std::vector<QString> made(kPictures);
        std::atomic<int> next{0};
        std::atomic<bool> failed{false};
        std::vector<std::thread> workers;
        for (unsigned t = 0; t < std::max(1u, std::thread::hardware_concurrency()); ++t)
            workers.emplace_back([&] {
                for (int i; (i = next++) < kPictures;) {
                    const QByteArray bytes =
                        EncodedPicture(ExtremeLayouts::FullColourPicture(QSize(8192, 8192), i), "JPEG");
                    if (bytes.isEmpty())
                        failed = true;
                    else
                        made[size_t(i)] = WriteTestFile(dir, QStringLiteral("photo%1.jpg").arg(i), bytes);
                }
            });
        for (std::thread& w : workers)
            w.join();
        ok = dir.isValid() && !failed;
        paths = QList<QString>(made.begin(), made.end());
    }
};

void BM_LoadStop(benchmark::State& state) {
    static TLoadFiles files;
    if (!files.ok) {
        state.SkipWithError("the pictures could not be made");
        return;
    }
    TPictureQueue& queue = TPictureQueue::Instance();
    QObject item;
    const TPictureShowLimit limit{TPictureShowLimit::TKeep::Whole, QSize(1920, 1080)};
    std::vector<double> stops;
    double decodesAtStop = 0;
    for (auto _ : state) {
        queue.BeginLoad();
        for (int n = 0; n < kPictures; ++n) {
            TPictureQueue::TAsk ask;
            ask.path = files.paths[n];
            ask.limit = [limit] { return limit; };
            ask.receiver = &item;
            ask.slot = n;
            ask.done = [](const TPictureFileResult&) {};
            queue.Ask(std::move(ask));
        }
        queue.EndLoad();
        // Asleep until the decodes have started and for a while after (a waiter that spins would
        // take a processor from the workers).
        while (queue.LastLoad().mostDecodesAtOnce == 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QEventLoop decoding;
        QTimer::singleShot(kStopAfterMs, &decoding, &QEventLoop::quit);
        decoding.exec();
        decodesAtStop += queue.RunningWork();
        const TBenchStopwatch watch;
        queue.StopAll();
        if (state.range(0) == 0) {
            if (!queue.WaitForIdle()) {
                state.SkipWithError("the workers did not come back");
                return;
            }
        } else {
            QTimer tick;
            tick.start(1);
            while (!queue.Idle())
                QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        }
        stops.push_back(watch.wallMs());
    }
    double sum = 0;
    for (const double ms : stops)
        sum += ms;
    state.counters["stop_idle_ms"] = sum / double(stops.size());
    state.counters["stop_idle_max_ms"] = *std::max_element(stops.begin(), stops.end());
    state.counters["decodes_at_stop"] = decodesAtStop / double(stops.size());
}

} // namespace

BENCHMARK(BM_LoadStop)
    ->Name("BM_LoadStop/baseline_jpeg")
    ->ArgName("waiter")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return RunRegisteredBenchmarks(argc, argv);
}
