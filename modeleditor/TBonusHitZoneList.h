#pragma once

#include <QString>

#include <array>

// One game-count zone of the bonus-hit statistics as the editor holds it.
struct TBonusHitZoneDataItem {
    int ZoneStartGames = 0; // first game of the zone
    QString ZoneName;

    bool operator==(const TBonusHitZoneDataItem&) const = default;
};

inline constexpr int kBonusHitZoneSlotCount = 25;
// A slot starting here is free; the last slot always does.
inline constexpr int kBonusHitZoneFreeStart = 10000;
// The lowest start a zone can be added at: game 1 belongs to the first zone.
inline constexpr int kBonusHitZoneMinAddStart = 2;
// At most this many zones are shown (slots 0 to 23).
inline constexpr int kBonusHitZoneMaxRows = 24;

// The zones of a model being edited: 25 slots, the first starting at game 1 and never moved or
// deleted, the last always free, slots 1 to 24 in ascending order of start. The zones shown
// are slots 0 to k, k being the highest slot in 0..23 that is not free; zone r ends one game
// before slot r + 1 starts.
class TBonusHitZoneList {
public:
    using Slots = std::array<TBonusHitZoneDataItem, kBonusHitZoneSlotCount>;

    TBonusHitZoneList() { BonusHitZoneDataReset(); }

    // The slots. Whoever fills them directly (loading a model) puts slot 0 at 1 and slot 24 at
    // 10000 and then calls BonusHitZoneDataSort.
    Slots& BonusHitZoneDataItem() { return m_items; }
    const Slots& BonusHitZoneDataItem() const { return m_items; }

    // Zones at 1, 100, 200, ... 2300, all names empty: 24 zones.
    void BonusHitZoneDataReset();
    // Exchange sort of slots 1 to 24 by start (two equal starts are never exchanged); names move
    // with their starts. Slot 0 is not touched.
    void BonusHitZoneDataSort();

    // A new zone starting at the given game. Refused (false, nothing changes) when 24 zones
    // exist already, a slot starts there or the start lies outside 2..9999.
    bool AddZone(int startGame);
    // Deletes zone `row`. Refused for the first zone, a row below 0 and a row not shown.
    bool DeleteZone(int row);

    // Zones shown.
    int RowCount() const;
    bool CanAdd() const { return RowCount() < kBonusHitZoneMaxRows; }
    bool CanDelete() const { return RowCount() > 1; }

    // The grid's cells of a zone: its start, its range "start ～ end" and its name.
    int ZoneStart(int row) const;
    QString ZoneRangeText(int row) const;
    QString ZoneName(int row) const;
    void SetZoneName(int row, const QString& name);

    // The slots after BonusHitZoneDataReset.
    static Slots ResetItems();

private:
    Slots m_items;
};
