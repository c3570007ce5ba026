/*
 * Builds the user counter-image page: one tab whose scroll box holds a
 * TFPLE_Sub_CounterImageSetting frame, which is given the constructor's link.
 */
#include "layouteditor/ui/TFPLE_Setting_CounterImage.h"

#include "layouteditor/ui/TFPLE_Sub_CounterImageSetting.h"
#include "layouteditor/ui/TFramedVertScrollBox.h"

#include <QTabWidget>

TFPLE_Setting_CounterImage::TFPLE_Setting_CounterImage(ICounterImageLink* link, QWidget* parent)
    : TFPLE_SettingPageBase(QStringLiteral("カウンタ画像(ユーザー定義)の設定"),
                            QStringLiteral("カウンタに使用する画像(ユーザー定義)の設定を行う"), parent) {
    FramedVertScrollBox_CounterImage =
        AddScrollTab(TabControl_Main, QStringLiteral("TabItem01_CounterImage"), QStringLiteral("カウンタ画像設定"),
                     QStringLiteral("FramedVertScrollBox_CounterImage"));
    // No ShowTab is queued and BindItems is not overridden, so binding does nothing and the single
    // tab shows by default.
    LayoutEditSetting_CounterImageSetting = new TFPLE_Sub_CounterImageSetting(link);
    AddFrame(FramedVertScrollBox_CounterImage, QStringLiteral("LayoutEditSetting_CounterImageSetting"),
             LayoutEditSetting_CounterImageSetting);
}
