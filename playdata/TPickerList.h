#pragma once

// The rows of a file picker's grid and their sorting by column: a list the picker rebuilds from a
// folder, which grows with it (no fixed number of rows).

#include "playdata/TPickerSortState.h"

#include <vector>

template <typename Row> class TPickerList {
public:
    virtual ~TPickerList() = default;

    const std::vector<Row>& Rows() const { return m_rows; }
    int Count() const { return int(m_rows.size()); }
    const TPickerSortState& SortState() const { return m_sort; }

    // A click on a column's header: sorts by that column when it sorts.
    void HeaderClick(int column) {
        const int flag = m_sort.Click(column);
        if (flag != 0)
            TPickerSortState::SortRows(m_rows, flag, [&](const Row& row) { return SortKey(row, column); });
    }

protected:
    explicit TPickerList(TPickerSortState sort) : m_sort(std::move(sort)) {}
    virtual QString SortKey(const Row& row, int column) const = 0;

    std::vector<Row> m_rows;
    TPickerSortState m_sort;
};
