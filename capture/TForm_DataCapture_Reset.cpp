// The data reset, pushing every live value to the display, and the bonus odds.

#include "capture/TForm_DataCapture.h"

#include "capture/CoinFigures.h"
#include "capture/ICaptureTools.h"
#include "capture/IExtrasLink.h"
#include "capture/IHistoryWindows.h"
#include "capture/IUserPrompt.h"
#include "core/CaptureRecords.h"
#include "core/CaptureState.h"

#include <algorithm>

namespace {
// Empties the captured data on a reset, pushes current values to the display and history windows,
// and works out the bonus odds. DataReset zeroes the shared game, coin and bonus status. It
// rebuilds row 0 of the games log and the bonus log from that zeroed state, resets the linked
// tools and calls CounterValueAllRenew. Each bonus count written there passes through
// BonusValueSetNewValue, which ends in BonusRatioReCalcAll, so the odds follow every count write.
// Each call through an optional link is skipped when that link is null.
constexpr TCounterId kBonusAndChainCounters[8] = {
    TCounterId::Counter_Bonus_Bonus1_Value,
    TCounterId::Counter_Bonus_Bonus2_Value,
    TCounterId::Counter_Bonus_Bonus3_Value,
    TCounterId::Counter_Bonus_Bonus4_Value,
    TCounterId::Counter_Bonus_Bonus5_Value,
    TCounterId::Counter_Bonus_Bonus6_Value,
    TCounterId::Counter_Bonus_BonusChain_NowChainCount_Value,
    TCounterId::Counter_Bonus_BonusChain_BestChainCount_Value,
};

// Coins out as a percentage of coins in, or -1000 when nothing has gone in. Example: 300 in and
// 360 out give 120.0.
float PayoutRatio(const TCoinsValue_New_d1& c) {
    return c.TotalCoinIn <= 0 ? -1000.0f : float(double(c.TotalCoinOut) / double(c.TotalCoinIn)) * 100.0f;
}

// Game-count base of an odds figure: -1 for "none", 0 for an unknown choice.
int RatioBase(int index) {
    // Reads the live NowGamesStatus at call time, so odds always use the current game counts.
    const TGamesValue& g = NowGamesStatus;
    switch (index) {
    case 0: return g.Total_TotalGames;
    case 1: return g.ModeTotal_Normal;
    case 2: return g.ModeTotal_BonusBIG;
    case 3: return g.ModeTotal_BonusREG;
    case 4: return g.ModeTotal_BonusART;
    case 5: return g.Total_AllStartGames;
    case 6: return -1;
    default: return 0;
    }
}
} // namespace

