/*
 * Declares the background page, which keeps its six frames both as numbered members and in an
 * indexed array reached through BackGroundSetting.
 */
#pragma once

#include "layouteditor/ui/TFPLE_SettingPageBase.h"

#include <array>
#include <functional>

class TFPLE_Sub_BackGroundSetting;
class TFramedVertScrollBox;

// The layout editor's page Setting_Layer8_BackGround: "レイヤー８(バックグラウンド）の設定", the six
// panels behind every other item.
class TFPLE_Setting_LayerBackGround : public TFPLE_SettingPageBase {
    Q_OBJECT
public:
    // `pickPicture` runs the editor's picture dialog and returns the chosen file (empty on cancel).
    explicit TFPLE_Setting_LayerBackGround(std::function<QString()> pickPicture, QWidget* parent = nullptr);

    // One scroll box per tab, filled by the constructor in tab order.
    TFramedVertScrollBox* FramedVertScrollBox_BackGround1 = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_BackGround2 = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_BackGround3 = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_BackGround4 = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_BackGround5 = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_BackGround6 = nullptr;
    // BGn is the same pointer as m_frames[n - 1].
    TFPLE_Sub_BackGroundSetting* LayerBackGround_BackGroundSetting_BG1 = nullptr;
    TFPLE_Sub_BackGroundSetting* LayerBackGround_BackGroundSetting_BG2 = nullptr;
    TFPLE_Sub_BackGroundSetting* LayerBackGround_BackGroundSetting_BG3 = nullptr;
    TFPLE_Sub_BackGroundSetting* LayerBackGround_BackGroundSetting_BG4 = nullptr;
    TFPLE_Sub_BackGroundSetting* LayerBackGround_BackGroundSetting_BG5 = nullptr;
    TFPLE_Sub_BackGroundSetting* LayerBackGround_BackGroundSetting_BG6 = nullptr;
    // Background n (1..6).
    TFPLE_Sub_BackGroundSetting* BackGroundSetting(int n) const;

    // Binds each background frame to its form background, then asks for the first tab again.
    void BindItems(TForm_Main* form) override;

private:
    // Set only in the constructor; this array is a separate member from the base page's field-name
    // map.
    std::array<TFPLE_Sub_BackGroundSetting*, 6> m_frames{};
};
