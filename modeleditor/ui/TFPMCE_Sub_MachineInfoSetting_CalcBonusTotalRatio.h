#pragma once

#include "modeleditor/ui/TFPMCE_SubFrameBase.h"

#include <array>

class QCheckBox;
class QComboBox;

// The two combined ratios: which bonus counters each adds up and its odds base. Element n of a
// switch array is bonus counter n + 1.
class TFPMCE_Sub_MachineInfoSetting_CalcBonusTotalRatio : public TFPMCE_SubFrameBase {
    Q_OBJECT
public:
    static constexpr int kCounterCount = 6;

    explicit TFPMCE_Sub_MachineInfoSetting_CalcBonusTotalRatio(QWidget* parent = nullptr);

    std::array<QCheckBox*, kCounterCount> Switch_Bonus_BonusRatio1_UseCalcItemBonus{};
    QComboBox* PopupBox_Bonus_BonusRatio1_CalcRatioBase = nullptr;
    std::array<QCheckBox*, kCounterCount> Switch_Bonus_BonusRatio2_UseCalcItemBonus{};
    QComboBox* PopupBox_Bonus_BonusRatio2_CalcRatioBase = nullptr;
};
