/*
 * Builds the bonus-chain page around one sub-frame and resets that sub-frame's switches and
 * wait-games box from the reset record. The four per-signal switches cover BIG, REG, ART and OPT,
 * and are set alongside the master enable switch rather than after it.
 */
#include "modeleditor/ui/TFPMCE_BonusChainCountUPSetting.h"

#include "core/ui/ControlValue.h"
#include "modeleditor/MachineConfigEditorDefaults.h"
#include "modeleditor/ui/TFPMCE_Sub_BonusChainCountUP.h"

#include <QCheckBox>
#include <QSpinBox>

TFPMCE_BonusChainCountUPSetting::TFPMCE_BonusChainCountUPSetting(QWidget* parent)
    : TFPMCE_PageBase(QStringLiteral("ボーナス連荘および獲得枚数の引継ぎ処理"),
                      QStringLiteral("ボーナスの連荘判断と獲得枚数の引継ぎ設定を行う"), parent) {
    setObjectName(QStringLiteral("Setting_02_BonusChainCountUPSetting"));
    SettingSub_BonusChainCountUP = new TFPMCE_Sub_BonusChainCountUP;
    AddSubFrame(SettingSub_BonusChainCountUP);
}

void TFPMCE_BonusChainCountUPSetting::SettingReset() {
    const TBonusChainCountUPSetting& reset = MachineConfigEditorResetSetting().BonusChainCountUPSetting;
    TFPMCE_Sub_BonusChainCountUP* sub = SettingSub_BonusChainCountUP;
    // The switches take setChecked directly; only the number box goes through SetControlValue_Int.
    sub->Switch_BonusChainCountUP_EnableChainCountUP->setChecked(reset.BonusChainCountUPEnabled);
    sub->Switch_BonusChainCountUP_CnainCountUP_SignalBIG->setChecked(reset.CountUpEnabled_SignalBIG);
    sub->Switch_BonusChainCountUP_CnainCountUP_SignalREG->setChecked(reset.CountUpEnabled_SignalREG);
    sub->Switch_BonusChainCountUP_CnainCountUP_SignalART->setChecked(reset.CountUpEnabled_SignalART);
    sub->Switch_BonusChainCountUP_CnainCountUP_SignalOPT->setChecked(reset.CountUpEnabled_SignalOPT);
    // Setting the wait-games box last leaves every switch in its reset state first.
    SetControlValue_Int(sub->NumberBox_BonusChainCountUP_ResetWaitGames_Value, reset.ResetWaitGames);
}
