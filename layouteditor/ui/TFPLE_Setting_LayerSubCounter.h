#pragma once

#include "layouteditor/ui/TFPLE_SettingPageBase.h"

class TFramedVertScrollBox;

// The layout editor's page Setting_Layer6_SubCounter: "レイヤー６(サブカウンタ）の設定".
class TFPLE_Setting_LayerSubCounter : public TFPLE_SettingPageBase {
    Q_OBJECT
public:
    explicit TFPLE_Setting_LayerSubCounter(QWidget* parent = nullptr);

    TFramedVertScrollBox* FramedVertScrollBox_LayerBasePanel = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_SubCounter1 = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_SubCounter2 = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_SubCounter3 = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_SubCounter4 = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_SubCounter5 = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_SubCounter6 = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_SubCounter7 = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_SubCounter8 = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_CounterSettingCopy_LayerSubCounter = nullptr;
};
