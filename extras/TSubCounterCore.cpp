/*
 * Carries out the counting rules of one sub counter, using three pieces of state: the working
 * settings, the value and the running flag. Most value changes go through SetCounterValue, which
 * clamps the value, shows it and recomputes the ratio. The automatic count-down starts write the
 * value directly when the shown value must wait for a later step. Steps end in FinishStep, which
 * calls the group's sums through the RecalcSums hook after manual and payout steps. Each step
 * returns the sound it asks for, so a caller can run steps silently and play one combined sound.
 */
#include "extras/TSubCounterCore.h"

#include "core/CaptureState.h"
#include "extras/ISubCounterCoreView.h"
#include "extras/SoundEffects.h"

namespace {
constexpr int kValueMax = kSubCounterValueMax;
constexpr int kManualMin = kSubCounterManualMin;
} // namespace

void TSubCounterCore::SubCounterInit() {
    // The value is cleared before the flags change, so its floor still comes from the current
    // setting. The trigger type, ratio base and payout trigger value are left as they are.
    SetCounterValue(0);
    SetAutoCountEnabled(false);
    TSubCounterSetting_NEW_v2& s = workCounterSetting;
    s.Manual_EnableMinusValue = false;
    s.AutoCountUp_NoReWrite = false;
    s.AutoCountDown_NoReWrite = false;
    s.AutoCountUp_MaxToReset = false;
    s.AutoCountDown_CountStartInNextGame = false;
    s.PayoutCount_ExceptBonusMode_BIG = false;
    s.PayoutCount_ExceptBonusMode_REG = false;
    s.PayoutCount_ExceptBonusMode_ART = false;
    s.PayoutCount_ExceptBonusMode_OPT = false;
    s.SE_Enable_Start = false;
    s.SE_Enable_ValueIncDec = false;
    s.SE_Enable_EndClear = false;
    s.AutoCountUp_TriggerValue = 0;
    s.AutoCountDown_TriggerValue = 0;
    s.AutoCountUp_MaxValue = 16;
    s.AutoCountDown_StartValue = 16;
    ReCalcCountRatio();
}

void TSubCounterCore::SetNewSubCounterSetting(const TSubCounterSetting_NEW_v2& NewSetting) {
    workCounterSetting = NewSetting;
    if (m_view)
        m_view->ShowCounterSetting(workCounterSetting);
    // A new way of counting never inherits a running count.
    SetAutoCountEnabled(false);
    // The ratio base may have changed with the settings, so the ratio is recomputed for the kept
    // value.
    ReCalcCountRatio();
}

void TSubCounterCore::SetCounterValue(int value) {
    // Only a manual counter has a floor. With minus values off, -3 becomes 0; with them on,
    // anything below kManualMin becomes kManualMin. Other types keep negative values, such as the
    // -1 of a count-up that starts one game back.
    if (CounterTriggerType() == scttManual) {
        const int lowest = workCounterSetting.Manual_EnableMinusValue ? kManualMin : 0;
        if (value < lowest)
            value = lowest;
    }
    if (value >= kValueMax)
        value = kValueMax;
    workCounterValue = value;
    if (m_view)
        m_view->ShowCounterValue(value);
    ReCalcCountRatio();
}

void TSubCounterCore::SetAutoCountEnabled(bool enabled) {
    workAutoCountEnabled = enabled;
    if (m_view)
        m_view->ShowAutoCountEnabled(enabled);
}

int TSubCounterCore::CounterTriggerValue() const {
    switch (CounterTriggerType()) {
    case scttManual: return 99;
    case scttPayoutCount: return workCounterSetting.PayoutCount_TriggerValue;
    case scttAutoCountUp: return workCounterSetting.AutoCountUp_TriggerValue;
    case scttAutoCountDown: return workCounterSetting.AutoCountDown_TriggerValue;
    default: return 0;
    }
}

std::uint16_t TSubCounterCore::PayoutCountExceptBonusMode() const {
    const TSubCounterSetting_NEW_v2& s = workCounterSetting;
    // Each switch sets one bit, so BIG and ART on give 1|4 = 5. The group tests this mask against
    // the bonus flags at the start of the payout's game.
    return std::uint16_t((s.PayoutCount_ExceptBonusMode_BIG ? 1 : 0) | (s.PayoutCount_ExceptBonusMode_REG ? 2 : 0) |
                         (s.PayoutCount_ExceptBonusMode_ART ? 4 : 0) | (s.PayoutCount_ExceptBonusMode_OPT ? 8 : 0));
}

