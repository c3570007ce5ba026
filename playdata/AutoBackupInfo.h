#pragma once

// The automatic backups on disk: the folder DataAutoBackup/ with its marker folder, the two slot
// folders of each device, and the slot's "#AutoBackupData" file, which an automatic backup
// writes last and which says when the slot was written, by which device and of which play.

#include "core/CaptureTypes.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace AutoBackupFiles {

// The name of the file that completes a slot.
inline constexpr char kInfoFileName[] = "#AutoBackupData";
// The memo the backups store as the user's memo of the file.
inline constexpr char kFileMemo[] = "AutoBackupData";

// AppPath + "DataAutoBackup/", and the marker folder inside it.
QString AutoBackupRoot();
QString MarkerFolder();
// The slot folder of a device: AppPath + "DataAutoBackup/<token>_<slot>".
QString SlotFolder(const QString& deviceId, int slot);
// The same slot's twin: the folder of the other slot of the same device ("…_0" for "…_1" and
// the other way round); empty when the folder's name ends in neither.
QString OtherSlotFolder(const QString& slotFolder);

} // namespace AutoBackupFiles

// One automatic backup as its "#AutoBackupData" file describes it.
struct TDataBackupInfo {
    QString DataFolderName; // the slot folder (full path)
    QString TimeStamp;
    QString DeviceID;
    QString MachineName;
    QString Memo;
};

// "yyyy/MM/dd HH:mm:ss", the form of the backup and file-list times.
QString FormatListTime(const QDateTime& time);

// The file's text: UTF-8 with byte-order mark, "Name=Value" lines ended by CR LF: TimeStamp,
// DeviceID, MachineName, Memo ("累計スタート数：%d 総回転数：%d 差枚：%d"). Line breaks and other
// control characters in a value become blanks, so a value never makes a line of its own.
QByteArray BuildAutoBackupInfo(const QDateTime& time, const QString& deviceId, const QString& machineName,
                               const TGamesValue& games, const TCoinsValue_New_d1& coins);
// Reads the file's values into info (names absent from the file give empty values). False when
// the file cannot be read.
bool ReadAutoBackupInfo(const QString& fileName, TDataBackupInfo& info);
