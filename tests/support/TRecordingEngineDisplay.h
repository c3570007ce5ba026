/*
 * Stands in for the main window's display items as a recording double. Each IEngineDisplay method
 * is overridden here, and the public containers below hold what the calls leave behind, so a test
 * drives the engine and then reads these members directly. Values are kept per counter, caption or
 * text-info id in hashes, while calls keeps the order of the calls by name.
 */
#pragma once

#include "capture/IEngineDisplay.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QStringList>

#include <utility>

// Records what the engine tells the main window's display items: the last value per item, and
// the name of every call in order.
class TRecordingEngineDisplay : public IEngineDisplay {
public:
    // One set of CoinChart_ChartAddData arguments, so the chart points can be compared field by
    // field in call order.
    struct TChartPoint {
        Word gamesMode;
        int gamesIndex;
        int totalCoinIn;
        int totalCoinOut;
    };

    QStringList calls;
    QHash<TCounterId, int> counterInt;
    QHash<TCounterId, QString> counterText;
    QHash<TCounterId, float> counterRatio;
    QHash<TCounterId, TCounterImageType> counterImage;
    QHash<TCounterId, TCounterInBonusType> counterInBonus;
    // Per counter, the blink type and the count passed to SetCounterBlinkMode, held together as
    // one pair.
    QHash<TCounterId, std::pair<TCounterBlinkType, int>> counterBlink;
    QList<TCounterId> blinkSteps; // ExecuteCounterBlink in order
    // Keyed by caption id and bonus mode together, so the default texts for different modes of one
    // caption are kept apart instead of overwriting each other.
    QMap<std::pair<TCaptionLabelId, int>, QString> captionDefaultText;
    QHash<TCaptionLabelId, TCaptionLabelTextBonusMode> captionMode;
    QHash<TTextInfoItem, int> textInfo;
    QHash<TTextInfoRatioItem, float> textInfoRatio;
    QList<TChartPoint> chartPoints;
    // Six slots filled with 0.0 from the start, so indexes 0 to 5 can be read or assigned without
    // growing the list first.
    QList<float> chartPayoutRatios = QList<float>(6, 0.0f);
    int chartPayoutRatioIndex = 0;
    QList<bool> disabledSeparators;
    // These start at -1 and 0xFFFF rather than at zero, so a recorded value of zero is not
    // mistaken for the starting state.
    int hitZoneNowGames = -1;
    int payoutLogStartIndex = -1;
    Word scenePicture = 0xFFFF;

    void CounterIntValue(TCounterId id, int value) override;
    void CounterTextValue(TCounterId id, const QString& text) override;
    void RatioCounterValue(TCounterId id, float value) override;
    void CounterImageType(TCounterId id, TCounterImageType type) override;
    void CounterInBonusType(TCounterId id, TCounterInBonusType type) override;
    // The getters are const, so reading a value back through them leaves the record untouched.
    TCounterInBonusType GetCounterInBonusType(TCounterId id) const override;
    void SetCounterBlinkMode(TCounterId id, TCounterBlinkType type, int count) override;
    void ExecuteCounterBlink(TCounterId id) override;
    TCounterBlinkMode GetCounterBlinkMode(TCounterId id) const override;
    TCounterImageType GetCounterImageType(TCounterId id) const override;
    void SetDefaultText(TCaptionLabelId id, TCaptionLabelTextBonusMode mode, const QString& text) override;
    void CaptionLabelRefresh(TCaptionLabelId id) override;
    void SetTextBonusMode(TCaptionLabelId id, TCaptionLabelTextBonusMode mode) override;
    TCaptionLabelTextBonusMode GetTextBonusMode(TCaptionLabelId id) const override;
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
    void BonusHitZoneNowGames(int nowGames1st) override;
    void CreateBonusHitZoneDataFromDataCapture(const TXMLMachineConfigSetting& config) override;
    void BonusHitDataReset() override;
    void CoinPayoutLog_setStartLogIndex(int gamesLogIndex) override;
    void CoinPayoutLog_RefreshPayoutCoinLog() override;
    void CoinPayoutLog_Init() override;
    void CoinChart_ChartCoinNowUpdating(bool updateStart) override;
    void CoinChart_ChartAddData(Word gamesMode, int gamesIndex, int totalCoinIn, int totalCoinOut) override;
    void CoinChart_ChartDataReset() override;
    void CoinChart_SetMachinePayoutRatioValue(int index, float value) override;
    void CoinChart_ChangeMachinePayoutRatioIndex(int index) override;
    void ScenePictureChange(Word bonusFlag) override;
};
