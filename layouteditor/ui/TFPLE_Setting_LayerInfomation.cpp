/*
 * Builds the editor page for the information layer. The constructor adds five top-level tabs and
 * places the settings frames for text information, the coin chart and the bonus hit zone.
 * BindItems then aims those frames at the main form's information items. Unlike the counter pages,
 * it has no caption or counter helpers and no copy frame; the frames are created inline.
 */
#include "layouteditor/ui/TFPLE_Setting_LayerInfomation.h"

#include "layouteditor/ui/TFPLE_Sub_BonusHitZoneSetting.h"
#include "layouteditor/ui/TFPLE_Sub_CoinChartSetting.h"
#include "layouteditor/ui/TFPLE_Sub_TextInfomationSetting.h"
#include "layouteditor/ui/TFPLE_Sub_TextInfomationSetting_Detail.h"
#include "layouteditor/ui/TFramedVertScrollBox.h"
#include "mainwindow/ui/TForm_Main.h"

#include <QTabWidget>

TFPLE_Setting_LayerInfomation::TFPLE_Setting_LayerInfomation(QWidget* parent)
    : TFPLE_SettingPageBase(QStringLiteral("レイヤー５(各種情報）の設定"), QStringLiteral("各種情報の設定を行う"),
                            parent) {
    FramedVertScrollBox_TextInfomation =
        AddScrollTab(TabControl_Main, QStringLiteral("TabItem01_TextImfomation"), QStringLiteral("文字情報"),
                     QStringLiteral("FramedVertScrollBox_TextInfomation"));
    FramedVertScrollBox_CoinChart =
        AddScrollTab(TabControl_Main, QStringLiteral("TabItem02_CoinChart"), QStringLiteral("差枚数グラフ"),
                     QStringLiteral("FramedVertScrollBox_CoinChart"));
    FramedVertScrollBox_SlumpGraph =
        AddScrollTab(TabControl_Main, QStringLiteral("TabItem03_SlumpGraph"), QStringLiteral("スランプグラフ"),
                     QStringLiteral("FramedVertScrollBox_SlumpGraph"));
    FramedVertScrollBox_CoinPayoutLog =
        AddScrollTab(TabControl_Main, QStringLiteral("TabItem04_CoinPayoutLog"), QStringLiteral("払出枚数履歴"),
                     QStringLiteral("FramedVertScrollBox_CoinPayoutLog"));
    FramedVertScrollBox_BonusHitZone =
        AddScrollTab(TabControl_Main, QStringLiteral("TabItem05_BonusHitZone"), QStringLiteral("ゾーン情報"),
                     QStringLiteral("FramedVertScrollBox_BonusHitZone"));

    // Both text information frames go into the same box, the TextInfomationSetting frame first and
    // then the detail frame. BindItems binds both to form->Info_TextInfomation.
    LayerInfomation_TextInfomationSetting = new TFPLE_Sub_TextInfomationSetting;
    AddFrame(FramedVertScrollBox_TextInfomation, QStringLiteral("LayerInfomation_TextInfomationSetting"),
             LayerInfomation_TextInfomationSetting);
    LayerInfomation_TextInfomationSetting_Detail = new TFPLE_Sub_TextInfomationSetting_Detail;
    AddFrame(FramedVertScrollBox_TextInfomation, QStringLiteral("LayerInfomation_TextInfomationSetting_Detail"),
             LayerInfomation_TextInfomationSetting_Detail);
    LayerInfomation_CoinChartSetting = new TFPLE_Sub_CoinChartSetting;
    AddFrame(FramedVertScrollBox_CoinChart, QStringLiteral("LayerInfomation_CoinChartSetting"),
             LayerInfomation_CoinChartSetting);
    LayerInfomation_BonusHitZoneSetting = new TFPLE_Sub_BonusHitZoneSetting;
    AddFrame(FramedVertScrollBox_BonusHitZone, QStringLiteral("LayerInfomation_BonusHitZoneSetting"),
             LayerInfomation_BonusHitZoneSetting);

    // The string must match the object name given to AddScrollTab, including its Imfomation
    // spelling, while the box members use Infomation.
    ShowTab(QStringLiteral("TabItem01_TextImfomation"));
    SetWheelScrolls(false);
}

// Needs a non-null form. It ends by naming the text information tab again, as the constructor also
// does.
void TFPLE_Setting_LayerInfomation::BindItems(TForm_Main* form) {
    // The information items take no hint.
    LayerInfomation_TextInfomationSetting->SetTargetTextInfomation(form->Info_TextInfomation);
    LayerInfomation_TextInfomationSetting_Detail->SetTargetTextInfomationDetail(form->Info_TextInfomation);
    LayerInfomation_CoinChartSetting->SetTargetCoinChart(form->Info_CoinChart);
    LayerInfomation_BonusHitZoneSetting->SetTargetBonusHitZone(form->Info_BonusHitGameZone);
    ShowTab(QStringLiteral("TabItem01_TextImfomation"));
}
