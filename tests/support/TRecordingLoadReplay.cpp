/*
 * Implements the load-replay and progress double. Chart points, indexes and progress texts go into
 * their own lists, and only the less frequent calls are added to calls.
 */
#include "tests/support/TRecordingLoadReplay.h"

// Assigning a fresh object empties every list in one step, so a test can reuse one recorder across
// loads.
void TRecordingLoadReplay::clear() { *this = TRecordingLoadReplay(); }

// The flag is spelled out in the entry, e.g. ChartCoinNowUpdating(true).
void TRecordingLoadReplay::CoinChart_ChartCoinNowUpdating(bool UpdateStart) {
    calls << QStringLiteral("ChartCoinNowUpdating(%1)").arg(UpdateStart ? "true" : "false");
}
void TRecordingLoadReplay::CoinChart_SetCoinChartDataSkipCount(int NewValue) {
    calls << QStringLiteral("SetCoinChartDataSkipCount(%1)").arg(NewValue);
    skipCounts << NewValue;
}
void TRecordingLoadReplay::CoinChart_ChartAddData(Word GamesMode, int GamesIndex, int TotalCoinIn, int TotalCoinOut) {
    chartPoints.append({GamesMode, GamesIndex, TotalCoinIn, TotalCoinOut});
}
void TRecordingLoadReplay::PayoutCount_PayoutCountAddData(int LogDataIndex) { payoutCountAdded << LogDataIndex; }
// Only recalculating calls enter calls; every index still goes to baseGamesCounted.
void TRecordingLoadReplay::PayoutCount_IncCalcBaseGames(int LogDataIndex, bool ReCalc) {
    if (ReCalc)
        calls << QStringLiteral("IncCalcBaseGames(recalc)");
    baseGamesCounted << LogDataIndex;
}
void TRecordingLoadReplay::PayoutCount_ReCalcDataAll() { calls << QStringLiteral("ReCalcDataAll"); }
void TRecordingLoadReplay::BonusHitDataReset() { calls << QStringLiteral("BonusHitDataReset"); }
void TRecordingLoadReplay::BonusHitZoneNowGames(int NowGames1st) {
    calls << QStringLiteral("BonusHitZoneNowGames");
    hitZoneNowGames << NowGames1st;
}
void TRecordingLoadReplay::ShowPoint(const QString& text) { progressTexts << text; }
