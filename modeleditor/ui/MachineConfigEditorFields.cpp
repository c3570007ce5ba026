/*
 * Moves a machine-config record between the editor's controls and the record, in both directions,
 * from one table. exchangeEditor and the exchange helpers it calls name each control–field pair
 * once. The `Io` policy decides the direction: TControlLoader sets a control from its field, and
 * TControlCollector stores a control's value into its field. Loading and saving therefore visit
 * the same pairs in the same order, and a pair added to a helper is both loaded and saved. Both
 * entry points build the editor's pages before the table runs; the loading order matters wherever
 * one control's state locks another.
 */
#include "modeleditor/ui/MachineConfigEditorFields.h"

#include "core/ui/ControlValue.h"
#include "modeleditor/MachineConfigEditorRules.h"
#include "modeleditor/ui/TFPMCE_BasePinSignalSetting.h"
#include "modeleditor/ui/TFPMCE_BonusChainCountUPSetting.h"
#include "modeleditor/ui/TFPMCE_GamesCountAddSetting.h"
#include "modeleditor/ui/TFPMCE_MachineInfoSetting.h"
#include "modeleditor/ui/TFPMCE_PinSignalProcess.h"
#include "modeleditor/ui/TFPMCE_PinSignalProcess_BonusOPT.h"
#include "modeleditor/ui/TFPMCE_Setting_AdditionalLoading.h"
#include "modeleditor/ui/TFPMCE_Sub_AdditionalLoading_LayoutFile.h"
#include "modeleditor/ui/TFPMCE_Sub_AdditionalLoading_MachineInfoMemo.h"
#include "modeleditor/ui/TFPMCE_Sub_BasePinSignalSetting.h"
#include "modeleditor/ui/TFPMCE_Sub_BonusChainCountUP.h"
#include "modeleditor/ui/TFPMCE_Sub_GamesCountAdd.h"
#include "modeleditor/ui/TFPMCE_Sub_MachineInfoSetting_BonusCounter.h"
#include "modeleditor/ui/TFPMCE_Sub_MachineInfoSetting_CalcBonusTotalRatio.h"
#include "modeleditor/ui/TFPMCE_Sub_MachineInfoSetting_GamesCounterCaption.h"
#include "modeleditor/ui/TFPMCE_Sub_MachineInfoSetting_MachineSettingBonusHitZone.h"
#include "modeleditor/ui/TFPMCE_Sub_MachineInfoSetting_MachineSettingRatio.h"
#include "modeleditor/ui/TFPMCE_Sub_PinSignalProcess_CounterAddTiming.h"
#include "modeleditor/ui/TFPMCE_Sub_PinSignalProcess_CounterAddTiming_BonusOPT.h"
#include "modeleditor/ui/TFPMCE_Sub_PinSignalProcess_Job_BonusEnd.h"
#include "modeleditor/ui/TFPMCE_Sub_PinSignalProcess_Job_BonusStart.h"
#include "modeleditor/ui/TFPMCE_Sub_PinSignalProcess_Job_BonusStart_BonusOPT.h"
#include "modeleditor/ui/TFPMCE_Sub_PinSignalProcess_Job_InBonus.h"
#include "modeleditor/ui/TForm_MachineConfigEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>

#include <cmath>

namespace {

// From the record to the controls.
class TControlLoader {
public:
    void text(QLineEdit* edit, QString& field) { SetControlValue_Text(edit, field); }
    void toggle(QCheckBox* control, bool& field) { SetControlValue_Bool(control, field); }
    // The field may be an enum or an int; it is converted to int and used as the combo box index.
    template <typename Field> void index(QComboBox* box, Field& field) { SetControlValue_Int(box, int(field)); }
    // Takes any control type SetControlValue_Int accepts. The collector has separate QSpinBox and
    // QSlider overloads, so a new control kind given to `number` also needs an overload there.
    template <typename Control> void number(Control* control, int& field) { SetControlValue_Int(control, field); }
    void ratio(QDoubleSpinBox* box, float& field) { SetControlValue_Float(box, field); }
    // A switch whose stored value is never taken: it is turned off.
    void alwaysOff(QCheckBox* control, bool&) { SetControlValue_Bool(control, false); }
    // A field no control shows, stored with a fixed value: nothing to load.
    void fixedOnSave(int&, int) {}

