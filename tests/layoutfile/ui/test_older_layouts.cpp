#include "layoutfile/ui/TForm_LayoutFileManager.h"
#include "mainwindow/ui/TLayerItem.h"
#include "tests/layoutfile/ui/LayoutEditorRig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>

// Layouts of the older versions (tests/data/layoutfile/older/, made by make_older_layouts.py
// there), each loaded through the editor and saved: the save must be the version-120 file the
// script worked out for it (older/expected/), byte for byte.

namespace {
const QString kOlder = QStringLiteral(PC_TEST_DATA_DIR "/layoutfile/older/");

struct TOlderLayoutsRig : TAppFolder, TLayoutEditorRig {
    QByteArray loadAndSave(const QByteArray& bytes) {
        // As at a start of the program: the default layout first, then the user's file over it.
        if (!manager->LoadAppDefaultLayout())
            return {};
        QCoreApplication::processEvents();
        if (!manager->LoadLayoutFromFile(app.writeFile(QStringLiteral("Layout/older.RWKT_Layout"), bytes)))
            return {};
        QCoreApplication::processEvents();
        const QString path = app.path() + QStringLiteral("Layout/saved.RWKT_Layout");
        if (!manager->SaveLayout(path))
            return {};
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The first line where the two files part, with both versions of it.
QByteArray FirstDifference(const QByteArray& expected, const QByteArray& actual) {
    const QList<QByteArray> e = expected.split('\n');
    const QList<QByteArray> a = actual.split('\n');
    for (qsizetype i = 0; i < std::max(e.size(), a.size()); ++i) {
        const QByteArray want = i < e.size() ? e[i] : QByteArray("(end of file)");
        const QByteArray got = i < a.size() ? a[i] : QByteArray("(end of file)");
        if (want != got)
            return "line " + QByteArray::number(i + 1) + "\n  expected: " + want.trimmed() +
                   "\n  saved:    " + got.trimmed();
    }
    return "no line differs";
}
} // namespace

class TestOlderLayouts : public QObject {
    Q_OBJECT
private slots:
    void savesAsToday_data() {
        QTest::addColumn<QString>("name");
        const QStringList names = QDir(kOlder).entryList({QStringLiteral("*.RWKT_Layout")}, QDir::Files, QDir::Name);
        // Versions 100 and 110 and a file without a version, each with its expected save.
        QVERIFY(names.size() >= 4);
        for (const QString& n : names)
            QTest::newRow(qPrintable(n)) << n;
    }
    void savesAsToday() {
        QFETCH(QString, name);
        const QByteArray expected = Read(kOlder + QStringLiteral("expected/") + name);
        QVERIFY2(!expected.isEmpty(), "the corpus file has no expected save");
        TOlderLayoutsRig rig;
        const QByteArray saved = rig.loadAndSave(Read(kOlder + name));
        QVERIFY2(!saved.isEmpty(), "load or save failed");
        if (saved != expected)
            QFAIL(FirstDifference(expected, saved).constData());
    }
};

QTEST_MAIN(TestOlderLayouts)
#include "test_older_layouts.moc"
