/*
 * Implements the recording history-window double. All but one override first append their own name
 * to calls, which gives one ordered trace across the games log, bonus log, payout count, chart and
 * text-information windows. A few also keep their argument in a dedicated list. Incoming status
 * structs and chart values are ignored entirely, so tests can check that these updates happened
 * and in what order, but not what they carried.
 */
#include "tests/support/TRecordingHistoryWindows.h"

// All four arguments are dropped; the counter lets a test check how many status updates arrived
// without scanning calls.
void TRecordingHistoryWindows::GamesLog_SetNowGamesStatus(const TGamesValue&, const TCoinsValue_New_d1&,
                                                          const TBonusValue&, bool) {
    calls << QStringLiteral("GamesLog_SetNowGamesStatus");
    ++setNowGamesStatusCount;
}
void TRecordingHistoryWindows::GamesLog_SetNowBonusStatus(Word nowBonusFlag) {
    calls << QStringLiteral("GamesLog_SetNowBonusStatus");
    gamesLogBonusStatus << nowBonusFlag;
}
void TRecordingHistoryWindows::GamesLog_DataRenew() { calls << QStringLiteral("GamesLog_DataRenew"); }
// The games count and the text are kept together, so a test can tell which game each bonus text
// was meant for.
void TRecordingHistoryWindows::GamesLog_GamesLogMemo_AddBonusText(int nowAllStartGames, const QString& addText) {
    calls << QStringLiteral("GamesLog_GamesLogMemo_AddBonusText");
    memoTexts.append({nowAllStartGames, addText});
}
void TRecordingHistoryWindows::GamesLog_DataReset_DataRowHide() {
    calls << QStringLiteral("GamesLog_DataReset_DataRowHide");
}
void TRecordingHistoryWindows::GamesLog_ClearGridSelection() { calls << QStringLiteral("GamesLog_ClearGridSelection"); }
// This is the only override that leaves calls unchanged: it just hands back whatever switches the
// test stored.
TGamesLogBonusAddTextSwitches TRecordingHistoryWindows::GamesLog_BonusAddTextSwitches() const { return switches; }
void TRecordingHistoryWindows::BonusLog_SetGridRenewFlag() { calls << QStringLiteral("BonusLog_SetGridRenewFlag"); }
void TRecordingHistoryWindows::BonusLog_DataReset_DataRowHide() {
    calls << QStringLiteral("BonusLog_DataReset_DataRowHide");
}
void TRecordingHistoryWindows::BonusLog_ClearGridSelection() { calls << QStringLiteral("BonusLog_ClearGridSelection"); }
void TRecordingHistoryWindows::BonusLogSetting_GetMachineConfigCounterCaptionBonusType() {
    calls << QStringLiteral("BonusLogSetting_GetMachineConfigCounterCaptionBonusType");
}
void TRecordingHistoryWindows::BonusLogSetting_GetBonusLogCellColor() {
    calls << QStringLiteral("BonusLogSetting_GetBonusLogCellColor");
}
void TRecordingHistoryWindows::PayoutCount_PayoutCountAddData(int logDataIndex) {
    calls << QStringLiteral("PayoutCount_PayoutCountAddData");
    payoutCountAdded << logDataIndex;
}
// The reCalc flag is ignored, so recalculated and fresh counts land in the same list.
void TRecordingHistoryWindows::PayoutCount_IncCalcBaseGames(int logDataIndex, bool) {
    calls << QStringLiteral("PayoutCount_IncCalcBaseGames");
    baseGamesCounted << logDataIndex;
}
// Clears both index lists so they hold only what came after the last reset, while calls keeps the
// reset itself in the trace.
void TRecordingHistoryWindows::PayoutCount_PayoutCountReset() {
    calls << QStringLiteral("PayoutCount_PayoutCountReset");
    payoutCountAdded.clear();
    baseGamesCounted.clear();
}
void TRecordingHistoryWindows::CoinChart_CoinChartCopyFromMain() {
    calls << QStringLiteral("CoinChart_CoinChartCopyFromMain");
}
void TRecordingHistoryWindows::CoinChart_SetMachinePayoutRatioValue(int, float) {
    calls << QStringLiteral("CoinChart_SetMachinePayoutRatioValue");
}
void TRecordingHistoryWindows::CoinChart_ChangeMachinePayoutRatioIndex(int) {
    calls << QStringLiteral("CoinChart_ChangeMachinePayoutRatioIndex");
}
void TRecordingHistoryWindows::TextInfomation_SetNewValues(const TGamesValue&, const TCoinsValue_New_d1&,
                                                           const TCoinsContinuousTotalValue_New_d1&,
                                                           const TBonusValue&) {
    calls << QStringLiteral("TextInfomation_SetNewValues");
}
// Realtime and fixed coin updates are recorded under different names, so a test can tell which of
// the two paths the engine took.
void TRecordingHistoryWindows::TextInfomation_SetNewValues_Coins_Realtime(const TCoinsValue_New_d1&,
                                                                          const TCoinsContinuousTotalValue_New_d1&) {
    calls << QStringLiteral("TextInfomation_SetNewValues_Coins_Realtime");
}
void TRecordingHistoryWindows::TextInfomation_SetNewValues_Coins_Fixed(const TGamesLogData_New_d1&,
                                                                       const TCoinsContinuousTotalValue_New_d1&) {
    calls << QStringLiteral("TextInfomation_SetNewValues_Coins_Fixed");
}
