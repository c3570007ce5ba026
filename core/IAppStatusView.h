#pragma once

#include "core/SharedTypes.h"

class QString;

// The status line and the capture indicator of the main window, as the shared status routines
// (AddAppStatusMessage, SetDataCaptureStatus, RefreshDataCaptureMenu) see them. The main window
// implements it and registers itself with SetAppStatusView.
class IAppStatusView {
public:
    virtual ~IAppStatusView() = default;
    // The status label's text (the newest line).
    virtual void setAppStatusText(const QString& line) = 0;
    // The status label's hint (the history, lines separated by CR LF).
    virtual void setAppStatusHint(const QString& hint) = 0;
    // The capture-state indicator: its fill colour and its text.
    virtual void setDataCaptureIndicator(TAlphaColor fill, const QString& text) = 0;
    // The main menu's capture start and stop entries.
    virtual void setDataCaptureMenuEnabled(bool startEnabled, bool stopEnabled) = 0;
};
