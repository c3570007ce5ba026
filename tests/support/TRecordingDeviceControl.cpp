#include "tests/support/TRecordingDeviceControl.h"

void TRecordingDeviceControl::DataCapture_Error() {
    calls << QStringLiteral("DataCapture_Error");
    stopped = true;
}
void TRecordingDeviceControl::DataCapture_FT245_Stop() {
    calls << QStringLiteral("DataCapture_FT245_Stop");
    stopped = true;
}
void TRecordingDeviceControl::DataCapture_ComPort_Stop(bool showDeviceCheckMessage) {
    calls << (showDeviceCheckMessage ? QStringLiteral("DataCapture_ComPort_Stop(true)")
                                     : QStringLiteral("DataCapture_ComPort_Stop(false)"));
    stopped = true;
}
