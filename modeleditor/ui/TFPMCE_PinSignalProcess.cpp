/*
 * Implements the page for one real signal type. The constructor adds the counter-add-timing frame
 * and then the shared job frames, passing this class's own bonus-start frame. ChangeSettingType
 * points the page at a signal type, using what PinSignalProcessTypeInfo returns, and stores the
 * type; MatrixRow turns that type into the page's matrix row. SettingReset then writes the reset
 * record for that row into every control. ChangeSettingType therefore has to run before
 * SettingReset, because both the reset counter index and the reset row come from it.
 */
#include "modeleditor/ui/TFPMCE_PinSignalProcess.h"

#include "capture/TXMLMachineConfigSetting.h"
#include "core/ui/ControlValue.h"
#include "modeleditor/ui/TFPMCE_Sub_PinSignalProcess_CounterAddTiming.h"
#include "modeleditor/ui/TFPMCE_Sub_PinSignalProcess_Job_BonusEnd.h"
#include "modeleditor/ui/TFPMCE_Sub_PinSignalProcess_Job_BonusStart.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

TFPMCE_PinSignalProcess::TFPMCE_PinSignalProcess(QWidget* parent)
    : TFPMCE_PinSignalProcessBase(QStringLiteral("信号処理設定 - 信号種別"),
                                  QStringLiteral("信号種別の信号を検知した際の動作設定を行う。"), parent) {
    // The timing frame is added before AddJobFrames so that it sits above the bonus-start,
    // in-bonus and bonus-end frames.
    SettingSub_PinSignalProcess_CounterAddTiming = new TFPMCE_Sub_PinSignalProcess_CounterAddTiming;
    AddSubFrame(SettingSub_PinSignalProcess_CounterAddTiming);
    SettingSub_PinSignalProcess_Job_BonusStart = new TFPMCE_Sub_PinSignalProcess_Job_BonusStart;
    AddJobFrames(SettingSub_PinSignalProcess_Job_BonusStart);
}

// stNone gives -1. Every other type gives its enum value minus one. Example: a type whose value is
// 1 gives row 0, and value 3 gives row 2.
int TFPMCE_PinSignalProcess::MatrixRow() const { return workSettingType == stNone ? -1 : int(workSettingType) - 1; }

void TFPMCE_PinSignalProcess::ChangeSettingType(TSettingType NewSettingType) {
    const std::optional<TPinSignalProcessType> type = PinSignalProcessTypeInfo(NewSettingType);
    // If the type has no info, the page is left exactly as it was, including workSettingType.
    if (!type)
        return;
    // Only stored here. SettingReset later writes it into the signal-on counter popup.
    workSignalOnAddCounterIndex = type->signalOnAddCounterIndex;
    SettingSub_PinSignalProcess_Job_BonusEnd->SetSinRuleVisible(type->sinRuleShown);
    TFPMCE_Sub_PinSignalProcess_Job_BonusStart* start = SettingSub_PinSignalProcess_Job_BonusStart;
    start->workOverwriteTextSub = type->suffix;
    start->Edit_Job_BonusStart_BonusGetCoinsCounter_DefaultCaption->setPlaceholderText(QStringLiteral("獲得枚数") +
                                                                                       type->suffix);
    // Runs after workOverwriteTextSub gets the new suffix, so the frame's show-type handling works
    // with the current type's suffix.
    start->PopupBox_Job_BonusStart_ShowCoinCountTypeChange();
    Label_FrameTitle_Caption->setText(QStringLiteral("信号処理設定 - ") + type->signalName);
    Label_FrameTitle_Info->setText(type->signalName + QStringLiteral("の信号を検知した際の動作設定を行う。"));
    // Stored last. Until this line, MatrixRow and ResetValues still answer for the previous type.
    workSettingType = NewSettingType;
}

void TFPMCE_PinSignalProcess::SettingReset() {
    // The record is chosen by MatrixRow, clamped to row 0 while no type is set.
    const TBonusPinSetting& reset = ResetValues();
    TFPMCE_Sub_PinSignalProcess_CounterAddTiming* timing = SettingSub_PinSignalProcess_CounterAddTiming;
    SetControlValue_Int(timing->PopupBox_CounterAddTiming_Select, reset.CounterUpTimingType);
    // This popup takes the type-specific index set by ChangeSettingType, not a field of the reset
    // record.
    SetControlValue_Int(timing->PopupBox_CountAddTiming_SignalOn_AddCounter, workSignalOnAddCounterIndex);
    SetControlValue_Int(timing->PopupBox_CountAddTiming_SignalOn_CounterBlinkType,
                        reset.CounterUp_SignalOn_CounterBlinkTypeIndex);
    SetControlValue_Int(timing->PopupBox_CountAddTiming_SignalOn_CounterBlinkCount,
                        reset.CounterUp_SignalOn_CounterBlinkCount);
    SetControlValue_Int(timing->PopupBox_CounterAddTiming_CheckCoinCount_AfterCheckType, reset.CounterUpAfterCheckType);
    // The six thresholds, then their six switches.
    auto resetThresholds = [](const auto& values, const auto& switches, const TCounterUpThresholdItem(&items)[6]) {
        // Value box n and switch n both take their value from item n. The two loops cover the same
        // six indices.
        for (std::size_t n = 0; n < 6; ++n)
            SetControlValue_Int(values[n], items[n].ThresholdValue);
        for (std::size_t n = 0; n < 6; ++n)
            SetControlValue_Bool(switches[n], items[n].ThresholdEnable);
    };
    // Coin-count thresholds first, then the games-count thresholds below, each followed by its
    // blink count.
    resetThresholds(timing->NumberBox_CounterAddTiming_CheckCoinCount_Counter_Threshold,
                    timing->Switch_CounterAddTiming_CheckCoinCount_Counter_Enable,
                    reset.CounterUp_CheckCoinCount_Setting);
    SetControlValue_Int(timing->PopupBox_CounterAddTiming_CheckCoinCount_CounterBlinkCount,
                        reset.CounterUp_CheckCoinCount_CounterBlinkCount);
    resetThresholds(timing->NumberBox_CounterAddTiming_CheckGamesCount_Counter_Threshold,
                    timing->Switch_CounterAddTiming_CheckGamesCount_Counter_Enable,
                    reset.CounterUp_CheckGamesCount_Setting);
    SetControlValue_Int(timing->PopupBox_CounterAddTiming_CheckGamesCount_CounterBlinkCount,
                        reset.CounterUp_CheckGamesCount_CounterBlinkCount);

    TFPMCE_Sub_PinSignalProcess_Job_BonusStart* start = SettingSub_PinSignalProcess_Job_BonusStart;
    // The shared bonus-start, in-bonus and bonus-end resets come from the base class. Between
    // them, this class sets the fields that only its own bonus-start frame has.
    ResetBonusStartSwitches(reset);
    SetControlValue_Int(start->PopupBox_Job_BonusStart_ShowCoinCountType, reset.Job_BonusStart_ShowCoinCountType);
    SetControlValue_Int(start->PopupBox_Job_BonusStart_GetCoinsFix_FixType, reset.Job_BonusStart_GetCoinsFix_FixType);
    SetControlValue_Int(start->NumberBox_Job_BonusStart_GetCoinsFix_SpecifiedValue,
                        reset.Job_BonusStart_GetCoinsFix_SpecifiedValue);
    ResetBonusStartShownCoins(reset);
    ResetInBonus(reset);
    ResetBonusEndGames(reset);
}
