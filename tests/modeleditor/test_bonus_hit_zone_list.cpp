// The zone table of the machine-info page: its reset, sort and limits, and the grid over it.
#include "modeleditor/TBonusHitZoneGridModel.h"
#include "modeleditor/TBonusHitZoneList.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// Collects the range text of rows 0 to RowCount() - 1, so a whole table can be compared in one
// QCOMPARE.
QStringList ranges(const TBonusHitZoneList& zones) {
    QStringList out;
    for (int r = 0; r < zones.RowCount(); ++r)
        out << zones.ZoneRangeText(r);
    return out;
}

// The reset table has 1 ～ 99, then 22 hundred-game ranges from 100 ～ 199 to 2200 ～ 2299, then 2300
// ～ 9999, which is 24 rows. The separator is the full-width tilde that ZoneRangeText writes.
QStringList defaultRanges() {
    QStringList out{QStringLiteral("1 ～ 99")};
    for (int start = 100; start < 2300; start += 100)
        out << QStringLiteral("%1 ～ %2").arg(start).arg(start + 99);
    out << QStringLiteral("2300 ～ 9999");
    return out;
}

// The invariants every operation keeps.
void checkInvariants(const TBonusHitZoneList& zones) {
    // Indexes 0 to 24 are read, so the slot array has at least 25 entries. Slot 0 must start at
    // game 1, and slot 24 must hold the free start. Slots 1 to 24 must never decrease, which keeps
    // every free slot behind the used ones.
    const auto& items = zones.BonusHitZoneDataItem();
    QCOMPARE(items[0].ZoneStartGames, 1);
    QCOMPARE(items[24].ZoneStartGames, kBonusHitZoneFreeStart);
    for (int i = 1; i < 24; ++i)
        QVERIFY(items[std::size_t(i)].ZoneStartGames <= items[std::size_t(i + 1)].ZoneStartGames);
    QVERIFY(zones.RowCount() >= 1 && zones.RowCount() <= kBonusHitZoneMaxRows);
}
} // namespace

class TestBonusHitZoneList : public QObject {
    Q_OBJECT
private slots:
    // On a fresh list the AddZone(150) is refused because 24 rows already exist. Either way, the
    // reset must bring back the default ranges with every name cleared, leaving a full table that
    // can delete but not add.
    void resetGivesTwentyFourZones() {
        TBonusHitZoneList zones;
        zones.AddZone(150);
        zones.SetZoneName(3, QStringLiteral("天井"));
        zones.BonusHitZoneDataReset();
        QCOMPARE(zones.RowCount(), 24);
        QCOMPARE(ranges(zones), defaultRanges());
        for (int r = 0; r < 24; ++r)
            QVERIFY(zones.ZoneName(r).isEmpty());
        QVERIFY(!zones.CanAdd());
        QVERIFY(zones.CanDelete());
        checkInvariants(zones);
    }

    void deleteThenAdd() {
        TBonusHitZoneList zones;
        // A range ends one game before the next row's start. After row 1 is deleted, row 0
        // therefore runs on to the old row 2's start - 1, which gives 1 ～ 199.
        QVERIFY(zones.DeleteZone(1)); // 100 ～ 199
        QCOMPARE(zones.RowCount(), 23);
        QCOMPARE(zones.ZoneRangeText(0), QStringLiteral("1 ～ 199"));
        QVERIFY(zones.CanAdd());
        checkInvariants(zones);

        // AddZone(150) splits 1 ～ 199 at its start, giving 1 ～ 149 and 150 ～ 199. The new row is
        // placed in order, and the last row still ends at 9999.
        QVERIFY(zones.AddZone(150));
        QCOMPARE(zones.RowCount(), 24);
        QCOMPARE(ranges(zones).mid(0, 3),
                 (QStringList{QStringLiteral("1 ～ 149"), QStringLiteral("150 ～ 199"), QStringLiteral("200 ～ 299")}));
        QCOMPARE(zones.ZoneRangeText(23), QStringLiteral("2300 ～ 9999"));
        checkInvariants(zones);
    }

    void refusedOperations_data() {
        QTest::addColumn<int>("deleteFirst"); // a zone deleted before, -1 for none
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("value");
        // Expected refusals for add: 500 is already a start; a full table of 24 rows cannot take
        // another; game 1 belongs to the first zone; 10000 and beyond lie past 9999. Expected
        // refusals for delete: row 0, row -1 (no selection), and row 23 after one deletion has
        // left rows 0 to 22.
        QTest::newRow("add a start that exists") << 1 << "add" << 500;
        QTest::newRow("add when 24 zones exist") << -1 << "add" << 150;
        QTest::newRow("add at game 1") << 1 << "add" << 1;
        QTest::newRow("add at 10000") << 1 << "add" << 10000;
        QTest::newRow("add beyond 10000") << 1 << "add" << 12000;
        QTest::newRow("delete the first zone") << -1 << "delete" << 0;
        QTest::newRow("delete with no row") << -1 << "delete" << -1;
        QTest::newRow("delete a row not shown") << 1 << "delete" << 23;
    }
    void refusedOperations() {
        QFETCH(int, deleteFirst);
        QFETCH(QString, operation);
        QFETCH(int, value);
        TBonusHitZoneList zones;
        if (deleteFirst >= 0)
            QVERIFY(zones.DeleteZone(deleteFirst));
        // The whole slot array is copied before the call, so a refused call is proved to change no
        // slot at all.
        const TBonusHitZoneList::Slots before = zones.BonusHitZoneDataItem();
        const bool done = operation == QLatin1String("add") ? zones.AddZone(value) : zones.DeleteZone(value);
        QVERIFY(!done);
        QVERIFY(zones.BonusHitZoneDataItem() == before);
    }

