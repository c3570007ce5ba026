// Coins in and out, payout attribution (real-time and attributed "fixed" figures), highs, lows
// and holdings, the chain totals and the coin counters of the main window.

#include "capture/TForm_DataCapture.h"

#include "capture/CoinFigures.h"
#include "capture/EngineSignals.h"
#include "capture/ICaptureTools.h"
#include "capture/IExtrasLink.h"
#include "capture/IHistoryWindows.h"
#include "core/CaptureRecords.h"
#include "core/CaptureState.h"

#include <algorithm>

using namespace EngineSignals;

namespace {
// kLogCoinInFirst is logged for the first inserted coin of a game and kLogCoinIn for the rest; the
// two coin-out codes work the same way for the first attributed payout pulse of a game.
constexpr Word kLogCoinIn = 0x0001;
constexpr Word kLogCoinInFirst = 0x1001;
constexpr Word kLogCoinOut = 0x0002;
constexpr Word kLogCoinOutFirst = 0x1002;

// These return references so that CloseFixedFigures can both read and assign a record's attributed
// chain totals through one short name.
int& FixedContinuous(TGamesLogData_New_d1& r) { return r.CoinsContinuousTotal.Fixed_ContinuousTotal; }
int& FixedContinuous2nd(TGamesLogData_New_d1& r) { return r.CoinsContinuousTotal.Fixed_ContinuousTotal_2nd; }

// Exactly one signal bit of the four, or -1.
int SingleSignal(Word flags) {
    // Non-bonus bits are masked off first, so they never matter. Two bonus bits at once, such as
    // BIG|REG, match no case and give -1, and so does no bonus bit.
    switch (flags & SignalBit::AnyBonus) {
    case SignalBit::BIG: return kBIG;
    case SignalBit::REG: return kREG;
    case SignalBit::ART: return kART;
    case SignalBit::OPT: return kOPT;
    default: return -1;
    }
}
} // namespace

// Pushes the live real-time figures, and the attributed figures of the record still open at
// GamesLogDataCount, to the text window. Without a history link it does nothing.
void TForm_DataCapture::ShowCoinsInTextInfomationWindow() {
    if (IHistoryWindows* history = m_links.history) {
        history->TextInfomation_SetNewValues_Coins_Realtime(NowCoinsStatus, NowCoinsContinuousTotal);
        history->TextInfomation_SetNewValues_Coins_Fixed(GamesLogData[GamesLogDataCount], NowCoinsContinuousTotal);
    }
}

