/*
 * Supplies the captions and cell texts of the save-history grid and refreshes each entry's memo.
 * Entries count as in use up to the first empty SaveDate. Memos are read from each entry's
 * archive, and CellText shortens paths and flattens the memo.
 */
#include "playdata/SaveHistoryRows.h"

#include "playdata/DataFileManagerRules.h"
#include "playdata/PlayDataMemoText.h"
#include "playdata/TPlayDataArchiveReader.h"

#include <QFileInfo>

namespace SaveHistoryRows {

QString ColumnCaption(int column) {
    switch (column) {
    case colSaveDate: return QStringLiteral("データログ保存日時");
    case colDataLogFileName: return QStringLiteral("データログファイル名");
    case colMachineConfig: return QStringLiteral("機種定義ファイル名");
    case colMemo: return QStringLiteral("メモ");
    default: return {};
    }
}

int EntriesInUse(const TDataLogSaveHistory* entries, int count) {
    int used = 0;
    // Entries after the first empty SaveDate are ignored even if they are filled.
    while (used < count && !entries[used].SaveDate.isEmpty())
        ++used;
    return used;
}

int RefreshMemos(TDataLogSaveHistory* entries, int count) {
    const int used = EntriesInUse(entries, count);
    for (int i = 0; i < used; ++i) {
        TDataLogSaveHistory& e = entries[i];
        e.SaveLogFileMemo.clear();
        const std::optional<QString> archive = DataFileManagerRules::ArchivePath(e.SaveLogFileName);
        // The not-found text is used when no archive path is derived or the path is not a regular
        // file.
        if (archive && QFileInfo(*archive).isFile())
            TPlayDataArchiveReader::ReadDataLogFileMemo(*archive, e.SaveLogFileMemo);
        else
            e.SaveLogFileMemo = QStringLiteral("データログファイルが見つかりません。");
    }
    return used;
}

QString CellText(const TDataLogSaveHistory& entry, int column) {
    switch (column) {
    case colSaveDate: return entry.SaveDate;
    case colDataLogFileName:
        // When the name is not below the folder, value_or shows the full stored name.
        return DataFileManagerRules::BelowFolder(entry.SaveLogFileName, QStringLiteral("GamesLog"))
            .value_or(entry.SaveLogFileName);
    case colMachineConfig:
        return DataFileManagerRules::BelowFolder(entry.UseMachineConfigFileName, QStringLiteral("MachineConfig"))
            .value_or(entry.UseMachineConfigFileName);
    case colMemo: return PlayDataMemoText::MemoAsOneRow(entry.SaveLogFileMemo);
    default: return {};
    }
}

} // namespace SaveHistoryRows
