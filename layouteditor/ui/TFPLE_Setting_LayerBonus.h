/*
 * Declares the layer-3 bonus page. It has one public member per scroll box and per frame, plus
 * arrays for the six bonus value and ratio frames. Private helpers run in pairs: the constructor
 * calls AddCaptionFrames then AddCounterFrames, and BindItems calls BindCaptions then
 * BindCounters.
 */
#pragma once

#include "layouteditor/ui/TFPLE_SettingPageBase.h"

class TFPLE_Sub_CounterCaptionSetting;
class TFPLE_Sub_LayerBasePanelSetting;
class TFPLE_Sub_CounterSettingCopy;
class TFramedVertScrollBox;
class TFPLE_Sub_CounterRatioSetting;
class TFPLE_Sub_CounterValueSetting;

// The layout editor's page Setting_Layer3_Bonus: "レイヤー３(ボーナス回数）の設定".
class TFPLE_Setting_LayerBonus : public TFPLE_SettingPageBase {
    Q_OBJECT
public:
    // Builds all tabs and frames and queues the tabs to show; it does not bind any items.
    explicit TFPLE_Setting_LayerBonus(QWidget* parent = nullptr);

    // Scroll boxes set by the constructor; each counter box holds its caption frame first.
    TFramedVertScrollBox* FramedVertScrollBox_LayerBaseFrame = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_Bonus_Bonus1 = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_Bonus_Bonus2 = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_Bonus_Bonus3 = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_Bonus_Bonus4 = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_Bonus_Bonus5 = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_Bonus_Bonus6 = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_BonusCalcRatio1 = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_BonusCalcRatio2 = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_BonusChainBestCount = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_BonusChainNowCount = nullptr;
    // The last tab's box, holding only the settings-copy frame.
    TFramedVertScrollBox* FramedVertScrollBox_CounterSettingCopy_LayerBonus = nullptr;

    // Frames created in the constructor, each registered under a field name equal to its member
    // name (array entries use ..._Bonus_BonusN instead).
    TFPLE_Sub_LayerBasePanelSetting* LayerBonus_LayerBasePanelSetting_Bonus = nullptr;
    TFPLE_Sub_CounterCaptionSetting* LayerBonus_CounterCaptionSetting_Bonus_Bonus1 = nullptr;
    TFPLE_Sub_CounterCaptionSetting* LayerBonus_CounterCaptionSetting_Bonus_Bonus2 = nullptr;
    TFPLE_Sub_CounterCaptionSetting* LayerBonus_CounterCaptionSetting_Bonus_Bonus3 = nullptr;
    TFPLE_Sub_CounterCaptionSetting* LayerBonus_CounterCaptionSetting_Bonus_Bonus4 = nullptr;
    TFPLE_Sub_CounterCaptionSetting* LayerBonus_CounterCaptionSetting_Bonus_Bonus5 = nullptr;
    TFPLE_Sub_CounterCaptionSetting* LayerBonus_CounterCaptionSetting_Bonus_Bonus6 = nullptr;
    TFPLE_Sub_CounterCaptionSetting* LayerBonus_CounterCaptionSetting_BonusCalcRatio1 = nullptr;
    TFPLE_Sub_CounterCaptionSetting* LayerBonus_CounterCaptionSetting_BonusCalcRatio2 = nullptr;
    TFPLE_Sub_CounterCaptionSetting* LayerBonus_CounterCaptionSetting_BonusChainBestCount = nullptr;
    TFPLE_Sub_CounterCaptionSetting* LayerBonus_CounterCaptionSetting_BonusChainNowCount = nullptr;
    // The counters' value and ratio pages; bonus n is index n - 1.
    TFPLE_Sub_CounterValueSetting* LayerBonus_CounterValueSetting_Bonus[6] = {};
    // Entry i is registered as LayerBonus_CounterRatioSetting_Bonus_Bonus followed by i + 1.
    TFPLE_Sub_CounterRatioSetting* LayerBonus_CounterRatioSetting_Bonus[6] = {};
    TFPLE_Sub_CounterRatioSetting* LayerBonus_CounterRatioSetting_BonusCalcRatio1 = nullptr;
    TFPLE_Sub_CounterRatioSetting* LayerBonus_CounterRatioSetting_BonusCalcRatio2 = nullptr;
    TFPLE_Sub_CounterValueSetting* LayerBonus_CounterValueSetting_BonusChainBestCount = nullptr;
    TFPLE_Sub_CounterValueSetting* LayerBonus_CounterValueSetting_BonusChainNowCount = nullptr;

    // "カウンタ表示設定の統一": one item's look copied onto others of the layer.
    TFPLE_Sub_CounterSettingCopy* LayerBonus_CounterSettingCopy_LayerBonus = nullptr;

    // Calls BindCaptions, then BindCounters, then hands the whole form to the copy frame.
    void BindItems(TForm_Main* form) override;

private:
    // The base panel and the captions, each the first frame of its tab.
    void AddCaptionFrames();
    // Binds the base panel and the ten captions added by AddCaptionFrames.
    void BindCaptions(TForm_Main* form);
    // Must run after AddCaptionFrames so the counter frames sit below the captions.
    void AddCounterFrames();
    // Binds the frames AddCounterFrames made, using full-width digits in the hints.
    void BindCounters(TForm_Main* form);
};
