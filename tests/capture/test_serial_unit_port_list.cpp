/*
 * Tests the serial port list helpers. MakeComPortRows turns port entries into display rows sorted
 * by port number. GetComPortNameFromFriendlyName and GetComPortNumber read the port back from the
 * first bracketed port name in a row's text. CompareComPortNumber orders texts by that number, and
 * ComPortCanOpen tries to open a port by name. Each row produced must give its own port name back,
 * so formatting and parsing are checked against each other.
 */
#include "capture/ComPortList.h"

#include <QTest>

using Entries = QList<TComPortEntry>;

class TestSerialUnitPortList : public QObject {
    Q_OBJECT
private slots:
    void rowsAreFormattedAndSorted_data() {
        QTest::addColumn<Entries>("ports");
        QTest::addColumn<QStringList>("rows");
        // Names are padded to five characters before " : ", so "COM3" gets two spaces. The sort is
        // by number, so 3 comes before 10, which a plain text sort would reverse.
        QTest::newRow("padding to five, COM3 before COM10")
            << Entries{{"COM10", "USB Serial Port"}, {"COM3", "USB Serial Port"}}
            << QStringList{"COM3  : USB Serial Port (COM3)", "COM10 : USB Serial Port (COM10)"};
        // Names longer than five are not padded. An empty or blank description leaves only the
        // bracketed name after " : ".
        QTest::newRow("Linux names, empty description")
            << Entries{{"ttyUSB1", "FT232R USB UART"}, {"ttyS0", ""}, {"ttyACM0", "  "}}
            << QStringList{"ttyACM0 : (ttyACM0)", "ttyS0 : (ttyS0)", "ttyUSB1 : FT232R USB UART (ttyUSB1)"};
        // "pts/3" and an empty name produce no row. A description holding its own brackets is kept
        // as it is, and the port is still found from the last bracket.
        QTest::newRow("names that are no port are left out")
            << Entries{{"pts/3", "pseudo"}, {"", "nothing"}, {"ttyUSB0", "a (b) c"}}
            << QStringList{"ttyUSB0 : a (b) c (ttyUSB0)"};
        QTest::newRow("none") << Entries{} << QStringList{};
    }
    void rowsAreFormattedAndSorted() {
        QFETCH(Entries, ports);
        QFETCH(QStringList, rows);
        QStringList texts;
        // Each row's text must parse back to that row's portName, which ties the row format to
        // GetComPortNameFromFriendlyName.
        for (const TComPortRow& r : MakeComPortRows(ports)) {
            texts << r.text;
            // The chosen row gives its port back.
            QCOMPARE(GetComPortNameFromFriendlyName(r.text), r.portName);
        }
        QCOMPARE(texts, rows);
    }

    void portNameAndNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("number");
        QTest::newRow("windows friendly name") << "USB Serial Port (COM3)"
                                               << "COM3" << 3;
        // Both brackets hold port names, so the first one, COM12, is the one read.
        QTest::newRow("first bracketed port wins") << "x (COM12) (COM4)"
                                                   << "COM12" << 12;
        // "(USB)" is not a port name, so the search goes on to "(ttyUSB7)", and its trailing
        // digits give 7.
        QTest::newRow("other brackets skipped") << "Prolific (USB) (ttyUSB7)"
                                                << "ttyUSB7" << 7;
        // A port name outside brackets is not found: the name is empty and the number is INT_MAX.
        QTest::newRow("no bracketed port") << "Bluetooth link COM5"
                                           << "" << INT_MAX;
        // The digits do not fit an int, so the number falls back to INT_MAX while the name is
        // still returned.
        QTest::newRow("number too large") << "(COM99999999999)"
                                          << "COM99999999999" << INT_MAX;
    }
    void portNameAndNumber() {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QFETCH(int, number);
        QCOMPARE(GetComPortNameFromFriendlyName(text), name);
        QCOMPARE(GetComPortNumber(text), number);
    }

    void compareOrdersByNumber() {
        QVERIFY(CompareComPortNumber("COM3  : x (COM3)", "COM10 : x (COM10)") < 0);
        // A text with no port counts as INT_MAX, so it sorts after every numbered port.
        QVERIFY(CompareComPortNumber("COM10 : x (COM10)", "nothing") < 0);
        // Only the numbers are compared; the differing prefixes "a" and "b" do not break the tie.
        QCOMPARE(CompareComPortNumber("a (COM2)", "b (COM2)"), 0);
    }

    void aMissingPortDoesNotOpen() { QVERIFY(!ComPortCanOpen(QStringLiteral("ttyNoSuchPort99"))); }
};

QTEST_GUILESS_MAIN(TestSerialUnitPortList)
#include "test_serial_unit_port_list.moc"
