#pragma once

// Turns an automatic-backup slot folder back into a play-data archive that the reader accepts:
// GamesLog/自動バックアップから作成/BackupData<yyyyMMdd_HHmmss>.qxjpz, holding the slot's parts
// and the empty part "AutoBackupData" that marks a rebuilt archive. The slot is checked first, as
// the loader will check the archive: a slot whose last backup did not finish, that misses a part,
// holds one of the wrong size or content, or whose parts do not belong together (a log's newest
// block not of its header's save time, a snapshot not of the logs' counts), is reported as
// incomplete with what is wrong, and nothing is written. Nothing is read through a link inside
// the slot. The live play is never touched; a rebuild killed before its rename leaves its
// temporary (".BackupData.saving-XXXXXX", as every save names its temporaries), which the next
// rebuild removes once it is a minute old, with no other file.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class IAutoBackupSplash;

// What is wrong with a slot, one line per part in the program's words; empty when it is complete.
QStringList CheckAutoBackupSlot(const QString& folder);

class TAutoBackupRebuild {
public:
    static constexpr int kFolderMissing = 0;
    static constexpr int kWritten = 1;
    static constexpr int kIncomplete = 2; // Problems() says why; nothing written
    static constexpr int kFailed = 3;     // the archive could not be written; LastError() says why

    explicit TAutoBackupRebuild(IAutoBackupSplash* splash = nullptr, int threads = 0)
        : m_splash(splash), m_threads(threads) {}

    int MakeDataLogFileFromAutoBackup(const QString& Folder);

    // The archive written by the latest call (full path).
    const QString& FileName() const { return m_fileName; }
    const QStringList& Problems() const { return m_problems; }
    const QString& LastError() const { return m_error; }

    // GamesLog/自動バックアップから作成/ under the program folder.
    static QString RebuildFolder();

private:
    // The slot's parts (names inside the slot, as the check found them) into a new archive.
    bool Write(const QString& folder, const QList<QByteArray>& names);

    IAutoBackupSplash* m_splash;
    int m_threads;
    QString m_fileName;
    QStringList m_problems;
    QString m_error;
};
