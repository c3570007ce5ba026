#pragma once

#include "layoutfile/LayoutTables.h"

// The key table of each item kind, one source file per kind (LayoutKeys_<Kind>.cpp).
std::span<const TLayoutRow> GeneralRows();
std::span<const TLayoutRow> WindowClientRows();
std::span<const TLayoutRow> CounterValueRows();
std::span<const TLayoutRow> CounterRatioRows();
std::span<const TLayoutRow> UserCounterImageRows();
