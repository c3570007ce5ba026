/*
 * Applies the data-file manager's rules. Two settings live in an INI file, a start switch and the
 * last saved model and data names; each write loads the file, changes it and saves it back through
 * WriteSetting. Stored names, relative and with backslashes, become real paths only when their
 * first folder is the expected one, so CanResume and the history checks can test whether a file is
 * there. The rest builds the save page's presets and the confirm page's texts from those names.
 */
#include "playdata/DataFileManagerRules.h"

#include "core/AppPaths.h"
#include "core/FileHelpers.h"
#include "core/TIniFile.h"

#include <QFileInfo>

namespace DataFileManagerRules {
namespace {

const QString kSwitchSection = QStringLiteral("DataLoadWithDataCaptureStart");
const QString kSwitchKey = QStringLiteral("Enabled");
const QString kLastSection = QStringLiteral("LastSaveFile");
const QString kLastModelKey = QStringLiteral("MachineConfigFile");
const QString kLastDataKey = QStringLiteral("DataLogFile");
const QString kGamesLogFolder = QStringLiteral("GamesLog\\");
const QString kArchiveExtension = QStringLiteral(".qxjpz");

// A missing file is first created empty so that the load succeeds; a failed load returns false
// before the change runs, and the result is that of the save.
bool WriteSetting(const QString& settingFile, const std::function<void(TIniFile&)>& change) {
    if (!QFileInfo::exists(settingFile))
        CreateEmptyTextFile(settingFile);
    TIniFile ini;
    if (!ini.load(settingFile))
        return false;
    change(ini);
    return ini.save(settingFile);
}

// Example: "GamesLog\sub" becomes "GamesLog\sub\"; a path already ending with either separator is
// unchanged.
QString WithSeparator(QString path) {
    if (!path.endsWith(QLatin1Char('\\')) && !path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('\\');
    return path;
}

} // namespace

bool ReadDataCaptureStartSwitch(const QString& settingFile) {
    return TIniFile(settingFile).readBool(kSwitchSection, kSwitchKey, false);
}

bool WriteDataCaptureStartSwitch(const QString& settingFile, bool enabled) {
    return WriteSetting(settingFile, [&](TIniFile& ini) { ini.writeBool(kSwitchSection, kSwitchKey, enabled); });
}

TLastSaveFile ReadLastSaveFile(const QString& settingFile) {
    const TIniFile ini(settingFile);
    return {ini.readString(kLastSection, kLastModelKey).trimmed(),
            ini.readString(kLastSection, kLastDataKey).trimmed()};
}

bool WriteLastSaveFile(const QString& settingFile, const TLastSaveFile& last) {
    return WriteSetting(settingFile, [&](TIniFile& ini) {
        ini.writeString(kLastSection, kLastModelKey, last.MachineConfigFile);
        ini.writeString(kLastSection, kLastDataKey, last.DataLogFile);
    });
}

std::optional<QString> BelowFolder(const QString& storedName, const QString& topFolder) {
    const QString name = storedName.trimmed();
    // The length check also makes the index below valid. "GamesLog" alone gives nothing;
    // "GamesLog\" passes and gives an empty name.
    if (name.size() <= topFolder.size() || !name.startsWith(topFolder, Qt::CaseInsensitive))
        return std::nullopt;
    const QChar separator = name[topFolder.size()];
    // Rejects names that only start with the folder's text, e.g. "GamesLogOld\x.qxjpz" for
    // topFolder "GamesLog".
    if (separator != QLatin1Char('\\') && separator != QLatin1Char('/'))
        return std::nullopt;
    // Example: "GamesLog\sub\x.qxjpz" gives "sub\x.qxjpz".
    return name.mid(topFolder.size() + 1);
}

std::optional<QString> ResolveInFolder(const QString& storedName, const QString& topFolder) {
    const std::optional<QString> below = BelowFolder(storedName, topFolder);
    if (!below)
        return std::nullopt;
    return ResolveStoredName(*below, topFolder + QLatin1Char('/'));
}

std::optional<QString> ArchivePath(const QString& storedName) {
    return ResolveInFolder(storedName, QStringLiteral("GamesLog"));
}

std::optional<QString> ModelPath(const QString& storedName) {
    return ResolveInFolder(storedName, QStringLiteral("MachineConfig"));
}

std::optional<QString> LayoutPath(const QString& layoutFileName) {
    return ResolveStoredName(layoutFileName, QStringLiteral("Layout/"));
}

std::optional<QString> MachineInfoMemoPath(const QString& memoFileName) {
    return ResolveStoredName(memoFileName, QStringLiteral("PlayMemo/"));
}

// No path counts as no file.
bool IsFile(const std::optional<QString>& path) { return path && QFileInfo(*path).isFile(); }

bool CanResume(const TLastSaveFile& last) {
    // An empty or misplaced name fails BelowFolder and so blocks resuming.
    return IsFile(ModelPath(last.MachineConfigFile)) && IsFile(ArchivePath(last.DataLogFile));
}

QString WithArchiveExtension(const QString& name) {
    // Example: "a.QXJPZ" stays as it is, "a" becomes "a.qxjpz".
    if (name.endsWith(kArchiveExtension, Qt::CaseInsensitive))
        return name;
    return name + kArchiveExtension;
}

QString DefaultSaveMemo(int totalGames, int games1st) {
    return QStringLiteral("総ゲーム数：%1 ボーナス間：%2 ").arg(totalGames).arg(games1st);
}

TSavePagePreset SavePagePreset(const QString& lastLoadGamesLogFile) {
    TSavePagePreset preset;
    preset.FolderLabel = kGamesLogFolder;
    const QString last = lastLoadGamesLogFile.trimmed();
    if (last.isEmpty())
        return preset;
    // Stored names use backslashes; the folder part is everything before the last one.
    const int cut = int(last.lastIndexOf(QLatin1Char('\\')));
    // Example: "GamesLog\sub\x.qxjpz" gives folder "GamesLog\sub"; a name without any backslash
    // gives an empty folder and an empty label.
    const QString folder = cut < 0 ? QString() : last.left(cut);
    // Only a direct sub-folder of GamesLog\ is selected in the picker; deeper ones and the
    // archives directly in GamesLog\ keep the root selected.
    if (folder.startsWith(kGamesLogFolder, Qt::CaseInsensitive)) {
        const QString sub = folder.mid(kGamesLogFolder.size());
        if (!sub.isEmpty() && !sub.contains(QLatin1Char('\\')))
            preset.SubFolder = sub;
    }
    // Example: folder "GamesLog\sub" gives the label "GamesLog\sub\", file name "x.qxjpz" and
    // sub-folder "sub".
    preset.FolderLabel = folder.isEmpty() ? QString() : WithSeparator(folder);
    preset.FileName = FileNamePart(last);
    return preset;
}

QString ConfirmModelText(const QString& folderLabel, const QString& fileName) {
    return fileName.isEmpty() ? QStringLiteral("機種定義ファイルが指定されていません") : folderLabel + fileName;
}

QString ConfirmDataLogText(const QString& folderLabel, const QString& fileName) {
    return fileName.isEmpty() ? QStringLiteral("データログファイルが指定されていません") : folderLabel + fileName;
}

QString FileNamePart(const QString& storedName) {
    // lastIndexOf gives -1 when a separator is missing, so the max is -1 and mid(0) returns the
    // whole name.
    const int cut = int(std::max(storedName.lastIndexOf(QLatin1Char('\\')), storedName.lastIndexOf(QLatin1Char('/'))));
    return storedName.mid(cut + 1);
}

} // namespace DataFileManagerRules
