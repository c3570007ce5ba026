/*
 * Specialises the list-file picker base for data-log archives under GamesLog. The base builds the
 * tree, the grid and the folder menu from the captions and column widths passed here. This class
 * adds folder creation and renaming to that menu and keeps the selected file name in
 * SelectedDataLogFileName.
 */
#include "playdata/ui/TFPDataLogFileSelect.h"

#include "core/SharedTypes.h"
#include "playdata/PickerFolders.h"
#include "playdata/ui/TDialog_DataFolderRename.h"

#include <QAction>
#include <QMenu>

TFPDataLogFileSelect::TFPDataLogFileSelect(QWidget* parent)
    : TFPListFileSelect({QStringLiteral("TFPDataLogFileSelect"),
                         QStringLiteral("データログファイルの選択"),
                         QStringLiteral("データログフォルダ"),
                         QStringLiteral("GamesLog"),
                         QStringLiteral("データログファイル"),
                         QStringLiteral("Grid_DataLogFile"),
                         {180, 140, 170}},
                        parent) {
    // Grid_DataLogFile is only another name for the base's grid.
    Grid_DataLogFile = m_grid;
    MenuItem_CreateFolder = PopupMenu_FolderMenu->addAction(QStringLiteral("データフォルダの作成"));
    MenuItem_CreateFolder->setObjectName(QStringLiteral("MenuItem_CreateFolder"));
    MenuItem_RenameFolder = PopupMenu_FolderMenu->addAction(QStringLiteral("データフォルダ名変更"));
    MenuItem_RenameFolder->setObjectName(QStringLiteral("MenuItem_RenameFolder"));
    PopupMenu_FolderMenu->addSeparator();
    // The base's explorer entry is added again after the separator, so it sits below the two
    // folder entries.
    PopupMenu_FolderMenu->addAction(MenuItem_ExecuteExplorer);
    connect(MenuItem_CreateFolder, &QAction::triggered, this, &TFPDataLogFileSelect::MenuItem_CreateFolderClick);
    connect(MenuItem_RenameFolder, &QAction::triggered, this, &TFPDataLogFileSelect::MenuItem_RenameFolderClick);
}

// Renaming needs a selected folder; an empty SelectedFolder leaves the entry disabled.
void TFPDataLogFileSelect::PrepareFolderMenu() { MenuItem_RenameFolder->setEnabled(!SelectedFolder().isEmpty()); }

void TFPDataLogFileSelect::MenuItem_CreateFolderClick() {
    PickerFolders::CreateNewDataFolder(RootFolder());
    MakeFolderList();
}

void TFPDataLogFileSelect::MenuItem_RenameFolderClick() {
    const QString folder = SelectedFolder();
    if (folder.isEmpty())
        return;
    TDialog_DataFolderRename* dialog = Dialog_DataFolderRename();
    dialog->RootFolder = RootFolder();
    // The dialog expects a trailing separator on the target name, and the tree is refilled only
    // after an OK answer.
    dialog->TargetFolderName = folder + QLatin1Char('\\');
    if (dialog->ShowRename() == mrOk)
        MakeFolderList();
}
