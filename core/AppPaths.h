#pragma once

#include <QString>
#include <optional>

// The program folder and the fixed folder tree below it. Every file of the program lives
// there; stored file names in documents are relative to one of these folders and keep the
// Windows backslash form ("GamesLog\x.qxjpz", "..\pic.png").

// The program folder with a trailing "/". Set once at start-up (tests point it elsewhere).
const QString& AppPath();
void SetAppPath(const QString& folder);
// The folder of the executable, with a trailing "/".
QString GetAppPath();

// The sub-folders created at every start, in creation order, each ending in "/".
extern const char* const kAppFolders[];
extern const int kAppFolderCount;
// Inside DataAutoBackup/: a folder whose name asks the user not to delete it.
QString AutoBackupMarkerFolderName();

// Creates the folder tree under AppPath(); a folder that cannot be created is passed over.
void MakeAppFolders();

// Turns a stored name into a real path. The name is taken relative to baseFolder (itself
// relative to AppPath, e.g. "Layout/"), and the result must lie inside confineFolder (relative
// to AppPath too; empty = baseFolder). Absolute names, drive letters, UNC names and ".." steps
// that climb out of the confine folder are refused (nullopt), as are empty names and names
// holding a NUL. Where a path component does not exist with the stored case but exists with
// another case, the existing one is taken, since these names come from a file system that
// ignores case.
std::optional<QString> ResolveStoredName(const QString& storedName, const QString& baseFolder,
                                         const QString& confineFolder = {});
