/*
 * Logs each device operation by name in calls. The stop and error operations also set stopped, and
 * the device count can select a device.
 */
#include "tests/support/TRecordingDeviceControl.h"

int TRecordingDeviceControl::GetCanUseDeviceCount() {
    calls << QStringLiteral("GetCanUseDeviceCount");
    // With exactly one connected device and autoSelect set, counting also makes that device the
    // FT245 target, so later work-target queries return it. With zero or several devices the
    // target is left unchanged.
    if (connectedDevices.size() == 1 && autoSelect) {
        deviceType = dtFT245;
        serialNumber = connectedDevices.first();
    }
    // The count is the list size; for example, two serial numbers give 2 and select nothing.
    return int(connectedDevices.size());
}
void TRecordingDeviceControl::DataCapture_FT245_Start(const QString& serial) {
    calls << QStringLiteral("DataCapture_FT245_Start:") + serial;
}
void TRecordingDeviceControl::ShowDeviceSelectWindow() { calls << QStringLiteral("ShowDeviceSelectWindow"); }
void TRecordingDeviceControl::DataCapture_Error() {
    calls << QStringLiteral("DataCapture_Error");
    stopped = true;
}
void TRecordingDeviceControl::DataCapture_FT245_Stop() {
    calls << QStringLiteral("DataCapture_FT245_Stop");
    stopped = true;
}
void TRecordingDeviceControl::DataCapture_ComPort_Stop(bool showDeviceCheckMessage) {
    // The flag is part of the logged name, so tests can tell the two kinds of stop apart.
    calls << (showDeviceCheckMessage ? QStringLiteral("DataCapture_ComPort_Stop(true)")
                                     : QStringLiteral("DataCapture_ComPort_Stop(false)"));
    stopped = true;
}
