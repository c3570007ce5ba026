// Game starts: closing the record of the game that ended, opening the next, the game counts and
// the games-log-full stop.

#include "capture/TForm_DataCapture.h"

#include "capture/EngineSignals.h"
#include "capture/ICaptureTools.h"
#include "capture/IExtrasLink.h"
#include "capture/IHistoryWindows.h"
#include "capture/IUserPrompt.h"
#include "capture/TDateTimeNow.h"
#include "core/CaptureRecords.h"
#include "core/CaptureState.h"

#include <algorithm>
#include <utility>

using namespace EngineSignals;

// Returns false when the games log became full: capture is stopped and the run must end.
bool TForm_DataCapture::GameStart(Word D, std::uint8_t r) {
    IEngineDisplay* display = m_links.display;
    IHistoryWindows* history = m_links.history;
    ICaptureTools* tools = m_links.tools;
    IExtrasLink* extras = m_links.extras;

    // Record n is closed only while n is within the limit. When n is already past it, the block is
    // skipped and the full-log stop below runs again.
    const int n = GamesLogDataCount;
    if (n <= GamesLogDataCaptureLimitCount) {
        // The live status is stored into record n before CloseFixedFigures, which reads the
        // record's ClearRemainGames.
        TGamesLogData_New_d1& R = GamesLogData[n];
        R.DateTime = TDateTimeNow();
        R.GamesCount = NowGamesStatus;
        R.CoinsCount_RealTime = NowCoinsStatus;
        R.BonusCount = NowBonusStatus;
        R.CoinsContinuousTotal = NowCoinsContinuousTotal;

        CloseFixedFigures(n);
        if (history)
            history->TextInfomation_SetNewValues_Coins_Fixed(R, NowCoinsContinuousTotal);
        // The slot may hold a game of an earlier play: the new game starts from a clean record.
        GamesLogData[n + 1] = TGamesLogData_New_d1{};
        // This must follow the clear above: OpenFixedFigures copies record n into the cleared n +
        // 1.
        OpenFixedFigures(n);

        --workBonusGetCoins_ShowRemainGames;

        R.PinData = D;
        R.FixedSignalData = LastFixedSignalData;
        // The per-signal change counts are stored with the game and zeroed at the end of this
        // block for the next game.
        R.PinSignalChangeCount = *SignalChangeCount;
        R.BonusFlag.EndOfGame = NowBonusFlag;
        R.BonusStatus_InGames = NowBonusTypeFlag_InGames;

        if (display) {
            display->CoinChart_ChartCoinNowUpdating(true);
            display->CoinChart_ChartAddData(R.BonusFlag.EndOfGame, n, NowCoinsStatus.TotalCoinIn,
                                            NowCoinsStatus.TotalCoinOut);
            display->CoinChart_ChartCoinNowUpdating(false);
        }

        // A payout still running is handed on when it closes instead.
        if (PayoutEndWaitCount == 0) {
            if (history)
                history->PayoutCount_PayoutCountAddData(n);
            if (extras)
                extras->SubCounter_GamesCountUp_AutoCount(extras->SubCounter_CountUpTrigger_PayoutCount(n, n, false));
        }

        // The PayoutCount_IncCalcBaseGames call, the payout log's start index and the pin
        // monitor's payout log are all moved to game n.
        if (history)
            history->PayoutCount_IncCalcBaseGames(n, true);
        if (display)
            display->CoinPayoutLog_setStartLogIndex(n);
        if (tools)
            tools->PinMonitor_SetShowPayoutLog(n);

        // From here on, record n + 1 is the open game. Its StartOfGame and InGame flags begin as
        // the bonus flags live at its start.
        GamesLogDataCount = n + 1;
        TGamesLogData_New_d1& next = GamesLogData[n + 1];
        next.BonusFlag.NowStatus = NowBonusFlag;
        next.BonusFlag.StartOfGame = NowBonusFlag;
        next.BonusFlag.InGame = NowBonusFlag;
        next.BonusFlag.EndOfGame = 0;
        NowBonusTypeFlag_OnGameStart = NowBonusTypeFlag_InGames;
        next.BonusStatus_OnGameStart = NowBonusTypeFlag_OnGameStart;
        next.CoinsCount_RealTime.InGame_PayoutCoinsFixed = 0;
        NowCoinsStatus.InGame_InsertCoins = 0;
        NowCoinsStatus.InGame_PayoutCoins = 0;
        NowCoinsStatus.InGame_PayoutCoinsFixed = 0;

        // The chain countdown runs after the new record is open, so a chain that closes here does
        // so at the start of the new game.
        ChainCountdownAtGameStart();

        std::fill(std::begin(SignalChangeCount->ChangeCount), std::end(SignalChangeCount->ChangeCount), Word(0));
    }

    // For example, with limit L, closing record L makes the count L + 1, which exceeds L, so
    // capture stops and false is returned.
    if (GamesLogDataCount > GamesLogDataCaptureLimitCount) {
        StopCaptureLogFull(QStringLiteral("保存可能データ数をオーバーしました。\r\nデータ取得を停止します。"
                                          "\r\n\r\n・最大データ数：1,000,000データ"));
        return false;
    }

    if (tools)
        tools->SignalCheckValueUpdate();
    // NextGameStartWaitCount is reset to DetectLimit_NextGameStart.
    NextGameStartWaitCount = DetectLimit_NextGameStart;

    TGamesValue& G = NowGamesStatus;
    ++G.Total_AllStartGames;
    if (display) {
        display->CounterIntValue(TCounterId::Counter_Games_AllStartGames, G.Total_AllStartGames);
        display->TextInfomationValue(TTextInfoItem::Games_Total_AllStartGames, G.Total_AllStartGames);
    }

    // What this game counts into: the highest-priority running signal decides.
    const TXMLMachineConfigSetting& cfg = DataCaptureMachineConfig;
    bool countTotal = true;
    bool count1st = true;
    // With no bonus running, the total and 1st counts always rise and the 2nd follows its normal
    // setting. The last running signal in kLowToHigh order overrides all three.
    bool count2nd = cfg.GamesCountAdd_Normal_NowGames2nd;
    for (int s : kLowToHigh) {
        if (!(NowBonusFlag & kFlag[s]))
            continue;
        const TBonusPinSetting& pin = cfg.BonusPinSetting[s];
        countTotal = pin.Job_InBonus_CountUpTotalGames;
        count1st = pin.Job_InBonus_CountUpNowGames1st;
        count2nd = pin.Job_InBonus_CountUpNowGames2nd;
    }

    if (countTotal) {
        ++G.Total_TotalGames;
        if (display) {
            display->CounterIntValue(TCounterId::Counter_Games_TotalGames, G.Total_TotalGames);
            display->TextInfomationValue(TTextInfoItem::Games_TotalGames, G.Total_TotalGames);
        }
    }
    if (count1st) {
        ++G.NowGames_Games1st;
        ++G.Total_Games1st;
        if (display) {
            display->CounterIntValue(TCounterId::Counter_Games_NowGames1st, G.NowGames_Games1st);
            display->TextInfomationValue(TTextInfoItem::Games_NowGames1st, G.NowGames_Games1st);
            display->TextInfomationValue(TTextInfoItem::Games_Games1stToatl, G.Total_Games1st);
            display->BonusHitZoneNowGames(G.NowGames_Games1st);
        }
    }
    G.AtTheStart_Games1st = G.NowGames_Games1st;
    if (count2nd) {
        ++G.NowGames_Games2nd;
        ++G.Total_Games2nd;
        if (display) {
            display->CounterIntValue(TCounterId::Counter_Games_NowGames2nd, G.NowGames_Games2nd);
            display->TextInfomationValue(TTextInfoItem::Games_NowGames2nd, G.NowGames_Games2nd);
            display->TextInfomationValue(TTextInfoItem::Games_Games2ndTotal, G.Total_Games2nd);
        }
    }
    G.AtTheStart_Games2nd = G.NowGames_Games2nd;

    if (extras)
        extras->BouLink_GamesMessage(G);

    // A count below 0 (from a damaged file or a hand correction) still marks a section of the log.
    NowSectionOfBonusModeLog.GamesSection[std::clamp(G.NowGames_Games1st / 100, 0, 20)] |= NowBonusFlag;
    // The slump graph is rebuilt every 100 games of the 1st count, including at 0.
    if (G.NowGames_Games1st % 100 == 0 && display)
        display->MakeSlumpGraph();

    // The game counts for the state it began in: the highest-priority running signal, else normal.
    const std::pair<std::int32_t*, TTextInfoItem> modeTotals[5] = {
        {&G.ModeTotal_Normal, TTextInfoItem::Games_ModeNormalTotal},
        {&G.ModeTotal_BonusBIG, TTextInfoItem::Games_ModeBIGTotal},
        {&G.ModeTotal_BonusREG, TTextInfoItem::Games_ModeREGTotal},
        {&G.ModeTotal_BonusART, TTextInfoItem::Games_ModeARTTotal},
        {&G.ModeTotal_BonusOPT, TTextInfoItem::Games_ModeOPTTotal},
    };
    // Index 0 is the normal total, so a HighestRunning result of -1 selects it.
    const auto& [modeTotal, modeItem] = modeTotals[HighestRunning(NowBonusFlag) + 1];
    ++*modeTotal;
    if (display)
        display->TextInfomationValue(modeItem, *modeTotal);

    BonusRatioReCalcAll();
    if (cfg.BonusPinUseExpertMode)
        UpdateReleaseHoldCounters(r);
    if (tools)
        tools->PinMonitor_AutoClearCountDown();
    return true;
}