    void theFirstZoneStaysAlone() {
        TBonusHitZoneList zones;
        // Deletes the last row each time until only the first zone is left. That zone then covers
        // 1 ～ 9999 and cannot be deleted.
        while (zones.RowCount() > 1)
            QVERIFY(zones.DeleteZone(zones.RowCount() - 1));
        QCOMPARE(ranges(zones), QStringList{QStringLiteral("1 ～ 9999")});
        QVERIFY(!zones.CanDelete());
        QVERIFY(!zones.DeleteZone(0));
        checkInvariants(zones);
        // A zone added now is the second one.
        QVERIFY(zones.AddZone(9999));
        QCOMPARE(ranges(zones), (QStringList{QStringLiteral("1 ～ 9998"), QStringLiteral("9999 ～ 9999")}));
    }

    void namesMoveWithTheirZones() {
        TBonusHitZoneList zones;
        // Names belong to their zone, not to their row. Once 100 ～ 199 is deleted, the 200 zone
        // moves up to row 1 with its name. Adding 150 then inserts an unnamed row 1 and pushes the
        // named rows down by one.
        zones.SetZoneName(2, QStringLiteral("200台"));
        zones.SetZoneName(3, QStringLiteral("300台"));
        QVERIFY(zones.DeleteZone(1));
        QCOMPARE(zones.ZoneName(1), QStringLiteral("200台"));
        QVERIFY(zones.AddZone(150));
        QCOMPARE(zones.ZoneName(1), QString());
        QCOMPARE(zones.ZoneName(2), QStringLiteral("200台"));
        QCOMPARE(zones.ZoneName(3), QStringLiteral("300台"));
        // Deleting its zone loses the name.
        QVERIFY(zones.DeleteZone(2));
        for (int r = 0; r < zones.RowCount(); ++r)
            QVERIFY(zones.ZoneName(r) != QStringLiteral("200台"));
    }

    // A loader fills the slots as a file has them and sorts: slot 0 stays where it is, free
    // slots go to the end. Equal starts are never exchanged with each other, but the exchanges
    // with other slots may still change their order (a file written by the program has none).
    void sortOrdersSlotsOneToTwentyFour() {
        // Sorting the starts in slots 1 to 24 gives 50 (d), 200 (b), 500 (c), 500 (a), and then
        // the free slots. RowCount of 5 counts slot 0 plus these four used slots, and the last
        // used row runs to 9999.
        TBonusHitZoneList zones;
        auto& items = zones.BonusHitZoneDataItem();
        for (auto& slot : items)
            slot = {kBonusHitZoneFreeStart, QString()};
        items[0] = {1, QStringLiteral("first")};
        items[1] = {500, QStringLiteral("a")};
        items[2] = {200, QStringLiteral("b")};
        items[3] = {500, QStringLiteral("c")};
        items[7] = {50, QStringLiteral("d")};
        zones.BonusHitZoneDataSort();
        QCOMPARE(items[0].ZoneName, QStringLiteral("first"));
        QCOMPARE(items[1], (TBonusHitZoneDataItem{50, QStringLiteral("d")}));
        QCOMPARE(items[2], (TBonusHitZoneDataItem{200, QStringLiteral("b")}));
        QCOMPARE(items[3], (TBonusHitZoneDataItem{500, QStringLiteral("c")}));
        QCOMPARE(items[4], (TBonusHitZoneDataItem{500, QStringLiteral("a")}));
        QCOMPARE(zones.RowCount(), 5);
        QCOMPARE(zones.ZoneRangeText(4), QStringLiteral("500 ～ 9999"));
        checkInvariants(zones);
    }

    void gridShowsTheZones() {
        TBonusHitZoneGridModel model;
        // Counts zonesChanged. Only the successful delete and add emit it; the refused
        // AddZone(300) does not, because 300 is still a start, so the count goes 1 then 2.
        QSignalSpy changed(&model, &TBonusHitZoneGridModel::zonesChanged);
        QCOMPARE(model.rowCount(), 24);
        // The columns are the start as a number (2300 on row 23), the range text, and the name.
        QCOMPARE(model.columnCount(), 3);
        QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("ゾーン名称"));
        QCOMPARE(model.data(model.index(23, 0)).toInt(), 2300);
        QCOMPARE(model.data(model.index(23, 1)).toString(), QStringLiteral("2300 ～ 9999"));
        // Only the name is edited in place.
        QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsEditable));
        QVERIFY(!(model.flags(model.index(0, 1)) & Qt::ItemIsEditable));
        QVERIFY(model.setData(model.index(4, 2), QStringLiteral("ゾーンＡ")));
        // Column 0 refuses setData even with a plausible start, matching its flags; starts change
        // only through AddZone and DeleteZone.
        QVERIFY(!model.setData(model.index(4, 0), 450));
        QCOMPARE(model.zones().ZoneName(4), QStringLiteral("ゾーンＡ"));

        QVERIFY(model.DeleteZone(1));
        QCOMPARE(model.rowCount(), 23);
        // Deleting row 1 shifts every later row up, so the name set on row 4 is now read from row
        // 3.
        QCOMPARE(model.data(model.index(0, 1)).toString(), QStringLiteral("1 ～ 199"));
        QCOMPARE(model.data(model.index(3, 2)).toString(), QStringLiteral("ゾーンＡ"));
        QVERIFY(!model.AddZone(300));
        QCOMPARE(changed.count(), 1);
        QVERIFY(model.AddZone(150));
        QCOMPARE(model.rowCount(), 24);
        QCOMPARE(changed.count(), 2);
    }
};

QTEST_GUILESS_MAIN(TestBonusHitZoneList)
#include "test_bonus_hit_zone_list.moc"
