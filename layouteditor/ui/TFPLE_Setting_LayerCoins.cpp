/*
 * Builds the editor page for the coin-count layer. The constructor lays out a tab control with the
 * base-panel tab, grouped sub-tabs for the coin counters and a settings-copy tab, then fills every
 * scroll box with frames. Creation and binding are split: AddCaptionFrames and AddCounterFrames
 * only create frames and add them to the boxes, while BindItems, called later with the main form,
 * points each frame at its matching form item through BindCaptions and BindCounters. The frame
 * pointers are the state shared between the two phases, so BindItems relies on the constructor
 * having run first.
 */
#include "layouteditor/ui/TFPLE_Setting_LayerCoins.h"

#include "layouteditor/ui/TFPLE_Sub_Coins_Counter_BonusGetCoins_AdditionalSetting.h"
#include "layouteditor/ui/TFPLE_Sub_CounterCaptionSetting.h"
#include "layouteditor/ui/TFPLE_Sub_CounterRatioSetting.h"
#include "layouteditor/ui/TFPLE_Sub_CounterSettingCopy.h"
#include "layouteditor/ui/TFPLE_Sub_CounterValueSetting.h"
#include "layouteditor/ui/TFPLE_Sub_LayerBasePanelSetting.h"
#include "layouteditor/ui/TFramedVertScrollBox.h"
#include "mainwindow/ui/TForm_Main.h"

#include <QLineEdit>
#include <QTabWidget>

