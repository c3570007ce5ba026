/*
 * Holds the pin monitor's display state. Each shown word has a latest value and a word that ORs
 * every value since the last Tick, so a pulse shorter than the tick interval still lights its lamp
 * for one tick. Tick turns the accumulated words into lamp colours and then resets them to the
 * latest values. PayoutStrip draws recent games' payouts against the OPT check window. A separate
 * set of flags forces BIG, REG or ART on, each with an optional game count after which
 * AutoClearCountDown clears it.
 */
#include "capture/TPinMonitorState.h"

#include "capture/TXMLMachineConfigSetting.h"
#include "core/CaptureRecords.h"
#include "core/CaptureState.h"

using namespace PinMonitorColor;

namespace {
// The raw word's forced-ON markers, inverted: the bit is clear while the signal is forced.
constexpr Word kNotForcedBit[3] = {PinBit::ForcedBIG, PinBit::ForcedREG, PinBit::ForcedART};

TAlphaColor Lamp(bool on) { return on ? On : Off; }
} // namespace

void TPinMonitorState::ShowPinData_Original(Word value) {
    // Stored inverted so that a set bit lights its lamp; the OR keeps any lit sample until the
    // next Tick.
    LastPinData_Original = Word(~value);
    PinChangeData_Original |= LastPinData_Original;
}

void TPinMonitorState::ShowPinData_Fixed(Word value) {
    LastPinData_Fixed = Word(~value);
    PinChangeData_Fixed |= LastPinData_Fixed;
}

void TPinMonitorState::ShowBonusMode(Word value) {
    LastBonusMode = value;
    PinChangeBonusMode |= value;
}

void TPinMonitorState::SetBonusOPT_UseSetting(bool use) {
    work_BonusOPT_UseSetting = use;
    if (!use) {
        // Without OPT settings the strip falls back to a 20-game window and a threshold of 20.
        work_BonusOPT_ON_Length = 20;
        work_BonusOPT_ON_Threshold = 20;
        work_BonusOPT_OFF_Length = 20;
        work_BonusOPT_OFF_Threshold = 20;
    }
}

void TPinMonitorState::SetBonusOPT_ON_CheckGamesLengthThreshold(int checkLength, int countThreshold) {
    work_BonusOPT_ON_Length = checkLength;
    work_BonusOPT_ON_Threshold = countThreshold;
}

void TPinMonitorState::SetBonusOPT_OFF_CheckGamesLengthThreshold(int checkLength, int countThreshold) {
    work_BonusOPT_OFF_Length = checkLength;
    work_BonusOPT_OFF_Threshold = countThreshold;
}

void TPinMonitorState::MonitorReset(const TXMLMachineConfigSetting* usableModel) {
    PinChangeData_Fixed = 0;
    LastPinData_Fixed = 0;
    PinChangeData_Original = 0;
    LastPinData_Original = 0;
    PinChangeBonusMode = 0;
    SetBonusOPT_UseSetting(false);
    if (usableModel) {
        const TBonusOPTDetectSetting& opt = usableModel->BonusPinOPTDetectSetting;
        SetBonusOPT_ON_CheckGamesLengthThreshold(opt.SignalON_CheckGamesLength, opt.SignalON_ThresholdCount);
        SetBonusOPT_OFF_CheckGamesLengthThreshold(opt.SignalOFF_CheckGamesLength, opt.SignalOFF_ThresholdCount);
    }
    // -1 shows no games; Tick reports the strip as changed whenever this differs from what it last
    // showed.
    workShowAllStartGames = -1;
}

TPinMonitorLamps TPinMonitorState::Tick(const int bitNumberOf[3]) {
    TPinMonitorLamps out;
    for (int i = 0; i < 8; ++i) {
        const Word m = Word(1u << i);
        // A pin that lit since the last tick is On, a pin inside workSignalBitMask that did not is
        // Off, and any other pin is Unused.
        out.Fixed[i] = (PinChangeData_Fixed & m) ? On : (workSignalBitMask & m) ? Off : Unused;
    }
    out.SignalCheck = Lamp(PinChangeData_Fixed & (PinBit::CoinIn | PinBit::CoinOut));
    // Resetting to the latest value keeps a line that is still lit on next tick, while a pulse
    // that has ended lights for one tick only.
    PinChangeData_Fixed = LastPinData_Fixed;

    for (int i = 0; i < 8; ++i) {
        if (!(PinChangeData_Original & (1u << i))) {
            out.Original[i] = Off;
            continue;
        }
        out.Original[i] = On;
        for (int s = 0; s < 3; ++s) {
            // Since the word is an OR over samples, the pin shows Forced only if its signal's
            // marker bit stayed clear in every sample since the last tick.
            if (bitNumberOf[s] == i && !(PinChangeData_Original & kNotForcedBit[s]))
                out.Original[i] = Forced;
        }
    }
    PinChangeData_Original = LastPinData_Original;

    out.BonusBIG = Lamp(PinChangeBonusMode & SignalBit::BIG);
    out.BonusREG = Lamp(PinChangeBonusMode & SignalBit::REG);
    out.BonusART = Lamp(PinChangeBonusMode & SignalBit::ART);
    out.BonusJudging = Lamp(PinChangeBonusMode & SignalBit::Judging);
    out.BonusOPT = work_BonusOPT_UseSetting ? Lamp(PinChangeBonusMode & SignalBit::OPT) : Unused;
    PinChangeBonusMode = LastBonusMode;

    out.PayoutStripChanged = workShowAllStartGames != LastShowAllStartGames;
    LastShowAllStartGames = workShowAllStartGames;
    return out;
}

