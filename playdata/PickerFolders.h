#pragma once

// The folders the file pickers show and the data folders the user makes and renames: one level
// of sub-folders under GamesLog/ (or MachineConfig/). A name the user types names a folder
// directly inside its root, nothing else: no separator, no "." or "..", no absolute name or
// drive letter, no control character, not empty.

#include <QString>
#include <QStringList>

namespace PickerFolders {

// The sub-folders directly inside root, sorted by name (ignoring case); none when root is missing.
QStringList ListSubFolders(const QString& root);

// Why name cannot name a folder inside its root, in the program's words; empty when it can.
QString CheckFolderName(const QString& name);

// Creates "新規DataFolder" in root, or "新規DataFolder1", "新規DataFolder2", … when that exists;
// returns the name created, empty when none could be.
QString CreateNewDataFolder(const QString& root);

enum class TRenameResult {
    Renamed,
    Unchanged,   // the new name is the old one
    InvalidName, // CheckFolderName refused the new name
    NotFound,    // the old folder does not exist
    Exists,      // a file or folder of the new name exists
    Failed,      // the system refused the move; nothing was moved
};
// Renames the folder oldName (a name inside root, a trailing separator allowed) to newName in one
// step. why says what went wrong.
TRenameResult RenameSubFolder(const QString& root, const QString& oldName, const QString& newName, QString* why);

} // namespace PickerFolders
