/*
 * Implements the part shared by the signal-processing pages. AddJobFrames stacks the bonus-start,
 * in-bonus and bonus-end frames and wires their game-count switches. Each toggle re-reads every
 * switch in its group and sends the whole group's state to the matrix row named by MatrixRow. The
 * separator switch separately drives the lock over four of those switches. The Reset helpers copy
 * fields of one TBonusPinSetting into controls; derived pages call them from their SettingReset
 * with the record that ResetValues picks.
 */
#include "modeleditor/ui/TFPMCE_PinSignalProcessBase.h"

#include "core/ui/ControlValue.h"
#include "modeleditor/MachineConfigEditorDefaults.h"
#include "modeleditor/ui/TFPMCE_Sub_GamesCountAdd.h"
#include "modeleditor/ui/TFPMCE_Sub_PinSignalProcess_Job_BonusEnd.h"
#include "modeleditor/ui/TFPMCE_Sub_PinSignalProcess_Job_BonusStartBase.h"
#include "modeleditor/ui/TFPMCE_Sub_PinSignalProcess_Job_InBonus.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include <algorithm>

TFPMCE_PinSignalProcessBase::TFPMCE_PinSignalProcessBase(const QString& title, const QString& info, QWidget* parent)
    : TFPMCE_PageBase(title, info, parent) {}

void TFPMCE_PinSignalProcessBase::AddJobFrames(TFPMCE_Sub_PinSignalProcess_Job_BonusStartBase* bonusStart) {
    // Stored before the connects below, which reach the bonus-start switches through m_bonusStart.
    m_bonusStart = bonusStart;
    AddSubFrame(m_bonusStart);
    // Only the bonus-start frame comes from the derived class. The in-bonus and bonus-end frames
    // are created here, and AddSubFrame gives them a parent inside the page.
    SettingSub_PinSignalProcess_Job_InBonus = new TFPMCE_Sub_PinSignalProcess_Job_InBonus;
    AddSubFrame(SettingSub_PinSignalProcess_Job_InBonus);
    SettingSub_PinSignalProcess_Job_BonusEnd = new TFPMCE_Sub_PinSignalProcess_Job_BonusEnd;
    AddSubFrame(SettingSub_PinSignalProcess_Job_BonusEnd);

    // The separator's checked state goes straight to the lock as NewValue.
    connect(m_bonusStart->Switch_Job_BonusStart_DisabledSlumpGraphSeparator, &QCheckBox::toggled, this,
            &TFPMCE_PinSignalProcessBase::setEnableInBonus_CountAddGames1st);
    // Both bonus-start switches trigger the same slot, and that slot reads both, so the matrix
    // receives the pair together whichever switch changed.
    for (QCheckBox* s : {m_bonusStart->Switch_Job_BonusStart_Games1st_CountReset,
                         m_bonusStart->Switch_Job_BonusStart_Games2nd_CountReset})
        connect(s, &QCheckBox::toggled, this,
                &TFPMCE_PinSignalProcessBase::Switch_Job_BonusStart_Games1st_CountResetSwitch);
    TFPMCE_Sub_PinSignalProcess_Job_InBonus* inBonus = SettingSub_PinSignalProcess_Job_InBonus;
    // The three in-bonus switches share one slot that sends all three states at once.
    for (QCheckBox* s : {inBonus->Switch_Job_InBonus_TotalGames_CountAdd, inBonus->Switch_Job_InBonus_Games1st_CountAdd,
                         inBonus->Switch_Job_InBonus_Games2nd_CountAdd})
        connect(s, &QCheckBox::toggled, this,
                &TFPMCE_PinSignalProcessBase::Switch_Job_InBonus_TotalGames_CountAddSwitch);
    TFPMCE_Sub_PinSignalProcess_Job_BonusEnd* end = SettingSub_PinSignalProcess_Job_BonusEnd;
    // Same pattern for the bonus end, including the not-reached no-reset switch as the third
    // value.
    for (QCheckBox* s : {end->Switch_Job_BonusEnd_Games1st_CountReset, end->Switch_Job_BonusEnd_Games2nd_CountReset,
                         end->Switch_Job_BonusEnd_CheckPayoutCount_NotReached_NoReset})
        connect(s, &QCheckBox::toggled, this,
                &TFPMCE_PinSignalProcessBase::Switch_Job_BonusEnd_Games1st_CountResetSwitch);
}

