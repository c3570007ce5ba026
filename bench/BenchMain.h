#pragma once

#include <benchmark/benchmark.h>

// What Google Benchmark's own main does, run under the application object the caller has made
// first (the pictures and windows the benchmarks make need one).
inline int RunRegisteredBenchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