// The order of steps matters here. Every scroll box pointer must be set before AddCaptionFrames,
// whose table copies the pointer values when it is built. AddCaptionFrames also runs before
// AddCounterFrames, so in each box the caption frame is added ahead of the value frame.
TFPLE_Setting_LayerCoins::TFPLE_Setting_LayerCoins(QWidget* parent)
    : TFPLE_SettingPageBase(QStringLiteral("レイヤー４(コイン数）の設定"),
                            QStringLiteral("コイン数カウンタ等の設定を行う"), parent) {
    FramedVertScrollBox_LayerBasePanel =
        AddScrollTab(TabControl_Main, QStringLiteral("TabItem01_LayerBasePanel"),
                     QStringLiteral("レイヤーベースパネル"), QStringLiteral("FramedVertScrollBox_LayerBasePanel"));
    {
        // AddSubTabs returns a nested tab widget, and the three difference-count boxes are added
        // to it rather than to TabControl_Main.
        QTabWidget* sub = AddSubTabs(TabControl_Main, QStringLiteral("TabItem02_TotalCoins"), QStringLiteral("差枚数"));
        FramedVertScrollBox_TotalCoins_NowTotalCoins =
            AddScrollTab(sub, QStringLiteral("TabItem_TotalCoins_NowTotalCoins"), QStringLiteral("現在差枚数"),
                         QStringLiteral("FramedVertScrollBox_TotalCoins_NowTotalCoins"));
        FramedVertScrollBox_TotalCoins_HighestTotalCoins =
            AddScrollTab(sub, QStringLiteral("TabItem_TotalCoins_HighestTotalCoins"), QStringLiteral("最高差枚数"),
                         QStringLiteral("FramedVertScrollBox_TotalCoins_HighestTotalCoins"));
        FramedVertScrollBox_TotalCoins_LowestTotalCoins =
            AddScrollTab(sub, QStringLiteral("TabItem_TotalCoins_LowestTotalCoins"), QStringLiteral("最低差枚数"),
                         QStringLiteral("FramedVertScrollBox_TotalCoins_LowestTotalCoins"));
    }
    // The payout ratio has a single box and goes straight onto TabControl_Main, with no sub-tabs.
    FramedVertScrollBox_Coins_PayoutRatio =
        AddScrollTab(TabControl_Main, QStringLiteral("TabItem03_PayoutRatio"), QStringLiteral("出玉率"),
                     QStringLiteral("FramedVertScrollBox_Coins_PayoutRatio"));
    {
        QTabWidget* sub =
            AddSubTabs(TabControl_Main, QStringLiteral("TabItem04_HoldingCoins_Base"), QStringLiteral("手持ち枚数"));
        FramedVertScrollBox_Coins_BestHoldingCoins =
            AddScrollTab(sub, QStringLiteral("TabItem_HoldingCoins_BestHoldingCoins"), QStringLiteral("最高手持ち枚数"),
                         QStringLiteral("FramedVertScrollBox_Coins_BestHoldingCoins"));
        FramedVertScrollBox_Coins_NowHoldingCoins =
            AddScrollTab(sub, QStringLiteral("TabItem_HoldingCoins_NowHoldingCoins"), QStringLiteral("現在手持ち枚数"),
                         QStringLiteral("FramedVertScrollBox_Coins_NowHoldingCoins"));
    }
    {
        QTabWidget* sub =
            AddSubTabs(TabControl_Main, QStringLiteral("TabItem05_ContinuousCoins_Base"), QStringLiteral("継続枚数"));
        FramedVertScrollBox_Coins_BestCoinsContinuousTotal = AddScrollTab(
            sub, QStringLiteral("TabItem_ContinuousCoins_BestCoinsContinuousTotal"), QStringLiteral("最高継続枚数"),
            QStringLiteral("FramedVertScrollBox_Coins_BestCoinsContinuousTotal"));
        FramedVertScrollBox_Coins_NowCoinsContinuousTotal = AddScrollTab(
            sub, QStringLiteral("TabItem_ContinuousCoins_NowCoinsContinuousTotal"), QStringLiteral("現在継続枚数"),
            QStringLiteral("FramedVertScrollBox_Coins_NowCoinsContinuousTotal"));
    }
    {
        QTabWidget* sub =
            AddSubTabs(TabControl_Main, QStringLiteral("TabItem06_TotalCoin_InOut_Base"), QStringLiteral("累計枚数"));
        FramedVertScrollBox_Coins_TotalCoin_AllCoinIn =
            AddScrollTab(sub, QStringLiteral("TabItem_TotalCoin_AllCoinIn"), QStringLiteral("累計投入枚数"),
                         QStringLiteral("FramedVertScrollBox_Coins_TotalCoin_AllCoinIn"));
        FramedVertScrollBox_Coins_TotalCoin_AllCoinOut =
            AddScrollTab(sub, QStringLiteral("TabItem_TotalCoin_AllCoinOut"), QStringLiteral("累計払出枚数"),
                         QStringLiteral("FramedVertScrollBox_Coins_TotalCoin_AllCoinOut"));
    }
    {
        QTabWidget* sub = AddSubTabs(TabControl_Main, QStringLiteral("TabItem07_BonusGetCoins_Base"),
                                     QStringLiteral("ボーナス獲得枚数"));
        FramedVertScrollBox_Coins_BonusGetCoins_BasicSetting =
            AddScrollTab(sub, QStringLiteral("TabItem_BonusGetCoins_BasicSetting"), QStringLiteral("基本設定"),
                         QStringLiteral("FramedVertScrollBox_Coins_BonusGetCoins_BasicSetting"));
        FramedVertScrollBox_Coins_BonusGetCoins_AdditionalSetting =
            AddScrollTab(sub, QStringLiteral("TabItem_BonusGetCoins_AdditionalSetting"), QStringLiteral("追加設定"),
                         QStringLiteral("FramedVertScrollBox_Coins_BonusGetCoins_AdditionalSetting"));
    }
    // The copy tab carries 99 in its object name, but it is simply the last top-level tab added.
    FramedVertScrollBox_CounterSettingCopy_LayerCoins_Base =
        AddScrollTab(TabControl_Main, QStringLiteral("TabItem99_SettingCopy"), QStringLiteral("カウンタ表示設定の統一"),
                     QStringLiteral("FramedVertScrollBox_CounterSettingCopy_LayerCoins_Base"));
    AddCaptionFrames();
    // Each ShowTab argument is an object name given to AddScrollTab, so it must match that string
    // exactly. The first five calls name the first tab of each sub-tab group, and the call for
    // TabItem01_LayerBasePanel comes last.
    ShowTab(QStringLiteral("TabItem_TotalCoins_NowTotalCoins"));
    ShowTab(QStringLiteral("TabItem_HoldingCoins_BestHoldingCoins"));
    ShowTab(QStringLiteral("TabItem_ContinuousCoins_BestCoinsContinuousTotal"));
    ShowTab(QStringLiteral("TabItem_TotalCoin_AllCoinIn"));
    ShowTab(QStringLiteral("TabItem_BonusGetCoins_BasicSetting"));
    ShowTab(QStringLiteral("TabItem01_LayerBasePanel"));
    AddCounterFrames();
    // The copy frame is given its layer, TCounterSettingCopyLayer::Coins, when it is constructed;
    // the main form it works on arrives only later, in BindItems.
    LayerCoins_CounterSettingCopy_LayerCoins = new TFPLE_Sub_CounterSettingCopy(TCounterSettingCopyLayer::Coins);
    AddFrame(FramedVertScrollBox_CounterSettingCopy_LayerCoins_Base,
             QStringLiteral("LayerCoins_CounterSettingCopy_LayerCoins"), LayerCoins_CounterSettingCopy_LayerCoins);
    // Comes last, after every frame, including the copy frame, has been added to its box.
    SetWheelScrolls(false);
}

