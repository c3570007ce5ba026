#pragma once

#include "modeleditor/ui/TFPMCE_PinSignalProcessBase.h"

class TFPMCE_Sub_PinSignalProcess_CounterAddTiming_BonusOPT;
class TFPMCE_Sub_PinSignalProcess_Job_BonusStart_BonusOPT;

// The processing page of the virtual OPT signal (a bonus state found from the number of paying
// games): its counter, counted when the signal turns ON, and its jobs. It has no judging at
// signal OFF, no correction of the bonus's coins and neither the not-reached nor the SIN rule.
class TFPMCE_PinSignalProcess_BonusOPT : public TFPMCE_PinSignalProcessBase {
    Q_OBJECT
public:
    explicit TFPMCE_PinSignalProcess_BonusOPT(QWidget* parent = nullptr);

    // Every control to its reset value; the matrix follows.
    void SettingReset();
    int MatrixRow() const override;

    TFPMCE_Sub_PinSignalProcess_CounterAddTiming_BonusOPT* SettingSub_PinSignalProcess_CounterAddTiming_BonusOPT =
        nullptr;
    TFPMCE_Sub_PinSignalProcess_Job_BonusStart_BonusOPT* SettingSub_PinSignalProcess_Job_BonusStart_OPT = nullptr;
};
