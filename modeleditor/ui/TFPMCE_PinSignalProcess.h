#pragma once

#include "modeleditor/MachineConfigEditorRules.h"
#include "modeleditor/ui/TFPMCE_PinSignalProcessBase.h"

class TFPMCE_Sub_PinSignalProcess_CounterAddTiming;
class TFPMCE_Sub_PinSignalProcess_Job_BonusStart;

// A real signal type's processing page (BIG, REG or ART, chosen by ChangeSettingType): when and
// which bonus counter it increments, and what its bonus does at its start, during it and at its
// end. The page only edits controls; loading and saving reach them through the sub-frames.
class TFPMCE_PinSignalProcess : public TFPMCE_PinSignalProcessBase {
    Q_OBJECT
public:
    explicit TFPMCE_PinSignalProcess(QWidget* parent = nullptr);

    // Makes this the page of one signal type: its title, its reset counter, its suffix in the
    // caption prompts and whether it offers the SIN rule.
    void ChangeSettingType(TSettingType NewSettingType);
    // Every control to its reset value; the matrix and the prompts follow.
    void SettingReset();
    int MatrixRow() const override;

    TSettingType workSettingType = stNone;
    TFPMCE_Sub_PinSignalProcess_CounterAddTiming* SettingSub_PinSignalProcess_CounterAddTiming = nullptr;
    TFPMCE_Sub_PinSignalProcess_Job_BonusStart* SettingSub_PinSignalProcess_Job_BonusStart = nullptr;
};
