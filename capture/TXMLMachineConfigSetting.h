/*
 * Groups the machine-model settings into nested value structs under TXMLMachineConfigSetting, with
 * fixed-size arrays for the repeated parts: ratios, bonus counters, per-signal pin settings,
 * thresholds and hit zones. Every struct declares a defaulted operator==. The top-level defaulted
 * comparison needs one on each member type, and it compares the arrays element by element in
 * declaration order. The enums have a uint8_t base and explicit numbers, so each choice keeps a
 * fixed byte value.
 */
#pragma once

// A model definition: how the signal lines of one machine model are read and counted. A plain
// value record; copying it copies every string, comparing it compares every field.

#include <QString>
#include <cstdint>

// How bonus-start get-coins are corrected. The four real choices take 0..3, and GetCoinsFixUnset
// sits at the top of the uint8_t range, well apart from them.
enum TBonusStartGetCoinsFix : std::uint8_t {
    NoFix = 0,
    InGameGetCoins = 1,
    InGameGetCoinsMinusInsertCoins = 2,
    SpecifiedValue = 3,
    GetCoinsFixUnset = 255, // the file has no value
};

// Type of TBonusPinSetting::CounterUpTimingType. Apart from SignalOn, the values pair by name with
// the CounterUp_CheckCoinCount_ and CounterUp_CheckGamesCount_ threshold arrays.
enum TBonusCountAddTimingType : std::uint8_t {
    bcatt_SignalOn = 0,
    bcatt_AfterCheckCoinsCount = 1,
    bcatt_AfterCheckElapsedGamesCount = 2,
};

// Shared by CounterUpAfterCheckType and Job_BonusStart_ShowCoinCountType, so both fields take the
// same two choices.
enum TBonusCountAddAfterCheckType : std::uint8_t {
    bcaac_GetCoinsCount = 0,
    bcaac_PayoutCountOnly = 1,
};

// The value and its enable flag are independent. A disabled item keeps its Ratio, and that Ratio
// still takes part in comparisons.
struct TRatioSettingItem {
    float Ratio = 0; // percent
    bool RatioEnable = false;

    bool operator==(const TRatioSettingItem&) const = default;
};

// Four caption texts, compared as strings.
struct TGamesCounterSetting {
    QString AllStartGamesCaption;
    QString TotalGamesCaption;
    QString NowGames1stCaption;
    QString NowGames2ndCaption;

    bool operator==(const TGamesCounterSetting&) const = default;
};

struct TBonusCounterType {
    QString CounterCaption;
    int CounterContentTypeIndex = 0; // ＢＩＧ, ＮＢＢ, ... ＣＢ (0..14)
    int RatioCalcBaseIndex = 0;      // total, normal, BIG, REG, ART, all starts, none (0..6)
    // These two flags pair by name with BonusRatioCalc1_ and BonusRatioCalc2_CalcBaseIndex in
    // TBonusCounterSetting, one flag per ratio calculation.
    bool BonusRatioCalc1AddingUpItem = false;
    bool BonusRatioCalc2AddingUpItem = false;

    bool operator==(const TBonusCounterType&) const = default;
};

struct TBonusCounterSetting {
    // Six counters, each with its own caption, content index and base index.
    TBonusCounterType CounterSetting[6];
    int BonusRatioCalc1_CalcBaseIndex = 0;
    int BonusRatioCalc2_CalcBaseIndex = 0;

    bool operator==(const TBonusCounterSetting&) const = default;
};

// A threshold with its own enable flag. The value is kept even while the flag is false.
struct TCounterUpThresholdItem {
    int ThresholdValue = 0;
    bool ThresholdEnable = false;

    bool operator==(const TCounterUpThresholdItem&) const = default;
};

// One of these per signal in TXMLMachineConfigSetting::BonusPinSetting, indexed by
// TBonusSignalIndex.
struct TBonusPinSetting {
    int UsePinIndex = 0; // PIN3, PIN4, PIN5, PIN7, PIN8, not used, external input
    bool Except_BonusPinSignalBIG = false;
    bool Except_BonusPinSignalREG = false;
    bool Except_BonusPinSignalART = false;
    int ExpertMode_SignalOFF_DetectTypeIndex = 0;
    int ExpertMode_SignalOFF_Type_PayoutCount_CheckGames = 0;
    int ExpertMode_SignalOFF_Type_PayoutCount_PayedGames = 0;
    int ExpertMode_SignalOFF_Type_GamesStartSignalOFF_CheckCount = 0;
    TBonusCountAddTimingType CounterUpTimingType = bcatt_SignalOn;
    TBonusCountAddAfterCheckType CounterUpAfterCheckType = bcaac_GetCoinsCount;
    int CounterUp_SignalOn_UpCounterIndex = 0;
    int CounterUp_SignalOn_CounterBlinkTypeIndex = 0;
    int CounterUp_SignalOn_CounterBlinkCount = 0;
    // Six thresholds for the coin-count check, each enabled separately. The games-count check
    // below has its own six.
    TCounterUpThresholdItem CounterUp_CheckCoinCount_Setting[6];
    int CounterUp_CheckCoinCount_CounterBlinkCount = 0;
    TCounterUpThresholdItem CounterUp_CheckGamesCount_Setting[6];
    int CounterUp_CheckGamesCount_CounterBlinkCount = 0;
    bool Job_BonusStart_ResetNowGames1st = false;
    bool Job_BonusStart_ResetNowGames2nd = false;
    bool Job_BonusStart_DisabledSlumpGraphSeparator = false;
    bool Job_BonusStart_ShowGetCoinsInBonus = false;
    TBonusCountAddAfterCheckType Job_BonusStart_ShowCoinCountType = bcaac_GetCoinsCount;
    QString Job_BonusStart_TotalCoinsChangeCaption_Default;
    // Takes a TBonusStartGetCoinsFix value. Only the SpecifiedValue choice pairs by name with the
    // integer on the next line.
    TBonusStartGetCoinsFix Job_BonusStart_GetCoinsFix_FixType = NoFix;
    int Job_BonusStart_GetCoinsFix_SpecifiedValue = 0;
    bool Job_BonusStart_ShowBonusGetCoinsCounter = false;
    QString Job_BonusStart_BonusGetCoinsCounter_SignalTypeCaption_Default;
    bool Job_InBonus_CountUpTotalGames = false;
    bool Job_InBonus_CountUpNowGames1st = false;
    bool Job_InBonus_CountUpNowGames2nd = false;
    bool Job_BonusEnd_ResetNowGames1st = false;
    bool Job_BonusEnd_ResetNowGames2nd = false;
    bool Job_BonusEnd_PayoutCount_NotReadched_NoReset = false;
    int Job_BonusEnd_PayoutCount_BonusSIN_ProcessingMethodType = 0;
    int Job_BonusEnd_BonusGetCoinsCounter_ShowKeepCount = 0;
    // Although it is not stored in the file, the defaulted == still compares it. Two records read
    // from the same file can differ here.
    bool Job_AddSeparatePointOnSlumpGraph = false; // not stored in the file

