// Resident memory of the program's state right after start: the play logs are reserved for
// 1,010,001 games, 260,001 bonuses and 12,010,001 pin-state-change events (about 630 MB if
// touched), but an idle program must only pay for what it uses.
#include "core/CaptureState.h"
#include "core/TPinStateChangeLog.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {
long residentKiB() {
    std::ifstream f("/proc/self/status");
    std::string line;
    while (std::getline(f, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

void BM_IdleResidentMemory(benchmark::State& state) {
    // Touch the state the way a reset does: the first records only.
    GamesLogData[0] = {};
    BonusLogData[0] = {};
    PinStateChangeLog.Reset();
    long rss = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(rss = residentKiB());
    state.counters["RSS_MiB"] = double(rss) / 1024.0;
    state.counters["Logs_MiB_if_touched"] =
        double(sizeof(TGamesLogData_New_d1) * kGamesLogSlots + sizeof(TBonusLogData) * kBonusLogSlots) /
        (1024.0 * 1024.0);
    state.counters["PinLog_MiB_if_touched"] =
        double(sizeof(TPinStateChangeLogData) * kPinStateChangeLogSlots) / (1024.0 * 1024.0);
}
BENCHMARK(BM_IdleResidentMemory)->Iterations(1);
} // namespace

BENCHMARK_MAIN();
