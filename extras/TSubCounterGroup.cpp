/*
 * Routes input and game events to up to kSubCounterCount sub counters, held as pointers that the
 * group does not delete. Keys and the gamepad move a focus index and step counters, while payout
 * events and per-game calls drive the payout and automatic types. After steps, the sum and point
 * counters are recomputed from the others, partly through the RecalcSums hook that SetCounter
 * installs. Most steps run silently and their sound requests are merged in a tally, so one sound
 * plays; the gamepad is the exception. The sound player reaches every counter whether it is set
 * before or after them.
 */
#include "extras/TSubCounterGroup.h"

#include "core/CaptureRecords.h"
#include "core/CaptureState.h"
#include "extras/GamePadInput.h"
#include "extras/SoundEffects.h"
#include "extras/TSubCounterCore.h"

#include <algorithm>

TSubCounterGroup::TSubCounterGroup() : m_keys(DefaultKeyBoardKeyAssign()) {}

void TSubCounterGroup::SetCounter(int index, TSubCounterCore* counter) {
    if (index < 0 || index >= kSubCounterCount)
        return;
    // A null pointer empties the slot. The hook captures this, so the group must outlive any
    // counter it was given.
    workFPSubCounter[index] = counter;
    if (!counter)
        return;
    counter->SetSoundPlayer(m_sound);
    counter->RecalcSums = [this] {
        CalcCounterSum();
        CalcPointMagSum();
    };
}

TSubCounterCore* TSubCounterGroup::Counter(int index) const {
    return index >= 0 && index < kSubCounterCount ? workFPSubCounter[index] : nullptr;
}

void TSubCounterGroup::SetSoundPlayer(ISoundEffectPlayer* sound) {
    m_sound = sound;
    for (TSubCounterCore* c : workFPSubCounter)
        if (c)
            c->SetSoundPlayer(sound);
}

void TSubCounterGroup::Play(TSubCounterPlaySEType request) {
    TSEPlayType sound;
    if (m_sound && SubCounterSoundFor(request, sound))
        m_sound->PlaySEData(sound);
}

void TSubCounterGroup::SetFocus(int index) {
    workSelectCounterIndex = index;
    if (OnFocusChanged)
        OnFocusChanged(index);
}

bool TSubCounterGroup::MoveCounterFocus(int delta) {
    // From 3, Right is refused, and so is Left from 4. Down from 2 gives 6; Up from 1 gives -3 and
    // is refused. A refused move plays no cursor sound.
    const int from = workSelectCounterIndex;
    const int to = from + delta;
    // The two rows of four do not run into each other.
    if (to < 0 || to >= kSubCounterCount || (from == 3 && delta == 1) || (from == 4 && delta == -1))
        return false;
    SetFocus(to);
    if (m_sound && workSECommonSetting.SE_Enabled_CursorMove)
        m_sound->PlaySEData(SEPlayCoursorMove);
    return true;
}

void TSubCounterGroup::FocusCounter(int ChangePos) {
    // Tab past the last counter, or BackTab before the first, is ignored rather than wrapped.
    if (ChangePos < 0 || ChangePos >= kSubCounterCount)
        return;
    SetFocus(ChangePos);
}

void TSubCounterGroup::SetKeyAssignKeyBoard(int CounterIndex, int CountUpKeyIndex, int CountDownKeyIndex) {
    // Slot kSubCounterCount is accepted too: it holds the key pair that KeyDown applies to the
    // focused counter.
    if (CounterIndex < 0 || CounterIndex > kSubCounterCount)
        return;
    m_keys.Keys[CounterIndex] = {CountUpKeyIndex, CountDownKeyIndex};
}

void TSubCounterGroup::SetKeyAssignGamePad(const TGamePadAssign& NewSetting) {
    // Resetting first means a pad switched off leaves no button bits that GamePadInput could still
    // match.
    workGamePadAssign = TGamePadAssign{};
    if (!NewSetting.UseGamePad)
        return;
    workGamePadAssign.UseGamePad = true;
    workGamePadAssign.GamePadID = NewSetting.GamePadID;
    workGamePadAssign.UsePOV = NewSetting.UsePOV;
    workGamePadAssign.ButtonCountUpIndex = NewSetting.ButtonCountUpIndex;
    workGamePadAssign.ButtonCountDownIndex = NewSetting.ButtonCountDownIndex;
    workGamePadAssign.ButtonCountUpBit = GamePadButtonBit(NewSetting.ButtonCountUpIndex);
    workGamePadAssign.ButtonCountDownBit = GamePadButtonBit(NewSetting.ButtonCountDownIndex);
}

