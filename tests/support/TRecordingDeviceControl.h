#pragma once

#include "capture/IDeviceControl.h"

#include <QStringList>

// Stands for the device window: records the start, stop and error operations the engine asks
// for, and answers with what the test sets.
class TRecordingDeviceControl : public IDeviceControl {
public:
    TDataDeviceType deviceType = dtComPort;
    QString serialNumber;
    bool running = false;
    bool driverUsable = true;
    QStringList connectedDevices; // serial numbers GetCanUseDeviceCount finds
    bool autoSelect = true;       // the settings let a single device be taken without asking
    QStringList calls;
    bool stopped = false;

    TDataDeviceType workTargetDataDeviceType() const override { return deviceType; }
    QString workTargetDeviceSerialNumber() const override { return serialNumber; }
    bool isWorkingDataReadThread() const override { return running; }
    bool FtdiDriverUsable() override { return driverUsable; }
    int GetCanUseDeviceCount() override;
    void DataCapture_FT245_Start(const QString& serial) override;
    void ShowDeviceSelectWindow() override;
    void DataCapture_Error() override;
    void DataCapture_FT245_Stop() override;
    void DataCapture_ComPort_Stop(bool showDeviceCheckMessage) override;
};
