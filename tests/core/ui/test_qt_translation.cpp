#include "core/ui/QtJapaneseTranslation.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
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
    void aMissingFileChangesNothing() {
        QTemporaryDir empty;
        const QString before = cancelText();
        QVERIFY(!InstallQtJapaneseTranslation(empty.path()));
        QCOMPARE(cancelText(), before);
    }

    void qtButtonsSpeakJapanese() {
        const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        if (!QFile::exists(folder + QStringLiteral("/qtbase_ja.qm")))
            QSKIP("Qt's Japanese translation (qt6-translations-l10n) is not installed");
        QVERIFY(InstallQtJapaneseTranslation());
        QCOMPARE(cancelText(), QStringLiteral("キャンセル"));
        QVERIFY2(openText().contains(QStringLiteral("開く")), qPrintable(openText()));
        // A second load replaces the first; a failing one keeps it.
        QVERIFY(InstallQtJapaneseTranslation());
        QTemporaryDir empty;
        QVERIFY(!InstallQtJapaneseTranslation(empty.path()));
        QCOMPARE(cancelText(), QStringLiteral("キャンセル"));
    }
};

QTEST_MAIN(TestQtTranslation)
#include "test_qt_translation.moc"
