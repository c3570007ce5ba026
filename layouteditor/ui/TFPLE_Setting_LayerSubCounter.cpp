/*
 * Builds the sub counter layer page and binds it. The constructor lays out the tabs first: the
 * base panel tab, a nested tab group with one tab per sub counter item 1..8, and the copy tab.
 * AddFrames then fills those boxes, and the copy frame goes on its own tab last. BindItems ties
 * the base panel frame to the form's layer 6 panel, the caption, value and ratio frames of item i
 * to entry i of the form's sub counter arrays, and the copy frame to the whole form, naming each
 * target with a full-width digit.
 */
#include "layouteditor/ui/TFPLE_Setting_LayerSubCounter.h"

#include "layouteditor/ui/TFPLE_Sub_CounterCaptionSetting.h"
#include "layouteditor/ui/TFPLE_Sub_CounterRatioSetting.h"
#include "layouteditor/ui/TFPLE_Sub_CounterSettingCopy.h"
#include "layouteditor/ui/TFPLE_Sub_CounterValueSetting.h"
#include "layouteditor/ui/TFPLE_Sub_LayerBasePanelSetting.h"
#include "layouteditor/ui/TFramedVertScrollBox.h"
#include "mainwindow/ui/TForm_Main.h"

#include <QGroupBox>
#include <QTabWidget>

namespace {
// "１" .. "８" as the hints spell them.
QString WideDigit(int n) { return QString(QChar(0xFF10 + n)); }
} // namespace

TFPLE_Setting_LayerSubCounter::TFPLE_Setting_LayerSubCounter(QWidget* parent)
    : TFPLE_SettingPageBase(QStringLiteral("レイヤー６(サブカウンタ）の設定"),
                            QStringLiteral("サブカウンタの設定を行う"), parent) {
    FramedVertScrollBox_LayerBasePanel =
        AddScrollTab(TabControl_Main, QStringLiteral("TabItem01_LayerBasePanel"),
                     QStringLiteral("レイヤーベースパネル"), QStringLiteral("FramedVertScrollBox_LayerBasePanel"));
    {
        // Items 1..8 live in a second-level tab widget placed on the main tab control under the
        // sub counter tab.
        QTabWidget* sub =
            AddSubTabs(TabControl_Main, QStringLiteral("TabItem02_SubCounter"), QStringLiteral("サブカウンタ"));
        FramedVertScrollBox_SubCounter1 =
            AddScrollTab(sub, QStringLiteral("TabItem_SubCounter_Counter1"), QStringLiteral("項目１"),
                         QStringLiteral("FramedVertScrollBox_SubCounter1"));
        FramedVertScrollBox_SubCounter2 =
            AddScrollTab(sub, QStringLiteral("TabItem_SubCounter_Counter2"), QStringLiteral("項目２"),
                         QStringLiteral("FramedVertScrollBox_SubCounter2"));
        FramedVertScrollBox_SubCounter3 =
            AddScrollTab(sub, QStringLiteral("TabItem_SubCounter_Counter3"), QStringLiteral("項目３"),
                         QStringLiteral("FramedVertScrollBox_SubCounter3"));
        FramedVertScrollBox_SubCounter4 =
            AddScrollTab(sub, QStringLiteral("TabItem_SubCounter_Counter4"), QStringLiteral("項目４"),
                         QStringLiteral("FramedVertScrollBox_SubCounter4"));
        FramedVertScrollBox_SubCounter5 =
            AddScrollTab(sub, QStringLiteral("TabItem_SubCounter_Counter5"), QStringLiteral("項目５"),
                         QStringLiteral("FramedVertScrollBox_SubCounter5"));
        FramedVertScrollBox_SubCounter6 =
            AddScrollTab(sub, QStringLiteral("TabItem_SubCounter_Counter6"), QStringLiteral("項目６"),
                         QStringLiteral("FramedVertScrollBox_SubCounter6"));
        FramedVertScrollBox_SubCounter7 =
            AddScrollTab(sub, QStringLiteral("TabItem_SubCounter_Counter7"), QStringLiteral("項目７"),
                         QStringLiteral("FramedVertScrollBox_SubCounter7"));
        FramedVertScrollBox_SubCounter8 =
            AddScrollTab(sub, QStringLiteral("TabItem_SubCounter_Counter8"), QStringLiteral("項目８"),
                         QStringLiteral("FramedVertScrollBox_SubCounter8"));
    }
    FramedVertScrollBox_CounterSettingCopy_LayerSubCounter =
        AddScrollTab(TabControl_Main, QStringLiteral("TabItem99_SettingCopy"), QStringLiteral("カウンタ表示設定の統一"),
                     QStringLiteral("FramedVertScrollBox_CounterSettingCopy_LayerSubCounter"));
    // Must follow the box creation above: AddFrames copies the eight box pointers, and before this
    // point they would still be nullptr.
    AddFrames();
    LayerSubCounter_CounterSettingCopy_LayerSubCounter =
        new TFPLE_Sub_CounterSettingCopy(TCounterSettingCopyLayer::SubCounter);
    AddFrame(FramedVertScrollBox_CounterSettingCopy_LayerSubCounter,
             QStringLiteral("LayerSubCounter_CounterSettingCopy_LayerSubCounter"),
             LayerSubCounter_CounterSettingCopy_LayerSubCounter);
    // Item 1 is selected in the nested group before the page's first tab, the base panel, is
    // shown.
    ShowTab(QStringLiteral("TabItem_SubCounter_Counter1"));
    ShowTab(QStringLiteral("TabItem01_LayerBasePanel"));
    SetWheelScrolls(false);
}

