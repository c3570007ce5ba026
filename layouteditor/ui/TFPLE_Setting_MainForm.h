#pragma once

#include "layouteditor/ui/TFPLE_SettingPageBase.h"

#include <functional>

class TFPLE_Sub_WindowClientSetting;
class TForm_Main;
class TFramedVertScrollBox;

// The layout editor's page Setting_Layer0_MainForm: "メイン表示フォーム設定", the main window's
// own client area.
class TFPLE_Setting_MainForm : public TFPLE_SettingPageBase {
    Q_OBJECT
public:
    TFPLE_Setting_MainForm(TForm_Main* form, std::function<QString()> pickPicture, QWidget* parent = nullptr);

    TFramedVertScrollBox* FramedVertScrollBox_WindowClientSetting = nullptr;
    TFPLE_Sub_WindowClientSetting* LayerMainWindow_WindowClientSetting = nullptr;
};
