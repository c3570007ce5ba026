#pragma once

#include "core/SharedTypes.h"

// The chip colours of the main window's slump graph, as the log settings windows copy them
// ("スランプグラフから背景色を参照する"). The slump graph belongs to the main window, which the
// history windows do not reach; the program hands them this view of it.
class ISlumpGraphColorSource {
public:
    virtual ~ISlumpGraphColorSource() = default;
    // The chip colour of a key; opaque black for keys without a colour of their own.
    virtual TAlphaColor GetBonusTypeColor(TSlumpGraphTargetBonusType key) const = 0;
};
