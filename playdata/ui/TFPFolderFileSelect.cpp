/*
 * Builds the folder-and-file picker that the play-data and model-definition pickers share. It puts
 * a folder tree and a file grid in one group box and connects the tree selection, grid row
 * changes, double clicks, header clicks and the tree's context menu to the handlers. Choosing a
 * folder makes the derived class list it, then clears the grid selection and the reported file.
 * Choosing a row reports the file to the host's label and edit, and a header click re-sorts the
 * list while keeping the chosen file selected. The grid model reads cells and headers through
 * callbacks into the derived list, and QSignalBlockers stop selections made in code from running
 * the handlers again.
 */
#include "playdata/ui/TFPFolderFileSelect.h"

#include "core/AppPaths.h"
#include "core/ui/WidgetHelpers.h"
#include "playdata/PickerFolders.h"
#include "playdata/ui/PickerWidgets.h"
#include "playdata/ui/TPickerGridModel.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <QTableView>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

TFPFolderFileSelect::TFPFolderFileSelect(const TLook& look, QWidget* parent) : QWidget(parent), m_look(look) {
    setObjectName(look.objectName);
    // The default opens the folder in the system file manager through QDesktopServices; tests may
    // replace this callback.
    OpenFolder = [](const QString& folder) { QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); };
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* group = new QGroupBox(look.groupTitle, this);
    outer->addWidget(group);
    auto* row = new QHBoxLayout(group);

    TreeView_Folder = PickerWidgets::NewFolderTree(group, QStringLiteral("TreeView_Folder"));
    // Stretch factors 1 here and 3 for the grid give the tree a quarter of the row's width.
    row->addWidget(PickerWidgets::CaptionOver(QStringLiteral("フォルダ"), TreeView_Folder, group), 1);

    // One model column per entry in the look's widths, so {170, 170, 170, 170} gives four columns.
    m_model = new TPickerGridModel(int(look.columnWidths.size()), this);
    m_grid = PickerWidgets::NewPickerGrid(group, m_model, look.gridName, look.columnWidths);
    // The texts come from the derived picker, which is not built yet while the grid asks for its
    // first headers here.
    m_model->CellText = [this](int r, int c) { return CellText(r, c); };
    m_model->HeaderText = [this](int c) { return HeaderText(c); };
    row->addWidget(PickerWidgets::CaptionOver(look.gridCaption, m_grid, group), 3);

    // The menu starts empty; a derived picker adds its actions, as the model-definition picker
    // does with MenuItem_ExecuteExplorer.
    PopupMenu_FolderMenu = new QMenu(this);
    PopupMenu_FolderMenu->setObjectName(QStringLiteral("PopupMenu_FolderMenu"));
    MenuItem_ExecuteExplorer = new QAction(QStringLiteral("エクスプローラー起動"), this);
    MenuItem_ExecuteExplorer->setObjectName(QStringLiteral("MenuItem_ExecuteExplorer"));

    connect(TreeView_Folder, &QTreeWidget::itemSelectionChanged, this, &TFPFolderFileSelect::TreeView_FolderClick);
    // PrepareFolderMenu runs before each pop-up. The position is mapped from viewport coordinates
    // to the screen.
    connect(TreeView_Folder, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        PrepareFolderMenu();
        PopupMenu_FolderMenu->popup(TreeView_Folder->viewport()->mapToGlobal(at));
    });
    // An invalid current index is passed on as -1, which GridSelectCell ignores.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { GridSelectCell(current.isValid() ? current.row() : -1); });
    connect(m_grid, &QTableView::doubleClicked, this, &TFPFolderFileSelect::GridCellDblClick);
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this, &TFPFolderFileSelect::GridHeaderClick);
    connect(MenuItem_ExecuteExplorer, &QAction::triggered, this, &TFPFolderFileSelect::MenuItem_ExecuteExplorerClick);
}

// With topFolder "MachineConfig" this gives AppPath() + "MachineConfig/".
QString TFPFolderFileSelect::RootFolder() const { return AppPath() + m_look.topFolder + QLatin1Char('/'); }

QString TFPFolderFileSelect::SelectedFolder() const { return PickerWidgets::SelectedFolder(TreeView_Folder); }

