/*
 * Checks StoredNameInFolder, which takes a file's path and a folder under the app path and yields
 * the file's name relative to that folder, with backslashes between sub-folders, or no value when
 * the file lies outside that folder. Each row writes a file into a temporary app path through
 * TTempAppPath and compares the result, with an empty string standing for a refusal.
 */
#include "core/AppPaths.h"
#include "tests/support/TTempAppPath.h"
#include "windowsettings/StoredFileName.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestStoredFileName : public QObject {
    Q_OBJECT
private slots:
    void namesRelativeToTheFolder_data() {
        QTest::addColumn<QString>("file");     // relative to AppPath
        QTest::addColumn<QString>("expected"); // empty: refused
        QTest::newRow("in the folder") << "Layout/a.RWKT_Layout"
                                       << "a.RWKT_Layout";
        QTest::newRow("in a sub-folder") << "Layout/Image/b.RWKT_Layout"
                                         << "Image\\b.RWKT_Layout";
        // The ".." step is resolved before the check, so the file counts as lying directly in
        // Layout.
        QTest::newRow("dot steps inside") << "Layout/Image/../a.RWKT_Layout"
                                          << "a.RWKT_Layout";
        QTest::newRow("beside the folder") << "MachineConfig/m.rwktmc"
                                           << "";
        // "Layout2" begins with the same letters as "Layout" but is refused, so the test is by
        // folder and not by text prefix.
        QTest::newRow("a folder whose name starts alike") << "Layout2/c.RWKT_Layout"
                                                          << "";
        QTest::newRow("the program folder") << "d.RWKT_Layout"
                                            << "";
        // The stored form uses backslashes between sub-folders, so a backslash inside the file's
        // own name is refused.
        QTest::newRow("a backslash in the file's own name") << "Layout/x\\y.RWKT_Layout"
                                                            << "";
    }
    void namesRelativeToTheFolder() {
        QFETCH(QString, file);
        QFETCH(QString, expected);
        TTempAppPath app;
        const QString path = app.writeFile(file, "x");
        // The folder is given relative to the app path, with a trailing slash.
        const std::optional<QString> stored = StoredNameInFolder(path, QStringLiteral("Layout/"));
        QCOMPARE(stored.value_or(QString()), expected);
    }

    void refusesFilesElsewhere() {
        TTempAppPath app;
        // A folder named Layout under another directory is refused, because only the app path's
        // Layout counts.
        QTemporaryDir elsewhere;
        const QString path = elsewhere.path() + QStringLiteral("/Layout/a.RWKT_Layout");
        QDir().mkpath(elsewhere.path() + QStringLiteral("/Layout"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QVERIFY(!StoredNameInFolder(path, QStringLiteral("Layout/")));
        // An empty path yields no value.
        QVERIFY(!StoredNameInFolder(QString(), QStringLiteral("Layout/")));
    }
};

QTEST_GUILESS_MAIN(TestStoredFileName)
#include "test_stored_file_name.moc"
