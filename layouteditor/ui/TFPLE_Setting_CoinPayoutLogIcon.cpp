/*
 * Builds the page for the user's own payout-log icons: one tab whose scroll box holds a single
 * TFPLE_Sub_CoinPayoutLogIconImageFileSetting frame, with that tab queued to be shown.
 */
#include "layouteditor/ui/TFPLE_Setting_CoinPayoutLogIcon.h"

#include "layouteditor/ui/TFPLE_Sub_CoinPayoutLogIconImageFileSetting.h"
#include "layouteditor/ui/TFramedVertScrollBox.h"

#include <QTabWidget>

TFPLE_Setting_CoinPayoutLogIcon::TFPLE_Setting_CoinPayoutLogIcon(QWidget* parent)
    : TFPLE_SettingPageBase(QStringLiteral("枚数払出カウント アイコン画像(ユーザー定義)の設定"),
                            QStringLiteral("枚数払出カウントに使用するアイコン画像(ユーザー定義)の設定を行う"),
                            parent) {
    FramedVertScrollBox_UserIconImage =
        AddScrollTab(TabControl_Main, QStringLiteral("TabItem01_PayoutCount_UserIconImage"),
                     QStringLiteral("アイコン画像設定"), QStringLiteral("FramedVertScrollBox_UserIconImage"));
    // The tab control is renamed after its tab was added; Tab() still finds the tab by its tabName
    // property.
    TabControl_Main->setObjectName(QStringLiteral("TabControl_PayoutCount_UserIconImageSetting"));
    LayoutEditSetting_CoinPayoutLogIconSetting = new TFPLE_Sub_CoinPayoutLogIconImageFileSetting;
    AddFrame(FramedVertScrollBox_UserIconImage, QStringLiteral("LayoutEditSetting_CoinPayoutLogIconSetting"),
             LayoutEditSetting_CoinPayoutLogIconSetting);
    ShowTab(QStringLiteral("TabItem01_PayoutCount_UserIconImage"));
}

void TFPLE_Setting_CoinPayoutLogIcon::BindItems(TForm_Main*) {
    // The form is not used; the only step is opening the frame.
    LayoutEditSetting_CoinPayoutLogIconSetting->SetOpen(true);
}
