#pragma once

#include <QString>

// What the tags "[C1]" … "[C6]" and "[T1]" … "[T6]" of the speech link's messages stand for: the
// text each bonus counter of the main window shows at this moment and that counter's caption.
// The program implements it over the main window's items.
class IBouLinkCounterTexts {
public:
    virtual ~IBouLinkCounterTexts() = default;
    // index 0..5 for bonus counters 1..6.
    virtual QString BonusCounterText(int index) const = 0;
    virtual QString BonusCounterCaption(int index) const = 0;
};
