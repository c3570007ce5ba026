#pragma once

#include "extras/IGamePadPollSource.h"
#include "extras/SubCounterTypes.h"

#include <array>
#include <functional>

class ISoundEffectPlayer;
class TSubCounterCore;

// The navigation keys the sub-counter window acts on besides characters.
enum class TSubCounterNavKey { None, Left, Right, Up, Down, Tab, BackTab };

// The eight sub counters as the sub-counter window drives them: the focus among them, the keys
// and gamepad inputs that count them, the sum and point counters, and the engine's payout and
// game hooks. The window owns the counters' tiles; this holds the rules.
class TSubCounterGroup {
public:
    TSubCounterGroup();
    TSubCounterGroup(const TSubCounterGroup&) = delete;
    TSubCounterGroup& operator=(const TSubCounterGroup&) = delete;

    // Registers counter index (0..7); its steps then recompute the sums here.
    void SetCounter(int index, TSubCounterCore* counter);
    TSubCounterCore* Counter(int index) const;
    // The sound unit (nullptr: there is none, nothing plays).
    void SetSoundPlayer(ISoundEffectPlayer* sound);
    ISoundEffectPlayer* SoundPlayer() const { return m_sound; }
    // Called whenever the focused index is set again (the window redraws the outlines).
    std::function<void(int)> OnFocusChanged;

    // ---- Focus ----
    int NowFocusedCounterIndex() const { return workSelectCounterIndex; }
    // By -1, +1, -4, +4 or 0; refused when it would leave 0..7 or wrap between the rows.
    // Plays the cursor sound when its switch is on (for 0 too). False when refused.
    bool MoveCounterFocus(int delta);
    // Focuses counter ChangePos without a sound; ignored outside 0..7.
    void FocusCounter(int ChangePos);

    // ---- Settings pushed in by the settings window ----
    void SetKeyAssignKeyBoard(int CounterIndex, int CountUpKeyIndex, int CountDownKeyIndex);
    const TKeyBoardKeyAssign& KeyAssign() const { return m_keys; }
    void SetKeyAssignGamePad(const TGamePadAssign& NewSetting);
    const TGamePadAssign& GamePadAssign() const { return workGamePadAssign; }
    void SetSECommonSetting(const TSESetting_Common& setting) { workSECommonSetting = setting; }
    const TSESetting_Common& SECommonSetting() const { return workSECommonSetting; }

    // ---- Keyboard ----
    // A key went down: nav is the navigation meaning of the key, ch its character (none for
    // keys without one). Acts once until KeyUp, however long the key is held.
    void KeyDown(TSubCounterNavKey nav, QChar ch);
    void KeyUp() { workKeyRepaetBlock = false; }

    // ---- Gamepad ----
    // One poll's reading: a new direction moves the focus, a newly pressed count button steps
    // the focused counter (which plays its own sound).
    void GamePadInput(const TGamePadPosition& position);
    const TGamePadButtonStatus& GamePadLastStatus() const { return workGamePadLasStatus; }

    // ---- Sums ----
    void CalcCounterSum();
    void CalcPointMagSum();

    // ---- The counting engine's hooks ----
    // The payout of games-log record PayoutStartIndex has finished (or the game was recorded
    // with none pending): payout counters of its size count it, automatic counters whose trigger
    // it is start. The result is the sound to merge into the games hook.
    TSubCounterPlaySEType CountUpTrigger_PayoutCount(int NowGmaesIndex, int PayoutStartIndex,
                                                     bool EnabledFixGamesCount);
    // One game for every running automatic count; plays at most one sound for the tick.
    void GamesCountUp_AutoCount(TSubCounterPlaySEType OtherFuncSEPlayFlag);

private:
    void Play(TSubCounterPlaySEType request);
    void SetFocus(int index);
    // Each counter of the type becomes the sum of the other manual and payout counters' values,
    // each times its weight in the counter's settings.
    void SetWeightedSums(TSubCounterTriggerType type, int (*weight)(const TSubCounterSetting_NEW_v2&, int));

    std::array<TSubCounterCore*, kSubCounterCount> workFPSubCounter{};
    ISoundEffectPlayer* m_sound = nullptr;
    int workSelectCounterIndex = 0;
    bool workKeyRepaetBlock = false;
    TKeyBoardKeyAssign m_keys;
    TGamePadAssign workGamePadAssign;
    TGamePadButtonStatus workGamePadLasStatus;
    TSESetting_Common workSECommonSetting;
};
