/*
 * Plays in-memory WAVE sounds through one SDL audio device in queue mode. Open starts the audio
 * subsystem and the device, Play decodes a sound and queues it, and Stop clears the queue. Close
 * undoes both in order, device first and then the subsystem. Open calls Close first and again on
 * failure, and the destructor calls it, so at most one device and one subsystem start are ever
 * held. IsAlive and QueuedBytes ask SDL about the open device each time.
 */
#include "extras/ui/TSdlSoundOutput.h"

#include "extras/ui/SdlSubsystems.h"

#include <SDL.h>

TSdlSoundOutput::TSdlSoundOutput() = default;

TSdlSoundOutput::~TSdlSoundOutput() { Close(); }

bool TSdlSoundOutput::Open(QString& whyNot) {
    // Reopening first releases whatever an earlier Open left, so two Opens never hold two devices.
    Close();
    if (!SdlInitSubsystem(SDL_INIT_AUDIO, whyNot))
        return false;
    m_subsystem = true;
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_S16LSB;
    want.channels = 2;
    want.samples = 1024;
    SDL_AudioSpec have{};
    // With no format changes allowed (flags 0), SDL converts from want's format itself, so have is
    // not consulted.
    m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (m_device == 0) {
        whyNot = QString::fromUtf8(SDL_GetError());
        // Also ends the subsystem start made above, so a failed Open holds nothing.
        Close();
        return false;
    }
    // SDL opens devices paused; unpausing here lets queued data play as soon as Play adds it.
    SDL_PauseAudioDevice(m_device, 0);
    return true;
}

void TSdlSoundOutput::Close() {
    if (m_device != 0) {
        SDL_CloseAudioDevice(m_device);
        m_device = 0;
    }
    if (m_subsystem) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_subsystem = false;
    }
}

bool TSdlSoundOutput::IsAlive() const {
    // A device SDL lost stops by itself, while ours is never paused after opening.
    return m_device != 0 && SDL_GetAudioDeviceStatus(m_device) != SDL_AUDIO_STOPPED;
}

bool TSdlSoundOutput::Play(const QByteArray& wave, QString& whyNot) {
    if (m_device == 0) {
        whyNot = QStringLiteral("音声出力デバイスが開かれていません");
        return false;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(wave.constData(), int(wave.size()));
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // Passing 1 makes SDL_LoadWAV_RW close rw itself, on success and failure alike.
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) {
        whyNot = QString::fromUtf8(SDL_GetError());
        return false;
    }
    // The newest sound cuts off the one before, as one effect channel does.
    SDL_ClearQueuedAudio(m_device);
    const int queued = SDL_QueueAudio(m_device, buffer, length);
    // SDL_QueueAudio has already copied the samples, so the decoded buffer is freed whatever it
    // returned.
    SDL_FreeWAV(buffer);
    if (queued != 0) {
        whyNot = QString::fromUtf8(SDL_GetError());
        return false;
    }
    return true;
}

void TSdlSoundOutput::Stop() {
    if (m_device != 0)
        SDL_ClearQueuedAudio(m_device);
}

std::uint32_t TSdlSoundOutput::QueuedBytes() const { return m_device != 0 ? SDL_GetQueuedAudioSize(m_device) : 0; }
