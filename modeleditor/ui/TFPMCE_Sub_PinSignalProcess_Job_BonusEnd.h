#pragma once

#include "modeleditor/ui/TFPMCE_SubFrameBase.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QSpinBox;

// The end of a bonus: the game counts it resets, what happens when a bonus judged by its coins
// reached no threshold or was judged into a SIN counter, and how long the bonus's coins stay
// on their counter.
class TFPMCE_Sub_PinSignalProcess_Job_BonusEnd : public TFPMCE_SubFrameBase {
    Q_OBJECT
public:
    explicit TFPMCE_Sub_PinSignalProcess_Job_BonusEnd(QWidget* parent = nullptr);

    // Shows or hides the SIN rule with its caption (an ART page has none).
    void SetSinRuleVisible(bool visible);

    QCheckBox* Switch_Job_BonusEnd_Games1st_CountReset = nullptr;
    QCheckBox* Switch_Job_BonusEnd_Games2nd_CountReset = nullptr;
    QGroupBox* GroupBox_Job_BonusEnd_CheckPayoutCount = nullptr;
    QCheckBox* Switch_Job_BonusEnd_CheckPayoutCount_NotReached_NoReset = nullptr;
    QLabel* Label_Job_BonusEnd_CheckPayout_BonusSIN_ProcessingMethod = nullptr;
    QComboBox* PopupBox_Job_BonusEnd_CheckPayout_BonusSIN_ProcessingMethod = nullptr;
    QSpinBox* NumberBox_Job_BonusEnd_BonusGetCoinsCounter_ShowKeepCount = nullptr;
};
