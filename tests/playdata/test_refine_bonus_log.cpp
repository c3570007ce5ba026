// The refined bonus list: one row per displayed bonus row, newest first, with the window's filters.
#include "core/CaptureRecords.h"
#include "playdata/TRefineBonusLog.h"

#include "tests/playdata/OverlappingBonusPlay.h"

#include <QTest>

#include <vector>

namespace {
// A bonus-log record as the engine links it: start records point at their end (-1 while running),
// end records at their start.
TBonusLogData Record(int index, Word signal, bool start, int startIndex, int endIndex, Word status = 0x1000) {
    // Value-initialized, so every field the helper does not set stays zero and a test depends only
    // on the six fields set here.
    TBonusLogData b{};
    b.BonusLogIndex = index;
    b.SignalTypeFlag = signal;
    // The flag is stored as 1 or 0, so a start record has 1 and an end record has 0.
    b.StartRecordFlag = start ? 1 : 0;
    b.BonusStartIndex = startIndex;
    b.BonusEndIndex = endIndex;
    b.BonusCounterStatus = status;
    return b;
}

// Flattens the list to its log indexes in list order, so one QCOMPARE checks both which records
// are shown and that they run newest first.
QList<int> RowIndexes(const TRefineBonusLog& list) {
    QList<int> out;
    for (const TBonusLogData& row : list.RefineBonusLogData())
        out << row.BonusLogIndex;
    return out;
}
} // namespace

// Registers the vector type with the meta-type system so that QTest::addColumn and QFETCH can
// carry a whole log as one data cell.
Q_DECLARE_METATYPE(std::vector<TBonusLogData>)

class TestRefineBonusLog : public QObject {
    Q_OBJECT
private slots:
    // Records 0 and 1 of the last row are starts, and 2 and 3 are ends. The REG (1..2) lies inside
    // the BIG (0..3), so the BIG is shown as its end row 3 and its start row 0, the REG only by
    // its end row 2, and the REG start 1 is dropped.
    void rowsOfHandMadeLogs_data() {
        QTest::addColumn<std::vector<TBonusLogData>>("log");
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("empty log") << std::vector<TBonusLogData>{} << QList<int>{};
        // A start record whose end is still -1 is the only record of its bonus, so it is shown.
        QTest::newRow("one bonus running") << std::vector<TBonusLogData>{Record(0, 1, true, 0, -1)} << QList<int>{0};
        QTest::newRow("whole bonus: the end row stands for it")
            << std::vector<TBonusLogData>{Record(0, 1, true, 0, 1), Record(1, 1, false, 0, 1)} << QList<int>{1};
        QTest::newRow("REG inside a BIG: split end, whole REG, split start")
            << std::vector<TBonusLogData>{Record(0, 1, true, 0, 3), Record(1, 2, true, 1, 2, 0x2000),
                                          Record(2, 2, false, 1, 2, 0x2000), Record(3, 1, false, 0, 3)}
            << QList<int>{3, 2, 0};
    }
    void rowsOfHandMadeLogs() {
        QFETCH(std::vector<TBonusLogData>, log);
        QFETCH(QList<int>, rows);
        TRefineBonusLog list;
        // The pointer and count come from the vector; for the empty log the pointer may be null,
        // and the count is 0.
        list.Rebuild(log.data(), int(log.size()));
        QCOMPARE(RowIndexes(list), rows);
    }

    // The four records are each listed in the "everything" row, so each one makes its own row even
    // though their start and end links do not pair up.
    void filtersLookAtEachRecordAlone_data() {
        QTest::addColumn<int>("hiddenCounter"); // 0: none
        QTest::addColumn<bool>("showNotReached");
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("everything") << 0 << true << QList<int>{3, 2, 1, 0};
        // Records 1 and 3 are dropped. They are the two with status 0x2000, and their signals
        // differ (2 and 8), so the filter does not go by the signal.
        QTest::newRow("counter 2 hidden") << 2 << true << QList<int>{2, 0};
        // Only a status of exactly 0x40 in bits 4..7 counts as not reached: 0x50 stays.
        QTest::newRow("not reached hidden") << 0 << false << QList<int>{3, 1, 0};
    }
    void filtersLookAtEachRecordAlone() {
        QFETCH(int, hiddenCounter);
        QFETCH(bool, showNotReached);
        QFETCH(QList<int>, rows);
        // Record 0 is a running start (end -1) with status 0x50; records 1 to 3 are end records.
        const std::vector<TBonusLogData> log{Record(0, 1, true, 0, -1, 0x50), Record(1, 2, false, 0, 1, 0x2000),
                                             Record(2, 4, false, 1, 2, 0x40), Record(3, 8, false, 2, 3, 0x2000)};
        TRefineBonusLog list;
        // A hiddenCounter of 0 leaves every counter shown, so the setter is only called for a real
        // counter.
        if (hiddenCounter)
            list.SetShowBonusCounter(hiddenCounter, false);
        list.SetShowBonusNotReached(showNotReached);
        // The filters are set before Rebuild because a filter changes the rows only when the list
        // is built.
        list.Rebuild(log.data(), int(log.size()));
        QCOMPARE(RowIndexes(list), rows);
    }

