/*
 * Translates the counting engine's display calls into calls on the main window's widgets. Counter
 * and CaptionLabel turn an engine id into the form's widget, and each counter or caption method
 * resolves its id through them, then forwards to that widget or does nothing when the lookup gives
 * null. Getters answer a fixed normal default for an id without a widget. The text information
 * panel, scene picture, slump graph, bonus hit zone and payout log are reached through the form
 * with no null check, so they must exist before the engine calls; only the coin chart is tested
 * first.
 */
#include "mainwindow/ui/TMainWindowEngineDisplay.h"

#include "historywindows/ui/TFPCoinChart.h"
#include "mainwindow/ui/TFPBonusHitGameZone.h"
#include "mainwindow/ui/TFPCaptionLabel.h"
#include "mainwindow/ui/TFPCoinPayoutLog.h"
#include "mainwindow/ui/TFPCounter.h"
#include "mainwindow/ui/TFPScenePicture.h"
#include "mainwindow/ui/TFPSlumpGraph.h"
#include "mainwindow/ui/TFPTextInfomation.h"
#include "mainwindow/ui/TForm_Main.h"

// Keeps the form pointer only; ids are resolved afresh on each call, so a widget pointer the form
// changes later is picked up.
TMainWindowEngineDisplay::TMainWindowEngineDisplay(TForm_Main* form) : m_form(form) {}

// Named single counters map one-to-one onto the form's members; ids not named fall through to the
// two bonus blocks below.
TFPCounter* TMainWindowEngineDisplay::Counter(TCounterId id) const {
    TForm_Main* f = m_form;
    switch (id) {
    case TCounterId::Counter_Games_AllStartGames: return f->Counter_Games_AllStartGames;
    case TCounterId::Counter_Games_TotalGames: return f->Counter_Games_TotalGames;
    case TCounterId::Counter_Games_NowGames1st: return f->Counter_Games_NowGames1st;
    case TCounterId::Counter_Games_NowGames2nd: return f->Counter_Games_NowGames2nd;
    case TCounterId::Counter_Coins_TotalCoin: return f->Counter_Coins_TotalCoin;
    case TCounterId::Counter_Coins_PayoutRatio: return f->Counter_Coins_PayoutRatio;
    case TCounterId::Counter_Coins_TotalCoinIn: return f->Counter_Coins_TotalCoinIn;
    case TCounterId::Counter_Coins_TotalCoinOut: return f->Counter_Coins_TotalCoinOut;
    case TCounterId::Counter_Coins_HighestTotalCoins: return f->Counter_Coins_HighestTotalCoins;
    case TCounterId::Counter_Coins_LowestTotalCoins: return f->Counter_Coins_LowestTotalCoins;
    case TCounterId::Counter_Coins_BestHoldingCoins: return f->Counter_Coins_BestHoldingCoins;
    case TCounterId::Counter_Coins_NowHoldingCoins: return f->Counter_Coins_NowHoldingCoins;
    case TCounterId::Counter_Coins_BestCoinsContinuousTotal: return f->Counter_Coins_BestCoinsContinuousTotal;
    case TCounterId::Counter_Coins_NowCoinsContinuousTotal: return f->Counter_Coins_NowCoinsContinuousTotal;
    case TCounterId::Counter_Coins_BonusGetCoins: return f->Counter_Coins_BonusGetCoins;
    case TCounterId::Counter_Bonus_BonusCalcRatio1_Value: return f->Counter_Bonus_BonusCalcRatio1_Value;
    case TCounterId::Counter_Bonus_BonusCalcRatio2_Value: return f->Counter_Bonus_BonusCalcRatio2_Value;
    case TCounterId::Counter_Bonus_BonusChain_NowChainCount_Value:
        return f->Counter_Bonus_BonusChain_NowChainCount_Value;
    case TCounterId::Counter_Bonus_BonusChain_BestChainCount_Value:
        return f->Counter_Bonus_BonusChain_BestChainCount_Value;
    default: break;
    }
    // Six bonus value counters share one accessor: the id's offset from Counter_Bonus_Bonus1_Value
    // picks the slot, so an id two past it gives BonusValueCounter(2); offsets below zero or from
    // six up go on to the ratio test.
    const int value = int(id) - int(TCounterId::Counter_Bonus_Bonus1_Value);
    if (value >= 0 && value < 6)
        return f->BonusValueCounter(value);
    // Same scheme for the six ratio counters, offset from Counter_Bonus_Bonus1_Ratio; the value
    // block is tested first, so it wins for any id both tests would accept.
    const int ratio = int(id) - int(TCounterId::Counter_Bonus_Bonus1_Ratio);
    if (ratio >= 0 && ratio < 6)
        return f->BonusRatioCounter(ratio);
    // An id outside all three groups has no widget, and every caller below treats null as nothing
    // to do.
    return nullptr;
}

