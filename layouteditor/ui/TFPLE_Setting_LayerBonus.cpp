/*
 * Builds the layer-3 page for bonus counters and binds its frames to the main form.
 * TabControl_Main gets five tabs: the layer base panel, three hosts of sub-tabs (six bonus counts,
 * two combined ratios, best and current chain counts) and the settings-copy tab, twelve scroll
 * boxes in all. Frames are added in two passes, captions first and counters after, so each counter
 * box lists its caption frame on top. BindItems later connects each frame to the form's matching
 * item with a hint; it dereferences every frame member, so the constructor must have run.
 */
#include "layouteditor/ui/TFPLE_Setting_LayerBonus.h"

#include "layouteditor/ui/TFPLE_Sub_CounterCaptionSetting.h"
#include "layouteditor/ui/TFPLE_Sub_CounterRatioSetting.h"
#include "layouteditor/ui/TFPLE_Sub_CounterSettingCopy.h"
#include "layouteditor/ui/TFPLE_Sub_CounterValueSetting.h"
#include "layouteditor/ui/TFPLE_Sub_LayerBasePanelSetting.h"
#include "layouteditor/ui/TFramedVertScrollBox.h"
#include "mainwindow/ui/TForm_Main.h"

#include <QTabWidget>

TFPLE_Setting_LayerBonus::TFPLE_Setting_LayerBonus(QWidget* parent)
    : TFPLE_SettingPageBase(QStringLiteral("レイヤー３(ボーナス回数）の設定"),
                            QStringLiteral("ボーナスカウンタ等の設定を行う"), parent) {
    // First tab: the layer base panel, whose box later gets only
    // LayerBonus_LayerBasePanelSetting_Bonus.
    FramedVertScrollBox_LayerBaseFrame =
        AddScrollTab(TabControl_Main, QStringLiteral("TabItem01_LayerBasePanel"),
                     QStringLiteral("レイヤーベースパネル"), QStringLiteral("FramedVertScrollBox_LayerBaseFrame"));
    {
        // The host widget carries the name TabItem02_BonusCount_Base, so Tab() finds it through
        // findChild; the six bonus boxes live in the inner control.
        QTabWidget* sub =
            AddSubTabs(TabControl_Main, QStringLiteral("TabItem02_BonusCount_Base"), QStringLiteral("ボーナス回数"));
        FramedVertScrollBox_Bonus_Bonus1 =
            AddScrollTab(sub, QStringLiteral("TabItem_BonusCount_Bonus1"), QStringLiteral("ボーナス１"),
                         QStringLiteral("FramedVertScrollBox_Bonus_Bonus1"));
        FramedVertScrollBox_Bonus_Bonus2 =
            AddScrollTab(sub, QStringLiteral("TabItem_BonusCount_Bonus2"), QStringLiteral("ボーナス２"),
                         QStringLiteral("FramedVertScrollBox_Bonus_Bonus2"));
        FramedVertScrollBox_Bonus_Bonus3 =
            AddScrollTab(sub, QStringLiteral("TabItem_BonusCount_Bonus3"), QStringLiteral("ボーナス３"),
                         QStringLiteral("FramedVertScrollBox_Bonus_Bonus3"));
        FramedVertScrollBox_Bonus_Bonus4 =
            AddScrollTab(sub, QStringLiteral("TabItem_BonusCount_Bonus4"), QStringLiteral("ボーナス４"),
                         QStringLiteral("FramedVertScrollBox_Bonus_Bonus4"));
        FramedVertScrollBox_Bonus_Bonus5 =
            AddScrollTab(sub, QStringLiteral("TabItem_BonusCount_Bonus5"), QStringLiteral("ボーナス５"),
                         QStringLiteral("FramedVertScrollBox_Bonus_Bonus5"));
        FramedVertScrollBox_Bonus_Bonus6 =
            AddScrollTab(sub, QStringLiteral("TabItem_BonusCount_Bonus6"), QStringLiteral("ボーナス６"),
                         QStringLiteral("FramedVertScrollBox_Bonus_Bonus6"));
    }
    {
        // Combined-ratio tab: two boxes, each later holding a caption frame and one ratio frame.
        QTabWidget* sub = AddSubTabs(TabControl_Main, QStringLiteral("TabItem03_BonusCalcRatio_Base"),
                                     QStringLiteral("ボーナス合算"));
        FramedVertScrollBox_BonusCalcRatio1 =
            AddScrollTab(sub, QStringLiteral("TabItem_BonusCalcRatio_BonusCalcRatio1"), QStringLiteral("合算１"),
                         QStringLiteral("FramedVertScrollBox_BonusCalcRatio1"));
        FramedVertScrollBox_BonusCalcRatio2 =
            AddScrollTab(sub, QStringLiteral("TabItem_BonusCalcRatio_BonusCalcRatio2"), QStringLiteral("合算２"),
                         QStringLiteral("FramedVertScrollBox_BonusCalcRatio2"));
    }
    {
        // Chain-count tab: best and current chain boxes, each later holding a caption frame and
        // one value frame.
        QTabWidget* sub = AddSubTabs(TabControl_Main, QStringLiteral("TabItem04_BonusChainCount_Base"),
                                     QStringLiteral("ボーナス継続回数"));
        FramedVertScrollBox_BonusChainBestCount =
            AddScrollTab(sub, QStringLiteral("TabItem_BonusChainCount_BestChainCount"), QStringLiteral("最高継続回数"),
                         QStringLiteral("FramedVertScrollBox_BonusChainBestCount"));
        FramedVertScrollBox_BonusChainNowCount =
            AddScrollTab(sub, QStringLiteral("TabItem_BonusChainCount_NowChainCount"), QStringLiteral("現在継続回数"),
                         QStringLiteral("FramedVertScrollBox_BonusChainNowCount"));
    }
    // This is the fifth tab of TabControl_Main, holding only the settings-copy frame.
    FramedVertScrollBox_CounterSettingCopy_LayerBonus = AddScrollTab(
        TabControl_Main, QStringLiteral("TabItem09_CounterSettingCopy"), QStringLiteral("カウンタ表示設定の統一"),
        QStringLiteral("FramedVertScrollBox_CounterSettingCopy_LayerBonus"));
    // Needs every box pointer set above, since AddCaptionFrames copies them into its table;
    // running it before AddCounterFrames puts each caption frame above the counter frames of its
    // box.
    AddCaptionFrames();
    // Before the first show these four calls only queue names. On show, Bonus1, CalcRatio1 and
    // NowChainCount are chosen in their sub-tab controls, and each also selects its host in
    // TabControl_Main, so the last call, TabItem01_LayerBasePanel, leaves the base-panel tab in
    // front.
    ShowTab(QStringLiteral("TabItem_BonusCount_Bonus1"));
    ShowTab(QStringLiteral("TabItem_BonusCalcRatio_BonusCalcRatio1"));
    ShowTab(QStringLiteral("TabItem_BonusChainCount_NowChainCount"));
    ShowTab(QStringLiteral("TabItem01_LayerBasePanel"));
    AddCounterFrames();
    // The copy frame is built for the Bonus layer and is the only frame of the last tab.
    LayerBonus_CounterSettingCopy_LayerBonus = new TFPLE_Sub_CounterSettingCopy(TCounterSettingCopyLayer::Bonus);
    AddFrame(FramedVertScrollBox_CounterSettingCopy_LayerBonus,
             QStringLiteral("LayerBonus_CounterSettingCopy_LayerBonus"), LayerBonus_CounterSettingCopy_LayerBonus);
    // Reaches all twelve scroll boxes because it runs after the last AddScrollTab; m_scrollBoxes
    // holds only boxes already made.
    SetWheelScrolls(false);
}

