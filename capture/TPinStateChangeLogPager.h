#pragma once

// Which part of the pin-state-change log the history grid shows: pages of 10,000 events, page p
// holding slots p * 10,000 + 1 .. p * 10,000 + 10,000. The last page is count / 10,000, so a log
// of exactly 10,000 events has an empty second page. The page shown stays where the user put it
// while the log grows; a log that shrinks under it (a reset, a load) pulls it back to its last
// page.

#include <QString>
#include <QtGlobal>

constexpr int kPinStateChangeLogPageRows = 10000;
constexpr int kPinStateChangeLogNewestRows = 100;

class TPinStateChangeLogPager {
public:
    static int LastPage(quint32 count) { return int(count / kPinStateChangeLogPageRows); }

    // After a reset: no page chosen yet; the next Refresh shows page 0.
    void Reset() { m_pageIndex = -1; }
    // Brings the page within the log of count events. True when the page shown changed.
    bool Refresh(quint32 count);

    int PageIndex() const { return m_pageIndex < 0 ? 0 : m_pageIndex; }
    // Rows of the page shown: 10,000 before the last page, what is left on the last one.
    int RowCount(quint32 count) const;
    // The slot row r of the page shows.
    int SlotOfRow(int row) const { return PageIndex() * kPinStateChangeLogPageRows + row + 1; }
    // "2/5": the page shown and the number of pages.
    QString PageLabel(quint32 count) const;
    // "10001～20000": the slots the page covers.
    QString RangeText() const;

    // The page buttons "<<", "<", ">", ">>". True when the page changed.
    bool First();
    bool Previous();
    bool Next(quint32 count);
    bool Last(quint32 count);

private:
    bool moveTo(int page);
    int m_pageIndex = -1;
};

// The slot row r of the newest grid shows: the newest event at the top.
inline int PinStateChangeNewestSlotOfRow(quint32 count, int row) { return int(count) - row; }
inline int PinStateChangeNewestRowCount(quint32 count) {
    return count < quint32(kPinStateChangeLogNewestRows) ? int(count) : kPinStateChangeLogNewestRows;
}
