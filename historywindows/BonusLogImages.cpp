#include "historywindows/BonusLogImages.h"

#include "core/CaptureRecords.h"
#include "historywindows/BonusLogCells.h"
#include "playdata/TRefineBonusLog.h"

namespace {
// The game the bonus of a row started in and the game it ended in; false when the row names no
// such record (a bonus still running has no end).
bool StartGame(const TBonusLogData& row, const TBonusLogCellSource& source, int& game) {
    const TBonusLogData* s = source.BonusRecord(row.BonusStartIndex);
    if (s)
        game = s->GamesLogIndex;
    return s;
}
bool EndGame(const TBonusLogData& row, const TBonusLogCellSource& source, int& game) {
    const TBonusLogData* e = row.BonusEndIndex == -1 ? nullptr : source.BonusRecord(row.BonusEndIndex);
    if (e)
        game = e->GamesLogIndex;
    return e;
}

// The newer row starts in the game the older one ends or in the next.
bool Joined(const TBonusLogData& newer, const TBonusLogData& older, const TBonusLogCellSource& source) {
    if (newer.SignalTypeFlag != older.SignalTypeFlag)
        return false;
    int start = 0, end = 0;
    if (!StartGame(newer, source, start) || !EndGame(older, source, end))
        return false;
    const long long gap = static_cast<long long>(start) - end;
    return gap == 0 || gap == 1;
}

bool IsEndRow(const TBonusLogData& row) { return !BonusLogIsStartRow(row); }
} // namespace

bool BonusLogConnectsDown(const TBonusLogRows& list, int r, const TBonusLogCellSource& source, bool connectedLine) {
    if (!connectedLine || !list.rows || r < 0 || r + 1 >= list.count)
        return false;
    return Joined(list.rows[r], list.rows[r + 1], source);
}

bool BonusLogConnectsUp(const TBonusLogRows& list, int r, const TBonusLogCellSource& source, bool connectedLine) {
    if (!connectedLine || !list.rows || r <= 0 || r >= list.count)
        return false;
    return Joined(list.rows[r - 1], list.rows[r], source);
}

TBonusLogLaneSets BonusLogSignalLanes(const TBonusLogRows& list, int r, const TBonusLogCellSource& source,
                                      bool connectedLine) {
    TBonusLogLaneSets sets;
    if (!list.rows || r < 0 || r >= list.count)
        return sets;
    const TBonusLogData& row = list.rows[r];
    const Word now = row.GamesLog.BonusFlag.NowStatus & SignalBit::AnyBonus;
    const Word own = row.SignalTypeFlag;
    sets.middle = now;
    // Start rows and whole bonuses begin in this row; end rows (whole bonuses too) end in it.
    sets.bottom = now;
    if (BonusLogIsStartRow(row) || TRefineBonusLog::RowKind(row) == TRefineBonusRowKind::WholeBonus)
        sets.bottom &= Word(~own);
    if (BonusLogConnectsDown(list, r, source, connectedLine))
        sets.bottom |= own;
    sets.top = now;
    if (IsEndRow(row))
        sets.top &= Word(~own);
    if (BonusLogConnectsUp(list, r, source, connectedLine))
        sets.top |= own;
    sets.bottom &= SignalBit::AnyBonus;
    sets.top &= SignalBit::AnyBonus;
    return sets;
}

TBarImage BonusLogSignalLaneImage(const TBonusLogLaneSets& sets) {
    TBarImage image = SignalLanesImage();
    for (const TSignalLane& lane : SignalLanes()) {
        if (sets.bottom & lane.bit)
            image.add(lane.x, 18, 22, lane.color);
        if (sets.middle & lane.bit)
            image.add(lane.x, 4, 17, lane.color);
        if (sets.top & lane.bit)
            image.add(lane.x, 0, 4, lane.color);
    }
    return image;
}
