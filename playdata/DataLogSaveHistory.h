#pragma once

// The save history of the data-file manager: the last 20 saved archives, newest first, each with
// the model file in use at the save and the archive's time stamp right after it. Kept in
// AppSetting\DataLogSaveHistory.Data, UTF-8 without BOM, exactly 20 CR LF lines
// "SaveDate,SaveLogFileName,UseMachineConfigFileName" (",," for a free entry).
//
// A field holding a comma or a double quote is written in double quotes (quotes doubled), so a
// folder name with a comma reads back whole; lines written before that read as they always did,
// split at every comma.

#include "playdata/TDataLogSaveHistory.h"

#include <QDateTime>
#include <QString>

#include <array>


namespace DataLogSaveHistoryFile {

constexpr int kEntries = 20;
using TEntries = std::array<TDataLogSaveHistory, kEntries>;

// State bits of SaveLogFileCheck; the low byte is the icon.
constexpr int kArchiveExists = 0x100;
constexpr int kArchiveUnchanged = 0x200;
constexpr int kModelExists = 0x400;
// Icons of the history list.
constexpr int kIconNG = 0;      // "LogCheck_NG"
constexpr int kIconChanged = 1; // "LogCheck_Check": both files there, the archive changed since
constexpr int kIconOK = 2;      // "LogCheck_OK2_": both files there, the archive as saved

QString FormatSaveDate(const QDateTime& time);

QByteArray Format(const TEntries& entries);
// Lines beyond the 20th are ignored; missing fields are empty; memos and states are cleared.
TEntries Parse(const QByteArray& utf8);

// Sets SaveLogFileCheck of every entry from the files under the program folder.
void CheckStates(TEntries& entries);
int StateOf(const TDataLogSaveHistory& entry);

// What a click on a history row shows and allows.
int ModelIcon(int check);
int ArchiveIcon(int check);
bool CanLoad(int check);

// Pushes a new newest entry (the oldest drops out), dated by the archive's modification time.
void Add(TEntries& entries, const QString& saveLogFileName, const QString& useMachineConfigFileName);

// A missing file gives an empty history; false when it exists but cannot be read.
bool Load(const QString& fileName, TEntries& entries);
bool Save(const QString& fileName, const TEntries& entries, QString* errorText = nullptr);

} // namespace DataLogSaveHistoryFile
