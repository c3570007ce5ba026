/*
 * Holds the games log grid's colour pair per bonus-type key, the colour mode, the background
 * opacity and the header group colours, starting from what the static Default functions return.
 * HasPair decides which keys can be read or written. Other keys read as black on white and ignore
 * writes. In the signal mode, CellColor picks one key per game in three passes: the start-of-game
 * signals, then the judging and failed states at game start, then signals that came and went
 * during the game. Each later match overrides the earlier ones. Every other mode gives the Normal
 * pair.
 */
#include "historywindows/TGamesLogCellColors.h"

#include "core/CaptureRecords.h"

#include <algorithm>

namespace {
constexpr TAlphaColor kBlack = 0xFF000000;
constexpr TAlphaColor kWhite = 0xFFFFFFFF;
constexpr TGridCellColor kBlackOnWhite{kBlack, kWhite};
constexpr TGridCellColor kWhiteOnRed{kWhite, 0xFFFF0000};
constexpr TGridCellColor kBlackOnLightGreen{kBlack, 0xFF90EE90};
constexpr TGridCellColor kBlackOnLightBlue{kBlack, 0xFFADD8E6};
constexpr TGridCellColor kBlackOnOrange{kBlack, 0xFFFFA500};
constexpr TGridCellColor kNowChecking{kWhite, 0xFF4169E1};
constexpr TGridCellColor kNotReached{kWhite, 0xFF708090};

// Guards the array index against values cast from an int outside the enumeration.
bool ValidKey(int key) { return key >= 0 && key < kSlumpGraphTargetBonusTypeCount; }

// The signals in the order the rule visits them, so that BIG, visited last, wins.
struct SignalOrder {
    Word bit;
    TSlumpGraphTargetBonusType key;
    // Member pointer picking this signal's status word, so one loop reads the status of each
    // signal in turn.
    Word TBonusTypeFlag_InGamesStatus::*word;
};
constexpr SignalOrder kOptToBig[4] = {
    {SignalBit::OPT, sgtbtSignal_OPT, &TBonusTypeFlag_InGamesStatus::TypeOPT},
    {SignalBit::ART, sgtbtSignal_ART, &TBonusTypeFlag_InGamesStatus::TypeART},
    {SignalBit::REG, sgtbtSignal_REG, &TBonusTypeFlag_InGamesStatus::TypeREG},
    {SignalBit::BIG, sgtbtSignal_BIG, &TBonusTypeFlag_InGamesStatus::TypeBIG},
};
} // namespace

TGamesLogCellColors::TGamesLogCellColors() {
    // Every slot is filled, including keys without a pair. Those slots keep black on white and no
    // accessor reaches them.
    for (int k = 0; k < kSlumpGraphTargetBonusTypeCount; ++k)
        m_pairs[k] = DefaultBonusTypeColor(TSlumpGraphTargetBonusType(k));
    for (int g = 0; g < int(m_headers.size()); ++g)
        m_headers[g] = DefaultHeaderColor(TGamesLogHeaderGroup(g));
}

bool TGamesLogCellColors::HasPair(TSlumpGraphTargetBonusType key) {
    if (!ValidKey(key))
        return false;
    // The keys rejected here and in the two ranges below keep their black-on-white default, since
    // SetBonusTypeColor skips them.
    switch (key) {
    case sgtbtDetail_BonusTrigger:
    case sgtbtDetail_Reserve03:
    case sgtbtDetail_Reserve04: return false;
    default: break;
    }
    if (key >= sgtbtDetail_Reserve07 && key <= sgtbtDetail_Reserve12)
        return false;
    if (key >= sgtbtCounter_Counter07 && key <= sgtbtCounter_Counter12)
        return false;
    return true;
}

TGridCellColor TGamesLogCellColors::DefaultBonusTypeColor(TSlumpGraphTargetBonusType key) {
    if (!HasPair(key))
        return kBlackOnWhite;
    switch (key) {
    case sgtbtNormal_Normal: return kBlackOnWhite;
    case sgtbtSignal_BIG:
    case sgtbtDetail_BIG:
    case sgtbtDetail_NBB:
    case sgtbtDetail_SBB:
    case sgtbtDetail_HBB:
    case sgtbtCounter_Counter01: return kWhiteOnRed;
    case sgtbtSignal_REG:
    case sgtbtDetail_REG:
    case sgtbtDetail_MID:
    case sgtbtCounter_Counter02: return kBlackOnLightGreen;
    case sgtbtSignal_ART:
    case sgtbtDetail_ART:
    case sgtbtDetail_AT:
    case sgtbtDetail_RT:
    case sgtbtDetail_CT:
    case sgtbtDetail_SIN:
    case sgtbtCounter_Counter03: return kBlackOnLightBlue;
    case sgtbtSignal_OPT:
    case sgtbtDetail_NEW:
    case sgtbtDetail_ETC:
    case sgtbtDetail_ChanceZone:
    case sgtbtDetail_ChanceBonus:
    case sgtbtCounter_Counter04:
    case sgtbtCounter_Counter05:
    case sgtbtCounter_Counter06: return kBlackOnOrange;
    case sgtbtSignal_NowChecking:
    case sgtbtDetail_NowChecking:
    case sgtbtCounter_NowChecking: return kNowChecking;
    case sgtbtSignal_NotReached:
    case sgtbtDetail_NotReached:
    case sgtbtCounter_NotReached: return kNotReached;
    default: return kBlackOnWhite;
    }
}

