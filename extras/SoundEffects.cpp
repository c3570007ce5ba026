/*
 * Maps effect kinds to the names and Qt resource paths of their WAVE data. It also maps a sub
 * counter's step request to its effect, and folds the requests of one tick into one by a fixed
 * priority.
 */
#include "extras/SoundEffects.h"

QString SoundEffectResourceName(TSEPlayType type) {
    switch (type) {
    case SEPlayCountStart: return QStringLiteral("Sound_SE_CountStart");
    case SEPlayCountUpDonw: return QStringLiteral("Sound_SE_CountUpDown");
    case SEPlayCountEnd: return QStringLiteral("Sound_SE_CountEnd");
    case SEPlayCoursorMove: return QStringLiteral("Sound_SE_CoursorMove");
    case SEPlayBeep01: return QStringLiteral("Sound_SE_Beep01");
    case SEPlayBeep02: return QStringLiteral("Sound_SE_Beep02");
    default: return QString();
    }
}

QString SoundEffectResourcePath(TSEPlayType type) {
    const QString name = SoundEffectResourceName(type);
    // An empty name gives an empty path, so callers can test for "no sound" with isEmpty().
    return name.isEmpty() ? QString() : QStringLiteral(":/sounds/") + name + QStringLiteral(".wav");
}

bool SubCounterSoundFor(TSubCounterPlaySEType request, TSEPlayType& sound) {
    switch (request) {
    case scpseAutoCountStart: sound = SEPlayCountStart; return true;
    case scpseCountUpDown: sound = SEPlayCountUpDonw; return true;
    case scpseAutoCountEndClear: sound = SEPlayCountEnd; return true;
    default: return false;
    }
}

// Flags only switch on: the same request added twice changes nothing, and scpseNone or any other
// value is ignored.
void TSubCounterSoundTally::add(TSubCounterPlaySEType request) {
    switch (request) {
    case scpseAutoCountStart: start = true; break;
    case scpseAutoCountEndClear: end = true; break;
    case scpseCountUpDown: upDown = true; break;
    default: break;
    }
}

// Example: a step and an end in the same tick give the end; adding a start to them gives the
// start.
TSubCounterPlaySEType TSubCounterSoundTally::result() const {
    if (start)
        return scpseAutoCountStart;
    if (end)
        return scpseAutoCountEndClear;
    if (upDown)
        return scpseCountUpDown;
    return scpseNone;
}
