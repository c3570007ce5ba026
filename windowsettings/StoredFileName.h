#pragma once

#include <QString>
#include <optional>

// The stored name of a file the user picked for a folder of the program (baseFolder relative
// to AppPath, e.g. "Layout/"): its path relative to that folder in the stored backslash form
// ("sub\a.RWKT_Layout"). nullopt for a file outside the folder (such a name could not be
// resolved back at start-up) and for a name that would not resolve back to the same file.
std::optional<QString> StoredNameInFolder(const QString& filePath, const QString& baseFolder);

// The message that refuses a file outside baseFolder (e.g. "Layout/"): such a name would never
// be found again, so the user is asked to put the file into the folder first.
QString StoredNameOutsideFolderMessage(const QString& baseFolder);
