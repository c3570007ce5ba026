#pragma once

#include <QtGlobal>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

class IFtdiDriver;
class QThread;
struct TSampleBuffer;

// The FT245RL reader: a worker thread at the highest priority that, every interval, moves what
// the driver has received into the shared sample buffer, one sample per sixteen bytes. It
// exists while an FT245RL captures or is being calibrated; the device is opened and set up
// before it starts and closed after it has stopped.
class ThreadFT245RLRead {
public:
    static constexpr unsigned kDefaultInterval = 100; // ms
    static constexpr int kReadLimit = 65536;          // bytes taken from the driver per tick
    static constexpr int kDecimation = 16;            // bytes per sample

    ThreadFT245RLRead(IFtdiDriver& driver, TSampleBuffer& buffer, unsigned intervalMs = kDefaultInterval);
    ~ThreadFT245RLRead(); // stops the thread
    ThreadFT245RLRead(const ThreadFT245RLRead&) = delete;
    ThreadFT245RLRead& operator=(const ThreadFT245RLRead&) = delete;

    // Empties the buffer (clearing a latched error) and starts the thread.
    void Start();
    // Sets the stop event and waits for the thread; it leaves at once, not after its interval.
    void Stop();
    bool isRunning() const;
    // The result of the latest tick: 0 good, kBufferErrorQueueStatus, kBufferErrorOverflow.
    int DataBufferStatus() const { return m_status.load(); }

    // One tick. Asks the driver how many bytes wait, takes whole groups of sixteen of them (at
    // most kReadLimit) and appends the first byte of each group to the buffer. Bytes of an
    // incomplete group stay queued in the driver for the next tick, so the samples stay every
    // sixteenth byte of the device's continuous stream. A failed queue status latches
    // kBufferErrorQueueStatus; a failed read, or samples that do not fit, latch
    // kBufferErrorOverflow. workArea must hold kReadLimit bytes. Returns the tick's status.
    static int ReadTick(IFtdiDriver& driver, TSampleBuffer& buffer, std::uint8_t* workArea);

private:
    void run();

    IFtdiDriver& m_driver;
    TSampleBuffer& m_buffer;
    const unsigned m_interval;
    std::vector<std::uint8_t> tempUSBDataBuffer;
    std::unique_ptr<QThread> m_thread;
    std::atomic<int> m_status{0};

    // The stop event.
    std::mutex m_stopLock;
    std::condition_variable m_stopEvent;
    bool m_terminated = false;
};