    bool operator==(const TBonusPinSetting&) const = default;
};

// Thresholds for detecting the OPT signal. The ON and OFF sides each have their own games length
// and count.
struct TBonusOPTDetectSetting {
    bool DetectExceptPIN_BIG = false;
    bool DetectExceptPIN_REG = false;
    bool DetectExceptPIN_ART = false;
    int SignalON_DetectType = 0;
    int SignalON_DetectSignalON_PinIndex = 0; // PIN3, PIN4, PIN5, PIN7, PIN8, external input
    int SignalON_CheckGamesLength = 0;
    int SignalON_ThresholdCount = 0;
    int SignalOFF_CheckGamesLength = 0;
    int SignalOFF_ThresholdCount = 0;

    bool operator==(const TBonusOPTDetectSetting&) const = default;
};

// Timing selections kept as indexes. UseSignalDetectTimingSetting is the group's on/off switch and
// is stored next to them.
struct TSignalDetectTimingSetting {
    bool UseSignalDetectTimingSetting = false;
    int GamesStartDetect_DetectIndex = 0;
    int GamesStartDetect_CoinInDetectDelayIndex = 0;
    int SignalBIG_ON_DetectIndex = 0;
    int SignalBIG_OFF_DetectIndex = 0;
    int SignalREG_ON_DetectIndex = 0;
    int SignalREG_OFF_DetectIndex = 0;
    int SignalART_ON_DetectIndex = 0;
    int SignalART_OFF_DetectIndex = 0;
    int PayoutEndCheck_AddWaitTimeIndex = 0;
    bool SignalReCheckAfterBonus_Enabled = false;

    bool operator==(const TSignalDetectTimingSetting&) const = default;
};

// One master switch, four per-signal switches (BIG, REG, ART, OPT) and a games count.
struct TBonusChainCountUPSetting {
    bool BonusChainCountUPEnabled = false;
    bool CountUpEnabled_SignalBIG = false;
    bool CountUpEnabled_SignalREG = false;
    bool CountUpEnabled_SignalART = false;
    bool CountUpEnabled_SignalOPT = false;
    int ResetWaitGames = 0;

    bool operator==(const TBonusChainCountUPSetting&) const = default;
};

// A zone has a starting game and a name. Empty entries are compared like filled ones.
struct TBonusHitZoneItem {
    int ZoneStartGame = 0;
    QString ZoneName;

    bool operator==(const TBonusHitZoneItem&) const = default;
};

// Both names are stored relative to their folders, not as full paths.
struct TAdditionalLoadFilesSetting {
    QString LayoutFileName;          // relative to the Layout folder
    QString MachineInfoMemoFileName; // relative to the PlayMemo folder

    bool operator==(const TAdditionalLoadFilesSetting&) const = default;
};

// Signal indexes of BonusPinSetting.
enum TBonusSignalIndex { bsiBIG = 0, bsiREG = 1, bsiART = 2, bsiOPT = 3 };

struct TXMLMachineConfigSetting {
    // A plain flag in the record, compared along with the settings.
    bool UsableMachineConfigFile = false;
    QString MachineName;
    QString MachineConfigMemo;
    TRatioSettingItem RatioSetting[6];
    TGamesCounterSetting GamesCounter;
    TBonusCounterSetting BonusCounter;
    bool BonusPinUseExpertMode = false;
    // Indexed by TBonusSignalIndex: bsiBIG 0, bsiREG 1, bsiART 2, bsiOPT 3.
    TBonusPinSetting BonusPinSetting[4]; // BIG, REG, ART, OPT
    bool BonusPinUseOPTDetect = false;
    TBonusOPTDetectSetting BonusPinOPTDetectSetting;
    bool GamesCountAdd_Normal_NowGames2nd = false;
    TSignalDetectTimingSetting SignalDetectTimingSetting;
    TBonusChainCountUPSetting BonusChainCountUPSetting;
    // Twenty-five zone slots. Their order is part of equality.
    TBonusHitZoneItem BonusHitZoneItem[25];
    // "= {}" value-initialises all six flags to false.
    bool BonusHitZoneCounterCalcTargetEnabled[6] = {};
    TAdditionalLoadFilesSetting AdditionalLoadFiles;

    bool operator==(const TXMLMachineConfigSetting&) const = default;
};
