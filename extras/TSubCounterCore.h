#pragma once

#include "extras/SubCounterTypes.h"

#include <functional>

class ISoundEffectPlayer;
class ISubCounterCoreView;

// The counting rules of one sub counter: its settings, value and running state, and every
// counting step by trigger type. The tile that shows it is its view; the window's sums and the
// sound unit are reached through the two hooks, each skipped while not set.
//
// Value bounds: at most 9999 for every type; a manual counter not below -9999 (minus values on)
// or 0 (off). The automatic types are not bounded below, so a count-up may hold -1 for a game.
class TSubCounterCore {
public:
    TSubCounterCore() = default;
    TSubCounterCore(const TSubCounterCore&) = delete;
    TSubCounterCore& operator=(const TSubCounterCore&) = delete;

    void SetView(ISubCounterCoreView* view) { m_view = view; }
    void SetSoundPlayer(ISoundEffectPlayer* sound) { m_sound = sound; }
    // The window recomputes its sum and point counters.
    std::function<void()> RecalcSums;

    // Back to the first state: value 0, not running, every flag off, limit and start value 16.
    void SubCounterInit();
    // Takes new settings; the value stays, a running count stops.
    void SetNewSubCounterSetting(const TSubCounterSetting_NEW_v2& NewSetting);
    const TSubCounterSetting_NEW_v2& CounterSetting() const { return workCounterSetting; }

    int CounterValue() const { return workCounterValue; }
    // Sets the value within the bounds of the type and shows it.
    void SetCounterValue(int value);
    bool AutoCountEnabled() const { return workAutoCountEnabled; }
    void SetAutoCountEnabled(bool enabled);

    TSubCounterTriggerType CounterTriggerType() const { return workCounterSetting.CounterTriggerType; }
    // 99 for a manual counter, the payout size for the payout and automatic ones, 0 otherwise.
    int CounterTriggerValue() const;
    // Bit 0 BIG, 1 REG, 2 ART, 3 OPT: payouts of games begun under these do not count.
    std::uint16_t PayoutCountExceptBonusMode() const;
    bool AutoCountUpNoRewrite() const { return workCounterSetting.AutoCountUp_NoReWrite; }
    bool AutoCountDownNoRewrite() const { return workCounterSetting.AutoCountDown_NoReWrite; }

    // One step; with PlaySE the step plays its sound itself. The result is the sound it asks for.
    TSubCounterPlaySEType CountUp(bool PlaySE);
    TSubCounterPlaySEType CountDown(bool PlaySE);
    TSubCounterPlaySEType CountClear(bool PlaySE);
    // What a key or gamepad button means for this type: manual and payout step, the automatic
    // types start (up key) or stop (down key), even a running count whose no-rewrite flag is on.
    TSubCounterPlaySEType InKey_Do_CountUp(bool PlaySE);
    TSubCounterPlaySEType InKey_Do_CountDown(bool PlaySE);

    // Starts by a trigger payout; EnabledFixGamesCount: the payout closed after a later game
    // began, so the count starts one game back. Plays nothing.
    TSubCounterPlaySEType AutoCountUpStart(bool EnabledFixGamesCount);
    TSubCounterPlaySEType AutoCountDownStart(bool EnabledFixGamesCount);
    // Start and stop by hand; each plays its sound when its switch is on.
    TSubCounterPlaySEType AutoCountUpStart_StartByButton();
    TSubCounterPlaySEType AutoCountDownStart_StartByButton();
    TSubCounterPlaySEType AutoCountStopClear();

    // Recomputes the ratio from the live game counts and shows it.
    void ReCalcCountRatio();

    // A stored status: the value, brought into the range of the type (SubCounterValueRange),
    // then the running flag, which only the automatic types take (a manual, payout, sum or point
    // counter never runs).
    void SetCounterStatus(const TSubCounterStatus& status);
    TSubCounterStatus CounterStatus() const { return {workCounterValue, workAutoCountEnabled}; }

private:
    // Plays the sound of a step when a sound unit is there.
    void PlaySE(TSubCounterPlaySEType request);
    // Plays the sound when its switch is on; the result is the sound (none when off).
    TSubCounterPlaySEType PlayWhen(bool on, TSubCounterPlaySEType request);
    void NotifySums();
    // The end of every step: the value is set and shown, the sums follow a step that changed a
    // manual or payout counter, and the sound plays when the caller asked.
    // A step of a running automatic count: the step sound, or at its end the count stops, the
    // value becomes endValue and the end sound is asked for.
    TSubCounterPlaySEType AutoCountStep(bool ends, int endValue, int& value);
    TSubCounterPlaySEType FinishStep(int value, bool sums, bool PlaySE, TSubCounterPlaySEType result);

    ISubCounterCoreView* m_view = nullptr;
    ISoundEffectPlayer* m_sound = nullptr;
    TSubCounterSetting_NEW_v2 workCounterSetting;
    int workCounterValue = 0;
    bool workAutoCountEnabled = false;
};