// For each signal, r lacking any of its check-pin bits reloads that signal's hold count from its
// setting. Otherwise the count steps down to -1 and stays there. For example, a count of 3 runs 2,
// 1, 0, -1.
void TForm_DataCapture::UpdateReleaseHoldCounters(std::uint8_t r) {
    const Word masks[4] = {SignalCheckPinBit.bitBIG, SignalCheckPinBit.bitREG, SignalCheckPinBit.bitART,
                           SignalCheckPinBit.bitOPT};
    std::int32_t* hold[4] = {&SignalOFF_HoldGamesCount.Hold_BIG, &SignalOFF_HoldGamesCount.Hold_REG,
                             &SignalOFF_HoldGamesCount.Hold_ART, &SignalOFF_HoldGamesCount.Hold_OPT};
    for (int s = kBIG; s <= kOPT; ++s) {
        if ((r & masks[s]) != masks[s])
            *hold[s] =
                DataCaptureMachineConfig.BonusPinSetting[s].ExpertMode_SignalOFF_Type_GamesStartSignalOFF_CheckCount;
        else if (*hold[s] >= 0)
            --*hold[s];
    }
}

// A log that cannot take another record stops capture; what was counted stays and can be saved.
void TForm_DataCapture::StopCaptureLogFull(const QString& text) {
    // The stop flag is set before capture is stopped, and before the caller's false return ends
    // the run.
    m_runStopped = true;
    DataCapture_Stop();
    if (m_links.tools)
        m_links.tools->SignalCheckEnd();
    if (m_links.prompt)
        m_links.prompt->ShowMsgDialog(mmdtError, QStringLiteral("保存可能データ数オーバー"), text);
}
