#pragma once

// The engine with its recording neighbours, the real device control over the fake FTDI driver
// and the shared sample buffer, in a temporary program folder.

#include "capture/TCaptureDeviceControl.h"
#include "tests/support/TEngineHarness.h"
#include "tests/support/TFakeFtdiDriver.h"
#include "tests/support/TTempAppPath.h"

class TCaptureControlRig {
public:
    TTempAppPath app;
    TEngineHarness h;
    TFakeFtdiDriver driver;
    TCaptureDeviceControl control;

    // The connected FT245RLs, each calibrated before (2400 baud), and a usable model.
    explicit TCaptureControlRig(const QStringList& serialNumbers = {});
    // The devices connected now (calibrated as above).
    void connectDevices(const QStringList& serialNumbers);
    // The FT245RL sends these samples (sixteen bytes each); returns once the reader has put them
    // all into the shared buffer.
    bool sendFromFt245(const std::vector<std::uint8_t>& samples);
};
