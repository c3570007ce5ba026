#pragma once

// The records and enumerations of the eight sub counters: how one counts, the ratio it shows,
// the keys and gamepad inputs that drive them and the sounds their steps ask for. Plain values;
// the settings window and the sub-counter documents store them by these numbers.

#include "capture/IExtrasLink.h" // TSubCounterPlaySEType

#include <QString>

#include <array>
#include <cstdint>

constexpr int kSubCounterCount = 8;

// How a counter counts.
enum TSubCounterTriggerType : std::uint8_t {
    scttManual = 0,
    scttPayoutCount = 1,
    scttAutoCountUp = 2,
    scttAutoCountDown = 3,
    scttCounterValueSum = 4,
    scttPointMagSum = 5,
};

// The game count the ratio text divides by the counter's value.
enum TSubCounterRatioCalcBaseType : std::uint8_t {
    scrcbtNone = 0,
    scrcbtAllStartGames = 1,
    scrcbtTotalGames = 2,
    scrcbtGames1stTotal = 3,
    scrcbtGames2ndTotal = 4,
    scrcbtModeNormalTotal = 5,
    scrcbtModeBIGTotal = 6,
    scrcbtModeREGTotal = 7,
    scrcbtModeARTTotal = 8,
};

// The settings of one counter.
struct TSubCounterSetting_NEW_v2 {
    QString CounterCaption;
    TSubCounterTriggerType CounterTriggerType = scttManual;
    TSubCounterRatioCalcBaseType CounterRatioCalcBaseType = scrcbtNone;
    bool Manual_EnableMinusValue = false;
    std::int32_t PayoutCount_TriggerValue = 0;
    bool PayoutCount_ExceptBonusMode_BIG = false;
    bool PayoutCount_ExceptBonusMode_REG = false;
    bool PayoutCount_ExceptBonusMode_ART = false;
    bool PayoutCount_ExceptBonusMode_OPT = false;
    std::int32_t AutoCountUp_TriggerValue = 0;
    bool AutoCountUp_NoReWrite = false;
    std::int32_t AutoCountUp_MaxValue = 16;
    bool AutoCountUp_MaxToReset = false;
    std::int32_t AutoCountDown_TriggerValue = 0;
    bool AutoCountDown_NoReWrite = false;
    std::int32_t AutoCountDown_StartValue = 16;
    bool AutoCountDown_CountStartInNextGame = false;
    std::array<bool, kSubCounterCount> CounterValueSum_CalcTargetCounter{};
    std::array<std::int32_t, kSubCounterCount> PointMagSum_CounterPointMag{};
    bool SE_Enable_Start = false;
    bool SE_Enable_ValueIncDec = false;
    bool SE_Enable_EndClear = false;
};

// The gamepad assignment: which pad, directions from the hat or the stick, and the two buttons.
struct TGamePadAssign {
    bool UseGamePad = false;
    std::int32_t GamePadID = 0;
    bool UsePOV = false;
    std::int32_t ButtonCountUpIndex = 0;
    std::int32_t ButtonCountDownIndex = 1;
    std::uint32_t ButtonCountUpBit = 1;
    std::uint32_t ButtonCountDownBit = 2;
};

// Directions of a gamepad poll.
enum TGamePadMoveFlag : std::uint32_t {
    gpmNone = 0,
    gpmUp = 1,
    gpmRight = 2,
    gpmDown = 4,
    gpmLeft = 8,
};

// What one gamepad poll saw: the direction and the button bits.
struct TGamePadButtonStatus {
    std::uint32_t MoveFlag = gpmNone;
    std::uint32_t Buttons = 0;
};

// Key indexes (0 none, 1..10 the digits, 11..36 the letters) of each counter's up and down keys;
// entry 8 belongs to whichever counter has the focus.
struct TKeyBoardKeyAssign {
    struct TKeyPair {
        std::int32_t Up = 0;
        std::int32_t Down = 0;
    };
    std::array<TKeyPair, kSubCounterCount + 1> Keys{};
};

// The sound switches every counter shares.
struct TSESetting_Common {
    bool SE_Enabled_CursorMove = false;
    bool SE_Enabled_SubCounterClicked = false;
};

// A counter's value and running flag, as the play data keep them.
struct TSubCounterStatus {
    std::int32_t CounterValue = 0;
    bool AutoCountEnabled = false;
};

