// The program as main.cpp builds it, started as a user starts it: every window created, the main
// window shown, in a fresh program folder of its own, on a real display when there is one (see
// BenchProgramRun.h; the label names the platform). Each start is a fresh process, timed from its
// start to the end of the main window's first paint; the program is then left to idle and its
// resident memory read 10 s after its start.
//
// Counters (medians of the starts): program_startup_ms (bound 600, aim 400), with _min and _max;
// program_startup_cpu_ms (the processor time the program spent until then, every thread:
// steadier on a busy machine); program_idle_rss_mb (VmRSS in MiB 10 s after the start; bound 90,
// aim 80), with _max. The argument is the number of starts.

#include "bench/BenchProgramRun.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

namespace {
using namespace BenchProgramRun;

constexpr double kIdleReadMs = 10000;

void BM_ProgramStartupAndIdleMemory(benchmark::State& state) {
    std::vector<double> startup, cpu, rss;
    std::string platform;
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i) {
            TProgramRun run;
            if (!run.Start({}) || !run.WaitFirstPaint()) {
                state.SkipWithError(run.Error().c_str());
                return;
            }
            platform = run.PlatformName();
            startup.push_back(run.StartupMs());
            cpu.push_back(run.StartupCpuMs());
            const double left = kIdleReadMs - run.SinceStartMs();
            if (left > 0)
                std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(left));
            rss.push_back(run.ResidentMiB());
        }
    }
    state.counters["program_startup_ms"] = Median(startup);
    state.counters["program_startup_ms_min"] = *std::min_element(startup.begin(), startup.end());
    state.counters["program_startup_ms_max"] = *std::max_element(startup.begin(), startup.end());
    state.counters["program_startup_cpu_ms"] = Median(cpu);
    state.counters["program_idle_rss_mb"] = Median(rss);
    state.counters["program_idle_rss_mb_max"] = *std::max_element(rss.begin(), rss.end());
    state.counters["starts"] = double(startup.size());
    state.SetLabel("platform=" + platform);
}
BENCHMARK(BM_ProgramStartupAndIdleMemory)->Arg(5)->Iterations(1)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