// Returns true once the data is reset. Returns false when the user declines, or when an asked
// reset has no prompt link. With AskedReset false the data is cleared without asking and no status
// message is posted.
bool TForm_DataCapture::DataReset(bool AskedReset) {
    IEngineDisplay* display = m_links.display;
    IHistoryWindows* history = m_links.history;
    ICaptureTools* tools = m_links.tools;
    IUserPrompt* prompt = m_links.prompt;

    if (AskedReset) {
        // Without a dialog to ask, nothing is thrown away.
        if (!prompt)
            return false;
        QString text = QStringLiteral("データのリセットを実施しますか？");
        // An unsaved games log adds a warning line in front of the question.
        if (UnsavedGamesDataLog)
            text.prepend(QStringLiteral("ゲーム情報が保存されていません。\r\n"));
        if (prompt->ShowMsgDialog(mmdtWarning, QStringLiteral("データリセット"), text) != mrYes)
            return false;
    }
    // Nothing may be counted into the logs while they are being emptied.
    const TProcessingHold hold = HoldDataProcessing();
    // Stays set for the whole reset and is cleared only at the end; no return path lies between
    // the two.
    workNowDataClearExecuting = true;

    if (history) {
        history->GamesLog_DataReset_DataRowHide();
        history->BonusLog_DataReset_DataRowHide();
    }

    // Row 0 becomes the base of the new play. It is filled again below from the zeroed status,
    // after the pin state has also been cleared.
    TGamesLogData_New_d1& R0 = GamesLogData[0];
    NowGamesStatus = TGamesValue{};
    NowCoinsStatus = TCoinsValue_New_d1{};
    R0.CoinsCount_RealTime = NowCoinsStatus;
    R0.CoinsCount_Fixed = TCoinsFixedValue_New_d1{};
    NowCoinsContinuousTotal = TCoinsContinuousTotalValue_New_d1{};
    NowBonusStatus = TBonusValue{};
    NowSectionOfBonusModeLog = TBonusModeLog100Games{};

    // The thresholds, the hold counters and the per-signal change counts stay.
    LastPinData = PinBit::AllOff;
    LastPinData_Backup = PinBit::AllOff;
    LastFixedSignalData = PinBit::AllOff;
    for (TPinDataDelayChangeCount& e : PinDataDelayChangeCount)
        e.Count = 0;
    m_debouncePendingMask = 0;
    // The per-line change counts are cleared before row 0 copies them, so the first row starts
    // with zero changes.
    std::fill(std::begin(SignalChangeCount->ChangeCount), std::end(SignalChangeCount->ChangeCount), Word(0));

    PayoutEndWaitCount = 0;
    NextGameStartWaitCount = 0;
    NowBonusFlag = 0;
    // The counter-status words of a bonus that ran at the reset would otherwise be copied into
    // every game of the new play when that bonus does not start again (a judged bonus could then
    // rewrite games that never saw it).
    NowBonusTypeFlag_InGames = {};
    NowBonusTypeFlag_OnGameStart = {};
    LastBonusFlag = 0;
    CoinsInBonusShowMode = 0;
    if (display)
        display->ScenePictureChange(0);

    // A count of 0 points at row 0, which takes a copy of each zeroed value and empty bonus flags.
    GamesLogDataCount = 0;
    R0.GamesCount = NowGamesStatus;
    R0.CoinsCount_RealTime = NowCoinsStatus;
    R0.BonusCount = NowBonusStatus;
    R0.PinData = LastPinData;
    R0.FixedSignalData = LastFixedSignalData;
    R0.PinSignalChangeCount = *SignalChangeCount;
    R0.BonusFlag.StartOfGame = 0;
    R0.BonusFlag.InGame = 0;
    R0.BonusFlag.EndOfGame = 0;
    R0.BonusStatus_OnGameStart = TBonusTypeFlag_InGamesStatus{};
    R0.BonusStatus_InGames = TBonusTypeFlag_InGamesStatus{};
    if (history)
        history->GamesLog_ClearGridSelection();

    // Bonus log row 0 is reset to an empty entry with the Failed counter status, and each signal's
    // start index is set to -1.
    BonusLogDataCount = 0;
    TBonusLogData& B0 = BonusLogData[0];
    B0.BonusLogIndex = 0;
    B0.SignalTypeFlag = 0;
    B0.StartRecordFlag = 0;
    B0.GamesLogIndex = 0;
    B0.BonusStartIndex = 0;
    B0.BonusEndIndex = 0;
    B0.GamesLog = R0;
    B0.BonusCounterStatus = CounterStatus::Failed;
    BonusLog_StartIndex = TBonusLog_StartIndexs{-1, -1, -1, -1};

    if (display) {
        for (TCounterId id : kBonusAndChainCounters) {
            display->SetCounterBlinkMode(id, cbtNormal, 0);
            display->CounterImageType(id, citNormal);
        }
    }
    if (history)
        history->BonusLog_ClearGridSelection();
    GamesMemo.clear();
    if (display)
        display->BonusHitDataReset();
    workBonusGetCoins_ShowRemainGames = -1;
    UnsavedGamesDataLog = false;

    if (history) {
        history->GamesLog_SetNowGamesStatus(NowGamesStatus, NowCoinsStatus, NowBonusStatus, true);
        history->BonusLog_SetGridRenewFlag();
        history->PayoutCount_PayoutCountReset();
    }
    if (tools) {
        tools->PinMonitor_SetShowPayoutLog(-1);
        tools->PinStateChangeLogReset();
        tools->VirtualBalanceReset();
        tools->VirtualBalanceReCalc();
    }
    if (display)
        display->CoinChart_ChartDataReset();
    if (history)
        history->CoinChart_CoinChartCopyFromMain();
    if (display)
        display->TextInfomation_SetNewValues(NowGamesStatus, NowCoinsStatus, NowCoinsContinuousTotal, NowBonusStatus);
    if (history) {
        history->TextInfomation_SetNewValues_Coins_Realtime(NowCoinsStatus, NowCoinsContinuousTotal);
        // Fixed coins come from the row at GamesLogDataCount, which is row 0 straight after the
        // reset.
        history->TextInfomation_SetNewValues_Coins_Fixed(GamesLogData[GamesLogDataCount], NowCoinsContinuousTotal);
    }
    // Redraws every counter from the zeroed status. The total-coin counter is then written again
    // below, together with its normal-mode caption.
    CounterValueAllRenew();

    if (display) {
        display->CoinPayoutLog_Init();
        display->CounterInBonusType(TCounterId::Counter_Coins_TotalCoin, cibtNormal);
        display->CounterIntValue(TCounterId::Counter_Coins_TotalCoin, TotalCoinDifference(NowCoinsStatus));
        display->SetTextBonusMode(TCaptionLabelId::CaptionLabel_Coins_TotalCoin, cltbmNormal);
    }
    // The four per-signal show indexes go back to -100 and both bonus modes to normal, then the
    // get-coins counter shows --- with its normal image.
    workBonusGetCoins_ShowGamesLogIndex_BIG = -100;
    workBonusGetCoins_ShowGamesLogIndex_REG = -100;
    workBonusGetCoins_ShowGamesLogIndex_ART = -100;
    workBonusGetCoins_ShowGamesLogIndex_OPT = -100;
    workBonusGetCoins_LastBonusMode = cltbmNormal;
    workBonusGetCoins_NowBonusMode = cltbmNormal;
    if (display) {
        display->SetTextBonusMode(TCaptionLabelId::CaptionLabel_Coins_BonusGetCoins, cltbmNormal);
        display->CounterImageType(TCounterId::Counter_Coins_BonusGetCoins, citNormal);
        display->CounterTextValue(TCounterId::Counter_Coins_BonusGetCoins, QStringLiteral("---"));
    }
    if (tools)
        tools->PinMonitor_ShowBonusMode(NowBonusFlag);
    if (m_links.extras)
        m_links.extras->BouLink_CountReset();

    workNowDataClearExecuting = false;
    // prompt is used only when AskedReset is set, and that path has already returned if prompt was
    // null.
    if (AskedReset)
        prompt->AddAppStatusMessage(QStringLiteral("データリセット実施"));
    return true;
}

