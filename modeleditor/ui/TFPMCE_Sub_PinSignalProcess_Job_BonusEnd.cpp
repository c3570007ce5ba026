/*
 * Builds the bonus-end frame as three stacked groups: the shared games-reset group, the
 * payout-check group and the group with the show-keep games box. The payout-check group holds the
 * not-reached switch and the SIN caption and popup. SetSinRuleVisible toggles only that caption
 * and popup; the switch above them stays visible.
 */
#include "modeleditor/ui/TFPMCE_Sub_PinSignalProcess_Job_BonusEnd.h"

#include "modeleditor/MachineConfigEditorRules.h"
#include "modeleditor/ui/MachineConfigEditorWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// The show-keep box accepts 0 to 5 games.
constexpr int kKeepGamesMaximum = 5;
} // namespace

TFPMCE_Sub_PinSignalProcess_Job_BonusEnd::TFPMCE_Sub_PinSignalProcess_Job_BonusEnd(QWidget* parent)
    : TFPMCE_SubFrameBase(QStringLiteral("ボーナス信号OFFを検知した際の処理"), parent) {
    setObjectName(QStringLiteral("SettingSub_PinSignalProcess_Job_BonusEnd"));
    QWidget* base = Rectangle_SettingBase;

    // The helper creates both reset switches and writes them into the Games1st and Games2nd
    // members through the addresses passed.
    settingLayout()->addWidget(NewMceGamesResetGroup(base, QStringLiteral("Switch_Job_BonusEnd"),
                                                     &Switch_Job_BonusEnd_Games1st_CountReset,
                                                     &Switch_Job_BonusEnd_Games2nd_CountReset));

    QGridLayout* checkGrid = nullptr;
    // Unlike the other groups here, this one receives an object name as well as a title and is
    // kept in a member.
    GroupBox_Job_BonusEnd_CheckPayoutCount = NewMceGroup(base, QStringLiteral("獲得枚数判断終了時の設定"), &checkGrid,
                                                         QStringLiteral("GroupBox_Job_BonusEnd_CheckPayoutCount"));
    Switch_Job_BonusEnd_CheckPayoutCount_NotReached_NoReset =
        NewMceSwitch(GroupBox_Job_BonusEnd_CheckPayoutCount,
                     QStringLiteral("Switch_Job_BonusEnd_CheckPayoutCount_NotReached_NoReset"),
                     QStringLiteral("判断枚数未達の場合はリセット処理を行わない"));
    // The three controls stack in column 0 on rows 0 to 2: switch, SIN caption, SIN popup.
    checkGrid->addWidget(Switch_Job_BonusEnd_CheckPayoutCount_NotReached_NoReset, 0, 0);
    Label_Job_BonusEnd_CheckPayout_BonusSIN_ProcessingMethod = NewMceLabel(
        GroupBox_Job_BonusEnd_CheckPayoutCount, QStringLiteral("カウント加算先のボーナス種別が【SIN】の場合"),
        QStringLiteral("Label_Job_BonusEnd_CheckPayout_BonusSIN_ProcessingMethod"));
    checkGrid->addWidget(Label_Job_BonusEnd_CheckPayout_BonusSIN_ProcessingMethod, 1, 0);
    PopupBox_Job_BonusEnd_CheckPayout_BonusSIN_ProcessingMethod = NewMcePopupBox(
        GroupBox_Job_BonusEnd_CheckPayoutCount,
        QStringLiteral("PopupBox_Job_BonusEnd_CheckPayout_BonusSIN_ProcessingMethod"), BonusSinProcessingMethodItems());
    // AlignLeft keeps the popup at its natural width instead of spreading it across the cell.
    checkGrid->addWidget(PopupBox_Job_BonusEnd_CheckPayout_BonusSIN_ProcessingMethod, 2, 0, Qt::AlignLeft);
    checkGrid->setColumnStretch(1, 1);
    settingLayout()->addWidget(GroupBox_Job_BonusEnd_CheckPayoutCount);

    QGridLayout* keepGrid = nullptr;
    QGroupBox* keep = NewMceGroup(base, QStringLiteral("ボーナス獲得枚数カウンタの表示維持ゲーム数"), &keepGrid);
    NumberBox_Job_BonusEnd_BonusGetCoinsCounter_ShowKeepCount = NewMceNumberBox(
        keep, QStringLiteral("NumberBox_Job_BonusEnd_BonusGetCoinsCounter_ShowKeepCount"), 0, kKeepGamesMaximum);
    keepGrid->addWidget(NumberBox_Job_BonusEnd_BonusGetCoinsCounter_ShowKeepCount, 0, 0);
    // The box comes before the text, so the row reads as the number followed by "ゲームの間、表示維持する".
    keepGrid->addWidget(NewMceLabel(keep, QStringLiteral("ゲームの間、表示維持する")), 0, 1);
    keepGrid->setColumnStretch(2, 1);
    settingLayout()->addWidget(keep);
}

// Relies on the constructor having created both widgets. Hiding them leaves their grid rows empty
// but keeps the switch in row 0 visible.
void TFPMCE_Sub_PinSignalProcess_Job_BonusEnd::SetSinRuleVisible(bool visible) {
    Label_Job_BonusEnd_CheckPayout_BonusSIN_ProcessingMethod->setVisible(visible);
    PopupBox_Job_BonusEnd_CheckPayout_BonusSIN_ProcessingMethod->setVisible(visible);
}
