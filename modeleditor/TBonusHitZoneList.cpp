#include "modeleditor/TBonusHitZoneList.h"

#include <utility>

namespace {
constexpr int kResetZoneStep = 100;

bool validSlot(int index) { return index >= 0 && index < kBonusHitZoneSlotCount; }
} // namespace

TBonusHitZoneList::Slots TBonusHitZoneList::ResetItems() {
    Slots items;
    items[0].ZoneStartGames = 1;
    for (int i = 1; i < kBonusHitZoneSlotCount - 1; ++i)
        items[std::size_t(i)].ZoneStartGames = kResetZoneStep * i;
    items[kBonusHitZoneSlotCount - 1].ZoneStartGames = kBonusHitZoneFreeStart;
    return items;
}

void TBonusHitZoneList::BonusHitZoneDataReset() {
    m_items = ResetItems();
    BonusHitZoneDataSort();
}

void TBonusHitZoneList::BonusHitZoneDataSort() {
    for (int i = 1; i < kBonusHitZoneSlotCount - 1; ++i)
        for (int j = i + 1; j < kBonusHitZoneSlotCount; ++j)
            if (m_items[std::size_t(j)].ZoneStartGames < m_items[std::size_t(i)].ZoneStartGames)
                std::swap(m_items[std::size_t(i)], m_items[std::size_t(j)]);
}

int TBonusHitZoneList::RowCount() const {
    for (int k = kBonusHitZoneMaxRows - 1; k >= 0; --k)
        if (m_items[std::size_t(k)].ZoneStartGames < kBonusHitZoneFreeStart)
            return k + 1;
    // Slot 0 starts at 1 after every operation; a list filled badly still shows its first zone.
    return 1;
}

bool TBonusHitZoneList::AddZone(int startGame) {
    // The first zone owns game 1, and a start from 10000 on would be taken for a free slot.
    if (startGame < kBonusHitZoneMinAddStart || startGame >= kBonusHitZoneFreeStart)
        return false;
    if (RowCount() >= kBonusHitZoneMaxRows)
        return false;
    for (const TBonusHitZoneDataItem& item : m_items)
        if (item.ZoneStartGames == startGame)
            return false;
    // The last slot is always free; the sort moves the new zone into place and a free slot
    // back to the end.
    m_items[kBonusHitZoneSlotCount - 1] = {startGame, QString()};
    BonusHitZoneDataSort();
    return true;
}

bool TBonusHitZoneList::DeleteZone(int row) {
    if (row < 1 || row >= RowCount())
        return false;
    m_items[std::size_t(row)] = {kBonusHitZoneFreeStart, QString()};
    BonusHitZoneDataSort();
    return true;
}

int TBonusHitZoneList::ZoneStart(int row) const {
    return validSlot(row) ? m_items[std::size_t(row)].ZoneStartGames : 0;
}

QString TBonusHitZoneList::ZoneRangeText(int row) const {
    if (!validSlot(row + 1))
        return QString();
    return QStringLiteral("%1 ～ %2").arg(ZoneStart(row)).arg(ZoneStart(row + 1) - 1);
}

QString TBonusHitZoneList::ZoneName(int row) const {
    return validSlot(row) ? m_items[std::size_t(row)].ZoneName : QString();
}

void TBonusHitZoneList::SetZoneName(int row, const QString& name) {
    if (validSlot(row))
        m_items[std::size_t(row)].ZoneName = name;
}