void TFPMCE_PinSignalProcessBase::setEnableInBonus_CountAddGames1st(bool NewValue) {
    // These four switches line up by index with lockedValues below.
    QCheckBox* locked[] = {m_bonusStart->Switch_Job_BonusStart_Games1st_CountReset,
                           SettingSub_PinSignalProcess_Job_InBonus->Switch_Job_InBonus_TotalGames_CountAdd,
                           SettingSub_PinSignalProcess_Job_InBonus->Switch_Job_InBonus_Games1st_CountAdd,
                           SettingSub_PinSignalProcess_Job_BonusEnd->Switch_Job_BonusEnd_Games1st_CountReset};
    // Locked: reset at neither end, counted during the bonus.
    const bool lockedValues[] = {false, true, true, false};
    // Example: with NewValue true, all four are disabled, and they are set to false, true, true,
    // false. With NewValue false, they are only re-enabled, and whatever values they hold stay.
    for (std::size_t i = 0; i < std::size(locked); ++i) {
        locked[i]->setEnabled(!NewValue);
        if (NewValue)
            SetControlValue_Bool(locked[i], lockedValues[i]);
    }
}

void TFPMCE_PinSignalProcessBase::SetMCEGamesAddSetting_JobStartClear(bool ClearGames1st, bool ClearGames2nd) {
    // With no matrix set yet, the push is dropped, and nothing here replays it later. MatrixRow
    // can be -1 on a page with no signal type, and that value is passed through as is.
    if (m_matrix)
        m_matrix->SetBonus_JobStartReset(MatrixRow(), ClearGames1st, ClearGames2nd);
}

void TFPMCE_PinSignalProcessBase::SetMCEGamesAddSetting_InBonusGamesAdd(bool AddTotalGames, bool AddGames1st,
                                                                        bool AddGames2nd) {
    if (m_matrix)
        m_matrix->SetBonus_InBonusAddGames(MatrixRow(), AddTotalGames, AddGames1st, AddGames2nd);
}

void TFPMCE_PinSignalProcessBase::SetMCEGamesAddSetting_JobEndClear(bool ClearGames1st, bool ClearGames2nd,
                                                                    bool PayoutCheckNotReachedNoReset) {
    if (m_matrix)
        m_matrix->SetBonus_JobEndReset(MatrixRow(), ClearGames1st, ClearGames2nd, PayoutCheckNotReachedNoReset);
}

void TFPMCE_PinSignalProcessBase::Switch_Job_BonusStart_Games1st_CountResetSwitch() {
    // Reads the switches' current states rather than the toggled argument, so the same slot serves
    // either switch.
    SetMCEGamesAddSetting_JobStartClear(m_bonusStart->Switch_Job_BonusStart_Games1st_CountReset->isChecked(),
                                        m_bonusStart->Switch_Job_BonusStart_Games2nd_CountReset->isChecked());
}

void TFPMCE_PinSignalProcessBase::Switch_Job_InBonus_TotalGames_CountAddSwitch() {
    const TFPMCE_Sub_PinSignalProcess_Job_InBonus* inBonus = SettingSub_PinSignalProcess_Job_InBonus;
    SetMCEGamesAddSetting_InBonusGamesAdd(inBonus->Switch_Job_InBonus_TotalGames_CountAdd->isChecked(),
                                          inBonus->Switch_Job_InBonus_Games1st_CountAdd->isChecked(),
                                          inBonus->Switch_Job_InBonus_Games2nd_CountAdd->isChecked());
}

void TFPMCE_PinSignalProcessBase::Switch_Job_BonusEnd_Games1st_CountResetSwitch() {
    const TFPMCE_Sub_PinSignalProcess_Job_BonusEnd* end = SettingSub_PinSignalProcess_Job_BonusEnd;
    SetMCEGamesAddSetting_JobEndClear(end->Switch_Job_BonusEnd_Games1st_CountReset->isChecked(),
                                      end->Switch_Job_BonusEnd_Games2nd_CountReset->isChecked(),
                                      end->Switch_Job_BonusEnd_CheckPayoutCount_NotReached_NoReset->isChecked());
}

