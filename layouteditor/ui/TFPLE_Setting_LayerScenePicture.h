#pragma once

#include "layouteditor/ui/TFPLE_SettingPageBase.h"

class TFramedVertScrollBox;

// The layout editor's page Setting_Layer7_ScenePicture: "レイヤー７(Scene画像）の設定".
class TFPLE_Setting_LayerScenePicture : public TFPLE_SettingPageBase {
    Q_OBJECT
public:
    explicit TFPLE_Setting_LayerScenePicture(QWidget* parent = nullptr);

    TFramedVertScrollBox* FramedVertScrollBox_ScenePictureSettingMain = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_Mode_Normal = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_Mode_InBIG = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_Mode_InREG = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_Mode_InART = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_Mode_InOPT = nullptr;
};
