/*
 * Declares the engine display adapter between the capture engine's IEngineDisplay interface and
 * the main window. Apart from the three public lookups, every method is an override the engine
 * calls; each resolves its target through the form pointer at call time, so the adapter holds no
 * widget state of its own.
 */
#pragma once

#include "capture/IEngineDisplay.h"

class TFPCaptionLabel;
class TFPCounter;
class TForm_Main;

// The counting engine's view of the main window: every id the engine writes to is an item of
// the main window's registry. Items whose kind is not built yet let what the engine tells them
// pass.
class TMainWindowEngineDisplay : public IEngineDisplay {
public:
    explicit TMainWindowEngineDisplay(TForm_Main* form);

    // Public so code outside the engine can reach the same widgets by id; both may return null,
    // and Counter does for any id outside its named and bonus groups.
    TFPCounter* Counter(TCounterId id) const;
    TFPCaptionLabel* CaptionLabel(TCaptionLabelId id) const;

    void CounterIntValue(TCounterId id, int value) override;
    void CounterTextValue(TCounterId id, const QString& text) override;
    void RatioCounterValue(TCounterId id, float value) override;
    void CounterImageType(TCounterId id, TCounterImageType type) override;
    void CounterInBonusType(TCounterId id, TCounterInBonusType type) override;
    // The Get methods answer defaults for ids without a widget, never an error.
    TCounterInBonusType GetCounterInBonusType(TCounterId id) const override;
    void SetCounterBlinkMode(TCounterId id, TCounterBlinkType type, int count) override;
    void ExecuteCounterBlink(TCounterId id) override;
    TCounterBlinkMode GetCounterBlinkMode(TCounterId id) const override;
    TCounterImageType GetCounterImageType(TCounterId id) const override;

    void SetDefaultText(TCaptionLabelId id, TCaptionLabelTextBonusMode mode, const QString& text) override;
    void CaptionLabelRefresh(TCaptionLabelId id) override;
    void SetTextBonusMode(TCaptionLabelId id, TCaptionLabelTextBonusMode mode) override;
    TCaptionLabelTextBonusMode GetTextBonusMode(TCaptionLabelId id) const override;
    // The text a caption shows now.
    QString CaptionText(TCaptionLabelId id) const;

    // Text information items come in two enums, one for plain int values and one for float ratios.
    void TextInfomationValue(TTextInfoItem item, int value) override;
    void TextInfomationRatioValue(TTextInfoRatioItem item, float value) override;
    void TextInfomation_SetNewValues(const TGamesValue& games, const TCoinsValue_New_d1& coins,
                                     const TCoinsContinuousTotalValue_New_d1& continuous,
                                     const TBonusValue& bonus) override;
    void TextInfomation_SetNowCoinsContinuousTotalAndCreaRemainGames(
        const TCoinsContinuousTotalValue_New_d1& continuous) override;
    void TextInfomation_AllItemRefresh() override;
    void TextInfomation_ChangeItemsStatusRenew() override;
    void MakeSlumpGraph() override;
    void SetDisabledSlumpGraphSeparator(bool big, bool reg, bool art, bool opt) override;
    // Takes the first games count only; the second games count plays no part here.
    void BonusHitZoneNowGames(int nowGames1st) override;
    void CreateBonusHitZoneDataFromDataCapture(const TXMLMachineConfigSetting& config) override;
    void BonusHitDataReset() override;
    void CoinPayoutLog_setStartLogIndex(int gamesLogIndex) override;
    void CoinPayoutLog_RefreshPayoutCoinLog() override;
    void CoinPayoutLog_Init() override;
    // The coin-difference chart (Info_CoinChart), once the program has placed it.
    void CoinChart_ChartCoinNowUpdating(bool updateStart) override;
    void CoinChart_ChartAddData(Word gamesMode, int gamesIndex, int totalCoinIn, int totalCoinOut) override;
    void CoinChart_ChartDataReset() override;
    void CoinChart_SetMachinePayoutRatioValue(int index, float value) override;
    void CoinChart_ChangeMachinePayoutRatioIndex(int index) override;
    void ScenePictureChange(Word bonusFlag) override;

private:
    // Not owned: the program creates and deletes the form, which must outlive every call made
    // through this adapter.
    TForm_Main* m_form;
};
