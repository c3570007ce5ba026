#pragma once

// The bonus-hit zones: for each game-count zone of the model (1..99 games, 100..199, ...) how
// many counted bonuses were hit in it and how many stayed until it, and which zone the current
// stretch of games lies in. Counting and focus are here; the display item shows the rows.

#include "core/CaptureTypes.h"

#include <QImage>
#include <QRgb>
#include <QString>

#include <array>

struct TXMLMachineConfigSetting;

struct TBonusHitZone {
    int ZoneStart = 0;
    int ZoneEnd = 0;
    QString ZoneName;
    int ZoneHitCount = 0;
    int ZoneStayCount = 0;
};

// Rows the item shows; the table has one more element, the sentinel.
inline constexpr int BonusHitZoneRowCount = 24;
// A zone that starts here is not in use.
inline constexpr int BonusHitZoneUnused = 10000;

class TBonusHitZoneTable {
public:
    // The zones before any model: 1..99, 100..199, ..., 2300..9999; no names, no counter counted.
    TBonusHitZoneTable();

    std::array<TBonusHitZone, BonusHitZoneRowCount + 1> BonusHitZone;
    int BonusHitTotalCount = 0;
    // Element n - 1: bonuses of counter n are counted.
    std::array<bool, 6> CounterCalcTargetEnabled{};
    int workLastGames = 0;
    // The focused zone, -1 when none has been set since the last recount.
    int workLastZoneIdx = -1;

    // The full scale of every row's bars: the largest stay count of the last recount.
    int MaxCount() const { return m_maxCount; }
    bool ZoneInUse(int i) const { return BonusHitZone[size_t(i)].ZoneStart < BonusHitZoneUnused; }

    // The zones of the model; the counts stay until the next recount.
    void TakeZonesFromModel(const TXMLMachineConfigSetting& config);
    // Zeroes the counts of every zone and the total.
    void ClearCounts();
    // Counts the start records of the counted counters over the bonus log.
    void Recount(const TBonusLogData* log, int count);
    // The first zone holding that many games, 0 when none does.
    int ZoneOfGames(int games) const;

    // What a report of the current games changed.
    struct TNowGamesStep {
        bool Recounted = false;
        int Focus = -1; // the zone to focus now, -1 when the focus stays
    };
    TNowGamesStep NowGames(int games, const TBonusLogData* log, int count);

private:
    int m_maxCount = 0;
};

// "%4d～%4d" and "%4d/%4d" (hit first): numbers right-aligned in four places.
QString BonusHitZoneRangeText(int zoneStart, int zoneEnd);
QString BonusHitZoneCountText(int hitCount, int stayCount);

// The widths of the stay and the hit bar in a graph `width` pixels wide; none when maxCount is 0.
struct TBonusHitZoneBars {
    int Stay = 0;
    int Hit = 0;
};
TBonusHitZoneBars BonusHitZoneBarWidths(int width, int maxCount, int stayCount, int hitCount);

// The bar graph of one row: the base colour with the stay bar and the hit bar over it.
QImage DrawBonusHitZoneGraph(int width, int height, QRgb baseColor, QRgb hitColor, QRgb stayColor, int maxCount,
                             int stayCount, int hitCount);
