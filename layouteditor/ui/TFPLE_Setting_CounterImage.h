#pragma once

#include "layouteditor/ui/TFPLE_SettingPageBase.h"

class ICounterImageLink;
class TFramedVertScrollBox;
class TFPLE_Sub_CounterImageSetting;

// The layout editor's page Setting_Layer9_CounterImage: "カウンタ画像(ユーザー定義)の設定".
class TFPLE_Setting_CounterImage : public TFPLE_SettingPageBase {
    Q_OBJECT
public:
    // `link`: the editor, which draws the counters again after a strip changed.
    explicit TFPLE_Setting_CounterImage(ICounterImageLink* link = nullptr, QWidget* parent = nullptr);

    TFramedVertScrollBox* FramedVertScrollBox_CounterImage = nullptr;
    TFPLE_Sub_CounterImageSetting* LayoutEditSetting_CounterImageSetting = nullptr;
};