// Handles one inserted coin. It updates the real counters and the displays, then the attributed
// figures of the open record n, then the chain totals, and last the per-bonus coins got.
void TForm_DataCapture::CoinIn() {
    const int n = GamesLogDataCount;
    TCoinsValue_New_d1& C = NowCoinsStatus;
    ++C.TotalCoinIn;
    if (IEngineDisplay* display = m_links.display) {
        display->TextInfomationValue(TTextInfoItem::Coins_CoinIn, C.TotalCoinIn);
        display->CounterIntValue(TCounterId::Counter_Coins_TotalCoinIn, C.TotalCoinIn);
    }
    // InGame_InsertCoins is zeroed by GameStart, so after this increment it counts the coins of
    // the current game and its value is 1 on the first coin.
    ++C.InGame_InsertCoins;

    TGamesLogData_New_d1& R = GamesLogData[n];
    TCoinsFixedValue_New_d1& X = R.CoinsCount_Fixed;
    ++X.Fixed_TotalCoinIn;
    ++X.Fixed_InGame_InsertCoins;
    // Each bonus that was running when this game began loses one coin from its attributed
    // got-coins. The NowBonus field ends up with the last matching signal in kLowToHigh order.
    for (int s : kLowToHigh) {
        if (R.BonusFlag.StartOfGame & kFlag[s]) {
            --FixedGetCoins(X, s);
            X.Fixed_InBonus_GetCoins_NowBonus = FixedGetCoins(X, s);
        }
    }
    // The difference before this game's payout is the low point this coin can reach.
    const int low = X.Fixed_TotalCoinOut - X.Fixed_InGame_PayoutCoins - X.Fixed_TotalCoinIn;
    // Fixed_TotalCoinIn is already incremented here. With out 10, this game's payout 3 and in 20,
    // low is 10 - 3 - 20 = -13, and a lowest of -10 becomes -13.
    if (low < X.Fixed_Result_CoinsLowestCount)
        X.Fixed_Result_CoinsLowestCount = low;
    // Holding is the difference measured above the lowest point. With the numbers above it is 10 -
    // 20 - (-13) = 3.
    X.Fixed_NowHoldingCoinsCount = X.Fixed_TotalCoinOut - X.Fixed_TotalCoinIn - X.Fixed_Result_CoinsLowestCount;

    // The counter was just incremented, so a value of 1 means this is the game's first coin and it
    // logs with the First code.
    LogPinStateChange(NowGamesStatus.Total_AllStartGames, NowGamesStatus.Total_TotalGames,
                      C.InGame_InsertCoins == 1 ? kLogCoinInFirst : kLogCoinIn);
    // CoinOut makes the same call with (0, 1).
    if (m_links.tools)
        m_links.tools->CalcVirtualBalance(1, 0);

    TCoinsContinuousTotalValue_New_d1& T = NowCoinsContinuousTotal;
    // A coin in lowers an open chain's totals. The first total moves only while a bonus runs
    // (ChainOpenWait sets ClearRemainGames to -1 then), and the 2nd total also moves through the
    // wait games.
    if (T.AuthorizeAddCoins) {
        if (T.ClearRemainGames == -1)
            --T.Real_ContinuousTotal;
        --T.Real_ContinuousTotal_2nd;
    }

    // Running bonuses lose a coin from their got-coins. Bonuses that are not running have both of
    // their figures zeroed, so a finished bonus starts from 0 the next time it runs.
    for (int s : kLowToHigh) {
        if (NowBonusFlag & kFlag[s]) {
            --GetCoins(C, s);
            C.InBonus_GetCoins_NowBonus = GetCoins(C, s);
        } else {
            GetCoins(C, s) = 0;
            PayoutOnly(C, s) = 0;
        }
    }
    // With no bonus running, the NowBonus figures are cleared as well, since the loop above only
    // writes them for a running signal.
    if (!(NowBonusFlag & SignalBit::AnyBonus)) {
        C.InBonus_GetCoins_NowBonus = 0;
        C.InBonus_PayoutOnly_NowBonus = 0;
    }
    ShowCoinsInTextInfomationWindow();
}

