#pragma once

#include "layouteditor/ui/TFPLE_SettingPageBase.h"

class TFramedVertScrollBox;

// The layout editor's page Setting_Layer3_Bonus: "レイヤー３(ボーナス回数）の設定".
class TFPLE_Setting_LayerBonus : public TFPLE_SettingPageBase {
    Q_OBJECT
public:
    explicit TFPLE_Setting_LayerBonus(QWidget* parent = nullptr);

    TFramedVertScrollBox* FramedVertScrollBox_LayerBaseFrame = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_Bonus_Bonus1 = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_Bonus_Bonus2 = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_Bonus_Bonus3 = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_Bonus_Bonus4 = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_Bonus_Bonus5 = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_Bonus_Bonus6 = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_BonusCalcRatio1 = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_BonusCalcRatio2 = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_BonusChainBestCount = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_BonusChainNowCount = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_CounterSettingCopy_LayerBonus = nullptr;
};
