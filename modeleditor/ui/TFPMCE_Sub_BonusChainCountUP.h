#pragma once

#include "modeleditor/ui/TFPMCE_SubFrameBase.h"

class QCheckBox;
class QSpinBox;

// Whether bonus chains are judged and won coins carried over, which signal types add to the
// chain count, and after how many games of normal play a chain ends.
class TFPMCE_Sub_BonusChainCountUP : public TFPMCE_SubFrameBase {
    Q_OBJECT
public:
    explicit TFPMCE_Sub_BonusChainCountUP(QWidget* parent = nullptr);

    QCheckBox* Switch_BonusChainCountUP_EnableChainCountUP = nullptr;
    QCheckBox* Switch_BonusChainCountUP_CnainCountUP_SignalBIG = nullptr;
    QCheckBox* Switch_BonusChainCountUP_CnainCountUP_SignalREG = nullptr;
    QCheckBox* Switch_BonusChainCountUP_CnainCountUP_SignalART = nullptr;
    QCheckBox* Switch_BonusChainCountUP_CnainCountUP_SignalOPT = nullptr;
    QSpinBox* NumberBox_BonusChainCountUP_ResetWaitGames_Value = nullptr;
};
