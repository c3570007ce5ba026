#pragma once

#include "layouteditor/ui/TFPLE_SettingPageBase.h"

class TFramedVertScrollBox;

// The layout editor's page Setting_Layer10_CoinPayoutLogIcon: "枚数払出カウント アイコン画像(ユーザー定義)の設定".
class TFPLE_Setting_CoinPayoutLogIcon : public TFPLE_SettingPageBase {
    Q_OBJECT
public:
    explicit TFPLE_Setting_CoinPayoutLogIcon(QWidget* parent = nullptr);

    TFramedVertScrollBox* FramedVertScrollBox_UserIconImage = nullptr;
};
