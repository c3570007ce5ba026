/*
 * Keeps one sort flag per column and the column clicked last, turns header clicks into new flags
 * and marked captions, and compares sort keys for the row sort. Click is the only call that
 * changes flags or the mark; Reset clears both.
 */
#include "playdata/TPickerSortState.h"

#include <QCollator>

TPickerSortState::TPickerSortState(QStringList captions, QList<int> sortableColumns)
    : m_captions(std::move(captions)), m_sortable(std::move(sortableColumns)) {
    // One flag per caption, so an index that is in range for the captions is in range for the
    // flags too.
    m_flags.fill(0, m_captions.size());
}

void TPickerSortState::Reset() {
    m_flags.fill(0, m_captions.size());
    m_marked = -1;
}

int TPickerSortState::Click(int column) {
    // A column that is not sortable or is out of range changes neither its flag nor the mark.
    if (!m_sortable.contains(column) || column < 0 || column >= m_flags.size())
        return 0;
    m_flags[column] = NextFlag(m_flags[column]);
    m_marked = column;
    return m_flags[column];
}

int TPickerSortState::Flag(int column) const { return column >= 0 && column < m_flags.size() ? m_flags[column] : 0; }

QString TPickerSortState::Header(int column) const {
    if (column < 0 || column >= m_captions.size())
        return {};
    // Only the marked column shows its arrow. After clicks on column 2 and then column 0, column 2
    // keeps flag 1 but shows its plain caption.
    return column == m_marked ? HeaderCaption(m_captions[column], m_flags[column]) : m_captions[column];
}

// Both 0 and -1 become 1, so the first click sorts ascending and a second click on the same column
// gives -1.
int TPickerSortState::NextFlag(int flag) { return flag == 1 ? -1 : 1; }

QString TPickerSortState::HeaderCaption(const QString& caption, int flag) {
    if (flag == 1)
        return caption + QStringLiteral("[▲]");
    if (flag == -1)
        return caption + QStringLiteral("[▼]");
    return caption;
}

int TPickerSortState::CompareKeys(const QString& a, const QString& b) {
    // One collator per thread: building one for every comparison is slow, and a collator is not
    // to be shared between threads.
    thread_local const QCollator collator = [] {
        QCollator c;
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator.compare(a, b);
}
