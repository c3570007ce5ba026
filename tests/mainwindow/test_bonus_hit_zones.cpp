// The bonus-hit zones: the recount over the bonus log, the focus on the zone of the current games,
// the row texts and the bars.
#include "capture/TXMLMachineConfigSetting.h"
#include "core/CaptureRecords.h"
#include "mainwindow/BonusHitZones.h"

#include <QTest>

#include <vector>

namespace {

// Zones 1..99, 100..199 and 200..9999; the rest unused. Counter 1 counted, counter 2 not.
TXMLMachineConfigSetting ThreeZones() {
    TXMLMachineConfigSetting c;
    for (TBonusHitZoneItem& item : c.BonusHitZoneItem)
        item.ZoneStartGame = BonusHitZoneUnused;
    c.BonusHitZoneItem[0] = {1, QStringLiteral("天国")};
    c.BonusHitZoneItem[1] = {100, QString()};
    c.BonusHitZoneItem[2] = {200, QStringLiteral("通常")};
    c.BonusHitZoneCounterCalcTargetEnabled[0] = true;
    return c;
}

TBonusLogData Start(int counter, int games) {
    TBonusLogData r{};
    r.StartRecordFlag = 1;
    r.BonusCounterStatus = Word((counter << 12) | CounterStatus::Judged);
    r.GamesLog.GamesCount.NowGames_Games1st = games;
    return r;
}

} // namespace

class TestBonusHitZones : public QObject {
    Q_OBJECT
private slots:
    void zonesBeforeAnyModel() {
        const TBonusHitZoneTable t;
        QCOMPARE(t.BonusHitZone[0].ZoneStart, 1);
        QCOMPARE(t.BonusHitZone[0].ZoneEnd, 99);
        QCOMPARE(t.BonusHitZone[5].ZoneStart, 500);
        QCOMPARE(t.BonusHitZone[23].ZoneEnd, 9999);
        QCOMPARE(t.BonusHitZone[24].ZoneStart, BonusHitZoneUnused);
        QVERIFY(!t.ZoneInUse(24));
        QCOMPARE(t.CounterCalcTargetEnabled, (std::array<bool, 6>{}));
    }

    // Bonuses of a counted counter after 0, 50, 150 and 12,000 games.
    void hitsAndStaysOverTheZones() {
        TBonusHitZoneTable t;
        t.TakeZonesFromModel(ThreeZones());
        QCOMPARE(t.BonusHitZone[1].ZoneEnd, 199);
        QCOMPARE(t.BonusHitZone[2].ZoneEnd, 9999);
        QCOMPARE(t.BonusHitZone[0].ZoneName, QStringLiteral("天国"));
        QVERIFY(t.ZoneInUse(2));
        QVERIFY(!t.ZoneInUse(3));
        std::vector<TBonusLogData> log = {Start(1, 0), Start(1, 50), Start(1, 150), Start(1, 12000)};
        // Never counted: a counter that is not counted, an end record, a record without counter
        // number and one whose number names no counter.
        log.push_back(Start(2, 10));
        TBonusLogData end = Start(1, 10);
        end.StartRecordFlag = 0;
        log.push_back(end);
        log.push_back(Start(0, 10));
        log.push_back(Start(9, 10));
        t.Recount(log.data(), int(log.size()));
        const int hits[] = {2, 1, 0, 0, 0};
        const int stays[] = {4, 2, 1, 1, 1};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(t.BonusHitZone[size_t(i)].ZoneHitCount, hits[i]);
            QCOMPARE(t.BonusHitZone[size_t(i)].ZoneStayCount, stays[i]);
        }
        QCOMPARE(t.BonusHitZone[23].ZoneStayCount, 1);
        QCOMPARE(t.BonusHitTotalCount, 3);
        QCOMPARE(t.MaxCount(), 4);
        // A model with fewer zones keeps the counts until the next recount.
        TXMLMachineConfigSetting fewer = ThreeZones();
        fewer.BonusHitZoneItem[2].ZoneStartGame = BonusHitZoneUnused;
        t.TakeZonesFromModel(fewer);
        QVERIFY(!t.ZoneInUse(2));
        QCOMPARE(t.BonusHitZone[0].ZoneHitCount, 2);
    }

    void noCountedBonusGivesNoBars() {
        TBonusHitZoneTable t;
        t.Recount(nullptr, 0);
        QCOMPARE(t.MaxCount(), 0);
        const TBonusHitZoneBars bars = BonusHitZoneBarWidths(70, 0, 0, 0);
        QCOMPARE(bars.Stay, 0);
        QCOMPARE(bars.Hit, 0);
    }

    void focusFollowsTheGames() {
        TBonusHitZoneTable t;
        t.TakeZonesFromModel(ThreeZones());
        std::vector<TBonusLogData> log = {Start(1, 50)};
        // A reset: the recount, zone 0 focused but not remembered.
        TBonusHitZoneTable::TNowGamesStep step = t.NowGames(-1, log.data(), 1);
        QVERIFY(step.Recounted);
        QCOMPARE(step.Focus, 0);
        QCOMPARE(t.workLastZoneIdx, -1);
        QCOMPARE(t.workLastGames, 0);
        QCOMPARE(t.BonusHitZone[0].ZoneHitCount, 1);
        // 150 games: zone 1, no recount.
        step = t.NowGames(150, log.data(), 1);
        QVERIFY(!step.Recounted);
        QCOMPARE(step.Focus, 1);
        // The same value again changes nothing; another value in the same zone moves nothing.
        step = t.NowGames(150, log.data(), 1);
        QCOMPARE(step.Focus, -1);
        step = t.NowGames(151, log.data(), 1);
        QCOMPARE(step.Focus, -1);
        // The first game after a bonus recounts and focuses zone 0 again.
        log.push_back(Start(1, 151));
        step = t.NowGames(1, log.data(), 2);
        QVERIFY(step.Recounted);
        QCOMPARE(step.Focus, 0);
        QCOMPARE(t.BonusHitZone[1].ZoneHitCount, 1);
        // Beyond the last zone: zone 0.
        QCOMPARE(t.ZoneOfGames(20000), 0);
    }

    void rowTexts() {
        QCOMPARE(BonusHitZoneRangeText(1, 99), QStringLiteral("   1～  99"));
        QCOMPARE(BonusHitZoneRangeText(2300, 9999), QStringLiteral("2300～9999"));
        QCOMPARE(BonusHitZoneCountText(2, 4), QStringLiteral("   2/   4"));
    }

    void barsAreScaledToTheLargestStay() {
        const TBonusHitZoneBars bars = BonusHitZoneBarWidths(70, 4, 2, 1);
        QCOMPARE(bars.Stay, 35);
        QCOMPARE(bars.Hit, 17);
        const QImage graph = DrawBonusHitZoneGraph(70, 12, 0xFFD3D3D3, 0xFFFF0000, 0xFF0000FF, 4, 2, 1);
        QCOMPARE(graph.pixel(0, 5), QRgb(0xFFFF0000));
        QCOMPARE(graph.pixel(16, 5), QRgb(0xFFFF0000));
        QCOMPARE(graph.pixel(17, 5), QRgb(0xFF0000FF));
        QCOMPARE(graph.pixel(34, 5), QRgb(0xFF0000FF));
        QCOMPARE(graph.pixel(35, 5), QRgb(0xFFD3D3D3));
    }
};

QTEST_MAIN(TestBonusHitZones)
#include "test_bonus_hit_zones.moc"
