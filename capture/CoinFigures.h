#pragma once

// Figures the engine shows that add or subtract counts, worked out in 64 bits so that no
// counts can overflow them, and clamped to what a counter shows.

#include "core/CaptureRecords.h"

#include <algorithm>
#include <cstdint>
#include <limits>

constexpr int ClampToInt(std::int64_t value) {
    return int(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Coins out minus coins in: the main window's total-coin figure.
constexpr int TotalCoinDifference(const TCoinsValue_New_d1& coins) {
    return ClampToInt(std::int64_t(coins.TotalCoinOut) - coins.TotalCoinIn);
}
