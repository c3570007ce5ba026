#pragma once

// The data-file manager's small rules: its settings file AppSetting\DataLogFileManager.Setting,
// the resume button's condition, the save page's presets and the saved file's extension.

#include <QString>

#include <optional>

namespace DataFileManagerRules {

struct TLastSaveFile {
    QString MachineConfigFile; // relative to the program folder, trimmed
    QString DataLogFile;
};

// A missing or unreadable file gives the defaults (off, empty names).
bool ReadDataCaptureStartSwitch(const QString& settingFile);
bool WriteDataCaptureStartSwitch(const QString& settingFile, bool enabled);
TLastSaveFile ReadLastSaveFile(const QString& settingFile);
bool WriteLastSaveFile(const QString& settingFile, const TLastSaveFile& last);

// Stored names (relative to the program folder, backslash form) as real paths: archives only
// inside GamesLog\, models only inside MachineConfig\, additional files inside their folders.
// A stored name ("GamesLog\sub\x.qxjpz") as a real path when it lies inside topFolder
// ("GamesLog", "MachineConfig") of the program folder.
// The name without its first folder when that folder is topFolder (either separator, any case,
// as names written on another system may come).
std::optional<QString> BelowFolder(const QString& storedName, const QString& topFolder);
std::optional<QString> ResolveInFolder(const QString& storedName, const QString& topFolder);
std::optional<QString> ArchivePath(const QString& storedName);
std::optional<QString> ModelPath(const QString& storedName);
std::optional<QString> LayoutPath(const QString& layoutFileName);
std::optional<QString> MachineInfoMemoPath(const QString& memoFileName);
bool IsFile(const std::optional<QString>& path);

// Both names given and both files there.
bool CanResume(const TLastSaveFile& last);

// The archive's name as saved: ".qxjpz" appended unless the name already ends with it, in any
// letter case.
QString WithArchiveExtension(const QString& name);

// The save page's memo preset, e.g. "総ゲーム数：1234 ボーナス間：56 ".
QString DefaultSaveMemo(int totalGames, int games1st);

// Where the save page starts after a load or save of lastLoadGamesLogFile ("GamesLog\" +
// sub-folder + name): the picker's child folder to select (empty: the root), the folder label
// and the file name. Nothing loaded or saved yet: root, "GamesLog\", no name.
struct TSavePagePreset {
    QString SubFolder;
    QString FolderLabel;
    QString FileName;
};
TSavePagePreset SavePagePreset(const QString& lastLoadGamesLogFile);

// The confirm page's line for a folder label and a file edit.
QString ConfirmModelText(const QString& folderLabel, const QString& fileName);
QString ConfirmDataLogText(const QString& folderLabel, const QString& fileName);

// The file part (with extension) of a stored name with either separator.
QString FileNamePart(const QString& storedName);

} // namespace DataFileManagerRules
