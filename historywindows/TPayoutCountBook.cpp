/*
 * Sorts each logged game into the "all" tab and into the tab of the bonus state its record began
 * in, then feeds that game's payout, bet and game counts to both tables. Records come from the
 * injected lookup when one is set, otherwise from the global games log. The counting calls return
 * a bit mask of the tabs they touched, so a caller can redraw just those.
 */
#include "historywindows/TPayoutCountBook.h"

#include "core/CaptureRecords.h"
#include "core/CaptureState.h"

// Bits are tested lowest first, so a start word of 3 (BIG and REG both set) gives pctBonus_BIG,
// and 6 gives pctBonus_REG.
TPayoutCountTab PayoutCountTabOfGame(Word startOfGame) {
    if (startOfGame & 1)
        return pctBonus_BIG;
    if (startOfGame & 2)
        return pctBonus_REG;
    if (startOfGame & 4)
        return pctBonus_ART;
    if (startOfGame & 8)
        return pctBonus_OPT;
    return pctNormal;
}

const TGamesLogData_New_d1* TPayoutCountBook::record(int index) const {
    if (m_recordOf)
        return m_recordOf(index);
    return index >= 0 && index < kGamesLogSlots ? &GamesLogData[index] : nullptr;
}

unsigned TPayoutCountBook::PayoutCountAddData(int LogDataIndex) {
    if (LogDataIndex < 1)
        return 0;
    const TGamesLogData_New_d1* r = record(LogDataIndex);
    if (!r)
        return 0;
    const int payout = r->CoinsCount_RealTime.InGame_PayoutCoinsFixed;
    const int bet = r->CoinsCount_RealTime.InGame_InsertCoins;
    const TPayoutCountTab tab = PayoutCountTabOfGame(r->BonusFlag.StartOfGame);
    m_tables[pctAll].AddPayoutCount(payout, bet);
    m_tables[std::size_t(tab)].AddPayoutCount(payout, bet);
    // A REG game returns (1 << 0) | (1 << 3) = 9, and a normal game returns 3.
    return (1u << pctAll) | (1u << tab);
}

unsigned TPayoutCountBook::IncCalcBaseGames(int LogDataIndex) {
    // The game's own record says which state it was played in, the same record its payout is
    // counted by: a game never lands in one tab's mode games and another tab's payouts.
    if (LogDataIndex < 1)
        return 0;
    const TGamesLogData_New_d1* r = record(LogDataIndex);
    if (!r)
        return 0;
    for (TPayoutCountTable& t : m_tables)
        t.IncCalcBaseGames();
    const TPayoutCountTab tab = PayoutCountTabOfGame(r->BonusFlag.StartOfGame);
    m_tables[pctAll].IncCalcModeGames();
    m_tables[std::size_t(tab)].IncCalcModeGames();
    return (1u << pctAll) | (1u << tab);
}

void TPayoutCountBook::PayoutCountReset() {
    for (TPayoutCountTable& t : m_tables)
        t.PayoutCountReset();
}

void TPayoutCountBook::SetShowItemFlag(std::uint32_t flag) {
    for (TPayoutCountTable& t : m_tables)
        t.SetShowItemFlag(flag);
}
