/*
 * Maps between picture files and the names a layout stores for them, all measured from the Layout
 * folder under AppPath. Storing makes a path relative to that folder and writes it with
 * backslashes. Resolving trims the name, turns backslashes into slashes and cleans it, and keeps
 * an absolute name as it is.
 */
#include "layouteditor/LayoutPictureNames.h"

#include "core/AppPaths.h"

#include <QDir>
#include <QFileInfo>

namespace {
QString LayoutFolder() { return QDir(AppPath()).absoluteFilePath(QStringLiteral("Layout")); }
} // namespace

bool LayoutPictureNameFromAnotherComputer(const QString& storedName) {
    const QString name = storedName.trimmed();
    // A letter followed by a colon is enough, so "C:pic.png" counts even without a separator.
    const bool drive = name.size() >= 2 && name.at(1) == QLatin1Char(':') && name.at(0).isLetter();
    const bool unc = name.startsWith(QLatin1String("\\\\")) || name.startsWith(QLatin1String("//")) ||
                     name.startsWith(QLatin1String("\\/")) || name.startsWith(QLatin1String("/\\"));
    return drive || unc;
}

QString StoreLayoutPictureName(const QString& filePath) {
    const QString relative = QDir(LayoutFolder()).relativeFilePath(QFileInfo(filePath).absoluteFilePath());
    return QString(relative).replace(QLatin1Char('/'), QLatin1Char('\\'));
}

QString ResolveLayoutPictureName(const QString& storedName) {
    if (storedName.trimmed().isEmpty() || LayoutPictureNameFromAnotherComputer(storedName))
        return {};
    // Blanks around a hand-edited name are no part of it: the page's box shows the name without
    // them, and that is the file shown.
    QString name = storedName.trimmed();
    // This is done before the absolute test, so "\pic.png" becomes "/pic.png" and is taken as
    // absolute.
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (QDir::isAbsolutePath(name))
        return QDir::cleanPath(name);
    return QDir::cleanPath(QDir(LayoutFolder()).absoluteFilePath(name));
}

bool LayoutPictureFileExists(const QString& resolvedPath) {
    return !resolvedPath.isEmpty() && QFileInfo::exists(resolvedPath);
}
