// The record layouts are checked at compile time in CaptureRecords.h; these check the helpers
// that travel with them and that the logs start zero-filled.
#include "core/CaptureRecords.h"
#include "core/CaptureState.h"

#include <QTest>

class TestRecords : public QObject {
    Q_OBJECT
private slots:
    void pinIndexMapsToBit_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("bit");
        QTest::newRow("PIN3") << 0 << 2;
        QTest::newRow("PIN4") << 1 << 3;
        QTest::newRow("PIN5") << 2 << 4;
        QTest::newRow("PIN7") << 3 << 6;
        QTest::newRow("PIN8") << 4 << 7;
        QTest::newRow("not used") << 5 << 8;
        QTest::newRow("external input") << 6 << 5;
    }
    void pinIndexMapsToBit() {
        QFETCH(int, index);
        QFETCH(int, bit);
        QCOMPARE(PinIndexToBitNumber(index), bit);
    }

    void counterStatusNumber() {
        const Word s = CounterStatus::WithNumber(CounterStatus::Judged, 6);
        QCOMPARE(s, Word(0x6020));
        QCOMPARE(CounterStatus::NumberOf(s), Word(6));
    }

    void logsStartZeroFilled() {
        // The far ends of both logs are addressable and read as zero without being written.
        QCOMPARE(GamesLogData[kGamesLogSlots - 1].GamesCount.Total_AllStartGames, 0);
        QCOMPARE(BonusLogData[kBonusLogSlots - 1].BonusLogIndex, 0);
        GamesLogData[kGamesLogSlots - 1].PinData = 511;
        QCOMPARE(GamesLogData[kGamesLogSlots - 1].PinData, Word(511));
    }

    void memoArrayKeepsOnlyUsedSlots() {
        GamesMemo.set(5, QStringLiteral("ＢＩＧ"));
        GamesMemo.set(kGamesMemoSlots, QStringLiteral("out of range"));
        GamesMemo.set(-1, QStringLiteral("out of range"));
        QCOMPARE(GamesMemo[5], QStringLiteral("ＢＩＧ"));
        QCOMPARE(GamesMemo[6], QString());
        QCOMPARE(GamesMemo.usedIndexes(), QList<int>{5});
        GamesMemo.set(5, QString());
        QVERIFY(GamesMemo.usedIndexes().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestRecords)
#include "test_records.moc"
