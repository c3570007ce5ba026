#include "layouteditor/ui/TFPLE_Setting_LayerObjectMask.h"

#include "layouteditor/ui/TFramedVertScrollBox.h"

#include <QTabWidget>

TFPLE_Setting_LayerObjectMask::TFPLE_Setting_LayerObjectMask(QWidget* parent)
    : TFPLE_SettingPageBase(QStringLiteral("レイヤー１(オブジェクトマスク）の設定"),
                            QStringLiteral("レイアウトオブジェクトを隠すマスクの設定を行う"), parent) {
    FramedVertScrollBox_ObjectMask1 =
        AddScrollTab(TabControl_Main, QStringLiteral("TabItem01_ObjectMask1"), QStringLiteral("オブジェクトマスク１"),
                     QStringLiteral("FramedVertScrollBox_ObjectMask1"));
    FramedVertScrollBox_ObjectMask2 =
        AddScrollTab(TabControl_Main, QStringLiteral("TabItem02_ObjectMask2"), QStringLiteral("オブジェクトマスク２"),
                     QStringLiteral("FramedVertScrollBox_ObjectMask2"));
    FramedVertScrollBox_ObjectMask3 =
        AddScrollTab(TabControl_Main, QStringLiteral("TabItem03_ObjectMask3"), QStringLiteral("オブジェクトマスク３"),
                     QStringLiteral("FramedVertScrollBox_ObjectMask3"));
    FramedVertScrollBox_ObjectMask4 =
        AddScrollTab(TabControl_Main, QStringLiteral("TabItem04_ObjectMask4"), QStringLiteral("オブジェクトマスク４"),
                     QStringLiteral("FramedVertScrollBox_ObjectMask4"));
    FramedVertScrollBox_ObjectMask5 =
        AddScrollTab(TabControl_Main, QStringLiteral("TabItem05_ObjectMask5"), QStringLiteral("オブジェクトマスク５"),
                     QStringLiteral("FramedVertScrollBox_ObjectMask5"));
    FramedVertScrollBox_ObjectMask6 =
        AddScrollTab(TabControl_Main, QStringLiteral("TabItem06_ObjectMask6"), QStringLiteral("オブジェクトマスク６"),
                     QStringLiteral("FramedVertScrollBox_ObjectMask6"));
    ShowTab(QStringLiteral("TabItem01_ObjectMask1"));
    SetWheelScrolls(false);
}
