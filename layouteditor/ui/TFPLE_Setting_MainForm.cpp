/*
 * Builds the main form page: one tab whose scroll box holds the window client frame. That frame
 * gets the form and the picture picker when it is made, so the page has no BindItems override. The
 * picker is moved in because the page keeps no copy of it.
 */
#include "layouteditor/ui/TFPLE_Setting_MainForm.h"

#include "layouteditor/ui/TFPLE_Sub_WindowClientSetting.h"
#include "layouteditor/ui/TFramedVertScrollBox.h"

#include <QTabWidget>

TFPLE_Setting_MainForm::TFPLE_Setting_MainForm(TForm_Main* form, std::function<QString()> pickPicture, QWidget* parent)
    : TFPLE_SettingPageBase(QStringLiteral("メイン表示フォーム設定"),
                            QStringLiteral("メイン表示フォームに関する設定を行う"), parent) {
    FramedVertScrollBox_WindowClientSetting =
        AddScrollTab(TabControl_Main, QStringLiteral("TabItem01_MainWindow"), QStringLiteral("クライアント領域設定"),
                     QStringLiteral("FramedVertScrollBox_WindowClientSetting"));
    LayerMainWindow_WindowClientSetting = new TFPLE_Sub_WindowClientSetting(form, std::move(pickPicture));
    AddFrame(FramedVertScrollBox_WindowClientSetting, QStringLiteral("LayerMainWindow_WindowClientSetting"),
             LayerMainWindow_WindowClientSetting);
}
