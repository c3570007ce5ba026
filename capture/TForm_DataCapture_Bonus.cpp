// Bonus starts and ends: counting (at signal ON, or judged after the bonus by its coins or
// games), chains, the bonus state words, the bonus log, game memos, and the bonus-start
// get-coins correction.

#include "capture/TForm_DataCapture.h"

#include "capture/EngineSignals.h"
#include "capture/ICaptureTools.h"
#include "capture/IExtrasLink.h"
#include "capture/IHistoryWindows.h"
#include "capture/TDateTimeNow.h"
#include "core/CaptureRecords.h"
#include "core/CaptureState.h"

#include <algorithm>
#include <utility>

using namespace EngineSignals;

namespace {
constexpr Word kLogBonusStart[4] = {0x1010, 0x1020, 0x1040, 0x1080};
constexpr Word kLogBonusEnd[4] = {0x2010, 0x2020, 0x2040, 0x2080};
const char* const kMemoSignal[4] = {"信号種別:BIG ", "信号種別:REG ", "信号種別:ART ", "信号種別:OPT "};
const char* const kMemoStartSuffix[4] = {"：開始 ", ":開始 ", ":開始 ", ":開始 "};

// Counter indexes 0 to 5 name the six bonus counters. Callers skip any other index: it counts
// nothing, blinks nothing and gives an empty memo caption.
bool ValidCounter(int k) { return k >= 0 && k <= 5; }

// A bonus is judged, meaning its counter is picked when it ends, only under the two after-check
// timings. OPT never is, and BonusStart and BonusEnd also force OPT's timing to signal ON.
bool IsJudged(const TBonusPinSetting& pin, int s) {
    return s != kOPT && (pin.CounterUpTimingType == bcatt_AfterCheckCoinsCount ||
                         pin.CounterUpTimingType == bcatt_AfterCheckElapsedGamesCount);
}

// Each signal has its own chain switch. Any s other than kBIG, kREG or kART reads the OPT switch.
bool ChainSwitch(const TBonusChainCountUPSetting& chain, int s) {
    switch (s) {
    case kBIG: return chain.CountUpEnabled_SignalBIG;
    case kREG: return chain.CountUpEnabled_SignalREG;
    case kART: return chain.CountUpEnabled_SignalART;
    default: return chain.CountUpEnabled_SignalOPT;
    }
}

// Puts the one-based counter number in the top four bits of a state word: k=0 gives 0x1000 and k=5
// gives 0x6000.
Word CounterNumberBits(int k) { return Word((k + 1) << 12); }
} // namespace

// The counters a judged bonus may count into show that it is being judged, and stop blinking.
void TForm_DataCapture::ShowJudgmentCandidates(const TBonusPinSetting& pin, TCounterImageType image) {
    IEngineDisplay* display = m_links.display;
    if (!display)
        return;
    // The games table is used for the games-count timing and the coin table for any other timing.
    // Entry j is shown on counter j, so every enabled threshold's counter is marked as a
    // candidate.
    const TCounterUpThresholdItem* candidates = pin.CounterUpTimingType == bcatt_AfterCheckElapsedGamesCount
                                                    ? pin.CounterUp_CheckGamesCount_Setting
                                                    : pin.CounterUp_CheckCoinCount_Setting;
    for (int j = 0; j < 6; ++j) {
        if (candidates[j].ThresholdEnable) {
            display->SetCounterBlinkMode(BonusValueCounter(j), cbtNormal, 0);
            display->CounterImageType(BonusValueCounter(j), image);
        }
    }
}

// When this returns false, BonusStart and BonusEnd return before anything changes. With a maximum
// of M, a count of M-1 still passes (record in slot M-1, marker in M), but a count of M stops
// capture.
bool TForm_DataCapture::BonusLogHasRoom() {
    // A record needs its own slot and the slot after it, which marks the end of the log.
    if (BonusLogDataCount + 1 <= kBonusLogMaxRecords)
        return true;
    StopCaptureLogFull(QStringLiteral("保存可能ボーナスデータ数をオーバーしました。\r\nデータ取得を停止します。"
                                      "\r\n\r\n・最大ボーナスデータ数：260,000データ"));
    return false;
}