    void generatedPlayWithOverlappingAndFilteredBonuses_data() {
        QTest::addColumn<int>("hiddenCounter");
        QTest::addColumn<bool>("showNotReached");
        QTest::addColumn<QList<int>>("rows");
        // Records 1, 4 and 6 of the nine are never listed; they are the Hidden kinds in
        // rowKindsOfTheGeneratedPlay.
        QTest::newRow("all rows") << 0 << true << QList<int>{8, 7, 5, 3, 2, 0};
        QTest::newRow("ART (counter 3) hidden") << 3 << true << QList<int>{8, 7, 5, 3, 0};
        // Hiding counter 1 drops three rows, 8, 3 and 0, which leaves 7, 5 and 2.
        QTest::newRow("BIG (counter 1) hidden") << 1 << true << QList<int>{7, 5, 2};
        QTest::newRow("not reached hidden") << 0 << false << QList<int>{8, 7, 3, 2, 0};
    }
    void generatedPlayWithOverlappingAndFilteredBonuses() {
        QFETCH(int, hiddenCounter);
        QFETCH(bool, showNotReached);
        QFETCH(QList<int>, rows);
        TEngineHarness h;
        QVERIFY(PlayOverlappingBonuses(h));
        TRefineBonusLog list;
        if (hiddenCounter)
            list.SetShowBonusCounter(hiddenCounter, false);
        list.SetShowBonusNotReached(showNotReached);
        // With no log passed, the renew rebuilds from the engine's global BonusLogData and returns
        // true because a renew was flagged.
        list.SetGridRenewFlag();
        QVERIFY(list.RenewWhenFlagged());
        QCOMPARE(RowIndexes(list), rows);
        // Every element is a whole copy of its record.
        for (const TBonusLogData& row : list.RefineBonusLogData())
            QVERIFY(memcmp(&row, &BonusLogData[row.BonusLogIndex], sizeof row) == 0);
    }

    // RowKind is static and classifies one record on its own, without a list or its filters.
    void rowKindsOfTheGeneratedPlay() {
        TEngineHarness h;
        QVERIFY(PlayOverlappingBonuses(h));
        using K = TRefineBonusRowKind;
        // One kind for each of the play's nine records. Record 8 is the bonus still running when
        // the play ends.
        const K kinds[9] = {K::SplitStart, K::Hidden, K::WholeBonus, K::SplitEnd,    K::Hidden,
                            K::WholeBonus, K::Hidden, K::WholeBonus, K::RunningBonus};
        for (int i = 0; i < 9; ++i)
            QCOMPARE(int(TRefineBonusLog::RowKind(BonusLogData[i])), int(kinds[i]));
    }

    // Six rows means the full list of the generated play with no filter set.
    void aFilterTakesEffectOnlyAtTheNextRenewedTick() {
        TEngineHarness h;
        QVERIFY(PlayOverlappingBonuses(h));
        TRefineBonusLog list;
        list.SetGridRenewFlag();
        // The second request adds nothing: one renew rebuilds, and the next finds no flag and
        // returns false.
        list.SetGridRenewFlag(); // many requests, one rebuild
        QVERIFY(list.RenewWhenFlagged());
        QVERIFY(!list.RenewWhenFlagged());
        QCOMPARE(list.RefineBonusLogDataCount(), 6);
        // Changing a filter neither rebuilds the list nor sets the flag, so the count stays 6
        // until a renew is flagged.
        list.SetShowBonusCounter(2, false);
        QVERIFY(!list.ShowBonusCounter(2));
        QVERIFY(!list.RenewWhenFlagged());
        QCOMPARE(list.RefineBonusLogDataCount(), 6);
        list.SetGridRenewFlag();
        QVERIFY(list.RenewWhenFlagged());
        // With counter 2 hidden, one of the six rows goes.
        QCOMPARE(list.RefineBonusLogDataCount(), 5);
    }

    // The list grows with the log: a log of more rows than the old fixed list had keeps them all.
    void noFixedRowCap() {
        const int count = 250001 + 10;
        // Each record is an end record with start -1, so each one makes its own row.
        std::vector<TBonusLogData> log(std::size_t(count), TBonusLogData{});
        for (int i = 0; i < count; ++i)
            log[std::size_t(i)] = Record(i, 1, false, -1, i);
        TRefineBonusLog list;
        list.Rebuild(log.data(), count);
        QCOMPARE(list.RefineBonusLogDataCount(), count);
        // operator[] indexes the list newest first: element 0 is the last record, count - 1, and
        // the last element is record 0.
        QCOMPARE(list[0].BonusLogIndex, count - 1);
        QCOMPARE(list[count - 1].BonusLogIndex, 0);
    }
};

// QTEST_MAIN supplies main(). The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(TestRefineBonusLog)
#include "test_refine_bonus_log.moc"