// Creates the base-panel frame and the eleven caption frames. Each new pointer is written through
// the table's member address into the matching member. Only creation and placement happen here;
// what each frame edits is set later by BindCaptions.
void TFPLE_Setting_LayerCoins::AddCaptionFrames() {
    LayerCoins_LayerBasePanelSetting_Coins = new TFPLE_Sub_LayerBasePanelSetting;
    AddFrame(FramedVertScrollBox_LayerBasePanel, QStringLiteral("LayerCoins_LayerBasePanelSetting_Coins"),
             LayerCoins_LayerBasePanelSetting_Coins);
    // Each row ties a member's address to its object name, its scroll box and its placeholder
    // text. The box values are copied when the array is built, so they must already be set; a null
    // box would be passed straight on to AddFrame.
    const struct {
        TFPLE_Sub_CounterCaptionSetting** field;
        const char* name;
        TFramedVertScrollBox* box;
        // A UTF-16 literal, turned into a QString with fromUtf16 because the prompts are Japanese
        // text rather than Latin-1.
        const char16_t* prompt;
    } captions[] = {
        {&LayerCoins_CounterCaptionSetting_Coins_TotalCoins, "LayerCoins_CounterCaptionSetting_Coins_TotalCoins",
         FramedVertScrollBox_TotalCoins_NowTotalCoins, u"差枚数"},
        {&LayerCoins_CounterCaptionSetting_Coins_HighestTotalCoins,
         "LayerCoins_CounterCaptionSetting_Coins_HighestTotalCoins", FramedVertScrollBox_TotalCoins_HighestTotalCoins,
         u"最高差枚数"},
        {&LayerCoins_CounterCaptionSetting_Coins_LowestTotalCoins,
         "LayerCoins_CounterCaptionSetting_Coins_LowestTotalCoins", FramedVertScrollBox_TotalCoins_LowestTotalCoins,
         u"最低差枚数"},
        {&LayerCoins_CounterCaptionSetting_Coins_PayoutRatio, "LayerCoins_CounterCaptionSetting_Coins_PayoutRatio",
         FramedVertScrollBox_Coins_PayoutRatio, u"出玉率"},
        {&LayerCoins_CounterCaptionSetting_Coins_BestHoldingCoins,
         "LayerCoins_CounterCaptionSetting_Coins_BestHoldingCoins", FramedVertScrollBox_Coins_BestHoldingCoins,
         u"最高手持ち枚数"},
        {&LayerCoins_CounterCaptionSetting_Coins_NowHoldingCoins,
         "LayerCoins_CounterCaptionSetting_Coins_NowHoldingCoins", FramedVertScrollBox_Coins_NowHoldingCoins,
         u"現在手持ち枚数"},
        {&LayerCoins_CounterCaptionSetting_Coins_BestCoinsContinuousTotal,
         "LayerCoins_CounterCaptionSetting_Coins_BestCoinsContinuousTotal",
         FramedVertScrollBox_Coins_BestCoinsContinuousTotal, u"最高継続枚数"},
        {&LayerCoins_CounterCaptionSetting_Coins_NowCoinsContinuousTotal,
         "LayerCoins_CounterCaptionSetting_Coins_NowCoinsContinuousTotal",
         FramedVertScrollBox_Coins_NowCoinsContinuousTotal, u"現在継続枚数"},
        {&LayerCoins_CounterCaptionSetting_Coins_TotalCoinIn, "LayerCoins_CounterCaptionSetting_Coins_TotalCoinIn",
         FramedVertScrollBox_Coins_TotalCoin_AllCoinIn, u"累計投入枚数"},
        {&LayerCoins_CounterCaptionSetting_Coins_TotalCoinOut, "LayerCoins_CounterCaptionSetting_Coins_TotalCoinOut",
         FramedVertScrollBox_Coins_TotalCoin_AllCoinOut, u"累計払出枚数"},
        {&LayerCoins_CounterCaptionSetting_Coins_BonusGetCoins, "LayerCoins_CounterCaptionSetting_Coins_BonusGetCoins",
         FramedVertScrollBox_Coins_BonusGetCoins_BasicSetting, u"獲得枚数"},
    };
    // For example, the first row stores a new frame in
    // LayerCoins_CounterCaptionSetting_Coins_TotalCoins, sets its edit's placeholder to 差枚数, and
    // adds the frame to the now-difference box under that member's name. QLineEdit shows the
    // placeholder only while the edit's text is empty.
    for (const auto& c : captions) {
        *c.field = new TFPLE_Sub_CounterCaptionSetting;
        (*c.field)->Edit_Caption_ChangeText->setPlaceholderText(QString::fromUtf16(c.prompt));
        // Object names are plain ASCII, so fromLatin1 converts them unchanged.
        AddFrame(c.box, QString::fromLatin1(c.name), *c.field);
    }
    // The bonus-get-coins additional frame is not a caption frame and has a box of its own, so it
    // is created outside the table. Its member name is spelled with Settting, and the object name
    // string repeats that spelling.
    LayerCoins_CounterValueSetting_Coins_BonusGetCoins_AdditionalSettting =
        new TFPLE_Sub_Coins_Counter_BonusGetCoins_AdditionalSetting;
    AddFrame(FramedVertScrollBox_Coins_BonusGetCoins_AdditionalSetting,
             QStringLiteral("LayerCoins_CounterValueSetting_Coins_BonusGetCoins_AdditionalSettting"),
             LayerCoins_CounterValueSetting_Coins_BonusGetCoins_AdditionalSettting);
}

