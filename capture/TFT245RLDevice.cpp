/*
 * Wraps the FTDI driver for FT245RL devices: listing, a three-speed calibration kept in
 * DeviceList.dat, and capture. A start resolves the stored speed type, calibrating when none is
 * stored or it is unknown. It then opens the chip at that baud rate in bit-bang input mode and
 * runs a ThreadFT245RLRead that fills the shared sample buffer. Calibration uses the same
 * open-and-reader path for each speed and empties the buffer afterwards. m_capturing marks a real
 * capture and m_calibrating a calibration under way; isReading covers both, and a live reader too.
 */
#include "capture/TFT245RLDevice.h"

#include "capture/IFtdiDriver.h"
#include "capture/TDeviceListFile.h"
#include "capture/TSampleBuffer.h"
#include "capture/ThreadFT245RLRead.h"

#include <QScopedValueRollback>
#include <QThread>

#include <vector>

namespace {
// The listing cuts the driver's strings to these lengths before it tests them for emptiness.
constexpr int kSerialLength = 16;
constexpr int kDescriptionLength = 64;
} // namespace

TFT245RLDevice::TFT245RLDevice(IFtdiDriver& driver, TSampleBuffer& buffer, QObject* parent)
    : QObject(parent), m_driver(driver), m_buffer(buffer),
      m_wait([](int ms) { QThread::msleep(static_cast<unsigned long>(ms)); }),
      m_readInterval(ThreadFT245RLRead::kDefaultInterval) {}

// stopReader also ends a reader that runs without the capturing flag set, which the capture stop
// would skip.
TFT245RLDevice::~TFT245RLDevice() {
    DataCapture_FT245_Stop();
    stopReader();
}

void TFT245RLDevice::setCalibrationWait(std::function<void(int)> wait) { m_wait = std::move(wait); }

// A calibration counts as reading even between its three measurements, when no reader object
// exists.
bool TFT245RLDevice::isReading() const { return m_calibrating || (m_reader && m_reader->isRunning()); }

QList<TDeviceInfo> TFT245RLDevice::ListUsableDevices() {
    QList<TFtdiDeviceEntry> entries;
    QList<TDeviceInfo> devices;
    if (!m_driver.ListDevices(entries))
        return devices;
    for (const TFtdiDeviceEntry& e : entries) {
        const QString serial = e.serialNumber.left(kSerialLength);
        const QString description = e.description.left(kDescriptionLength);
        // An entry with an empty serial number or description is skipped and does not count toward
        // the limit.
        if (serial.isEmpty() || description.isEmpty())
            continue;
        devices.append({description, serial});
        // Listing stops at 15 usable entries; the driver's later entries are not looked at.
        if (devices.size() == kMaxListedDevices)
            break;
    }
    return devices;
}

QString TFT245RLDevice::AutoSelectedSerialNumber(const QList<TDeviceInfo>& devices, bool openListEveryTime,
                                                 bool useComPortDevice) {
    // With no device, two or more devices, or either option set, the user must choose, so the
    // result is empty.
    if (devices.size() != 1 || openListEveryTime || useComPortDevice)
        return {};
    return devices.first().DeviceSerialNumber;
}

TDeviceSpeedType TFT245RLDevice::SpeedTypeFromRates(const std::array<int, 3>& rates) {
    TDeviceSpeedType type = DeviceSpeedType_Unknow;
    const TDeviceSpeedType speeds[3] = {DeviceSpeedType_2400, DeviceSpeedType_4800, DeviceSpeedType_9600};
    // A later speed overwrites an earlier one. Rates 1200, 0, 1100 give DeviceSpeedType_9600. With
    // 1000, 1300, 0 no rate lies in 1041..1269, and the result stays unknown.
    for (int i = 0; i < 3; ++i) {
        const int r = rates[std::size_t(i)];
        if (r >= kRateWindowLow && r <= kRateWindowHigh)
            type = speeds[i];
    }
    return type;
}

int TFT245RLDevice::BaudRateOf(TDeviceSpeedType speedType) {
    switch (speedType) {
    case DeviceSpeedType_2400: return 2400;
    case DeviceSpeedType_4800: return 4800;
    case DeviceSpeedType_9600: return 9600;
    case DeviceSpeedType_Unknow: break;
    }
    return 0;
}

bool TFT245RLDevice::openAndSetUp(const QString& serialNumber, TDeviceSpeedType speedType, bool withTimeouts) {
    const int baud = BaudRateOf(speedType);
    // An unknown speed type gives baud 0 and fails before any open is tried.
    if (baud == 0 || !m_driver.OpenBySerialNumber(serialNumber))
        return false;
    // A chip that refuses its set-up would deliver no usable samples: treat it as not opened.
    const bool ok = m_driver.ResetDevice() &&
                    (!withTimeouts || m_driver.SetTimeouts(kCalibrationTimeoutMs, kCalibrationTimeoutMs)) &&
                    m_driver.SetBitBangAllInputs() && m_driver.SetBaudRate(baud);
    // The open succeeded, so a refused set-up closes the device again; the caller sees a plain
    // failure with nothing left open.
    if (!ok)
        m_driver.Close();
    return ok;
}

void TFT245RLDevice::startReader() {
    // The reader takes the current read interval, so setReadInterval affects only readers started
    // after it.
    m_reader = std::make_unique<ThreadFT245RLRead>(m_driver, m_buffer, m_readInterval);
    m_reader->Start();
}

