#pragma once

// One step of a counter's blink cycle, apart from the drawing, so that the cycle can be followed
// step by step. The counter applies the result: the phase state, then the replay of its value,
// then the return to normal, each as a state write that redraws.

#include "core/CaptureTypes.h"

#include <optional>

struct TCounterBlinkStep {
    // cbtInit: the counter's state field becomes citNormal without drawing; nothing else happens.
    bool InitOnly = false;
    // The state this step shows, if it shows one.
    std::optional<TCounterImageType> PhaseState;
    // Show the value again after PhaseState (on phases when the effect replays at blink on).
    bool ReplayValue = false;
    // The cycle ended in this step: show citNormal after the phase.
    bool EndToNormal = false;
    // The step changed the mode records (the counter then refreshes its shadow).
    bool Stepped = false;
};

// Advances `current` (the mode in force) by one step and copies it into `last`.
TCounterBlinkStep ExecuteCounterBlinkStep(TCounterBlinkMode& current, TCounterBlinkMode& last, bool replayAtBlinkOn);
