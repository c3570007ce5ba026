#pragma once

// The shared sample buffer between the device side (the FT245RL reader thread, or the serial
// unit's receive handler) and the counting engine. One byte per sample: the eight lines as
// read, active low. The only lock shared between threads guards it.

#include <cstdint>
#include <mutex>

constexpr int kPortDataBufferSize = 262144;

// Device error codes carried by a negative count.
constexpr int kBufferErrorQueueStatus = -1; // the device's queue status could not be read
constexpr int kBufferErrorOverflow = -2;    // the samples of one read did not fit

struct TSampleBuffer {
    std::mutex DataBufferCriticalSection;
    std::uint8_t PortDataBuffer[kPortDataBufferSize];
    int PortDataBufferCount = 0; // > 0 waiting, 0 none, < 0 device error

private:
    int m_pendingError = 0; // an error that arrived while samples were waiting

public:
    // Appends under the lock. While an error is latched nothing is appended: only the engine
    // clears an error. When the samples do not fit (the buffer holds at most
    // kPortDataBufferSize - 1), nothing is appended and the overflow error is latched.
    // Returns false when nothing was appended.
    bool Append(const std::uint8_t* samples, int n);
    // Latches a device error (negative code) under the lock. Samples already waiting are not
    // thrown away: the error shows in the count once the engine has taken them.
    void SetError(int code);
    // Takes every waiting sample into out (kPortDataBufferSize bytes) and empties the buffer.
    // Returns the number taken, or the negative error code, which stays latched.
    int TakeAll(std::uint8_t* out);
    // Empties the buffer and clears any error (capture start, or the engine after an error).
    void Reset();
    int Count();
};

// The process-wide buffer.
TSampleBuffer& SharedSampleBuffer();
