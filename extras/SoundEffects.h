#pragma once

// The program's short effect sounds: what can be asked for, and who plays them.

#include "capture/IExtrasLink.h" // TSubCounterPlaySEType

#include <QString>

#include <cstdint>

// The sound asked for. Stop silences every sound of the program; Beep03..05 play nothing.
enum TSEPlayType : std::uint8_t {
    Stop = 0,
    SEPlayCountStart = 1,
    SEPlayCountUpDonw = 2,
    SEPlayCountEnd = 3,
    SEPlayCoursorMove = 4,
    SEPlayBeep01 = 5,
    SEPlayBeep02 = 6,
    SEPlayBeep03 = 7,
    SEPlayBeep04 = 8,
    SEPlayBeep05 = 9,
};

// The sounds held in memory, in the order the sound unit loads them.
constexpr int kSoundEffectCount = 6;
// The resource name of a sound ("Sound_SE_CountStart" ...), empty for Stop and Beep03..05.
QString SoundEffectResourceName(TSEPlayType type);
// Where the program carries the sound: the Qt resource ":/sounds/<name>.wav".
QString SoundEffectResourcePath(TSEPlayType type);

// The sound of a sub-counter step (start, step, end; none for scpseNone).
bool SubCounterSoundFor(TSubCounterPlaySEType request, TSEPlayType& sound);
// Merges step sounds into the one a tick plays: a start wins over an end, an end over a step.
class TSubCounterSoundTally {
public:
    TSubCounterSoundTally() = default;
    explicit TSubCounterSoundTally(TSubCounterPlaySEType first) { add(first); }
    void add(TSubCounterPlaySEType request);
    bool start = false;
    bool end = false;
    bool upDown = false;
    // start, else end, else up/down, else none.
    TSubCounterPlaySEType result() const;
};

// Plays the effect sounds. Requests return at once; the sound follows half a second later.
class ISoundEffectPlayer {
public:
    virtual ~ISoundEffectPlayer() = default;
    virtual void PlaySEData(TSEPlayType PlayType) = 0;
};
