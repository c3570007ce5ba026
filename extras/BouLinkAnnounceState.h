#pragma once

// The speech link's announcement state. It holds a record, so it lives apart from the link's
// settings (BouLinkTypes.h), which the settings window and the program include.

#include "core/CaptureRecords.h"
#include "extras/BouLinkTypes.h"

#include <array>
#include <cstdint>

// What the hooks remember between calls; never stored.
struct TBouLinkAnnounceState {
    TGamesValue BouLastGamesCount{};
    // The last coin threshold announced, by TBouLinkCoinRecord.
    std::array<std::int32_t, kBouLinkCoinRecords> CheckPointValue{};
    // The coin-in total at which the next cycle message is due; 0: not set yet.
    std::int32_t UpdateLimitTotalCoinInCheckPointValue = 0;
    // The over-limit message was queued and the count is still above the limit.
    bool UpdateLimitTotalCoinInCheckLimitOver = false;
};
