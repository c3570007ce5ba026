#pragma once

// The play-data file picker: a folder tree of GamesLog/ and a grid of the archives of the chosen
// folder with their modification times and memos, sortable by name or time; a right click in the
// tree creates or renames a data folder or opens the archive folder in the file manager.

#include "playdata/TDataLogFileList.h"
#include "playdata/ui/TFPFolderFileSelect.h"

class TFPDataLogFileSelect : public TFPListFileSelect<TDataLogFileList> {
    Q_OBJECT
public:
    explicit TFPDataLogFileSelect(QWidget* parent = nullptr);

    // The file name (with extension) of the selected row; empty when none.
    QString SelectedDataLogFileName;

    // The rename entry is enabled only for a sub-folder.
    void PrepareFolderMenu() override;
    void MenuItem_CreateFolderClick();
    void MenuItem_RenameFolderClick();

    QTableView* Grid_DataLogFile = nullptr;
    QAction* MenuItem_CreateFolder = nullptr;
    QAction* MenuItem_RenameFolder = nullptr;

protected:
    void SetSelectedFileName(const QString& fileName) override { SelectedDataLogFileName = fileName; }
    QString SelectedFileName() const override { return SelectedDataLogFileName; }
};
