/*
 * Keeps the bonus-hit zone table. The zones come from the constructor's defaults or from the
 * model's config. Recount fills each zone's hit and stay counts from the bonus log. NowGames is
 * given each new current game count and decides when to recount and which zone to focus. The free
 * functions format a row's numbers and draw its bar, scaled to the largest stay count of the last
 * recount. The extra element past the rows is a sentinel starting at BonusHitZoneUnused, which
 * Recount never counts.
 */
#include "mainwindow/BonusHitZones.h"

#include "capture/TXMLMachineConfigSetting.h"
#include "core/CaptureRecords.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

void SetSentinel(TBonusHitZone& zone) {
    // Start at BonusHitZoneUnused makes ZoneInUse false for this element.
    zone.ZoneStart = BonusHitZoneUnused;
    zone.ZoneEnd = BonusHitZoneUnused;
    zone.ZoneName.clear();
}

// Pads on the left only; a longer number is not cut, so 12345 stays five wide.
QString FourPlaces(int value) { return QString::number(value).rightJustified(4, QLatin1Char(' ')); }

} // namespace

TBonusHitZoneTable::TBonusHitZoneTable() {
    for (int i = 0; i < BonusHitZoneRowCount; ++i) {
        // Row 0 starts at 1, and row i covers 100i to 100i + 99 (row 3: 300..399); the last row
        // then stretches to 9999.
        BonusHitZone[size_t(i)].ZoneStart = i == 0 ? 1 : 100 * i;
        BonusHitZone[size_t(i)].ZoneEnd = 100 * i + 99;
    }
    BonusHitZone[BonusHitZoneRowCount - 1].ZoneEnd = 9999;
    SetSentinel(BonusHitZone[BonusHitZoneRowCount]);
}

void TBonusHitZoneTable::TakeZonesFromModel(const TXMLMachineConfigSetting& config) {
    for (int i = 0; i < BonusHitZoneRowCount; ++i) {
        TBonusHitZone& zone = BonusHitZone[size_t(i)];
        zone.ZoneStart = config.BonusHitZoneItem[i].ZoneStartGame;
        // Each zone ends one game before the next item's start, so row i reads config item i + 1:
        // the model has one item past the last row.
        zone.ZoneEnd = config.BonusHitZoneItem[i + 1].ZoneStartGame - 1;
        zone.ZoneName = config.BonusHitZoneItem[i].ZoneName;
    }
    SetSentinel(BonusHitZone[BonusHitZoneRowCount]);
    std::copy(std::begin(config.BonusHitZoneCounterCalcTargetEnabled),
              std::end(config.BonusHitZoneCounterCalcTargetEnabled), CounterCalcTargetEnabled.begin());
}

void TBonusHitZoneTable::ClearCounts() {
    // The sentinel's counts are zeroed as well.
    for (TBonusHitZone& zone : BonusHitZone) {
        zone.ZoneHitCount = 0;
        zone.ZoneStayCount = 0;
    }
    BonusHitTotalCount = 0;
}

void TBonusHitZoneTable::Recount(const TBonusLogData* log, int count) {
    ClearCounts();
    // Reset here so the bars' scale follows this recount alone.
    m_maxCount = 0;
    // A null log or a count of 0 leaves every count at zero.
    for (int r = 0; log && r < count; ++r) {
        const TBonusLogData& record = log[r];
        // A counter number outside 1..6 names no counter of the model: never counted.
        const int n = CounterStatus::NumberOf(record.BonusCounterStatus);
        // Only records whose StartRecordFlag is 1 are counted.
        if (record.StartRecordFlag != 1 || n < 1 || n > 6 || !CounterCalcTargetEnabled[size_t(n - 1)])
            continue;
        int games = record.GamesLog.GamesCount.NowGames_Games1st;
        // 0 games counts as 1, so the record lands in row 0, which starts at 1.
        if (games == 0)
            games = 1;
        for (int i = 0; i < BonusHitZoneRowCount; ++i) {
            TBonusHitZone& zone = BonusHitZone[size_t(i)];
            // Every row up to and including the hit row gets a stay. A bonus at 250 games adds a
            // stay to rows 0, 1 and 2 and a hit to row 2. Games past every zone add a stay to each
            // row and no hit.
            m_maxCount = std::max(m_maxCount, ++zone.ZoneStayCount);
            if (zone.ZoneStart <= games && games <= zone.ZoneEnd) {
                ++zone.ZoneHitCount;
                ++BonusHitTotalCount;
                break;
            }
        }
    }
}