// Creates the base-panel frame and ten caption frames, each registered under a field name equal to
// its member's name.
void TFPLE_Setting_LayerBonus::AddCaptionFrames() {
    LayerBonus_LayerBasePanelSetting_Bonus = new TFPLE_Sub_LayerBasePanelSetting;
    AddFrame(FramedVertScrollBox_LayerBaseFrame, QStringLiteral("LayerBonus_LayerBasePanelSetting_Bonus"),
             LayerBonus_LayerBasePanelSetting_Bonus);
    // Pairs each member's address with its field name and box, so one loop creates and stores all
    // ten; the box pointers are read when the table is built.
    const struct {
        TFPLE_Sub_CounterCaptionSetting** field;
        const char* name;
        TFramedVertScrollBox* box;
    } captions[] = {
        {&LayerBonus_CounterCaptionSetting_Bonus_Bonus1, "LayerBonus_CounterCaptionSetting_Bonus_Bonus1",
         FramedVertScrollBox_Bonus_Bonus1},
        {&LayerBonus_CounterCaptionSetting_Bonus_Bonus2, "LayerBonus_CounterCaptionSetting_Bonus_Bonus2",
         FramedVertScrollBox_Bonus_Bonus2},
        {&LayerBonus_CounterCaptionSetting_Bonus_Bonus3, "LayerBonus_CounterCaptionSetting_Bonus_Bonus3",
         FramedVertScrollBox_Bonus_Bonus3},
        {&LayerBonus_CounterCaptionSetting_Bonus_Bonus4, "LayerBonus_CounterCaptionSetting_Bonus_Bonus4",
         FramedVertScrollBox_Bonus_Bonus4},
        {&LayerBonus_CounterCaptionSetting_Bonus_Bonus5, "LayerBonus_CounterCaptionSetting_Bonus_Bonus5",
         FramedVertScrollBox_Bonus_Bonus5},
        {&LayerBonus_CounterCaptionSetting_Bonus_Bonus6, "LayerBonus_CounterCaptionSetting_Bonus_Bonus6",
         FramedVertScrollBox_Bonus_Bonus6},
        {&LayerBonus_CounterCaptionSetting_BonusCalcRatio1, "LayerBonus_CounterCaptionSetting_BonusCalcRatio1",
         FramedVertScrollBox_BonusCalcRatio1},
        {&LayerBonus_CounterCaptionSetting_BonusCalcRatio2, "LayerBonus_CounterCaptionSetting_BonusCalcRatio2",
         FramedVertScrollBox_BonusCalcRatio2},
        {&LayerBonus_CounterCaptionSetting_BonusChainBestCount, "LayerBonus_CounterCaptionSetting_BonusChainBestCount",
         FramedVertScrollBox_BonusChainBestCount},
        {&LayerBonus_CounterCaptionSetting_BonusChainNowCount, "LayerBonus_CounterCaptionSetting_BonusChainNowCount",
         FramedVertScrollBox_BonusChainNowCount},
    };
    for (const auto& c : captions) {
        *c.field = new TFPLE_Sub_CounterCaptionSetting;
        // The names are plain ASCII, so fromLatin1 converts them exactly.
        AddFrame(c.box, QString::fromLatin1(c.name), *c.field);
    }
}

