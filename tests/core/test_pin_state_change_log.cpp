/*
 * Tests the shared PinStateChangeLog object, which holds a marker in slot 0 and logged events from
 * slot 1 up to a fixed capacity. The checks cover how events are appended and flagged as late, and
 * how counts are validated. They also cover how fixed-size blocks and a whole-log part are written
 * and read. Because the log is one object shared by all cases, init resets it before each one.
 */
#include "core/CaptureRecords.h"
#include "core/TPinStateChangeLog.h"

#include <QBuffer>
#include <QTest>

#include <cstring>

class TestPinStateChangeLog : public QObject {
    Q_OBJECT
private slots:
    // Without this reset, events from an earlier case would still be in the log and shift every
    // slot index below.
    void init() { PinStateChangeLog.Reset(); }

    void resetLeavesTheMarkerInSlotZero() {
        PinStateChangeLog.Add(1, 1, 0x1001);
        PinStateChangeLog.Reset();
        QCOMPARE(PinStateChangeLog.Count(), 0u);
        // After a reset, slot 0 holds −1 for both game numbers and a zero status, and Count() does
        // not include it.
        QCOMPARE(PinStateChangeLog.At(0).AllStartGames, -1);
        QCOMPARE(PinStateChangeLog.At(0).TotalGames, -1);
        QCOMPARE(PinStateChangeLog.At(0).ChangePinStatus, Word(0));
        QCOMPARE(PinStateChangeLog.LastAllStartGames(), -1);
    }

    // A payout of game 120 logged after game 121 started is late; the highest game stays 121.
    void anEventOfAnOlderGameIsLate() {
        // The first event goes to slot 1, so the late third event is read from slot 3.
        PinStateChangeLog.Add(120, 118, 0x1001);
        PinStateChangeLog.Add(121, 119, 0x1001);
        PinStateChangeLog.Add(120, 118, 0x0002);
        QCOMPARE(PinStateChangeLog.Count(), 3u);
        QCOMPARE(PinStateChangeLog.At(1).LatePayoutFlag, Byte(0));
        QCOMPARE(PinStateChangeLog.At(3).LatePayoutFlag, Byte(1));
        QCOMPARE(PinStateChangeLog.At(3).ChangePinStatus, Word(0x0002));
        QCOMPARE(PinStateChangeLog.LastAllStartGames(), 121);
    }

    void theLastEventFitsAndTheNextIsDropped() {
        // Setting the count one below capacity makes the next Add land in the last slot.
        QVERIFY(PinStateChangeLog.SetCount(kPinStateChangeLogMaxEvents - 1));
        PinStateChangeLog.Add(5, 5, 0x0001);
        QCOMPARE(PinStateChangeLog.Count(), quint32(kPinStateChangeLogMaxEvents));
        QCOMPARE(PinStateChangeLog.At(kPinStateChangeLogMaxEvents).AllStartGames, 5);
        PinStateChangeLog.Add(6, 6, 0x0001);
        QCOMPARE(PinStateChangeLog.Count(), quint32(kPinStateChangeLogMaxEvents));
        // The dropped event does not reach the slot past capacity; it still reads 0.
        QCOMPARE(PinStateChangeLog.At(kPinStateChangeLogMaxEvents + 1).AllStartGames, 0);
    }

    void countsTheStoreCannotHoldAreRefused_data() {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("zero") << qint64(0) << true;
        QTest::newRow("full") << qint64(kPinStateChangeLogMaxEvents) << true;
        QTest::newRow("one above") << qint64(kPinStateChangeLogMaxEvents + 1) << false;
        QTest::newRow("slot count") << qint64(kPinStateChangeLogSlots) << false;
        QTest::newRow("negative") << qint64(-1) << false;
    }
    void countsTheStoreCannotHoldAreRefused() {
        QFETCH(qint64, count);
        QFETCH(bool, accepted);
        // One event is added first, so a refused count can be seen to leave the count at 1.
        PinStateChangeLog.Add(1, 1, 1);
        QCOMPARE(PinStateChangeLog.SetCount(count), accepted);
        QCOMPARE(qint64(PinStateChangeLog.Count()), accepted ? count : 1);
    }

