#pragma once

// How the file pickers sort their lists by a clicked column header: each sortable column keeps a
// flag (0 unsorted, 1 ascending, -1 descending); a click turns 0 and -1 into 1 and 1 into -1, and
// the clicked header shows its caption with "[▲]" or "[▼]" while the other headers show their
// plain captions (their flags keep their values). Keys compare ignoring case, as the user's
// language orders them.

#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <vector>

class TPickerSortState {
public:
    // The columns' captions and which of them sort.
    TPickerSortState(QStringList captions, QList<int> sortableColumns);

    // Every flag back to 0 and every header to its caption.
    void Reset();
    // A click on a column's header: its new flag, or 0 when the column does not sort (nothing
    // changes then).
    int Click(int column);
    int Flag(int column) const;
    QString Header(int column) const;
    // The column clicked last (its header carries the mark), -1 since the last reset.
    int MarkedColumn() const { return m_marked; }
    int ColumnCount() const { return int(m_captions.size()); }

    // The flag after a click on a column whose flag was flag.
    static int NextFlag(int flag);
    // A caption with the mark of flag.
    static QString HeaderCaption(const QString& caption, int flag);
    // Case-insensitive comparison in the user's locale: < 0, 0 or > 0.
    static int CompareKeys(const QString& a, const QString& b);

    // Sorts rows by key (ascending for flag 1, descending for -1); rows with equal keys keep
    // their order.
    template <typename Row, typename Key> static void SortRows(std::vector<Row>& rows, int flag, Key key) {
        if (flag == 0)
            return;
        std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
            const int c = CompareKeys(key(a), key(b));
            return flag > 0 ? c < 0 : c > 0;
        });
    }

private:
    QStringList m_captions;
    QList<int> m_sortable;
    QList<int> m_flags;
    int m_marked = -1;
};
