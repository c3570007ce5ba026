#pragma once

#include <QString>

// The main window's three items that mirror one sub counter: its caption, its value and its
// ratio. The program implements it over the items of the main window's sub-counter layer.
class ISubCounterMainItems {
public:
    virtual ~ISubCounterMainItems() = default;
    // The caption's built-in text for normal play (the counter's name).
    virtual void SetCaptionDefaultText(const QString& text) = 0;
    virtual void SetCounterIntValue(int value) = 0;
    // A running automatic count lights the value item up; a stopped one shows it normally.
    virtual void SetCounterAutoCountLook(bool running) = 0;
    // The ratio; -2000 without a ratio base, -1000 with one while the value is 0 or less.
    virtual void SetRatioCounterValue(float value) = 0;
};
