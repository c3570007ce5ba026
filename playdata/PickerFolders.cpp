/*
 * Lists, checks, creates and renames the data folders one level below a root folder.
 * CheckFolderName is the one gate for typed names. RenameSubFolder runs it on the old name and
 * then the new name before handing the move to DurableFiles::RenameNoReplace, which does not
 * overwrite an existing target. CreateNewDataFolder probes numbered names until one is free.
 */
#include "playdata/PickerFolders.h"

#include "playdata/DurableFiles.h"

#include <QDir>
#include <QFileInfo>

namespace PickerFolders {

namespace {
// Strips every trailing slash or backslash, so "Data/" and "Data\\" both reach the name check as
// "Data". A name made only of separators comes out empty and is then refused as empty.
QString WithoutTrailingSeparators(QString name) {
    while (name.endsWith(QLatin1Char('/')) || name.endsWith(QLatin1Char('\\')))
        name.chop(1);
    return name;
}

// Adds a single '/' only when root lacks one, so root "D:/Log" or "D:/Log/" with name "A" both
// give "D:/Log/A".
QString Inside(const QString& root, const QString& name) {
    QString path = root;
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path + name;
}
} // namespace

QStringList ListSubFolders(const QString& root) {
    return QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

QString CheckFolderName(const QString& name) {
    if (name.trimmed().isEmpty())
        return QStringLiteral("フォルダ名が入力されていません。");
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral("このフォルダ名は使用できません。");
    for (QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\'))
            return QStringLiteral("フォルダ名に「\\」や「/」は使用できません。");
        // Code points below 0x20 and 0x7F are refused; every other character passes this loop.
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return QStringLiteral("フォルダ名に制御文字は使用できません。");
    }
    // "C:" and the like name a drive, not a folder inside the data folder.
    if (name.size() >= 2 && name[1] == QLatin1Char(':'))
        return QStringLiteral("フォルダ名にドライブ名は使用できません。");
    // The limit counts bytes in the local file-name encoding, not characters: where that encoding
    // is UTF-8, 86 three-byte characters make 258 bytes and are refused.
    if (QFile::encodeName(name).size() > 255)
        return QStringLiteral("フォルダ名が長すぎます。");
    return {};
}

QString CreateNewDataFolder(const QString& root) {
    const QString base = QStringLiteral("新規DataFolder");
    QString name = base;
    // Tries the bare base name first, then base1, base2 and so on. QFileInfo::exists is also true
    // for a file, so a file of that name is skipped too. After 100000 numbered tries it returns
    // empty.
    for (int i = 1; QFileInfo::exists(Inside(root, name)); ++i) {
        if (i > 100000)
            return {};
        name = base + QString::number(i);
    }
    return QDir().mkpath(Inside(root, name)) ? name : QString();
}

TRenameResult RenameSubFolder(const QString& root, const QString& oldName, const QString& newName, QString* why) {
    const QString from = WithoutTrailingSeparators(oldName);
    const QString to = WithoutTrailingSeparators(newName);
    // An old name that fails the check, or is not a directory, is reported as NotFound rather than
    // InvalidName.
    if (!CheckFolderName(from).isEmpty() || !QFileInfo(Inside(root, from)).isDir()) {
        if (why)
            *why = QStringLiteral("変更するデータフォルダが見つかりません。");
        return TRenameResult::NotFound;
    }
    if (const QString problem = CheckFolderName(to); !problem.isEmpty()) {
        if (why)
            *why = problem;
        return TRenameResult::InvalidName;
    }
    // The comparison is exact, so a change of letter case alone goes on to the move instead of
    // returning Unchanged.
    if (from == to)
        return TRenameResult::Unchanged;
    QString reason;
    switch (DurableFiles::RenameNoReplace(Inside(root, from), Inside(root, to), &reason)) {
    case DurableFiles::TRenameResult::Done: return TRenameResult::Renamed;
    case DurableFiles::TRenameResult::TargetExists:
        if (why)
            *why = QStringLiteral("同じ名前のファイルまたはフォルダが既に存在します。");
        return TRenameResult::Exists;
    // Failed breaks out to the shared message below, which appends the reason DurableFiles gave.
    case DurableFiles::TRenameResult::Failed: break;
    }
    if (why)
        *why = QStringLiteral("データフォルダ名を変更できませんでした：") + reason;
    return TRenameResult::Failed;
}

} // namespace PickerFolders
