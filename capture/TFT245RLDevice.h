#pragma once

#include "capture/CaptureDevices.h"

#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class IFtdiDriver;
class ThreadFT245RLRead;
struct TSampleBuffer;

// The device logic of FT245RL capture: listing the devices, the per-device speed calibration
// kept in DeviceList.dat, and capture start and stop. The device window owns one and reports
// what the start results ask for. Runs on the user-interface thread; only the reader thread
// it starts works elsewhere.
class TFT245RLDevice : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxListedDevices = 15;
    static constexpr int kCalibrationMs = 3040; // reading time per baud rate
    static constexpr int kCalibrationTimeoutMs = 3000;
    static constexpr int kRateWindowLow = 1041; // samples a second a usable speed gives
    static constexpr int kRateWindowHigh = 1269;

    explicit TFT245RLDevice(IFtdiDriver& driver, TSampleBuffer& buffer, QObject* parent = nullptr);
    ~TFT245RLDevice() override; // stops a running capture

    IFtdiDriver& driver() const { return m_driver; }

    // The usable devices in the driver's order: both strings non-empty (serial number cut to
    // 16 characters, description to 64), at most kMaxListedDevices. Empty when the driver
    // cannot list.
    QList<TDeviceInfo> ListUsableDevices();
    // The serial number to start without asking the user: the only listed device, when neither
    // "open the list every time" nor "use the serial unit" is set; empty otherwise.
    static QString AutoSelectedSerialNumber(const QList<TDeviceInfo>& devices, bool openListEveryTime,
                                            bool useComPortDevice);

    // The speed type the three measured rates (at 2400, 4800, 9600 baud) give: the last speed
    // whose rate lies in kRateWindowLow..kRateWindowHigh, or DeviceSpeedType_Unknow.
    static TDeviceSpeedType SpeedTypeFromRates(const std::array<int, 3>& rates);
    // 2400, 4800, 9600 for speed types 1..3; 0 otherwise.
    static int BaudRateOf(TDeviceSpeedType speedType);

    // Reads the device at that speed for kCalibrationMs and returns the samples kept a second
    // (the count over three seconds); 0 when the device does not open or capture runs.
    int FT245RL_CheckDeviceReadCount(const QString& serialNumber, TDeviceSpeedType speedType);
    // Measures all three speeds and stores the result in DeviceList.dat; returns the speed
    // type found. The device counts as reading throughout.
    TDeviceSpeedType FT245RL_NewDeviceAddToList(const QString& serialNumber);
    // The stored speed type, calibrating a device that is not in DeviceList.dat yet.
    TDeviceSpeedType FT245RL_DeviceSpeedTypeCheck(const QString& serialNumber);

    // Opens the device, sets it up and starts the reader thread. A start while the reader
    // runs does nothing. On a failure nothing stays open; the caller shows the result's
    // message (DeviceStartFailureMessage).
    TDeviceStartResult DataCapture_FT245_Start(const QString& serialNumber);
    // Stops the reader thread, moves what the driver still holds into the buffer and closes the
    // device; does nothing unless capturing.
    void DataCapture_FT245_Stop();
    // An FT245RL capture is running.
    bool isCapturing() const { return m_capturing; }
    // The reader thread runs, or a calibration is under way.
    bool isReading() const;
    // The serial number of the running capture; empty when none runs.
    QString capturingSerialNumber() const { return m_capturing ? m_serialNumber : QString(); }

    // For tests and for a window that keeps painting: how the user-interface thread waits
    // while a calibration reads (by default it sleeps), and how long it reads per speed.
    void setCalibrationWait(std::function<void(int ms)> wait);
    void setCalibrationMs(int ms) { m_calibrationMs = ms; }
    void setReadInterval(unsigned ms) { m_readInterval = ms; }

signals:
    // A calibration shows its window between these; step 1..3 is the speed being measured.
    void calibrationStarted();
    void calibrationStep(int step);
    void calibrationFinished();

private:
    bool openAndSetUp(const QString& serialNumber, TDeviceSpeedType speedType, bool withTimeouts);
    void startReader();
    void stopReader();

    IFtdiDriver& m_driver;
    TSampleBuffer& m_buffer;
    std::unique_ptr<ThreadFT245RLRead> m_reader;
    std::function<void(int)> m_wait;
    int m_calibrationMs = kCalibrationMs;
    unsigned m_readInterval;
    bool m_capturing = false;
    bool m_calibrating = false;
    QString m_serialNumber;
};
