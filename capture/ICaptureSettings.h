#pragma once

// The program settings capture control reads, and the settings window's refresh of its controls
// after capture started or stopped. The program settings window implements it.
class ICaptureSettings {
public:
    virtual ~ICaptureSettings() = default;

    virtual bool DataAutoBackupEnabled() const = 0;
    virtual bool CaptureDeviceList_DeviceListOpenEveryTime() const = 0;
    virtual bool CaptureDeviceList_UseComPortDevice() const = 0;
    virtual bool CaptureDeviceList_AddDeviceIDToMainFormCaption() const = 0;
    // The settings window shows the settings again (some depend on whether capture runs).
    virtual void ReflectSettings() = 0;
};
