// The fixed signal word: which bonus lamps count as bonus signals, the virtual OPT signal
// derived from recent payouts, and the dispatch of the bonus starts and ends it causes.

#include "capture/TForm_DataCapture.h"

#include "capture/EngineSignals.h"
#include "capture/ICaptureTools.h"
#include "capture/IHistoryWindows.h"
#include "core/CaptureRecords.h"
#include "core/CaptureState.h"

#include <algorithm>

using namespace EngineSignals;

Word TForm_DataCapture::SignalPinMask(int s) const {
    switch (s) {
    case kBIG: return SignalCheckPinBit.bitBIG;
    case kREG: return SignalCheckPinBit.bitREG;
    case kART: return SignalCheckPinBit.bitART;
    default: return SignalCheckPinBit.bitOPT;
    }
}

// The running bonuses that keep a lamp of signal s from becoming a fixed signal. A signal's own
// flag is not consulted; OPT has its own set.
Word TForm_DataCapture::ExceptionSet(int s) const {
    const TXMLMachineConfigSetting& cfg = DataCaptureMachineConfig;
    if (s == kOPT) {
        const TBonusOPTDetectSetting& opt = cfg.BonusPinOPTDetectSetting;
        return Word((opt.DetectExceptPIN_BIG ? SignalBit::BIG : 0) | (opt.DetectExceptPIN_REG ? SignalBit::REG : 0) |
                    (opt.DetectExceptPIN_ART ? SignalBit::ART : 0));
    }
    const TBonusPinSetting& pin = cfg.BonusPinSetting[s];
    return Word((s != kBIG && pin.Except_BonusPinSignalBIG ? SignalBit::BIG : 0) |
                (s != kREG && pin.Except_BonusPinSignalREG ? SignalBit::REG : 0) |
                (s != kART && pin.Except_BonusPinSignalART ? SignalBit::ART : 0));
}

Word TForm_DataCapture::FixedSignalStep(Word D, Word changed) {
    Word F = Word((LastFixedSignalData & ~Word(3)) | (D & 3));
    for (int s = kBIG; s <= kART; ++s) {
        const Word mask = SignalPinMask(s);
        if (!(mask & changed))
            continue;
        if (D & mask)
            F |= mask; // a line going OFF always ends its signal
        else if (!(NowBonusFlag & ExceptionSet(s)))
            F &= Word(~mask);
    }
    if (DataCaptureMachineConfig.BonusPinUseExpertMode && DataCaptureMachineConfig.BonusPinUseOPTDetect)
        OptSignalRule(F);
    return F;
}

// OPT runs while enough of the recent finished games paid out. A game that began in an excepted
// bonus keeps a stopped OPT from starting and a running OPT alive.
void TForm_DataCapture::OptSignalRule(Word& F) {
    const TBonusOPTDetectSetting& opt = DataCaptureMachineConfig.BonusPinOPTDetectSetting;
    const Word except = ExceptionSet(kOPT);
    if (m_links.tools)
        m_links.tools->PinMonitor_SetExceptBonusFlag(except);
    const int N = GamesLogDataCount;
    const bool running = NowBonusFlag & SignalBit::OPT;
    const int L = running ? opt.SignalOFF_CheckGamesLength : opt.SignalON_CheckGamesLength;
    if (L < N) {
        // A length below 0 (a damaged model file) is an empty window, not games before the log.
        const int oldest = N - std::max(L, 0);
        int paying = 0;
        for (int k = N - 1; k >= oldest; --k) {
            if (GamesLogData[k].BonusFlag.StartOfGame & except) {
                paying = running ? L : 0;
                break;
            }
            if (GamesLogData[k].CoinsCount_RealTime.InGame_PayoutCoinsFixed > 0)
                ++paying;
        }
        if (running && paying < opt.SignalOFF_ThresholdCount)
            F |= PinBit::VirtualOPT;
        else if (!running && paying >= opt.SignalON_ThresholdCount)
            F &= Word(~PinBit::VirtualOPT);
    }
    if (N < opt.SignalON_CheckGamesLength)
        F |= PinBit::VirtualOPT;
}

bool TForm_DataCapture::BonusEvents(Word& D, Word F, Word M) {
    for (int s = kBIG; s <= kOPT; ++s) {
        const Word mask = SignalPinMask(s);
        if (!(M & mask))
            continue;
        const bool ok = (F & mask) ? BonusEnd(s, D, F) : BonusStart(s, D, F);
        if (!ok)
            return false;
        if (IEngineDisplay* display = m_links.display) {
            display->MakeSlumpGraph();
            display->ScenePictureChange(NowBonusFlag);
        }
    }
    if (m_links.history)
        m_links.history->GamesLog_SetNowBonusStatus(NowBonusFlag);
    return true;
}

// After a bonus ends, a lamp that came ON while that bonus blocked it is seen as OFF for one
// sample, so the debounce takes it ON again and it starts now that nothing blocks it.
void TForm_DataCapture::ReCheckAfterBonusEnd(int s, Word& D) {
    const TXMLMachineConfigSetting& cfg = DataCaptureMachineConfig;
    if (!cfg.BonusPinUseExpertMode || !cfg.SignalDetectTimingSetting.UseSignalDetectTimingSetting ||
        !cfg.SignalDetectTimingSetting.SignalReCheckAfterBonus_Enabled)
        return;
    for (int y = kBIG; y <= kART; ++y) {
        const Word mask = SignalPinMask(y);
        if (y == s || mask == 0 || (D & mask) || (NowBonusFlag & kFlag[y]))
            continue;
        const Word except = ExceptionSet(y);
        bool blockerOff = false;
        for (int x = kBIG; x <= kART; ++x) {
            const Word blockerMask = SignalPinMask(x);
            if ((except & kFlag[x]) && blockerMask != 0 && (D & blockerMask))
                blockerOff = true;
        }
        if (blockerOff)
            D |= mask;
    }
}
