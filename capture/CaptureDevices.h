#pragma once

// The kinds of capture device, their settings and the messages the device windows show. The
// texts are the program's own; the windows and the status line take them from here.

#include <QString>
#include <QStringList>

#include "capture/TDataDeviceType.h"

// The baud rate set on an FT245RL; the ordinal is what DeviceList.dat stores.
enum TDeviceSpeedType {
    DeviceSpeedType_Unknow = 0,
    DeviceSpeedType_2400 = 1,
    DeviceSpeedType_4800 = 2,
    DeviceSpeedType_9600 = 3,
};

// The serial signal unit's output modes; only smcStopOutput and smcEmuFT245 send a command.
enum TSendModeCommand { smcStopOutput = 0, smcBinary = 1, smcText = 2, smcVerbose = 3, smcEmuFT245 = 4 };

// One listed FTDI device: its description string and its serial number, both as the device
// reports them (for display; keys and paths go through DeviceIdToken).
struct TDeviceInfo {
    QString DeviceType;
    QString DeviceSerialNumber;
};

enum class TDeviceStartResult {
    Started,
    AlreadyRunning,   // nothing was done
    SpeedTypeUnknown, // no baud rate gave a usable sample rate, even after a fresh calibration
    DeviceOpenFailed,
    ComPortOpenFailed,
    UnitCheckFailed, // the port opened but the unit did not answer with its name
};

// What to tell the user: a line for the status line, and the caption and text of the error
// dialog.
struct TDeviceMessage {
    QString statusText;
    QString caption;
    QString text;
};

// The message for a start that failed; empty texts for Started and AlreadyRunning.
TDeviceMessage DeviceStartFailureMessage(TDeviceStartResult result);
// The message after a device failed while capturing.
TDeviceMessage DeviceCaptureErrorMessage();
// The FTDI driver cannot be used: capture works only through the serial unit.
TDeviceMessage FtdiDriverUnusableMessage();
// A capture start refused because the games log or the bonus log cannot take more.
TDeviceMessage GamesLogFullAtStartMessage();
TDeviceMessage BonusLogFullAtStartMessage();

// The main window's caption while capturing; the device ID appears when withDeviceId.
QString MainFormCaptionFT245(const QString& serialNumber, bool withDeviceId);
QString MainFormCaptionComPort(const QString& portName, bool withDeviceId);

// The warning shown while the serial unit sends nothing: caption and its lines, top to bottom.
QString ComPortNoDataWarningCaption();
QStringList ComPortNoDataWarningLines();