// Fills slot BonusLogDataCount but never advances the count. BonusStart then adds one, and
// BonusEnd moves it through LinkBonusEndToStart. coinsAtEvent goes only into the games snapshot,
// while BonusCoinsCount is copied from NowCoinsStatus as it stands. At a start, that means the
// snapshot has the coins before the bonus and BonusCoinsCount has the bonus columns already
// zeroed.
void TForm_DataCapture::WriteBonusRecord(int s, bool start, Word D, Word F, const TCoinsValue_New_d1& coinsAtEvent,
                                         Word counterStatus) {
    const int n = BonusLogDataCount;
    TBonusLogData& B = BonusLogData[n];
    // Clears the whole slot so no field keeps a value from the end marker or an older record.
    B = TBonusLogData{};
    B.BonusLogIndex = n;
    B.DateTime = TDateTimeNow();
    B.SignalTypeFlag = kFlag[s];
    B.StartRecordFlag = start ? 1 : 0;
    B.GamesLogIndex = GamesLogDataCount;
    B.BonusStartIndex = start ? n : -1; // an end record is linked by LinkBonusEndToStart
    B.BonusEndIndex = start ? -1 : n;
    B.BonusCounterStatus = counterStatus;
    TGamesLogData_New_d1& G = B.GamesLog;
    G.GamesCount = NowGamesStatus;
    G.CoinsCount_RealTime = coinsAtEvent;
    G.BonusCount = NowBonusStatus;
    G.PinData = D;
    G.FixedSignalData = F;
    G.LastFixedSignalData = LastFixedSignalData;
    G.PinSignalChangeCount = *SignalChangeCount;
    G.BonusFlag.NowStatus = NowBonusFlag;
    G.BonusStatus_OnGameStart = NowBonusTypeFlag_OnGameStart;
    G.BonusStatus_InGames = NowBonusTypeFlag_InGames;
    B.NowSectionOfBonusModeLog = NowSectionOfBonusModeLog;
    const TCoinsValue_New_d1& C = NowCoinsStatus;
    TCoinsValue_New_d1& X = B.BonusCoinsCount;
    X.TotalCoinIn = C.TotalCoinIn;
    X.TotalCoinOut = C.TotalCoinOut;
    X.InBonus_GetCoins_NowBonus = C.InBonus_GetCoins_NowBonus;
    X.InBonus_GetCoins_BIG = C.InBonus_GetCoins_BIG;
    X.InBonus_GetCoins_REG = C.InBonus_GetCoins_REG;
    X.InBonus_GetCoins_ART = C.InBonus_GetCoins_ART;
    X.InBonus_GetCoins_OPT = C.InBonus_GetCoins_OPT;
    X.InBonus_PayoutOnly_NowBonus = C.InBonus_PayoutOnly_NowBonus;
    X.InBonus_PayoutOnly_BIG = C.InBonus_PayoutOnly_BIG;
    X.InBonus_PayoutOnly_REG = C.InBonus_PayoutOnly_REG;
    X.InBonus_PayoutOnly_ART = C.InBonus_PayoutOnly_ART;
    X.InBonus_PayoutOnly_OPT = C.InBonus_PayoutOnly_OPT;
    B.LastPinData = LastPinData;
    B.LastPinData_Backup = LastPinData_Backup;
    B.PinData = D;
    B.CoinsContinuousTotal = NowCoinsContinuousTotal;

    // The next slot becomes the end-of-log marker. Only these four fields are reset; the rest keep
    // what the slot held until WriteBonusRecord clears it for a real record.
    TBonusLogData& end = BonusLogData[n + 1];
    end.BonusLogIndex = -1;
    end.DateTime = 0;
    end.SignalTypeFlag = 0;
    end.StartRecordFlag = 0;
}

// Links the end record just written with its start record and closes the bonus in the log.
// A start index that names no record of this log (a snapshot from elsewhere, say) links nothing.
void TForm_DataCapture::LinkBonusEndToStart(int s, int endIndex, Word verdict, bool writeVerdict) {
    // StartIndex gives a reference, so the reset to -1 below closes signal s's open start even
    // when no link is made.
    std::int32_t& startIndex = StartIndex(BonusLog_StartIndex, s);
    if (startIndex >= 0 && startIndex < BonusLogDataCount) {
        BonusLogData[endIndex].BonusStartIndex = startIndex;
        BonusLogData[startIndex].BonusEndIndex = endIndex;
        if (writeVerdict)
            BonusLogData[startIndex].BonusCounterStatus = verdict;
    }
    // endIndex is the count caught before the end record was written, so this commits that record
    // and moves the count on by one.
    BonusLogDataCount = endIndex + 1;
    startIndex = -1;
    if (m_links.history)
        m_links.history->BonusLog_SetGridRenewFlag();
}

