#include "layouteditor/ui/TFPLE_Setting_LayerScenePicture.h"

#include "layouteditor/ui/TFramedVertScrollBox.h"

#include <QTabWidget>

TFPLE_Setting_LayerScenePicture::TFPLE_Setting_LayerScenePicture(QWidget* parent)
    : TFPLE_SettingPageBase(QStringLiteral("レイヤー７(Scene画像）の設定"),
                            QStringLiteral("通常時、ボーナス中に表示する画像の設定を行う"), parent) {
    FramedVertScrollBox_ScenePictureSettingMain =
        AddScrollTab(TabControl_Main, QStringLiteral("TabItem01_ScenePictureSettingMain"), QStringLiteral("Scene画像"),
                     QStringLiteral("FramedVertScrollBox_ScenePictureSettingMain"));
    FramedVertScrollBox_Mode_Normal =
        AddScrollTab(TabControl_Main, QStringLiteral("TabItem02_Mode_Normal"), QStringLiteral("通常時"),
                     QStringLiteral("FramedVertScrollBox_Mode_Normal"));
    FramedVertScrollBox_Mode_InBIG =
        AddScrollTab(TabControl_Main, QStringLiteral("TabItem03_Mode_InBIG"), QStringLiteral("BIG中"),
                     QStringLiteral("FramedVertScrollBox_Mode_InBIG"));
    FramedVertScrollBox_Mode_InREG =
        AddScrollTab(TabControl_Main, QStringLiteral("TabItem04_Mode_InREG"), QStringLiteral("REG中"),
                     QStringLiteral("FramedVertScrollBox_Mode_InREG"));
    FramedVertScrollBox_Mode_InART =
        AddScrollTab(TabControl_Main, QStringLiteral("TabItem05_Mode_InART"), QStringLiteral("ART中"),
                     QStringLiteral("FramedVertScrollBox_Mode_InART"));
    FramedVertScrollBox_Mode_InOPT =
        AddScrollTab(TabControl_Main, QStringLiteral("TabItem06_Mode_InOPT"), QStringLiteral("OPT処理中"),
                     QStringLiteral("FramedVertScrollBox_Mode_InOPT"));
    ShowTab(QStringLiteral("TabItem01_ScenePictureSettingMain"));
    SetWheelScrolls(false);
}
