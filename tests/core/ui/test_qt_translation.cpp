/*
 * Checks that loading Qt's Japanese translation changes the text of Qt's standard dialog buttons,
 * that a failed load leaves the current text in place, and that the Japanese default locale
 * reaches the file dialog's type, size and date columns. The button helpers read the text from a
 * freshly built box, so the text always comes from the translators installed at that moment. The
 * tests share the application's translators and default locale. Slots run in the order they are
 * declared, so the first test sees no Japanese translation yet. The locale tests set the default
 * locale back to C before they finish.
 */
#include "core/ui/QtJapaneseTranslation.h"
#include "core/ui/TFileListLocaleProxy.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMimeDatabase>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A new box is built on each call, so a translator installed since the last call is already in
// effect.
QString cancelText() {
    QDialogButtonBox box(QDialogButtonBox::Open | QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text();
}
QString openText() {
    QDialogButtonBox box(QDialogButtonBox::Open | QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Open)->text();
}
} // namespace

// Qt's own buttons speak Japanese once the translation is loaded; without the file nothing
// changes.
class TestQtTranslation : public QObject {
    Q_OBJECT
private slots:
    // Runs before any Japanese load, so before holds the untranslated text. An empty temporary
    // folder has no translation file, so the install must return false and leave that text alone.
    void aMissingFileChangesNothing() {
        QTemporaryDir empty;
        const QString before = cancelText();
        QVERIFY(!InstallQtJapaneseTranslation(empty.path()));
        QCOMPARE(cancelText(), before);
    }

    void qtButtonsSpeakJapanese() {
        // The file is looked for in Qt's own translations folder. Without it the test is skipped
        // rather than failed.
        const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        if (!QFile::exists(folder + QStringLiteral("/qtbase_ja.qm")))
            QSKIP("Qt's Japanese translation (qt6-translations-l10n) is not installed");
        // The call without a folder is expected to load from that same translations folder.
        QVERIFY(InstallQtJapaneseTranslation());
        QCOMPARE(cancelText(), QStringLiteral("キャンセル"));
        // The Open label is only required to contain the word, and on failure the actual text is
        // printed.
        QVERIFY2(openText().contains(QStringLiteral("開く")), qPrintable(openText()));
        // A second load replaces the first; a failing one keeps it.
        QVERIFY(InstallQtJapaneseTranslation());
        // The failed load from an empty folder must keep the Japanese text of the earlier
        // successful load.
        QTemporaryDir empty;
        QVERIFY(!InstallQtJapaneseTranslation(empty.path()));
        QCOMPARE(cancelText(), QStringLiteral("キャンセル"));
    }

    // The default locale is Japanese, and the file dialogs' type column follows it.
    void fileDialogTypesFollowTheJapaneseLocale() {
        // The checks below confirm that SetJapaneseDefaultLocale sets both language and territory.
        SetJapaneseDefaultLocale();
        QCOMPARE(QLocale().language(), QLocale::Japanese);
        QCOMPARE(QLocale().territory(), QLocale::Japan);
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("memo.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
        file.close();
        QFileSystemModel model;
        const QModelIndex root = model.setRootPath(dir.path());
        // QFileSystemModel lists the folder in the background, so the row count is polled until
        // the one file appears.
        QTRY_COMPARE(model.rowCount(root), 1);
        // Column 2 of QFileSystemModel is the type column; its text must be the MIME comment in
        // the default locale.
        const QString type = model.data(model.index(0, 2, root)).toString();
        const QString japanese = QMimeDatabase().mimeTypeForFile(file.fileName()).comment();
        // Asking again under the C locale shows whether this MIME database has Japanese comments
        // at all. If the two comments are equal, the comparison would prove nothing. Resetting
        // here also leaves C as the default for later tests.
        QLocale::setDefault(QLocale::c());
        const QString c = QMimeDatabase().mimeTypeForFile(file.fileName()).comment();
        if (japanese == c)
            QSKIP("the MIME database here has no Japanese type names");
        QCOMPARE(type, japanese);
    }

    // Qt writes the size and date columns in the system's locale; the file dialogs show them in
    // the default locale like the type column.
    void fileListSizesAndDatesFollowTheJapaneseLocale() {
        SetJapaneseDefaultLocale();
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("data.bin")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Fifty-nine bytes is small enough to be shown in bytes, so the Japanese unit word can be
        // checked below.
        file.write(QByteArray(59, 'x'));
        file.close();
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
        QFileSystemModel model;
        const QModelIndex root = model.setRootPath(dir.path());
        QTRY_COMPARE(model.rowCount(root), 2);
        TFileListLocaleProxy proxy;
        proxy.setSourceModel(&model);
        // Each check takes a source index, moves it to the column wanted (1 size, 2 type, 3 date)
        // and maps it through the proxy.
        const QModelIndex fileRow = model.index(file.fileName());
        const QModelIndex folderRow = model.index(dir.filePath(QStringLiteral("sub")));
        const QLocale japanese(QLocale::Japanese, QLocale::Japan);
        QCOMPARE(proxy.data(proxy.mapFromSource(fileRow.siblingAtColumn(1))).toString(),
                 japanese.formattedDataSize(59));
        QVERIFY(proxy.data(proxy.mapFromSource(fileRow.siblingAtColumn(1))).toString().contains(u"バイト"));
        QCOMPARE(proxy.data(proxy.mapFromSource(fileRow.siblingAtColumn(3))).toString(),
                 japanese.toString(QFileInfo(file.fileName()).lastModified(), QLocale::ShortFormat));
        // A folder has no size, and the proxy must give an empty string for it.
        QCOMPARE(proxy.data(proxy.mapFromSource(folderRow.siblingAtColumn(1))).toString(), QString());
        // Names and types pass through.
        QCOMPARE(proxy.data(proxy.mapFromSource(fileRow)).toString(), QStringLiteral("data.bin"));
        // The type column is compared as a whole QVariant with the source model's, so the proxy
        // must pass it through unchanged.
        QCOMPARE(proxy.data(proxy.mapFromSource(fileRow.siblingAtColumn(2))), model.data(fileRow.siblingAtColumn(2)));
        QLocale::setDefault(QLocale::c());
    }
};

// QTEST_MAIN makes a QApplication here, which the widgets above need.
QTEST_MAIN(TestQtTranslation)
#include "test_qt_translation.moc"
