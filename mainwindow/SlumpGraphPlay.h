#pragma once

// Kept apart from SlumpGraph.h, which the display item and the layout editor's pages include: only
// the code that fills or reads a play needs the records.

#include "core/CaptureRecords.h"

#include <array>

// The play the graph is drawn from, read in place.
struct TSlumpGraphPlay {
    const TBonusLogData* BonusLog = nullptr;
    int BonusLogCount = 0;
    int NowGames1st = 0;
    TBonusModeLog100Games NowSection{};
    // The bonus kind (0..14) of counters 1..6 in the model in use; -1 without a model.
    std::array<int, 6> CounterKinds{};
};
