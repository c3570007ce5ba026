#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Jobs run ahead of a consumer that takes their results in order: job i is started only once
// job i - window has been released, which bounds the memory of results waiting to be taken.
class TOrderedJobs {
public:
    TOrderedJobs(int count, int threads, int window, std::function<void(int index, int worker)> work);
    ~TOrderedJobs(); // cancels what has not started and joins the threads
    TOrderedJobs(const TOrderedJobs&) = delete;
    TOrderedJobs& operator=(const TOrderedJobs&) = delete;

    // Blocks until job index has finished.
    void waitFor(int index);
    // The consumer is done with job index (called in order).
    void release(int index);
    // No job starts any more.
    void cancel();

private:
    void run(int worker);

    std::function<void(int, int)> m_work;
    int m_count;
    int m_window;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_next = 0;
    int m_released = 0;
    bool m_cancelled = false;
    std::vector<char> m_done;
    std::vector<std::thread> m_threads;
};
