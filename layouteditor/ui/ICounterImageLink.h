#pragma once

#include <QSize>

// What the user digit-strip page and the digit-image picker ask of the layout editor after a
// strip or a choice changed.
class ICounterImageLink {
public:
    virtual ~ICounterImageLink() = default;
    // Every bound counter page reads its counter again, then every counter of the item layers
    // is drawn again.
    virtual void CounterImageRefresh() = 0;
    // Every counter's digit-image choices that name an empty entry fall back to the first
    // built-in strip.
    virtual void UserCounterImageIndexUsableCheck() = 0;
    // The largest glyph the counters that use digit-image entry `index` (in any of their looks)
    // show, each stretching its digits over its area: what a strip read for them needs to hold.
    virtual QSize LargestGlyphShown(int index) const = 0;
};
