#include "layouteditor/ui/TFPLE_Setting_LayerBackGround.h"

#include "layouteditor/ui/TFramedVertScrollBox.h"

#include <QTabWidget>

TFPLE_Setting_LayerBackGround::TFPLE_Setting_LayerBackGround(QWidget* parent)
    : TFPLE_SettingPageBase(QStringLiteral("レイヤー８(バックグラウンド）の設定"),
                            QStringLiteral("バックグラウンド等の設定を行う"), parent) {
    FramedVertScrollBox_BackGround1 =
        AddScrollTab(TabControl_Main, QStringLiteral("TabItem01_BackGround1"), QStringLiteral("バックグラウンド１"),
                     QStringLiteral("FramedVertScrollBox_BackGround1"));
    FramedVertScrollBox_BackGround2 =
        AddScrollTab(TabControl_Main, QStringLiteral("TabItem02_BackGround2"), QStringLiteral("バックグラウンド２"),
                     QStringLiteral("FramedVertScrollBox_BackGround2"));
    FramedVertScrollBox_BackGround3 =
        AddScrollTab(TabControl_Main, QStringLiteral("TabItem03_BackGround3"), QStringLiteral("バックグラウンド3"),
                     QStringLiteral("FramedVertScrollBox_BackGround3"));
    FramedVertScrollBox_BackGround4 =
        AddScrollTab(TabControl_Main, QStringLiteral("TabItem04_BackGround4"), QStringLiteral("バックグラウンド４"),
                     QStringLiteral("FramedVertScrollBox_BackGround4"));
    FramedVertScrollBox_BackGround5 =
        AddScrollTab(TabControl_Main, QStringLiteral("TabItem05_BackGround5"), QStringLiteral("バックグラウンド５"),
                     QStringLiteral("FramedVertScrollBox_BackGround5"));
    FramedVertScrollBox_BackGround6 =
        AddScrollTab(TabControl_Main, QStringLiteral("TabItem06_BackGround6"), QStringLiteral("バックグラウンド６"),
                     QStringLiteral("FramedVertScrollBox_BackGround6"));
    ShowTab(QStringLiteral("TabItem01_BackGround1"));
}
