#pragma once

#include "core/CaptureTypes.h"
#include "historywindows/TPayoutCountTable.h"

#include <array>
#include <functional>

// The six tabs of the payout count window, as one book of tables: every game counts in the "all"
// table and in the table of the bonus state its record began in.
enum TPayoutCountTab : int {
    pctAll = 0,
    pctNormal,
    pctBonus_BIG,
    pctBonus_REG,
    pctBonus_ART,
    pctBonus_OPT,
};
inline constexpr int kPayoutCountTabCount = 6;

// The table of a game by the bonus bits at its start: BIG before REG before ART before OPT,
// normal play without any.
TPayoutCountTab PayoutCountTabOfGame(Word startOfGame);

class TPayoutCountBook {
public:
    // A record of the games log by index (null outside the log). By default the live games log;
    // tests give their own.
    using TRecordOf = std::function<const TGamesLogData_New_d1*(int index)>;

    // Counts the fixed payout of game record LogDataIndex with its bet. Returns the tabs whose
    // rows changed (a bit per tab); nothing below index 1.
    unsigned PayoutCountAddData(int LogDataIndex);
    // Counts game record LogDataIndex as a base game of every tab and a mode game of "all" and of
    // the tab of the state the record began in (the tab its payout goes to). Returns the tabs
    // whose mode games changed; nothing below index 1.
    unsigned IncCalcBaseGames(int LogDataIndex);
    void PayoutCountReset();
    // Every tab's row set.
    void SetShowItemFlag(std::uint32_t flag);

    TPayoutCountTable& Table(int tab) { return m_tables[std::size_t(tab)]; }
    const TPayoutCountTable& Table(int tab) const { return m_tables[std::size_t(tab)]; }

    void SetRecordOf(TRecordOf source) { m_recordOf = std::move(source); }

private:
    const TGamesLogData_New_d1* record(int index) const;

    std::array<TPayoutCountTable, kPayoutCountTabCount> m_tables;
    TRecordOf m_recordOf;
};
