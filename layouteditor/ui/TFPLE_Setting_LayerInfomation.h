/*
 * Declares the information layer's settings page, a TFPLE_SettingPageBase with five framed scroll
 * boxes for its tabs and four sub-setting frames. All of them are public and stay nullptr until
 * set. It also overrides the base's BindItems, which receives the main form.
 */
#pragma once

#include "layouteditor/ui/TFPLE_SettingPageBase.h"

class TFramedVertScrollBox;
class TFPLE_Sub_BonusHitZoneSetting;
class TFPLE_Sub_CoinChartSetting;
class TFPLE_Sub_TextInfomationSetting;
class TFPLE_Sub_TextInfomationSetting_Detail;

// The layout editor's page Setting_Layer5_Infomation: "レイヤー５(各種情報）の設定".
class TFPLE_Setting_LayerInfomation : public TFPLE_SettingPageBase {
    Q_OBJECT
public:
    explicit TFPLE_Setting_LayerInfomation(QWidget* parent = nullptr);

    TFramedVertScrollBox* FramedVertScrollBox_TextInfomation = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_CoinChart = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_SlumpGraph = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_CoinPayoutLog = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_BonusHitZone = nullptr;

    TFPLE_Sub_TextInfomationSetting* LayerInfomation_TextInfomationSetting = nullptr;
    TFPLE_Sub_TextInfomationSetting_Detail* LayerInfomation_TextInfomationSetting_Detail = nullptr;
    TFPLE_Sub_CoinChartSetting* LayerInfomation_CoinChartSetting = nullptr;
    TFPLE_Sub_BonusHitZoneSetting* LayerInfomation_BonusHitZoneSetting = nullptr;

    // Override of the base page's hook that receives the main form.
    void BindItems(TForm_Main* form) override;
};