// Handles one payout pulse. It updates the real counters and the chain, attributes the pulse to
// the game that owns the payout, and then raises the attributed running totals from that game up
// to the open record.
void TForm_DataCapture::CoinOut() {
    const int n = GamesLogDataCount;
    TCoinsValue_New_d1& C = NowCoinsStatus;
    ++C.TotalCoinOut;
    if (IEngineDisplay* display = m_links.display) {
        display->TextInfomationValue(TTextInfoItem::Coins_CoinOut, C.TotalCoinOut);
        display->CounterIntValue(TCounterId::Counter_Coins_TotalCoinOut, C.TotalCoinOut);
    }
    if (m_links.tools)
        m_links.tools->CalcVirtualBalance(0, 1);

    TCoinsContinuousTotalValue_New_d1& T = NowCoinsContinuousTotal;
    // This mirrors CoinIn: one coin out raises the open chain's totals under the same
    // ClearRemainGames rule.
    if (T.AuthorizeAddCoins) {
        if (T.ClearRemainGames == -1)
            ++T.Real_ContinuousTotal;
        ++T.Real_ContinuousTotal_2nd;
    }
    ++C.InGame_PayoutCoins;

    // A payout belongs to the game in progress at its first pulse until it closes.
    if (PayoutEndWaitCount == 0)
        PayoutGamesIndex = n;
    // The check above fixes the owner only when no payout is open, so pulses that keep arriving
    // after the next game starts still land in the older game's record.
    if (PayoutGamesIndex == n) {
        ++C.InGame_PayoutCoinsFixed;
        ++GamesLogData[n].CoinsCount_Fixed.Fixed_InGame_PayoutCoins;
        LogPinStateChange(NowGamesStatus.Total_AllStartGames, NowGamesStatus.Total_TotalGames,
                          C.InGame_PayoutCoinsFixed == 1 ? kLogCoinOutFirst : kLogCoinOut);
    } else {
        // The earlier game's record takes the pulse in both its real-time and its attributed
        // payout count. Its log entry carries that game's own counts, not the live ones.
        TGamesLogData_New_d1& P = GamesLogData[PayoutGamesIndex];
        ++P.CoinsCount_RealTime.InGame_PayoutCoinsFixed;
        ++P.CoinsCount_Fixed.Fixed_InGame_PayoutCoins;
        LogPinStateChange(P.GamesCount.Total_AllStartGames, P.GamesCount.Total_TotalGames, kLogCoinOut);
    }

    // Every pulse refills the wait. While the wait is non-zero, later pulses keep PayoutGamesIndex
    // as their owner.
    PayoutEndWaitCount = m_payoutEndWait;
    if (m_links.tools)
        m_links.tools->SignalCheckValueUpdate();

    // The real per-bonus got-coins and payout-only counts rise for each running bonus. NowBonus
    // keeps the last match in kLowToHigh order.
    for (int s : kLowToHigh) {
        if (NowBonusFlag & kFlag[s]) {
            ++GetCoins(C, s);
            ++PayoutOnly(C, s);
            C.InBonus_GetCoins_NowBonus = GetCoins(C, s);
            C.InBonus_PayoutOnly_NowBonus = PayoutOnly(C, s);
        }
    }

    // Each record holds running totals that OpenFixedFigures copies forward, so the pulse is added
    // to every record from the owner up to n. For example, with owner 5 and open game 7, records
    // 5, 6 and 7 each gain one coin out.
    for (int k = PayoutGamesIndex; k <= n; ++k) {
        TGamesLogData_New_d1& R = GamesLogData[k];
        TCoinsFixedValue_New_d1& X = R.CoinsCount_Fixed;
        ++X.Fixed_TotalCoinOut;
        const int diff = X.Fixed_TotalCoinOut - X.Fixed_TotalCoinIn;
        if (X.Fixed_Result_CoinsHighestCount < diff)
            X.Fixed_Result_CoinsHighestCount = diff;
        // The lowest count here is left unchanged because a coin out can only raise the
        // difference.
        X.Fixed_NowHoldingCoinsCount = diff - X.Fixed_Result_CoinsLowestCount;
        for (int s : kLowToHigh) {
            // The per-bonus attributed figures follow each record's own InGame flags, not the live
            // flags.
            if (R.BonusFlag.InGame & kFlag[s]) {
                ++FixedGetCoins(X, s);
                ++FixedPayoutOnly(X, s);
                X.Fixed_InBonus_GetCoins_NowBonus = FixedGetCoins(X, s);
                X.Fixed_InBonus_PayoutOnly_NowBonus = FixedPayoutOnly(X, s);
            }
        }
    }
    ShowCoinsInTextInfomationWindow();
}

void TForm_DataCapture::ShowTotalCoinCounter() {
    IEngineDisplay* display = m_links.display;
    if (!display)
        return;
    TCoinsValue_New_d1& C = NowCoinsStatus;
    // If no single bonus is shown, the counter keeps the overall difference.
    int value = TotalCoinDifference(C);
    // In a bonus the counter shows that bonus's coins, got or paid out as the model says.
    if (const int s = SingleSignal(CoinsInBonusShowMode); s >= 0) {
        // CoinsInBonusShowMode is set by MainCoinCounterMode, and SingleSignal turns it into an
        // index, or -1, which keeps the plain total.
        value = DataCaptureMachineConfig.BonusPinSetting[s].Job_BonusStart_ShowCoinCountType == bcaac_PayoutCountOnly
                    ? PayoutOnly(C, s)
                    : GetCoins(C, s);
    }
    display->CounterIntValue(TCounterId::Counter_Coins_TotalCoin, value);
}

