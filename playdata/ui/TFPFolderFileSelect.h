#pragma once

// What the play-data picker and the model-definition picker share: a folder tree of one folder
// of the program (the root and its sub-folders) beside a grid of the chosen folder's files,
// sortable by a header click, with a pop-up menu on the tree. The chosen folder (relative to the
// program folder, "GamesLog\…\") and file go to a label and an edit the host hands over, and a
// double click on a row clicks the host's next button.

#include <QList>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QTableView;
class QTreeWidget;
class TPickerGridModel;

class TFPFolderFileSelect : public QWidget {
    Q_OBJECT
public:
    // Where the choice is reported (none by default); the host sets them before MakeFolderList.
    QLabel* ReturnValue_FolderName_LabelObject = nullptr;
    QLineEdit* ReturnValue_FileName_EditObject = nullptr;
    void SetNextActionButton(QAbstractButton* NewNextButton) { workNextActionButton = NewNextButton; }

    // Builds the folder tree and lists the root folder.
    void MakeFolderList();
    // Selects the sub-folder of that name (the root when it is empty or not listed) and lists it.
    void SelectFolder(const QString& folder);
    // The selected tree item's folder, empty for the root.
    QString SelectedFolder() const;
    // The folder the tree shows (AppPath + the top folder + "/").
    QString RootFolder() const;

    // Handlers (also run by tests as a user would).
    void TreeView_FolderClick();
    void GridSelectCell(int row);
    void GridCellDblClick();
    void GridHeaderClick(int column);
    // The pop-up menu as a right click on the selected tree item opens it.
    virtual void PrepareFolderMenu() {}
    void MenuItem_ExecuteExplorerClick();

    // Opens a folder in the system's file manager (tests record the call instead).
    std::function<void(const QString& folder)> OpenFolder;

    QTreeWidget* TreeView_Folder = nullptr;
    QMenu* PopupMenu_FolderMenu = nullptr;
    QAction* MenuItem_ExecuteExplorer = nullptr;

protected:
    struct TLook {
        QString objectName;
        QString groupTitle;
        QString rootText;  // the tree's root item
        QString topFolder; // "GamesLog", "MachineConfig"
        QString gridCaption;
        QString gridName;
        QList<int> columnWidths;
    };
    TFPFolderFileSelect(const TLook& look, QWidget* parent);

    // The list behind the grid.
    virtual void ListFolder(const QString& path) = 0;
    virtual int FileCount() const = 0;
    virtual QString FileName(int row) const = 0;
    virtual QString CellText(int row, int column) const = 0;
    virtual QString HeaderText(int column) const = 0;
    virtual void SortByColumn(int column) = 0;
    // The selected file changed (empty: none).
    virtual void SetSelectedFileName(const QString& fileName) = 0;
    virtual QString SelectedFileName() const = 0;

    QTableView* m_grid = nullptr;

private:
    TLook m_look;
    TPickerGridModel* m_model = nullptr;
    QAbstractButton* workNextActionButton = nullptr;
};

// The picker over one of the file lists of playdata/ (TDataLogFileList, TMachineConfigFileList):
// the grid shows the list, which the picker rebuilds from each folder chosen.
template <typename List> class TFPListFileSelect : public TFPFolderFileSelect {
public:
    const List& FileList() const { return m_list; }

protected:
    using TFPFolderFileSelect::TFPFolderFileSelect;
    void ListFolder(const QString& path) override { m_list.MakeList(path); }
    int FileCount() const override { return m_list.Count(); }
    QString FileName(int row) const override { return m_list.Rows()[size_t(row)].FileName; }
    QString CellText(int row, int column) const override { return m_list.CellText(row, column); }
    QString HeaderText(int column) const override { return m_list.SortState().Header(column); }
    void SortByColumn(int column) override { m_list.HeaderClick(column); }

    List m_list;
};
