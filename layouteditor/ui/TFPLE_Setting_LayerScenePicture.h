#pragma once

#include "layouteditor/ui/TFPLE_SettingPageBase.h"

#include <array>
#include <functional>

class TFPLE_Sub_ScenePictureSetting;
class TFPLE_Sub_ScenePictureSetting_Detail;
class TFramedVertScrollBox;

// The layout editor's page Setting_Layer7_ScenePicture: "レイヤー７(Scene画像）の設定", the scene
// picture's look on the first tab and one picture per play mode on the others.
class TFPLE_Setting_LayerScenePicture : public TFPLE_SettingPageBase {
    Q_OBJECT
public:
    // `pickPicture` runs the editor's picture dialog and returns the chosen file (empty on cancel).
    explicit TFPLE_Setting_LayerScenePicture(std::function<QString()> pickPicture, QWidget* parent = nullptr);

    TFramedVertScrollBox* FramedVertScrollBox_ScenePictureSettingMain = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_Mode_Normal = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_Mode_InBIG = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_Mode_InREG = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_Mode_InART = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_Mode_InOPT = nullptr;
    // The misspelt "Picure" is the field names' own.
    TFPLE_Sub_ScenePictureSetting* LayerScenePicure_ScenePictureSetting = nullptr;
    TFPLE_Sub_ScenePictureSetting_Detail* LayerScenePicure_SettingDetail_Normal = nullptr;
    TFPLE_Sub_ScenePictureSetting_Detail* LayerScenePicure_SettingDetail_BIG = nullptr;
    TFPLE_Sub_ScenePictureSetting_Detail* LayerScenePicure_SettingDetail_REG = nullptr;
    TFPLE_Sub_ScenePictureSetting_Detail* LayerScenePicure_SettingDetail_ART = nullptr;
    TFPLE_Sub_ScenePictureSetting_Detail* LayerScenePicure_SettingDetail_OPT = nullptr;
    // The detail frame of a play mode (sptNormal..sptOPT).
    TFPLE_Sub_ScenePictureSetting_Detail* SettingDetail(int mode) const;

    void BindItems(TForm_Main* form) override;

private:
    std::array<TFPLE_Sub_ScenePictureSetting_Detail*, 5> m_details{};
};
