/*
 * Keeps the bonus log grid's colour pairs, header colours, background mode, opacity and
 * split-bonus darkening, seeded from the games log defaults. CellColor asks CellColorKey for a
 * key, which is chosen by the current mode from the row's signal flags, its counter status or its
 * counter. It then maps that key to a stored pair, the reserve pair or black on white, and darkens
 * the background of a split bonus. The setters clamp or ignore their input, so the stored values
 * stay in range.
 */
#include "historywindows/TBonusLogCellColors.h"

#include "capture/TXMLMachineConfigSetting.h"
#include "core/CaptureRecords.h"
#include "historywindows/BonusLogCells.h"
#include "historywindows/BonusLogColumns.h"
#include "historywindows/TGamesLogCellColors.h"

#include <algorithm>
#include <utility>

namespace {
constexpr TGridCellColor kBlackOnWhite{0xFF000000, 0xFFFFFFFF};
// These are sentinel keys outside the enum: -1 selects black on white and -2 selects the shared
// reserve pair, so CellColor must test for them before it indexes m_pairs.
constexpr int kNoKey = -1;
constexpr int kReserveKey = -2;

// The bonus-type keys of content types 0..14, in content-type order.
constexpr TSlumpGraphTargetBonusType kDetailKeys[15] = {
    sgtbtDetail_BIG, sgtbtDetail_NBB, sgtbtDetail_SBB, sgtbtDetail_HBB,        sgtbtDetail_REG,
    sgtbtDetail_MID, sgtbtDetail_ART, sgtbtDetail_AT,  sgtbtDetail_RT,         sgtbtDetail_CT,
    sgtbtDetail_SIN, sgtbtDetail_NEW, sgtbtDetail_ETC, sgtbtDetail_ChanceZone, sgtbtDetail_ChanceBonus,
};
// Content types 15..21 ("未定義2" .. "未定義8") share one pair.
constexpr int kLastReserveType = 21;
} // namespace

// Every key is filled, and keys without a pair get black on white; each header index starts from
// the games log default for that group.
TBonusLogCellColors::TBonusLogCellColors() : workBonusTypeColor_Detail_Reserve{0xFF000000, 0xFFFFA500} {
    for (int k = 0; k < kSlumpGraphTargetBonusTypeCount; ++k)
        m_pairs[k] = ResetBonusTypeColor(TSlumpGraphTargetBonusType(k));
    for (int g = 0; g < int(m_headers.size()); ++g)
        m_headers[g] = TGamesLogCellColors::DefaultHeaderColor(TGamesLogHeaderGroup(g));
}

// The bonus log has no normal-state pair, so sgtbtNormal_Normal is excluded even though the games
// log has a pair for it.
bool TBonusLogCellColors::HasPair(TSlumpGraphTargetBonusType key) {
    return key != sgtbtNormal_Normal && TGamesLogCellColors::HasPair(key);
}

TGridCellColor TBonusLogCellColors::ResetBonusTypeColor(TSlumpGraphTargetBonusType key) {
    // The same colours as the games log's, key for key.
    return HasPair(key) ? TGamesLogCellColors::DefaultBonusTypeColor(key) : kBlackOnWhite;
}

// A key without a pair is ignored, so its entry in m_pairs stays black on white.
void TBonusLogCellColors::SetBonusTypeColor(TSlumpGraphTargetBonusType key, TGridCellColor color) {
    if (HasPair(key))
        m_pairs[key] = color;
}

TGridCellColor TBonusLogCellColors::GetBonusTypeColor(TSlumpGraphTargetBonusType key) const {
    return HasPair(key) ? m_pairs[key] : kBlackOnWhite;
}

void TBonusLogCellColors::SetBGColorMode(int mode) {
    // A mode out of range snaps to the nearest end; for example, 7 becomes the counter mode.
    m_mode = TSlumpGraphBonusTypeBGColorMode(std::clamp(mode, int(sgbtbgcmBonusSignal), int(sgbtbgcmBonusCounter)));
}

void TBonusLogCellColors::SetBGColorOpacity(int percent) { m_opacity = std::clamp(percent, 0, 100); }

void TBonusLogCellColors::SetBonusDivideBGColorDownValue(int value) { m_divideDown = std::clamp(value, 0, 255); }

TAlphaColor TBonusLogCellColors::HeaderColor(TGamesLogHeaderGroup group) const {
    const int g = int(group);
    // White, and any value outside the array, reads as opaque white and can never be set.
    if (group == TGamesLogHeaderGroup::White || g < 0 || g >= int(m_headers.size()))
        return 0xFFFFFFFF;
    return m_headers[g];
}

