#pragma once

// What the counting engine asks of the device window (TForm_FT245RL): the device in use and the
// stop and error operations that end a capture.

#include "capture/TDataDeviceType.h"

class IDeviceControl {
public:
    virtual ~IDeviceControl() = default;

    virtual TDataDeviceType workTargetDataDeviceType() const = 0;
    // Stops and reports a device failure that reached the engine as a negative sample count.
    virtual void DataCapture_Error() = 0;
    virtual void DataCapture_FT245_Stop() = 0;
    virtual void DataCapture_ComPort_Stop(bool showDeviceCheckMessage) = 0;
};