// Needs a non-null form and the frames the constructor created, because both helpers dereference
// the stored members without checks. Captions are bound first, then counters, and then the copy
// frame receives the form.
void TFPLE_Setting_LayerCoins::BindItems(TForm_Main* form) {
    BindCaptions(form);
    BindCounters(form);
    LayerCoins_CounterSettingCopy_LayerCoins->SetTargetMainForm(form);
}

void TFPLE_Setting_LayerCoins::BindCaptions(TForm_Main* form) {
    // The base panel gets the form's layer-4 panel together with a display name for it.
    LayerCoins_LayerBasePanelSetting_Coins->SetTargetLayerBasePanel(form->LayerBasePanel_Layer4_Coins,
                                                                    QStringLiteral("コイン枚数パネル"));
    // The same eleven items as in AddCaptionFrames, but these rows hold the frame pointers read at
    // call time, the form's caption label and a hint prefixed 名称：. The bonus-get-coins hint is
    // longer than its placeholder: ボーナス獲得枚数 here, against 獲得枚数 in AddCaptionFrames.
    const struct {
        TFPLE_Sub_CounterCaptionSetting* frame;
        TFPCaptionLabel* item;
        const char16_t* hint;
    } captions[] = {
        {LayerCoins_CounterCaptionSetting_Coins_TotalCoins, form->CaptionLabel_Coins_TotalCoin, u"名称：差枚数"},
        {LayerCoins_CounterCaptionSetting_Coins_HighestTotalCoins, form->CaptionLabel_Coins_HighestTotalCoins,
         u"名称：最高差枚数"},
        {LayerCoins_CounterCaptionSetting_Coins_LowestTotalCoins, form->CaptionLabel_Coins_LowestTotalCoins,
         u"名称：最低差枚数"},
        {LayerCoins_CounterCaptionSetting_Coins_PayoutRatio, form->CaptionLabel_Coins_PayoutRatio, u"名称：出玉率"},
        {LayerCoins_CounterCaptionSetting_Coins_BestHoldingCoins, form->CaptionLabel_Coins_BestHoldingCoins,
         u"名称：最高手持ち枚数"},
        {LayerCoins_CounterCaptionSetting_Coins_NowHoldingCoins, form->CaptionLabel_Coins_NowHoldingCoins,
         u"名称：現在手持ち枚数"},
        {LayerCoins_CounterCaptionSetting_Coins_BestCoinsContinuousTotal,
         form->CaptionLabel_Coins_BestCoinsContinuousTotal, u"名称：最高継続枚数"},
        {LayerCoins_CounterCaptionSetting_Coins_NowCoinsContinuousTotal,
         form->CaptionLabel_Coins_NowCoinsContinuousTotal, u"名称：現在継続枚数"},
        {LayerCoins_CounterCaptionSetting_Coins_TotalCoinIn, form->CaptionLabel_Coins_TotalCoinIn,
         u"名称：累計投入枚数"},
        {LayerCoins_CounterCaptionSetting_Coins_TotalCoinOut, form->CaptionLabel_Coins_TotalCoinOut,
         u"名称：累計払出枚数"},
        {LayerCoins_CounterCaptionSetting_Coins_BonusGetCoins, form->CaptionLabel_Coins_BonusGetCoins,
         u"名称：ボーナス獲得枚数"},
    };
    for (const auto& c : captions)
        c.frame->SetTargetCaptionLabel(c.item, QString::fromUtf16(c.hint));
    // The additional-settings frame targets the same caption label as the bonus-get-coins caption
    // frame, so two frames edit one label. This call passes no hint.
    LayerCoins_CounterValueSetting_Coins_BonusGetCoins_AdditionalSettting->SetTargetCaptionLabel(
        form->CaptionLabel_Coins_BonusGetCoins);
}

