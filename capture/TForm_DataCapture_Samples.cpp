// The per-sample path: raw word and forced signals, debounce, the countdowns, and the change
// step that runs only when the debounced pin word changes.

#include "capture/TForm_DataCapture.h"

#include "capture/EngineSignals.h"
#include "capture/ICaptureTools.h"
#include "capture/IExtrasLink.h"
#include "core/CaptureState.h"

using namespace EngineSignals;

namespace {
// Runs once per raw sample. Forced bonus signals are merged into the raw word, raw changes are
// logged and the word is debounced line by line. The wait countdowns then advance, and
// PinChangeStep handles coin and bonus edges only when the debounced word differs from
// LastPinData. EndOfSampleStep commits the new word, fixed signals and bonus flag as the previous
// values. When a step returns early, LastPinData is unchanged, so the same change is met again on
// the next sample.
constexpr Word kDebounceCountCap = 8192;
constexpr Word kChangeCountCap = 200;
} // namespace

// Returns false when the run must end at once (capture was stopped inside this sample).
bool TForm_DataCapture::ProcessSample(std::uint8_t r) {
    Word W = r;
    const Word forced = workBonusFlagForcedOn;
    // Also runs on the first sample after forcing ends, so the monitor sees the unforced word
    // once. Each forced signal's configured pin bit is replaced by its forced bit.
    if (forced != 0 || forced != workLastBonusFlagForcedOn) [[unlikely]] {
        if (forced & SignalBit::BIG)
            W = Word((W & ~SignalCheckPinBit.bitBIG) | PinBit::ForcedBIG);
        if (forced & SignalBit::REG)
            W = Word((W & ~SignalCheckPinBit.bitREG) | PinBit::ForcedREG);
        if (forced & SignalBit::ART)
            W = Word((W & ~SignalCheckPinBit.bitART) | PinBit::ForcedART);
        if (forced != workLastBonusFlagForcedOn) {
            workLastBonusFlagForcedOn = forced;
            if (m_links.tools)
                m_links.tools->PinMonitor_ShowPinData_Original(W);
        }
    }
    if (W != LastPinData_USBOriginalData || !m_rawSampleSeen) [[unlikely]]
        RawWordChanged(W);

    // Debounce. Lines that agree with the debounced word and have no count running keep their
    // bit, so a quiet sample costs one comparison.
    Word D;
    if ((((W ^ LastPinData) & 0xFF) | m_debouncePendingMask) == 0) [[likely]]
        D = Word(LastPinData & 0xFF);
    else
        D = DebounceSlow(W);

    // Countdowns.
    if (NextGameStartWaitCount > 0)
        --NextGameStartWaitCount;
    // The payout is closed only on the sample that takes the count from 1 to 0.
    if (PayoutEndWaitCount > 0) {
        --PayoutEndWaitCount;
        if (PayoutEndWaitCount == 0) [[unlikely]]
            PayoutClose();
    }
    // Checked after the decrement, so this fires on the sample that takes the wait from 2 to 1.
    if (NextGameStartWaitCount == 1) [[unlikely]] {
        if (m_links.extras)
            m_links.extras->BouLink_UpdateCoinCount_TotalCoinIn(NowCoinsStatus.TotalCoinIn);
    }

    if (D != LastPinData) [[unlikely]] {
        PinChangeStep(D, r);
        if (m_runStopped)
            return false;
    }
    return true;
}

void TForm_DataCapture::RawWordChanged(Word W) {
    // Until the first sample the previous raw word counts as every line OFF, so a first sample
    // with every line OFF logs nothing (and one with every line ON is a real sample, not "none").
    if (!m_rawSampleSeen) {
        LastPinData_USBOriginalData = 0xFF;
        m_rawSampleSeen = true;
    }
    if (W != LastPinData_USBOriginalData) {
        if (m_links.tools) {
            m_links.tools->PinMonitor_ShowPinData_Original(W);
            const Word diff = Word((W ^ LastPinData_USBOriginalData) & 0xFC);
            for (int b = 2; b <= 7; ++b) {
                const Word m = Word(1u << b);
                if (!(diff & m))
                    continue;
                const Word code = Word((b + 1) | ((W & m) ? 0xA000 : 0x9000));
                m_links.tools->PinStateChangeDataAdd(NowGamesStatus.Total_AllStartGames,
                                                     NowGamesStatus.Total_TotalGames, code);
            }
        }
    }
    LastPinData_USBOriginalData = Byte(W & 0xFF);
}

