/*
 * Records display updates. Each setter appends its name to calls and stores its argument in a map
 * keyed by counter, caption or item id. The getters read those maps back, with a default for ids
 * that were never set, so engine code that reads back what it wrote sees the value it stored.
 * Refresh and rebuild requests are only logged.
 */
#include "tests/support/TRecordingEngineDisplay.h"

void TRecordingEngineDisplay::CounterIntValue(TCounterId id, int value) {
    calls << QStringLiteral("CounterIntValue");
    counterInt[id] = value;
    // The integer also becomes the counter's text, so counterText reads "42" after either
    // CounterIntValue(id, 42) or CounterTextValue(id, "42").
    counterText[id] = QString::number(value);
}
void TRecordingEngineDisplay::CounterTextValue(TCounterId id, const QString& text) {
    calls << QStringLiteral("CounterTextValue");
    // Leaves counterInt alone, so it keeps the last integer set.
    counterText[id] = text;
}
void TRecordingEngineDisplay::RatioCounterValue(TCounterId id, float value) {
    calls << QStringLiteral("RatioCounterValue");
    counterRatio[id] = value;
}
void TRecordingEngineDisplay::CounterImageType(TCounterId id, TCounterImageType type) {
    calls << QStringLiteral("CounterImageType");
    counterImage[id] = type;
}
void TRecordingEngineDisplay::CounterInBonusType(TCounterId id, TCounterInBonusType type) {
    calls << QStringLiteral("CounterInBonusType");
    counterInBonus[id] = type;
}
TCounterInBonusType TRecordingEngineDisplay::GetCounterInBonusType(TCounterId id) const {
    // Gives cibtNormal for a counter that was never set.
    return counterInBonus.value(id, cibtNormal);
}
void TRecordingEngineDisplay::SetCounterBlinkMode(TCounterId id, TCounterBlinkType type, int count) {
    calls << QStringLiteral("SetCounterBlinkMode");
    // Stored as a pair of blink type and count.
    counterBlink[id] = {type, count};
}
void TRecordingEngineDisplay::ExecuteCounterBlink(TCounterId id) {
    calls << QStringLiteral("ExecuteCounterBlink");
    // Each blink step appends the id, so a test can count the steps per counter.
    blinkSteps << id;
}
TCounterBlinkMode TRecordingEngineDisplay::GetCounterBlinkMode(TCounterId id) const {
    // An unset counter gives cbtNormal with count 0. The third field of the returned mode is
    // always false here.
    const auto mode = counterBlink.value(id, {cbtNormal, 0});
    return {mode.first, mode.second, false};
}
TCounterImageType TRecordingEngineDisplay::GetCounterImageType(TCounterId id) const {
    return counterImage.value(id, citNormal);
}
void TRecordingEngineDisplay::SetDefaultText(TCaptionLabelId id, TCaptionLabelTextBonusMode mode, const QString& text) {
    calls << QStringLiteral("SetDefaultText");
    // Keyed by id and mode together, so each bonus mode of a caption keeps its own default text.
    captionDefaultText[{id, int(mode)}] = text;
}
void TRecordingEngineDisplay::CaptionLabelRefresh(TCaptionLabelId) { calls << QStringLiteral("CaptionLabelRefresh"); }
void TRecordingEngineDisplay::SetTextBonusMode(TCaptionLabelId id, TCaptionLabelTextBonusMode mode) {
    calls << QStringLiteral("SetTextBonusMode");
    captionMode[id] = mode;
}
TCaptionLabelTextBonusMode TRecordingEngineDisplay::GetTextBonusMode(TCaptionLabelId id) const {
    // Gives cltbmNormal for a caption that was never set.
    return captionMode.value(id, cltbmNormal);
}
void TRecordingEngineDisplay::TextInfomationValue(TTextInfoItem item, int value) {
    calls << QStringLiteral("TextInfomationValue");
    textInfo[item] = value;
}
void TRecordingEngineDisplay::TextInfomationRatioValue(TTextInfoRatioItem item, float value) {
    calls << QStringLiteral("TextInfomationRatioValue");
    textInfoRatio[item] = value;
}
void TRecordingEngineDisplay::TextInfomation_SetNewValues(const TGamesValue&, const TCoinsValue_New_d1&,
                                                          const TCoinsContinuousTotalValue_New_d1&,
                                                          const TBonusValue&) {
    // Only logged; the values passed in are not kept.
    calls << QStringLiteral("TextInfomation_SetNewValues");
}
void TRecordingEngineDisplay::TextInfomation_SetNowCoinsContinuousTotalAndCreaRemainGames(
    const TCoinsContinuousTotalValue_New_d1&) {
    calls << QStringLiteral("TextInfomation_SetNowCoinsContinuousTotalAndCreaRemainGames");
}
void TRecordingEngineDisplay::TextInfomation_AllItemRefresh() {
    calls << QStringLiteral("TextInfomation_AllItemRefresh");
}
void TRecordingEngineDisplay::TextInfomation_ChangeItemsStatusRenew() {
    calls << QStringLiteral("TextInfomation_ChangeItemsStatusRenew");
}
void TRecordingEngineDisplay::MakeSlumpGraph() { calls << QStringLiteral("MakeSlumpGraph"); }
void TRecordingEngineDisplay::SetDisabledSlumpGraphSeparator(bool big, bool reg, bool art, bool opt) {
    calls << QStringLiteral("SetDisabledSlumpGraphSeparator");
    // Stored in the order big, reg, art, opt.
    disabledSeparators = {big, reg, art, opt};
}
void TRecordingEngineDisplay::BonusHitZoneNowGames(int nowGames1st) {
    calls << QStringLiteral("BonusHitZoneNowGames");
    hitZoneNowGames = nowGames1st;
}
void TRecordingEngineDisplay::CreateBonusHitZoneDataFromDataCapture(const TXMLMachineConfigSetting&) {
    calls << QStringLiteral("CreateBonusHitZoneDataFromDataCapture");
}
void TRecordingEngineDisplay::BonusHitDataReset() { calls << QStringLiteral("BonusHitDataReset"); }
void TRecordingEngineDisplay::CoinPayoutLog_setStartLogIndex(int gamesLogIndex) {
    calls << QStringLiteral("CoinPayoutLog_setStartLogIndex");
    payoutLogStartIndex = gamesLogIndex;
}
void TRecordingEngineDisplay::CoinPayoutLog_RefreshPayoutCoinLog() {
    calls << QStringLiteral("CoinPayoutLog_RefreshPayoutCoinLog");
}
void TRecordingEngineDisplay::CoinPayoutLog_Init() { calls << QStringLiteral("CoinPayoutLog_Init"); }
void TRecordingEngineDisplay::CoinChart_ChartCoinNowUpdating(bool updateStart) {
    calls << (updateStart ? QStringLiteral("CoinChart_ChartCoinNowUpdating(true)")
                          : QStringLiteral("CoinChart_ChartCoinNowUpdating(false)"));
}
void TRecordingEngineDisplay::CoinChart_ChartAddData(Word gamesMode, int gamesIndex, int totalCoinIn,
                                                     int totalCoinOut) {
    calls << QStringLiteral("CoinChart_ChartAddData");
    // Points are kept in the order added, until CoinChart_ChartDataReset clears them.
    chartPoints.append({gamesMode, gamesIndex, totalCoinIn, totalCoinOut});
}
void TRecordingEngineDisplay::CoinChart_ChartDataReset() {
    calls << QStringLiteral("CoinChart_ChartDataReset");
    chartPoints.clear();
}
void TRecordingEngineDisplay::CoinChart_SetMachinePayoutRatioValue(int index, float value) {
    calls << QStringLiteral("CoinChart_SetMachinePayoutRatioValue");
    // Only indices within the current size are written; any other index is logged but dropped. For
    // example, with size 3, index 3 changes nothing.
    if (index >= 0 && index < chartPayoutRatios.size())
        chartPayoutRatios[index] = value;
}
void TRecordingEngineDisplay::CoinChart_ChangeMachinePayoutRatioIndex(int index) {
    calls << QStringLiteral("CoinChart_ChangeMachinePayoutRatioIndex");
    // Stored as given, without a range check.
    chartPayoutRatioIndex = index;
}
void TRecordingEngineDisplay::ScenePictureChange(Word bonusFlag) {
    calls << QStringLiteral("ScenePictureChange");
    // Keeps only the last bonus flag passed.
    scenePicture = bonusFlag;
}
