#pragma once

#include "pictures/PictureDecode.h"

#include <QIODevice>

#include <atomic>

// A picture file as Qt's image readers read it: each read goes to the file where the reader asks,
// so that a decode through Qt holds no more of the file than the reader's own buffer (a row of a
// BMP, 4 KB of a GIF). Once the stop flag is set, every read fails: the reader ends within the
// row or the chunk it was reading, and what it gives is dropped by the caller. Opened read-only
// and unbuffered at once; the input and the flag must outlive it.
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
};
