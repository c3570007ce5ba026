#pragma once

#include "modeleditor/ui/TFPMCE_Sub_PinSignalProcess_Job_BonusStartBase.h"

// The bonus start of the virtual OPT signal: its coins are always those won, and never corrected.
class TFPMCE_Sub_PinSignalProcess_Job_BonusStart_BonusOPT : public TFPMCE_Sub_PinSignalProcess_Job_BonusStartBase {
    Q_OBJECT
public:
    explicit TFPMCE_Sub_PinSignalProcess_Job_BonusStart_BonusOPT(QWidget* parent = nullptr);
};