void TForm_DataCapture::ShowPayoutRatio() {
    if (!m_links.display)
        return;
    const TCoinsValue_New_d1& C = NowCoinsStatus;
    // With no coins in, the display gets the -1000 marker instead of a division by zero.
    // Otherwise, for example, 150 out of 200 in gives 75.0, computed in double before narrowing to
    // float.
    const float ratio = C.TotalCoinIn < 1 ? -1000.0f : float(double(C.TotalCoinOut) / double(C.TotalCoinIn)) * 100.0f;
    m_links.display->RatioCounterValue(TCounterId::Counter_Coins_PayoutRatio, ratio);
}

// Each lowest, highest, best-holding and now-holding figure is stored and shown only when it
// changes. The chain display follows the chain's state, and the games-log window always gets the
// new status.
void TForm_DataCapture::CoinDisplays() {
    IEngineDisplay* display = m_links.display;
    IExtrasLink* extras = m_links.extras;
    TCoinsValue_New_d1& C = NowCoinsStatus;
    ShowTotalCoinCounter();
    ShowPayoutRatio();

    const int v = TotalCoinDifference(C);
    if (v < C.Result_CoinsLowestCount) {
        C.Result_CoinsLowestCount = v;
        if (display) {
            display->CounterIntValue(TCounterId::Counter_Coins_LowestTotalCoins, v);
            display->TextInfomationValue(TTextInfoItem::Coins_TotalLowestCoins, v);
        }
    }
    if (v > C.Result_CoinsHighestCount) {
        C.Result_CoinsHighestCount = v;
        if (display) {
            display->TextInfomationValue(TTextInfoItem::Coins_TotalBestCoins, v);
            display->CounterIntValue(TCounterId::Counter_Coins_HighestTotalCoins, v);
        }
        if (extras)
            extras->BouLink_UpdateCoinCount_HighestTotalCoin(v);
    }
    // The lowest count can be negative, so the subtraction is done in 64 bits and clamped. For
    // example, v = 5 with a lowest of -20 gives a holding of 25.
    const int holding = ClampToInt(std::int64_t(v) - C.Result_CoinsLowestCount);
    if (holding > C.Result_BestHoldingCoinsCount) {
        C.Result_BestHoldingCoinsCount = holding;
        if (display) {
            display->TextInfomationValue(TTextInfoItem::Coins_BestHoldingCoins, holding);
            display->CounterIntValue(TCounterId::Counter_Coins_BestHoldingCoins, holding);
        }
        if (extras)
            extras->BouLink_UpdateCoinCount_BestHoldingCoin(holding);
    }
    if (C.NowHoldingCoinsCount != holding) {
        C.NowHoldingCoinsCount = holding;
        if (display) {
            display->CounterIntValue(TCounterId::Counter_Coins_NowHoldingCoins, holding);
            display->TextInfomationValue(TTextInfoItem::Coins_NowHoldingCoins, holding);
        }
    }

    TCoinsContinuousTotalValue_New_d1& T = NowCoinsContinuousTotal;
    // While a bonus runs (-1), the first total is shown and its best is tracked. During the wait
    // games (> 0) only the 2nd total is shown and no best is kept.
    if (T.AuthorizeAddCoins && T.ClearRemainGames == -1) {
        if (display) {
            display->TextInfomation_SetNowCoinsContinuousTotalAndCreaRemainGames(T);
            display->CounterIntValue(TCounterId::Counter_Coins_NowCoinsContinuousTotal, T.Real_ContinuousTotal);
        }
        if (T.Real_ContinuousTotal > T.Real_Result_BestContinuousTotal) {
            T.Real_Result_BestContinuousTotal = T.Real_ContinuousTotal;
            if (display) {
                display->CounterIntValue(TCounterId::Counter_Coins_BestCoinsContinuousTotal,
                                         T.Real_Result_BestContinuousTotal);
                display->TextInfomationValue(TTextInfoItem::Coins_BestCoinsContinuousTotal,
                                             T.Real_Result_BestContinuousTotal);
            }
        }
        if (extras)
            extras->BouLink_UpdateCoinCount_NowContinuousCoin(T.Real_ContinuousTotal);
    } else if (T.AuthorizeAddCoins && T.ClearRemainGames > 0) {
        if (display) {
            display->TextInfomation_SetNowCoinsContinuousTotalAndCreaRemainGames(T);
            display->CounterIntValue(TCounterId::Counter_Coins_NowCoinsContinuousTotal, T.Real_ContinuousTotal_2nd);
        }
    }

    if (m_links.history)
        m_links.history->GamesLog_SetNowGamesStatus(NowGamesStatus, NowCoinsStatus, NowBonusStatus, true);
}