void TSubCounterCore::PlaySE(TSubCounterPlaySEType request) {
    TSEPlayType sound;
    // Nothing plays without a sound unit, or when SubCounterSoundFor yields no sound for the
    // request.
    if (m_sound && SubCounterSoundFor(request, sound))
        m_sound->PlaySEData(sound);
}

TSubCounterPlaySEType TSubCounterCore::PlayWhen(bool on, TSubCounterPlaySEType request) {
    if (!on)
        return scpseNone;
    PlaySE(request);
    return request;
}

void TSubCounterCore::NotifySums() {
    if (RecalcSums)
        RecalcSums();
}

TSubCounterPlaySEType TSubCounterCore::FinishStep(int value, bool sums, bool PlaySE, TSubCounterPlaySEType result) {
    SetCounterValue(value);
    // The sums read the new value.
    if (sums)
        NotifySums();
    // this-> is needed because the PlaySE parameter hides the member function of the same name.
    if (PlaySE)
        this->PlaySE(result);
    return result;
}

TSubCounterPlaySEType TSubCounterCore::AutoCountStep(bool ends, int endValue, int& value) {
    const TSubCounterSetting_NEW_v2& s = workCounterSetting;
    if (!ends)
        return s.SE_Enable_ValueIncDec ? scpseCountUpDown : scpseNone;
    // The count stops before FinishStep sets endValue, so later per-game steps skip this counter.
    SetAutoCountEnabled(false);
    value = endValue;
    return s.SE_Enable_EndClear ? scpseAutoCountEndClear : scpseNone;
}

TSubCounterPlaySEType TSubCounterCore::CountUp(bool PlaySE) {
    const TSubCounterSetting_NEW_v2& s = workCounterSetting;
    TSubCounterPlaySEType result = scpseNone;
    int value = workCounterValue;
    bool sums = false;
    switch (CounterTriggerType()) {
    case scttManual:
    case scttPayoutCount:
        if (value < kValueMax) {
            ++value;
            sums = true;
            if (s.SE_Enable_ValueIncDec)
                result = scpseCountUpDown;
        }
        break;
    case scttAutoCountUp:
        // With a limit of 16, value 15 steps to 16 and keeps running. The next step makes 17,
        // which ends the count and leaves 0 (reset on) or 16.
        if (workAutoCountEnabled && value <= s.AutoCountUp_MaxValue) {
            ++value;
            // The limit showed for one game; the step past it ends the count.
            result = AutoCountStep(value > s.AutoCountUp_MaxValue,
                                   s.AutoCountUp_MaxToReset ? 0 : s.AutoCountUp_MaxValue, value);
        }
        break;
    default: break;
    }
    // Every branch ends here, even one that changed nothing, so the value is shown again and the
    // ratio recomputed.
    return FinishStep(value, sums, PlaySE, result);
}

TSubCounterPlaySEType TSubCounterCore::CountDown(bool PlaySE) {
    const TSubCounterSetting_NEW_v2& s = workCounterSetting;
    TSubCounterPlaySEType result = scpseNone;
    int value = workCounterValue;
    bool sums = false;
    switch (CounterTriggerType()) {
    case scttManual:
    case scttPayoutCount: {
        // A payout counter floors at 0 whatever the minus switch says; only a manual counter with
        // it on goes down to kManualMin.
        const bool minus = CounterTriggerType() == scttManual && s.Manual_EnableMinusValue;
        if (value > (minus ? kManualMin : 0)) {
            --value;
            sums = true;
            if (s.SE_Enable_ValueIncDec)
                result = scpseCountUpDown;
        }
        break;
    }
    case scttAutoCountDown:
        // With start value 3 the counter shows 3, then 2 and 1. The step from 1 to 0 stops the
        // count and asks for the end sound.
        if (workAutoCountEnabled && value >= 0) {
            --value;
            // The count ends in the step that reaches 0.
            result = AutoCountStep(value <= 0, 0, value);
        }
        break;
    default: break;
    }
    return FinishStep(value, sums, PlaySE, result);
}