    // Copies record slots 0..23 into the frame's zone list, then restores the list's rules
    // whatever the record holds. Slot 0 is forced to start at 1, the last slot is made free, and
    // slots 1..24 are sorted with names moving alongside their starts. A record with starts 5,
    // 300, 200 in slots 0..2 is shown as 1, 200, 300.
    void zones(TFPMCE_Sub_MachineInfoSetting_MachineSettingBonusHitZone* frame, TBonusHitZoneItem (&zones)[25]) {
        TBonusHitZoneList::Slots& items = frame->BonusHitZoneDataItem();
        // The last slot is never stored: it only marks the end of the zones.
        for (std::size_t z = 0; z + 1 < items.size(); ++z)
            items[z] = {zones[z].ZoneStartGame, zones[z].ZoneName};
        items.front().ZoneStartGames = 1;
        items.back().ZoneStartGames = kBonusHitZoneFreeStart;
        // Without the sort, a record whose slots are out of order would break the range text,
        // which reads each zone's end from the next slot's start.
        frame->BonusHitZoneDataSort();
    }
};

// From the controls to the record.
class TControlCollector {
public:
    void text(QLineEdit* edit, QString& field) { field = edit->text(); }
    void toggle(QCheckBox* control, bool& field) { field = control->isChecked(); }
    // The combo box's current index is converted back to the field's own type.
    template <typename Field> void index(QComboBox* box, Field& field) { field = Field(box->currentIndex()); }
    void number(QSpinBox* box, int& field) { field = box->value(); }
    void number(QSlider* bar, int& field) { field = bar->value(); }
    void ratio(QDoubleSpinBox* box, float& field) { field = float(box->value()); }
    // Stores false without reading the switch, matching the loader, which always turns it off.
    void alwaysOff(QCheckBox*, bool& field) { field = false; }
    // The loader does nothing for such a field, so its saved value is always `value`.
    void fixedOnSave(int& field, int value) { field = value; }

