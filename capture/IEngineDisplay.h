#pragma once

// What the counting engine tells the main window's display items. The main window implements
// it; the engine reaches every item by these ids, so no widget header reaches the engine.

#include "core/CaptureTypes.h"

#include <QString>

// The counters of the main window the engine writes to.
enum class TCounterId {
    Counter_Games_AllStartGames,
    Counter_Games_TotalGames,
    Counter_Games_NowGames1st,
    Counter_Games_NowGames2nd,
    Counter_Coins_TotalCoin,
    Counter_Coins_PayoutRatio,
    Counter_Coins_TotalCoinIn,
    Counter_Coins_TotalCoinOut,
    Counter_Coins_HighestTotalCoins,
    Counter_Coins_LowestTotalCoins,
    Counter_Coins_BestHoldingCoins,
    Counter_Coins_NowHoldingCoins,
    Counter_Coins_BestCoinsContinuousTotal,
    Counter_Coins_NowCoinsContinuousTotal,
    Counter_Coins_BonusGetCoins,
    Counter_Bonus_Bonus1_Value, // .._Bonus6_Value follow in order
    Counter_Bonus_Bonus2_Value,
    Counter_Bonus_Bonus3_Value,
    Counter_Bonus_Bonus4_Value,
    Counter_Bonus_Bonus5_Value,
    Counter_Bonus_Bonus6_Value,
    Counter_Bonus_Bonus1_Ratio, // .._Bonus6_Ratio follow in order
    Counter_Bonus_Bonus2_Ratio,
    Counter_Bonus_Bonus3_Ratio,
    Counter_Bonus_Bonus4_Ratio,
    Counter_Bonus_Bonus5_Ratio,
    Counter_Bonus_Bonus6_Ratio,
    Counter_Bonus_BonusCalcRatio1_Value,
    Counter_Bonus_BonusCalcRatio2_Value,
    Counter_Bonus_BonusChain_NowChainCount_Value,
    Counter_Bonus_BonusChain_BestChainCount_Value,
};

inline TCounterId BonusValueCounter(int index) {
    return TCounterId(int(TCounterId::Counter_Bonus_Bonus1_Value) + index);
}
inline TCounterId BonusRatioCounter(int index) {
    return TCounterId(int(TCounterId::Counter_Bonus_Bonus1_Ratio) + index);
}

// The caption labels of the main window the engine writes to.
enum class TCaptionLabelId {
    CaptionLabel_Games_AllStartGames,
    CaptionLabel_Games_TotalGames,
    CaptionLabel_Games_NowGames1st,
    CaptionLabel_Games_NowGames2nd,
    CaptionLabel_Bonus_Bonus1_Caption, // .._Bonus6_Caption follow in order
    CaptionLabel_Bonus_Bonus2_Caption,
    CaptionLabel_Bonus_Bonus3_Caption,
    CaptionLabel_Bonus_Bonus4_Caption,
    CaptionLabel_Bonus_Bonus5_Caption,
    CaptionLabel_Bonus_Bonus6_Caption,
    CaptionLabel_Coins_TotalCoin,
    CaptionLabel_Coins_BonusGetCoins,
};

// The figures of the text-information item the engine sets one by one, named after its setters.
enum class TTextInfoItem {
    Games_Total_AllStartGames,
    Games_TotalGames,
    Games_NowGames1st,
    Games_NowGames2nd,
    Games_Games1stToatl,
    Games_Games2ndTotal,
    Games_ModeNormalTotal,
    Games_ModeBIGTotal,
    Games_ModeREGTotal,
    Games_ModeARTTotal,
    Games_ModeOPTTotal,
    Coins_CoinIn,
    Coins_CoinOut,
    Coins_TotalBestCoins,
    Coins_TotalLowestCoins,
    Coins_BestHoldingCoins,
    Coins_NowHoldingCoins,
    Coins_BestCoinsContinuousTotal,
    Bonus_BonusCount1Value, // ..6 follow in order
    Bonus_BonusCount2Value,
    Bonus_BonusCount3Value,
    Bonus_BonusCount4Value,
    Bonus_BonusCount5Value,
    Bonus_BonusCount6Value,
    Bonus_BonusChainBestCount,
    Bonus_BonusChainNowCount,
};