// The chain count rises only when this signal's chain switch is on and its start job does not
// disable the slump-graph separator. Otherwise the current count is only shown again. The best
// follows the current count: for example, now 3 with best 2 makes the best 3, and both counters
// blink four times.
void TForm_DataCapture::BonusChainCountUp(int s) {
    const TXMLMachineConfigSetting& cfg = DataCaptureMachineConfig;
    TBonusChainValue& chain = NowBonusStatus.BonusChainStatus;
    IEngineDisplay* display = m_links.display;
    if (ChainSwitch(cfg.BonusChainCountUPSetting, s) &&
        !cfg.BonusPinSetting[s].Job_BonusStart_DisabledSlumpGraphSeparator) {
        ++chain.NowBonusChainCount;
        if (display)
            display->SetCounterBlinkMode(TCounterId::Counter_Bonus_BonusChain_NowChainCount_Value, cbtBlinkCount, 4);
    }
    BonusChainNowCountSetValue(chain.NowBonusChainCount);
    if (chain.Result_BestBonusChainCount < chain.NowBonusChainCount) {
        chain.Result_BestBonusChainCount = chain.NowBonusChainCount;
        BonusChainBestCountSetValue(chain.Result_BestBonusChainCount);
        if (display)
            display->SetCounterBlinkMode(TCounterId::Counter_Bonus_BonusChain_BestChainCount_Value, cbtBlinkCount, 4);
    }
}

void TForm_DataCapture::BonusGameCountResets(bool reset1st, bool reset2nd) {
    // Resetting the first games count also starts a fresh record of 100-game sections, with
    // section 0 holding the current bonus flag so the bonus in progress shows there.
    if (reset1st) {
        NowGamesStatus.NowGames_Games1st = 0;
        NowSectionOfBonusModeLog = TBonusModeLog100Games{};
        NowSectionOfBonusModeLog.GamesSection[0] = NowBonusFlag;
    }
    if (reset2nd)
        NowGamesStatus.NowGames_Games2nd = 0;
}

// Gives no memo without a history link or with bonus text switched off. Each part has its own
// start and end switch, and parts are added in the order signal type, games 1st, games 2nd,
// result, then get coins at an end only. The memo is attached at Total_AllStartGames.
void TForm_DataCapture::AddBonusMemo(int s, bool start, int counter, bool judged, int judgedCounter) {
    IHistoryWindows* history = m_links.history;
    if (!history)
        return;
    const TGamesLogBonusAddTextSwitches sw = history->GamesLog_BonusAddTextSwitches();
    if (!sw.BonusAddText_Enabled)
        return;
    // An index outside the six counters gives an empty caption, so a start memo then has only the
    // suffix.
    const auto caption = [&](int k) {
        return ValidCounter(k) ? DataCaptureMachineConfig.BonusCounter.CounterSetting[k].CounterCaption : QString();
    };
    const bool signalType = start ? sw.BonusAddText_BonusStart_AddItem_BonusSignalType_Enabled
                                  : sw.BonusAddText_BonusEnd_AddItem_BonusSignalType_Enabled;
    const bool games1st = start ? sw.BonusAddText_BonusStart_AddItem_NowGames1st_Enabled
                                : sw.BonusAddText_BonusEnd_AddItem_NowGames1st_Enabled;
    const bool games2nd = start ? sw.BonusAddText_BonusStart_AddItem_NowGames2nd_Enabled
                                : sw.BonusAddText_BonusEnd_AddItem_NowGames2nd_Enabled;
    const bool result = start ? sw.BonusAddText_BonusStart_AddItem_BonusCaption_Enabled
                              : sw.BonusAddText_BonusEnd_AddItem_BonusJudgmentResult_Enabled;
    QString text;
    if (signalType)
        text += QString::fromUtf8(kMemoSignal[s]);
    if (games1st)
        text += QStringLiteral("ボーナス間1:%1G ").arg(NowGamesStatus.NowGames_Games1st);
    if (games2nd)
        text += QStringLiteral("ボーナス間2:%1G ").arg(NowGamesStatus.NowGames_Games2nd);
    // Four results: judging began, counted start, judged end (a caption, or the failed text when
    // judgedCounter is negative), and counted end.
    if (result) {
        if (start && judged)
            text += QStringLiteral("ボーナス判断開始 ");
        else if (start)
            text += caption(counter) + QString::fromUtf8(kMemoStartSuffix[s]);
        else if (judged)
            text += QStringLiteral("ボーナス判断終了:") +
                    (judgedCounter < 0 ? QStringLiteral("条件未達 ") : caption(judgedCounter) + QStringLiteral(" "));
        else
            text += caption(counter) + QStringLiteral(":終了 ");
    }
    if (!start && sw.BonusAddText_BonusEnd_AddItem_BonusGetCoins_Enabled)
        text += QStringLiteral("獲得枚数:%1枚 ").arg(NowCoinsStatus.InBonus_GetCoins_NowBonus);
    history->GamesLog_GamesLogMemo_AddBonusText(NowGamesStatus.Total_AllStartGames, text);
}