// Binds captions, then counters, then hands the whole form to the copy frame rather than one item.
// The form must not be null, and no tab is chosen here.
void TFPLE_Setting_LayerBonus::BindItems(TForm_Main* form) {
    BindCaptions(form);
    BindCounters(form);
    LayerBonus_CounterSettingCopy_LayerBonus->SetTargetMainForm(form);
}

void TFPLE_Setting_LayerBonus::BindCaptions(TForm_Main* form) {
    LayerBonus_LayerBasePanelSetting_Bonus->SetTargetLayerBasePanel(form->LayerBasePanel_Layer3_Bonus,
                                                                    QStringLiteral("ボーナス回数パネル"));
    // The same ten frames as in AddCaptionFrames, each paired with the form's caption label and a
    // hint of the form 名称：<counter name>.
    const struct {
        TFPLE_Sub_CounterCaptionSetting* frame;
        TFPCaptionLabel* item;
        const char16_t* hint;
    } captions[] = {
        {LayerBonus_CounterCaptionSetting_Bonus_Bonus1, form->CaptionLabel_Bonus_Bonus1_Caption,
         u"名称：ボーナス回数１"},
        {LayerBonus_CounterCaptionSetting_Bonus_Bonus2, form->CaptionLabel_Bonus_Bonus2_Caption,
         u"名称：ボーナス回数２"},
        {LayerBonus_CounterCaptionSetting_Bonus_Bonus3, form->CaptionLabel_Bonus_Bonus3_Caption,
         u"名称：ボーナス回数３"},
        {LayerBonus_CounterCaptionSetting_Bonus_Bonus4, form->CaptionLabel_Bonus_Bonus4_Caption,
         u"名称：ボーナス回数４"},
        {LayerBonus_CounterCaptionSetting_Bonus_Bonus5, form->CaptionLabel_Bonus_Bonus5_Caption,
         u"名称：ボーナス回数５"},
        {LayerBonus_CounterCaptionSetting_Bonus_Bonus6, form->CaptionLabel_Bonus_Bonus6_Caption,
         u"名称：ボーナス回数６"},
        {LayerBonus_CounterCaptionSetting_BonusCalcRatio1, form->CaptionLabel_Bonus_BonusCalcRatio1_Caption,
         u"名称：ボーナス合算１"},
        {LayerBonus_CounterCaptionSetting_BonusCalcRatio2, form->CaptionLabel_Bonus_BonusCalcRatio2_Caption,
         u"名称：ボーナス合算２"},
        {LayerBonus_CounterCaptionSetting_BonusChainBestCount,
         form->CaptionLabel_Bonus_BonusChain_BestChainCount_Caption, u"名称：最高継続回数"},
        {LayerBonus_CounterCaptionSetting_BonusChainNowCount, form->CaptionLabel_Bonus_BonusChain_NowChainCount_Caption,
         u"名称：現在継続回数"},
    };
    // fromUtf16 reads each hint up to its terminating null.
    for (const auto& c : captions)
        c.frame->SetTargetCaptionLabel(c.item, QString::fromUtf16(c.hint));
}

