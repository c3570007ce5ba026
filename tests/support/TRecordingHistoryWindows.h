/*
 * Declares a recording double for the history and chart windows that stores the engine's calls in
 * public members.
 */
#pragma once

#include "capture/IHistoryWindows.h"

#include <QList>
#include <QStringList>

#include <utility>

// Records what the engine tells the history and chart windows.
class TRecordingHistoryWindows : public IHistoryWindows {
public:
    // Every call's name in order, except GamesLog_BonusAddTextSwitches, which only returns a
    // value.
    QStringList calls;
    // This list and the next are both emptied by PayoutCount_PayoutCountReset, whose name still
    // stays in calls.
    QList<int> payoutCountAdded; // PayoutCountAddData indexes in order
    QList<int> baseGamesCounted; // IncCalcBaseGames indexes in order
    // Bonus flags passed to GamesLog_SetNowBonusStatus, in order.
    QList<Word> gamesLogBonusStatus;
    // Pairs of games count and bonus text, one per GamesLog_GamesLogMemo_AddBonusText call.
    QList<std::pair<int, QString>> memoTexts; // bonus texts for the games-log memos
    // Returned unchanged by GamesLog_BonusAddTextSwitches; a test sets it before the run to choose
    // what the engine reads back.
    TGamesLogBonusAddTextSwitches switches;
    // Counts GamesLog_SetNowGamesStatus calls, whose arguments are otherwise thrown away.
    int setNowGamesStatusCount = 0;

    void GamesLog_SetNowGamesStatus(const TGamesValue& games, const TCoinsValue_New_d1& coins, const TBonusValue& bonus,
                                    bool gamesLogRenew) override;
    void GamesLog_SetNowBonusStatus(Word nowBonusFlag) override;
    void GamesLog_DataRenew() override;
    void GamesLog_GamesLogMemo_AddBonusText(int nowAllStartGames, const QString& addText) override;
    void GamesLog_DataReset_DataRowHide() override;
    void GamesLog_ClearGridSelection() override;
    TGamesLogBonusAddTextSwitches GamesLog_BonusAddTextSwitches() const override;
    void BonusLog_SetGridRenewFlag() override;
    void BonusLog_DataReset_DataRowHide() override;
    void BonusLog_ClearGridSelection() override;
    void BonusLogSetting_GetMachineConfigCounterCaptionBonusType() override;
    void BonusLogSetting_GetBonusLogCellColor() override;
    void PayoutCount_PayoutCountAddData(int logDataIndex) override;
    void PayoutCount_IncCalcBaseGames(int logDataIndex, bool reCalc) override;
    void PayoutCount_PayoutCountReset() override;
    void CoinChart_CoinChartCopyFromMain() override;
    void CoinChart_SetMachinePayoutRatioValue(int index, float value) override;
    void CoinChart_ChangeMachinePayoutRatioIndex(int index) override;
    void TextInfomation_SetNewValues(const TGamesValue& games, const TCoinsValue_New_d1& coins,
                                     const TCoinsContinuousTotalValue_New_d1& continuous,
                                     const TBonusValue& bonus) override;
    void TextInfomation_SetNewValues_Coins_Realtime(const TCoinsValue_New_d1& coins,
                                                    const TCoinsContinuousTotalValue_New_d1& continuous) override;
    void TextInfomation_SetNewValues_Coins_Fixed(const TGamesLogData_New_d1& record,
                                                 const TCoinsContinuousTotalValue_New_d1& continuous) override;
};
