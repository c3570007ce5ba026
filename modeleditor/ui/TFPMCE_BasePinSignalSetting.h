#pragma once

#include "modeleditor/ui/TFPMCE_PageBase.h"

class QCheckBox;
class TFPMCE_Sub_BasePinSignalSetting;

// The signal-detection page "信号処理設定 - 信号検知": the lines of the real signal types and
// their exclusions, and in expert mode the end detection, the virtual OPT signal and the
// detection delays. The controls are those of SettingSub_BasePinSignalSetting; the expert-mode
// switch is this page's own.
class TFPMCE_BasePinSignalSetting : public TFPMCE_PageBase {
    Q_OBJECT
public:
    explicit TFPMCE_BasePinSignalSetting(QWidget* parent = nullptr);

    // Every control to its reset value: the normal view shown, the first expert tab active.
    void SettingReset();
    // True when the three lines chosen (as the normal view shows them) do not collide.
    bool PinSettingDoubleCheck() const;

    TFPMCE_Sub_BasePinSignalSetting* SettingSub_BasePinSignalSetting = nullptr;
    QCheckBox* Switch_UseExpertMode = nullptr;
};
