#pragma once

#include <QString>

// The program-wide settings of the program settings window, as plain values, so that the
// settings document can be read and written without the window. Member initialisers are the
// values the window starts with; DocumentDefaults() gives those a document's missing keys
// take, which differ in one place (the coin-signal check period).
struct TEnvironmentalSettingValues {
    // Keep the display on and the screen saver off.
    bool System_RestrictionScreenSaver = true;
    // Check for a new version at start-up.
    bool VersionCheck_OnStarting = true;
    // Always show the capture-device list when capture starts.
    bool CaptureDeviceList_DeviceListOpenEveryTime = false;
    // Add the capturing device's ID to the main window's caption.
    bool CaptureDeviceList_AddDeviceIDToMainFormCaption = false;
    // Offer serial signal units on COM ports as capture devices.
    bool CaptureDeviceList_UseComPortDevice = false;
    // Files loaded at start-up, each relative to its folder under AppPath (Layout\,
    // ExternalAppConfig\, MachineConfig\), in the stored backslash form.
    QString LoadingOnStartup_LayoutFile;
    QString LoadingOnStartup_BouLinkSetting;
    // Start the speech link after loading its settings file.
    bool LoadingOnStartup_BouLinkStart = false;
    QString LoadingOnStartup_MachineConfig;
    // Start capture after loading the model.
    bool LoadingOnStartup_MachineConfig_LoadWithStartDataCapture = false;
    // Open the data-file manager at the main window's first activation.
    bool LoadingOnStartup_ShowDataLogManager = false;
    // Automatic backup while capturing, and its period index (see AutoBackupIntervalMs).
    bool DataAutoBackupEnabled = true;
    int DataAutoBackupCycle = 2;
    // Warn when no coin-in/out signal arrives within (index + 1) x 10 seconds.
    bool GameStartCountUpCheckEnabled = false;
    int GameStartCountUpCheckCycle = 0;
    // 0 no sound, 1 the first time only, 2 at every check period.
    int GameStartCountUpCheckFormShowPlaySoundType = 1;
    // Use the window positions kept in a play-data archive when it is loaded.
    bool UseDataLogSavedFormPos = false;

    static TEnvironmentalSettingValues DocumentDefaults() {
        TEnvironmentalSettingValues v;
        v.GameStartCountUpCheckCycle = 3;
        return v;
    }

    bool operator==(const TEnvironmentalSettingValues&) const = default;
};

// The backup timer's interval for a period index: 60, 180, 300, 15, 30, 45 seconds; -1 for
// any other index (the timer keeps the interval it has).
int AutoBackupIntervalMs(int cycleIndex);
// The coin-signal check period in seconds for a period index.
inline int GameStartCountUpCheckSeconds(int cycleIndex) { return cycleIndex * 10 + 10; }
