/*
 * Starts and stops capture from an FT245 unit or a serial port, and tells the engine's linked
 * parts. A start sets the engine's waiting samples aside and starts the unit; captureStarted then
 * records the target, writes full backups and starts the timers. A stop halts the processing
 * timer, stops the unit and counts the remaining samples; captureStopped then writes the last
 * backup and clears the target. A serial device error ends capture through DataCapture_Error.
 */
#include "capture/TCaptureDeviceControl.h"

#include "capture/IAutoBackup.h"
#include "capture/ICaptureSettings.h"
#include "capture/ICaptureTools.h"
#include "capture/IFtdiDriver.h"
#include "capture/IMainFormCaption.h"
#include "capture/IUserPrompt.h"
#include "capture/TForm_DataCapture.h"

#include <QScopedValueRollback>

TCaptureDeviceControl::TCaptureDeviceControl(TForm_DataCapture& engine, IFtdiDriver& driver, TSampleBuffer& buffer,
                                             QObject* parent)
    : QObject(parent), m_engine(engine), m_ft245(driver, buffer), m_serial(buffer) {
    // The links are read by value, only the device entry is changed, and they are written back, so
    // the other links are kept.
    TEngineLinks links = m_engine.links();
    links.device = this;
    m_engine.setLinks(links);
    // An unplugged unit or a failing port ends the capture as any device error does.
    connect(&m_serial, &TSerialSignalUnit::deviceError, this, &TCaptureDeviceControl::DataCapture_Error);
}

TCaptureDeviceControl::~TCaptureDeviceControl() {
    // A running capture is stopped before the link is dropped; the link is cleared only while it
    // still points here, so another controller's entry is left alone.
    if (m_running)
        stopByTargetKind();
    if (m_engine.links().device == this) {
        TEngineLinks links = m_engine.links();
        links.device = nullptr;
        m_engine.setLinks(links);
    }
}

// Busy while capture runs or the FT245 reader still reads; both target setters below do nothing
// while busy.
bool TCaptureDeviceControl::isWorkingDataReadThread() const { return m_running || m_ft245.isReading(); }

bool TCaptureDeviceControl::FtdiDriverUsable() { return m_ft245.driver().IsAvailable(); }

void TCaptureDeviceControl::setTargetDataDeviceType(TDataDeviceType type) {
    if (!isWorkingDataReadThread())
        m_targetType = type;
}

void TCaptureDeviceControl::setTargetDataDeviceSerialNumber(const QString& deviceId) {
    if (!isWorkingDataReadThread())
        m_targetId = deviceId;
}

bool TCaptureDeviceControl::autoBackupEnabled() const {
    const ICaptureSettings* settings = m_engine.links().settings;
    return settings && settings->DataAutoBackupEnabled();
}

int TCaptureDeviceControl::GetCanUseDeviceCount() {
    // Clears the chosen ID, then lists the devices between the two signals; when
    // AutoSelectedSerialNumber gives a serial, that FT245 unit becomes the target. The count of
    // all listed devices is returned either way.
    setTargetDataDeviceSerialNumber(QString());
    emit deviceListScanning();
    m_deviceList = m_ft245.ListUsableDevices();
    emit deviceListChanged();
    const ICaptureSettings* settings = m_engine.links().settings;
    const QString only = TFT245RLDevice::AutoSelectedSerialNumber(
        m_deviceList, settings && settings->CaptureDeviceList_DeviceListOpenEveryTime(),
        settings && settings->CaptureDeviceList_UseComPortDevice());
    if (!only.isEmpty()) {
        setTargetDataDeviceType(dtFT245);
        setTargetDataDeviceSerialNumber(only);
    }
    return int(m_deviceList.size());
}

void TCaptureDeviceControl::ShowDeviceSelectWindow() { emit deviceSelectWindowRequested(); }

void TCaptureDeviceControl::reportStartFailure(TDeviceStartResult result) {
    const TDeviceMessage m = DeviceStartFailureMessage(result);
    // A result whose message has no text is reported nowhere; without a prompt link nothing is
    // shown either.
    if (m.text.isEmpty())
        return;
    if (IUserPrompt* prompt = m_engine.links().prompt) {
        prompt->AddAppStatusMessage(m.statusText);
        prompt->ShowMsgDialog(mmdtError, m.caption, m.text);
    }
}

bool TCaptureDeviceControl::captureDeviceIdInCaption() const {
    const ICaptureSettings* settings = m_engine.links().settings;
    return settings && settings->CaptureDeviceList_AddDeviceIDToMainFormCaption();
}

void TCaptureDeviceControl::DataCapture_FT245_Start(const QString& serialNumber) {
    if (isWorkingDataReadThread())
        return;
    // Waiting samples are set aside before the unit starts; a failed start leaves the target and
    // the running flag as they were.
    m_engine.SetAsideWaitingSamples();
    const TDeviceStartResult result = m_ft245.DataCapture_FT245_Start(serialNumber);
    if (result == TDeviceStartResult::Started)
        captureStarted(dtFT245, serialNumber, MainFormCaptionFT245(serialNumber, captureDeviceIdInCaption()));
    else
        reportStartFailure(result);
}

