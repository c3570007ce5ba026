#pragma once

#include "pictures/PictureDecode.h"

#include <QByteArray>
#include <QIODevice>

#include <atomic>

// A picture file as Qt's image readers read it: the file is read a chunk at a time into a buffer of
// the device's own (a reader that asks for a byte at a time makes no read of the file system for
// each), a chunk or more asked at once straight from the file, so that a decode through Qt holds
// no more of the file than a chunk and the reader's own buffer. Once the stop flag is set, every
// read fails: the reader ends within the piece it was reading, and what it gives is dropped by the
// caller. Opened read-only at once (unbuffered to Qt: its buffer would read ahead of the reader
// and past a stop); the input and the flag must outlive it.
class TPictureInputDevice final : public QIODevice {
public:
    TPictureInputDevice(const TPictureInput& input, const std::atomic<bool>* stop);

    bool isSequential() const override { return false; }
    qint64 size() const override { return m_input.Size(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    const TPictureInput& m_input;
    const std::atomic<bool>* m_stop;
    // The bytes of the file from m_chunkAt on, read last.
    QByteArray m_chunk;
    qint64 m_chunkAt = 0;
};