void TSubCounterGroup::KeyDown(TSubCounterNavKey nav, QChar ch) {
    // Only a key-down that finds the block flag clear acts. This method sets the flag and never
    // clears it.
    if (workKeyRepaetBlock)
        return;
    workKeyRepaetBlock = true;

    switch (nav) {
    case TSubCounterNavKey::Left: MoveCounterFocus(-1); break;
    case TSubCounterNavKey::Right: MoveCounterFocus(1); break;
    case TSubCounterNavKey::Up: MoveCounterFocus(-4); break;
    case TSubCounterNavKey::Down: MoveCounterFocus(4); break;
    case TSubCounterNavKey::Tab: FocusCounter(workSelectCounterIndex + 1); break;
    case TSubCounterNavKey::BackTab: FocusCounter(workSelectCounterIndex - 1); break;
    case TSubCounterNavKey::None: break;
    }
    // One key may both move the focus and step counters. A key with no character stops after the
    // move.
    if (ch.isNull())
        return;

    const QChar key = ch.toLower();
    TSubCounterSoundTally tally;
    auto drive = [&](TSubCounterCore* c, const TKeyBoardKeyAssign::TKeyPair& pair) {
        if (!c)
            return;
        const QChar up = SubCounterKeyChar(pair.Up);
        const QChar down = SubCounterKeyChar(pair.Down);
        // Up and down may share a key: both steps run, the last one's sound counts.
        TSubCounterPlaySEType r = scpseNone;
        bool stepped = false;
        if (!up.isNull() && up == key) {
            // Steps run silently so the tally can pick one sound for the whole key.
            r = c->InKey_Do_CountUp(false);
            CalcCounterSum();
            CalcPointMagSum();
            stepped = true;
        }
        if (!down.isNull() && down == key) {
            r = c->InKey_Do_CountDown(false);
            CalcCounterSum();
            CalcPointMagSum();
            stepped = true;
        }
        if (stepped)
            tally.add(r);
    };
    // Each counter's own pair is tried first, then the focus pair on the focused counter, so a key
    // in both pairs steps that counter twice.
    for (int i = 0; i < kSubCounterCount; ++i)
        drive(workFPSubCounter[i], m_keys.Keys[i]);
    drive(Counter(workSelectCounterIndex), m_keys.Keys[kSubCounterCount]);
    Play(tally.result());
}

void TSubCounterGroup::GamePadInput(const TGamePadPosition& position) {
    const TGamePadButtonStatus now = GamePadStatusFromPosition(position, workGamePadAssign.UsePOV);
    const TGamePadButtonStatus& last = workGamePadLasStatus;
    // A held direction or button acts once.
    if (last.MoveFlag == gpmNone && now.MoveFlag != gpmNone)
        MoveCounterFocus(GamePadFocusDelta(now.MoveFlag));
    // Only bits newly set since the last call act, so a held button steps once. The status is
    // stored at the end for the next call.
    const std::uint32_t pressed = now.Buttons & ~last.Buttons;
    if (TSubCounterCore* c = Counter(workSelectCounterIndex)) {
        if (pressed & workGamePadAssign.ButtonCountUpBit)
            c->InKey_Do_CountUp(true);
        if (pressed & workGamePadAssign.ButtonCountDownBit)
            c->InKey_Do_CountDown(true);
    }
    workGamePadLasStatus = now;
}

void TSubCounterGroup::SetWeightedSums(TSubCounterTriggerType type,
                                       int (*weight)(const TSubCounterSetting_NEW_v2&, int)) {
    // Example: a point counter with weight 3 on counter 0 (value 5) and 1 on counter 2 (value -2)
    // gets 15 - 2 = 13. KeepSubCounterValueInRange then brings the sum into the target's range.
    for (int i = 0; i < kSubCounterCount; ++i) {
        TSubCounterCore* target = workFPSubCounter[std::size_t(i)];
        if (!target || target->CounterTriggerType() != type)
            continue;
        // Only the other counters that count by hand or by payouts add up; the settings may
        // still name the counter itself or an automatic one.
        // Summed in 64 bits over weights of the window's range, so that no value a counter holds
        // can overflow the sum.
        std::int64_t sum = 0;
        for (int j = 0; j < kSubCounterCount; ++j) {
            const TSubCounterCore* source = workFPSubCounter[std::size_t(j)];
            if (j != i && source && SubCounterIsSumSource(source->CounterTriggerType()))
                sum += std::int64_t(source->CounterValue()) * std::clamp(weight(target->CounterSetting(), j),
                                                                         -kSubCounterMagnificationMax,
                                                                         kSubCounterMagnificationMax);
        }
        // SetCounterValue never calls RecalcSums, so setting a sum counter does not re-enter this
        // method.
        target->SetCounterValue(KeepSubCounterValueInRange(target->CounterSetting(), sum));
    }
}

