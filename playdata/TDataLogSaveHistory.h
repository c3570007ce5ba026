#pragma once

// One entry of the data-file manager's save history (AppSetting\DataLogSaveHistory.Data, newest
// first, 20 entries). Paths are relative to the program folder ("GamesLog\…", "MachineConfig\…").

#include <QString>

struct TDataLogSaveHistory {
    QString SaveDate;                 // the archive's modification time after the save; empty: free
    QString SaveLogFileName;          // "GamesLog\…"
    QString SaveLogFileMemo;          // the archive's memo, filled for display only
    QString UseMachineConfigFileName; // "MachineConfig\…"
    // 0x100 the archive exists, 0x200 unchanged since the save, 0x400 the model file exists; the
    // low byte is the state icon (0 missing, 1 changed, 2 unchanged).
    int SaveLogFileCheck = 0;
};

// The history's state icons, by the low byte of SaveLogFileCheck.
enum TSaveHistoryIcon { shiMissing = 0, shiChanged = 1, shiUnchanged = 2 };
inline int SaveHistoryIconIndex(int saveLogFileCheck) { return saveLogFileCheck & 0xFF; }
