#pragma once

#include <chrono>
#include <ctime>

// Both clocks: the user-interface thread's own processor time is the work a window does (the
// figures the bounds are checked against: on a shared, busy machine the wall clock mostly
// measures waiting for a processor), the wall clock is reported beside it.
struct TBenchStopwatch {
    std::chrono::steady_clock::time_point wall = std::chrono::steady_clock::now();
    double cpu = ThreadCpuMs();
    static double ThreadCpuMs() {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
    }
    double cpuMs() const { return ThreadCpuMs() - cpu; }
    double wallMs() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall).count();
    }
};
