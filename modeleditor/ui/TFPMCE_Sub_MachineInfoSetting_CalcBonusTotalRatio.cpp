/*
 * Builds two identical groups, one per combined ratio. Each group holds six bonus-counter switches
 * and an odds-base list, and writes into the member arrays and pointers passed to it.
 */
#include "modeleditor/ui/TFPMCE_Sub_MachineInfoSetting_CalcBonusTotalRatio.h"

#include "modeleditor/MachineConfigEditorRules.h"
#include "modeleditor/ui/MachineConfigEditorWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// One combined ratio's group: its six switches over its odds base.
QGroupBox* newRatioGroup(QWidget* parent, int ratio, std::array<QCheckBox*, 6>& switches, QComboBox** base) {
    QGridLayout* grid = nullptr;
    QGroupBox* group =
        NewMceGroup(parent, QStringLiteral("合算%1計算対象および確率分母").arg(FullWidthNumber(ratio)), &grid);
    // Switch n goes to row n / 3, column n % 3, giving two rows of three. For example, n = 4 goes
    // to row 1, column 1, and the odds base sits below in row 2.
    for (int n = 0; n < 6; ++n) {
        switches[std::size_t(n)] =
            NewMceSwitch(group, QStringLiteral("Switch_Bonus_BonusRatio%1_UseCalcItemBonus%2").arg(ratio).arg(n + 1),
                         QStringLiteral("ボーナスカウンタ") + FullWidthNumber(n + 1));
        grid->addWidget(switches[std::size_t(n)], n / 3, n % 3);
    }
    grid->addWidget(NewMceLabel(group, QStringLiteral("確率計算分母")), 2, 0);
    *base = NewMcePopupBox(group, QStringLiteral("PopupBox_Bonus_BonusRatio%1_CalcRatioBase").arg(ratio),
                           RatioCalcBaseItems());
    // The list spans columns 1 and 2 and stays left-aligned, so it does not stretch across the
    // switch columns.
    grid->addWidget(*base, 2, 1, 1, 2, Qt::AlignLeft);
    grid->setColumnStretch(3, 1);
    return group;
}
} // namespace

TFPMCE_Sub_MachineInfoSetting_CalcBonusTotalRatio::TFPMCE_Sub_MachineInfoSetting_CalcBonusTotalRatio(QWidget* parent)
    : TFPMCE_SubFrameBase(QStringLiteral("ボーナス合算の計算対象および確率計算分母の設定"), parent) {
    setObjectName(QStringLiteral("SettingSub_CalcBonusTotalRatio"));
    // The group is written into the ratio 1 array and base pointer. The ratio number, 1 or 2, goes
    // into both the title and the object names.
    settingLayout()->addWidget(newRatioGroup(Rectangle_SettingBase, 1, Switch_Bonus_BonusRatio1_UseCalcItemBonus,
                                             &PopupBox_Bonus_BonusRatio1_CalcRatioBase));
    settingLayout()->addWidget(newRatioGroup(Rectangle_SettingBase, 2, Switch_Bonus_BonusRatio2_UseCalcItemBonus,
                                             &PopupBox_Bonus_BonusRatio2_CalcRatioBase));
}