// A payout that outlived its game closes: the game it belongs to is handed on now, and the
// attributed figures of the games it ran into are closed again.
void TForm_DataCapture::PayoutClose() {
    const int n = GamesLogDataCount;
    const int p = PayoutGamesIndex;
    // No payout outlived its game, so GameStart has already handed on game n and nothing is left
    // to do.
    if (p == n)
        return;
    if (m_links.history)
        m_links.history->PayoutCount_PayoutCountAddData(p);
    if (m_links.display)
        m_links.display->CoinPayoutLog_RefreshPayoutCoinLog();
    if (IExtrasLink* extras = m_links.extras)
        extras->SubCounter_GamesCountUp_AutoCount(extras->SubCounter_CountUpTrigger_PayoutCount(n, p, true));

    // Each record from p to n takes the larger of p's highest and its own difference. Because k ==
    // p runs first, p's own highest is updated before later records read it. Each record then has
    // its attributed chain figures recomputed.
    for (int k = p; k <= n; ++k) {
        TCoinsFixedValue_New_d1& X = GamesLogData[k].CoinsCount_Fixed;
        const int diff = X.Fixed_TotalCoinOut - X.Fixed_TotalCoinIn;
        const int highestOfP = GamesLogData[p].CoinsCount_Fixed.Fixed_Result_CoinsHighestCount;
        X.Fixed_Result_CoinsHighestCount = highestOfP < diff ? diff : highestOfP;
        CloseFixedFigures(k);
    }
    // Later pulses are attributed to the open game again.
    PayoutGamesIndex = n;
}

// Sets record k's attributed chain totals, and the live attributed total, from k's payout and
// inserts and from the previous record. It also raises the live best when the result is higher.
void TForm_DataCapture::CloseFixedFigures(int k) {
    TGamesLogData_New_d1& R = GamesLogData[k];
    TCoinsFixedValue_New_d1& X = R.CoinsCount_Fixed;
    TCoinsContinuousTotalValue_New_d1& live = NowCoinsContinuousTotal;
    const Word startSignals = R.BonusFlag.StartOfGame & SignalBit::AnyBonus;
    const Word inGameSignals = R.BonusFlag.InGame & SignalBit::AnyBonus;

    // A bonus that started during this game: its coins count from this game's payout.
    if (startSignals == 0 && inGameSignals != 0) {
        // v stays 0 when the game's bonus bits do not name a single signal, or when the fix type
        // is neither of the two handled here. The chain totals below are then reset to 0.
        int v = 0;
        const int s = SingleSignal(inGameSignals);
        if (s >= 0) {
            const auto fixType = DataCaptureMachineConfig.BonusPinSetting[s].Job_BonusStart_GetCoinsFix_FixType;
            // For example, a payout of 30 with 3 inserted coins gives 30 with InGameGetCoins and
            // 27 with InGameGetCoinsMinusInsertCoins.
            if (fixType == InGameGetCoins || fixType == InGameGetCoinsMinusInsertCoins) {
                v = fixType == InGameGetCoins ? X.Fixed_InGame_PayoutCoins
                                              : X.Fixed_InGame_PayoutCoins - X.Fixed_InGame_InsertCoins;
                FixedGetCoins(X, s) = v;
                FixedPayoutOnly(X, s) = v;
            }
        }
        FixedContinuous(R) = v;
        FixedContinuous2nd(R) = v;
        live.Fixed_ContinuousTotal = v;
    }

    // Record 0 has no previous record, so it keeps only what the block above set.
    if (k > 0) {
        TGamesLogData_New_d1& P = GamesLogData[k - 1];
        // The 2nd total runs on from the previous record. For example, 50 before, 3 in and 10 paid
        // gives 57. It depends only on P and X, so calling it twice gives the same values.
        const auto accumulate = [&] {
            FixedContinuous2nd(R) = FixedContinuous2nd(P) - X.Fixed_InGame_InsertCoins + X.Fixed_InGame_PayoutCoins;
            FixedContinuous(R) = FixedContinuous2nd(R);
            live.Fixed_ContinuousTotal = FixedContinuous(R);
        };
        // A bonus already running when this game began carries the chain on.
        if (startSignals != 0)
            accumulate();
        if (P.CoinsContinuousTotal.AuthorizeAddCoins) {
            accumulate();
            // With no bonus at any point in this game, the first total drops to 0 while the 2nd
            // total carries the wait.
            if (inGameSignals == 0) {
                FixedContinuous(R) = 0;
                live.Fixed_ContinuousTotal = 0;
            }
            // The snapshot shows the wait ran out in this game, so both totals close at 0.
            if (R.CoinsContinuousTotal.ClearRemainGames == 0) {
                FixedContinuous(R) = 0;
                FixedContinuous2nd(R) = 0;
                live.Fixed_ContinuousTotal = 0;
            }
        }
    }

    // The live attributed total always ends equal to this record's first total, whichever branches
    // ran above.
    live.Fixed_ContinuousTotal = FixedContinuous(R);
    if (live.Fixed_Result_BestContinuousTotal < live.Fixed_ContinuousTotal)
        live.Fixed_Result_BestContinuousTotal = live.Fixed_ContinuousTotal;
}

