/*
 * Exercises rule functions used by the editor dialogs, without any widgets. They parse and format
 * eight-digit hexadecimal colour codes, repair a code after a keystroke, compose a colour from
 * four parts, clamp a font size, filter and order font family names, and place a picker so it
 * stays on screen. Each case feeds a value straight in and compares the returned value, so
 * QTEST_GUILESS_MAIN is enough.
 */
#include "core/EditorDialogRules.h"
#include "core/FormPlacementRules.h"

#include <QTest>

class TestEditorDialogRules : public QObject {
    Q_OBJECT
private slots:
    // A code of one to eight hexadecimal digits in either case is valid. Shorter codes are
    // zero-filled on the left, so "1" leaves alpha at 0.
    void colorCode_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<uint>("color");
        QTest::newRow("opaque black") << "FF000000" << true << 0xFF000000u;
        QTest::newRow("lower case") << "ff00ff80" << true << 0xFF00FF80u;
        QTest::newRow("one digit is fully transparent") << "1" << true << 0x00000001u;
        QTest::newRow("top bit set") << "80FFFFFF" << true << 0x80FFFFFFu;
        QTest::newRow("empty") << "" << false << 0u;
        // Nine digits are refused even when the first one is zero.
        QTest::newRow("nine digits") << "0FF000000" << false << 0u;
        QTest::newRow("not hexadecimal") << "FF00GG00" << false << 0u;
        QTest::newRow("prefix") << "0xFF" << false << 0u;
        QTest::newRow("sign") << "+FF" << false << 0u;
        QTest::newRow("blank") << " FF" << false << 0u;
    }
    void colorCode() {
        QFETCH(QString, code);
        QFETCH(bool, valid);
        QFETCH(uint, color);
        const auto parsed = ParseColorCode(code);
        QCOMPARE(parsed.has_value(), valid);
        if (valid) {
            QCOMPARE(*parsed, color);
            // The round trip formats as eight upper-case digits, for example "1" becomes
            // "00000001".
            QCOMPARE(ColorCodeText(*parsed), code.rightJustified(8, QLatin1Char('0')).toUpper());
        }
    }

    void typedCode_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("previous");
        QTest::addColumn<QString>("shown");
        // An emptied field stays empty rather than turning into eight zeros.
        QTest::newRow("emptied stays empty") << ""
                                             << "FF000000"
                                             << "";
        // A single digit typed into an empty field is padded on the left.
        QTest::newRow("a digit into an emptied code") << "1"
                                                      << ""
                                                      << "00000001";
        QTest::newRow("F into an emptied code") << "f"
                                                << ""
                                                << "0000000F";
        // A ninth digit shifts in by dropping a leading zero: "000000011" becomes "00000011".
        QTest::newRow("next digit shifts in") << "000000011"
                                              << "00000001"
                                              << "00000011";
        QTest::newRow("eight typed digits") << "0FF00FF00"
                                            << "FF00FF00"
                                            << "FF00FF00";
        // With no leading zero to drop, the ninth digit is refused and the previous code is kept.
        QTest::newRow("a ninth digit without a zero to drop") << "FF00FF001"
                                                              << "FF00FF00"
                                                              << "FF00FF00";
        QTest::newRow("a digit overwritten") << "FF0A0000"
                                             << "FF000000"
                                             << "FF0A0000";
        // Deleting a digit leaves seven, which are padded back to eight with a leading zero.
        QTest::newRow("a digit deleted") << "F000000"
                                         << "FF000000"
                                         << "0F000000";
    }
    void typedCode() {
        QFETCH(QString, typed);
        QFETCH(QString, previous);
        QFETCH(QString, shown);
        QCOMPARE(ColorCodeAfterTyping(typed, previous), shown);
    }

    void composeMasksEachByte() {
        QCOMPARE(ComposeAlphaColor(0x12, 0x34, 0x56, 0x78), 0x12345678u);
        // Each part is masked to one byte: 0x1FF becomes FF and 0x100 becomes 00, giving FF0000FF.
        QCOMPARE(ComposeAlphaColor(0x1FF, 0, 0x100, 0xFF), 0xFF0000FFu);
    }

    // The size control is clamped to the range 8 to 128.
    void sizeControl_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("control");
        QTest::newRow("below the range") << 4 << 8;
        QTest::newRow("lowest") << 8 << 8;
        QTest::newRow("inside") << 36 << 36;
        QTest::newRow("highest") << 128 << 128;
        QTest::newRow("above the range") << 200 << 128;
    }
    void sizeControl() {
        QFETCH(int, size);
        QFETCH(int, control);
        QCOMPARE(FontDialogSizeControlValue(size), control);
    }

    void familyNames() {
        const QString long31 = QString(31, QLatin1Char('a'));
        const QString long32 = QString(32, QLatin1Char('b'));
        const QStringList installed{QStringLiteral("Noto Sans CJK JP"),
                                    QStringLiteral("@Noto Sans CJK JP"),
                                    QStringLiteral("dejaVu Sans"),
                                    QStringLiteral("DejaVu Serif"),
                                    QStringLiteral("Noto Sans CJK JP"),
                                    QStringLiteral("  ") + long31 + "  ",
                                    long32,
                                    QStringLiteral("Alpha")};
        // Names starting with '@', the repeated name and the 32-letter name are dropped. The
        // 31-letter name keeps its surrounding spaces and sorts first. "dejaVu Sans" comes before
        // "DejaVu Serif", so the order ignores case.
        QCOMPARE(
            FontDialogFamilyNames(installed),
            (QStringList{QStringLiteral("  ") + long31 + "  ", QStringLiteral("Alpha"), QStringLiteral("dejaVu Sans"),
                         QStringLiteral("DejaVu Serif"), QStringLiteral("Noto Sans CJK JP")}));
    }

    // The picker stays at the given point when point.y + height <= 800. Otherwise it moves up by
    // its height: 531 + 270 = 801 moves it to 531 - 270 = 261.
    void pickerPlacement_data() {
        QTest::addColumn<QPoint>("below");
        QTest::addColumn<int>("height");
        QTest::addColumn<QPoint>("expected");
        // On a screen whose bottom edge is at 800.
        QTest::newRow("fits below") << QPoint(100, 200) << 270 << QPoint(100, 200);
        QTest::newRow("reaches the bottom exactly") << QPoint(100, 530) << 270 << QPoint(100, 530);
        QTest::newRow("one pixel too low moves up") << QPoint(100, 531) << 270 << QPoint(100, 261);
        QTest::newRow("at the bottom edge") << QPoint(40, 790) << 270 << QPoint(40, 520);
    }
    void pickerPlacement() {
        QFETCH(QPoint, below);
        QFETCH(int, height);
        QFETCH(QPoint, expected);
        // The third argument is the screen's bottom edge.
        QCOMPARE(PickerPosAtControl(below, height, 800), expected);
    }
};

QTEST_GUILESS_MAIN(TestEditorDialogRules)
#include "test_editor_dialog_rules.moc"
