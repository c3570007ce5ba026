// Gives a file the modification time a test needs (listings sort and mark files by it).
#pragma once

#include <QDateTime>
#include <QFile>
#include <QString>
#include <QTest>

inline void SetModificationTime(const QString& path, const QDateTime& time) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(time, QFileDevice::FileModificationTime));
}
