/*
 * Builds and drives the widgets the file pickers share: a folder tree whose root item stands for
 * the top folder and whose children are sub-folders, a read-only grid over a caller's model that
 * selects one whole row, and a caption-over-control box. The tree's selection is read back through
 * the parent link. The root has none, so SelectedFolder and SubFolderSelected treat it as no
 * sub-folder. ReportedFolder joins a top folder and a sub-folder into the backslash-separated text
 * the pickers show.
 */
#include "playdata/ui/PickerWidgets.h"
#include "core/ui/TPlainHeaderView.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QSignalBlocker>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace PickerWidgets {

QTreeWidget* NewFolderTree(QWidget* parent, const QString& objectName) {
    auto* tree = new QTreeWidget(parent);
    tree->setObjectName(objectName);
    tree->setHeaderHidden(true);
    tree->setAlternatingRowColors(true);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    return tree;
}

void FillFolderTree(QTreeWidget* tree, const QString& rootText, const QStringList& folders) {
    // Blocking the tree and its selection model keeps clear() and setCurrentItem from firing
    // selection handlers while the tree is half built; updates are off so the tree repaints once
    // at the end.
    const QSignalBlocker quiet(tree);
    const QSignalBlocker quietSelection(tree->selectionModel());
    tree->setUpdatesEnabled(false);
    tree->clear();
    auto* root = new QTreeWidgetItem(tree, QStringList{rootText});
    for (const QString& folder : folders)
        new QTreeWidgetItem(root, QStringList{folder});
    tree->expandAll();
    tree->setCurrentItem(root);
    tree->setUpdatesEnabled(true);
}

QString SelectedFolder(const QTreeWidget* tree) {
    const QTreeWidgetItem* item = tree->currentItem();
    return item && item->parent() ? item->text(0) : QString();
}

bool SubFolderSelected(const QTreeWidget* tree) {
    const QTreeWidgetItem* item = tree->currentItem();
    return item && item->parent();
}

QTableView* NewPickerGrid(QWidget* parent, QAbstractItemModel* model, const QString& objectName,
                          const QList<int>& columnWidths) {
    auto* grid = new QTableView(parent);
    UsePlainColumnHeader(grid);
    grid->setObjectName(objectName);
    grid->setModel(model);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setAlternatingRowColors(true);
    grid->setWordWrap(false);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(22);
    grid->horizontalHeader()->setSectionsClickable(true);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grid->horizontalHeader()->setStretchLastSection(true);
    // Only as many columns get a width as there are entries, and the last column stretches to the
    // grid's width anyway.
    for (int i = 0; i < columnWidths.size(); ++i)
        grid->setColumnWidth(i, columnWidths[i]);
    return grid;
}

void SelectGridRow(QTableView* grid, int row) {
    QItemSelectionModel* selection = grid->selectionModel();
    // An out-of-range row, such as -1, clears both the selection and the current index; NoUpdate
    // moves the current index without touching the selection again.
    if (row < 0 || row >= grid->model()->rowCount()) {
        selection->clearSelection();
        selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        return;
    }
    const QModelIndex index = grid->model()->index(row, 0);
    // Selecting column 0 with the Rows flag selects the whole row, and scrollTo brings it into
    // view.
    selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    grid->scrollTo(index);
}

QWidget* CaptionOver(const QString& caption, QWidget* control, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(2);
    auto* label = new QLabel(caption, box);
    label->setTextFormat(Qt::PlainText);
    col->addWidget(label);
    // Stretch factor 1 gives the control all extra height while the label keeps its natural size.
    col->addWidget(control, 1);
    return box;
}

QString ReportedFolder(const QString& top, const QString& folder) {
    // Example: top "GamesLog" with folder "A" gives "GamesLog\A\"; an empty folder gives
    // "GamesLog\".
    return top + QLatin1Char('\\') + (folder.isEmpty() ? QString() : folder + QLatin1Char('\\'));
}

} // namespace PickerWidgets
