/*
 * Opens the file dialog in the folder under the program path and turns the chosen path into a name
 * relative to that folder, with an error dialog when it will not convert.
 */
#include "windowsettings/ui/StoredFileChooser.h"

#include "core/AppPaths.h"
#include "core/SharedTypes.h"
#include "core/ui/MessageDialog.h"
#include "core/ui/TFileDialogs.h"
#include "windowsettings/StoredFileName.h"

std::optional<QString> ChooseStoredFileInFolder(QWidget* parent, const QString& caption, const QString& baseFolder,
                                                const QString& filter) {
    const QString chosen = TFileDialogs::getOpenFileName(parent, caption, AppPath() + baseFolder, filter);
    if (chosen.isEmpty())
        return std::nullopt;
    // An empty optional from StoredNameInFolder is returned as it is, so the caller treats it like
    // a cancel.
    const std::optional<QString> stored = StoredNameInFolder(chosen, baseFolder);
    if (!stored)
        ShowMsgDialog(mmdtError, QStringLiteral("ファイルの指定"), StoredNameOutsideFolderMessage(baseFolder));
    return stored;
}
