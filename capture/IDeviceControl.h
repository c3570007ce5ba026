#pragma once

// What the counting engine asks of the device window's logic (TCaptureDeviceControl): the
// device in use, whether capture runs, the start from the capture menu, and the stop and error
// operations that end a capture.

#include "capture/TDataDeviceType.h"

#include <QString>

class IDeviceControl {
public:
    virtual ~IDeviceControl() = default;

    virtual TDataDeviceType workTargetDataDeviceType() const = 0;
    // The device ID of the chosen or capturing device, as the device reports it (for display;
    // paths and keys take DeviceIdToken of it).
    virtual QString workTargetDeviceSerialNumber() const = 0;
    // Capture runs (either kind of device), or a calibration reads.
    virtual bool isWorkingDataReadThread() const = 0;

    // Whether the FTDI driver can be used on this machine at all.
    virtual bool FtdiDriverUsable() = 0;
    // Lists the FTDI devices; with exactly one and neither "open the list every time" nor "use
    // the serial unit" set, that device becomes the target. Returns the number listed.
    virtual int GetCanUseDeviceCount() = 0;
    virtual void DataCapture_FT245_Start(const QString& serialNumber) = 0;
    // Lets the user choose the device (the device selection window).
    virtual void ShowDeviceSelectWindow() = 0;

    // Stops and reports a device failure that reached the engine as a negative sample count.
    virtual void DataCapture_Error() = 0;
    virtual void DataCapture_FT245_Stop() = 0;
    virtual void DataCapture_ComPort_Stop(bool showDeviceCheckMessage) = 0;
};