// Creates one value frame for each coin counter and one ratio frame for the payout ratio. Each
// frame goes into the box its caption frame already went into.
void TFPLE_Setting_LayerCoins::AddCounterFrames() {
    // Helper for the common case: it creates a value frame, adds it to box under the given ASCII
    // name and returns it for the caller to store.
    auto value = [this](TFramedVertScrollBox* box, const char* field) {
        auto* frame = new TFPLE_Sub_CounterValueSetting;
        AddFrame(box, QString::fromLatin1(field), frame);
        return frame;
    };
    LayerCoins_CounterValueSetting_Coins_TotalCoins =
        value(FramedVertScrollBox_TotalCoins_NowTotalCoins, "LayerCoins_CounterValueSetting_Coins_TotalCoins");
    // The payout ratio takes a ratio frame rather than a value frame, so the helper is not used
    // for it.
    LayerCoins_CounterRatioSetting_Coins_PayoutRatio = new TFPLE_Sub_CounterRatioSetting;
    AddFrame(FramedVertScrollBox_Coins_PayoutRatio, QStringLiteral("LayerCoins_CounterRatioSetting_Coins_PayoutRatio"),
             LayerCoins_CounterRatioSetting_Coins_PayoutRatio);
    LayerCoins_CounterValueSetting_Coins_HighestTotalCoins = value(
        FramedVertScrollBox_TotalCoins_HighestTotalCoins, "LayerCoins_CounterValueSetting_Coins_HighestTotalCoins");
    LayerCoins_CounterValueSetting_Coins_LowestTotalCoins =
        value(FramedVertScrollBox_TotalCoins_LowestTotalCoins, "LayerCoins_CounterValueSetting_Coins_LowestTotalCoins");
    LayerCoins_CounterValueSetting_Coins_BestHoldingCoins =
        value(FramedVertScrollBox_Coins_BestHoldingCoins, "LayerCoins_CounterValueSetting_Coins_BestHoldingCoins");
    LayerCoins_CounterValueSetting_Coins_NowHoldingCoins =
        value(FramedVertScrollBox_Coins_NowHoldingCoins, "LayerCoins_CounterValueSetting_Coins_NowHoldingCoins");
    LayerCoins_CounterValueSetting_Coins_BestCoinsContinuousTotal =
        value(FramedVertScrollBox_Coins_BestCoinsContinuousTotal,
              "LayerCoins_CounterValueSetting_Coins_BestCoinsContinuousTotal");
    LayerCoins_CounterValueSetting_Coins_NowCoinsContinuousTotal =
        value(FramedVertScrollBox_Coins_NowCoinsContinuousTotal,
              "LayerCoins_CounterValueSetting_Coins_NowCoinsContinuousTotal");
    LayerCoins_CounterValueSetting_Coins_TotalCoinIn =
        value(FramedVertScrollBox_Coins_TotalCoin_AllCoinIn, "LayerCoins_CounterValueSetting_Coins_TotalCoinIn");
    LayerCoins_CounterValueSetting_Coins_TotalCoinOut =
        value(FramedVertScrollBox_Coins_TotalCoin_AllCoinOut, "LayerCoins_CounterValueSetting_Coins_TotalCoinOut");
    LayerCoins_CounterValueSetting_Coins_BonusGetCoins = value(FramedVertScrollBox_Coins_BonusGetCoins_BasicSetting,
                                                               "LayerCoins_CounterValueSetting_Coins_BonusGetCoins");
}