// Copies the attributed figures of record n into n + 1 so that the running totals carry on. Record
// n + 1 must already be cleared, which GameStart does. Per-game counts and non-running bonus
// figures start at 0 in the new record.
void TForm_DataCapture::OpenFixedFigures(int n) {
    TGamesLogData_New_d1& R = GamesLogData[n];
    TGamesLogData_New_d1& N = GamesLogData[n + 1];
    TCoinsFixedValue_New_d1& X = R.CoinsCount_Fixed;
    TCoinsFixedValue_New_d1& Y = N.CoinsCount_Fixed;

    Y = X;
    Y.Fixed_InGame_InsertCoins = 0;
    Y.Fixed_InGame_PayoutCoins = 0;

    N.CoinsContinuousTotal.Fixed_Result_BestContinuousTotal = NowCoinsContinuousTotal.Fixed_Result_BestContinuousTotal;
    N.CoinsContinuousTotal.Fixed_ContinuousTotal = NowCoinsContinuousTotal.Fixed_ContinuousTotal;
    // The 2nd total of the new game is rebuilt from record n when CloseFixedFigures runs for it.
    N.CoinsContinuousTotal.Fixed_ContinuousTotal_2nd = 0;

    for (int s : kLowToHigh) {
        if (!(NowBonusFlag & kFlag[s])) {
            FixedGetCoins(Y, s) = 0;
            FixedPayoutOnly(Y, s) = 0;
        }
    }
    if (!(NowBonusFlag & SignalBit::AnyBonus)) {
        Y.Fixed_InBonus_GetCoins_NowBonus = 0;
        Y.Fixed_InBonus_PayoutOnly_NowBonus = 0;
    }

    // Record n's highest, lowest and best holding are closed with their final values first and
    // then copied, so the new record continues from them.
    const int diff = X.Fixed_TotalCoinOut - X.Fixed_TotalCoinIn;
    if (X.Fixed_Result_CoinsHighestCount < diff)
        X.Fixed_Result_CoinsHighestCount = diff;
    Y.Fixed_Result_CoinsHighestCount = X.Fixed_Result_CoinsHighestCount;

    // This is the same low point that CoinIn computes: the difference before this game's payout.
    const int low = X.Fixed_TotalCoinOut - X.Fixed_InGame_PayoutCoins - X.Fixed_TotalCoinIn;
    if (X.Fixed_Result_CoinsLowestCount > low)
        X.Fixed_Result_CoinsLowestCount = low;
    Y.Fixed_Result_CoinsLowestCount = X.Fixed_Result_CoinsLowestCount;

    Y.Fixed_NowHoldingCoinsCount = 0;
    X.Fixed_NowHoldingCoinsCount = X.Fixed_TotalCoinOut - (X.Fixed_TotalCoinIn + X.Fixed_Result_CoinsLowestCount);
    if (X.Fixed_Result_BestHoldingCoinsCount < X.Fixed_NowHoldingCoinsCount)
        X.Fixed_Result_BestHoldingCoinsCount = X.Fixed_NowHoldingCoinsCount;
    Y.Fixed_Result_BestHoldingCoinsCount = X.Fixed_Result_BestHoldingCoinsCount;
}

