#pragma once

#include <QString>

// The main window's caption, which capture start sets (with the device ID when the settings ask
// for it). The main window implements it.
class IMainFormCaption {
public:
    virtual ~IMainFormCaption() = default;
    virtual void SetMainFormCaption(const QString& caption) = 0;
};