void TFPFolderFileSelect::MakeFolderList() {
    // The click handler runs straight after the fill so the grid lists whichever item is current;
    // when no item is current it returns without listing.
    PickerWidgets::FillFolderTree(TreeView_Folder, m_look.rootText, PickerFolders::ListSubFolders(RootFolder()));
    TreeView_FolderClick();
}

void TFPFolderFileSelect::SelectFolder(const QString& folder) {
    // With an empty tree nothing is selected or listed.
    QTreeWidgetItem* root = TreeView_Folder->topLevelItemCount() > 0 ? TreeView_Folder->topLevelItem(0) : nullptr;
    if (!root)
        return;
    QTreeWidgetItem* target = root;
    // Only the root's direct children are compared, and the last child with that name wins. When
    // nothing matches, the root stays the target.
    for (int i = 0; i < root->childCount(); ++i)
        if (root->child(i)->text(0) == folder)
            target = root->child(i);
    {
        // The tree is quiet here so itemSelectionChanged does not list the folder; the explicit
        // call below lists it exactly once.
        const QSignalBlocker quiet(TreeView_Folder);
        TreeView_Folder->setCurrentItem(target);
    }
    TreeView_FolderClick();
}

void TFPFolderFileSelect::TreeView_FolderClick() {
    if (!TreeView_Folder->currentItem())
        return;
    const QString folder = SelectedFolder();
    // For the root item SelectedFolder is empty, so the root folder itself is listed.
    ListFolder(RootFolder() + folder);
    {
        // The old selection is cleared quietly so the reset reports no file; the reported name is
        // cleared explicitly below.
        const QSignalBlocker quiet(m_grid->selectionModel());
        PickerWidgets::SelectGridRow(m_grid, -1);
    }
    // The row count is set after ListFolder, so the grid matches the new list.
    SetGridRowCount(m_grid, FileCount());
    m_model->HeadersChanged();
    SetSelectedFileName(QString());
    // The label shows the folder even though no file is chosen yet, and the edit is emptied.
    if (ReturnValue_FolderName_LabelObject)
        ReturnValue_FolderName_LabelObject->setText(PickerWidgets::ReportedFolder(m_look.topFolder, folder));
    if (ReturnValue_FileName_EditObject)
        ReturnValue_FileName_EditObject->clear();
}

void TFPFolderFileSelect::GridSelectCell(int row) {
    // Out-of-range rows, including the -1 sent for no current row, change nothing.
    if (row < 0 || row >= FileCount())
        return;
    SetSelectedFileName(FileName(row));
    if (ReturnValue_FolderName_LabelObject)
        ReturnValue_FolderName_LabelObject->setText(PickerWidgets::ReportedFolder(m_look.topFolder, SelectedFolder()));
    if (ReturnValue_FileName_EditObject)
        ReturnValue_FileName_EditObject->setText(SelectedFileName());
}

void TFPFolderFileSelect::GridCellDblClick() {
    // With no next button set, a double click does nothing.
    if (workNextActionButton)
        workNextActionButton->click();
}

void TFPFolderFileSelect::GridHeaderClick(int column) {
    // The derived list re-sorts itself. The headers are then re-read so they show the new sort
    // state.
    SortByColumn(column);
    m_model->HeadersChanged();
    // The file chosen stays chosen wherever the sort puts it.
    int selected = -1;
    // The loop stops at once when no file is chosen, leaving -1, which clears the selection. If
    // the chosen file moves from row 0 to row 5, row 5 is selected.
    for (int i = 0; i < FileCount() && !SelectedFileName().isEmpty(); ++i)
        if (FileName(i) == SelectedFileName())
            selected = i;
    {
        // The selection model is quiet so re-selecting the same file does not report it again.
        const QSignalBlocker quiet(m_grid->selectionModel());
        PickerWidgets::SelectGridRow(m_grid, selected);
    }
    // The rows change order without any model row signals, so the viewport is repainted by hand.
    m_grid->viewport()->update();
}

void TFPFolderFileSelect::MenuItem_ExecuteExplorerClick() {
    // Opens the top folder, not the selected sub-folder.
    if (OpenFolder)
        OpenFolder(RootFolder());
}
