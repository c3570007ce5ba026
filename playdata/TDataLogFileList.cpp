/*
 * Builds the archive picker's rows by scanning one folder for *.qxjpz files, keeping each file's
 * name, formatted modification time and memo, and serves them to the grid through CellText and to
 * the inherited sorting through SortKey. MakeList empties the rows and the sort state before every
 * scan.
 */
#include "playdata/TDataLogFileList.h"

#include "playdata/AutoBackupInfo.h"
#include "playdata/PlayDataMemoText.h"
#include "playdata/TPlayDataArchiveReader.h"

#include <QDir>
#include <QFileInfo>

TDataLogFileList::TDataLogFileList()
    : TPickerList(TPickerSortState({QStringLiteral("ログファイル名"), QStringLiteral("更新日"), QStringLiteral("メモ")},
                                   {colFileName, colDate})) {}

void TDataLogFileList::MakeList(const QString& folder) {
    m_sort.Reset();
    m_rows.clear();
    QDir dir(folder);
    dir.setNameFilters({QStringLiteral("*.qxjpz")});
    dir.setFilter(QDir::Files);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    // Name filters ignore case (QDir's default), so "*.QXJPZ" is taken too.
    for (const QFileInfo& file : dir.entryInfoList()) {
        TDataLogFileInfo row;
        const QDateTime modified = file.lastModified();
        // A file is left out when its modification time is invalid or when the memo reader returns
        // false; the time is checked first, so only files with a valid time are opened.
        if (!modified.isValid() || !TPlayDataArchiveReader::ReadDataLogFileMemo(file.absoluteFilePath(), row.Memo))
            continue;
        row.FileName = file.fileName();
        row.TimeStamp = FormatListTime(modified);
        m_rows.push_back(std::move(row));
    }
}

QString TDataLogFileList::CellText(int row, int column) const {
    if (row < 0 || row >= Count())
        return {};
    const TDataLogFileInfo& r = m_rows[size_t(row)];
    switch (column) {
    // completeBaseName drops only the last suffix, so "a.b.qxjpz" shows as "a.b".
    case colFileName: return QFileInfo(r.FileName).completeBaseName();
    case colDate: return r.TimeStamp;
    case colMemo: return PlayDataMemoText::MemoAsOneRow(r.Memo);
    default: return {};
    }
}

QString TDataLogFileList::SortKey(const TDataLogFileInfo& row, int column) const {
    return column == colDate ? row.TimeStamp : row.FileName;
}
