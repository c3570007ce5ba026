#pragma once

// The small notice that a full backup or a rebuild from a backup is running
// (TForm_MakeBackupData_Splash). Showing it lets pending messages run so that it is drawn before
// the work starts.

#include <QString>

class IAutoBackupSplash {
public:
    virtual ~IAutoBackupSplash() = default;
    // "バックアップデータを作成中です。…" followed by what is written (device and slot).
    virtual void Show_MakeBackUpData(const QString& WriteSpaceStr) = 0;
    // "自動バックアップデータから…データログファイルを作成中です。…"
    virtual void Show_MakeReBbuildDataLogFile() = 0;
    virtual void CloseSplash() = 0;
};
