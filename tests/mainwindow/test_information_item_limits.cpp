// What the slump graph, the bonus-hit zones and the coin payout log make of values outside what
// they can show, in one table: counter numbers that name no counter, bonus kinds without an
// icon, too many games chips or cells, icon entries outside the icon types and negative payouts.
#include "mainwindow/BonusHitZones.h"
#include "mainwindow/DisplayImages.h"
#include "mainwindow/PayoutLogIcons.h"
#include "mainwindow/SlumpGraph.h"
#include "mainwindow/SlumpGraphPlay.h"

#include <QTest>

#include <vector>

namespace {

constexpr std::array<int, 6> Kinds = {0, 4, 10, 6, 0, 0};

TBonusLogData Start(Word signal, Word counterStatus, int games) {
    TBonusLogData r{};
    r.StartRecordFlag = 1;
    r.SignalTypeFlag = signal;
    r.BonusCounterStatus = counterStatus;
    r.GamesLog.GamesCount.NowGames_Games1st = games;
    return r;
}

// The rows a slump graph leaving out SIN bonuses takes from one bonus of this status.
int SlumpRowsLeavingOutSin(Word counterStatus) {
    const TBonusLogData log[] = {Start(SignalBit::BIG, counterStatus, 10)};
    TSlumpGraphSetting s;
    s.workBonusType_SingleBonus_NoShow = true;
    TSlumpGraphPlay play;
    play.BonusLog = log;
    play.BonusLogCount = 1;
    play.CounterKinds = Kinds;
    return int(SelectSlumpGraphRows(s, play).size());
}

// The hits the zones count for one bonus of this status with every counter counted.
int ZoneHits(Word counterStatus) {
    TBonusHitZoneTable t;
    t.CounterCalcTargetEnabled.fill(true);
    const TBonusLogData log[] = {Start(SignalBit::BIG, counterStatus, 10)};
    t.Recount(log, 1);
    return t.BonusHitTotalCount;
}

// 1 when the first payout cell in icon form shows the number image of `number` and no mini
// number, with `entry` in the table for that payout.
int ShowsNumberImage(int payout, int entry, int number) {
    std::vector<TGamesLogData_New_d1> games(2);
    games[1].CoinsCount_RealTime.InGame_PayoutCoinsFixed = payout;
    if (payout >= 0 && payout < PayoutLogIconValueCount)
        PayoutLogIconTypeTable[plibstNormal][size_t(payout)] = TPayoutLogIconType(entry);
    TPayoutLogView v;
    v.GamesLog = games.data();
    v.GamesLogSlots = 2;
    v.StartLogIndex = 1;
    v.ValueType = cplvtImage;
    v.UseImageMiniValue = true;
    const TPayoutLogCell cell = PayoutLogCell(v, 1);
    ResetPayoutLogIconTypeTable();
    return cell.Icon == &TwoDigitNumberBitmaps[size_t(number)] && !cell.MiniNumber ? 1 : 0;
}

} // namespace