// Pushes every game, coin and chain counter from the current status. The bonus counts go through
// BonusValueSetNewValue, so BonusRatioReCalcAll runs six times, once per count, even when no
// display is linked; it returns at once in that case.
void TForm_DataCapture::CounterValueAllRenew() {
    IEngineDisplay* display = m_links.display;
    if (display) {
        const TGamesValue& g = NowGamesStatus;
        const TCoinsValue_New_d1& c = NowCoinsStatus;
        const TCoinsContinuousTotalValue_New_d1& t = NowCoinsContinuousTotal;
        display->CounterIntValue(TCounterId::Counter_Games_AllStartGames, g.Total_AllStartGames);
        display->CounterIntValue(TCounterId::Counter_Games_TotalGames, g.Total_TotalGames);
        display->CounterIntValue(TCounterId::Counter_Games_NowGames1st, g.NowGames_Games1st);
        display->CounterIntValue(TCounterId::Counter_Games_NowGames2nd, g.NowGames_Games2nd);
        display->CounterIntValue(TCounterId::Counter_Coins_TotalCoin, TotalCoinDifference(c));
        display->CounterIntValue(TCounterId::Counter_Coins_BestHoldingCoins, c.Result_BestHoldingCoinsCount);
        display->CounterIntValue(TCounterId::Counter_Coins_NowHoldingCoins, c.NowHoldingCoinsCount);
        display->CounterIntValue(TCounterId::Counter_Coins_TotalCoinIn, c.TotalCoinIn);
        display->CounterIntValue(TCounterId::Counter_Coins_TotalCoinOut, c.TotalCoinOut);
        display->CounterIntValue(TCounterId::Counter_Coins_HighestTotalCoins, c.Result_CoinsHighestCount);
        display->CounterIntValue(TCounterId::Counter_Coins_LowestTotalCoins, c.Result_CoinsLowestCount);
        display->CounterIntValue(TCounterId::Counter_Coins_BestCoinsContinuousTotal, t.Real_Result_BestContinuousTotal);
        display->CounterIntValue(TCounterId::Counter_Coins_NowCoinsContinuousTotal, t.Real_ContinuousTotal);
        display->RatioCounterValue(TCounterId::Counter_Coins_PayoutRatio, PayoutRatio(c));
    }
    for (int i = 0; i < 6; ++i)
        BonusValueSetNewValue(i, NowBonusStatus.BonusCount[i]);
    if (display) {
        const TBonusChainValue& chain = NowBonusStatus.BonusChainStatus;
        display->CounterIntValue(TCounterId::Counter_Bonus_BonusChain_BestChainCount_Value,
                                 chain.Result_BestBonusChainCount);
        display->CounterIntValue(TCounterId::Counter_Bonus_BonusChain_NowChainCount_Value, chain.NowBonusChainCount);
        display->TextInfomation_AllItemRefresh();
        display->CoinPayoutLog_setStartLogIndex(GamesLogDataCount);
        display->MakeSlumpGraph();
    }
}

