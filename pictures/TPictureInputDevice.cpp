#include "pictures/TPictureInputDevice.h"

TPictureInputDevice::TPictureInputDevice(const TPictureInput& input, const std::atomic<bool>* stop)
    : m_input(input), m_stop(stop) {
    // Unbuffered: Qt's own buffer would read ahead of the reader (16 KB at a time), past the row
    // at which a stop is to end it.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 TPictureInputDevice::readData(char* data, qint64 maxSize) {
    if (m_stop && m_stop->load(std::memory_order_relaxed))
        return -1;
    // Unbuffered, pos() is where the reader reads next.
    return m_input.ReadAt(pos(), data, maxSize);
}
