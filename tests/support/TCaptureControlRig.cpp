/*
 * Builds the capture rig. The harness takes the test model, and the FT245RL reader gets read
 * interval 2 and a calibration wait that returns at once. Each listed serial becomes a listed
 * device with a stored calibration. sendFromFt245 then pushes samples through the driver and waits
 * for the reader to drain them.
 */
#include "tests/support/TCaptureControlRig.h"

#include "capture/TDeviceListFile.h"
#include "capture/TSampleBuffer.h"
#include "capture/ThreadFT245RLRead.h"
#include "tests/support/SampleBytes.h"

TCaptureControlRig::TCaptureControlRig(const QStringList& serialNumbers)
    : control(*h.engine, driver, SharedSampleBuffer()) {
    h.apply(MakeTestMachineConfig());
    control.ft245().setReadInterval(2);
    // A calibration never waits here: it measures nothing.
    control.ft245().setCalibrationWait([](int) {});
    connectDevices(serialNumbers);
}

void TCaptureControlRig::connectDevices(const QStringList& serialNumbers) {
    QList<TFtdiDeviceEntry> devices;
    for (const QString& serial : serialNumbers) {
        devices.append({serial, QStringLiteral("FT245R USB FIFO")});
        // The calibration is stored at 2400 baud before the driver lists the device.
        TDeviceListFile::WriteCalibration(serial, DeviceSpeedType_2400, {1170, 0, 0});
    }
    driver.setDevices(devices);
}

bool TCaptureControlRig::sendFromFt245(const std::vector<std::uint8_t>& samples) {
    // Each sample is repeated kDecimation times. The wait gives up after 10000 ms and then returns
    // false.
    driver.queueBytes(DeviceBytes(samples, ThreadFT245RLRead::kDecimation));
    return driver.waitUntilTaken(10000);
}
