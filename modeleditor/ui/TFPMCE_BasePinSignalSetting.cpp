/*
 * Builds the signal-detection page from one sub-frame plus the page's own expert-mode switch, and
 * puts all of its controls back to the reset record. The constructor wires the switch to the
 * sub-frame's UseExpertMode. SettingReset first refills the normal view's pin lists from the
 * expert lists. It then sets the expert switch and the first expert tab, then each signal type's
 * line, exclusions and end detection, then the OPT detection, and last the timing track bars.
 * PinSettingDoubleCheck compares the current choices of the normal view's lists.
 */
#include "modeleditor/ui/TFPMCE_BasePinSignalSetting.h"

#include "core/ui/ControlValue.h"
#include "modeleditor/MachineConfigEditorDefaults.h"
#include "modeleditor/MachineConfigEditorRules.h"
#include "modeleditor/ui/MachineConfigEditorWidgets.h"
#include "modeleditor/ui/TFPMCE_Sub_BasePinSignalSetting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

TFPMCE_BasePinSignalSetting::TFPMCE_BasePinSignalSetting(QWidget* parent)
    : TFPMCE_PageBase(QStringLiteral("信号処理設定 - 信号検知"),
                      QStringLiteral("ボーナス等の信号検知に使用するPINの設定を行う"), parent) {
    setObjectName(QStringLiteral("Setting_02_BasePinSetting"));
    SettingSub_BasePinSignalSetting = new TFPMCE_Sub_BasePinSignalSetting;
    AddSubFrame(SettingSub_BasePinSignalSetting);

    Switch_UseExpertMode =
        NewMceSwitch(this, QStringLiteral("Switch_UseExpertMode"), QStringLiteral("詳細設定を使用する"));
    // The spacing separates the switch from the sub-frame added above it.
    pageLayout()->addSpacing(4);
    pageLayout()->addWidget(Switch_UseExpertMode);
    // Toggling the page's switch is what shows or hides the sub-frame's expert controls.
    connect(Switch_UseExpertMode, &QCheckBox::toggled, SettingSub_BasePinSignalSetting,
            &TFPMCE_Sub_BasePinSignalSetting::UseExpertMode);
}