int TBonusHitZoneTable::ZoneOfGames(int games) const {
    for (int i = 0; i < BonusHitZoneRowCount; ++i)
        if (BonusHitZone[size_t(i)].ZoneStart <= games && games <= BonusHitZone[size_t(i)].ZoneEnd)
            return i;
    // Games outside every zone give row 0, the same answer as for the first zone.
    return 0;
}

TBonusHitZoneTable::TNowGamesStep TBonusHitZoneTable::NowGames(int games, const TBonusLogData* log, int count) {
    TNowGamesStep step;
    // The same count as last time changes nothing: an empty step.
    if (games == workLastGames)
        return step;
    const int zone = ZoneOfGames(games);
    // The statistics are rebuilt when the current games start again from 1 (the first game after
    // a bonus), at a reset and after a load, and are left alone in between.
    if (games <= 1) {
        // Reset before the focus check, so the zone is always reported as the focus after a
        // recount.
        workLastZoneIdx = -1;
        Recount(log, count);
        step.Recounted = true;
    }
    if (zone != workLastZoneIdx) {
        step.Focus = zone;
        // A negative count still reports a focus but stores no zone, so the next call reports a
        // focus again.
        if (games >= 0)
            workLastZoneIdx = zone;
    }
    // Negatives are kept as 0. For games = -1: zone 0, a recount, focus 0, workLastZoneIdx stays
    // -1 and workLastGames becomes 0.
    workLastGames = std::max(games, 0);
    return step;
}

QString BonusHitZoneRangeText(int zoneStart, int zoneEnd) {
    // A full-width tilde separates the start from the end.
    return FourPlaces(zoneStart) + QChar(u'～') + FourPlaces(zoneEnd);
}

QString BonusHitZoneCountText(int hitCount, int stayCount) {
    return FourPlaces(hitCount) + QLatin1Char('/') + FourPlaces(stayCount);
}

TBonusHitZoneBars BonusHitZoneBarWidths(int width, int maxCount, int stayCount, int hitCount) {
    if (maxCount == 0)
        return {};
    // Widths round down: width 200, maxCount 7, stayCount 3 gives 600 / 7 = 85.7, so 85 pixels.
    const auto scaled = [&](int count) { return int(std::floor(double(width) * count / maxCount)); };
    return {scaled(stayCount), scaled(hitCount)};
}

QImage DrawBonusHitZoneGraph(int width, int height, QRgb baseColor, QRgb hitColor, QRgb stayColor, int maxCount,
                             int stayCount, int hitCount) {
    // A zero or negative size gives a null image.
    if (width <= 0 || height <= 0)
        return {};
    QImage graph(width, height, QImage::Format_ARGB32_Premultiplied);
    graph.fill(QColor::fromRgba(baseColor));
    const TBonusHitZoneBars bars = BonusHitZoneBarWidths(width, maxCount, stayCount, hitCount);
    QPainter painter(&graph);
    // Recount never gives a row more hits than stays, so the hit bar, drawn second from the same
    // left edge, lies within the stay bar.
    if (bars.Stay > 0)
        painter.fillRect(0, 0, bars.Stay, height, QColor::fromRgba(stayColor));
    if (bars.Hit > 0)
        painter.fillRect(0, 0, bars.Hit, height, QColor::fromRgba(hitColor));
    return graph;
}
