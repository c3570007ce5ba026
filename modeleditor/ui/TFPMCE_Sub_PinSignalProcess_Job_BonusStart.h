#pragma once

#include "modeleditor/ui/TFPMCE_Sub_PinSignalProcess_Job_BonusStartBase.h"

class QComboBox;
class QSpinBox;

// The bonus start of a real signal type: besides what every bonus start sets, the figure shown
// on the coin-difference counter during the bonus and the correction of the bonus's coins.
class TFPMCE_Sub_PinSignalProcess_Job_BonusStart : public TFPMCE_Sub_PinSignalProcess_Job_BonusStartBase {
    Q_OBJECT
public:
    explicit TFPMCE_Sub_PinSignalProcess_Job_BonusStart(QWidget* parent = nullptr);

    // The shown figure chosen: the prompt of its caption edit is the figure and the page's suffix.
    void PopupBox_Job_BonusStart_ShowCoinCountTypeChange();

    QComboBox* PopupBox_Job_BonusStart_ShowCoinCountType = nullptr;
    QComboBox* PopupBox_Job_BonusStart_GetCoinsFix_FixType = nullptr;
    QSpinBox* NumberBox_Job_BonusStart_GetCoinsFix_SpecifiedValue = nullptr;
    // The page's suffix ("(BIG)"), set when the page is given its signal type.
    QString workOverwriteTextSub;
};
