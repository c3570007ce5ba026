/*
 * MakeBackupDataList rebuilds m_rows from the folders directly under the auto-backup root, in name
 * order, then re-applies the sort of the marked column. CellText and RowOfFolder read those rows
 * by index and by folder. Rows hold absolute folder paths, which RowOfFolder relies on when it
 * compares.
 */
#include "playdata/TDataBackupList.h"

#include <QDir>
#include <QFileInfo>

TDataBackupList::TDataBackupList()
    : TPickerList(TPickerSortState({QStringLiteral("バックアップ日時"), QStringLiteral("デバイス名"),
                                    QStringLiteral("機種名"), QStringLiteral("備考")},
                                   {colBackupDate, colDeviceID})) {}

void TDataBackupList::MakeBackupDataList() {
    m_rows.clear();
    const QDir root(AutoBackupFiles::AutoBackupRoot());
    for (const QFileInfo& folder : root.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (folder.isSymLink())
            continue;
        TDataBackupInfo info;
        info.DataFolderName = folder.absoluteFilePath();
        const QFileInfo file(info.DataFolderName + QLatin1Char('/') + QLatin1String(AutoBackupFiles::kInfoFileName));
        // A folder is skipped when its info file is missing, is a link or cannot be read; the row
        // is filled by ReadAutoBackupInfo.
        if (!file.isFile() || file.isSymLink() || !ReadAutoBackupInfo(file.absoluteFilePath(), info))
            continue;
        if (!info.TimeStamp.isEmpty())
            m_rows.push_back(std::move(info));
    }
    // The column sorted last keeps its order over the new list.
    const int column = m_sort.MarkedColumn();
    // A negative marked column means no sort was chosen, and the rows stay in folder-name order.
    if (column >= 0)
        TPickerSortState::SortRows(m_rows, m_sort.Flag(column),
                                   [&](const TDataBackupInfo& row) { return SortKey(row, column); });
}

QString TDataBackupList::CellText(int row, int column) const {
    // An index outside the list, including -1 from RowOfFolder, yields an empty cell.
    if (row < 0 || row >= Count())
        return {};
    const TDataBackupInfo& r = m_rows[size_t(row)];
    switch (column) {
    case colBackupDate: return r.TimeStamp;
    case colDeviceID: return r.DeviceID;
    case colMachineName: return r.MachineName;
    case colDataInfo: return r.Memo;
    default: return {};
    }
}

int TDataBackupList::RowOfFolder(const QString& folder) const {
    // The argument is made absolute before the comparison, because rows store absolute paths; a
    // relative path to a listed slot still finds its row.
    const QString wanted = QFileInfo(folder).absoluteFilePath();
    for (int i = 0; i < Count(); ++i)
        if (m_rows[size_t(i)].DataFolderName == wanted)
            return i;
    return -1;
}

QString TDataBackupList::SortKey(const TDataBackupInfo& row, int column) const {
    // Every column but the device one, machine name and memo included, sorts by the timestamp
    // text.
    return column == colDeviceID ? row.DeviceID : row.TimeStamp;
}
