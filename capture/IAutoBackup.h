#pragma once

// The automatic backup as capture control uses it: the play-data subsystem implements it.
//
// deviceId is the device ID as the device reports it (an FTDI serial number or a port name): it
// is shown to the user and stored inside the backup as it is, but a folder name is made of it
// only through AutoBackupSlotFolderName (DeviceIdFolderToken), never by pasting it into a path.

#include <QString>

class IAutoBackup {
public:
    virtual ~IAutoBackup() = default;

    // Empties the slot folder of the device (nothing for an empty ID).
    virtual void ClearAutoBackupFolder(const QString& deviceId, int slot) = 0;
    // Writes every block of the play into the slot folder.
    virtual void WriteAutoBackupFull(const QString& deviceId, int slot) = 0;
    // Writes the newest blocks into the next slot; false when nothing was written.
    virtual bool WriteAutoBackup(const QString& deviceId) = 0;
    // The data-file manager loads or saves play data: the timed backup waits.
    virtual bool NowDataLoadSaveing() const = 0;
};

// "<token>_<slot>": the folder under DataAutoBackup/ of a device's slot.
QString AutoBackupSlotFolderName(const QString& deviceId, int slot);