// Adds the base panel frame and, on each item's tab, three frames in the order caption, value,
// ratio. The frames are stored by index 0..7 for BindItems.
void TFPLE_Setting_LayerSubCounter::AddFrames() {
    LayerSubCounter_LayerBasePanelSetting_SubCounter = new TFPLE_Sub_LayerBasePanelSetting;
    AddFrame(FramedVertScrollBox_LayerBasePanel, QStringLiteral("LayerSubCounter_LayerBasePanelSetting_SubCounter"),
             LayerSubCounter_LayerBasePanelSetting_SubCounter);
    TFramedVertScrollBox* const boxes[8] = {FramedVertScrollBox_SubCounter1, FramedVertScrollBox_SubCounter2,
                                            FramedVertScrollBox_SubCounter3, FramedVertScrollBox_SubCounter4,
                                            FramedVertScrollBox_SubCounter5, FramedVertScrollBox_SubCounter6,
                                            FramedVertScrollBox_SubCounter7, FramedVertScrollBox_SubCounter8};
    for (int i = 0; i < 8; ++i) {
        // Object names use ASCII digits, e.g. i = 0 gives
        // LayerSubCounter_CounterValueSetting_SubCounter1, while the display names in BindItems
        // use full-width digits.
        const QString n = QString::number(i + 1);
        auto* caption = new TFPLE_Sub_CounterCaptionSetting;
        // A sub counter is named by its own settings, never by the layout.
        caption->GroupBox_Caption_ChangeText->hide();
        AddFrame(boxes[i], QStringLiteral("LayerSubCounter_CounterCaptionSetting_SubCounter") + n, caption);
        LayerSubCounter_CounterCaptionSetting_SubCounter[i] = caption;
        auto* value = new TFPLE_Sub_CounterValueSetting;
        AddFrame(boxes[i], QStringLiteral("LayerSubCounter_CounterValueSetting_SubCounter") + n, value);
        LayerSubCounter_CounterValueSetting_SubCounter[i] = value;
        auto* ratio = new TFPLE_Sub_CounterRatioSetting;
        AddFrame(boxes[i], QStringLiteral("LayerSubCounter_CounterRatioSetting_SubCounter") + n, ratio);
        LayerSubCounter_CounterRatioSetting_SubCounter[i] = ratio;
    }
}

// Reads the form's CaptionLabel_SubCounter, Counter_SubCounterValue and Counter_SubCounterRatio at
// indexes 0..7, so each needs at least eight entries.
void TFPLE_Setting_LayerSubCounter::BindItems(TForm_Main* form) {
    LayerSubCounter_LayerBasePanelSetting_SubCounter->SetTargetLayerBasePanel(form->LayerBasePanel_Layer6_SubCounter,
                                                                              QStringLiteral("サブカウンタパネル"));
    for (int i = 0; i < 8; ++i) {
        // For i = 2, WideDigit(3) is U+FF13, giving サブカウンタ３ and the target names 名称：サブカウンタ３,
        // 数値：サブカウンタ３ and 確率：サブカウンタ３.
        const QString name = QStringLiteral("サブカウンタ") + WideDigit(i + 1);
        LayerSubCounter_CounterCaptionSetting_SubCounter[i]->SetTargetCaptionLabel(form->CaptionLabel_SubCounter[i],
                                                                                   QStringLiteral("名称：") + name);
        LayerSubCounter_CounterValueSetting_SubCounter[i]->SetTargetCounter(
            form->Counter_SubCounterValue[i], cgtSubCounter, QStringLiteral("数値：") + name);
        LayerSubCounter_CounterRatioSetting_SubCounter[i]->SetTargetRatio(form->Counter_SubCounterRatio[i],
                                                                          QStringLiteral("確率：") + name);
    }
    // The copy frame gets the whole form, not one item, since it copies one item's look onto other
    // items of the layer.
    LayerSubCounter_CounterSettingCopy_LayerSubCounter->SetTargetMainForm(form);
}