// Returns false only when the bonus log is full, and then changes nothing. The order matters:
// state words first, then the memo, the start record, count resets, and last the get-coins
// correction, which writes into the record just made.
bool TForm_DataCapture::BonusStart(int s, Word D, Word F) {
    if (!BonusLogHasRoom())
        return false;
    TBonusPinSetting& pin = DataCaptureMachineConfig.BonusPinSetting[s];
    const TXMLMachineConfigSetting& cfg = DataCaptureMachineConfig;
    IEngineDisplay* display = m_links.display;
    IExtrasLink* extras = m_links.extras;
    TBonusChainValue& chain = NowBonusStatus.BonusChainStatus;
    const Word X = kFlag[s];

    LogPinStateChange(NowGamesStatus.Total_AllStartGames, NowGamesStatus.Total_TotalGames, kLogBonusStart[s]);
    // pin is a reference into the machine config, so forcing OPT to signal ON stays in the
    // settings.
    if (s == kOPT)
        pin.CounterUpTimingType = bcatt_SignalOn;
    const bool judged = IsJudged(pin, s);
    const int k = pin.CounterUp_SignalOn_UpCounterIndex;

    // The signal-ON path counts the configured counter at once and keeps that counter's number in
    // the state words for the whole bonus.
    if (!judged) {
        // A counter index outside the six counters counts nothing.
        if (ValidCounter(k)) {
            ++NowBonusStatus.BonusCount[k];
            BonusValueSetNewValue(k, NowBonusStatus.BonusCount[k]);
            if (display) {
                // Blink type 1 blinks the set count plus one, so a setting of 0 blinks once.
                switch (pin.CounterUp_SignalOn_CounterBlinkTypeIndex) {
                case 0: display->SetCounterBlinkMode(BonusValueCounter(k), cbtAlwaysBlink, 0); break;
                case 1:
                    display->SetCounterBlinkMode(BonusValueCounter(k), cbtBlinkCount,
                                                 pin.CounterUp_SignalOn_CounterBlinkCount + 1);
                    break;
                case 2: display->SetCounterBlinkMode(BonusValueCounter(k), cbtAlwaysON, 0); break;
                default: display->SetCounterBlinkMode(BonusValueCounter(k), cbtNormal, 0); break;
                }
            }
        }
        // With chain counting off, every bonus begins a new chain of one.
        if (cfg.BonusChainCountUPSetting.BonusChainCountUPEnabled) {
            ++chain.BonusChainIndex;
            BonusChainCountUp(s);
        } else {
            chain.BonusChainIndex = 1;
            chain.NowBonusChainCount = 1;
            BonusChainNowCountSetValue(1);
        }
        // The extras link gets the configured index even when it is outside 0 to 5; judged bonuses
        // send -1.
        if (extras)
            extras->BouLink_BonusStartMessage(k);
        NowBonusFlag |= X;
        if (ValidCounter(k)) {
            // The low 12 bits keep the signal bits, and the top four take the counter number. For
            // example, k=1 puts 0x2000 there, and the signal's in-games word holds only that
            // number.
            NowBonusFlag = Word((NowBonusFlag & 0x0FFF) | CounterNumberBits(k));
            TypeWord(NowBonusTypeFlag_InGames, s) = CounterNumberBits(k);
        } else {
            TypeWord(NowBonusTypeFlag_InGames, s) = 0;
        }
    } else {
        // The judged path shows the candidate counters with the payout-check image and advances
        // the chain index. The chain count waits for the verdict in BonusEnd.
        ShowJudgmentCandidates(pin, citPayoutCheck);
        if (cfg.BonusChainCountUPSetting.BonusChainCountUPEnabled) {
            ++chain.BonusChainIndex;
        } else {
            chain.BonusChainIndex = 1;
            chain.NowBonusChainCount = 1;
            BonusChainNowCountSetValue(1);
        }
        if (extras)
            extras->BouLink_BonusStartMessage(-1);
        // BonusEnd later finds CounterStatus::Judging in the games log and replaces it with the
        // verdict.
        NowBonusFlag |= X | SignalBit::Judging;
        TypeWord(NowBonusTypeFlag_InGames, s) = CounterStatus::Judging;
    }

    // A negative count (a damaged play file) marks the first section, as a game start does.
    NowSectionOfBonusModeLog.GamesSection[std::clamp(NowGamesStatus.NowGames_Games1st / 100, 0, 20)] |= NowBonusFlag;
    // The memo comes before the resets at the end, so it shows the games since the previous bonus.
    AddBonusMemo(s, true, k, judged, -1);

    // The start record: the coins as they stood, then the bonus's own columns start from 0.
    StartIndex(BonusLog_StartIndex, s) = BonusLogDataCount;
    // Copies the coins before the bonus columns are zeroed; the start record's snapshot keeps
    // these, while its BonusCoinsCount gets the zeros.
    TCoinsValue_New_d1& C = NowCoinsStatus;
    const TCoinsValue_New_d1 coinsAtStart = C;
    C.InBonus_GetCoins_NowBonus = 0;
    C.InBonus_PayoutOnly_NowBonus = 0;
    GetCoins(C, s) = 0;
    PayoutOnly(C, s) = 0;
    // A negative ClearRemainGames leaves the real continuous total as it is.
    if (NowCoinsContinuousTotal.ClearRemainGames >= 0)
        NowCoinsContinuousTotal.Real_ContinuousTotal = NowCoinsContinuousTotal.Real_ContinuousTotal_2nd;
    // The record's counter status is the state word just set: the counter number, 0 or Judging.
    WriteBonusRecord(s, true, D, F, coinsAtStart, TypeWord(NowBonusTypeFlag_InGames, s));
    ++BonusLogDataCount;

    // Marks the game slot being filled now as containing this signal's bonus.
    GamesLogData[GamesLogDataCount].BonusFlag.InGame |= X;
    if (m_links.history)
        m_links.history->BonusLog_SetGridRenewFlag();
    // Resets come after the memo and the record, so both keep the counts from before the reset.
    BonusGameCountResets(pin.Job_BonusStart_ResetNowGames1st, pin.Job_BonusStart_ResetNowGames2nd);
    // OPT gets no correction. The correction reaches the start record through the start index set
    // above, so it must follow WriteBonusRecord.
    if (s != kOPT)
        BonusStartGetCoinsFix(s);
    return true;
}