// Binds each value frame to its form counter with a counter type and a hint prefixed 枚数：. The
// current, highest and lowest difference counters pass cgtInBonus. The holding, continuous and
// cumulative in/out counters pass cgtCoins, and bonus get coins passes cgtBonusGetCoinsCounter.
void TFPLE_Setting_LayerCoins::BindCounters(TForm_Main* form) {
    LayerCoins_CounterValueSetting_Coins_TotalCoins->SetTargetCounter(form->Counter_Coins_TotalCoin, cgtInBonus,
                                                                      QStringLiteral("枚数：差枚数"));
    // The ratio frame takes no counter type, and its hint uses the 数値： prefix instead of 枚数：.
    LayerCoins_CounterRatioSetting_Coins_PayoutRatio->SetTargetRatio(form->Counter_Coins_PayoutRatio,
                                                                     QStringLiteral("数値：出玉率"));
    LayerCoins_CounterValueSetting_Coins_HighestTotalCoins->SetTargetCounter(
        form->Counter_Coins_HighestTotalCoins, cgtInBonus, QStringLiteral("枚数：最高差枚数"));
    LayerCoins_CounterValueSetting_Coins_LowestTotalCoins->SetTargetCounter(
        form->Counter_Coins_LowestTotalCoins, cgtInBonus, QStringLiteral("枚数：最低差枚数"));
    LayerCoins_CounterValueSetting_Coins_BestHoldingCoins->SetTargetCounter(
        form->Counter_Coins_BestHoldingCoins, cgtCoins, QStringLiteral("枚数：最高手持ち枚数"));
    LayerCoins_CounterValueSetting_Coins_NowHoldingCoins->SetTargetCounter(
        form->Counter_Coins_NowHoldingCoins, cgtCoins, QStringLiteral("枚数：現在手持ち枚数"));
    LayerCoins_CounterValueSetting_Coins_BestCoinsContinuousTotal->SetTargetCounter(
        form->Counter_Coins_BestCoinsContinuousTotal, cgtCoins, QStringLiteral("枚数：最高継続枚数"));
    LayerCoins_CounterValueSetting_Coins_NowCoinsContinuousTotal->SetTargetCounter(
        form->Counter_Coins_NowCoinsContinuousTotal, cgtCoins, QStringLiteral("枚数：現在継続枚数"));
    LayerCoins_CounterValueSetting_Coins_TotalCoinIn->SetTargetCounter(form->Counter_Coins_TotalCoinIn, cgtCoins,
                                                                       QStringLiteral("枚数：累計投入枚数"));
    LayerCoins_CounterValueSetting_Coins_TotalCoinOut->SetTargetCounter(form->Counter_Coins_TotalCoinOut, cgtCoins,
                                                                        QStringLiteral("枚数：累計払出枚数"));
    LayerCoins_CounterValueSetting_Coins_BonusGetCoins->SetTargetCounter(
        form->Counter_Coins_BonusGetCoins, cgtBonusGetCoinsCounter, QStringLiteral("枚数：ボーナス獲得枚数"));
}
