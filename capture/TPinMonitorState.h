#pragma once

// What the pin monitor shows, without its widgets. The engine pushes the lines after every
// sample that changes them; each 200 ms tick turns what arrived since the last tick into lamp
// colours. Pushes OR into an accumulator, so a line that was ON at any moment between two ticks
// shows ON for one tick, and each tick starts the next window from the latest value.

#include "core/CaptureTypes.h"
#include "core/SharedTypes.h"

#include <QString>

struct TXMLMachineConfigSetting;

namespace PinMonitorColor {
constexpr TAlphaColor On = 0xFFFF0000;
constexpr TAlphaColor Off = 0xFFFFFFFF;
constexpr TAlphaColor Unused = 0xFFC0C0C0;
constexpr TAlphaColor Forced = 0xFFFFFF00;
} // namespace PinMonitorColor

constexpr int kPinMonitorPayoutCells = 20;

// Lamp colours of one tick. Lines by pin-word bit: 0 coin in, 1 coin out, 2..4 PIN3..PIN5,
// 5 external input, 6..7 PIN7..PIN8.
struct TPinMonitorLamps {
    TAlphaColor Fixed[8] = {};    // "仮想信号": the signals as the engine uses them
    TAlphaColor Original[8] = {}; // "実信号": the lines as sampled
    // The main window's coin-signal indicator.
    TAlphaColor SignalCheck = PinMonitorColor::Off;
    TAlphaColor BonusBIG = PinMonitorColor::Off;
    TAlphaColor BonusREG = PinMonitorColor::Off;
    TAlphaColor BonusART = PinMonitorColor::Off;
    TAlphaColor BonusJudging = PinMonitorColor::Off; // "枚数判断"
    TAlphaColor BonusOPT = PinMonitorColor::Unused;  // "コイン払出回数判別"
    // The payout strip must be drawn again (the newest game changed).
    bool PayoutStripChanged = false;
};

// The 20-game strip of paying games the OPT signal is judged by; cell 0 is the newest game.
struct TPinMonitorPayoutStrip {
    TAlphaColor Cell[kPinMonitorPayoutCells] = {};
    double Opacity[kPinMonitorPayoutCells] = {};
    int PayingCount = 0;
    QString NowMode;        // "コイン払出仮想信号ON判断中"
    QString JudgementValue; // "判断条件:10ゲーム中/ 8回以上"
    QString CountValue;     // "現在回数: 3回"
};

// The BIG, REG and ART signals the user forces ON from the monitor's panel.
enum TPinMonitorForcedSignal { pmfBIG = 0, pmfREG = 1, pmfART = 2 };

class TPinMonitorState {
public:
    // ---- Pushes from the engine ----
    // The raw sample word, active low, with the engine's forced-ON markers 0x100/0x200/0x400.
    void ShowPinData_Original(Word value);
    // The engine's fixed signal word, active low.
    void ShowPinData_Fixed(Word value);
    // NowBonusFlag.
    void ShowBonusMode(Word value);
    // Games-log index of the newest game for the strip; -1 none.
    void SetShowPayoutLog(int startGameIndex) { workShowAllStartGames = startGameIndex; }
    // Lines the model uses; coin in and coin out always.
    void SetSignalBitMask(Word mask) { workSignalBitMask = Word(mask | 3); }
    Word SignalBitMask() const { return workSignalBitMask; }
    // Without the OPT rule the four OPT values are 20 each.
    void SetBonusOPT_UseSetting(bool use);
    bool BonusOPT_UseSetting() const { return work_BonusOPT_UseSetting; }
    void SetBonusOPT_ON_CheckGamesLengthThreshold(int checkLength, int countThreshold);
    void SetBonusOPT_OFF_CheckGamesLengthThreshold(int checkLength, int countThreshold);
    void SetExceptBonusFlag(Word flags) { work_ExceptBonusFlag = flags; }

    // Clears the lamp words and takes the OPT values of the model when there is a usable one.
    void MonitorReset(const TXMLMachineConfigSetting* usableModel);

    // ---- The 200 ms tick ----
    // bitNumberOf: the line (pin-word bit) of BIG, REG and ART in the model, 9 for none; a
    // forced signal's line shows yellow in place of red.
    TPinMonitorLamps Tick(const int bitNumberOf[3]);
    // The strip from the games log as it stands.
    TPinMonitorPayoutStrip PayoutStrip() const;

    // ---- Forcing ----
    // A click on a forcing button: toggles the signal; a signal forced with its auto-clear on
    // ends by itself after autoClearGames game starts. Run ForcedRefresh afterwards.
    void ToggleForced(TPinMonitorForcedSignal s, bool autoClearOn, int autoClearGames);
    // A signal no longer forced loses its auto-clear count.
    void ForcedRefresh();
    bool IsForced(TPinMonitorForcedSignal s) const { return m_forced[s]; }
    int AutoClearCount(TPinMonitorForcedSignal s) const { return m_autoClearCount[s]; }
    // The forced set for the engine: BIG 1 | REG 2 | ART 4.
    Word ForcedSet() const;
    // "-------", "強制ON中" or "自動解除5G後".
    QString ForcedStatusText(TPinMonitorForcedSignal s) const;
    // At every game start: counts down; true when a forcing ended (run ForcedRefresh and tell
    // the engine).
    bool AutoClearCountDown();
    // No signal forced, no auto-clear.
    void ClearForcing();

    // Read by tests and by the window.
    int ShowAllStartGames() const { return workShowAllStartGames; }
    int OptOnLength() const { return work_BonusOPT_ON_Length; }
    int OptOnThreshold() const { return work_BonusOPT_ON_Threshold; }
    int OptOffLength() const { return work_BonusOPT_OFF_Length; }
    int OptOffThreshold() const { return work_BonusOPT_OFF_Threshold; }

private:
    Word PinChangeData_Fixed = 0;
    Word LastPinData_Fixed = 0;
    Word PinChangeData_Original = 0;
    Word LastPinData_Original = 0;
    Word PinChangeBonusMode = 0;
    Word LastBonusMode = 0;
    int workShowAllStartGames = -1;
    int LastShowAllStartGames = -1;
    bool work_BonusOPT_UseSetting = false;
    int work_BonusOPT_ON_Length = 20;
    int work_BonusOPT_ON_Threshold = 20;
    int work_BonusOPT_OFF_Length = 20;
    int work_BonusOPT_OFF_Threshold = 20;
    Word work_ExceptBonusFlag = 0;
    Word workSignalBitMask = 3;
    bool m_forced[3] = {false, false, false};
    int m_autoClearCount[3] = {-1, -1, -1};
};