void TFT245RLDevice::stopReader() {
    if (m_reader) {
        m_reader->Stop();
        m_reader.reset();
    }
}

int TFT245RLDevice::FT245RL_CheckDeviceReadCount(const QString& serialNumber, TDeviceSpeedType speedType) {
    // With a reader present, capture or another measurement is reading, so 0 is returned without
    // touching the device.
    if (m_reader || !openAndSetUp(serialNumber, speedType, true))
        return 0;
    startReader();
    // The reader fills the shared buffer while this thread waits. With the default 3040 ms, a
    // count of 3450 samples gives 1150 a second.
    m_wait(m_calibrationMs);
    const int count = m_buffer.Count();
    stopReader();
    // The reader is stopped before the device is closed, so its last read happens on an open
    // device.
    m_driver.Close();
    // The calibration's samples are not play data.
    m_buffer.Reset();
    // An error count (negative) gives 0 here, as the division truncates toward zero.
    return count / 3;
}

TDeviceSpeedType TFT245RLDevice::FT245RL_NewDeviceAddToList(const QString& serialNumber) {
    // Never while the device reads: the measurements would all come out 0 and overwrite what
    // is stored.
    if (isReading())
        return DeviceSpeedType_Unknow;
    // The notice lets pending events through between the steps: the device stays busy for the
    // whole calibration, so a start asked for meanwhile is refused rather than run inside it.
    const QScopedValueRollback calibrating(m_calibrating, true);
    // Listeners show a progress window; the step numbers 1..3 follow the speeds 2400, 4800 and
    // 9600 below.
    emit calibrationStarted();
    std::array<int, 3> rates{0, 0, 0};
    const TDeviceSpeedType speeds[3] = {DeviceSpeedType_2400, DeviceSpeedType_4800, DeviceSpeedType_9600};
    for (int i = 0; i < 3; ++i) {
        emit calibrationStep(i + 1);
        // Each measurement opens and closes the device by itself; a failed open leaves that rate
        // 0.
        rates[std::size_t(i)] = FT245RL_CheckDeviceReadCount(serialNumber, speeds[i]);
    }
    emit calibrationFinished();
    const TDeviceSpeedType type = SpeedTypeFromRates(rates);
    // Even an unknown result is stored along with its rates, unless the serial number is empty, so
    // a later FT245RL_DeviceSpeedTypeCheck finds the key present.
    TDeviceListFile::WriteCalibration(serialNumber, type, rates);
    return type;
}

TDeviceSpeedType TFT245RLDevice::FT245RL_DeviceSpeedTypeCheck(const QString& serialNumber) {
    // With no file at all, calibrating first also creates the file, as WriteCalibration makes it
    // when missing.
    if (!TDeviceListFile::Exists())
        FT245RL_NewDeviceAddToList(serialNumber);
    // -1 marks a missing key, since stored types lie in 0..3.
    int stored = TDeviceListFile::ReadSpeedType(serialNumber, -1);
    if (stored < 0) {
        FT245RL_NewDeviceAddToList(serialNumber);
        // After a calibration that stored nothing (an empty serial number or a failed write), the
        // default 0 falls to the unknown branch below.
        stored = TDeviceListFile::ReadSpeedType(serialNumber, 0);
    }
    // Any other stored value, such as a hand-edited 7, gives unknown.
    switch (stored) {
    case DeviceSpeedType_2400:
    case DeviceSpeedType_4800:
    case DeviceSpeedType_9600: return TDeviceSpeedType(stored);
    default: return DeviceSpeedType_Unknow;
    }
}

TDeviceStartResult TFT245RLDevice::DataCapture_FT245_Start(const QString& serialNumber) {
    if (isReading())
        return TDeviceStartResult::AlreadyRunning;
    TDeviceSpeedType type = FT245RL_DeviceSpeedTypeCheck(serialNumber);
    // A device just calibrated with no usable speed is measured once more before the start gives
    // up.
    if (type == DeviceSpeedType_Unknow) {
        FT245RL_NewDeviceAddToList(serialNumber);
        type = FT245RL_DeviceSpeedTypeCheck(serialNumber);
    }
    if (type == DeviceSpeedType_Unknow)
        return TDeviceStartResult::SpeedTypeUnknown;
    // Timeouts are set only for calibration reads; a capture opens without them.
    if (!openAndSetUp(serialNumber, type, false))
        return TDeviceStartResult::DeviceOpenFailed;
    startReader();
    // The capturing flag is set only after the reader starts, so any earlier failure leaves it
    // false and a stop does nothing.
    m_capturing = true;
    m_serialNumber = serialNumber;
    return TDeviceStartResult::Started;
}

void TFT245RLDevice::DataCapture_FT245_Stop() {
    if (!m_capturing)
        return;
    // The reader is stopped first, so the drain below is the only read and does not run beside it.
    stopReader();
    // What the device sent since the reader's last tick still waits in the driver: take it
    // before closing, so that the stop's last processing run counts it too.
    std::vector<std::uint8_t> workArea(ThreadFT245RLRead::kReadLimit);
    ThreadFT245RLRead::ReadTick(m_driver, m_buffer, workArea.data());
    m_driver.Close();
    m_capturing = false;
    m_serialNumber.clear();
}
