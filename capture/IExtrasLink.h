#pragma once

// What the counting engine tells the sub counters and the speech link. The program implements it
// over the windows that exist; the engine skips every call while no implementation is set.

#include "core/CaptureTypes.h"

#include <cstdint>

// The sound a sub-counter step asks for. The engine carries it unchanged from the payout hook
// to the games hook, which merges it with the sounds of the running automatic counts (a start
// wins over an end, an end over a step) and plays at most one.
enum TSubCounterPlaySEType : std::uint8_t {
    scpseNone = 0,
    scpseAutoCountStart = 1,
    scpseCountUpDown = 2,
    scpseAutoCountEndClear = 3,
};

class IExtrasLink {
public:
    virtual ~IExtrasLink() = default;

    // Sub counters. The result of CountUpTrigger_PayoutCount is a sound request that the engine
    // only hands on to GamesCountUp_AutoCount.
    virtual TSubCounterPlaySEType SubCounter_CountUpTrigger_PayoutCount(int nowGamesIndex, int payoutStartIndex,
                                                                        bool enabledFixGamesCount) = 0;
    virtual void SubCounter_GamesCountUp_AutoCount(TSubCounterPlaySEType otherFuncSEPlayFlag) = 0;

    // Speech link.
    virtual void BouLink_UpdateCoinCount_TotalCoinIn(int totalCoinIn) = 0;
    virtual void BouLink_GamesMessage(const TGamesValue& nowGamesStatus) = 0;
    virtual void BouLink_UpdateCoinCount_HighestTotalCoin(int value) = 0;
    virtual void BouLink_UpdateCoinCount_BestHoldingCoin(int value) = 0;
    virtual void BouLink_UpdateCoinCount_NowContinuousCoin(int value) = 0;
    virtual void BouLink_CountReset() = 0;
    virtual void BouLink_CountReset_OnlyNowContinuousCoinCount() = 0;
    virtual void BouLink_BonusStartMessage(int counterIdx) = 0;
    virtual void BouLink_BonusEndMessage(int counterIdx) = 0;

    // Sound unit: the effect "Sound_SE_Beep02" (the serial unit's no-data warning).
    virtual void SoundUnit_PlaySEBeep02() = 0;
};
