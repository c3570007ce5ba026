#pragma once

#include "extras/SoundEffects.h"

#include <QList>

// Records the effect sounds asked for, in order.
class TRecordingSoundPlayer : public ISoundEffectPlayer {
public:
    QList<TSEPlayType> played;
    void PlaySEData(TSEPlayType PlayType) override { played << PlayType; }
};
