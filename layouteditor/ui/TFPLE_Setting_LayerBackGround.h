#pragma once

#include "layouteditor/ui/TFPLE_SettingPageBase.h"

class TFramedVertScrollBox;

// The layout editor's page Setting_Layer8_BackGround: "レイヤー８(バックグラウンド）の設定".
class TFPLE_Setting_LayerBackGround : public TFPLE_SettingPageBase {
    Q_OBJECT
public:
    explicit TFPLE_Setting_LayerBackGround(QWidget* parent = nullptr);

    TFramedVertScrollBox* FramedVertScrollBox_BackGround1 = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_BackGround2 = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_BackGround3 = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_BackGround4 = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_BackGround5 = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_BackGround6 = nullptr;
};
