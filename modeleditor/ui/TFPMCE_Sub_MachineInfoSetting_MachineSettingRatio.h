#pragma once

#include "modeleditor/ui/TFPMCE_SubFrameBase.h"

#include <array>

class QCheckBox;
class QDoubleSpinBox;

// The payout ratio of each of the machine's six settings and whether it is used. Element n is
// setting n + 1.
class TFPMCE_Sub_MachineInfoSetting_MachineSettingRatio : public TFPMCE_SubFrameBase {
    Q_OBJECT
public:
    static constexpr int kSettingCount = 6;

    explicit TFPMCE_Sub_MachineInfoSetting_MachineSettingRatio(QWidget* parent = nullptr);

    std::array<QDoubleSpinBox*, kSettingCount> NumberBox_RatioSetting_Setting_Value{};
    std::array<QCheckBox*, kSettingCount> Switch_RatioSetting_Setting_UseRatio{};
};