// Runs once per game start, and only while chain counting is enabled and a chain is open. A
// running bonus leaves ClearRemainGames at -1, so the wait is counted down only after the bonus
// ends.
void TForm_DataCapture::ChainCountdownAtGameStart() {
    TCoinsContinuousTotalValue_New_d1& T = NowCoinsContinuousTotal;
    if (!DataCaptureMachineConfig.BonusChainCountUPSetting.BonusChainCountUPEnabled || !T.AuthorizeAddCoins)
        return;
    ++T.GmaesCount;
    if (T.ClearRemainGames > 0)
        --T.ClearRemainGames;
    // Outside a bonus the first total is reset at every game start, while the 2nd total goes on
    // through the wait.
    if (!(NowBonusFlag & SignalBit::AnyBonus))
        T.Real_ContinuousTotal = 0;
    // Both -1 (a bonus is running) and a wait above 0 keep the chain open.
    if (T.ClearRemainGames != 0)
        return;
    // The wait after the last bonus ran out: the chain closes.
    T.AuthorizeAddCoins = false;
    T.GmaesCount = 0;
    T.Real_ContinuousTotal = 0;
    T.Real_ContinuousTotal_2nd = 0;
    if (IEngineDisplay* display = m_links.display) {
        display->TextInfomation_SetNowCoinsContinuousTotalAndCreaRemainGames(T);
        display->CounterIntValue(TCounterId::Counter_Coins_NowCoinsContinuousTotal, 0);
    }
    NowBonusStatus.BonusChainStatus.BonusChainIndex = 0;
    NowBonusStatus.BonusChainStatus.NowBonusChainCount = 0;
    BonusChainNowCountSetValue(0);
    if (m_links.extras)
        m_links.extras->BouLink_CountReset_OnlyNowContinuousCoinCount();
}

// Reacts only when a bonus bit differs between LastBonusFlag and NowBonusFlag. The XOR result is
// kept in the member XorBonusFlag.
void TForm_DataCapture::ChainOpenWait() {
    if (!DataCaptureMachineConfig.BonusChainCountUPSetting.BonusChainCountUPEnabled)
        return;
    XorBonusFlag = (LastBonusFlag ^ NowBonusFlag) & SignalBit::AnyBonus;
    if (XorBonusFlag == 0)
        return;
    TCoinsContinuousTotalValue_New_d1& T = NowCoinsContinuousTotal;
    // If any bonus is still on, even when another bonus just switched off, the chain stays open
    // with the -1 marker.
    if (NowBonusFlag & SignalBit::AnyBonus) {
        T.AuthorizeAddCoins = true;
        T.ClearRemainGames = -1;
    } else {
        // -1 marks a running bonus and a chain only closes when its wait runs down to 0: a wait
        // below zero from the file would keep the chain open for good.
        T.ClearRemainGames = std::max(0, DataCaptureMachineConfig.BonusChainCountUPSetting.ResetWaitGames);
    }
}