    // Copies all 25 slots, including the last one, so the record's final slot receives whatever
    // the list keeps in its last slot, which is a free slot.
    void zones(TFPMCE_Sub_MachineInfoSetting_MachineSettingBonusHitZone* frame, TBonusHitZoneItem (&zones)[25]) {
        const TBonusHitZoneList::Slots& items = frame->BonusHitZoneDataItem();
        for (std::size_t z = 0; z < items.size(); ++z)
            zones[z] = {items[z].ZoneStartGames, items[z].ZoneName};
    }
};

// Visit order: name and memo, the game-counter captions, the six bonus counters, the two combined
// ratios, the six setting ratios, then the zone table and its counter switches.
template <class Io> void exchangeMachineInfo(Io& io, TForm_MachineConfigEditor& ed, TXMLMachineConfigSetting& s) {
    io.text(ed.Edit_MachineInfo_MachineName, s.MachineName);
    io.text(ed.Edit_MachineInfo_MachineConfigMemo, s.MachineConfigMemo);

    TFPMCE_Sub_MachineInfoSetting_GamesCounterCaption* games = ed.Setting_01_MachineInfo->SettingSub_GamesCounter;
    io.text(games->Edit_Games_AllStartGames_CounterCaption, s.GamesCounter.AllStartGamesCaption);
    io.text(games->Edit_Games_TotalGames_CounterCaption, s.GamesCounter.TotalGamesCaption);
    io.text(games->Edit_Games_Games1st_CounterCaption, s.GamesCounter.NowGames1stCaption);
    io.text(games->Edit_Games_Games2nd_CounterCaption, s.GamesCounter.NowGames2ndCaption);

    // Counter by counter: caption, content type, odds base.
    TFPMCE_Sub_MachineInfoSetting_BonusCounter* counters = ed.Setting_01_MachineInfo->SettingSub_BonusCounter;
    // Counter n uses element n of each of the three control arrays.
    for (std::size_t n = 0; n < 6; ++n) {
        TBonusCounterType& counter = s.BonusCounter.CounterSetting[n];
        io.text(counters->Edit_Bonus_BonusCounter_CaptionText[n], counter.CounterCaption);
        io.index(counters->PopupBox_Bonus_BonusCounter_ContentTypeIndex[n], counter.CounterContentTypeIndex);
        io.index(counters->PopupBox_Bonus_BonusCounter_CalcRatioBase[n], counter.RatioCalcBaseIndex);
    }

    // Each combined ratio: its six switches, then its base.
    TFPMCE_Sub_MachineInfoSetting_CalcBonusTotalRatio* ratios =
        ed.Setting_01_MachineInfo->SettingSub_CalcBonusTotalRatio;
    // Switch n of combined ratio 1 is stored on counter n's own record
    // (BonusRatioCalc1AddingUpItem), not on the combined ratio. Ratio 2 below follows the same
    // pattern.
    for (std::size_t n = 0; n < 6; ++n)
        io.toggle(ratios->Switch_Bonus_BonusRatio1_UseCalcItemBonus[n],
                  s.BonusCounter.CounterSetting[n].BonusRatioCalc1AddingUpItem);
    io.index(ratios->PopupBox_Bonus_BonusRatio1_CalcRatioBase, s.BonusCounter.BonusRatioCalc1_CalcBaseIndex);
    for (std::size_t n = 0; n < 6; ++n)
        io.toggle(ratios->Switch_Bonus_BonusRatio2_UseCalcItemBonus[n],
                  s.BonusCounter.CounterSetting[n].BonusRatioCalc2AddingUpItem);
    io.index(ratios->PopupBox_Bonus_BonusRatio2_CalcRatioBase, s.BonusCounter.BonusRatioCalc2_CalcBaseIndex);

    // The six ratios before their six switches.
    TFPMCE_Sub_MachineInfoSetting_MachineSettingRatio* settings =
        ed.Setting_01_MachineInfo->SettingSub_MachineSettingRatio;
    for (std::size_t n = 0; n < 6; ++n)
        io.ratio(settings->NumberBox_RatioSetting_Setting_Value[n], s.RatioSetting[n].Ratio);
    for (std::size_t n = 0; n < 6; ++n)
        io.toggle(settings->Switch_RatioSetting_Setting_UseRatio[n], s.RatioSetting[n].RatioEnable);

    TFPMCE_Sub_MachineInfoSetting_MachineSettingBonusHitZone* zone = ed.Setting_01_MachineInfo->SettingSub_BonusHitZone;
    // The zone list is exchanged before the six counter switches that choose which counters the
    // zone statistics count.
    io.zones(zone, s.BonusHitZoneItem);
    for (std::size_t n = 0; n < 6; ++n)
        io.toggle(zone->Switch_BonusHitZone_CalcTarget_Counter[n], s.BonusHitZoneCounterCalcTargetEnabled[n]);
}

template <class Io> void exchangeSignalDetection(Io& io, TForm_MachineConfigEditor& ed, TXMLMachineConfigSetting& s) {
    TFPMCE_Sub_BasePinSignalSetting* sd = ed.Setting_02_BasePinSetting->SettingSub_BasePinSignalSetting;
    // `except` below names exactly three fields (BIG, REG, ART), so this loop relies on the
    // frame's kTypes being 3, with signal t stored in BonusPinSetting[t].
    constexpr int kTypes = TFPMCE_Sub_BasePinSignalSetting::kTypes;
    // Signal by signal: the line and the two exclusions.
    for (int t = 0; t < kTypes; ++t) {
        TBonusPinSetting& pin = s.BonusPinSetting[t];
        // except[u] is signal t's exclusion of signal u. For t = 1 (REG), u = 0 pairs Switch[1][0]
        // with Except_BonusPinSignalBIG and u = 2 pairs Switch[1][2] with
        // Except_BonusPinSignalART. A signal's exclusion of itself is never visited.
        bool* except[kTypes] = {&pin.Except_BonusPinSignalBIG, &pin.Except_BonusPinSignalREG,
                                &pin.Except_BonusPinSignalART};
        io.index(sd->PopupBox_Expert_Signal_UseSignalPIN[std::size_t(t)], pin.UsePinIndex);
        for (int u = 0; u < kTypes; ++u)
            if (u != t)
                io.toggle(sd->Switch_Expert_Signal_ExceptPin[std::size_t(t)][std::size_t(u)], *except[u]);
    }
    // The expert-mode switch is visited after the line boxes and exclusions and before the
    // per-signal end-detection settings.
    io.toggle(ed.Setting_02_BasePinSetting->Switch_UseExpertMode, s.BonusPinUseExpertMode);
    for (int t = 0; t < kTypes; ++t) {
        TBonusPinSetting& pin = s.BonusPinSetting[t];
        io.index(sd->PopupBox_Expert_Signal_SignalOFFDetectTiming[std::size_t(t)],
                 pin.ExpertMode_SignalOFF_DetectTypeIndex);
        io.number(sd->NumberBox_Expert_Signal_SignalOFFDetect_DelaySignal[std::size_t(t)],
                  pin.ExpertMode_SignalOFF_Type_GamesStartSignalOFF_CheckCount);
        // The end detection by payouts has no control.
        io.fixedOnSave(pin.ExpertMode_SignalOFF_Type_PayoutCount_CheckGames, kSignalOffPayoutCountUnused);
        io.fixedOnSave(pin.ExpertMode_SignalOFF_Type_PayoutCount_PayedGames, kSignalOffPayoutCountUnused);
    }

    TBonusOPTDetectSetting& opt = s.BonusPinOPTDetectSetting;
    io.toggle(sd->Switch_Expert_CountPayoutGames_UseSetting, s.BonusPinUseOPTDetect);
    // Exclusion switches 0, 1 and 2 of the payout-count detection belong to BIG, REG and ART, in
    // that order.
    io.toggle(sd->Switch_Expert_CountPayoutGames_ExceptPin[0], opt.DetectExceptPIN_BIG);
    io.toggle(sd->Switch_Expert_CountPayoutGames_ExceptPin[1], opt.DetectExceptPIN_REG);
    io.toggle(sd->Switch_Expert_CountPayoutGames_ExceptPin[2], opt.DetectExceptPIN_ART);
    io.index(sd->PopupBox_Expert_CountPayoutGames_Start_CheckType, opt.SignalON_DetectType);
    io.index(sd->PopupBox_Expert_CountPayoutGames_Start_TypeSignalON_UsePinIndex, opt.SignalON_DetectSignalON_PinIndex);
    io.number(sd->NumberBox_Expert_CountPayoutGames_Start_CheckLength, opt.SignalON_CheckGamesLength);
    io.number(sd->NumberBox_Expert_CountPayoutGames_Start_ThresholdGames, opt.SignalON_ThresholdCount);
    io.number(sd->NumberBox_Expert_CountPayoutGames_End_CheckLength, opt.SignalOFF_CheckGamesLength);
    io.number(sd->NumberBox_Expert_CountPayoutGames_End_ThresholdGames, opt.SignalOFF_ThresholdCount);

    TSignalDetectTimingSetting& timing = s.SignalDetectTimingSetting;
    io.toggle(sd->Switch_UseDetectTimingDelay, timing.UseSignalDetectTimingSetting);
    // The timing controls are sliders and go through the QSlider overload of `number`.
    io.number(sd->TrackBar_NextGameStart, timing.GamesStartDetect_DetectIndex);
    io.number(sd->TrackBar_PinSignal_CoinIn_ON, timing.GamesStartDetect_CoinInDetectDelayIndex);
    // on[t] and off[t] follow the signal order BIG, REG, ART, matching the slider arrays' index t.
    int* on[kTypes] = {&timing.SignalBIG_ON_DetectIndex, &timing.SignalREG_ON_DetectIndex,
                       &timing.SignalART_ON_DetectIndex};
    int* off[kTypes] = {&timing.SignalBIG_OFF_DetectIndex, &timing.SignalREG_OFF_DetectIndex,
                        &timing.SignalART_OFF_DetectIndex};
    for (int t = 0; t < kTypes; ++t) {
        io.number(sd->TrackBar_PinSignal_ON[std::size_t(t)], *on[t]);
        io.number(sd->TrackBar_PinSignal_OFF[std::size_t(t)], *off[t]);
    }
    io.number(sd->TrackBar_PinSignal_PayoutEnd_Detect, timing.PayoutEndCheck_AddWaitTimeIndex);
    io.toggle(sd->Switch_Expert_SignalReCheckAfterBonus, timing.SignalReCheckAfterBonus_Enabled);
}

// The signal-ON counter and its blinking, on every per-signal page.
template <class Io>
void exchangeSignalOnCounter(Io& io, TFPMCE_Sub_PinSignalProcess_CounterAddTimingBase* timing, TBonusPinSetting& p) {
    // Takes the timing frame's base type so that the normal signal pages and the OPT page share
    // these three boxes.
    io.index(timing->PopupBox_CountAddTiming_SignalOn_AddCounter, p.CounterUp_SignalOn_UpCounterIndex);
    io.index(timing->PopupBox_CountAddTiming_SignalOn_CounterBlinkType, p.CounterUp_SignalOn_CounterBlinkTypeIndex);
    io.index(timing->PopupBox_CountAddTiming_SignalOn_CounterBlinkCount, p.CounterUp_SignalOn_CounterBlinkCount);
}

template <class Io>
void exchangeThresholds(Io& io, const TFPMCE_Sub_PinSignalProcess_CounterAddTiming::PerCounter<QSpinBox>& values,
                        const TFPMCE_Sub_PinSignalProcess_CounterAddTiming::PerCounter<QCheckBox>& switches,
                        TCounterUpThresholdItem (&items)[6]) {
    // All six values are visited first and then all six switches; entry n pairs value control n
    // and switch n with items[n].
    for (std::size_t n = 0; n < 6; ++n)
        io.number(values[n], items[n].ThresholdValue);
    for (std::size_t n = 0; n < 6; ++n)
        io.toggle(switches[n], items[n].ThresholdEnable);
}

// The bonus-start switches every page has, in the order that lets a separator switch lock the
// in-bonus and bonus-end switches before they take their stored values.
template <class Io>
void exchangeBonusStartSwitches(Io& io, TFPMCE_Sub_PinSignalProcess_Job_BonusStartBase* start, TBonusPinSetting& p) {
    // Only the four switches both bonus-start frames share are handled here. The other bonus-start
    // controls differ per page and are exchanged by the page helpers.
    io.toggle(start->Switch_Job_BonusStart_Games1st_CountReset, p.Job_BonusStart_ResetNowGames1st);
    io.toggle(start->Switch_Job_BonusStart_Games2nd_CountReset, p.Job_BonusStart_ResetNowGames2nd);
    io.toggle(start->Switch_Job_BonusStart_DisabledSlumpGraphSeparator, p.Job_BonusStart_DisabledSlumpGraphSeparator);
    io.toggle(start->Switch_Job_BonusStart_ShowGetCoinInBonus, p.Job_BonusStart_ShowGetCoinsInBonus);
}

template <class Io>
void exchangeInBonusAndEnd(Io& io, TFPMCE_PinSignalProcessBase* page, TBonusPinSetting& p, bool opt) {
    TFPMCE_Sub_PinSignalProcess_Job_InBonus* inBonus = page->SettingSub_PinSignalProcess_Job_InBonus;
    io.toggle(inBonus->Switch_Job_InBonus_TotalGames_CountAdd, p.Job_InBonus_CountUpTotalGames);
    io.toggle(inBonus->Switch_Job_InBonus_Games1st_CountAdd, p.Job_InBonus_CountUpNowGames1st);
    io.toggle(inBonus->Switch_Job_InBonus_Games2nd_CountAdd, p.Job_InBonus_CountUpNowGames2nd);
    TFPMCE_Sub_PinSignalProcess_Job_BonusEnd* end = page->SettingSub_PinSignalProcess_Job_BonusEnd;
    io.toggle(end->Switch_Job_BonusEnd_Games1st_CountReset, p.Job_BonusEnd_ResetNowGames1st);
    io.toggle(end->Switch_Job_BonusEnd_Games2nd_CountReset, p.Job_BonusEnd_ResetNowGames2nd);
    // `opt` is true only from exchangeOptPage.
    if (opt) {
        // The OPT page hides the not-reached and SIN rules: the first is always off, the second
        // is neither loaded nor saved.
        io.alwaysOff(end->Switch_Job_BonusEnd_CheckPayoutCount_NotReached_NoReset,
                     p.Job_BonusEnd_PayoutCount_NotReadched_NoReset);
    } else {
        // The SIN method box is visited only on the normal pages. On the OPT page a collected
        // record keeps the value a freshly constructed record gives that field.
        io.toggle(end->Switch_Job_BonusEnd_CheckPayoutCount_NotReached_NoReset,
                  p.Job_BonusEnd_PayoutCount_NotReadched_NoReset);
        io.index(end->PopupBox_Job_BonusEnd_CheckPayout_BonusSIN_ProcessingMethod,
                 p.Job_BonusEnd_PayoutCount_BonusSIN_ProcessingMethodType);
    }
    // The keep-count box is exchanged on both kinds of page.
    io.number(end->NumberBox_Job_BonusEnd_BonusGetCoinsCounter_ShowKeepCount,
              p.Job_BonusEnd_BonusGetCoinsCounter_ShowKeepCount);
}

template <class Io> void exchangeSignalPage(Io& io, TFPMCE_PinSignalProcess* page, TBonusPinSetting& p) {
    TFPMCE_Sub_PinSignalProcess_CounterAddTiming* timing = page->SettingSub_PinSignalProcess_CounterAddTiming;
    // The timing type is visited before its dependent controls: the signal-ON counter, the
    // coin-count thresholds and the games-count thresholds.
    io.index(timing->PopupBox_CounterAddTiming_Select, p.CounterUpTimingType);
    exchangeSignalOnCounter(io, timing, p);
    io.index(timing->PopupBox_CounterAddTiming_CheckCoinCount_AfterCheckType, p.CounterUpAfterCheckType);
    // The coin-count and games-count threshold groups use separate control arrays and separate
    // six-entry record arrays.
    exchangeThresholds(io, timing->NumberBox_CounterAddTiming_CheckCoinCount_Counter_Threshold,
                       timing->Switch_CounterAddTiming_CheckCoinCount_Counter_Enable,
                       p.CounterUp_CheckCoinCount_Setting);
    io.index(timing->PopupBox_CounterAddTiming_CheckCoinCount_CounterBlinkCount,
             p.CounterUp_CheckCoinCount_CounterBlinkCount);
    exchangeThresholds(io, timing->NumberBox_CounterAddTiming_CheckGamesCount_Counter_Threshold,
                       timing->Switch_CounterAddTiming_CheckGamesCount_Counter_Enable,
                       p.CounterUp_CheckGamesCount_Setting);
    io.index(timing->PopupBox_CounterAddTiming_CheckGamesCount_CounterBlinkCount,
             p.CounterUp_CheckGamesCount_CounterBlinkCount);

    TFPMCE_Sub_PinSignalProcess_Job_BonusStart* start = page->SettingSub_PinSignalProcess_Job_BonusStart;
    exchangeBonusStartSwitches(io, start, p);
    // The coin-count display type and the get-coins correction exist only on the normal pages.
    io.index(start->PopupBox_Job_BonusStart_ShowCoinCountType, p.Job_BonusStart_ShowCoinCountType);
    io.text(start->Edit_Job_BonusStart_TotalCoinsChangeCaption_Default,
            p.Job_BonusStart_TotalCoinsChangeCaption_Default);
    io.index(start->PopupBox_Job_BonusStart_GetCoinsFix_FixType, p.Job_BonusStart_GetCoinsFix_FixType);
    io.number(start->NumberBox_Job_BonusStart_GetCoinsFix_SpecifiedValue, p.Job_BonusStart_GetCoinsFix_SpecifiedValue);
    io.toggle(start->Switch_Job_BonusStart_ShowBonusGetCoinsCounter, p.Job_BonusStart_ShowBonusGetCoinsCounter);
    io.text(start->Edit_Job_BonusStart_BonusGetCoinsCounter_DefaultCaption,
            p.Job_BonusStart_BonusGetCoinsCounter_SignalTypeCaption_Default);
    exchangeInBonusAndEnd(io, page, p, false);
}

// The OPT page: its counter is always counted at signal ON; the fields it has no control for
// (the judging at signal OFF, the shown figure, the correction, the SIN rule) stay cleared.
template <class Io> void exchangeOptPage(Io& io, TFPMCE_PinSignalProcess_BonusOPT* page, TBonusPinSetting& p) {
    // Only the signal-ON counter boxes are exchanged here. The OPT page has no timing-type box and
    // no threshold groups.
    exchangeSignalOnCounter(io, page->SettingSub_PinSignalProcess_CounterAddTiming_BonusOPT, p);
    TFPMCE_Sub_PinSignalProcess_Job_BonusStart_BonusOPT* start = page->SettingSub_PinSignalProcess_Job_BonusStart_OPT;
    exchangeBonusStartSwitches(io, start, p);
    io.text(start->Edit_Job_BonusStart_TotalCoinsChangeCaption_Default,
            p.Job_BonusStart_TotalCoinsChangeCaption_Default);
    io.toggle(start->Switch_Job_BonusStart_ShowBonusGetCoinsCounter, p.Job_BonusStart_ShowBonusGetCoinsCounter);
    io.text(start->Edit_Job_BonusStart_BonusGetCoinsCounter_DefaultCaption,
            p.Job_BonusStart_BonusGetCoinsCounter_SignalTypeCaption_Default);
    // Passing true makes the not-reached switch always off and skips the SIN method box.
    exchangeInBonusAndEnd(io, page, p, true);
}

// These are the remaining pages: second-game counting, chain count-up, and the two additional
// files.
template <class Io> void exchangeOtherPages(Io& io, TForm_MachineConfigEditor& ed, TXMLMachineConfigSetting& s) {
    io.toggle(ed.Setting_02_GamesCountAddSetting->SettingSub_GamesCountAdd->Switch_Normal_GamesAdd_Games2nd,
              s.GamesCountAdd_Normal_NowGames2nd);

    TFPMCE_Sub_BonusChainCountUP* chain = ed.Setting_02_BonusChainCountUPSetting->SettingSub_BonusChainCountUP;
    TBonusChainCountUPSetting& c = s.BonusChainCountUPSetting;
    io.toggle(chain->Switch_BonusChainCountUP_EnableChainCountUP, c.BonusChainCountUPEnabled);
    io.toggle(chain->Switch_BonusChainCountUP_CnainCountUP_SignalBIG, c.CountUpEnabled_SignalBIG);
    io.toggle(chain->Switch_BonusChainCountUP_CnainCountUP_SignalREG, c.CountUpEnabled_SignalREG);
    io.toggle(chain->Switch_BonusChainCountUP_CnainCountUP_SignalART, c.CountUpEnabled_SignalART);
    io.toggle(chain->Switch_BonusChainCountUP_CnainCountUP_SignalOPT, c.CountUpEnabled_SignalOPT);
    io.number(chain->NumberBox_BonusChainCountUP_ResetWaitGames_Value, c.ResetWaitGames);

    // The file names are exchanged as plain text; nothing here checks that the files exist.
    TFPMCE_Setting_AdditionalLoading* files = ed.Setting_08_AdditionalLoadingSetting;
    io.text(files->SettingSub_AdditionalLoad_LayoutFile->Edit_AdditionalLoading_LayoutFile,
            s.AdditionalLoadFiles.LayoutFileName);
    io.text(files->SettingSub_AdditionalLoad_MachineInfoMemo->Edit_AdditionalLoading_MachineInfoMemoFile,
            s.AdditionalLoadFiles.MachineInfoMemoFileName);
}

// The table, in the order loading sets the controls.
template <class Io> void exchangeEditor(Io& io, TForm_MachineConfigEditor& ed, TXMLMachineConfigSetting& s) {
    exchangeMachineInfo(io, ed, s);
    exchangeSignalDetection(io, ed, s);
    // Each normal page is bound to the record slot of its signal index. The OPT page below uses
    // slot bsiOPT.
    exchangeSignalPage(io, ed.Setting_02_PinSignalProcessSetting_SignalBIG, s.BonusPinSetting[bsiBIG]);
    exchangeSignalPage(io, ed.Setting_02_PinSignalProcessSetting_SignalREG, s.BonusPinSetting[bsiREG]);
    exchangeSignalPage(io, ed.Setting_02_PinSignalProcessSetting_SignalART, s.BonusPinSetting[bsiART]);
    exchangeOptPage(io, ed.Setting_02_PinSignalProcessSetting_BonusOPT, s.BonusPinSetting[bsiOPT]);
    exchangeOtherPages(io, ed, s);
}

} // namespace

void PutMachineConfigToEditor(TForm_MachineConfigEditor& editor, const TXMLMachineConfigSetting& model) {
    // The converter and the quick setup may reach the editor before its first show.
    editor.BuildPages();
    // The table takes a non-const record because the collector writes through the same calls. The
    // loader only reads fields, so it works on a copy and `model` stays untouched.
    TXMLMachineConfigSetting copy = model;
    TControlLoader loader;
    exchangeEditor(loader, editor, copy);
}

TXMLMachineConfigSetting CollectMachineConfigFromEditor(TForm_MachineConfigEditor& editor) {
    editor.BuildPages();
    // Collection starts from a freshly constructed record, so every field the table never visits
    // keeps its default-constructed value in the result.
    TXMLMachineConfigSetting model;
    TControlCollector collector;
    exchangeEditor(collector, editor, model);
    return model;
}