const TBonusPinSetting& TFPMCE_PinSignalProcessBase::ResetValues() const {
    // std::max turns the -1 of a page with no type into row 0. Any other row n reads
    // BonusPinSetting[n].
    return MachineConfigEditorResetSetting().BonusPinSetting[std::max(MatrixRow(), 0)];
}

// Covers only the bonus-start switches that the frame base class has; fields specific to one frame
// class are reset by that page.
void TFPMCE_PinSignalProcessBase::ResetBonusStartSwitches(const TBonusPinSetting& reset) {
    SetControlValue_Bool(m_bonusStart->Switch_Job_BonusStart_Games1st_CountReset,
                         reset.Job_BonusStart_ResetNowGames1st);
    SetControlValue_Bool(m_bonusStart->Switch_Job_BonusStart_Games2nd_CountReset,
                         reset.Job_BonusStart_ResetNowGames2nd);
    SetControlValue_Bool(m_bonusStart->Switch_Job_BonusStart_DisabledSlumpGraphSeparator,
                         reset.Job_BonusStart_DisabledSlumpGraphSeparator);
    SetControlValue_Bool(m_bonusStart->Switch_Job_BonusStart_ShowGetCoinInBonus,
                         reset.Job_BonusStart_ShowGetCoinsInBonus);
}

void TFPMCE_PinSignalProcessBase::ResetBonusStartShownCoins(const TBonusPinSetting& reset) {
    // The caption edits receive the record's default texts.
    SetControlValue_Text(m_bonusStart->Edit_Job_BonusStart_TotalCoinsChangeCaption_Default,
                         reset.Job_BonusStart_TotalCoinsChangeCaption_Default);
    SetControlValue_Bool(m_bonusStart->Switch_Job_BonusStart_ShowBonusGetCoinsCounter,
                         reset.Job_BonusStart_ShowBonusGetCoinsCounter);
    SetControlValue_Text(m_bonusStart->Edit_Job_BonusStart_BonusGetCoinsCounter_DefaultCaption,
                         reset.Job_BonusStart_BonusGetCoinsCounter_SignalTypeCaption_Default);
}

void TFPMCE_PinSignalProcessBase::ResetInBonus(const TBonusPinSetting& reset) {
    TFPMCE_Sub_PinSignalProcess_Job_InBonus* inBonus = SettingSub_PinSignalProcess_Job_InBonus;
    SetControlValue_Bool(inBonus->Switch_Job_InBonus_TotalGames_CountAdd, reset.Job_InBonus_CountUpTotalGames);
    SetControlValue_Bool(inBonus->Switch_Job_InBonus_Games1st_CountAdd, reset.Job_InBonus_CountUpNowGames1st);
    SetControlValue_Bool(inBonus->Switch_Job_InBonus_Games2nd_CountAdd, reset.Job_InBonus_CountUpNowGames2nd);
}

// Controls are set whether or not the page currently shows them; visibility is not checked here.
void TFPMCE_PinSignalProcessBase::ResetBonusEndGames(const TBonusPinSetting& reset) {
    TFPMCE_Sub_PinSignalProcess_Job_BonusEnd* end = SettingSub_PinSignalProcess_Job_BonusEnd;
    SetControlValue_Bool(end->Switch_Job_BonusEnd_Games1st_CountReset, reset.Job_BonusEnd_ResetNowGames1st);
    SetControlValue_Bool(end->Switch_Job_BonusEnd_Games2nd_CountReset, reset.Job_BonusEnd_ResetNowGames2nd);
    SetControlValue_Bool(end->Switch_Job_BonusEnd_CheckPayoutCount_NotReached_NoReset,
                         reset.Job_BonusEnd_PayoutCount_NotReadched_NoReset);
    SetControlValue_Int(end->PopupBox_Job_BonusEnd_CheckPayout_BonusSIN_ProcessingMethod,
                        reset.Job_BonusEnd_PayoutCount_BonusSIN_ProcessingMethodType);
    SetControlValue_Int(end->NumberBox_Job_BonusEnd_BonusGetCoinsCounter_ShowKeepCount,
                        reset.Job_BonusEnd_BonusGetCoinsCounter_ShowKeepCount);
}
