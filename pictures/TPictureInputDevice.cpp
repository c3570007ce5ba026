/*
 * Serves Qt's reads of a picture file from a 64 KiB chunk kept by the device, refilling it where
 * the reader has gone past it, while asks of a chunk or more bypass it; a set stop flag fails any
 * further read.
 */
#include "pictures/TPictureInputDevice.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr qint64 kDeviceChunk = 64 * 1024;
} // namespace

TPictureInputDevice::TPictureInputDevice(const TPictureInput& input, const std::atomic<bool>* stop)
    : m_input(input), m_stop(stop) {
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 TPictureInputDevice::readData(char* data, qint64 maxSize) {
    if (m_stop && m_stop->load(std::memory_order_relaxed))
        return -1;
    // Unbuffered, pos() is where the reader reads next.
    qint64 at = pos(), done = 0;
    while (done < maxSize) {
        // Chunk bytes from at on. Example: chunk at 0 holding 65536 bytes, at 65000, 1000 asked:
        // 536 copied, then a refill at 65536 gives the other 464.
        const qint64 held = m_chunkAt + m_chunk.size() - at;
        if (at >= m_chunkAt && held > 0) {
            const qint64 n = std::min(held, maxSize - done);
            std::memcpy(data + done, m_chunk.constData() + (at - m_chunkAt), size_t(n));
            done += n;
            at += n;
            continue;
        }
        // The kept chunk stays as it was.
        if (maxSize - done >= kDeviceChunk) {
            const qint64 read = m_input.ReadAt(at, data + done, maxSize - done);
            if (read < 0)
                return done > 0 ? done : -1;
            return done + read;
        }
        m_chunk.resize(qsizetype(kDeviceChunk));
        const qint64 read = m_input.ReadAt(at, m_chunk.data(), kDeviceChunk);
        // A failed read leaves the chunk empty, so nothing stale is served.
        m_chunk.resize(qsizetype(std::max<qint64>(read, 0)));
        m_chunkAt = at;
        if (read < 0)
            return done > 0 ? done : -1;
        // End of file: return what was copied, zero if nothing.
        if (read == 0)
            break;
    }
    return done;
}
