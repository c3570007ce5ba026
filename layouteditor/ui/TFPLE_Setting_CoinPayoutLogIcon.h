#pragma once

#include "layouteditor/ui/TFPLE_SettingPageBase.h"

class TFPLE_Sub_CoinPayoutLogIconImageFileSetting;
class TFramedVertScrollBox;

// The layout editor's page Setting_Layer10_CoinPayoutLogIcon: "枚数払出カウント アイコン画像(ユーザー定義)の設定",
// the ten payout icons of the user's own.
class TFPLE_Setting_CoinPayoutLogIcon : public TFPLE_SettingPageBase {
    Q_OBJECT
public:
    explicit TFPLE_Setting_CoinPayoutLogIcon(QWidget* parent = nullptr);

    TFramedVertScrollBox* FramedVertScrollBox_UserIconImage = nullptr;
    TFPLE_Sub_CoinPayoutLogIconImageFileSetting* LayoutEditSetting_CoinPayoutLogIconSetting = nullptr;

    // Bound to no item: the icons go into the program-wide icon table.
    void BindItems(TForm_Main* form) override;
};
