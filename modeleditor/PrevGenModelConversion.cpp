/*
 * Converts a previous-generation model file into a current model record. ConvertPrevGenModelFile
 * first checks the user's line choice against the file. It then copies the editor's reset record
 * and overwrites only what the old file holds: the name, the ratios, four counters, one pin
 * setting per real signal type through convertPin, and OPT detection from Pin2. The bonus-start
 * coin correction goes through PrevGenGetCoinsFixType and ConvertPrevGenGetCoinsFix to bridge the
 * two numberings.
 */
#include "modeleditor/PrevGenModelConversion.h"

#include "modeleditor/MachineConfigEditorDefaults.h"
#include "modeleditor/TPrevGenModelFile.h"

#include <algorithm>

// Old entry 1 keeps its count clamped to 0..18, so 25 is stored as 18 and -3 as 0. Entry 0 and any
// unknown value become NoFix with a zero count.
void ConvertPrevGenGetCoinsFix(int oldFixType, int oldCount, TBonusPinSetting& out) {
    switch (oldFixType) {
    case pggcAddCount:
        out.Job_BonusStart_GetCoinsFix_FixType = SpecifiedValue;
        out.Job_BonusStart_GetCoinsFix_SpecifiedValue = std::clamp(oldCount, 0, 18);
        return;
    case pggcAddPayoutAtSignalOn:
        out.Job_BonusStart_GetCoinsFix_FixType = InGameGetCoins;
        out.Job_BonusStart_GetCoinsFix_SpecifiedValue = 0;
        return;
    default:
        out.Job_BonusStart_GetCoinsFix_FixType = NoFix;
        out.Job_BonusStart_GetCoinsFix_SpecifiedValue = 0;
        return;
    }
}

// Looks only at whether a nonzero coin count was added, so this returns pggcAddCount or pggcNoFix
// and never pggcAddPayoutAtSignalOn.
int PrevGenGetCoinsFixType(const TPrevGenPinSection& pin) {
    return pin.BonusStartCoinAdd != 0 ? pggcAddCount : pggcNoFix;
}

namespace {

bool validPin(int pin) { return pin >= 0 && pin < PrevGenPinCount; }

// A signal type without an old line takes what the converter's pages hold after their reset:
// nothing excluded, counted at signal ON into the first counter, no thresholds, every job off.
TPrevGenPinSection unusedPinSection() {
    TPrevGenPinSection s;
    s.GameCountClear = false;
    return s;
}

void convertPin(const TPrevGenPinSection& s, int pin, const TPrevGenPinChoice& choice, TBonusPinSetting& out) {
    out.UsePinIndex = pin; // both generations number PIN3, PIN4, PIN5, PIN7, PIN8 from 0, then "使用しない"
    auto except = [&](int other) { return validPin(other) && other != pin && s.Except[other]; };
    out.Except_BonusPinSignalBIG = except(choice.BIG);
    out.Except_BonusPinSignalREG = except(choice.REG);
    out.Except_BonusPinSignalART = except(choice.ART);
    // With both old timings set, the count at signal ON wins.
    out.CounterUpTimingType =
        (!s.CountUpTiming_ON && s.CountUpTiming_Coin) ? bcatt_AfterCheckCoinsCount : bcatt_SignalOn;
    out.CounterUp_SignalOn_UpCounterIndex = s.CountUpTiming_ON_Counter;
    for (int n = 0; n < 4; ++n) {
        out.CounterUp_CheckCoinCount_Setting[n].ThresholdValue = s.CountUpTiming_Coin_UpPoint_Counter[n];
        out.CounterUp_CheckCoinCount_Setting[n].ThresholdEnable = s.CountUpTiming_Coin_UpPoint_Counter_Enabled[n];
    }
    out.Job_BonusStart_ResetNowGames1st = false;
    out.Job_BonusStart_ShowGetCoinsInBonus = s.ShowGetCoinsInBonus;
    ConvertPrevGenGetCoinsFix(PrevGenGetCoinsFixType(s), s.BonusStartCoinAdd, out);
    out.Job_InBonus_CountUpTotalGames = false;
    out.Job_InBonus_CountUpNowGames1st = s.GameCountUpInBonus;
    out.Job_BonusEnd_ResetNowGames1st = s.GameCountClear;
    out.Job_BonusEnd_PayoutCount_NotReadched_NoReset = s.CheckBonusCountLow_NotGamesClear;
}

} // namespace

