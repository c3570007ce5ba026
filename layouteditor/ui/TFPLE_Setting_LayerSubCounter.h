/*
 * Declares the sub counter layer page. Its ten scroll boxes and its frames are public pointers,
 * each nullptr until the constructor creates it. BindItems ties the frames to the main form, and
 * the constructor calls a private AddFrames step.
 */
#pragma once

#include "layouteditor/ui/TFPLE_SettingPageBase.h"

class TFPLE_Sub_CounterCaptionSetting;
class TFPLE_Sub_CounterRatioSetting;
class TFPLE_Sub_CounterValueSetting;
class TFPLE_Sub_LayerBasePanelSetting;
class TFPLE_Sub_CounterSettingCopy;
class TFramedVertScrollBox;

// The layout editor's page Setting_Layer6_SubCounter: "レイヤー６(サブカウンタ）の設定".
class TFPLE_Setting_LayerSubCounter : public TFPLE_SettingPageBase {
    Q_OBJECT
public:
    explicit TFPLE_Setting_LayerSubCounter(QWidget* parent = nullptr);

    // Box of the first tab, holding the base panel frame.
    TFramedVertScrollBox* FramedVertScrollBox_LayerBasePanel = nullptr;
    // Boxes of the nested item tabs 1..8, each holding that item's three frames.
    TFramedVertScrollBox* FramedVertScrollBox_SubCounter1 = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_SubCounter2 = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_SubCounter3 = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_SubCounter4 = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_SubCounter5 = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_SubCounter6 = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_SubCounter7 = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_SubCounter8 = nullptr;
    // Box of the last tab, TabItem99_SettingCopy, holding the copy frame.
    TFramedVertScrollBox* FramedVertScrollBox_CounterSettingCopy_LayerSubCounter = nullptr;

    TFPLE_Sub_LayerBasePanelSetting* LayerSubCounter_LayerBasePanelSetting_SubCounter = nullptr;
    // Sub counter n's caption, value and ratio frames (LayerSubCounter_Counter…Setting_SubCounter1 .. 8),
    // stacked in that order on the tab of item n.
    TFPLE_Sub_CounterCaptionSetting* LayerSubCounter_CounterCaptionSetting_SubCounter[8] = {};
    TFPLE_Sub_CounterValueSetting* LayerSubCounter_CounterValueSetting_SubCounter[8] = {};
    TFPLE_Sub_CounterRatioSetting* LayerSubCounter_CounterRatioSetting_SubCounter[8] = {};

    // "カウンタ表示設定の統一": one item's look copied onto others of the layer.
    TFPLE_Sub_CounterSettingCopy* LayerSubCounter_CounterSettingCopy_LayerSubCounter = nullptr;

    void BindItems(TForm_Main* form) override;

private:
    // Needs the scroll boxes set first, since it reads them into a local array.
    void AddFrames();
};