// Appends counter frames below the captions: each bonus box gets a value frame then a ratio frame,
// the combined-ratio boxes a ratio frame, and the chain boxes a value frame.
void TFPLE_Setting_LayerBonus::AddCounterFrames() {
    TFramedVertScrollBox* bonusBoxes[6] = {FramedVertScrollBox_Bonus_Bonus1, FramedVertScrollBox_Bonus_Bonus2,
                                           FramedVertScrollBox_Bonus_Bonus3, FramedVertScrollBox_Bonus_Bonus4,
                                           FramedVertScrollBox_Bonus_Bonus5, FramedVertScrollBox_Bonus_Bonus6};
    for (int i = 0; i < 6; ++i) {
        // For i = 2 the field names end in Bonus3 (e.g.
        // LayerBonus_CounterValueSetting_Bonus_Bonus3), and the frames go to index 2 of the arrays
        // and into FramedVertScrollBox_Bonus_Bonus3.
        const QString n = QString::number(i + 1);
        LayerBonus_CounterValueSetting_Bonus[i] = new TFPLE_Sub_CounterValueSetting;
        AddFrame(bonusBoxes[i], QStringLiteral("LayerBonus_CounterValueSetting_Bonus_Bonus") + n,
                 LayerBonus_CounterValueSetting_Bonus[i]);
        LayerBonus_CounterRatioSetting_Bonus[i] = new TFPLE_Sub_CounterRatioSetting;
        AddFrame(bonusBoxes[i], QStringLiteral("LayerBonus_CounterRatioSetting_Bonus_Bonus") + n,
                 LayerBonus_CounterRatioSetting_Bonus[i]);
    }
    // The combined ratios get no value frame, only a ratio frame.
    LayerBonus_CounterRatioSetting_BonusCalcRatio1 = new TFPLE_Sub_CounterRatioSetting;
    AddFrame(FramedVertScrollBox_BonusCalcRatio1, QStringLiteral("LayerBonus_CounterRatioSetting_BonusCalcRatio1"),
             LayerBonus_CounterRatioSetting_BonusCalcRatio1);
    LayerBonus_CounterRatioSetting_BonusCalcRatio2 = new TFPLE_Sub_CounterRatioSetting;
    AddFrame(FramedVertScrollBox_BonusCalcRatio2, QStringLiteral("LayerBonus_CounterRatioSetting_BonusCalcRatio2"),
             LayerBonus_CounterRatioSetting_BonusCalcRatio2);
    // The chain counts get no ratio frame, only a value frame.
    LayerBonus_CounterValueSetting_BonusChainBestCount = new TFPLE_Sub_CounterValueSetting;
    AddFrame(FramedVertScrollBox_BonusChainBestCount,
             QStringLiteral("LayerBonus_CounterValueSetting_BonusChainBestCount"),
             LayerBonus_CounterValueSetting_BonusChainBestCount);
    LayerBonus_CounterValueSetting_BonusChainNowCount = new TFPLE_Sub_CounterValueSetting;
    AddFrame(FramedVertScrollBox_BonusChainNowCount,
             QStringLiteral("LayerBonus_CounterValueSetting_BonusChainNowCount"),
             LayerBonus_CounterValueSetting_BonusChainNowCount);
}

