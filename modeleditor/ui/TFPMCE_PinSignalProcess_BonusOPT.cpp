/*
 * Implements the OPT signal page. It is tied to the matrix's OPT row from construction, uses its
 * own counter-add-timing and bonus-start frame classes, and shares the in-bonus and bonus-end
 * frames. The constructor hides the bonus-end payout-count check group. SettingReset resets only
 * the three signal-ON timing controls and then the shared job controls, taking values from the
 * record of the OPT row.
 */
#include "modeleditor/ui/TFPMCE_PinSignalProcess_BonusOPT.h"

#include "capture/TXMLMachineConfigSetting.h"
#include "core/ui/ControlValue.h"
#include "modeleditor/MachineConfigEditorRules.h"
#include "modeleditor/ui/TFPMCE_Sub_GamesCountAdd.h"
#include "modeleditor/ui/TFPMCE_Sub_PinSignalProcess_CounterAddTiming_BonusOPT.h"
#include "modeleditor/ui/TFPMCE_Sub_PinSignalProcess_Job_BonusEnd.h"
#include "modeleditor/ui/TFPMCE_Sub_PinSignalProcess_Job_BonusStart_BonusOPT.h"

#include <QComboBox>
#include <QGroupBox>

TFPMCE_PinSignalProcess_BonusOPT::TFPMCE_PinSignalProcess_BonusOPT(QWidget* parent)
    : TFPMCE_PinSignalProcessBase(
          QStringLiteral("信号処理設定 - 仮想信号設定(コイン払出ゲーム回数によるボーナス状態変化)"),
          QStringLiteral("コイン払出ゲーム回数によるボーナス状態変化を検知した際の動作設定を行う。"), parent) {
    setObjectName(QStringLiteral("Setting_02_PinSignalProcessSetting_BonusOPT"));
    // Set once here. The signal-type page instead takes this value from ChangeSettingType.
    // SettingReset writes it into the counter popup.
    workSignalOnAddCounterIndex = kOptSignalOnAddCounterIndex;
    SettingSub_PinSignalProcess_CounterAddTiming_BonusOPT = new TFPMCE_Sub_PinSignalProcess_CounterAddTiming_BonusOPT;
    AddSubFrame(SettingSub_PinSignalProcess_CounterAddTiming_BonusOPT);
    SettingSub_PinSignalProcess_Job_BonusStart_OPT = new TFPMCE_Sub_PinSignalProcess_Job_BonusStart_BonusOPT;
    AddJobFrames(SettingSub_PinSignalProcess_Job_BonusStart_OPT);
    // Must come after AddJobFrames, which creates the bonus-end frame; before that call the
    // pointer is null.
    SettingSub_PinSignalProcess_Job_BonusEnd->GroupBox_Job_BonusEnd_CheckPayoutCount->hide();
}

// A constant row, so ResetValues and every matrix push from this page use the OPT row.
int TFPMCE_PinSignalProcess_BonusOPT::MatrixRow() const { return TFPMCE_Sub_GamesCountAdd::kOptRow; }

void TFPMCE_PinSignalProcess_BonusOPT::SettingReset() {
    const TBonusPinSetting& reset = ResetValues();
    TFPMCE_Sub_PinSignalProcess_CounterAddTiming_BonusOPT* timing =
        SettingSub_PinSignalProcess_CounterAddTiming_BonusOPT;
    // No CounterAddTiming_Select or threshold controls are reset here, unlike the signal-type
    // page.
    SetControlValue_Int(timing->PopupBox_CountAddTiming_SignalOn_AddCounter, workSignalOnAddCounterIndex);
    SetControlValue_Int(timing->PopupBox_CountAddTiming_SignalOn_CounterBlinkType,
                        reset.CounterUp_SignalOn_CounterBlinkTypeIndex);
    SetControlValue_Int(timing->PopupBox_CountAddTiming_SignalOn_CounterBlinkCount,
                        reset.CounterUp_SignalOn_CounterBlinkCount);
    ResetBonusStartSwitches(reset);
    ResetBonusStartShownCoins(reset);
    ResetInBonus(reset);
    ResetBonusEndGames(reset);
}
