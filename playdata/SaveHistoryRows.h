#pragma once

// What the save-history picker shows of the data-file manager's history entries.

#include "playdata/TDataLogSaveHistory.h"

#include <QString>

namespace SaveHistoryRows {

enum TColumn { colFileCheck, colSaveDate, colDataLogFileName, colMachineConfig, colMemo };
inline constexpr int kColumnCount = 5;
QString ColumnCaption(int column);

// The entries in use: those before the first one with an empty SaveDate (at most count).
int EntriesInUse(const TDataLogSaveHistory* entries, int count);
// Fills the memo of each entry in use from its archive, or "データログファイルが見つかりません。"
// when the archive is missing; returns the number of entries in use.
int RefreshMemos(TDataLogSaveHistory* entries, int count);
// The grid's text: the date, the archive relative to GamesLog\, the model file relative to
// MachineConfig\, the memo on one line (the icon column has none).
QString CellText(const TDataLogSaveHistory& entry, int column);

} // namespace SaveHistoryRows
