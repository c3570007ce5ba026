#pragma once

#include "pictures/PictureDecode.h"

#include <QByteArray>

#include <atomic>

// The bytes of a file whose reader is told to stop once it has read them `reads` times (0: from
// the start). The reads go on giving the bytes: only the walk's own look at the stop ends it.
class TStopAfterReads final : public TPictureInput {
public:
    TStopAfterReads(const QByteArray& bytes, int reads, std::atomic<bool>& stop)
        : m_bytes(bytes), m_left(reads), m_stop(stop) {
        m_stop = reads <= 0;
    }
    qint64 Size() const override { return m_bytes.Size(); }
    qint64 ReadAt(qint64 at, char* into, qint64 most) const override {
        const qint64 read = m_bytes.ReadAt(at, into, most);
        if (--m_left <= 0)
            m_stop = true;
        return read;
    }

private:
    TPictureBytes m_bytes;
    mutable int m_left;
    std::atomic<bool>& m_stop;
};