// Binds the frames made by AddCounterFrames to the form's counters; each hint starts with 回数： for
// a value or 確率： for a ratio.
void TFPLE_Setting_LayerBonus::BindCounters(TForm_Main* form) {
    for (int i = 0; i < 6; ++i) {
        // Full-width digits are consecutive in Unicode, so u'１' + i runs from １ to ６; for i = 2, n
        // is ３ and the hints read 回数：ボーナス回数３ and 確率：ボーナス回数３.
        const QChar n(u'１' + i);
        // Bonus counts are bound with cgtBonusValue, while the two chain counts below use
        // cgtBonusChain; frame i takes the counters the form returns for index i.
        LayerBonus_CounterValueSetting_Bonus[i]->SetTargetCounter(form->BonusValueCounter(i), cgtBonusValue,
                                                                  QStringLiteral("回数：ボーナス回数") + n);
        LayerBonus_CounterRatioSetting_Bonus[i]->SetTargetRatio(form->BonusRatioCounter(i),
                                                                QStringLiteral("確率：ボーナス回数") + n);
    }
    // The combined ratios are bound to fixed form members rather than through an index.
    LayerBonus_CounterRatioSetting_BonusCalcRatio1->SetTargetRatio(form->Counter_Bonus_BonusCalcRatio1_Value,
                                                                   QStringLiteral("確率：ボーナス合算１"));
    LayerBonus_CounterRatioSetting_BonusCalcRatio2->SetTargetRatio(form->Counter_Bonus_BonusCalcRatio2_Value,
                                                                   QStringLiteral("確率：ボーナス合算２"));
    LayerBonus_CounterValueSetting_BonusChainBestCount->SetTargetCounter(
        form->Counter_Bonus_BonusChain_BestChainCount_Value, cgtBonusChain, QStringLiteral("回数：最高継続回数"));
    LayerBonus_CounterValueSetting_BonusChainNowCount->SetTargetCounter(
        form->Counter_Bonus_BonusChain_NowChainCount_Value, cgtBonusChain, QStringLiteral("回数：現在継続回数"));
}
