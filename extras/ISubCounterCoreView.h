#pragma once

#include <QString>

struct TSubCounterSetting_NEW_v2;

// What a sub counter's rules tell its tile to show. The tile draws it and mirrors it into the
// main window's items.
class ISubCounterCoreView {
public:
    virtual ~ISubCounterCoreView() = default;
    // The value changed (or was set again): show it.
    virtual void ShowCounterValue(int value) = 0;
    // The ratio text and the value the ratio item gets.
    virtual void ShowCounterRatio(const QString& text, float itemValue) = 0;
    // An automatic count started or stopped.
    virtual void ShowAutoCountEnabled(bool running) = 0;
    // New settings: caption, mode text, buttons.
    virtual void ShowCounterSetting(const TSubCounterSetting_NEW_v2& setting) = 0;
};
