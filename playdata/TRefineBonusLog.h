#pragma once

#include "core/CaptureTypes.h"

#include <cstdint>

#include <vector>

// The games a game record counted in the bonus state of one signal flag (1 BIG, 2 REG, 4 ART,
// 8 OPT); false for a flag that is not exactly one signal. The bonus log window and the CSV export
// show the games of a bonus as the end record's total less the start record's.
bool BonusModeTotalOf(const TGamesValue& games, Word signalTypeFlag, std::int32_t& value);

// What a row of the refined bonus list stands for.
enum class TRefineBonusRowKind {
    RunningBonus, // a start record whose bonus has not ended
    WholeBonus,   // an end record directly after its start record: the row stands for the whole bonus
    SplitStart,   // a start record with other bonus records between it and its end record
    SplitEnd,     // the end record of such a bonus
    Hidden,       // a start record that its whole-bonus end row stands for
};

// The bonus log as the bonus log window lists it: the bonus log keeps a start and an end record per
// bonus in the order they happened, so overlapping bonuses interleave. This list holds one whole
// record copy per displayed row, newest first; a bonus whose end record follows its start record
// directly has one row (its end record), a bonus with others in between has two.
//
// The list is rebuilt only on its owner's timer after SetGridRenewFlag, so between two rebuilds it is
// a snapshot: the CSV export of the bonus log writes exactly these rows, the rows the window shows.
// It grows with the log (no fixed row cap): every record of a full bonus log fits.
class TRefineBonusLog {
public:
    TRefineBonusLog();
    ~TRefineBonusLog();

    // Rows newest first; row r of the window is element r.
    const std::vector<TBonusLogData>& RefineBonusLogData() const { return m_rows; }
    int RefineBonusLogDataCount() const;
    const TBonusLogData& operator[](int row) const;

    // Asks for a rebuild at the next tick; many requests within one tick cost one rebuild.
    void SetGridRenewFlag() { m_gridRenewFlag = true; }
    bool GridRenewFlag() const { return m_gridRenewFlag; }
    // The owner's timer tick: when a rebuild was asked for, clears the flag and rebuilds from the
    // process-wide bonus log. True when it rebuilt (the owner then refreshes its grid).
    bool RenewWhenFlagged();

    // Rebuilds from count records of a bonus log (the process-wide one without arguments).
    void Rebuild();
    void Rebuild(const TBonusLogData* log, int count);

    // Filters: bonuses counted into counter 1..6, and bonuses whose condition was not reached. Setting
    // one only stores it; the list follows at the next rebuild.
    bool ShowBonusCounter(int number) const;
    void SetShowBonusCounter(int number, bool show);
    bool ShowBonusNotReached() const { return workShowBonusNotReached; }
    void SetShowBonusNotReached(bool show) { workShowBonusNotReached = show; }

    // Whether the rebuild keeps a record, by the filters and its kind.
    bool Keeps(const TBonusLogData& record) const;
    static TRefineBonusRowKind RowKind(const TBonusLogData& record);
    // An end row whose end record directly follows its start record (a whole-bonus row).
    static bool IsJoinedEnd(const TBonusLogData& record);

private:
    std::vector<TBonusLogData> m_rows;
    bool m_gridRenewFlag = false;
    bool workShowBonusCounter[6] = {true, true, true, true, true, true};
    bool workShowBonusNotReached = true;
};
