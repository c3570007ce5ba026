#pragma once

#include "capture/IDeviceControl.h"

#include <QStringList>

// Stands for the device window: records the stop and error operations the engine asks for.
class TRecordingDeviceControl : public IDeviceControl {
public:
    TDataDeviceType deviceType = dtComPort;
    QStringList calls;
    bool stopped = false;

    TDataDeviceType workTargetDataDeviceType() const override { return deviceType; }
    void DataCapture_Error() override;
    void DataCapture_FT245_Stop() override;
    void DataCapture_ComPort_Stop(bool showDeviceCheckMessage) override;
};