// This and the following setters share one pattern: resolve, then forward only if a widget exists,
// so an unknown id is dropped without any report.
void TMainWindowEngineDisplay::CounterIntValue(TCounterId id, int value) {
    if (TFPCounter* c = Counter(id))
        c->SetCounterIntValue(value);
}

void TMainWindowEngineDisplay::CounterTextValue(TCounterId id, const QString& text) {
    if (TFPCounter* c = Counter(id))
        c->SetCounterTextValue(text);
}

void TMainWindowEngineDisplay::RatioCounterValue(TCounterId id, float value) {
    if (TFPCounter* c = Counter(id))
        c->SetRatioCounterValue(value);
}

void TMainWindowEngineDisplay::CounterImageType(TCounterId id, TCounterImageType type) {
    if (TFPCounter* c = Counter(id))
        c->SetCounterImageType(type);
}

void TMainWindowEngineDisplay::CounterInBonusType(TCounterId id, TCounterInBonusType type) {
    if (TFPCounter* c = Counter(id))
        c->SetCounterInBonusType(type);
}

// A getter cannot signal a missing widget, so an unknown id reads as the normal state, cibtNormal
// here, and a caller cannot tell it from a real counter in normal mode.
TCounterInBonusType TMainWindowEngineDisplay::GetCounterInBonusType(TCounterId id) const {
    const TFPCounter* c = Counter(id);
    return c ? c->CounterInBonusType() : cibtNormal;
}

void TMainWindowEngineDisplay::SetCounterBlinkMode(TCounterId id, TCounterBlinkType type, int count) {
    if (TFPCounter* c = Counter(id))
        c->SetCounterBlinkMode(type, count);
}

void TMainWindowEngineDisplay::ExecuteCounterBlink(TCounterId id) {
    if (TFPCounter* c = Counter(id))
        c->ExecuteCounterBlink();
}

// The fallback is built in place as normal blink type, count 0 and the flag false.
TCounterBlinkMode TMainWindowEngineDisplay::GetCounterBlinkMode(TCounterId id) const {
    const TFPCounter* c = Counter(id);
    return c ? c->GetNowBlinkMode() : TCounterBlinkMode{cbtNormal, 0, false};
}

TCounterImageType TMainWindowEngineDisplay::GetCounterImageType(TCounterId id) const {
    const TFPCounter* c = Counter(id);
    return c ? c->GetNowImageType() : citNormal;
}

// Only the six non-bonus captions are named, and this switch itself never yields null.
TFPCaptionLabel* TMainWindowEngineDisplay::CaptionLabel(TCaptionLabelId id) const {
    TForm_Main* f = m_form;
    switch (id) {
    case TCaptionLabelId::CaptionLabel_Games_AllStartGames: return f->CaptionLabel_Games_AllStartGames;
    case TCaptionLabelId::CaptionLabel_Games_TotalGames: return f->CaptionLabel_Games_TotalGames;
    case TCaptionLabelId::CaptionLabel_Games_NowGames1st: return f->CaptionLabel_Games_NowGames1st;
    case TCaptionLabelId::CaptionLabel_Games_NowGames2nd: return f->CaptionLabel_Games_NowGames2nd;
    case TCaptionLabelId::CaptionLabel_Coins_TotalCoin: return f->CaptionLabel_Coins_TotalCoin;
    case TCaptionLabelId::CaptionLabel_Coins_BonusGetCoins: return f->CaptionLabel_Coins_BonusGetCoins;
    default: break;
    }
    // Every other id, valid or not, goes to BonusCaption with its offset from
    // CaptionLabel_Bonus_Bonus1_Caption, which can be negative or large; what comes back for such
    // an offset is up to BonusCaption, and the callers still test for null.
    return f->BonusCaption(int(id) - int(TCaptionLabelId::CaptionLabel_Bonus_Bonus1_Caption));
}

void TMainWindowEngineDisplay::SetDefaultText(TCaptionLabelId id, TCaptionLabelTextBonusMode mode,
                                              const QString& text) {
    if (TFPCaptionLabel* c = CaptionLabel(id))
        c->SetDefaultText(mode, text);
}

void TMainWindowEngineDisplay::CaptionLabelRefresh(TCaptionLabelId id) {
    if (TFPCaptionLabel* c = CaptionLabel(id))
        c->CaptionLabelRefresh();
}

void TMainWindowEngineDisplay::SetTextBonusMode(TCaptionLabelId id, TCaptionLabelTextBonusMode mode) {
    if (TFPCaptionLabel* c = CaptionLabel(id))
        c->SetTextBonusMode(mode);
}

TCaptionLabelTextBonusMode TMainWindowEngineDisplay::GetTextBonusMode(TCaptionLabelId id) const {
    const TFPCaptionLabel* c = CaptionLabel(id);
    return c ? c->GetTextBonusMode() : cltbmNormal;
}

