#pragma once

#include "layouteditor/ui/TFPLE_SettingPageBase.h"

class TFramedVertScrollBox;

// The layout editor's page Setting_Layer9_CounterImage: "カウンタ画像(ユーザー定義)の設定".
class TFPLE_Setting_CounterImage : public TFPLE_SettingPageBase {
    Q_OBJECT
public:
    explicit TFPLE_Setting_CounterImage(QWidget* parent = nullptr);

    TFramedVertScrollBox* FramedVertScrollBox_CounterImage = nullptr;
};
