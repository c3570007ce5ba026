#include "windowsettings/StoredFileName.h"

#include "core/AppPaths.h"

#include <QDir>
#include <QFileInfo>

namespace {
// The real path, links resolved where the file exists, so that a folder reached through a
// link is recognised as the same folder.
QString realPath(const QString& path) {
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}
} // namespace

std::optional<QString> StoredNameInFolder(const QString& filePath, const QString& baseFolder) {
    if (filePath.isEmpty())
        return std::nullopt;
    const QString file = realPath(filePath);
    const QString folder = realPath(AppPath() + baseFolder);
    const QString relative = QDir(folder).relativeFilePath(file);
    if (relative.isEmpty() || relative == QLatin1String(".") || relative == QLatin1String("..") ||
        relative.startsWith(QLatin1String("../")) || QDir::isAbsolutePath(relative))
        return std::nullopt;
    QString stored = relative;
    stored.replace(QLatin1Char('/'), QLatin1Char('\\'));
    // A name with a backslash of its own would come back as another path.
    const std::optional<QString> back = ResolveStoredName(stored, baseFolder);
    if (!back || realPath(*back) != file)
        return std::nullopt;
    return stored;
}

QString StoredNameOutsideFolderMessage(const QString& baseFolder) {
    QString folder = baseFolder;
    if (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return QStringLiteral("「%1」フォルダの外にあるファイルは指定できません。\n"
                          "ファイルを「%1」フォルダの中に置いてから選択してください。")
        .arg(folder);
}
