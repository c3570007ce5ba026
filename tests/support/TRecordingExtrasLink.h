/*
 * Declares the recording extras link, whose overrides store into the public lists below for tests
 * to inspect.
 */
#pragma once

#include "capture/IExtrasLink.h"

#include <QList>
#include <QStringList>

#include <utility>

// Records what the engine tells the sub counters and the speech link.
class TRecordingExtrasLink : public IExtrasLink {
public:
    // One SubCounter_CountUpTrigger_PayoutCount call; the defaulted == lets a whole expected list
    // be compared against payoutTriggers at once.
    struct TPayoutTrigger {
        int nowGamesIndex;
        int payoutStartIndex;
        bool enabledFixGamesCount;
        bool operator==(const TPayoutTrigger&) const = default;
    };

    // Names of the calls whose arguments are not kept anywhere else, in call order.
    QStringList calls;
    QList<TPayoutTrigger> payoutTriggers;
    QList<int> bonusStartMessages;
    QList<int> bonusEndMessages;
    QList<int> gamesMessages; // Total_AllStartGames of each games message
    // Returned by every payout trigger; it stays scpseNone unless a test changes it first.
    TSubCounterPlaySEType triggerResult = scpseNone;
    // Flags passed to SubCounter_GamesCountUp_AutoCount, in order.
    QList<TSubCounterPlaySEType> autoCountFlags;

    TSubCounterPlaySEType SubCounter_CountUpTrigger_PayoutCount(int nowGamesIndex, int payoutStartIndex,
                                                                bool enabledFixGamesCount) override;
    void SubCounter_GamesCountUp_AutoCount(TSubCounterPlaySEType otherFuncSEPlayFlag) override;
    void BouLink_UpdateCoinCount_TotalCoinIn(int totalCoinIn) override;
    void BouLink_GamesMessage(const TGamesValue& nowGamesStatus) override;
    void BouLink_UpdateCoinCount_HighestTotalCoin(int value) override;
    void BouLink_UpdateCoinCount_BestHoldingCoin(int value) override;
    void BouLink_UpdateCoinCount_NowContinuousCoin(int value) override;
    void BouLink_CountReset() override;
    void BouLink_CountReset_OnlyNowContinuousCoinCount() override;
    void BouLink_BonusStartMessage(int counterIdx) override;
    void BouLink_BonusEndMessage(int counterIdx) override;
    void SoundUnit_PlaySEBeep02() override;
};
