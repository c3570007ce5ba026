#pragma once

// The model under a file picker's grid: its cells and headers come from the picker's list on
// demand, and its row count follows the list (SetGridRowCount).

#include "core/TVirtualGridModel.h"

#include <QIcon>

#include <functional>

class TPickerGridModel : public TVirtualGridModel {
    Q_OBJECT
public:
    TPickerGridModel(int columnCount, QObject* parent = nullptr)
        : TVirtualGridModel(parent), m_columnCount(columnCount) {}

    std::function<QString(int row, int column)> CellText;
    std::function<QString(int column)> HeaderText;
    // A picture for a cell (the save history's state icons); none by default.
    std::function<QIcon(int row, int column)> CellIcon;

    int columnCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : m_columnCount;
    }
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // The headers changed (a sort mark).
    void HeadersChanged() { emit headerDataChanged(Qt::Horizontal, 0, m_columnCount - 1); }

private:
    int m_columnCount;
};
