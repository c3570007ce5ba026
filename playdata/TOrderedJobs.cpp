/*
 * Runs count jobs on a pool of worker threads that each claim the next index under one mutex,
 * while the consumer waits on finished jobs with waitFor and frees window slots with release. One
 * condition variable is woken on every finish, release and cancel.
 */
#include "playdata/TOrderedJobs.h"

#include "playdata/TPlayDataWorkers.h"

#include <algorithm>

TOrderedJobs::TOrderedJobs(int count, int threads, int window, std::function<void(int, int)> work)
    : m_work(std::move(work)), m_count(std::max(count, 0)), m_window(std::max(window, 1)), m_done(size_t(m_count), 0) {
    // Zero or negative threads takes the default count, and there are never more threads than
    // jobs: count 3 with threads 8 gives 3 threads, count 0 still gives one.
    threads = std::clamp(threads <= 0 ? TPlayDataWorkers::DefaultThreadCount() : threads, 1, std::max(m_count, 1));
    m_threads.reserve(size_t(threads));
    for (int w = 0; w < threads; ++w)
        m_threads.emplace_back(&TOrderedJobs::run, this, w);
}

TOrderedJobs::~TOrderedJobs() {
    cancel();
    for (std::thread& t : m_threads)
        t.join();
}

void TOrderedJobs::run(int worker) {
    for (;;) {
        int index = 0;
        {
            std::unique_lock lock(m_mutex);
            // With window 4 and nothing released, jobs 0 to 3 may start; job 4 waits until
            // release(0) raises m_released to 1.
            m_changed.wait(lock, [&] { return m_cancelled || m_next >= m_count || m_next < m_released + m_window; });
            if (m_cancelled || m_next >= m_count)
                return;
            index = m_next++;
        }
        m_work(index, worker);
        {
            const std::lock_guard lock(m_mutex);
            m_done[size_t(index)] = 1;
        }
        m_changed.notify_all();
    }
}

void TOrderedJobs::waitFor(int index) {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return m_done[size_t(index)] != 0; });
}

void TOrderedJobs::release(int index) {
    {
        const std::lock_guard lock(m_mutex);
        // The max keeps m_released from moving back when an earlier index is released again.
        m_released = std::max(m_released, index + 1);
    }
    m_changed.notify_all();
}

void TOrderedJobs::cancel() {
    {
        const std::lock_guard lock(m_mutex);
        m_cancelled = true;
    }
    m_changed.notify_all();
}
