// What the pin-state-change log window shows of the store: event texts, row colours and pages.
#include "capture/PinStateChangeLogRules.h"
#include "capture/TPinStateChangeLogPager.h"
#include "core/CaptureRecords.h"

#include <QTest>

// Registering the record type lets QTest data columns and QFETCH carry whole events.
Q_DECLARE_METATYPE(TPinStateChangeLogData)

namespace {
// Puts the same game count in both leading fields, so rows differ only by game count, event code
// and late flag.
TPinStateChangeLogData Event(int allStartGames, Word code, Byte late = 0) {
    return TPinStateChangeLogData{allStartGames, allStartGames, code, late, 0};
}
} // namespace

class TestPinStateChangeLogRules : public QObject {
    Q_OBJECT
private slots:
    void codeText_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        // In the table, 0x1000 marks a start, 0x2000 an end, 0x9000 a line going ON and 0xA000 a
        // line going OFF. The low bits pick the event or pin.
        QTest::newRow("coin in") << 0x0001 << "CoinIN";
        QTest::newRow("first coin in") << 0x1001 << "CoinIN (START)";
        QTest::newRow("coin out") << 0x0002 << "CoinOUT";
        QTest::newRow("first coin out") << 0x1002 << "CoinOUT (START)";
        QTest::newRow("BIG start") << 0x1010 << "BonusBIG (START)";
        QTest::newRow("BIG end") << 0x2010 << "BonusBIG (END)";
        QTest::newRow("REG start") << 0x1020 << "BonusREG (START)";
        QTest::newRow("REG end") << 0x2020 << "BonusREG (END)";
        QTest::newRow("ART start") << 0x1040 << "BonusART (START)";
        QTest::newRow("ART end") << 0x2040 << "BonusART (END)";
        QTest::newRow("OPT start") << 0x1080 << "BonusOPT (START)";
        QTest::newRow("OPT end") << 0x2080 << "BonusOPT (END)";
        QTest::newRow("PIN3 on") << 0x9003 << "PIN3 (ON)";
        QTest::newRow("PIN8 off") << 0xA008 << "PIN8 (OFF)";
        QTest::newRow("external input on") << 0x9006 << "外部入力 (ON)";
        QTest::newRow("external input off") << 0xA006 << "外部入力 (OFF)";
        // An event the table does not name still gets its start or end suffix, with an empty name
        // before it.
        QTest::newRow("unknown event keeps its suffix") << 0x1004 << " (START)";
        // Code zero maps to an empty text, not to a name.
        QTest::newRow("reset marker") << 0x0000 << "";
    }
    void codeText() {
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(PinStateChangeCodeText(Word(code)), text);
    }

    // The line index is zero-based and the pin in the code is one-based, so index 2 gives PIN3.
    // Index 5 gives 0xA006, which the text table shows as the external input.
    void engineCodesMatchTheTable() {
        QCOMPARE(PinStateChangeCode::RawLine(2, true), Word(0x9003));
        QCOMPARE(PinStateChangeCode::RawLine(5, false), Word(0xA006));
    }

    void rowColour_data() {
        QTest::addColumn<TPinStateChangeLogData>("event");
        QTest::addColumn<quint32>("eventColour");
        QTest::addColumn<quint32>("rowColour");
        // White overlaid at 50 % for a start / ON / first coin, 20 % otherwise.
        QTest::newRow("raw ON, grey at 50 %") << Event(3, 0x9003) << 0xFFD3D3D3u << 0xFFE9E9E9u;
        // Worked number: the colour is weighted 20 % against white, so 0xD3 (211) becomes 211 ×
        // 0.2 + 255 × 0.8 ≈ 246 = 0xF6.
        QTest::newRow("raw OFF, grey at 20 %") << Event(3, 0xA003) << 0xFFD3D3D3u << 0xFFF6F6F6u;
        QTest::newRow("OPT start orange") << Event(3, 0x1080) << 0xFFFFA500u << 0xFFFFD280u;
        QTest::newRow("ART end cyan") << Event(3, 0x2040) << 0xFF00FFFFu << 0xFFCCFFFFu;
        QTest::newRow("REG start light green") << Event(3, 0x1020) << 0xFF90EE90u << 0xFFC8F7C8u;
        QTest::newRow("BIG start red") << Event(3, 0x1010) << 0xFFFF0000u << 0xFFFF8080u;
        QTest::newRow("late payout purple") << Event(3, 0x0002, 1) << 0xFF800080u << 0xFFE6CCE6u;
        // The end of BIG keeps its red, and at 20 % red's zero channels become 0.8 × 255 = 204 =
        // 0xCC.
        QTest::newRow("a bonus wins over the late flag") << Event(3, 0x2010, 1) << 0xFFFF0000u << 0xFFFFCCCCu;
        // Game parity decides the colour only when no bonus or late flag applies. A coin-in that
        // is not a start is blended at 20 %.
        QTest::newRow("odd game blue") << Event(121, 0x0001) << 0xFF0000FFu << 0xFFCCCCFFu;
        QTest::newRow("even game yellow") << Event(120, 0x1001) << 0xFFFFFF00u << 0xFFFFFF80u;
        // A negative game count is white in both columns whatever its parity.
        QTest::newRow("negative odd game white") << Event(-1, 0x0001) << 0xFFFFFFFFu << 0xFFFFFFFFu;
    }
    void rowColour() {
        QFETCH(TPinStateChangeLogData, event);
        QFETCH(quint32, eventColour);
        QFETCH(quint32, rowColour);
        QCOMPARE(PinStateChangeEventColor(event), eventColour);
        QCOMPARE(PinStateChangeRowColor(event), rowColour);
    }

    // Pages of 10,000: page p holds slots p * 10,000 + 1 onward; the last page is count / 10,000.
    void pages_data() {
        QTest::addColumn<quint32>("count");
        QTest::addColumn<int>("lastPage");
        QTest::addColumn<QString>("labelOnFirst");
        QTest::addColumn<int>("rowsOnFirst");
        QTest::addColumn<QString>("labelOnLast");
        QTest::addColumn<int>("rowsOnLast");
        QTest::addColumn<int>("firstSlotOnLast");
        QTest::addColumn<QString>("rangeOnLast");
        // With nothing logged, the first page is still the last page and still shows the range of
        // slots 1 to 10000.
        QTest::newRow("empty") << 0u << 0 << "1/1" << 0 << "1/1" << 0 << 1 << "1～10000";
        QTest::newRow("one event") << 1u << 0 << "1/1" << 1 << "1/1" << 1 << 1 << "1～10000";
        // Because the last page is count / 10000, a count of exactly 10000 opens an empty second
        // page.
        QTest::newRow("exactly one page: an empty second page")
            << 10000u << 1 << "1/2" << 10000 << "2/2" << 0 << 10001 << "10001～20000";
        QTest::newRow("one past a page") << 10001u << 1 << "1/2" << 10000 << "2/2" << 1 << 10001 << "10001～20000";
        QTest::newRow("12,345 events") << 12345u << 1 << "1/2" << 10000 << "2/2" << 2345 << 10001 << "10001～20000";
        // The last page is 11999999 / 10000 = 1199. Its first slot is 1199 × 10000 + 1 = 11990001,
        // and it holds 11999999 − 11990000 = 9999 rows.
        QTest::newRow("a full log") << 11999999u << 1199 << "1/1200" << 10000 << "1200/1200" << 9999 << 11990001
                                    << "11990001～12000000";
    }
    void pages() {
        QFETCH(quint32, count);
        QFETCH(int, lastPage);
        QFETCH(QString, labelOnFirst);
        QFETCH(int, rowsOnFirst);
        QFETCH(QString, labelOnLast);
        QFETCH(int, rowsOnLast);
        QFETCH(int, firstSlotOnLast);
        QFETCH(QString, rangeOnLast);
        QCOMPARE(TPinStateChangeLogPager::LastPage(count), lastPage);
        TPinStateChangeLogPager pager;
        pager.Reset();
        pager.Refresh(count);
        QCOMPARE(pager.PageIndex(), 0);
        QCOMPARE(pager.PageLabel(count), labelOnFirst);
        QCOMPARE(pager.RowCount(count), rowsOnFirst);
        pager.Last(count);
        QCOMPARE(pager.PageLabel(count), labelOnLast);
        QCOMPARE(pager.RowCount(count), rowsOnLast);
        QCOMPARE(pager.SlotOfRow(0), firstSlotOnLast);
        QCOMPARE(pager.RangeText(), rangeOnLast);
    }

    // The buttons return false when the page does not move, for example Previous or First on page
    // 0 and Next or Last on the last page.
    void pageButtons() {
        const quint32 count = 25000; // pages 0, 1, 2
        TPinStateChangeLogPager pager;
        pager.Refresh(count);
        QVERIFY(!pager.Previous());
        QVERIFY(!pager.First());
        QVERIFY(pager.Next(count));
        QCOMPARE(pager.PageLabel(count), QStringLiteral("2/3"));
        QVERIFY(pager.Next(count));
        QVERIFY(!pager.Next(count));
        // The last page holds 25000 − 20000 = 5000 rows.
        QCOMPARE(pager.RowCount(count), 5000);
        QVERIFY(pager.Previous());
        QCOMPARE(pager.PageIndex(), 1);
        QVERIFY(pager.First());
        QVERIFY(pager.Last(count));
        QVERIFY(!pager.Last(count));
        // The log grows: the page shown stays where the user put it.
        QVERIFY(!pager.Refresh(35000));
        QCOMPARE(pager.PageLabel(35000), QStringLiteral("3/4"));
        // A log that shrinks under the page (a load of a shorter play) pulls it back.
        QVERIFY(pager.Refresh(500));
        QCOMPARE(pager.PageIndex(), 0);
        QCOMPARE(pager.RowCount(500), 500);
    }

    void newestGridShowsTheNewestFirst() {
        QCOMPARE(PinStateChangeNewestRowCount(0), 0);
        QCOMPARE(PinStateChangeNewestRowCount(42), 42);
        // The newest grid shows at most 100 rows, however long the log.
        QCOMPARE(PinStateChangeNewestRowCount(12345), 100);
        QCOMPARE(PinStateChangeNewestSlotOfRow(12345, 0), 12345);
        // Row r shows slot count − r, so row 99 of 12345 is 12345 − 99 = 12246.
        QCOMPARE(PinStateChangeNewestSlotOfRow(12345, 99), 12246);
    }
};

QTEST_GUILESS_MAIN(TestPinStateChangeLogRules)
#include "test_pin_state_change_log_rules.moc"