// The counter a judged bonus counts into, -1 when its condition failed: the entry of the
// highest threshold its value reaches (the table stands largest first).
int TForm_DataCapture::BonusJudgment(int s) const {
    // s indexes three-entry tables here, so it must be below 3; IsJudged keeps OPT out.
    const TBonusPinSetting& pin = DataCaptureMachineConfig.BonusPinSetting[s];
    const TBonusTypeJudgmentItem* const coinTables[3] = {BonusTypeJudgmentTable_BIG_CoinCount,
                                                         BonusTypeJudgmentTable_REG_CoinCount,
                                                         BonusTypeJudgmentTable_ART_CoinCount};
    const TBonusTypeJudgmentItem* const gamesTables[3] = {BonusTypeJudgmentTable_BIG_GamesCount,
                                                          BonusTypeJudgmentTable_REG_GamesCount,
                                                          BonusTypeJudgmentTable_ART_GamesCount};
    const TBonusTypeJudgmentItem* table = nullptr;
    int value = 0;
    // The games value is the number of games logged since the start record. A start index outside
    // the log fails the judgment.
    if (pin.CounterUpTimingType == bcatt_AfterCheckElapsedGamesCount) {
        const int start = StartIndex(std::as_const(BonusLog_StartIndex), s);
        if (start < 0 || start >= BonusLogDataCount)
            return -1;
        table = gamesTables[s];
        value = GamesLogDataCount - BonusLogData[start].GamesLogIndex;
    } else {
        // Coins are read as get coins or payout only, as the check type says; any other check type
        // fails.
        TCoinsValue_New_d1& C = NowCoinsStatus;
        if (pin.CounterUpAfterCheckType == bcaac_GetCoinsCount)
            value = GetCoins(C, s);
        else if (pin.CounterUpAfterCheckType == bcaac_PayoutCountOnly)
            value = PayoutOnly(C, s);
        else
            return -1;
        table = coinTables[s];
    }
    // Walks from entry 5 down to 0 and overwrites k at each threshold reached, so the lowest entry
    // reached wins. With thresholds {300,200,100,50,0,0} and a value of 250, entries 5 to 1 pass
    // and entry 0 fails, so entry 1's counter is returned.
    int k = -1;
    for (int i = 5; i >= 0; --i)
        if (value >= table[i].Threshold)
            k = table[i].CounterIndex;
    return k;
}

