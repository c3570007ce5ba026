/*
 * Keeps the program's root folder, creates its fixed subfolder tree, and turns names read from
 * stored data into paths under that root. SetAppPath stores the root cleaned, absolute and with a
 * trailing slash. MakeAppFolders and ResolveStoredName both build on AppPath, so SetAppPath must
 * run first. ResolveStoredName refuses absolute names and any name that would climb out of the
 * confine folder.
 */
#include "core/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
QString& appPathStorage() {
    // Empty until SetAppPath runs.
    static QString path;
    return path;
}

QString withSlash(QString p) {
    if (!p.endsWith(QLatin1Char('/')))
        p += QLatin1Char('/');
    return p;
}

// Picks the existing entry of dir whose name matches ignoring case, else name itself.
QString matchCase(const QString& dir, const QString& name) {
    // An exact match avoids listing the folder.
    if (QFileInfo::exists(dir + name))
        return name;
    const QStringList entries = QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& e : entries) {
        // The first case-insensitive match in listing order wins.
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return e;
    }
    return name;
}
} // namespace

// Relative to AppPath, each with a trailing slash.
const char* const kAppFolders[] = {
    "GamesLog/",
    "Layout/",
    "Layout/Image/",
    "MachineConfig/",
    "AppSetting/",
    "temp/",
    "ExternalAppConfig/",
    "PlayMemo/",
    "DataExport/",
    "FormSetting/",
    "FormSetting/FormGamesLog/",
    "FormSetting/FormBonusLog/",
    "FormSetting/FormPayoutCount/",
    "FormSetting/FormCoinChart/",
    "FormSetting/FormSubCounter/",
    "DataAutoBackup/",
};
const int kAppFolderCount = int(sizeof(kAppFolders) / sizeof(kAppFolders[0]));

QString AutoBackupMarkerFolderName() { return QStringLiteral("#このフォルダは識別用フォルダです。消さないで下さい。"); }

const QString& AppPath() { return appPathStorage(); }

// Example: "C:/app/x/.." is stored as "C:/app/".
void SetAppPath(const QString& folder) { appPathStorage() = withSlash(QDir::cleanPath(QDir(folder).absolutePath())); }

// Only reports the executable's folder; SetAppPath must be called to use it.
QString GetAppPath() { return withSlash(QCoreApplication::applicationDirPath()); }

void MakeAppFolders() {
    QDir root(AppPath());
    for (int i = 0; i < kAppFolderCount; ++i)
        root.mkpath(QString::fromLatin1(kAppFolders[i]));
    root.mkpath(QStringLiteral("DataAutoBackup/") + AutoBackupMarkerFolderName());
}

std::optional<QString> ResolveStoredName(const QString& storedName, const QString& baseFolder,
                                         const QString& confineFolder) {
    QString name = storedName.trimmed();
    // The system ends a path at a NUL, so "..\0" would name the parent folder.
    if (name.isEmpty() || name.contains(QChar(0)))
        return std::nullopt;
    // Backslashes become slashes so both separators split the same way.
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Absolute names, UNC names and drive letters ("C:", "c:/x", "C:x") are refused.
    if (name.startsWith(QLatin1Char('/')) || (name.size() >= 2 && name[1] == QLatin1Char(':')))
        return std::nullopt;

    // Drops empty and "." parts: "a//./b" gives [a, b].
    auto split = [](const QString& p) {
        QStringList parts;
        for (const QString& s : p.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
            if (s != QLatin1String("."))
                parts << s;
        }
        return parts;
    };
    const QStringList base = split(QString(baseFolder).replace(QLatin1Char('\\'), QLatin1Char('/')));
    const QStringList confine =
        confineFolder.isEmpty() ? base : split(QString(confineFolder).replace(QLatin1Char('\\'), QLatin1Char('/')));
    // The base folder must lie inside the confine folder.
    if (base.mid(0, confine.size()) != confine)
        return std::nullopt;

    QStringList parts = base;
    for (const QString& s : split(name)) {
        if (s == QLatin1String("..")) {
            // Example: base PlayMemo with no confine: "a/../b" gives PlayMemo/b, but "../x" is
            // refused.
            if (parts.size() <= confine.size())
                return std::nullopt;
            parts.removeLast();
        } else {
            parts << s;
        }
    }
    if (parts.size() == confine.size())
        return std::nullopt; // names the folder itself, not a file in it

    QString path = AppPath();
    for (int i = 0; i < parts.size(); ++i) {
        // Confine parts are used as given. Deeper parts take the case of an existing entry, looked
        // up in the folder already built, so "MEMO.txt" resolves to an existing "memo.txt".
        const QString part = i < confine.size() ? parts[i] : matchCase(path, parts[i]);
        path += part;
        if (i + 1 < parts.size())
            path += QLatin1Char('/');
    }
    // No trailing slash: the result names a file or subfolder.
    return path;
}
