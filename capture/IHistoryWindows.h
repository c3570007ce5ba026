#pragma once

// What the counting engine tells the history and chart windows (games log, bonus log, payout
// count, coin chart window, text information window and the bonus-log settings window). The
// program implements it over the windows that exist and skips a call whose window does not exist
// yet; the engine skips every call while no implementation is set.

#include "core/CaptureTypes.h"

#include <QString>

// Which pieces of bonus text the engine appends to game memos (switches of the games-log window).
struct TGamesLogBonusAddTextSwitches {
    bool BonusAddText_Enabled = false;
    bool BonusAddText_BonusStart_AddItem_BonusSignalType_Enabled = false;
    bool BonusAddText_BonusStart_AddItem_NowGames1st_Enabled = false;
    bool BonusAddText_BonusStart_AddItem_NowGames2nd_Enabled = false;
    bool BonusAddText_BonusStart_AddItem_BonusCaption_Enabled = false;
    bool BonusAddText_BonusEnd_AddItem_BonusSignalType_Enabled = false;
    bool BonusAddText_BonusEnd_AddItem_NowGames1st_Enabled = false;
    bool BonusAddText_BonusEnd_AddItem_NowGames2nd_Enabled = false;
    bool BonusAddText_BonusEnd_AddItem_BonusJudgmentResult_Enabled = false;
    bool BonusAddText_BonusEnd_AddItem_BonusGetCoins_Enabled = false;
};

class IHistoryWindows {
public:
    virtual ~IHistoryWindows() = default;

    // Games-log window.
    virtual void GamesLog_SetNowGamesStatus(const TGamesValue& games, const TCoinsValue_New_d1& coins,
                                            const TBonusValue& bonus, bool gamesLogRenew) = 0;
    virtual void GamesLog_SetNowBonusStatus(Word nowBonusFlag) = 0;
    virtual void GamesLog_DataRenew() = 0;
    // Appends " " + text to the memo of games-log index nowAllStartGames (its old text cut to
    // 256 characters), then marks the grid for redrawing.
    virtual void GamesLog_GamesLogMemo_AddBonusText(int nowAllStartGames, const QString& addText) = 0;
    virtual void GamesLog_DataReset_DataRowHide() = 0;
    // Selects row -1 in the current column of Grid_GamesLog.
    virtual void GamesLog_ClearGridSelection() = 0;
    virtual TGamesLogBonusAddTextSwitches GamesLog_BonusAddTextSwitches() const = 0;

    // Bonus-log window.
    virtual void BonusLog_SetGridRenewFlag() = 0;
    virtual void BonusLog_DataReset_DataRowHide() = 0;
    // Selects row -1 in the current column of Grid_RefineBonusLog.
    virtual void BonusLog_ClearGridSelection() = 0;

    // Bonus-log settings window: both read the model in use from the engine.
    virtual void BonusLogSetting_GetMachineConfigCounterCaptionBonusType() = 0;
    virtual void BonusLogSetting_GetBonusLogCellColor() = 0;

    // Payout count window.
    virtual void PayoutCount_PayoutCountAddData(int logDataIndex) = 0;
    virtual void PayoutCount_IncCalcBaseGames(int logDataIndex, bool reCalc) = 0;
    virtual void PayoutCount_PayoutCountReset() = 0;

    // Coin chart window (its own chart, configured like the main window's).
    virtual void CoinChart_CoinChartCopyFromMain() = 0;
    virtual void CoinChart_SetMachinePayoutRatioValue(int index, float value) = 0;
    virtual void CoinChart_ChangeMachinePayoutRatioIndex(int index) = 0;

    // Text information window.
    virtual void TextInfomation_SetNewValues(const TGamesValue& games, const TCoinsValue_New_d1& coins,
                                             const TCoinsContinuousTotalValue_New_d1& continuous,
                                             const TBonusValue& bonus) = 0;
    virtual void TextInfomation_SetNewValues_Coins_Realtime(const TCoinsValue_New_d1& coins,
                                                            const TCoinsContinuousTotalValue_New_d1& continuous) = 0;
    virtual void TextInfomation_SetNewValues_Coins_Fixed(const TGamesLogData_New_d1& record,
                                                         const TCoinsContinuousTotalValue_New_d1& continuous) = 0;
};