// n is caught before writing, so the end record goes into slot n and LinkBonusEndToStart gets that
// slot. D is passed on to ReCheckAfterBonusEnd.
bool TForm_DataCapture::BonusEnd(int s, Word& D, Word F) {
    if (!BonusLogHasRoom())
        return false;
    TBonusPinSetting& pin = DataCaptureMachineConfig.BonusPinSetting[s];
    const TXMLMachineConfigSetting& cfg = DataCaptureMachineConfig;
    IEngineDisplay* display = m_links.display;
    IExtrasLink* extras = m_links.extras;
    TBonusChainValue& chain = NowBonusStatus.BonusChainStatus;
    const Word X = kFlag[s];
    const int n = BonusLogDataCount;

    LogPinStateChange(NowGamesStatus.Total_AllStartGames, NowGamesStatus.Total_TotalGames, kLogBonusEnd[s]);
    if (s == kOPT)
        pin.CounterUpTimingType = bcatt_SignalOn;

    // The signal-ON path stops the counter blinking, writes the end record with the current state
    // word and links it without a verdict, so the start record keeps its status.
    if (!IsJudged(pin, s)) {
        const int k = pin.CounterUp_SignalOn_UpCounterIndex;
        if (ValidCounter(k) && display)
            display->SetCounterBlinkMode(BonusValueCounter(k), cbtNormal, 0);
        if (extras)
            extras->BouLink_BonusEndMessage(k);
        AddBonusMemo(s, false, k, false, -1);
        WriteBonusRecord(s, false, D, F, NowCoinsStatus, TypeWord(NowBonusTypeFlag_InGames, s));
        NowBonusFlag &= Word(~X);
        TypeWord(NowBonusTypeFlag_InGames, s) = 0;
        LinkBonusEndToStart(s, n, 0, false);
        BonusGameCountResets(pin.Job_BonusEnd_ResetNowGames1st, pin.Job_BonusEnd_ResetNowGames2nd);
        if (s != kOPT)
            ReCheckAfterBonusEnd(s, D);
        return true;
    }

    // The candidates go back to the normal image before the verdict is shown.
    ShowJudgmentCandidates(pin, citNormal);
    const int k = BonusJudgment(s);
    const bool judgedInto = k >= 0;
    if (judgedInto) {
        ++NowBonusStatus.BonusCount[k];
        BonusValueSetNewValue(k, NowBonusStatus.BonusCount[k]);
        if (display)
            display->SetCounterBlinkMode(BonusValueCounter(k), cbtBlinkCount,
                                         pin.CounterUp_CheckCoinCount_CounterBlinkCount + 1);
    }
    // With chain counting off, the chain count is 1 for a counted bonus and 0 for a failed one.
    // With it on, a failed bonus leaves the chain as it stands; its index already rose at the
    // start.
    if (!cfg.BonusChainCountUPSetting.BonusChainCountUPEnabled) {
        chain.BonusChainIndex = 1;
        chain.NowBonusChainCount = judgedInto ? 1 : 0;
    } else if (judgedInto) {
        BonusChainCountUp(s);
    }
    BonusChainNowCountSetValue(chain.NowBonusChainCount);
    if (extras)
        extras->BouLink_BonusEndMessage(k);
    // judged is true, so the memo's caption comes from the verdict k, not from the signal-ON
    // counter.
    AddBonusMemo(s, false, pin.CounterUp_SignalOn_UpCounterIndex, true, k);

    // The verdict replaces "being judged" in the games of the bonus, newest first.
    const Word V = judgedInto ? Word(CounterNumberBits(k) | CounterStatus::Judged) : CounterStatus::Failed;
    TypeWord(NowBonusTypeFlag_InGames, s) = V;
    int h = -1;
    // Starts at the game slot being filled and walks back while either word of a game still says
    // Judging. h ends at the oldest game replaced, or -1 if the current game had none.
    for (int idx = GamesLogDataCount; idx >= 0; --idx) {
        TGamesLogData_New_d1& R = GamesLogData[idx];
        bool replaced = false;
        if (TypeWord(R.BonusStatus_InGames, s) & CounterStatus::Judging) {
            TypeWord(R.BonusStatus_InGames, s) = V;
            replaced = true;
        }
        if (TypeWord(R.BonusStatus_OnGameStart, s) & CounterStatus::Judging) {
            TypeWord(R.BonusStatus_OnGameStart, s) = V;
            replaced = true;
        }
        if (!replaced)
            break;
        h = idx;
    }

    // A ＳＩＮ bonus: the games played while it was judged count as games after all.
    const bool sin = judgedInto && s != kART && cfg.BonusCounter.CounterSetting[k].CounterContentTypeIndex == 10;
    // Method 2 renumbers the judged games, and methods 1 and 2 both keep the game counts (see
    // keepCounts).
    const int sinMethod = pin.Job_BonusEnd_PayoutCount_BonusSIN_ProcessingMethodType;
    // Games after h continue counting from game h. With h=100 and N=104, slots 101 to 103 get the
    // base plus 1 to 3, and the running counts rise by M=4.
    if (sin && sinMethod == 2 && h != -1) {
        const int N = GamesLogDataCount;
        const TGamesValue base = GamesLogData[h].GamesCount;
        for (int idx = h + 1, m = 1; idx <= N - 1; ++idx, ++m) {
            TGamesValue& g = GamesLogData[idx].GamesCount;
            g.Total_TotalGames = base.Total_TotalGames + m;
            g.NowGames_Games1st = base.NowGames_Games1st + m;
            g.Total_Games1st = base.Total_Games1st + m;
            g.AtTheStart_Games1st = base.AtTheStart_Games1st + m;
        }
        // h can equal N, which would give 0, so at least one game is added.
        const int M = std::max(N - h, 1);
        NowGamesStatus.Total_TotalGames += M;
        NowGamesStatus.NowGames_Games1st += M;
        NowGamesStatus.Total_Games1st += M;
        NowGamesStatus.AtTheStart_Games1st += M;
    }
    if (m_links.history)
        m_links.history->GamesLog_DataRenew();

    // The end record is written after the games-log rewrite and carries the verdict word V.
    WriteBonusRecord(s, false, D, F, NowCoinsStatus, V);
    // Clears both this signal's bit and the judging bit.
    NowBonusFlag &= Word(~(X | SignalBit::Judging));
    // The verdict is also written into the start record's counter status.
    LinkBonusEndToStart(s, n, V, true);

    // Counts are kept for a failed bonus when the no-reset setting is on, and for a SIN bonus
    // under method 1 or 2.
    const bool keepCounts = (pin.Job_BonusEnd_PayoutCount_NotReadched_NoReset && !judgedInto) ||
                            (sin && (sinMethod == 1 || sinMethod == 2));
    if (!keepCounts)
        BonusGameCountResets(pin.Job_BonusEnd_ResetNowGames1st, pin.Job_BonusEnd_ResetNowGames2nd);
    // The state word is cleared only after the record and the link have used V.
    TypeWord(NowBonusTypeFlag_InGames, s) = 0;
    ReCheckAfterBonusEnd(s, D);
    return true;
}

