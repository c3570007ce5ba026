#pragma once

#include <QAbstractTableModel>

// A table model whose cells are computed on demand and whose row count is set from outside
// (the log windows show up to a million rows without storing any). Subclasses give the
// columns and the cells.
class TVirtualGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // Grows or shrinks to count rows (negative counts as 0); views see the rows added or
    // removed at the end and redraw at once.
    void setRowCount(int count);

private:
    int m_rowCount = 0;
};
