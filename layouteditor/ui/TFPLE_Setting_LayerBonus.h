#pragma once

#include "layouteditor/ui/TFPLE_SettingPageBase.h"

class TFramedVertScrollBox;
class TFPLE_Sub_CounterRatioSetting;
class TFPLE_Sub_CounterValueSetting;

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

    // The counters' value and ratio pages; bonus n is index n - 1.
    TFPLE_Sub_CounterValueSetting* LayerBonus_CounterValueSetting_Bonus[6] = {};
    TFPLE_Sub_CounterRatioSetting* LayerBonus_CounterRatioSetting_Bonus[6] = {};
    TFPLE_Sub_CounterRatioSetting* LayerBonus_CounterRatioSetting_BonusCalcRatio1 = nullptr;
    TFPLE_Sub_CounterRatioSetting* LayerBonus_CounterRatioSetting_BonusCalcRatio2 = nullptr;
    TFPLE_Sub_CounterValueSetting* LayerBonus_CounterValueSetting_BonusChainBestCount = nullptr;
    TFPLE_Sub_CounterValueSetting* LayerBonus_CounterValueSetting_BonusChainNowCount = nullptr;

    void BindItems(TForm_Main* form) override;

private:
    void AddCounterFrames();
    void BindCounters(TForm_Main* form);
};