class TestInformationItemLimits : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { LoadPayoutLogIcons(); }
    void cleanupTestCase() { FreePayoutLogIcons(); }

    void limits_data() {
        QTest::addColumn<int>("actual");
        QTest::addColumn<int>("expected");
        const Word judged = CounterStatus::Judged;
        // Counter numbers outside 1..6: no counter, so no kind, no icon, no SIN, not counted.
        QTest::newRow("counter 0: no kind") << SlumpGraphBonusKind(judged, Kinds) << -1;
        QTest::newRow("counter 7: no kind") << SlumpGraphBonusKind(Word(0x7000 | judged), Kinds) << -1;
        QTest::newRow("counter 15: no kind") << SlumpGraphBonusKind(Word(0xF000 | judged), Kinds) << -1;
        QTest::newRow("counter 3: its kind") << SlumpGraphBonusKind(Word(0x3000 | judged), Kinds) << 10;
        QTest::newRow("counter 7: no icon") << SlumpGraphBonusIconIndex(Word(0x7000 | judged), -1) << -1;
        QTest::newRow("counter 3 is SIN: left out") << SlumpRowsLeavingOutSin(Word(0x3000 | judged)) << 0;
        QTest::newRow("counter 11: not SIN, shown") << SlumpRowsLeavingOutSin(Word(0xB000 | judged)) << 1;
        QTest::newRow("counter 7: no detail colour")
            << int(SlumpGraphBonusChipColor(
                   [] {
                       TSlumpGraphSetting s;
                       s.workBonusTypeColor_BonusTypeBGColorMode = sgbtbgcmBonusDetail;
                       return s;
                   }(),
                   SignalBit::BIG, Word(0x7000 | judged), SlumpGraphBonusKind(Word(0x7000 | judged), Kinds)))
            << int(TSlumpGraphSetting{}.workChipBaseColor);
        QTest::newRow("zones: counter 1 counted") << ZoneHits(Word(0x1000 | judged)) << 1;
        QTest::newRow("zones: counter 0 not counted") << ZoneHits(judged) << 0;
        QTest::newRow("zones: counter 7 not counted") << ZoneHits(Word(0x7000 | judged)) << 0;
        // A model's kind outside the icon table: a blank icon.
        QTest::newRow("kind 31: its icon") << SlumpGraphBonusIconIndex(Word(0x1000 | judged), 31) << 31;
        QTest::newRow("kind 32: blank icon") << SlumpGraphBonusIconIndex(Word(0x1000 | judged), 32) << -1;
        QTest::newRow("kind -1: blank icon") << SlumpGraphBonusIconIndex(Word(0x1000 | judged), -1) << -1;
        QTest::newRow("kind 99, being judged: its icon") << SlumpGraphBonusIconIndex(Word(0x1010), 99) << 22;
        // Games chips: one per 100-game section of the play state.
        QTest::newRow("games chips 0 -> 1") << ClampShowGamesMaxCount(0) << 1;
        QTest::newRow("games chips 21") << ClampShowGamesMaxCount(21) << 21;
        QTest::newRow("games chips 30 -> 21") << ClampShowGamesMaxCount(30) << 21;
        QTest::newRow("graph of 30 chips as tall as of 21") <<
            [] {
                TSlumpGraphSetting s;
                s.workShowGamesMaxCount = 30;
                return SlumpGraphSize(s).height();
            }()
                                                            << [] {
                                                                   TSlumpGraphSetting s;
                                                                   s.workShowGamesMaxCount = 21;
                                                                   return SlumpGraphSize(s).height();
                                                               }();
        QTest::newRow("bonus places 0 -> 1") << ClampShowBonusMaxCount(0) << 1;
        // Payout cells: 16 of them.
        QTest::newRow("cells 0 -> 1") << ClampPayoutLogShowCount(0) << 1;
        QTest::newRow("cells 16") << ClampPayoutLogShowCount(16) << 16;
        QTest::newRow("cells 17 -> 16") << ClampPayoutLogShowCount(17) << 16;
        // Icon entries above the icon types take the number form.
        QTest::newRow("entry 29: a user icon") << int(PayoutLogIconTypeOf(29)) << 29;
        QTest::newRow("entry 30: number") << int(PayoutLogIconTypeOf(30)) << int(pliiNumber);
        QTest::newRow("entry 255: number") << int(PayoutLogIconTypeOf(255)) << int(pliiNumber);
        QTest::newRow("entry 30 shows the number image") << ShowsNumberImage(5, 30, 5) << 1;
        QTest::newRow("entry 31 shows the number image") << ShowsNumberImage(16, 31, 16) << 1;
        // A negative payout (a corrected game) takes the number path, not an old icon.
        QTest::newRow("payout -3 shows the number 0") << ShowsNumberImage(-3, pliiBell, 0) << 1;
    }
    void limits() {
        QFETCH(int, actual);
        QFETCH(int, expected);
        QCOMPARE(actual, expected);
    }
};

QTEST_MAIN(TestInformationItemLimits)
#include "test_information_item_limits.moc"