bool ConvertPrevGenModelFile(const TPrevGenModelFile& file, const TPrevGenPinChoice& choice,
                             TXMLMachineConfigSetting& out, QString* error) {
    // Writes the message only when a non-null pointer was given and always returns false, so each
    // check can return fail(...) directly.
    auto fail = [&](const QString& message) {
        if (error)
            *error = message;
        return false;
    };
    const int chosen[3] = {choice.BIG, choice.REG, choice.ART};
    // Unchosen lines are skipped. A chosen line is tested for being enabled before it is compared
    // with earlier choices, so BIG and REG both on one disabled line report the disabled line, not
    // the duplicate.
    for (int i = 0; i < 3; ++i) {
        if (!validPin(chosen[i]))
            continue;
        if (!file.Pin[chosen[i]].Enabled)
            return fail(QStringLiteral("%1 は旧機種定義ファイルで使用されていないため、変換できません。")
                            .arg(PrevGenPinName(chosen[i])));
        for (int j = 0; j < i; ++j)
            if (chosen[j] == chosen[i])
                return fail(
                    QStringLiteral("%1 が複数のボーナス信号に割り当てられています。").arg(PrevGenPinName(chosen[i])));
    }
    // Even with no real signal chosen, the conversion goes on when the file enables its Pin2 OPT
    // signal.
    if (!validPin(choice.BIG) && !validPin(choice.REG) && !validPin(choice.ART) && !file.Pin2.Enabled)
        return fail(QStringLiteral("変換できるボーナス信号がありません。"));

    TXMLMachineConfigSetting r = MachineConfigEditorResetSetting();
    r.MachineName = file.MachineName;
    for (int n = 0; n < 6; ++n) {
        r.RatioSetting[n].Ratio = static_cast<float>(file.PayoutRatio[n]);
        r.RatioSetting[n].RatioEnable = true;
    }
    for (int n = 0; n < 4; ++n) {
        r.BonusCounter.CounterSetting[n].CounterCaption = file.CounterCaptionOrDefault(n);
        r.BonusCounter.CounterSetting[n].BonusRatioCalc1AddingUpItem = file.PayoutCalc[n];
    }
    // Maps the choice order BIG, REG, ART onto the record's slots. An unchosen type still gets a
    // full setting, from unusedPinSection with pgpNone as its line.
    const int signalIndex[3] = {bsiBIG, bsiREG, bsiART};
    for (int i = 0; i < 3; ++i) {
        if (validPin(chosen[i]))
            convertPin(file.Pin[chosen[i]], chosen[i], choice, r.BonusPinSetting[signalIndex[i]]);
        else
            convertPin(unusedPinSection(), pgpNone, choice, r.BonusPinSetting[signalIndex[i]]);
    }
    r.BonusPinUseOPTDetect = file.Pin2.Enabled;
    if (file.Pin2.Enabled) {
        TBonusOPTDetectSetting& o = r.BonusPinOPTDetectSetting;
        // Both OPT windows take the single old CheckGameCount. With Pin2 off, every OPT field
        // keeps its reset value.
        o.DetectExceptPIN_BIG = o.DetectExceptPIN_REG = o.DetectExceptPIN_ART = false;
        o.SignalON_CheckGamesLength = file.Pin2.CheckGameCount;
        o.SignalON_ThresholdCount = file.Pin2.StartCount;
        o.SignalOFF_CheckGamesLength = file.Pin2.CheckGameCount;
        o.SignalOFF_ThresholdCount = file.Pin2.EndCount;
        r.BonusPinSetting[bsiOPT].CounterUp_SignalOn_UpCounterIndex = file.Pin2.CountUpCounter;
    }
    r.UsableMachineConfigFile = true;
    // out is written only here, so a failed check leaves the caller's record as it was.
    out = r;
    return true;
}
