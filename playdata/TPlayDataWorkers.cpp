/*
 * Hands out indices one at a time from a shared atomic counter to a pool of threads, and the
 * caller's own thread works as worker 0.
 */
#include "playdata/TPlayDataWorkers.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

int TPlayDataWorkers::DefaultThreadCount() { return std::max(1, int(std::thread::hardware_concurrency())); }

void TPlayDataWorkers::ParallelFor(int count, int threads, const std::function<void(int, int)>& work) {
    if (count <= 0)
        return;
    // Zero or less means one thread per core. More threads than items are cut, so a count of 3
    // with 8 threads asked starts only 3.
    threads = std::clamp(threads <= 0 ? DefaultThreadCount() : threads, 1, count);
    std::atomic<int> next{0};
    const auto run = [&](int worker) {
        for (int i = next++; i < count; i = next++)
            work(i, worker);
    };
    std::vector<std::thread> pool;
    pool.reserve(size_t(threads - 1));
    for (int w = 1; w < threads; ++w)
        pool.emplace_back(run, w);
    run(0);
    for (std::thread& t : pool)
        t.join();
}
