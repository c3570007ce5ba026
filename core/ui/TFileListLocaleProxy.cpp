/*
 * Rewrites the display text of a QFileSystemModel's size, type and date columns in the
 * application's default locale, with a Japanese type name where Qt gives none; any other column,
 * role or model passes to QIdentityProxyModel unchanged.
 */
#include "core/ui/TFileListLocaleProxy.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLocale>

namespace {
// The columns of QFileSystemModel.
constexpr int kSizeColumn = 1;
constexpr int kTypeColumn = 2;
constexpr int kDateColumn = 3;

// Any character from U+3000 up counts, so a type name that already holds kana or kanji is kept as
// Qt gave it.
bool HasJapanese(const QString& text) {
    for (QChar c : text)
        if (c.unicode() >= 0x3000)
            return true;
    return false;
}

QString JapaneseType(const QFileInfo& info, const QString& given) {
    if (HasJapanese(given))
        return given;
    if (info.isRoot())
        return QStringLiteral("ドライブ");
    if (info.isDir())
        return QStringLiteral("フォルダ");
    // As Windows names a type it does not know.
    const QString suffix = info.suffix();
    // For example "photo.png" reads "PNG ファイル", and "README" reads "ファイル".
    return suffix.isEmpty() ? QStringLiteral("ファイル") : suffix.toUpper() + QStringLiteral(" ファイル");
}
} // namespace

QVariant TFileListLocaleProxy::data(const QModelIndex& index, int role) const {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (!files || role != Qt::DisplayRole || index.column() < kSizeColumn || index.column() > kDateColumn)
        return QIdentityProxyModel::data(index, role);
    // The file info and date are asked of the source model with its own index.
    const QModelIndex source = mapToSource(index);
    const QFileInfo info = files->fileInfo(source);
    switch (index.column()) {
    case kTypeColumn: return JapaneseType(info, QIdentityProxyModel::data(index, role).toString());
    case kDateColumn: return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
    default: break;
    }
    // Folders have no size, as in Qt's own list.
    return info.isDir() ? QString() : QLocale().formattedDataSize(info.size());
}
