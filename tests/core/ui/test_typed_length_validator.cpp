#include "core/ui/ControlValue.h"
#include "core/ui/TTypedLengthValidator.h"

#include <QLineEdit>
#include <QTest>

namespace {
// Types the text key by key, as a user (kana and kanji too, which have no key of their own).
void Type(QLineEdit* edit, const QString& text) {
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
}
} // namespace

// What the user may type into an edit limited to a number of characters, and what code may set.
class TestTypedLengthValidator : public QObject {
    Q_OBJECT
private slots:
    void typing_data() {
        QTest::addColumn<QString>("stored"); // set by code first
        QTest::addColumn<int>("backspaces");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::newRow("typing stops at the limit") << "" << 0 << "abcdefgh"
                                                   << "abcde";
        QTest::newRow("up to the limit") << "ab" << 0 << "cde"
                                         << "abcde";
        QTest::newRow("a longer stored text is kept") << "abcdefgh" << 0 << ""
                                                      << "abcdefgh";
        QTest::newRow("and does not grow") << "abcdefgh" << 0 << "xy"
                                           << "abcdefgh";
        QTest::newRow("it may be shortened") << "abcdefgh" << 2 << ""
                                             << "abcdef";
        QTest::newRow("and does not grow again") << "abcdefgh" << 2 << "xyz"
                                                 << "abcdef";
        QTest::newRow("multi-byte characters count once") << "" << 0 << "累計投入枚数です"
                                                          << "累計投入枚";
    }
    void typing() {
        QFETCH(QString, stored);
        QFETCH(int, backspaces);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        QLineEdit edit;
        new TTypedLengthValidator(&edit, 5);
        SetControlValue_Text(&edit, stored);
        QCOMPARE(edit.text(), stored);
        edit.end(false);
        for (int i = 0; i < backspaces; ++i)
            QTest::keyClick(&edit, Qt::Key_Backspace);
        Type(&edit, typed);
        QCOMPARE(edit.text(), result);
        // Code may always set a text of any length.
        edit.setText(QStringLiteral("0123456789"));
        QCOMPARE(edit.text(), QStringLiteral("0123456789"));
    }
};

QTEST_MAIN(TestTypedLengthValidator)
#include "test_typed_length_validator.moc"
