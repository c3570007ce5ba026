/*
 * Keeps the status history in a fixed array that is shifted by one on each add, so entry 0 holds
 * the newest line.
 */
#include "core/TAppStatusHistory.h"

#include <QDateTime>

QString TAppStatusHistory::formatLine(const QDateTime& time, const QString& text) {
    return time.toString(QStringLiteral("yy/MM/dd HH:mm:ss ")) + text;
}

void TAppStatusHistory::add(const QString& line) {
    for (int i = kSize - 1; i > 0; --i)
        m_entries[std::size_t(i)] = m_entries[std::size_t(i - 1)];
    m_entries[0] = line;
}

void TAppStatusHistory::clear() {
    for (QString& e : m_entries)
        e.clear();
}

QString TAppStatusHistory::hint() const {
    QString hint = m_entries[0];
    for (int i = 1; i < kSize; ++i) {
        // Empty later slots are skipped, but entry 0 is taken even when it is empty.
        if (!m_entries[std::size_t(i)].isEmpty())
            hint += QStringLiteral("\r\n") + m_entries[std::size_t(i)];
    }
    return hint;
}