// Ratio figures of the text-information item (single precision).
enum class TTextInfoRatioItem {
    Bonus_BonusRatio1Value, // ..6 follow in order
    Bonus_BonusRatio2Value,
    Bonus_BonusRatio3Value,
    Bonus_BonusRatio4Value,
    Bonus_BonusRatio5Value,
    Bonus_BonusRatio6Value,
    Bonus_TotalRatio1Value,
    Bonus_TotalRatio2Value,
};

enum TCaptionLabelTextBonusMode : Byte { cltbmNormal = 0, cltbmBIG = 1, cltbmREG = 2, cltbmART = 3, cltbmOPT = 4 };

struct TXMLMachineConfigSetting;

class IEngineDisplay {
public:
    virtual ~IEngineDisplay() = default;

    // Counters (TFPCounter).
    virtual void CounterIntValue(TCounterId id, int value) = 0;
    virtual void CounterTextValue(TCounterId id, const QString& text) = 0;
    virtual void RatioCounterValue(TCounterId id, float value) = 0;
    virtual void CounterImageType(TCounterId id, TCounterImageType type) = 0;
    virtual void CounterInBonusType(TCounterId id, TCounterInBonusType type) = 0;
    virtual TCounterInBonusType GetCounterInBonusType(TCounterId id) const = 0;
    virtual void SetCounterBlinkMode(TCounterId id, TCounterBlinkType type, int count) = 0;
    // The next step of the counter's blink cycle (the engine's one-second blink timer).
    virtual void ExecuteCounterBlink(TCounterId id) = 0;
    virtual TCounterBlinkMode GetCounterBlinkMode(TCounterId id) const = 0;
    virtual TCounterImageType GetCounterImageType(TCounterId id) const = 0;

    // Caption labels.
    virtual void SetDefaultText(TCaptionLabelId id, TCaptionLabelTextBonusMode mode, const QString& text) = 0;
    virtual void CaptionLabelRefresh(TCaptionLabelId id) = 0;
    virtual void SetTextBonusMode(TCaptionLabelId id, TCaptionLabelTextBonusMode mode) = 0;
    virtual TCaptionLabelTextBonusMode GetTextBonusMode(TCaptionLabelId id) const = 0;

    // Text-information item (Info_TextInfomation).
    virtual void TextInfomationValue(TTextInfoItem item, int value) = 0;
    virtual void TextInfomationRatioValue(TTextInfoRatioItem item, float value) = 0;
    virtual void TextInfomation_SetNewValues(const TGamesValue& games, const TCoinsValue_New_d1& coins,
                                             const TCoinsContinuousTotalValue_New_d1& continuous,
                                             const TBonusValue& bonus) = 0;
    virtual void TextInfomation_SetNowCoinsContinuousTotalAndCreaRemainGames(
        const TCoinsContinuousTotalValue_New_d1& continuous) = 0;
    virtual void TextInfomation_AllItemRefresh() = 0;
    // The one-second refresh of the item's changing figures.
    virtual void TextInfomation_ChangeItemsStatusRenew() = 0;

    // Slump graph (Info_SlumpGraph).
    virtual void MakeSlumpGraph() = 0;
    virtual void SetDisabledSlumpGraphSeparator(bool big, bool reg, bool art, bool opt) = 0;

    // Bonus-hit zones (Info_BonusHitGameZone).
    virtual void BonusHitZoneNowGames(int nowGames1st) = 0;
    virtual void CreateBonusHitZoneDataFromDataCapture(const TXMLMachineConfigSetting& config) = 0;
    virtual void BonusHitDataReset() = 0;

    // Coin payout log (Info_CoinPayoutLog).
    virtual void CoinPayoutLog_setStartLogIndex(int gamesLogIndex) = 0;
    virtual void CoinPayoutLog_RefreshPayoutCoinLog() = 0;
    virtual void CoinPayoutLog_Init() = 0;

    // Coin-difference chart of the main window (Info_CoinChart).
    virtual void CoinChart_ChartCoinNowUpdating(bool updateStart) = 0;
    virtual void CoinChart_ChartAddData(Word gamesMode, int gamesIndex, int totalCoinIn, int totalCoinOut) = 0;
    virtual void CoinChart_ChartDataReset() = 0;
    virtual void CoinChart_SetMachinePayoutRatioValue(int index, float value) = 0;
    virtual void CoinChart_ChangeMachinePayoutRatioIndex(int index) = 0;

    // Scene picture.
    virtual void ScenePictureChange(Word bonusFlag) = 0;
};