void TForm_DataCapture::BonusRatioReCalcAll() {
    IEngineDisplay* display = m_links.display;
    if (!display)
        return;
    const TBonusCounterSetting& counters = DataCaptureMachineConfig.BonusCounter;
    for (int i = 0; i < 6; ++i) {
        const int b = RatioBase(counters.CounterSetting[i].RatioCalcBaseIndex);
        const int c = NowBonusStatus.BonusCount[i];
        float ratio = -1.0f;
        if (c > 0)
            ratio = float(double(b) / double(c));
        if (b < 0)
            ratio = -9999.0f;
        display->RatioCounterValue(BonusRatioCounter(i), ratio);
        display->TextInfomationRatioValue(TTextInfoRatioItem(int(TTextInfoRatioItem::Bonus_BonusRatio1Value) + i),
                                          ratio);
    }
    // Adds up the counts of the counters flagged by the given member, taking each counter's index
    // from its position in the array. Unlike the per-counter odds, a base of 0 gives -1 here.
    // Example: counters 1 and 3 flagged, with 2 and 3 hits over 1000 games, give 200.0.
    const auto combined = [&](bool TBonusCounterType::*addingUp, int baseIndex) {
        std::int64_t s = 0;
        for (const TBonusCounterType& counter : counters.CounterSetting)
            if (counter.*addingUp)
                s += NowBonusStatus.BonusCount[&counter - counters.CounterSetting];
        const int b = RatioBase(baseIndex);
        float ratio = -1.0f;
        if (s > 0 && b > 0)
            ratio = float(double(b) / double(s));
        if (b < 0)
            ratio = -9999.0f;
        return ratio;
    };
    const float ratio1 =
        combined(&TBonusCounterType::BonusRatioCalc1AddingUpItem, counters.BonusRatioCalc1_CalcBaseIndex);
    display->RatioCounterValue(TCounterId::Counter_Bonus_BonusCalcRatio1_Value, ratio1);
    display->TextInfomationRatioValue(TTextInfoRatioItem::Bonus_TotalRatio1Value, ratio1);
    const float ratio2 =
        combined(&TBonusCounterType::BonusRatioCalc2AddingUpItem, counters.BonusRatioCalc2_CalcBaseIndex);
    display->RatioCounterValue(TCounterId::Counter_Bonus_BonusCalcRatio2_Value, ratio2);
    display->TextInfomationRatioValue(TTextInfoRatioItem::Bonus_TotalRatio2Value, ratio2);
}

// Indexes outside 0..5 write nothing to the display, but the odds are still recalculated.
void TForm_DataCapture::BonusValueSetNewValue(int BonusIndex, int NewValue) {
    if (BonusIndex >= 0 && BonusIndex <= 5 && m_links.display) {
        m_links.display->CounterIntValue(BonusValueCounter(BonusIndex), NewValue);
        m_links.display->TextInfomationValue(TTextInfoItem(int(TTextInfoItem::Bonus_BonusCount1Value) + BonusIndex),
                                             NewValue);
    }
    BonusRatioReCalcAll();
}

// Writes the current chain count to both the counter and the text panel; none of the odds use it.
void TForm_DataCapture::BonusChainNowCountSetValue(int NewValue) {
    if (IEngineDisplay* display = m_links.display) {
        display->CounterIntValue(TCounterId::Counter_Bonus_BonusChain_NowChainCount_Value, NewValue);
        display->TextInfomationValue(TTextInfoItem::Bonus_BonusChainNowCount, NewValue);
    }
}

// The same pair of writes for the best chain count.
void TForm_DataCapture::BonusChainBestCountSetValue(int NewValue) {
    if (IEngineDisplay* display = m_links.display) {
        display->CounterIntValue(TCounterId::Counter_Bonus_BonusChain_BestChainCount_Value, NewValue);
        display->TextInfomationValue(TTextInfoItem::Bonus_BonusChainBestCount, NewValue);
    }
}
