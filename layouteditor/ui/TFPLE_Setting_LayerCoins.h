/*
 * Declares the coin-count layer page. It holds public pointers to the page's scroll boxes and
 * frames, all null until the constructor fills them, plus the BindItems override that links the
 * frames to a main form. The private helpers split that work into creation, done in the
 * constructor, and binding, done in BindItems.
 */
#pragma once

#include "layouteditor/ui/TFPLE_SettingPageBase.h"

// Forward declarations are enough because this header holds only pointers; the source file
// includes the full headers.
class TFPLE_Sub_Coins_Counter_BonusGetCoins_AdditionalSetting;
class TFPLE_Sub_CounterCaptionSetting;
class TFPLE_Sub_LayerBasePanelSetting;
class TFPLE_Sub_CounterSettingCopy;
class TFramedVertScrollBox;
class TFPLE_Sub_CounterRatioSetting;
class TFPLE_Sub_CounterValueSetting;

// The layout editor's page Setting_Layer4_Coins: "レイヤー４(コイン数）の設定".
class TFPLE_Setting_LayerCoins : public TFPLE_SettingPageBase {
    Q_OBJECT
public:
    explicit TFPLE_Setting_LayerCoins(QWidget* parent = nullptr);

    // Scroll boxes, one per tab, each assigned once by AddScrollTab in the constructor. The
    // caption and counter helpers read them, so they must be set before those helpers run.
    TFramedVertScrollBox* FramedVertScrollBox_LayerBasePanel = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_TotalCoins_NowTotalCoins = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_TotalCoins_HighestTotalCoins = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_TotalCoins_LowestTotalCoins = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_Coins_PayoutRatio = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_Coins_BestHoldingCoins = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_Coins_NowHoldingCoins = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_Coins_BestCoinsContinuousTotal = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_Coins_NowCoinsContinuousTotal = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_Coins_TotalCoin_AllCoinIn = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_Coins_TotalCoin_AllCoinOut = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_Coins_BonusGetCoins_BasicSetting = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_Coins_BonusGetCoins_AdditionalSetting = nullptr;
    TFramedVertScrollBox* FramedVertScrollBox_CounterSettingCopy_LayerCoins_Base = nullptr;

    // Caption frames, created by AddCaptionFrames and bound by BindCaptions. The bonus-get-coins
    // caption frame shares its caption label with the additional-settings frame below.
    TFPLE_Sub_LayerBasePanelSetting* LayerCoins_LayerBasePanelSetting_Coins = nullptr;
    TFPLE_Sub_CounterCaptionSetting* LayerCoins_CounterCaptionSetting_Coins_TotalCoins = nullptr;
    TFPLE_Sub_CounterCaptionSetting* LayerCoins_CounterCaptionSetting_Coins_HighestTotalCoins = nullptr;
    TFPLE_Sub_CounterCaptionSetting* LayerCoins_CounterCaptionSetting_Coins_LowestTotalCoins = nullptr;
    TFPLE_Sub_CounterCaptionSetting* LayerCoins_CounterCaptionSetting_Coins_PayoutRatio = nullptr;
    TFPLE_Sub_CounterCaptionSetting* LayerCoins_CounterCaptionSetting_Coins_BestHoldingCoins = nullptr;
    TFPLE_Sub_CounterCaptionSetting* LayerCoins_CounterCaptionSetting_Coins_NowHoldingCoins = nullptr;
    TFPLE_Sub_CounterCaptionSetting* LayerCoins_CounterCaptionSetting_Coins_BestCoinsContinuousTotal = nullptr;
    TFPLE_Sub_CounterCaptionSetting* LayerCoins_CounterCaptionSetting_Coins_NowCoinsContinuousTotal = nullptr;
    TFPLE_Sub_CounterCaptionSetting* LayerCoins_CounterCaptionSetting_Coins_TotalCoinIn = nullptr;
    TFPLE_Sub_CounterCaptionSetting* LayerCoins_CounterCaptionSetting_Coins_TotalCoinOut = nullptr;
    TFPLE_Sub_CounterCaptionSetting* LayerCoins_CounterCaptionSetting_Coins_BonusGetCoins = nullptr;
    // Not a caption frame: it has a tab of its own and is bound to the bonus-get-coins caption
    // label without a hint.
    TFPLE_Sub_Coins_Counter_BonusGetCoins_AdditionalSetting*
        LayerCoins_CounterValueSetting_Coins_BonusGetCoins_AdditionalSettting = nullptr;
    // The counters' value and ratio pages.
    TFPLE_Sub_CounterValueSetting* LayerCoins_CounterValueSetting_Coins_TotalCoins = nullptr;
    TFPLE_Sub_CounterRatioSetting* LayerCoins_CounterRatioSetting_Coins_PayoutRatio = nullptr;
    TFPLE_Sub_CounterValueSetting* LayerCoins_CounterValueSetting_Coins_HighestTotalCoins = nullptr;
    TFPLE_Sub_CounterValueSetting* LayerCoins_CounterValueSetting_Coins_LowestTotalCoins = nullptr;
    TFPLE_Sub_CounterValueSetting* LayerCoins_CounterValueSetting_Coins_BestHoldingCoins = nullptr;
    TFPLE_Sub_CounterValueSetting* LayerCoins_CounterValueSetting_Coins_NowHoldingCoins = nullptr;
    TFPLE_Sub_CounterValueSetting* LayerCoins_CounterValueSetting_Coins_BestCoinsContinuousTotal = nullptr;
    TFPLE_Sub_CounterValueSetting* LayerCoins_CounterValueSetting_Coins_NowCoinsContinuousTotal = nullptr;
    TFPLE_Sub_CounterValueSetting* LayerCoins_CounterValueSetting_Coins_TotalCoinIn = nullptr;
    TFPLE_Sub_CounterValueSetting* LayerCoins_CounterValueSetting_Coins_TotalCoinOut = nullptr;
    TFPLE_Sub_CounterValueSetting* LayerCoins_CounterValueSetting_Coins_BonusGetCoins = nullptr;

    // "カウンタ表示設定の統一": one item's look copied onto others of the layer.
    TFPLE_Sub_CounterSettingCopy* LayerCoins_CounterSettingCopy_LayerCoins = nullptr;

    // Needs a non-null form. Binds captions, then counters, then hands the form to the copy frame.
    void BindItems(TForm_Main* form) override;

private:
    // The base panel and the captions, each the first frame of its tab, and the bonus-get-coins
    // caption's texts; every caption edit shows its item's name while it is empty.
    void AddCaptionFrames();
    // Reads the caption frame members, so it works only after AddCaptionFrames has run.
    void BindCaptions(TForm_Main* form);
    // Runs after AddCaptionFrames, so each value or ratio frame goes second in its box.
    void AddCounterFrames();
    // Chooses a counter type for each counter: cgtInBonus, cgtCoins or cgtBonusGetCoinsCounter.
    // The ratio frame takes none.
    void BindCounters(TForm_Main* form);
};
