#pragma once

#include "extras/SubCounterTypes.h"

#include <QByteArray>
#include <QString>

#include <array>

// Everything the sub-counter settings document holds: the sound switches, the keys, the
// gamepad, the eight counters' settings and the counters' values when it was written.
struct TSubCounterSettingValues {
    TSESetting_Common SE;
    TKeyBoardKeyAssign Keys = DefaultKeyBoardKeyAssign();
    TGamePadAssign GamePad;
    std::array<TSubCounterSetting_NEW_v2, kSubCounterCount> Counters;
    std::array<TSubCounterStatus, kSubCounterCount> Status{};

    TSubCounterSettingValues();
};

// The sub-counter settings document: root "SubCounterSetting", an XML settings document in the
// program's ini-style shape. The same bytes are the user files "*.SubCounterSetting" under
// FormSetting\FormSubCounter\ and the play-data part "SubCounter.data".
class TSubCounterSettingDocument {
public:
    static QByteArray ToBytes(const TSubCounterSettingValues& values);
    // False when the bytes are no well-formed XML document: values are then left untouched and
    // errorText says why. Missing keys and numbers that are no decimal number take their
    // defaults; what the settings window could not show is brought into its ranges
    // (KeepSubCounterSettingInRange), and each counter's stored value into the range of its type
    // (KeepSubCounterValueInRange).
    static bool FromBytes(const QByteArray& bytes, TSubCounterSettingValues& values, QString* errorText = nullptr);
};

// The ranges of the settings window's controls.
inline constexpr int kSubCounterCaptionMax = 32;
inline constexpr int kSubCounterLimitMin = 2; // count-up limit and count-down start value
inline constexpr int kSubCounterLimitMax = 100;

// What the settings window's controls hold, as a reader brings a stored record into them: the
// caption trimmed to 32 characters, a known trigger type (else manual) and ratio base (else
// none), the three payout sizes all the count-down size within 1..18 (the window keeps them as
// one choice and shows the count-down size last), limit and start value 2..100, magnifications
// -10..10.
TSubCounterSetting_NEW_v2 KeepSubCounterSettingInRange(const TSubCounterSetting_NEW_v2& setting);
// Key indexes 0..36 (else none), pad 0 or 1, buttons 0..7; the button bits follow the numbers.
TKeyBoardKeyAssign KeepKeyAssignInRange(const TKeyBoardKeyAssign& keys);
TGamePadAssign KeepGamePadAssignInRange(const TGamePadAssign& pad);

// Sum and point counters never add up themselves or an automatic counter: those targets are
// cleared (weight 0). Targets of sum or point type stay; the sums pass over them.
void SubCounterSettingConsistencyCheck(std::array<TSubCounterSetting_NEW_v2, kSubCounterCount>& settings);

// ---- The ratio-base list of the settings window ----
// "使用しない", "累計スタート数", "総ゲーム数", "ゲーム数１累計", "ゲーム数２累計", "BIG中ゲーム数",
// "REG中ゲーム数", "AT/ART中ゲーム数".
inline constexpr int kSubCounterRatioBaseEntries = 8;
QString SubCounterRatioBaseEntryText(int entry);
// The base an entry stands for: the first five by number, then the BIG, REG and AT/ART mode
// totals. An entry outside the list keeps `kept`.
TSubCounterRatioCalcBaseType SubCounterRatioBaseOfEntry(int entry, TSubCounterRatioCalcBaseType kept);
// The entry that shows a base; -1 for the normal-mode total, which the list does not offer (the
// window then shows no entry and an apply keeps the stored base).
int SubCounterRatioBaseEntryOf(TSubCounterRatioCalcBaseType base);

// ---- The status text "SubCounterStatus.data" ----
// UTF-8 with its byte-order mark, for n = 1..8 "SubCounter<n>Value=<value>" and
// "SubCounter<n>AutoCountEnabled=-1" (running) or "=0", each line ended by CR LF.
QByteArray SubCounterStatusText(const std::array<TSubCounterStatus, kSubCounterCount>& status);
// Reads the lines in any order, names in any letter case; a counter without a line is 0 and not
// running. A running flag is "-1" or any non-zero number or "True" for running, "0" or "False"
// for not. False (status untouched, errorText saying which line) when the text is no UTF-8, a
// line is no Name=Value pair, or a counter's value is no decimal number or flag; lines of other
// names are passed over. A value is brought into kSubCounterSumMin..9999, the widest range of any
// type; the counter takes it into the range of its own type (TSubCounterCore::SetCounterStatus).
bool ReadSubCounterStatusText(const QByteArray& bytes, std::array<TSubCounterStatus, kSubCounterCount>& status,
                              QString* errorText = nullptr);

// The name a settings file is saved under: the chosen name's extension replaced by (or, without
// one, completed with) ".SubCounterSetting".
QString SubCounterSettingFileName(const QString& chosen);