// Works only on lines that differ from the debounced word or still have a count running. A
// differing line counts up, capped at 8192, and flips once the count passes its threshold:
// OnThreshold when the new bit is clear, OffThreshold when it is set. With threshold 10 the flip
// comes on the 11th differing sample in a row. A line that returns to its debounced value has its
// count cleared.
Word TForm_DataCapture::DebounceSlow(Word W) {
    const Word work = Word(((W ^ LastPinData) & 0xFF) | m_debouncePendingMask);
    Word D = Word(LastPinData & 0xFF & ~work);
    const bool expert = DataCaptureMachineConfig.BonusPinUseExpertMode;
    for (int i = 0; i < 8; ++i) {
        const Word m = Word(1u << i);
        if (!(work & m))
            continue;
        TPinDataDelayChangeCount& E = PinDataDelayChangeCount[i];
        const Word oldBit = LastPinData & m;
        Word bit = oldBit;
        if (!((W ^ LastPinData) & m)) {
            E.Count = 0;
        } else {
            if (E.Count < kDebounceCountCap)
                ++E.Count;
            if (!(W & m)) {
                if (E.OnThreshold < E.Count) {
                    E.Count = 0;
                    bit = W & m;
                }
            } else if (E.OffThreshold < E.Count) {
                if (!expert || i < 2) {
                    E.Count = 0;
                    bit = W & m;
                } else {
                    // Expert mode: a bonus line is released by its signal's OFF detection type.
                    const std::int32_t pinNo[3] = {SignalCheckPinBit.PinNoIdxBIG, SignalCheckPinBit.PinNoIdxREG,
                                                   SignalCheckPinBit.PinNoIdxART};
                    std::int32_t* hold[3] = {&SignalOFF_HoldGamesCount.Hold_BIG, &SignalOFF_HoldGamesCount.Hold_REG,
                                             &SignalOFF_HoldGamesCount.Hold_ART};
                    for (int s = kBIG; s <= kART; ++s) {
                        if (pinNo[s] != i)
                            continue;
                        const TBonusPinSetting& pin = DataCaptureMachineConfig.BonusPinSetting[s];
                        if (pin.ExpertMode_SignalOFF_DetectTypeIndex == 0) {
                            E.Count = 0;
                            bit = W & m;
                        } else if (pin.ExpertMode_SignalOFF_DetectTypeIndex == 1) {
                            // Type 1 loads the hold from the model when it is negative and keeps
                            // the old bit while it is above 0. The count keeps running, so the
                            // line stays pending and is checked again each sample. Any other type
                            // index keeps the old bit.
                            if (*hold[s] < 0)
                                *hold[s] = pin.ExpertMode_SignalOFF_Type_GamesStartSignalOFF_CheckCount;
                            if (*hold[s] > 0) {
                                bit = oldBit;
                            } else {
                                E.Count = 0;
                                bit = W & m;
                            }
                        }
                    }
                }
            }
        }
        D |= bit;
        if (E.Count != 0)
            m_debouncePendingMask |= m;
        else
            m_debouncePendingMask &= Word(~m);
    }
    return D;
}

// Per-line change counts stop at 200. The per-signal counts follow the bit numbers set in
// DeriveFromMachineConfig.
void TForm_DataCapture::PinChangeStep(Word D, std::uint8_t r) {
    UnsavedGamesDataLog = true;
    const Word changed = Word(LastPinData ^ D);
    for (int j = 0; j < 8; ++j) {
        if (!(changed & (1u << j)))
            continue;
        if (SignalChangeCount->ChangeCount[j] < kChangeCountCap)
            ++SignalChangeCount->ChangeCount[j];
        for (int s = kBIG; s <= kOPT; ++s)
            if (m_signalChangeBitNumber[s] == j)
                ++SignalChange(*SignalChangeCount, s);
    }

    bool coinEdge = false;
    // A coin-in edge is CoinIn going clear in the debounced word, and it starts a game only when
    // no start wait is running. The coin-out test needs the bit set before, so it also fires on
    // the bit going clear.
    if ((changed & PinBit::CoinIn) && !(D & PinBit::CoinIn)) {
        coinEdge = true;
        if (NextGameStartWaitCount == 0) {
            if (!GameStart(D, r))
                return; // games log full: neither this game nor its coin is counted
        }
        CoinIn();
    }
    if ((changed & PinBit::CoinOut) && (LastPinData & PinBit::CoinOut)) {
        coinEdge = true;
        CoinOut();
    }
    if (coinEdge)
        CoinDisplays();
    BonusGetCoinsCounterRefresh();

    const Word F = FixedSignalStep(D, changed);
    // The two low bits are left out, so only changes in bits 2 and up reach BonusEvents.
    const Word M = Word((LastFixedSignalData ^ F) & ~Word(3));
    if (M != 0 && !BonusEvents(D, F, M))
        return; // capture stopped: the bonus log is full
    if (F != LastFixedSignalData)
        BonusGetCoinsCounterRefresh();
    EndOfSampleStep(D, r, F);
}

// Both monitor checks compare against the previous values, so they must run before the Last fields
// are overwritten below.
void TForm_DataCapture::EndOfSampleStep(Word D, std::uint8_t r, Word F) {
    XorBonusFlag = LastBonusFlag ^ NowBonusFlag;
    if (XorBonusFlag != 0)
        MainCoinCounterMode();
    ChainOpenWait();
    if (m_links.tools) {
        if (F != LastFixedSignalData)
            m_links.tools->PinMonitor_ShowPinData_Fixed(F);
        if (NowBonusFlag != LastBonusFlag)
            m_links.tools->PinMonitor_ShowBonusMode(NowBonusFlag);
    }
    LastPinData = D;
    LastPinData_Backup = r;
    LastFixedSignalData = F;
    LastBonusFlag = NowBonusFlag;
}
