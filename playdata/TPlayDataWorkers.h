#pragma once

// Worker threads for the play-data archive: the log blocks are independent entries, so they are
// deflated and inflated side by side on the machine's cores. The caller's thread hands out the
// work and takes the results; the workers touch nothing but their own job's memory and what the
// caller lets them read.

#include <functional>

class TPlayDataWorkers {
public:
    // Threads to use when the caller asks for 0: the machine's cores.
    static int DefaultThreadCount();

    // Runs work(index, worker) for index 0 .. count - 1 on up to threads threads (worker is
    // 0 .. threads - 1, so each thread can keep scratch memory of its own) and returns when all
    // are done.
    static void ParallelFor(int count, int threads, const std::function<void(int index, int worker)>& work);
};
