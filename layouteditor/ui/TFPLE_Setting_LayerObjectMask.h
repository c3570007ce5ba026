#pragma once

#include "layouteditor/ui/TFPLE_SettingPageBase.h"

#include <array>
#include <functional>

class TFPLE_Sub_BackGroundSetting;
class TFramedVertScrollBox;

// The layout editor's page Setting_Layer1_ObjectMask: "レイヤー１(オブジェクトマスク）の設定", the six
// masks that hide parts of the items below them.
class TFPLE_Setting_LayerObjectMask : public TFPLE_SettingPageBase {
    Q_OBJECT
public:
    // `pickPicture` runs the editor's picture dialog and returns the chosen file (empty on cancel).
    explicit TFPLE_Setting_LayerObjectMask(std::function<QString()> pickPicture, QWidget* parent = nullptr);

    TFramedVertScrollBox* FramedVertScrollBox_ObjectMask1 = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_ObjectMask2 = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_ObjectMask3 = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_ObjectMask4 = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_ObjectMask5 = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_ObjectMask6 = nullptr;
    TFPLE_Sub_BackGroundSetting* LayerObjectMask_ObjectMaskSetting1 = nullptr;
    TFPLE_Sub_BackGroundSetting* LayerObjectMask_ObjectMaskSetting2 = nullptr;
    TFPLE_Sub_BackGroundSetting* LayerObjectMask_ObjectMaskSetting3 = nullptr;
    TFPLE_Sub_BackGroundSetting* LayerObjectMask_ObjectMaskSetting4 = nullptr;
    TFPLE_Sub_BackGroundSetting* LayerObjectMask_ObjectMaskSetting5 = nullptr;
    TFPLE_Sub_BackGroundSetting* LayerObjectMask_ObjectMaskSetting6 = nullptr;
    // Mask n (1..6).
    TFPLE_Sub_BackGroundSetting* ObjectMaskSetting(int n) const;

    void BindItems(TForm_Main* form) override;

private:
    std::array<TFPLE_Sub_BackGroundSetting*, 6> m_frames{};
};
