#pragma once

#include "layouteditor/ui/TFPLE_SettingPageBase.h"

class TFramedVertScrollBox;

// The layout editor's page Setting_Layer1_ObjectMask: "レイヤー１(オブジェクトマスク）の設定".
class TFPLE_Setting_LayerObjectMask : public TFPLE_SettingPageBase {
    Q_OBJECT
public:
    explicit TFPLE_Setting_LayerObjectMask(QWidget* parent = nullptr);

    TFramedVertScrollBox* FramedVertScrollBox_ObjectMask1 = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_ObjectMask2 = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_ObjectMask3 = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_ObjectMask4 = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_ObjectMask5 = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_ObjectMask6 = nullptr;
};
