/*
 * Holds only a row count for a grid whose cells are computed on demand, and tells views of each
 * change through Qt's insert and remove notifications.
 */
#include "core/TVirtualGridModel.h"

#include <algorithm>

int TVirtualGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rowCount; }

void TVirtualGridModel::setRowCount(int count) {
    count = std::max(0, count);
    if (count > m_rowCount) {
        // The new rows run from the old count to count - 1: growing from 3 to 5 announces rows 3
        // and 4.
        beginInsertRows(QModelIndex(), m_rowCount, count - 1);
        m_rowCount = count;
        endInsertRows();
    } else if (count < m_rowCount) {
        beginRemoveRows(QModelIndex(), count, m_rowCount - 1);
        m_rowCount = count;
        endRemoveRows();
    }
}
