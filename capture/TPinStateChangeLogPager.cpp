/*
 * Every page change, from Refresh or the four page buttons, goes through moveTo, which reports
 * whether the index really moved, so callers redraw only on a change. Methods that take a count
 * work out the last page from it each time.
 */
#include "capture/TPinStateChangeLogPager.h"

bool TPinStateChangeLogPager::Refresh(quint32 count) {
    const int last = LastPage(count);
    // A pager never shown goes to page 0 and reports a change so the grid fills. After that, the
    // page moves only when the log has shrunk below it.
    if (m_pageIndex < 0) {
        m_pageIndex = 0;
        return true;
    }
    return m_pageIndex > last ? moveTo(last) : false;
}

int TPinStateChangeLogPager::RowCount(quint32 count) const {
    const int last = LastPage(count);
    const int page = PageIndex();
    if (page < last)
        return kPinStateChangeLogPageRows;
    if (page > last)
        return 0;
    // The last page holds what is left after the full pages: 25,000 events give last page 2 and
    // 5,000 rows, and 20,000 events give 0 rows.
    return int(count) - last * kPinStateChangeLogPageRows;
}

QString TPinStateChangeLogPager::PageLabel(quint32 count) const {
    return QStringLiteral("%1/%2").arg(PageIndex() + 1).arg(LastPage(count) + 1);
}

QString TPinStateChangeLogPager::RangeText() const {
    const qint64 first = qint64(PageIndex()) * kPinStateChangeLogPageRows + 1;
    return QStringLiteral("%1～%2").arg(first).arg(first + kPinStateChangeLogPageRows - 1);
}

bool TPinStateChangeLogPager::First() { return moveTo(0); }

bool TPinStateChangeLogPager::Previous() { return PageIndex() > 0 ? moveTo(PageIndex() - 1) : false; }

bool TPinStateChangeLogPager::Next(quint32 count) {
    return PageIndex() < LastPage(count) ? moveTo(PageIndex() + 1) : false;
}

bool TPinStateChangeLogPager::Last(quint32 count) { return moveTo(LastPage(count)); }

bool TPinStateChangeLogPager::moveTo(int page) {
    if (page == m_pageIndex)
        return false;
    m_pageIndex = page;
    return true;
}
