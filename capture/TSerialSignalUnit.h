#pragma once

#include "capture/CaptureDevices.h"
#include "capture/TDeviceNameReply.h"

#include <QObject>
#include <QString>

class QSerialPort;
class QTimer;
struct TSampleBuffer;

// The serial signal unit "TQ-PulseLink" on a serial port: opening the port, checking that the
// unit answers with its name, switching its sample stream on and off, putting every received
// byte into the shared sample buffer as one sample, and the no-data watchdog. Everything runs
// on the user-interface thread. The device window owns one.
class TSerialSignalUnit : public QObject {
    Q_OBJECT
public:
    static constexpr int kBaudRate = 115200;
    static constexpr quint32 kReceiveCountCap = 100000;

    // The waits of the device check and the watchdog period.
    struct TTimings {
        int stopSettleMs = 100;  // after "/Stop", for the unit to fall silent
        int purgeSettleMs = 100; // after emptying the port's buffers
        int replyWaitMs = 200;   // for the whole name after "/DeviceName"
        int writeWaitMs = 500;   // at most, for a command to leave the port
        int watchdogMs = 5000;
    };

    explicit TSerialSignalUnit(TSampleBuffer& buffer, QObject* parent = nullptr);
    ~TSerialSignalUnit() override;

    void setTimings(const TTimings& timings);
    const TTimings& timings() const { return m_timings; }

    // Opens the port ("ttyUSB0", or a device path), checks the unit and starts its stream and
    // the watchdog. Returns AlreadyRunning while a serial capture runs; on a failure the port
    // is closed again and the caller shows the result's message.
    TDeviceStartResult DataCapture_ComPort_Start(const QString& portName);
    // Stops the stream ("/StopOutput" while the port is open), closes the port and ends the
    // watchdog. Always runs its steps. Samples already in the buffer stay there.
    void DataCapture_ComPort_Stop();

    // A serial capture is running (from a good start until the stop, also after the port
    // failed: the stop is still owed).
    bool isCapturing() const { return m_capturing; }
    bool isPortOpen() const;
    bool isWatchdogActive() const;
    // The port of the running capture; empty when none runs.
    QString capturingPortName() const { return m_capturing ? m_portName : QString(); }

    // Sends the command of the mode, ended by CR: "/StopOutput" and "/EmuFT245"; the other
    // modes send nothing, and nothing is sent while the port is closed.
    void SendModeCommand(TSendModeCommand mode);
    // On the open port: "/Stop", empty the buffers, "/DeviceName", and gather the answer for
    // replyWaitMs. True when the answer is exactly the unit's name.
    bool ComPortDeviceCheck();
    // The watchdog tick (run by the timer; public for tests).
    void Timer_ComPortDataReceiveCheckTimer();

    static QByteArray CommandBytes(const char* command);

signals:
    // A watchdog period passed without a byte: show the warning (every such period).
    void noDataWarning();
    // Bytes arrived during the last period: hide the warning.
    void dataReceiveResumed();
    // The port failed while capturing (unplugged, read or write error). The port is closed
    // already; what arrived before stays in the buffer. Connect it to the capture's error
    // handling, which runs DataCapture_ComPort_Stop and shows DeviceCaptureErrorMessage().
    void deviceError();

private:
    void onReadyRead();
    void onPortError(int error);
    void handlePortFailure();
    void send(const QByteArray& bytes);
    // Waits up to ms for bytes (they reach onReadyRead) without running the event loop;
    // stops early when until() holds.
    template <typename Pred> void waitForBytes(int ms, Pred until);
    void closePort();

    TSampleBuffer& m_buffer;
    QSerialPort* m_port;
    QTimer* Timer_ComPortDataReceiveCheck;
    TTimings m_timings;
    TDeviceNameReply m_reply;
    QString m_portName;
    quint32 ComPortReciveCount = 0;
    bool workNowDeviceChecking = false;
    bool m_capturing = false;
    bool m_portFailed = false;
    bool m_failureQueued = false;
};
