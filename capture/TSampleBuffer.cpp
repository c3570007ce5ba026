/*
 * Each operation holds DataBufferCriticalSection for its whole body, so the device side's Append
 * or SetError never interleaves with the engine's TakeAll or Count. An error that arrives while
 * samples are waiting is held in m_pendingError. TakeAll moves it into the count once it has
 * copied those samples out.
 */
#include "capture/TSampleBuffer.h"

#include <cstring>

bool TSampleBuffer::Append(const std::uint8_t* samples, int n) {
    std::lock_guard lock(DataBufferCriticalSection);
    if (PortDataBufferCount < 0 || m_pendingError < 0)
        return false;
    // The >= keeps one byte spare. With 262,000 waiting, 144 more would make 262,144, so they are
    // refused.
    if (PortDataBufferCount + n >= kPortDataBufferSize) {
        if (PortDataBufferCount > 0)
            m_pendingError = kBufferErrorOverflow;
        else
            PortDataBufferCount = kBufferErrorOverflow;
        return false;
    }
    std::memcpy(PortDataBuffer + PortDataBufferCount, samples, size_t(n));
    PortDataBufferCount += n;
    return true;
}

void TSampleBuffer::SetError(int code) {
    std::lock_guard lock(DataBufferCriticalSection);
    if (PortDataBufferCount > 0)
        m_pendingError = code;
    else
        PortDataBufferCount = code;
}

int TSampleBuffer::TakeAll(std::uint8_t* out) {
    std::lock_guard lock(DataBufferCriticalSection);
    const int n = PortDataBufferCount;
    if (n > 0) {
        std::memcpy(out, PortDataBuffer, size_t(n));
        PortDataBufferCount = m_pendingError;
        m_pendingError = 0;
    }
    return n;
}

void TSampleBuffer::Reset() {
    std::lock_guard lock(DataBufferCriticalSection);
    PortDataBufferCount = 0;
    m_pendingError = 0;
}

int TSampleBuffer::Count() {
    std::lock_guard lock(DataBufferCriticalSection);
    return PortDataBufferCount;
}

TSampleBuffer& SharedSampleBuffer() {
    static TSampleBuffer buffer;
    return buffer;
}
