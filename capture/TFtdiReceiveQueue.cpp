/*
 * Bytes pushed by the pump thread are appended at the back of one vector, and the reader takes
 * them from the m_front offset. Read bytes are only erased when a later push finds at least half
 * the vector already read, so a read never moves memory. Every method takes m_lock, so the pump
 * and the reader can call them from their own threads.
 */
#include "capture/TFtdiReceiveQueue.h"

#include <algorithm>
#include <cstring>

void TFtdiReceiveQueue::clear() {
    std::lock_guard lock(m_lock);
    m_bytes.clear();
    m_front = 0;
    m_reportedAfterFailure = -1;
}

void TFtdiReceiveQueue::push(const std::uint8_t* data, int n) {
    if (n <= 0)
        return;
    std::lock_guard lock(m_lock);
    // Compacts before appending: with 100 bytes held and m_front at 60, 60 * 2 >= 100, so the 60
    // read bytes are erased and m_front returns to 0.
    if (m_front > 0 && m_front * 2 >= m_bytes.size()) {
        m_bytes.erase(m_bytes.begin(), m_bytes.begin() + std::ptrdiff_t(m_front));
        m_front = 0;
    }
    // Room counts only unread bytes against kLimit; since take never exceeds room, the unread
    // count stays at or below kLimit, and a full queue takes 0 bytes, dropping the whole chunk.
    const std::size_t room = std::size_t(kLimit) - (m_bytes.size() - m_front);
    const std::size_t take = std::min<std::size_t>(room, std::size_t(n));
    m_bytes.insert(m_bytes.end(), data, data + take);
}

void TFtdiReceiveQueue::setFailed(bool failed) {
    std::lock_guard lock(m_lock);
    m_failed = failed;
    m_reportedAfterFailure = -1;
}

bool TFtdiReceiveQueue::status(int& waiting) {
    std::lock_guard lock(m_lock);
    const auto left = std::ptrdiff_t(m_bytes.size() - m_front);
    waiting = 0;
    // After a failure, false comes when nothing is left or when the count equals the one reported
    // last time (3 reported, nothing read, 3 again), since no byte will ever arrive to change it.
    if (m_failed && (left == 0 || left == m_reportedAfterFailure))
        return false;
    if (m_failed)
        m_reportedAfterFailure = left;
    waiting = int(left);
    return true;
}

int TFtdiReceiveQueue::read(std::uint8_t* out, int size) {
    std::lock_guard lock(m_lock);
    const int n = int(std::min<std::size_t>(std::size_t(std::max(size, 0)), m_bytes.size() - m_front));
    if (n > 0)
        std::memcpy(out, m_bytes.data() + m_front, std::size_t(n));
    m_front += std::size_t(n);
    return n;
}
