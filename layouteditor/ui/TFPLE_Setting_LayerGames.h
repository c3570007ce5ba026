/*
 * Declares the game-count layer page. It holds public pointers to the page's six scroll boxes and
 * to its base-panel, caption, value and copy frames, all null until the constructor fills them,
 * plus the BindItems override. The private helpers separate frame creation, done in the
 * constructor, from binding to the main form, done in BindItems.
 */
#pragma once

#include "layouteditor/ui/TFPLE_SettingPageBase.h"

class TFPLE_Sub_CounterCaptionSetting;
class TFPLE_Sub_LayerBasePanelSetting;
class TFPLE_Sub_CounterSettingCopy;
class TFramedVertScrollBox;
class TFPLE_Sub_CounterValueSetting;

// The layout editor's page Setting_Layer2_Games: "レイヤー２(ゲーム数）の設定".
class TFPLE_Setting_LayerGames : public TFPLE_SettingPageBase {
    Q_OBJECT
public:
    explicit TFPLE_Setting_LayerGames(QWidget* parent = nullptr);

    // Each is set once by AddScrollTab in the constructor, before the frame helpers read it.
    TFramedVertScrollBox* FramedVertScrollBox_LayerBasePanel = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_Games_AllStartGames = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_Games_TotalGames = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_Games_NowGames1st = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_Games_NowGames2nd = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_CounterSettingCopy = nullptr;

    TFPLE_Sub_LayerBasePanelSetting* LayerGames_LayerBasePanelSetting_Games = nullptr;
    TFPLE_Sub_CounterCaptionSetting* LayerGames_CounterCaptionSetting_Games_AllStartGames = nullptr;
    TFPLE_Sub_CounterCaptionSetting* LayerGames_CounterCaptionSetting_Games_TotalGames = nullptr;
    TFPLE_Sub_CounterCaptionSetting* LayerGames_CounterCaptionSetting_Games_NowGames1st = nullptr;
    TFPLE_Sub_CounterCaptionSetting* LayerGames_CounterCaptionSetting_Games_NowGames2nd = nullptr;
    // The counters' value pages.
    TFPLE_Sub_CounterValueSetting* LayerGames_CounterValueSetting_Games_AllStartGames = nullptr;
    TFPLE_Sub_CounterValueSetting* LayerGames_CounterValueSetting_Games_TotalGames = nullptr;
    TFPLE_Sub_CounterValueSetting* LayerGames_CounterValueSetting_Games_NowGames1st = nullptr;
    TFPLE_Sub_CounterValueSetting* LayerGames_CounterValueSetting_Games_NowGames2nd = nullptr;

    // "カウンタ表示設定の統一": one item's look copied onto others of the layer.
    TFPLE_Sub_CounterSettingCopy* LayerGames_CounterSettingCopy_LayerGames = nullptr;

    // Needs a non-null form. Binds captions, then counters, then passes the form to the copy
    // frame.
    void BindItems(TForm_Main* form) override;

private:
    // The base panel and the captions, each the first frame of its tab.
    void AddCaptionFrames();
    // Works only after AddCaptionFrames has filled the caption members.
    void BindCaptions(TForm_Main* form);
    void AddCounterFrames();
    void BindCounters(TForm_Main* form);
};
