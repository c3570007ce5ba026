/*
 * Runs FT245RL capture reads on a dedicated QThread at the highest priority. Start resets the
 * shared buffer and the stop flag, then creates the thread. run waits on the stop condition
 * variable with the interval as its timeout, and each timeout performs one ReadTick whose result
 * goes into the atomic status. Stop sets the flag under the mutex, wakes the wait and joins the
 * thread before dropping it, so Start may follow again.
 */
#include "capture/ThreadFT245RLRead.h"

#include "capture/IFtdiDriver.h"
#include "capture/TSampleBuffer.h"

#include <QThread>

#include <algorithm>
#include <chrono>

ThreadFT245RLRead::ThreadFT245RLRead(IFtdiDriver& driver, TSampleBuffer& buffer, unsigned intervalMs)
    : m_driver(driver), m_buffer(buffer), m_interval(intervalMs), tempUSBDataBuffer(kReadLimit) {}

ThreadFT245RLRead::~ThreadFT245RLRead() { Stop(); }

void ThreadFT245RLRead::Start() {
    // A Start while running is ignored, and the buffer is not reset.
    if (m_thread)
        return;
    m_buffer.Reset();
    m_status.store(0);
    {
        std::lock_guard lock(m_stopLock);
        // Cleared under the lock before the thread exists, so a flag left true by an earlier Stop
        // does not end the new loop at once.
        m_terminated = false;
    }
    m_thread.reset(QThread::create([this] { run(); }));
    m_thread->start(QThread::HighestPriority);
}

void ThreadFT245RLRead::Stop() {
    if (!m_thread)
        return;
    {
        std::lock_guard lock(m_stopLock);
        m_terminated = true;
    }
    m_stopEvent.notify_all();
    // Joins before the reset, so the QThread object is never destroyed while run is still
    // executing.
    m_thread->wait();
    m_thread.reset();
}

bool ThreadFT245RLRead::isRunning() const { return m_thread != nullptr; }

void ThreadFT245RLRead::run() {
    const auto interval = std::chrono::milliseconds(m_interval);
    std::unique_lock lock(m_stopLock);
    while (!m_terminated) {
        // The predicate catches a stop signalled before the wait began as well as spurious
        // wakeups.
        if (m_stopEvent.wait_for(lock, interval, [this] { return m_terminated; }))
            break;
        // The lock is released during the tick, so Stop can set the flag without waiting for a
        // driver read.
        lock.unlock();
        m_status.store(ReadTick(m_driver, m_buffer, tempUSBDataBuffer.data()));
        lock.lock();
    }
}

int ThreadFT245RLRead::ReadTick(IFtdiDriver& driver, TSampleBuffer& buffer, std::uint8_t* workArea) {
    int waiting = 0;
    if (!driver.GetQueueStatus(waiting)) {
        buffer.SetError(kBufferErrorQueueStatus);
        return kBufferErrorQueueStatus;
    }
    int wanted = std::min(waiting, kReadLimit);
    // Example: 1000 bytes waiting gives 1000 - 1000 % 16 = 992 (62 groups), and 8 bytes stay
    // queued. With 10 bytes waiting, wanted becomes 0, no read happens and the tick reports 0.
    wanted -= wanted % kDecimation;
    if (wanted <= 0)
        return 0;
    const int n = driver.Read(workArea, wanted);
    if (n < 0) {
        buffer.SetError(kBufferErrorOverflow);
        return kBufferErrorOverflow;
    }
    // A short read may end inside a group: that group is dropped.
    const int kept = n / kDecimation;
    // Holds 65536 / 16 = 4096 samples, the most one tick can produce. Example: n = 50 gives kept =
    // 3, taken from workArea bytes 0, 16 and 32.
    std::uint8_t samples[kReadLimit / kDecimation];
    for (int i = 0; i < kept; ++i)
        samples[i] = workArea[i * kDecimation];
    if (kept > 0 && !buffer.Append(samples, kept))
        return kBufferErrorOverflow; // the buffer has latched it, or holds an earlier error
    return 0;
}
