#pragma once

#include <QByteArray>

class IFormPlacement;

// The pin monitor's document (root "FormSetting_PinMonitor", file and archive part
// "FormPinMonitor.Setting"): section "Form" with the window's restored-state "Top", "Left" and
// "FirstTime" (the window's size is fixed), then section "Setting" with each forced signal's
// auto-clear switch and game count: "AutoClearBIG", "AutoClearBIGCount", "AutoClearREG",
// "AutoClearREGCount", "AutoClearART", "AutoClearARTCount".
//
// Callers hold FormSettingLock around each call (see FormSettingLock.h).

// The auto-clear controls of BIG, REG and ART, in that order.
struct TPinMonitorSettingValues {
    struct TAutoClear {
        bool Enabled = false;
        int Games = 5;
        bool operator==(const TAutoClear&) const = default;
    };
    TAutoClear AutoClear[3];
    bool operator==(const TPinMonitorSettingValues&) const = default;
};

// Replaces the buffer's content with the document.
void FormSetting_PinMonitor_DetailToStream(QByteArray& Stream, const IFormPlacement& form,
                                           const TPinMonitorSettingValues& values);
// Applies the placement to the window and reads the auto-clear controls into values, each key
// the document lacks taking its default (off, 5 games); the window clamps the counts to its
// boxes' range. False when the bytes are not a well-formed document: nothing is applied then.
bool FormSetting_PinMonitor_StreamToDetail(const QByteArray& Stream, IFormPlacement& form, bool RestorePosition,
                                           TPinMonitorSettingValues& values);
