#include "playdata/SaveHistoryRows.h"

#include "core/AppPaths.h"
#include "playdata/PlayDataMemoText.h"
#include "playdata/TPlayDataArchiveReader.h"

#include <QFileInfo>

namespace SaveHistoryRows {

namespace {
// The name without its first folder when that folder is topFolder (either separator, any case).
std::optional<QString> BelowFolder(const QString& storedName, const QString& topFolder) {
    const QString name = storedName.trimmed();
    if (name.size() <= topFolder.size() || !name.startsWith(topFolder, Qt::CaseInsensitive))
        return std::nullopt;
    const QChar separator = name[topFolder.size()];
    if (separator != QLatin1Char('\\') && separator != QLatin1Char('/'))
        return std::nullopt;
    return name.mid(topFolder.size() + 1);
}

} // namespace

QString ColumnCaption(int column) {
    switch (column) {
    case colSaveDate: return QStringLiteral("データログ保存日時");
    case colDataLogFileName: return QStringLiteral("データログファイル名");
    case colMachineConfig: return QStringLiteral("機種定義ファイル名");
    case colMemo: return QStringLiteral("メモ");
    default: return {};
    }
}

std::optional<QString> ResolveInFolder(const QString& storedName, const QString& topFolder) {
    const std::optional<QString> below = BelowFolder(storedName, topFolder);
    if (!below)
        return std::nullopt;
    return ResolveStoredName(*below, topFolder + QLatin1Char('/'));
}

int EntriesInUse(const TDataLogSaveHistory* entries, int count) {
    int used = 0;
    while (used < count && !entries[used].SaveDate.isEmpty())
        ++used;
    return used;
}

int RefreshMemos(TDataLogSaveHistory* entries, int count) {
    const int used = EntriesInUse(entries, count);
    for (int i = 0; i < used; ++i) {
        TDataLogSaveHistory& e = entries[i];
        e.SaveLogFileMemo.clear();
        const std::optional<QString> archive = ResolveInFolder(e.SaveLogFileName, QStringLiteral("GamesLog"));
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
        return BelowFolder(entry.SaveLogFileName, QStringLiteral("GamesLog")).value_or(entry.SaveLogFileName);
    case colMachineConfig:
        return BelowFolder(entry.UseMachineConfigFileName, QStringLiteral("MachineConfig"))
            .value_or(entry.UseMachineConfigFileName);
    case colMemo: return PlayDataMemoText::MemoAsOneRow(entry.SaveLogFileMemo);
    default: return {};
    }
}

} // namespace SaveHistoryRows
