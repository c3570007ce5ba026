#pragma once

// The device logic of the capture device window: the devices that can be chosen, the device
// chosen or capturing, and capture start, stop and device error for both kinds of device (the
// FT245RL and the serial signal unit). It is the engine's IDeviceControl and reaches the
// engine's other neighbours through the engine's links. One for the whole run, created after
// the engine and destroyed before it. User-interface thread only.

#include "capture/CaptureDevices.h"
#include "capture/IDeviceControl.h"
#include "capture/TFT245RLDevice.h"
#include "capture/TSerialSignalUnit.h"

#include <QList>
#include <QObject>
#include <QString>

class IFtdiDriver;
class TForm_DataCapture;
struct TSampleBuffer;

class TCaptureDeviceControl : public QObject, public IDeviceControl {
    Q_OBJECT
public:
    // Becomes the engine's device control; the buffer is the one the engine takes from.
    TCaptureDeviceControl(TForm_DataCapture& engine, IFtdiDriver& driver, TSampleBuffer& buffer,
                          QObject* parent = nullptr);
    ~TCaptureDeviceControl() override; // stops a running capture

    TForm_DataCapture& engine() const { return m_engine; }
    TFT245RLDevice& ft245() { return m_ft245; }
    TSerialSignalUnit& serialUnit() { return m_serial; }

    // ---- IDeviceControl ------------------------------------------------------------------------
    TDataDeviceType workTargetDataDeviceType() const override { return m_targetType; }
    QString workTargetDeviceSerialNumber() const override { return m_targetId; }
    bool isWorkingDataReadThread() const override;
    bool FtdiDriverUsable() override;
    int GetCanUseDeviceCount() override;
    // Starts capture from that FT245RL; does nothing while a capture runs. A failure is told to
    // the user and capture stays stopped.
    void DataCapture_FT245_Start(const QString& serialNumber) override;
    void ShowDeviceSelectWindow() override;
    void DataCapture_Error() override;
    // Stops an FT245RL capture; does nothing unless one runs.
    void DataCapture_FT245_Stop() override;
    // Stops the serial unit's capture (the flag has no effect); does nothing while an FT245RL
    // captures.
    void DataCapture_ComPort_Stop(bool ShowDeviceCheckMessage) override;

    // Starts capture from the serial unit on that port ("ttyUSB0", or a device path); does
    // nothing while a capture runs.
    void DataCapture_ComPort_Start(const QString& portName);

    // The chosen device. While a capture runs it stays the capturing device: these do nothing.
    void setTargetDataDeviceType(TDataDeviceType type);
    void setTargetDataDeviceSerialNumber(const QString& deviceId);
    // The kind last started from the selection window (dtUnknown at first).
    TDataDeviceType workLastUseDevice = dtUnknown;
    // The FT245RL devices of the latest listing (at most 15).
    const QList<TDeviceInfo>& DeviceList() const { return m_deviceList; }

signals:
    // A device listing begins, and its result is in DeviceList().
    void deviceListScanning();
    void deviceListChanged();
    // The engine asks the user to choose the device.
    void deviceSelectWindowRequested();
    // A serial capture stopped: the no-data warning goes away.
    void comPortWarningHideRequested();

private:
    void reportStartFailure(TDeviceStartResult result);
    void captureStarted(TDataDeviceType type, const QString& deviceId, const QString& caption);
    void captureStopped();
    void stopByTargetKind();
    bool autoBackupEnabled() const;
    bool captureDeviceIdInCaption() const;

    TForm_DataCapture& m_engine;
    TFT245RLDevice m_ft245;
    TSerialSignalUnit m_serial;
    QList<TDeviceInfo> m_deviceList;
    TDataDeviceType m_targetType = dtUnknown;
    QString m_targetId;
    bool m_running = false; // DataReadThreadEnabled
    bool m_stopping = false;
};
