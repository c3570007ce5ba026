// What the clean-up of every saver meets in the folder it writes into: files a user keeps there,
// whatever their names look like (the names older versions of the program gave their temporaries
// among them: nothing tells those from a user's any more), the temporaries of saves still running,
// and the stale temporaries the program's own killed saves left, which alone may go.
#pragma once

#include "core/TSaveTemporary.h"
#include "tests/support/FileTimes.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTest>

// The rows (name, ageSeconds, locked, removed) of files planted beside the saved file.
inline void AddPlantedFileRows(const QString& saved) {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("ageSeconds");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("removed");
    const QString hidden = QLatin1Char('.') + saved;
    QTest::newRow("user's backup") << saved + QStringLiteral(".backup") << 3600 << false << false;
    QTest::newRow("user's copy, six letters") << saved + QStringLiteral(".Before") << 3600 << false << false;
    QTest::newRow("user's copy, letters and digits") << saved + QStringLiteral(".bak123") << 3600 << false << false;
    QTest::newRow("user's old copy") << saved + QStringLiteral(".old") << 3600 << false << false;
    QTest::newRow("hidden copy, six letters") << hidden + QStringLiteral(".Before") << 3600 << false << false;
    QTest::newRow("hidden copy, letters and digits") << hidden + QStringLiteral(".bak123") << 3600 << false << false;
    QTest::newRow("six letters, hidden") << hidden + QStringLiteral(".QlpBfP") << 3600 << false << false;
    QTest::newRow("hidden, named as an unfinished write")
        << hidden + QStringLiteral(".writing") << 3600 << false << false;
    QTest::newRow("play-data archive's temporary") << QStringLiteral(".play.qxjpz.Ab12Cd") << 3600 << false << false;
    QTest::newRow("rebuild's temporary") << QStringLiteral(".BackupData.Ab12Cd") << 3600 << false << false;
    QTest::newRow("fresh temporary of a running save")
        << hidden + QStringLiteral(".saving-Ab12Cd") << 0 << false << false;
    QTest::newRow("old temporary locked by a running save")
        << hidden + QStringLiteral(".saving-Ab12Cd") << 3600 << true << false;
    QTest::newRow("stale temporary of the file") << hidden + QStringLiteral(".saving-Ab12Cd") << 120 << false << true;
    QTest::newRow("stale temporary of another file")
        << QStringLiteral(".other.Setting.saving-Zz99yY") << 120 << false << true;
}

// The current row of that table.
struct TPlantedRow {
    QString name;
    int ageSeconds = 0;
    bool locked = false;
    bool removed = false;
};
inline TPlantedRow FetchPlantedRow() {
    QFETCH(QString, name);
    QFETCH(int, ageSeconds);
    QFETCH(bool, locked);
    QFETCH(bool, removed);
    return {name, ageSeconds, locked, removed};
}

// The files in the folder, hidden ones and links too, sorted.
inline QStringList PlantedFolderFileNames(const QString& folder) {
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    names.sort();
    return names;
}

// One row's file: written, aged and, for a locked row, held open and locked as a running save
// holds its temporary, for as long as this object lives.
class TPlantedFile {
public:
    void plant(const QString& folder, const TPlantedRow& row) {
        plant(folder + QLatin1Char('/') + row.name, row.ageSeconds, row.locked);
    }
    void plant(const QString& path, int ageSeconds, bool locked) {
        m_file.setFileName(path);
        QVERIFY(m_file.open(QIODevice::WriteOnly));
        QCOMPARE(m_file.write(kBytes), qint64(sizeof kBytes - 1));
        m_file.close();
        SetModificationTime(path, QDateTime::currentDateTime().addSecs(-ageSeconds));
        if (locked) {
            QVERIFY(m_file.open(QIODevice::ReadOnly));
            QVERIFY(TSaveTemporary::LockWhileWriting(int(m_file.handle())));
        }
    }
    // After a save: gone when the row says so, otherwise as it was planted.
    void check(bool removed) {
        QVERIFY2(QFileInfo::exists(m_file.fileName()) != removed, qPrintable(m_file.fileName()));
        if (removed)
            return;
        QFile read(m_file.fileName());
        QVERIFY(read.open(QIODevice::ReadOnly));
        QCOMPARE(read.readAll(), QByteArray(kBytes));
    }

private:
    static constexpr char kBytes[] = "user's";
    QFile m_file;
};