TPinMonitorPayoutStrip TPinMonitorState::PayoutStrip() const {
    TPinMonitorPayoutStrip out;
    // While OPT is off the strip shows the ON check window and threshold; while it runs, the OFF
    // ones.
    const bool judgingOn = !(LastBonusMode & SignalBit::OPT);
    const int length = judgingOn ? work_BonusOPT_ON_Length : work_BonusOPT_OFF_Length;
    const int threshold = judgingOn ? work_BonusOPT_ON_Threshold : work_BonusOPT_OFF_Threshold;
    for (int i = 0; i < kPinMonitorPayoutCells; ++i) {
        // Cells run newest first: with a start of 50, cell 3 shows game 47.
        const int g = workShowAllStartGames - i;
        // A game that is not in the log (none yet, or an index from a file beyond it) has no
        // payout to show.
        TAlphaColor colour = Unused;
        if (g >= 1 && g <= GamesLogDataCount && g < kGamesLogSlots) {
            const TGamesLogData_New_d1& game = GamesLogData[g];
            // A game that began in an excepted bonus stays Unused and is never counted.
            if (!(game.BonusFlag.StartOfGame & work_ExceptBonusFlag))
                colour = game.CoinsCount_RealTime.InGame_PayoutCoinsFixed > 0 ? On : Off;
        }
        out.Cell[i] = colour;
        // Cells inside the window are drawn solid and counted; cells past it are dimmed and not
        // counted.
        out.Opacity[i] = i < length ? 1.0 : 0.3;
        if (colour == On && i < length)
            ++out.PayingCount;
    }
    if (work_BonusOPT_UseSetting) {
        const bool modeOn = !(PinChangeBonusMode & SignalBit::OPT);
        out.NowMode = QStringLiteral("コイン払出仮想信号") + (modeOn ? QStringLiteral("ON") : QStringLiteral("OFF")) +
                      QStringLiteral("判断中");
        out.JudgementValue = QStringLiteral("判断条件:%1ゲーム中/%2回%3")
                                 .arg(length, 2)
                                 .arg(threshold, 2)
                                 .arg(judgingOn ? QStringLiteral("以上") : QStringLiteral("以下"));
        out.CountValue = QStringLiteral("現在回数:%1回").arg(out.PayingCount, 2);
    }
    return out;
}

void TPinMonitorState::ToggleForced(TPinMonitorForcedSignal s, bool autoClearOn, int autoClearGames) {
    // Turning a signal off leaves its count as it is; ForcedRefresh then resets it.
    m_forced[s] = !m_forced[s];
    if (m_forced[s] && autoClearOn)
        m_autoClearCount[s] = autoClearGames;
}

void TPinMonitorState::ForcedRefresh() {
    for (int s = 0; s < 3; ++s) {
        if (!m_forced[s])
            m_autoClearCount[s] = -1;
    }
}

Word TPinMonitorState::ForcedSet() const {
    return Word((m_forced[pmfBIG] ? SignalBit::BIG : 0) | (m_forced[pmfREG] ? SignalBit::REG : 0) |
                (m_forced[pmfART] ? SignalBit::ART : 0));
}

QString TPinMonitorState::ForcedStatusText(TPinMonitorForcedSignal s) const {
    if (!m_forced[s])
        return QStringLiteral("-------");
    // A positive count shows the games left; 0 or -1 shows plain forcing.
    if (m_autoClearCount[s] > 0)
        return QStringLiteral("自動解除%1G後").arg(m_autoClearCount[s]);
    return QStringLiteral("強制ON中");
}

bool TPinMonitorState::AutoClearCountDown() {
    bool ended = false;
    for (int s = 0; s < 3; ++s) {
        int& count = m_autoClearCount[s];
        // Counts floor at -1: a count of 2 becomes 1, then 0, which ends the forcing, then -1, so
        // a signal is cleared only once.
        count = count - 1 < 0 ? -1 : count - 1;
        if (count == 0 && m_forced[s]) {
            m_forced[s] = false;
            ended = true;
        }
    }
    if (ended)
        ForcedRefresh();
    return ended;
}

void TPinMonitorState::ClearForcing() {
    for (int s = 0; s < 3; ++s) {
        m_forced[s] = false;
        m_autoClearCount[s] = -1;
    }
}