void TSubCounterGroup::CalcCounterSum() {
    SetWeightedSums(scttCounterValueSum, [](const TSubCounterSetting_NEW_v2& s, int j) {
        return s.CounterValueSum_CalcTargetCounter[std::size_t(j)] ? 1 : 0;
    });
}

void TSubCounterGroup::CalcPointMagSum() {
    SetWeightedSums(scttPointMagSum, [](const TSubCounterSetting_NEW_v2& s, int j) {
        // The stored magnification is the weight; SetWeightedSums clamps it to plus or minus
        // kSubCounterMagnificationMax.
        return int(s.PointMagSum_CounterPointMag[std::size_t(j)]);
    });
}

TSubCounterPlaySEType TSubCounterGroup::CountUpTrigger_PayoutCount(int NowGmaesIndex, int PayoutStartIndex,
                                                                   bool EnabledFixGamesCount) {
    // The engine names a game of the log; one that is not there (a play loaded from a damaged
    // file, a hook called out of turn) counts nothing.
    if (PayoutStartIndex < 0 || PayoutStartIndex > GamesLogDataCount || PayoutStartIndex >= kGamesLogSlots)
        return scpseNone;
    // The payout and the bonus flags are those of the game the payout began in.
    const TGamesLogData_New_d1& game = GamesLogData[PayoutStartIndex];
    const int payout = game.CoinsCount_RealTime.InGame_PayoutCoinsFixed;
    const Word flags = game.BonusFlag.StartOfGame;
    // late counts the games begun since then; for example, 2 when the payout's game is two entries
    // behind NowGmaesIndex.
    const int late = NowGmaesIndex - PayoutStartIndex;

    TSubCounterSoundTally tally;
    for (TSubCounterCore* c : workFPSubCounter) {
        if (!c)
            continue;
        const TSubCounterSetting_NEW_v2& s = c->CounterSetting();
        switch (c->CounterTriggerType()) {
        case scttPayoutCount:
            // With exceptions BIG and ART the mask is 5, so a payout from a game begun with bit 2
            // set does not count. CountUp also updates the sums through the hook.
            if (s.PayoutCount_TriggerValue == payout && (flags & c->PayoutCountExceptBonusMode()) == 0)
                tally.add(c->CountUp(false));
            break;
        case scttAutoCountUp:
            // A matching payout restarts the count, unless it is running and its no-rewrite flag
            // is on.
            if (s.AutoCountUp_TriggerValue == payout && (!c->AutoCountEnabled() || !s.AutoCountUp_NoReWrite)) {
                tally.add(c->AutoCountUpStart(EnabledFixGamesCount));
                // A late start moves forward by the games already passed: with no fix and late 2,
                // the count starts at 0 and shows 2.
                if (late != 0)
                    c->SetCounterValue(c->CounterValue() + late);
            }
            break;
        case scttAutoCountDown:
            if (s.AutoCountDown_TriggerValue == payout && (!c->AutoCountEnabled() || !s.AutoCountDown_NoReWrite)) {
                tally.add(c->AutoCountDownStart(EnabledFixGamesCount));
                if (late != 0)
                    c->SetCounterValue(c->CounterValue() - late);
            }
            break;
        default: break;
        }
        // Every counter's ratio is recomputed, whether it stepped or not.
        c->ReCalcCountRatio();
    }
    // The sound is returned, not played, and is scpseNone when no sound unit is set.
    if (!m_sound)
        return scpseNone;
    // An end cannot come from a payout: a start, else a step.
    if (tally.start)
        return scpseAutoCountStart;
    return tally.upDown ? scpseCountUpDown : scpseNone;
}

void TSubCounterGroup::GamesCountUp_AutoCount(TSubCounterPlaySEType OtherFuncSEPlayFlag) {
    // The tally starts from the sound already asked for this game, so the payout's sound and the
    // per-game steps give one sound.
    TSubCounterSoundTally tally(OtherFuncSEPlayFlag);
    for (TSubCounterCore* c : workFPSubCounter) {
        if (!c || !c->AutoCountEnabled())
            continue;
        if (c->CounterTriggerType() == scttAutoCountUp)
            tally.add(c->CountUp(false));
        else if (c->CounterTriggerType() == scttAutoCountDown)
            tally.add(c->CountDown(false));
    }
    Play(tally.result());
}