void TFPMCE_BasePinSignalSetting::SettingReset() {
    TFPMCE_Sub_BasePinSignalSetting* sub = SettingSub_BasePinSignalSetting;
    const TXMLMachineConfigSetting& reset = MachineConfigEditorResetSetting();
    constexpr int kTypes = TFPMCE_Sub_BasePinSignalSetting::kTypes;

    // The normal view's pin lists take the expert lists' items; the choices follow below, when
    // the expert lists are set.
    for (int t = 0; t < kTypes; ++t) {
        QComboBox* normal = sub->PopupBox_BonusSignal_UseSignalPIN[std::size_t(t)];
        const QComboBox* expert = sub->PopupBox_Expert_Signal_UseSignalPIN[std::size_t(t)];
        // The blocker keeps clear() and the refill from emitting change signals from the normal
        // list while it is briefly empty or partly filled.
        const QSignalBlocker blocker(normal);
        normal->clear();
        for (int i = 0; i < expert->count(); ++i)
            normal->addItem(expert->itemText(i));
    }
    SetControlValue_Bool(Switch_UseExpertMode, false);
    // The first expert tab is made current explicitly, so a reset never leaves a later tab
    // showing.
    sub->TabControl_Expert_Base->setCurrentIndex(0);

    for (int t = 0; t < kTypes; ++t) {
        const std::size_t i = std::size_t(t);
        const TBonusPinSetting& pin = reset.BonusPinSetting[t];
        // The flags are ordered BIG, REG, ART, the same order as the exclusion switches' second
        // index.
        const bool except[kTypes] = {pin.Except_BonusPinSignalBIG, pin.Except_BonusPinSignalREG,
                                     pin.Except_BonusPinSignalART};
        SetControlValue_Int(sub->PopupBox_Expert_Signal_UseSignalPIN[i], pin.UsePinIndex);
        // A type's own exclusion switch is skipped. For REG (t = 1), only the BIG (u = 0) and ART
        // (u = 2) switches are set.
        for (int u = 0; u < kTypes; ++u)
            if (u != t)
                SetControlValue_Bool(sub->Switch_Expert_Signal_ExceptPin[i][std::size_t(u)], except[u]);
        SetControlValue_Int(sub->PopupBox_Expert_Signal_SignalOFFDetectTiming[i],
                            pin.ExpertMode_SignalOFF_DetectTypeIndex);
        SetControlValue_Int(sub->NumberBox_Expert_Signal_SignalOFFDetect_DelaySignal[i],
                            pin.ExpertMode_SignalOFF_Type_GamesStartSignalOFF_CheckCount);
    }

    const TBonusOPTDetectSetting& opt = reset.BonusPinOPTDetectSetting;
    SetControlValue_Bool(sub->Switch_Expert_CountPayoutGames_UseSetting, reset.BonusPinUseOPTDetect);
    // Indexes 0, 1 and 2 are the BIG, REG and ART exclusions for the payout-games count.
    SetControlValue_Bool(sub->Switch_Expert_CountPayoutGames_ExceptPin[0], opt.DetectExceptPIN_BIG);
    SetControlValue_Bool(sub->Switch_Expert_CountPayoutGames_ExceptPin[1], opt.DetectExceptPIN_REG);
    SetControlValue_Bool(sub->Switch_Expert_CountPayoutGames_ExceptPin[2], opt.DetectExceptPIN_ART);
    SetControlValue_Int(sub->PopupBox_Expert_CountPayoutGames_Start_CheckType, opt.SignalON_DetectType);
    SetControlValue_Int(sub->NumberBox_Expert_CountPayoutGames_Start_CheckLength, opt.SignalON_CheckGamesLength);
    SetControlValue_Int(sub->NumberBox_Expert_CountPayoutGames_Start_ThresholdGames, opt.SignalON_ThresholdCount);
    SetControlValue_Int(sub->PopupBox_Expert_CountPayoutGames_Start_TypeSignalON_UsePinIndex,
                        opt.SignalON_DetectSignalON_PinIndex);
    SetControlValue_Int(sub->NumberBox_Expert_CountPayoutGames_End_CheckLength, opt.SignalOFF_CheckGamesLength);
    SetControlValue_Int(sub->NumberBox_Expert_CountPayoutGames_End_ThresholdGames, opt.SignalOFF_ThresholdCount);

    const TSignalDetectTimingSetting& timing = reset.SignalDetectTimingSetting;
    SetControlValue_Bool(sub->Switch_UseDetectTimingDelay, timing.UseSignalDetectTimingSetting);
    SetControlValue_Int(sub->TrackBar_NextGameStart, timing.GamesStartDetect_DetectIndex);
    SetControlValue_Int(sub->TrackBar_PinSignal_CoinIn_ON, timing.GamesStartDetect_CoinInDetectDelayIndex);
    // The ON and OFF track bars are indexed BIG, REG, ART, so these arrays follow that order.
    const int on[kTypes] = {timing.SignalBIG_ON_DetectIndex, timing.SignalREG_ON_DetectIndex,
                            timing.SignalART_ON_DetectIndex};
    const int off[kTypes] = {timing.SignalBIG_OFF_DetectIndex, timing.SignalREG_OFF_DetectIndex,
                             timing.SignalART_OFF_DetectIndex};
    for (int t = 0; t < kTypes; ++t) {
        SetControlValue_Int(sub->TrackBar_PinSignal_ON[std::size_t(t)], on[t]);
        SetControlValue_Int(sub->TrackBar_PinSignal_OFF[std::size_t(t)], off[t]);
    }
    SetControlValue_Int(sub->TrackBar_PinSignal_PayoutEnd_Detect, timing.PayoutEndCheck_AddWaitTimeIndex);
    SetControlValue_Bool(sub->Switch_Expert_SignalReCheckAfterBonus, timing.SignalReCheckAfterBonus_Enabled);
}

bool TFPMCE_BasePinSignalSetting::PinSettingDoubleCheck() const {
    const auto& pins = SettingSub_BasePinSignalSetting->PopupBox_BonusSignal_UseSignalPIN;
    // The :: prefix is needed because an unqualified call here would find this member itself and
    // recurse, instead of calling the free rule function.
    return ::PinSettingDoubleCheck(pins[0]->currentIndex(), pins[1]->currentIndex(), pins[2]->currentIndex());
}
