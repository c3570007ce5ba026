#pragma once

// The pieces the file pickers are built of: a folder tree with its root item, a read-only grid
// that selects whole rows, and a caption over a control.

#include <QList>
#include <QString>
#include <QStringList>

class QAbstractItemModel;
class QTableView;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace PickerWidgets {

// A tree with alternating row colours.
QTreeWidget* NewFolderTree(QWidget* parent, const QString& objectName);
// Fills the tree with the root item and one child per folder (expanded), without telling anyone;
// the root item ends up selected.
void FillFolderTree(QTreeWidget* tree, const QString& rootText, const QStringList& folders);
// The selected item's folder: its text, empty for the root item (or no selection).
QString SelectedFolder(const QTreeWidget* tree);
// Whether the selected item is a sub-folder (not the root).
bool SubFolderSelected(const QTreeWidget* tree);

// A grid over the model: whole rows selected one at a time, read-only, alternating rows, columns
// resizable, the header clickable.
QTableView* NewPickerGrid(QWidget* parent, QAbstractItemModel* model, const QString& objectName,
                          const QList<int>& columnWidths);
// Selects a row (or none for -1) of the grid without scrolling away from it.
void SelectGridRow(QTableView* grid, int row);

// A caption label over the control, as one widget.
QWidget* CaptionOver(const QString& caption, QWidget* control, QWidget* parent);

// "GamesLog\" + folder + "\" ("GamesLog\" for the root): a folder relative to the program folder
// as the pickers report it.
QString ReportedFolder(const QString& top, const QString& folder);

} // namespace PickerWidgets
