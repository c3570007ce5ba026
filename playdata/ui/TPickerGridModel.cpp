/*
 * Answers cell and header requests through the model's optional callbacks; when a callback is
 * unset, a cell gives an empty value and a header falls back to the base model.
 */
#include "playdata/ui/TPickerGridModel.h"

QVariant TPickerGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole && CellText)
        return CellText(index.row(), index.column());
    if (role == Qt::DecorationRole && CellIcon) {
        const QIcon icon = CellIcon(index.row(), index.column());
        // A null icon gives no decoration role value rather than an empty picture.
        if (!icon.isNull())
            return icon;
    }
    return {};
}

QVariant TPickerGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && HeaderText)
        return HeaderText(section);
    return TVirtualGridModel::headerData(section, orientation, role);
}
