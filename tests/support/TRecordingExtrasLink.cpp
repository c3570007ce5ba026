/*
 * Implements the recording extras link. Every override appends to a public member of the same
 * object: either a value list (payout triggers, bonus start and end indexes, games totals,
 * auto-count flags) or, for calls whose argument is dropped, the call name in calls.
 */
#include "tests/support/TRecordingExtrasLink.h"

#include "core/CaptureRecords.h"

// Keeps all three arguments as one record and hands back triggerResult, so the test, not this
// double, decides the sound flag the engine gets.
TSubCounterPlaySEType TRecordingExtrasLink::SubCounter_CountUpTrigger_PayoutCount(int nowGamesIndex,
                                                                                  int payoutStartIndex,
                                                                                  bool enabledFixGamesCount) {
    payoutTriggers.append({nowGamesIndex, payoutStartIndex, enabledFixGamesCount});
    return triggerResult;
}
void TRecordingExtrasLink::SubCounter_GamesCountUp_AutoCount(TSubCounterPlaySEType otherFuncSEPlayFlag) {
    autoCountFlags << otherFuncSEPlayFlag;
}
// The coin count is discarded and only the name goes to calls, so tests can check that and when
// these updates happened, but not their values.
void TRecordingExtrasLink::BouLink_UpdateCoinCount_TotalCoinIn(int) {
    calls << QStringLiteral("BouLink_UpdateCoinCount_TotalCoinIn");
}
void TRecordingExtrasLink::BouLink_GamesMessage(const TGamesValue& nowGamesStatus) {
    gamesMessages << nowGamesStatus.Total_AllStartGames;
}
void TRecordingExtrasLink::BouLink_UpdateCoinCount_HighestTotalCoin(int) {
    calls << QStringLiteral("BouLink_UpdateCoinCount_HighestTotalCoin");
}
void TRecordingExtrasLink::BouLink_UpdateCoinCount_BestHoldingCoin(int) {
    calls << QStringLiteral("BouLink_UpdateCoinCount_BestHoldingCoin");
}
void TRecordingExtrasLink::BouLink_UpdateCoinCount_NowContinuousCoin(int) {
    calls << QStringLiteral("BouLink_UpdateCoinCount_NowContinuousCoin");
}
void TRecordingExtrasLink::BouLink_CountReset() { calls << QStringLiteral("BouLink_CountReset"); }
void TRecordingExtrasLink::BouLink_CountReset_OnlyNowContinuousCoinCount() {
    calls << QStringLiteral("BouLink_CountReset_OnlyNowContinuousCoinCount");
}
void TRecordingExtrasLink::BouLink_BonusStartMessage(int counterIdx) { bonusStartMessages << counterIdx; }
void TRecordingExtrasLink::BouLink_BonusEndMessage(int counterIdx) { bonusEndMessages << counterIdx; }
void TRecordingExtrasLink::SoundUnit_PlaySEBeep02() { calls << QStringLiteral("SoundUnit_PlaySEBeep02"); }
