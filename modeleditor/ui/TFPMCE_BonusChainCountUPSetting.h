#pragma once

#include "modeleditor/ui/TFPMCE_PageBase.h"

class TFPMCE_Sub_BonusChainCountUP;

// The bonus-chain page "ボーナス連荘および獲得枚数の引継ぎ処理".
class TFPMCE_BonusChainCountUPSetting : public TFPMCE_PageBase {
    Q_OBJECT
public:
    explicit TFPMCE_BonusChainCountUPSetting(QWidget* parent = nullptr);

    // The panel's controls to their reset values (the fold state stays).
    void SettingReset();

    TFPMCE_Sub_BonusChainCountUP* SettingSub_BonusChainCountUP = nullptr;
};
