#pragma once

#include "modeleditor/ui/TFPMCE_SubFrameBase.h"

class QCheckBox;

// A game started while the bonus signal stays on: which game counts it adds to.
class TFPMCE_Sub_PinSignalProcess_Job_InBonus : public TFPMCE_SubFrameBase {
    Q_OBJECT
public:
    explicit TFPMCE_Sub_PinSignalProcess_Job_InBonus(QWidget* parent = nullptr);

    QCheckBox* Switch_Job_InBonus_TotalGames_CountAdd = nullptr;
    QCheckBox* Switch_Job_InBonus_Games1st_CountAdd = nullptr;
    QCheckBox* Switch_Job_InBonus_Games2nd_CountAdd = nullptr;
};
