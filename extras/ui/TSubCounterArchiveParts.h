#pragma once

#include <QByteArray>

class TForm_SubCounterSetting;

// What the sub counters put into play-data archives and backups and take back from them, over
// the settings window: the settings document "SubCounter.data" and the status text
// "SubCounterStatus.data". The calls match the archive's parts interface, so the program's
// parts adapter hands them on as they are. Without the window (not created yet, or gone at
// shutdown) writers give an empty part and readers take nothing.
class TSubCounterArchiveParts {
public:
    TForm_SubCounterSetting* window = nullptr;

    // Archives and full backups.
    bool SubCounterSetting_DetailToStream(QByteArray& Stream) const;
    bool SubCounterStatus_WriteToStream(QByteArray& Stream) const;
    // Incremental backups: the settings document as written at its last rebuild.
    bool SubCounterSetting_BackupSettingXML_WriteToStream(QByteArray& Stream) const;
    // Loading: false when the part cannot be read (nothing of it is applied).
    bool SubCounterSetting_LoadFromMemoryStream(const QByteArray& Stream);
    bool SubCounterStatus_LoadFromStream(const QByteArray& Stream);
};
