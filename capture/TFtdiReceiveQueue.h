#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

// The receive queue of the libftdi driver. libftdi keeps nothing between calls, so the driver's
// pump thread pushes here what the device sends, and the reader asks how much waits and takes
// it from the front. Safe to use from both threads.
//
// Once the device has failed, what it sent before is still handed out, and the failure shows
// as soon as the reader has nothing more to take: when the queue is empty, and also when it is
// asked twice with nothing taken in between. The reader takes whole groups of bytes, so a
// failed device usually leaves a short rest behind that no later byte will ever complete.
class TFtdiReceiveQueue {
public:
    // Bytes kept at most; what arrives beyond it is dropped, as a full driver queue would
    // (about a minute of samples at the highest baud rate).
    static constexpr int kLimit = 4 * 1024 * 1024;

    // Empties the queue; a failure stays as it is.
    void clear();
    void push(const std::uint8_t* data, int n);
    // The device failed (true), or a fresh one is being read (false).
    void setFailed(bool failed);
    // The number of bytes waiting; false once the device has failed and nothing more will be
    // taken (waiting is 0 then).
    bool status(int& waiting);
    // Takes at most size bytes from the front; returns the number taken.
    int read(std::uint8_t* out, int size);

private:
    std::mutex m_lock;
    std::vector<std::uint8_t> m_bytes;
    std::size_t m_front = 0;
    bool m_failed = false;
    // What the latest status call after the failure reported; -1 when nothing since.
    std::ptrdiff_t m_reportedAfterFailure = -1;
};