TSubCounterPlaySEType TSubCounterCore::CountClear(bool PlaySE) {
    TSubCounterPlaySEType result = scpseNone;
    SetCounterValue(0);
    // A clear shares the end-clear sound switch and does not stop a running automatic count. The
    // sums follow even when the value was already 0.
    if (workCounterSetting.SE_Enable_EndClear) {
        result = scpseAutoCountEndClear;
        if (PlaySE)
            this->PlaySE(result);
    }
    NotifySums();
    return result;
}

TSubCounterPlaySEType TSubCounterCore::InKey_Do_CountUp(bool PlaySE) {
    switch (CounterTriggerType()) {
    case scttManual:
    case scttPayoutCount: return CountUp(PlaySE);
    // PlaySE is not passed on: the button starts play their own sound when the start switch is on.
    case scttAutoCountUp: return AutoCountUpStart_StartByButton();
    case scttAutoCountDown: return AutoCountDownStart_StartByButton();
    default: return scpseNone;
    }
}

TSubCounterPlaySEType TSubCounterCore::InKey_Do_CountDown(bool PlaySE) {
    switch (CounterTriggerType()) {
    case scttManual:
    case scttPayoutCount: return CountDown(PlaySE);
    case scttAutoCountUp:
    case scttAutoCountDown: return AutoCountStopClear();
    default: return scpseNone;
    }
}

TSubCounterPlaySEType TSubCounterCore::AutoCountUpStart(bool EnabledFixGamesCount) {
    // With fix on, the count starts at -1, so the next per-game step shows 0. The group then adds
    // the games already passed. The sound is only returned, not played.
    SetCounterValue(EnabledFixGamesCount ? -1 : 0);
    SetAutoCountEnabled(true);
    return workCounterSetting.SE_Enable_Start ? scpseAutoCountStart : scpseNone;
}

TSubCounterPlaySEType TSubCounterCore::AutoCountDownStart(bool EnabledFixGamesCount) {
    const TSubCounterSetting_NEW_v2& s = workCounterSetting;
    // One more than the start value, since the silent step below shows the start value; one
    // more again for a count that begins in the next game or one game back.
    workCounterValue =
        s.AutoCountDown_StartValue + (s.AutoCountDown_CountStartInNextGame ? 2 : 1) + (EnabledFixGamesCount ? 1 : 0);
    SetAutoCountEnabled(true);
    CountDown(false);
    return s.SE_Enable_Start ? scpseAutoCountStart : scpseNone;
}

TSubCounterPlaySEType TSubCounterCore::AutoCountUpStart_StartByButton() {
    SetAutoCountEnabled(true);
    SetCounterValue(0);
    return PlayWhen(workCounterSetting.SE_Enable_Start, scpseAutoCountStart);
}

TSubCounterPlaySEType TSubCounterCore::AutoCountDownStart_StartByButton() {
    const TSubCounterSetting_NEW_v2& s = workCounterSetting;
    SetAutoCountEnabled(true);
    if (s.AutoCountDown_CountStartInNextGame)
        // The old value stays on show until the next game's step shows the start value.
        workCounterValue = s.AutoCountDown_StartValue + 1;
    else
        SetCounterValue(s.AutoCountDown_StartValue);
    return PlayWhen(s.SE_Enable_Start, scpseAutoCountStart);
}

TSubCounterPlaySEType TSubCounterCore::AutoCountStopClear() {
    SetAutoCountEnabled(false);
    SetCounterValue(0);
    return PlayWhen(workCounterSetting.SE_Enable_EndClear, scpseAutoCountEndClear);
}

void TSubCounterCore::ReCalcCountRatio() {
    // NowGamesStatus is the shared live game state, so the ratio can change with the games while
    // the value stays the same.
    const TSubCounterRatio r =
        SubCounterRatio(workCounterSetting.CounterRatioCalcBaseType, workCounterValue, NowGamesStatus);
    if (m_view)
        m_view->ShowCounterRatio(r.text, r.itemValue);
}

void TSubCounterCore::SetCounterStatus(const TSubCounterStatus& status) {
    // A stored value comes from a file: only what this type can count to is taken, so that the
    // sums over it stay small.
    SetCounterValue(KeepSubCounterValueInRange(workCounterSetting, status.CounterValue));
    // A stored running flag means nothing for a counter that cannot run (a document written
    // by hand, or settings changed after the status was kept).
    SetAutoCountEnabled(status.AutoCountEnabled && SubCounterIsAutomatic(CounterTriggerType()));
}