// ---- Value bounds ----
// A value never shows above 9999; a manual counter with minus values goes down to -9999.
inline constexpr int kSubCounterValueMax = 9999;
inline constexpr int kSubCounterManualMin = -9999;
// Magnifications of a point counter: -10..10.
inline constexpr int kSubCounterMagnificationMax = 10;
// The lowest a sum or point counter can reach: seven sources of 9999, each weighed -10.
inline constexpr int kSubCounterSumMin = -(kSubCounterCount - 1) * kSubCounterValueMax * kSubCounterMagnificationMax;

// The values a counter of the setting's type can come to hold by counting: a manual counter
// -9999 (minus values on) or 0 up to 9999, a payout counter 0..9999, a count-up -1 (one game back)
// ..9999, a count-down 0..9999, a sum or point counter kSubCounterSumMin..9999.
struct TSubCounterValueRange {
    int lowest = 0;
    int highest = kSubCounterValueMax;
};
TSubCounterValueRange SubCounterValueRange(const TSubCounterSetting_NEW_v2& setting);
// A stored value or a computed sum brought into that range.
int KeepSubCounterValueInRange(const TSubCounterSetting_NEW_v2& setting, std::int64_t value);

// ---- Rules the tiles and the settings show ----

// The settings a counter starts with: "項目" and its number (1..8), manual, no ratio, every
// payout size 1, limit and start value 16, everything else off.
TSubCounterSetting_NEW_v2 DefaultSubCounterSetting(int counterNumber);
// The keys the window starts with: none for the eight counters, "a" up and "z" down for the
// focused one.
TKeyBoardKeyAssign DefaultKeyBoardKeyAssign();
// The button bits follow the button numbers (1 shifted left by the number; 0 outside 0..31).
std::uint32_t GamePadButtonBit(int buttonIndex);

// The short mode text a tile shows ("手動", "払出3", "自U3", "自D3", "カ合", "ポ計").
QString SubCounterModeText(const TSubCounterSetting_NEW_v2& setting);
// The name of the trigger type in the settings window's list.
QString SubCounterTriggerTypeText(TSubCounterTriggerType type);

// Which row of buttons a tile shows under its value, and whether its ratio label shows.
enum class TSubCounterButtonRow { None, Normal, AutoCountUp, AutoCountDown };
TSubCounterButtonRow SubCounterButtonRowFor(TSubCounterTriggerType type);
bool SubCounterRatioLabelVisible(TSubCounterTriggerType type);
// Manual and payout counters are the ones that sum and point counters add up.
bool SubCounterIsSumSource(TSubCounterTriggerType type);
bool SubCounterIsAutomatic(TSubCounterTriggerType type);

// The character of a key index (index 0 and indexes outside 0..36 have none: QChar()).
QChar SubCounterKeyChar(int keyIndex);

// The ratio a tile shows: the label text and the value the main window's ratio item gets
// (-2000 without a ratio base, -1000 with one while the value is 0 or less).
struct TSubCounterRatio {
    QString text;
    float itemValue = 0;
};
TSubCounterRatio SubCounterRatio(TSubCounterRatioCalcBaseType base, int counterValue, const TGamesValue& games);
// The game count a ratio base divides (0 for scrcbtNone and unknown bases).
int SubCounterRatioGames(TSubCounterRatioCalcBaseType base, const TGamesValue& games);

// ---- The lists of the settings window ----
// A number in full-width digits ("１８").
QString SubCounterFullWidthNumber(int number);
// The key index list: "無効" (0), "０" .. "９" (1..10), "Ａ" .. "Ｚ" (11..36).
inline constexpr int kSubCounterKeyIndexCount = 37;
QString SubCounterKeyIndexText(int keyIndex);
// "１枚払出" .. "１８枚払出" (sizes 1..18).
inline constexpr int kSubCounterPayoutSizeMax = 18;
QString SubCounterPayoutSizeText(int size);
// "ゲームパッド１", "ゲームパッド２" (pads 0, 1) and "ボタン１" .. "ボタン８" (buttons 0..7).
inline constexpr int kSubCounterGamePads = 2;
inline constexpr int kSubCounterGamePadButtons = 8;
QString SubCounterGamePadText(int padIndex);
QString SubCounterGamePadButtonText(int buttonIndex);
