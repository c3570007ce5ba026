#pragma once

#include "core/SharedTypes.h"

#include <QString>

class IAppStatusView;
class IDataCaptureStateProvider;
class TAppStatusHistory;

// The main window's status line and capture indicator. These routines keep the history and
// the rules; they write through the registered view, and do nothing visible while none is
// registered (early start-up, tests). User-interface thread only.

// Registers the view (nullptr unregisters). Not owned.
void SetAppStatusView(IAppStatusView* view);
IAppStatusView* AppStatusView();
// Registers the counting engine's state (nullptr: there is no engine). Not owned.
void SetDataCaptureStateProvider(IDataCaptureStateProvider* provider);
IDataCaptureStateProvider* DataCaptureStateProvider();

// The program-wide history behind the status line.
TAppStatusHistory& AppStatusHistory();

// Writes "yy/MM/dd HH:mm:ss " + text to the status line and pushes it onto the history, whose
// lines become the hint.
void AddAppStatusMessage(const QString& text);
// Empties the history and the hint (the status text stays).
void ClearAppStatusMessages();

// What the capture indicator and the status line show for a capture state.
struct TDataCaptureStatusLook {
    bool valid = false; // false: the state is none of 0, 1, 2
    TAlphaColor fill = 0;
    QString indicatorText;
    QString message; // the status message, reason included
};
// State 0 stopped, 1 running, 2 error; a non-empty reason follows a full-width colon.
TDataCaptureStatusLook DataCaptureStatusLook(int state, const QString& reason);

// Shows the capture state on the indicator and the status line (any other state changes
// neither), then refreshes the capture menu.
void SetDataCaptureStatus(int state, const QString& reason = QString());

// Start is enabled when an engine exists, its model is usable and capture is not running; Stop
// when it runs. Without an engine both are disabled.
struct TDataCaptureMenuState {
    bool startEnabled = false;
    bool stopEnabled = false;
};
TDataCaptureMenuState DataCaptureMenuState(const IDataCaptureStateProvider* provider);
void RefreshDataCaptureMenu();