    void blocksRoundTrip() {
        PinStateChangeLog.Add(7, 7, 0x9003);
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        QVERIFY(PinStateChangeLog.WriteBlock(0, out));
        // Valid block indices run from 0 to 59; 60 and −1 are refused and write nothing, so only
        // two blocks reach the buffer.
        QVERIFY(PinStateChangeLog.WriteBlock(59, out));
        QVERIFY(!PinStateChangeLog.WriteBlock(60, out));
        QVERIFY(!PinStateChangeLog.WriteBlock(-1, out));
        QCOMPARE(out.size(), 2 * kPinStateChangeLogBlockBytes);
        // Block 0 begins with the marker slot.
        TPinStateChangeLogData first{};
        // The first 12-byte record of block 0 is slot 0, whose −1 shows the marker was written.
        std::memcpy(&first, out.data().constData(), sizeof first);
        QCOMPARE(first.AllStartGames, -1);

        // Block 59 holds slots 11,800,000 .. 11,999,999.
        QByteArray block59(kPinStateChangeLogBlockBytes, '\0');
        TPinStateChangeLogData last{42, 41, 0xA006, 1, 0};
        // The last 12 bytes of block 59 are slot 11,999,999. Everything else in that block is
        // zero, so slot 11,800,000 reads back as 0.
        std::memcpy(block59.data() + block59.size() - 12, &last, 12);
        QBuffer in(&block59);
        in.open(QIODevice::ReadOnly);
        QVERIFY(PinStateChangeLog.ReadBlock(59, in));
        QCOMPARE(PinStateChangeLog.At(11999999).AllStartGames, 42);
        QCOMPARE(PinStateChangeLog.At(11999999).ChangePinStatus, Word(0xA006));
        QCOMPARE(PinStateChangeLog.At(11800000).AllStartGames, 0);
    }

    void aShortBlockReadsNothing() {
        PinStateChangeLog.Add(3, 3, 1);
        // One byte short of a full block makes the read fail, and the log keeps the event added
        // before it.
        QByteArray shortBlock(kPinStateChangeLogBlockBytes - 1, '\x7f');
        QBuffer in(&shortBlock);
        in.open(QIODevice::ReadOnly);
        QVERIFY(!PinStateChangeLog.ReadBlock(0, in));
        QCOMPARE(PinStateChangeLog.At(1).AllStartGames, 3);
    }

    // The whole-log part is read from where the caller's stream stands (after its tag).
    void wholeLogReadsTheCountWhereTheStreamStands() {
        QByteArray part(8 + kPinStateChangeWholeLogBytes, '\0');
        // The 8-byte tag stands in front of the part. The seek below moves the stream past it, so
        // LoadWholeLog starts at the count.
        std::memcpy(part.data(), "PINLOG01", 8);
        const quint32 count = 2;
        std::memcpy(part.data() + 8, &count, 4);
        TPinStateChangeLogData e{9, 8, 0x1002, 0, 0};
        // Records start right after the 4-byte count with slot 0, so offset 12 + 2 × 12 is slot 2.
        std::memcpy(part.data() + 12 + 2 * 12, &e, 12);
        QBuffer in(&part);
        in.open(QIODevice::ReadOnly);
        in.seek(8);
        QVERIFY(PinStateChangeLog.LoadWholeLog(in));
        QCOMPARE(PinStateChangeLog.Count(), 2u);
        QCOMPARE(PinStateChangeLog.At(2).AllStartGames, 9);
        QCOMPARE(PinStateChangeLog.At(2).ChangePinStatus, Word(0x1002));
    }

    void aBadWholeLogLeavesAnEmptyLog_data() {
        QTest::addColumn<quint32>("count");
        QTest::addColumn<qint64>("size");
        QTest::newRow("count above the store")
            << quint32(kPinStateChangeLogMaxEvents + 1) << kPinStateChangeWholeLogBytes;
        QTest::newRow("count all ones") << quint32(0xFFFFFFFF) << kPinStateChangeWholeLogBytes;
        // A count of 3 needs far fewer than 1004 bytes, yet this is refused: the loader requires
        // the full fixed-size part.
        QTest::newRow("truncated") << quint32(3) << qint64(4 + 1000);
        QTest::newRow("no count") << quint32(0) << qint64(2);
    }
    void aBadWholeLogLeavesAnEmptyLog() {
        QFETCH(quint32, count);
        QFETCH(qint64, size);
        PinStateChangeLog.Add(1, 1, 1);
        QByteArray part(size, '\0');
        // qMin keeps the copy within a 2-byte part that cannot hold a whole count.
        std::memcpy(part.data(), &count, qMin<qint64>(4, size));
        QBuffer in(&part);
        in.open(QIODevice::ReadOnly);
        QVERIFY(!PinStateChangeLog.LoadWholeLog(in));
        // Any failed load leaves the log empty with only the marker, not with the event added
        // before it.
        QCOMPARE(PinStateChangeLog.Count(), 0u);
        QCOMPARE(PinStateChangeLog.At(0).AllStartGames, -1);
    }
};

QTEST_GUILESS_MAIN(TestPinStateChangeLog)
#include "test_pin_state_change_log.moc"
