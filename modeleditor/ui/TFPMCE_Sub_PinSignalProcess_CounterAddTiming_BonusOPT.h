#pragma once

#include "modeleditor/ui/TFPMCE_Sub_PinSignalProcess_CounterAddTimingBase.h"

// The virtual OPT signal's counter: always incremented when the signal turns ON.
class TFPMCE_Sub_PinSignalProcess_CounterAddTiming_BonusOPT : public TFPMCE_Sub_PinSignalProcess_CounterAddTimingBase {
    Q_OBJECT
public:
    explicit TFPMCE_Sub_PinSignalProcess_CounterAddTiming_BonusOPT(QWidget* parent = nullptr);
};
