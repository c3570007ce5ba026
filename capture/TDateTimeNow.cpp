/*
 * Adds the whole days from 1899-12-30 to today's local date and the elapsed fraction of today.
 */
#include "capture/TDateTimeNow.h"

#include <QDate>
#include <QDateTime>

TDateTime TDateTimeNow() {
    const QDateTime now = QDateTime::currentDateTime();
    static const QDate epoch(1899, 12, 30);
    const qint64 days = epoch.daysTo(now.date());
    // At 12:00 this is 43,200,000 / 86,400,000 = 0.5.
    const double fraction = now.time().msecsSinceStartOfDay() / 86400000.0;
    return double(days) + fraction;
}