void TCaptureDeviceControl::DataCapture_ComPort_Start(const QString& portName) {
    if (isWorkingDataReadThread())
        return;
    m_engine.SetAsideWaitingSamples();
    const TDeviceStartResult result = m_serial.DataCapture_ComPort_Start(portName);
    if (result == TDeviceStartResult::Started)
        captureStarted(dtComPort, portName, MainFormCaptionComPort(portName, captureDeviceIdInCaption()));
    else
        reportStartFailure(result);
}

// What a start does once the device delivers, for both kinds.
void TCaptureDeviceControl::captureStarted(TDataDeviceType type, const QString& deviceId, const QString& caption) {
    // The links are read once; the target and the running flag are set before any linked part is
    // told.
    const TEngineLinks links = m_engine.links();
    m_targetType = type;
    m_targetId = deviceId;
    m_running = true;
    // The backup timer is stopped so that it cannot fire while both slots, 0 and 1, are cleared
    // and written in full.
    m_engine.Timer_AutoBackup.stop();
    const bool backupOn = autoBackupEnabled() && links.backup;
    if (backupOn) {
        for (int slot = 0; slot < 2; ++slot) {
            links.backup->ClearAutoBackupFolder(deviceId, slot);
            links.backup->WriteAutoBackupFull(deviceId, slot);
        }
    }
    if (links.tools)
        links.tools->PinMonitor_SetDataCaptureSkipCountText(QString());
    m_engine.Timer_DataProcessMain.start();
    if (links.prompt)
        links.prompt->SetDataCaptureStatus(dcsRunning, deviceId);
    if (links.caption)
        links.caption->SetMainFormCaption(caption);
    // The backup period starts now, after the full backups.
    m_engine.Timer_AutoBackup.stop();
    if (backupOn)
        m_engine.Timer_AutoBackup.start();
    if (links.settings)
        links.settings->ReflectSettings();
    if (links.prompt)
        links.prompt->PlayMessageBeep(0);
    if (links.tools)
        links.tools->SignalCheckStart();
}

void TCaptureDeviceControl::DataCapture_FT245_Stop() {
    if (m_stopping || !m_ft245.isCapturing())
        return;
    // m_stopping stays true until return, so a stop reached again from inside these calls returns
    // at once; the processing timer stops before the unit so that it no longer drives sample
    // processing.
    const QScopedValueRollback stopping(m_stopping, true);
    m_engine.Timer_DataProcessMain.stop();
    m_ft245.DataCapture_FT245_Stop();
    // The reader has ended: what it delivered last is counted before capture is over.
    m_engine.ProcessRemainingSamples();
    m_running = false;
    captureStopped();
}

void TCaptureDeviceControl::DataCapture_ComPort_Stop(bool) {
    // Unlike the FT245 stop, this goes ahead when nothing runs; it returns only while a stop is
    // under way or another kind of device runs. The bool is not used.
    if (m_stopping || (m_running && m_targetType != dtComPort))
        return;
    const QScopedValueRollback stopping(m_stopping, true);
    m_serial.DataCapture_ComPort_Stop();
    emit comPortWarningHideRequested();
    m_engine.Timer_DataProcessMain.stop();
    m_engine.ProcessRemainingSamples();
    m_running = false;
    captureStopped();
}

// What a stop does once the device has stopped, for both kinds.
void TCaptureDeviceControl::captureStopped() {
    const TEngineLinks links = m_engine.links();
    // The status still carries the device ID, which is cleared only after the last backup has used
    // it.
    if (links.prompt)
        links.prompt->SetDataCaptureStatus(dcsStopped, m_targetId);
    if (links.tools)
        links.tools->SignalCheckEnd();
    m_engine.Timer_AutoBackup.stop();
    // The closing backup needs a non-empty ID, so a stop with no target writes none.
    if (autoBackupEnabled() && links.backup && !m_targetId.isEmpty())
        links.backup->WriteAutoBackup(m_targetId);
    m_targetId.clear();
    if (links.settings)
        links.settings->ReflectSettings();
}

void TCaptureDeviceControl::stopByTargetKind() {
    // Other device types have nothing to stop.
    switch (m_targetType) {
    case dtFT245: DataCapture_FT245_Stop(); break;
    case dtComPort: DataCapture_ComPort_Stop(false); break;
    default: break;
    }
}

void TCaptureDeviceControl::DataCapture_Error() {
    // The stop runs first, so the error status replaces the stopped status it sets; SignalCheckEnd
    // is called here as well for the case in which no stop ran.
    stopByTargetKind();
    const TEngineLinks links = m_engine.links();
    if (links.tools)
        links.tools->SignalCheckEnd();
    if (links.prompt) {
        // The stop has cleared the device ID: the error shows without it.
        links.prompt->SetDataCaptureStatus(dcsError, m_targetId);
        const TDeviceMessage m = DeviceCaptureErrorMessage();
        links.prompt->ShowMsgDialog(mmdtError, m.caption, m.text);
    }
    // Cleared here too, since the stop may not have run.
    m_targetId.clear();
}
