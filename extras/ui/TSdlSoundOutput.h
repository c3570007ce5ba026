#pragma once

#include "extras/ISoundOutput.h"

#include <cstdint>

// Plays WAVE files held in memory through SDL's audio device in queue mode: a sound is decoded
// with SDL_LoadWAV_RW and handed over with SDL_QueueAudio, which copies it and returns; SDL's
// own thread plays it. One device for the program, opened for 44,100 Hz, 16-bit, 2 channels
// (the format of the program's sounds; SDL converts when the hardware wants another).
class TSdlSoundOutput : public ISoundOutput {
public:
    TSdlSoundOutput();
    ~TSdlSoundOutput() override;
    TSdlSoundOutput(const TSdlSoundOutput&) = delete;
    TSdlSoundOutput& operator=(const TSdlSoundOutput&) = delete;

    bool Open(QString& whyNot) override;
    void Close() override;
    bool IsOpen() const override { return m_device != 0; }
    bool IsAlive() const override;
    bool Play(const QByteArray& wave, QString& whyNot) override;
    void Stop() override;

    // Bytes handed to the device and not played yet (0 when closed).
    std::uint32_t QueuedBytes() const;

private:
    bool m_subsystem = false;
    std::uint32_t m_device = 0;
};
