#pragma once

#include <QByteArray>
#include <QString>

// The audio output the sound unit plays through: SDL's audio device in the program, a
// recording fake in tests. Every call returns at once; nothing here waits for a sound to end.
class ISoundOutput {
public:
    virtual ~ISoundOutput() = default;
    // Opens the output device. False with the reason when there is none to be had.
    virtual bool Open(QString& whyNot) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // Whether the opened device is still there (an unplugged device is not).
    virtual bool IsAlive() const = 0;
    // Cuts off what is playing and starts the given WAVE file (a complete file in memory).
    // False with the reason when it cannot be played.
    virtual bool Play(const QByteArray& wave, QString& whyNot) = 0;
    // Silences everything this output plays.
    virtual void Stop() = 0;
};