void TBonusLogCellColors::SetHeaderColor(TGamesLogHeaderGroup group, TAlphaColor color) {
    const int g = int(group);
    if (group != TGamesLogHeaderGroup::White && g >= 0 && g < int(m_headers.size()))
        m_headers[g] = color;
}

TAlphaColor TBonusLogCellColors::HeaderColorOfColumn(int tag) const { return HeaderColor(BonusLogColumn(tag).group); }

int TBonusLogCellColors::CellColorKey(const TBonusLogData& row, const TXMLMachineConfigSetting* config) const {
    const Word status = row.BonusCounterStatus;
    const int counter = BonusLogCounterOf(row);
    int key = kNoKey;
    switch (m_mode) {
    case sgbtbgcmBonusSignal: {
        // OPT first, so that BIG, visited last, wins; then the condition overrides the signal.
        const std::pair<Word, TSlumpGraphTargetBonusType> order[4] = {{SignalBit::OPT, sgtbtSignal_OPT},
                                                                      {SignalBit::ART, sgtbtSignal_ART},
                                                                      {SignalBit::REG, sgtbtSignal_REG},
                                                                      {SignalBit::BIG, sgtbtSignal_BIG}};
        // Later matches overwrite earlier ones, so a row with both the REG and BIG flags gets the
        // BIG key.
        for (const auto& [bit, signalKey] : order)
            if (row.SignalTypeFlag & bit)
                key = signalKey;
        if (status & CounterStatus::Failed)
            key = sgtbtSignal_NotReached;
        // This is tested after Failed, so a row with both bits set shows as being judged.
        if (status & CounterStatus::Judging)
            key = sgtbtSignal_NowChecking;
        break;
    }
    case sgbtbgcmBonusDetail:
        // Here Failed is tested first, so it wins when both bits are set, the reverse of the
        // signal mode; a row with no counter or no model gives no key.
        if (status & CounterStatus::Failed) {
            key = sgtbtDetail_NotReached;
        } else if (status & CounterStatus::Judging) {
            key = sgtbtDetail_NowChecking;
        } else if (counter && config) {
            const int type = config->BonusCounter.CounterSetting[counter - 1].CounterContentTypeIndex;
            // Types 0..14 map through kDetailKeys, types 15..21 map to the reserve pair, and any
            // other type gives no key.
            if (type >= 0 && type < int(std::size(kDetailKeys)))
                key = kDetailKeys[type];
            else if (type >= int(std::size(kDetailKeys)) && type <= kLastReserveType)
                key = kReserveKey;
        }
        break;
    case sgbtbgcmBonusCounter:
        // A running counter comes first: counter 3 gives sgtbtCounter_Counter01 + 2, which relies
        // on the six counter keys being consecutive. The status tests compare the whole upper
        // nibble, so they match only when that one flag is alone there.
        if (counter)
            key = sgtbtCounter_Counter01 + counter - 1;
        else if ((status & 0xF0) == CounterStatus::Judging)
            key = sgtbtCounter_NowChecking;
        else if ((status & 0xF0) == CounterStatus::Failed)
            key = sgtbtCounter_NotReached;
        break;
    }
    return key;
}

// The split test darkens a bonus with start 10 and end 12, because record 11 lies between them,
// but not a bonus with start 10 and end 11.
TGridCellColor TBonusLogCellColors::CellColor(const TBonusLogData& row, const TXMLMachineConfigSetting* config) const {
    const int key = CellColorKey(row, config);
    TGridCellColor pair = key == kReserveKey ? workBonusTypeColor_Detail_Reserve
                          : key == kNoKey    ? kBlackOnWhite
                                             : m_pairs[key];
    // Both rows of a split bonus (other bonus records lie between its start and its end).
    if (row.BonusStartIndex + 1 < row.BonusEndIndex)
        pair.BGColor = Darken(pair.BGColor, m_divideDown);
    return pair;
}

// Subtracts the amount from red, green and blue, stops each at 0 and keeps alpha; for example,
// 0xFF804020 less 0x30 gives 0xFF501000.
TAlphaColor TBonusLogCellColors::Darken(TAlphaColor color, int amount) {
    const auto channel = [&](int shift) {
        const int value = std::max(int((color >> shift) & 0xFF) - amount, 0);
        // The cap at 255 stops a negative amount from carrying into the next channel.
        return TAlphaColor(std::min(value, 255)) << shift;
    };
    return (color & 0xFF000000u) | channel(16) | channel(8) | channel(0);
}
