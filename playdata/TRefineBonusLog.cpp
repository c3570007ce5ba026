/*
 * Builds the row list of the bonus log window from the bonus log. Rebuild walks the log from its
 * last record back to its first, and copies into m_rows each record that passes the counter and
 * not-reached filters and whose RowKind is not Hidden. The filter setters only store flags, so the
 * list changes at the next Rebuild, which RenewWhenFlagged runs once per requested renewal.
 */
#include "playdata/TRefineBonusLog.h"

#include "core/CaptureRecords.h"
#include "core/CaptureState.h"

#include <algorithm>

TRefineBonusLog::TRefineBonusLog() = default;
TRefineBonusLog::~TRefineBonusLog() = default;

int TRefineBonusLog::RefineBonusLogDataCount() const { return int(m_rows.size()); }
const TBonusLogData& TRefineBonusLog::operator[](int row) const { return m_rows[std::size_t(row)]; }

bool TRefineBonusLog::RenewWhenFlagged() {
    if (!m_gridRenewFlag)
        return false;
    m_gridRenewFlag = false;
    Rebuild();
    return true;
}

void TRefineBonusLog::Rebuild() { Rebuild(BonusLogData, BonusLogDataCount); }

void TRefineBonusLog::Rebuild(const TBonusLogData* log, int count) {
    m_rows.clear();
    // A negative count gives no rows, and a count past kBonusLogSlots reads only the first
    // kBonusLogSlots records; the list is emptied even when the log is null.
    count = std::clamp(count, 0, kBonusLogSlots);
    if (!log)
        return;
    m_rows.reserve(std::size_t(count));
    // Walking backward puts the newest record first: for count 3 the rows come from records 2, 1,
    // 0.
    for (int i = count - 1; i >= 0; --i) {
        if (Keeps(log[i]))
            m_rows.push_back(log[i]);
    }
}

bool TRefineBonusLog::ShowBonusCounter(int number) const {
    // A number outside 1..6 has no filter and reads as shown.
    return number >= 1 && number <= 6 ? workShowBonusCounter[number - 1] : true;
}

void TRefineBonusLog::SetShowBonusCounter(int number, bool show) {
    if (number >= 1 && number <= 6)
        workShowBonusCounter[number - 1] = show;
}

bool TRefineBonusLog::Keeps(const TBonusLogData& record) const {
    // Each filter looks at the record alone: the two rows of a split bonus go by their own status.
    const int counter = CounterStatus::NumberOf(record.BonusCounterStatus);
    if (counter >= 1 && counter <= 6 && !workShowBonusCounter[counter - 1])
        return false;
    // Only the high four bits of the status are compared with CounterStatus::Failed.
    if (!workShowBonusNotReached && (record.BonusCounterStatus & 0xF0) == CounterStatus::Failed)
        return false;
    return RowKind(record) != TRefineBonusRowKind::Hidden;
}

TRefineBonusRowKind TRefineBonusLog::RowKind(const TBonusLogData& record) {
    // Example: a start record with start index 4 and end index 5 is Hidden, and its end record
    // gives the WholeBonus row; with end index 7 the start gives SplitStart and the end gives
    // SplitEnd; end index -1 gives RunningBonus.
    if (record.StartRecordFlag == 1) {
        if (record.BonusEndIndex == -1)
            return TRefineBonusRowKind::RunningBonus;
        if (record.BonusStartIndex + 1 < record.BonusEndIndex)
            return TRefineBonusRowKind::SplitStart;
        return TRefineBonusRowKind::Hidden;
    }
    return IsJoinedEnd(record) ? TRefineBonusRowKind::WholeBonus : TRefineBonusRowKind::SplitEnd;
}

bool TRefineBonusLog::IsJoinedEnd(const TBonusLogData& record) {
    return record.StartRecordFlag != 1 && record.BonusEndIndex == record.BonusStartIndex + 1;
}

bool BonusModeTotalOf(const TGamesValue& games, Word signalTypeFlag, std::int32_t& value) {
    // Only a single-flag value matches a case; a combined value such as BIG|REG returns false and
    // leaves value untouched.
    switch (signalTypeFlag) {
    case SignalBit::BIG: value = games.ModeTotal_BonusBIG; return true;
    case SignalBit::REG: value = games.ModeTotal_BonusREG; return true;
    case SignalBit::ART: value = games.ModeTotal_BonusART; return true;
    case SignalBit::OPT: value = games.ModeTotal_BonusOPT; return true;
    default: return false;
    }
}