// The coins the bonus-start game already paid count into the bonus, as the model says.
void TForm_DataCapture::BonusStartGetCoinsFix(int s) {
    // Fix types: payout for both G and Q; payout minus inserted coins for G with the payout alone
    // for Q (15 paid, 3 inserted gives G=12, Q=15); or a set value for G with Q floored at 0 (-5
    // gives Q=0). Any other type returns with nothing changed.
    const TBonusPinSetting& pin = DataCaptureMachineConfig.BonusPinSetting[s];
    TCoinsValue_New_d1& C = NowCoinsStatus;
    int G = 0;
    int Q = 0;
    switch (pin.Job_BonusStart_GetCoinsFix_FixType) {
    case InGameGetCoins: G = Q = C.InGame_PayoutCoinsFixed; break;
    case InGameGetCoinsMinusInsertCoins:
        G = C.InGame_PayoutCoinsFixed - C.InGame_InsertCoins;
        Q = C.InGame_PayoutCoinsFixed;
        break;
    case SpecifiedValue:
        G = pin.Job_BonusStart_GetCoinsFix_SpecifiedValue;
        Q = std::max(G, 0);
        break;
    default: return;
    }
    TGamesLogData_New_d1& R = GamesLogData[GamesLogDataCount];
    // Writes the same values into the live coins and the current game's real-time snapshot,
    // replacing the zeros BonusStart set.
    for (TCoinsValue_New_d1* c : {&C, &R.CoinsCount_RealTime}) {
        c->InBonus_GetCoins_NowBonus = G;
        GetCoins(*c, s) = G;
        c->InBonus_PayoutOnly_NowBonus = Q;
        PayoutOnly(*c, s) = Q;
    }
    TCoinsContinuousTotalValue_New_d1& T = NowCoinsContinuousTotal;
    // alone holds when this signal's bit is the only bonus bit set. Continuous totals change only
    // then.
    const bool alone = (NowBonusFlag & SignalBit::AnyBonus) == kFlag[s];
    if (alone) {
        // A ClearRemainGames below 1 starts both real totals from G; otherwise the first is
        // restored from the second.
        if (T.ClearRemainGames < 1) {
            T.Real_ContinuousTotal = G;
            T.Real_ContinuousTotal_2nd = G;
        } else {
            T.Real_ContinuousTotal = T.Real_ContinuousTotal_2nd;
        }
        R.CoinsContinuousTotal.Real_ContinuousTotal = T.Real_ContinuousTotal;
        R.CoinsContinuousTotal.Real_ContinuousTotal_2nd = T.Real_ContinuousTotal_2nd;
    }
    const int start = StartIndex(BonusLog_StartIndex, s);
    // Slot 0 of the fix values holds the total and slot s+1 holds the signal's own value. For
    // example, s=1 gives {G,0,G,0,0}.
    if (start >= 0 && start < BonusLogDataCount) {
        std::int32_t* fix = BonusLogData[start].GetCoinsFixValue;
        std::fill(fix, fix + 5, 0);
        fix[0] = G;
        fix[s + 1] = G;
    }
    // The current game's fixed columns take the same G and Q.
    TCoinsFixedValue_New_d1& X = R.CoinsCount_Fixed;
    X.Fixed_InBonus_GetCoins_NowBonus = G;
    FixedGetCoins(X, s) = G;
    X.Fixed_InBonus_PayoutOnly_NowBonus = Q;
    FixedPayoutOnly(X, s) = Q;
    if (alone) {
        T.Fixed_ContinuousTotal = G;
        T.Fixed_ContinuousTotal_2nd = G;
        R.CoinsContinuousTotal.Fixed_ContinuousTotal = G;
        R.CoinsContinuousTotal.Fixed_ContinuousTotal_2nd = G;
        // The best fixed continuous total rises to G when G exceeds it.
        if (T.Fixed_Result_BestContinuousTotal < G)
            T.Fixed_Result_BestContinuousTotal = G;
    }
    if (m_links.history)
        m_links.history->TextInfomation_SetNewValues_Coins_Fixed(R, T);
}