void TGamesLogCellColors::SetBonusTypeColor(TSlumpGraphTargetBonusType key, TGridCellColor color) {
    if (HasPair(key))
        m_pairs[key] = color;
}

TGridCellColor TGamesLogCellColors::GetBonusTypeColor(TSlumpGraphTargetBonusType key) const {
    return HasPair(key) ? m_pairs[key] : kBlackOnWhite;
}

void TGamesLogCellColors::SetBGColorMode(TSlumpGraphBonusTypeBGColorMode mode) {
    // Anything outside the three modes, such as an int cast past the counter mode, falls back to
    // the signal mode.
    m_mode = mode >= sgbtbgcmBonusSignal && mode <= sgbtbgcmBonusCounter ? mode : sgbtbgcmBonusSignal;
}

// Only the factor is clamped; the stored percent stays as given, so 150 reads back as 150 but
// paints at 1.0.
double TGamesLogCellColors::BGColorOpacityFactor() const { return std::clamp(m_opacity, 0, 100) / 100.0; }

TAlphaColor TGamesLogCellColors::HeaderColor(TGamesLogHeaderGroup group) const {
    const int g = int(group);
    // White and any group outside the array read as opaque white without touching storage.
    if (group == TGamesLogHeaderGroup::White || g < 0 || g >= int(m_headers.size()))
        return kWhite;
    return m_headers[g];
}

void TGamesLogCellColors::SetHeaderColor(TGamesLogHeaderGroup group, TAlphaColor color) {
    const int g = int(group);
    if (group != TGamesLogHeaderGroup::White && g >= 0 && g < int(m_headers.size()))
        m_headers[g] = color;
}

TAlphaColor TGamesLogCellColors::DefaultHeaderColor(TGamesLogHeaderGroup group) {
    switch (group) {
    // The group colours share alpha 0x50, below the 0xFF of the opaque constants above, so the
    // headers are translucent tints.
    case TGamesLogHeaderGroup::Games: return 0x500000FF;
    case TGamesLogHeaderGroup::Bonus: return 0x50FF0000;
    case TGamesLogHeaderGroup::CoinsRealtime: return 0x50FFFF00;
    case TGamesLogHeaderGroup::CoinsFixed: return 0x50FFA500;
    case TGamesLogHeaderGroup::Other: return 0x508A2BE2;
    default: return kWhite;
    }
}

TGridCellColor TGamesLogCellColors::CellColor(const TGamesLogData_New_d1& record) const {
    TSlumpGraphTargetBonusType key = sgtbtNormal_Normal;
    // Other modes answer without looking at the record.
    if (m_mode != sgbtbgcmBonusSignal)
        return m_pairs[key];
    const TBonusFlagCheck_NEW_d1& f = record.BonusFlag;
    // Later bits override earlier ones; a start with both OPT and BIG set gives Signal_BIG.
    for (const SignalOrder& s : kOptToBig)
        if (f.StartOfGame & s.bit)
            key = s.key;
    // A judging or failed status overrides the signals. Failed is checked after judging, so a word
    // with both gives NotReached. Across signals the last one visited wins: OPT failed and BIG
    // judging give NowChecking.
    for (const SignalOrder& s : kOptToBig) {
        const Word word = record.BonusStatus_OnGameStart.*s.word;
        if (word & CounterStatus::Judging)
            key = sgtbtSignal_NowChecking;
        if (word & CounterStatus::Failed)
            key = sgtbtSignal_NotReached;
    }
    // A signal that came and went within the game.
    for (const SignalOrder& s : kOptToBig) {
        // A signal absent at start and end but seen in the game overrides everything before it.
        // For example, REG flashing without a failed status gives Signal_REG even when a start
        // status was judging.
        if (!(f.StartOfGame & s.bit) && (f.InGame & s.bit) && !(f.EndOfGame & s.bit))
            key = (record.BonusStatus_InGames.*s.word & CounterStatus::Failed) ? sgtbtSignal_NotReached : s.key;
    }
    return m_pairs[key];
}
