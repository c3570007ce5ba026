#pragma once

// Recording stand-ins for what capture start and stop reach besides the engine: the automatic
// backup, the program settings and the main window's caption.

#include "capture/IAutoBackup.h"
#include "capture/ICaptureSettings.h"
#include "capture/IMainFormCaption.h"

#include <QStringList>

// Records every backup call as "Clear:<id>/<slot>", "Full:<id>/<slot>", "Write:<id>".
class TRecordingAutoBackup : public IAutoBackup {
public:
    QStringList calls;
    bool loadSaving = false;

    void ClearAutoBackupFolder(const QString& deviceId, int slot) override;
    void WriteAutoBackupFull(const QString& deviceId, int slot) override;
    bool WriteAutoBackup(const QString& deviceId) override;
    bool NowDataLoadSaveing() const override { return loadSaving; }
};

class TRecordingCaptureSettings : public ICaptureSettings {
public:
    bool autoBackup = false;
    bool openListEveryTime = false;
    bool useComPort = false;
    bool deviceIdInCaption = false;
    int reflectCount = 0;

    bool DataAutoBackupEnabled() const override { return autoBackup; }
    bool CaptureDeviceList_DeviceListOpenEveryTime() const override { return openListEveryTime; }
    bool CaptureDeviceList_UseComPortDevice() const override { return useComPort; }
    bool CaptureDeviceList_AddDeviceIDToMainFormCaption() const override { return deviceIdInCaption; }
    void ReflectSettings() override { ++reflectCount; }
};

class TRecordingMainFormCaption : public IMainFormCaption {
public:
    QStringList captions;
    void SetMainFormCaption(const QString& caption) override { captions << caption; }
};
