#pragma once

#include <QString>
#include <optional>

class QWidget;

// Lets the user pick an existing file for a setting that names a file inside one of the
// program's folders (baseFolder relative to AppPath, e.g. "Layout/"). The open dialog starts
// there; the result is the stored name relative to the folder. A cancel gives nullopt; so does a
// file outside the folder, after a message saying that it must lie inside (such a name would
// never be found again).
std::optional<QString> ChooseStoredFileInFolder(QWidget* parent, const QString& caption, const QString& baseFolder,
                                                const QString& filter);
