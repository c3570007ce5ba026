/*
 * Builds one grid group with a row for each of settings 1 to 6 and stores each row's
 * expected-value box and use switch in the header's arrays. Row 0 of the grid holds the column
 * captions, so setting n + 1 sits on grid row n + 1 and in array element n.
 */
#include "modeleditor/ui/TFPMCE_Sub_MachineInfoSetting_MachineSettingRatio.h"

#include "modeleditor/MachineConfigEditorRules.h"
#include "modeleditor/ui/MachineConfigEditorWidgets.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Range and step handed to every expected-value box; all six settings share them.
constexpr double kRatioMinimum = 1.0;
constexpr double kRatioMaximum = 1500.0;
constexpr double kRatioStep = 3.0;
} // namespace

TFPMCE_Sub_MachineInfoSetting_MachineSettingRatio::TFPMCE_Sub_MachineInfoSetting_MachineSettingRatio(QWidget* parent)
    : TFPMCE_SubFrameBase(QStringLiteral("各設定１～６の差枚数期待値設定"), parent) {
    setObjectName(QStringLiteral("SettingSub_MachineSettingRatio"));
    QGridLayout* grid = nullptr;
    QGroupBox* group = NewMceGroup(Rectangle_SettingBase, QStringLiteral("差枚数期待値設定"), &grid);
    grid->addWidget(NewMceLabel(group, QStringLiteral("期待値(%)")), 0, 1);
    grid->addWidget(NewMceLabel(group, QStringLiteral("使用する")), 0, 2);
    for (int n = 0; n < kSettingCount; ++n) {
        grid->addWidget(NewMceLabel(group, QStringLiteral("設定") + FullWidthNumber(n + 1)), n + 1, 0);
        QDoubleSpinBox* value =
            NewMceRealNumberBox(group, QStringLiteral("NumberBox_RatioSetting_Setting%1_Value").arg(n + 1),
                                kRatioMinimum, kRatioMaximum, 1, kRatioStep);
        QCheckBox* use =
            NewMceSwitch(group, QStringLiteral("Switch_RatioSetting_Setting%1_UseRatio").arg(n + 1), QString());
        grid->addWidget(value, n + 1, 1);
        // The switch is centred so it sits under its "使用する" caption in row 0.
        grid->addWidget(use, n + 1, 2, Qt::AlignHCenter);
        // Element n keeps the widgets whose object names end in Setting{n+1}; for example, element
        // 0 holds "NumberBox_RatioSetting_Setting1_Value".
        NumberBox_RatioSetting_Setting_Value[std::size_t(n)] = value;
        Switch_RatioSetting_Setting_UseRatio[std::size_t(n)] = use;
    }
    // Column 3 holds no widget; giving it the stretch keeps columns 0 to 2 at their natural width
    // and sends spare width to the right.
    grid->setColumnStretch(3, 1);
    settingLayout()->addWidget(group);
}
