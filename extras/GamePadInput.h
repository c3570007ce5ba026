#pragma once

#include "extras/IGamePadPollSource.h"
#include "extras/SubCounterTypes.h"

// The direction and buttons of one reading. Without the hat: up when Y < 2048, right when
// X >= 63488, down when Y >= 63488, left when X < 2048, left winning over down over right over
// up. With the hat: 0 up, 9000 right, 18000 down, 27000 left, anything else (a diagonal or the
// resting hat) none; the stick is then ignored.
TGamePadButtonStatus GamePadStatusFromPosition(const TGamePadPosition& position, bool usePOV);

// The focus move of a direction: left -1, right +1, up -4, down +4 (0 for none).
int GamePadFocusDelta(std::uint32_t moveFlag);
