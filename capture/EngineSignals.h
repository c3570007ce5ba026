#pragma once

// Per-signal access to the records whose signal columns are separate named fields. Signals are
// indexed BIG 0, REG 1, ART 2, OPT 3 (the order of the model's BonusPinSetting).

#include "core/CaptureRecords.h"

#include <cstdint>

namespace EngineSignals {

constexpr int kBIG = 0;
constexpr int kREG = 1;
constexpr int kART = 2;
constexpr int kOPT = 3;
constexpr Word kFlag[4] = {SignalBit::BIG, SignalBit::REG, SignalBit::ART, SignalBit::OPT};

// Where each running signal writes the same value, the order is OPT, ART, REG, BIG, so that the
// highest-priority signal has the last word.
constexpr int kLowToHigh[4] = {kOPT, kART, kREG, kBIG};

constexpr int kNoPinBitNumber = 9;

// Bit number of the line a model's pin index names; index 5 (no line) gives 8, which no line
// has, and an index outside 0..6 gives no line at all.
constexpr int SignalBitNumber(int pinIndex) {
    return (pinIndex >= 0 && pinIndex <= 6) ? PinIndexToBitNumber(pinIndex) : kNoPinBitNumber;
}

// The highest-priority running signal of a bonus flag word, -1 when none runs.
constexpr int HighestRunning(Word flags) {
    for (int s = kBIG; s <= kOPT; ++s)
        if (flags & kFlag[s])
            return s;
    return -1;
}

inline std::int32_t& GetCoins(TCoinsValue_New_d1& c, int s) {
    switch (s) {
    case kBIG: return c.InBonus_GetCoins_BIG;
    case kREG: return c.InBonus_GetCoins_REG;
    case kART: return c.InBonus_GetCoins_ART;
    default: return c.InBonus_GetCoins_OPT;
    }
}
inline std::int32_t& PayoutOnly(TCoinsValue_New_d1& c, int s) {
    switch (s) {
    case kBIG: return c.InBonus_PayoutOnly_BIG;
    case kREG: return c.InBonus_PayoutOnly_REG;
    case kART: return c.InBonus_PayoutOnly_ART;
    default: return c.InBonus_PayoutOnly_OPT;
    }
}
inline std::int32_t& FixedGetCoins(TCoinsFixedValue_New_d1& c, int s) {
    switch (s) {
    case kBIG: return c.Fixed_InBonus_GetCoins_BIG;
    case kREG: return c.Fixed_InBonus_GetCoins_REG;
    case kART: return c.Fixed_InBonus_GetCoins_ART;
    default: return c.Fixed_InBonus_GetCoins_OPT;
    }
}
inline std::int32_t& FixedPayoutOnly(TCoinsFixedValue_New_d1& c, int s) {
    switch (s) {
    case kBIG: return c.Fixed_InBonus_PayoutOnly_BIG;
    case kREG: return c.Fixed_InBonus_PayoutOnly_REG;
    case kART: return c.Fixed_InBonus_PayoutOnly_ART;
    default: return c.Fixed_InBonus_PayoutOnly_OPT;
    }
}
inline Word& TypeWord(TBonusTypeFlag_InGamesStatus& t, int s) {
    switch (s) {
    case kBIG: return t.TypeBIG;
    case kREG: return t.TypeREG;
    case kART: return t.TypeART;
    default: return t.TypeOPT;
    }
}
inline std::int32_t& StartIndex(TBonusLog_StartIndexs& t, int s) {
    switch (s) {
    case kBIG: return t.BonusBIG_StartIndex;
    case kREG: return t.BonusREG_StartIndex;
    case kART: return t.BonusART_StartIndex;
    default: return t.BonusOPT_StartIndex;
    }
}
inline std::int32_t StartIndex(const TBonusLog_StartIndexs& t, int s) {
    switch (s) {
    case kBIG: return t.BonusBIG_StartIndex;
    case kREG: return t.BonusREG_StartIndex;
    case kART: return t.BonusART_StartIndex;
    default: return t.BonusOPT_StartIndex;
    }
}
inline Word& SignalChange(TPinSignalChangeCount_NEW_d1& c, int s) {
    switch (s) {
    case kBIG: return c.ChangeCount_BIG;
    case kREG: return c.ChangeCount_REG;
    case kART: return c.ChangeCount_ART;
    default: return c.ChangeCount_OPT;
    }
}

} // namespace EngineSignals