// The shown bonus ends up as the last running signal in kLowToHigh order whose setting asks for
// its coins to be shown. At most one flag is ever stored.
void TForm_DataCapture::MainCoinCounterMode() {
    CoinsInBonusShowMode = 0;
    for (int s : kLowToHigh)
        if ((NowBonusFlag & kFlag[s]) && DataCaptureMachineConfig.BonusPinSetting[s].Job_BonusStart_ShowGetCoinsInBonus)
            CoinsInBonusShowMode = kFlag[s];
    IEngineDisplay* display = m_links.display;
    if (!display)
        return;
    constexpr auto id = TCounterId::Counter_Coins_TotalCoin;
    constexpr auto caption = TCaptionLabelId::CaptionLabel_Coins_TotalCoin;
    const int s = SingleSignal(CoinsInBonusShowMode);
    // The normal mode is restored, along with the plain total and its caption, only when the
    // counter is not already normal, so repeated calls do nothing.
    if (CoinsInBonusShowMode == 0 || s < 0) {
        if (display->GetCounterInBonusType(id) != cibtNormal) {
            display->CounterInBonusType(id, cibtNormal);
            display->CounterIntValue(id, TotalCoinDifference(NowCoinsStatus));
            display->SetTextBonusMode(caption, cltbmNormal);
        }
        return;
    }
    // Both tables are indexed by the signal index that SingleSignal returns, in BIG, REG, ART, OPT
    // order.
    static constexpr TCounterInBonusType inBonus[4] = {cibtBIG, cibtREG, cibtART, cibtPayoutCheck};
    static constexpr TCaptionLabelTextBonusMode modes[4] = {cltbmBIG, cltbmREG, cltbmART, cltbmOPT};
    display->CounterInBonusType(id, inBonus[s]);
    ShowTotalCoinCounter();
    display->SetTextBonusMode(caption, modes[s]);
}

// Each running bonus has its shown games-log index moved to the open game n. A bonus that was seen
// within its keep count then chooses the caption mode, image and value of the bonus-got-coins
// counter.
void TForm_DataCapture::BonusGetCoinsCounterRefresh() {
    const int n = GamesLogDataCount;
    int* const shownIndex[4] = {&workBonusGetCoins_ShowGamesLogIndex_BIG, &workBonusGetCoins_ShowGamesLogIndex_REG,
                                &workBonusGetCoins_ShowGamesLogIndex_ART, &workBonusGetCoins_ShowGamesLogIndex_OPT};
    for (int s = kBIG; s <= kOPT; ++s)
        if (NowBonusFlag & kFlag[s])
            *shownIndex[s] = n;

    static constexpr TCaptionLabelTextBonusMode modes[4] = {cltbmBIG, cltbmREG, cltbmART, cltbmOPT};
    TCaptionLabelTextBonusMode wanted = cltbmNormal;
    int valueIndex = -1;
    int valueSignal = -1;
    // A later signal in kLowToHigh order overrides an earlier one, so among bonuses still inside
    // their window the last one wins. A negative index means the bonus has not been seen.
    for (int s : kLowToHigh) {
        const TBonusPinSetting& pin = DataCaptureMachineConfig.BonusPinSetting[s];
        const int i = *shownIndex[s];
        if (!pin.Job_BonusStart_ShowBonusGetCoinsCounter || i < 0)
            continue;
        // One keep window for both refreshes of a sample, from the first game of a play on: a
        // bonus last seen running in game i stays shown through game i + K, so a coin edge never
        // hides it early only for it to come back games later. 64-bit: K comes from the file.
        const qint64 K = pin.Job_BonusEnd_BonusGetCoinsCounter_ShowKeepCount;
        // For example, a bonus last seen running in game 10 with K = 3 stays shown while n is 10
        // through 13.
        if (qint64(n) <= qint64(i) + K) {
            wanted = modes[s];
            valueIndex = i;
            valueSignal = s;
        }
    }
    workBonusGetCoins_NowBonusMode = wanted;

    IEngineDisplay* display = m_links.display;
    constexpr auto id = TCounterId::Counter_Coins_BonusGetCoins;
    // The caption and image change only on a change of mode. images is indexed by the mode's enum
    // value.
    if (workBonusGetCoins_LastBonusMode != wanted) {
        static constexpr TCounterImageType images[5] = {citNormal, citAlwaysON, citBlinkON, citBlinkOFF,
                                                        citPayoutCheck};
        if (display) {
            display->SetTextBonusMode(TCaptionLabelId::CaptionLabel_Coins_BonusGetCoins, wanted);
            display->CounterImageType(id, images[wanted]);
        }
        workBonusGetCoins_LastBonusMode = wanted;
    }
    // The value is written on every call. It shows "---" when no bonus is in its window, and
    // otherwise the attributed got-coins of that bonus in record valueIndex.
    if (display) {
        display->CounterTextValue(id, valueSignal < 0 ? QStringLiteral("---")
                                                      : QString::number(FixedGetCoins(
                                                            GamesLogData[valueIndex].CoinsCount_Fixed, valueSignal)));
    }
}