// Returns an empty QString when no caption widget exists, so an empty result does not prove the
// label is blank.
QString TMainWindowEngineDisplay::CaptionText(TCaptionLabelId id) const {
    const TFPCaptionLabel* c = CaptionLabel(id);
    return c ? c->CaptionText() : QString();
}

// Unlike the counters, the panel is used without a check: Info_TextInfomation must be set on the
// form before the engine writes to it.
void TMainWindowEngineDisplay::TextInfomationValue(TTextInfoItem item, int value) {
    m_form->Info_TextInfomation->SetValue(item, value);
}

void TMainWindowEngineDisplay::TextInfomationRatioValue(TTextInfoRatioItem item, float value) {
    m_form->Info_TextInfomation->SetRatioValue(item, value);
}

// All four value groups go over in one call, so the panel receives them together rather than item
// by item.
void TMainWindowEngineDisplay::TextInfomation_SetNewValues(const TGamesValue& games, const TCoinsValue_New_d1& coins,
                                                           const TCoinsContinuousTotalValue_New_d1& continuous,
                                                           const TBonusValue& bonus) {
    m_form->Info_TextInfomation->SetNewValues(games, coins, continuous, bonus);
}

void TMainWindowEngineDisplay::TextInfomation_SetNowCoinsContinuousTotalAndCreaRemainGames(
    const TCoinsContinuousTotalValue_New_d1& continuous) {
    m_form->Info_TextInfomation->SetNowCoinsContinuousTotalAndCreaRemainGames(continuous);
}

void TMainWindowEngineDisplay::TextInfomation_AllItemRefresh() { m_form->Info_TextInfomation->AllItemRefresh(); }

void TMainWindowEngineDisplay::TextInfomation_ChangeItemsStatusRenew() {
    m_form->Info_TextInfomation->ChangeItemsStatusRenew();
}

// bonusFlag is handed over unread; its meaning is left to the scene picture.
void TMainWindowEngineDisplay::ScenePictureChange(Word bonusFlag) {
    m_form->ScenePicture->ScenePictureChange(bonusFlag);
}

void TMainWindowEngineDisplay::MakeSlumpGraph() { m_form->Info_SlumpGraph->MakeSlumpGraph(); }

void TMainWindowEngineDisplay::SetDisabledSlumpGraphSeparator(bool big, bool reg, bool art, bool opt) {
    m_form->Info_SlumpGraph->SetDisabledSlumpGraphSeparator(big, reg, art, opt);
}

void TMainWindowEngineDisplay::BonusHitZoneNowGames(int nowGames1st) {
    m_form->Info_BonusHitGameZone->BonusHitZoneNowGames(nowGames1st);
}

void TMainWindowEngineDisplay::CreateBonusHitZoneDataFromDataCapture(const TXMLMachineConfigSetting& config) {
    m_form->Info_BonusHitGameZone->CreateBonusHitZoneDataFromDataCapture(config);
}

void TMainWindowEngineDisplay::BonusHitDataReset() { m_form->Info_BonusHitGameZone->BonusHitDataReset(); }

void TMainWindowEngineDisplay::CoinPayoutLog_setStartLogIndex(int gamesLogIndex) {
    m_form->Info_CoinPayoutLog->setStartLogIndex(gamesLogIndex);
}

void TMainWindowEngineDisplay::CoinPayoutLog_RefreshPayoutCoinLog() {
    m_form->Info_CoinPayoutLog->RefreshPayoutCoinLog();
}

void TMainWindowEngineDisplay::CoinPayoutLog_Init() { m_form->Info_CoinPayoutLog->CoinPayoutLog_Init(); }

// The chart is the one panel that may be absent, so each CoinChart_ method checks it and drops the
// call when it is null; data added meanwhile is not kept for later.
void TMainWindowEngineDisplay::CoinChart_ChartCoinNowUpdating(bool updateStart) {
    if (TFPCoinChart* chart = m_form->Info_CoinChart)
        chart->ChartCoinNowUpdating(updateStart);
}

void TMainWindowEngineDisplay::CoinChart_ChartAddData(Word gamesMode, int gamesIndex, int totalCoinIn,
                                                      int totalCoinOut) {
    if (TFPCoinChart* chart = m_form->Info_CoinChart)
        chart->ChartAddData(gamesMode, gamesIndex, totalCoinIn, totalCoinOut);
}

void TMainWindowEngineDisplay::CoinChart_ChartDataReset() {
    if (TFPCoinChart* chart = m_form->Info_CoinChart)
        chart->ChartDataReset();
}

void TMainWindowEngineDisplay::CoinChart_SetMachinePayoutRatioValue(int index, float value) {
    if (TFPCoinChart* chart = m_form->Info_CoinChart)
        chart->SetMachinePayoutRatioValue(index, value);
}

void TMainWindowEngineDisplay::CoinChart_ChangeMachinePayoutRatioIndex(int index) {
    if (TFPCoinChart* chart = m_form->Info_CoinChart)
        chart->ChangeMachinePayoutRatioIndex(index);
}
