#pragma once

#include <QString>

class ILayoutFileLink;

// What the program settings window asks of other windows. Each is implemented by the window
// named beside it; the program wires them once those windows exist, and a link that is still
// null is a window that does not exist yet: its step is passed over.

// The capture engine (TForm_DataCapture).
class IEnvironmentalCaptureLink {
public:
    virtual ~IEnvironmentalCaptureLink() = default;
    // Capture is running (NowDataCaptureRunning).
    virtual bool NowDataCaptureRunning() const = 0;
    // The automatic backup timer (Timer_AutoBackup).
    virtual void SetAutoBackupTimerEnabled(bool enabled) = 0;
    virtual void SetAutoBackupTimerInterval(int milliseconds) = 0;
    // Loads a model-definition file (full path) and makes it the one in use; false when it is
    // not usable. The engine reports the failure itself.
    virtual bool LoadDataCaptureMachineConfig(const QString& ConfigFileName) = 0;
    virtual void DataCapture_Start() = 0;
};

// The capture device window (TForm_FT245RL): whether its reader runs, for capture or for a
// calibration. The backup settings cannot change meanwhile.
class IDataReadThreadState {
public:
    virtual ~IDataReadThreadState() = default;
    virtual bool DataReadThreadEnabled() const = 0;
};

// The coin-in/out signal watchdog (TForm_SignalCheckGames).
class ISignalCheckGamesLink {
public:
    virtual ~ISignalCheckGamesLink() = default;
    virtual void SetUpdateConfirmationInterval(int NewValue) = 0; // seconds
    virtual void SignalCheckValueUpdate() = 0;                    // re-arm
    virtual void SetUpdateConfirmationFormShowPlaySoundType(int NewValue) = 0;
    // The watchdog's UpdateConfirmationEnabled.
    virtual void SetUpdateConfirmationEnabled(bool enabled) = 0;
};

// The speech link's settings window (TForm_BouLink_Setting).
class IBouLinkSettingLink {
public:
    virtual ~IBouLinkSettingLink() = default;
    // Reads a speech-link settings file (full path) and applies it without starting the link;
    // false when it could not be read.
    virtual bool BouLinkSetting_LoadFromFile(const QString& LoadFileName) = 0;
    // Whether the link is switched on.
    virtual bool BouLinkEnabled() const = 0;
    // The link's start/stop button: switches the link on or off.
    virtual void Button_BouLink_LinkStartEndClick() = 0;
};

// The data-file manager (TForm_DataFileManager).
class IDataFileManagerStartupLink {
public:
    virtual ~IDataFileManagerStartupLink() = default;
    // The menu buttons Button_Menu_GoDataSave and Button_Menu_GoMachineConfigChange together.
    virtual void SetSaveAndModelChangeButtonsEnabled(bool enabled) = 0;
    // Both relative to AppPath ("MachineConfig\…", "GamesLog\…").
    virtual void SetLastUseMachineConfigFile(const QString& fileName) = 0;
    virtual void SetLastLoadGamesLogFile(const QString& fileName) = 0;
};

struct TEnvironmentalSettingLinks {
    IEnvironmentalCaptureLink* capture = nullptr;
    IDataReadThreadState* readThread = nullptr;
    ISignalCheckGamesLink* signalCheck = nullptr;
    ILayoutFileLink* layoutFile = nullptr; // TForm_LayoutFileManager
    IBouLinkSettingLink* bouLink = nullptr;
    IDataFileManagerStartupLink* dataFileManager = nullptr;
};
