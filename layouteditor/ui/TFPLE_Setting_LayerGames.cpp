/*
 * Builds the editor page for the game-count layer. The constructor adds a flat row of tabs for the
 * base panel, four game counters and the settings copy, then fills them with frames. Creation and
 * binding are separate: AddCaptionFrames and AddCounterFrames create and place the frames, and
 * BindItems later aims them at the main form's panel, caption labels and counters. The box
 * pointers must be set before AddCaptionFrames, whose table copies them, and caption frames are
 * added before value frames so each box holds its caption frame first.
 */
#include "layouteditor/ui/TFPLE_Setting_LayerGames.h"

#include "layouteditor/ui/TFPLE_Sub_CounterCaptionSetting.h"
#include "layouteditor/ui/TFPLE_Sub_CounterSettingCopy.h"
#include "layouteditor/ui/TFPLE_Sub_CounterValueSetting.h"
#include "layouteditor/ui/TFPLE_Sub_LayerBasePanelSetting.h"
#include "layouteditor/ui/TFramedVertScrollBox.h"
#include "mainwindow/ui/TForm_Main.h"

#include <QTabWidget>

TFPLE_Setting_LayerGames::TFPLE_Setting_LayerGames(QWidget* parent)
    : TFPLE_SettingPageBase(QStringLiteral("レイヤー２(ゲーム数）の設定"),
                            QStringLiteral("ゲーム数カウンタ等の設定を行う"), parent) {
    FramedVertScrollBox_LayerBasePanel =
        AddScrollTab(TabControl_Main, QStringLiteral("TabItem01_LayerBasePanel"),
                     QStringLiteral("レイヤーベースパネル"), QStringLiteral("FramedVertScrollBox_LayerBasePanel"));
    FramedVertScrollBox_Games_AllStartGames =
        AddScrollTab(TabControl_Main, QStringLiteral("TabItem02_AllStartGames"), QStringLiteral("累計スタート数"),
                     QStringLiteral("FramedVertScrollBox_Games_AllStartGames"));
    FramedVertScrollBox_Games_TotalGames =
        AddScrollTab(TabControl_Main, QStringLiteral("TabItem03_TotalGames"), QStringLiteral("総ゲーム数"),
                     QStringLiteral("FramedVertScrollBox_Games_TotalGames"));
    FramedVertScrollBox_Games_NowGames1st =
        AddScrollTab(TabControl_Main, QStringLiteral("TabItem04_NowGames1st"), QStringLiteral("ゲーム数１"),
                     QStringLiteral("FramedVertScrollBox_Games_NowGames1st"));
    FramedVertScrollBox_Games_NowGames2nd =
        AddScrollTab(TabControl_Main, QStringLiteral("TabItem05_NowGames2nd"), QStringLiteral("ゲーム数２"),
                     QStringLiteral("FramedVertScrollBox_Games_NowGames2nd"));
    // The copy tab's object name carries 09, though it is the sixth tab added.
    FramedVertScrollBox_CounterSettingCopy = AddScrollTab(
        TabControl_Main, QStringLiteral("TabItem09_CounterSettingCopy"), QStringLiteral("カウンタ表示設定の統一"),
        QStringLiteral("FramedVertScrollBox_CounterSettingCopy"));
    AddCaptionFrames();
    // Only the base-panel tab is named, since this page has no sub-tabs. The string must match the
    // object name given to AddScrollTab.
    ShowTab(QStringLiteral("TabItem01_LayerBasePanel"));
    AddCounterFrames();
    // The copy frame learns its layer, Games, here; it receives its main form only in BindItems.
    LayerGames_CounterSettingCopy_LayerGames = new TFPLE_Sub_CounterSettingCopy(TCounterSettingCopyLayer::Games);
    AddFrame(FramedVertScrollBox_CounterSettingCopy, QStringLiteral("LayerGames_CounterSettingCopy_LayerGames"),
             LayerGames_CounterSettingCopy_LayerGames);
    // Comes after every frame has been added.
    SetWheelScrolls(false);
}

void TFPLE_Setting_LayerGames::AddCaptionFrames() {
    LayerGames_LayerBasePanelSetting_Games = new TFPLE_Sub_LayerBasePanelSetting;
    AddFrame(FramedVertScrollBox_LayerBasePanel, QStringLiteral("LayerGames_LayerBasePanelSetting_Games"),
             LayerGames_LayerBasePanelSetting_Games);
    // Unlike the coin page, these rows carry no placeholder text, so no placeholder is set on
    // these caption edits.
    const struct {
        TFPLE_Sub_CounterCaptionSetting** field;
        const char* name;
        TFramedVertScrollBox* box;
    } captions[] = {
        {&LayerGames_CounterCaptionSetting_Games_AllStartGames, "LayerGames_CounterCaptionSetting_Games_AllStartGames",
         FramedVertScrollBox_Games_AllStartGames},
        {&LayerGames_CounterCaptionSetting_Games_TotalGames, "LayerGames_CounterCaptionSetting_Games_TotalGames",
         FramedVertScrollBox_Games_TotalGames},
        {&LayerGames_CounterCaptionSetting_Games_NowGames1st, "LayerGames_CounterCaptionSetting_Games_NowGames1st",
         FramedVertScrollBox_Games_NowGames1st},
        {&LayerGames_CounterCaptionSetting_Games_NowGames2nd, "LayerGames_CounterCaptionSetting_Games_NowGames2nd",
         FramedVertScrollBox_Games_NowGames2nd},
    };
    for (const auto& c : captions) {
        *c.field = new TFPLE_Sub_CounterCaptionSetting;
        AddFrame(c.box, QString::fromLatin1(c.name), *c.field);
    }
}

// Form must be non-null, and the constructor must have created the frames, since the helpers
// dereference them without checks.
void TFPLE_Setting_LayerGames::BindItems(TForm_Main* form) {
    BindCaptions(form);
    BindCounters(form);
    LayerGames_CounterSettingCopy_LayerGames->SetTargetMainForm(form);
}

void TFPLE_Setting_LayerGames::BindCaptions(TForm_Main* form) {
    LayerGames_LayerBasePanelSetting_Games->SetTargetLayerBasePanel(form->LayerBasePanel_Layer2_Games,
                                                                    QStringLiteral("ゲーム数パネル"));
    // Each row pairs a frame, read at call time, with the form's caption label and a hint prefixed
    // 名称：.
    const struct {
        TFPLE_Sub_CounterCaptionSetting* frame;
        TFPCaptionLabel* item;
        const char16_t* hint;
    } captions[] = {
        {LayerGames_CounterCaptionSetting_Games_AllStartGames, form->CaptionLabel_Games_AllStartGames,
         u"名称：累計スタート数"},
        {LayerGames_CounterCaptionSetting_Games_TotalGames, form->CaptionLabel_Games_TotalGames, u"名称：総ゲーム数"},
        {LayerGames_CounterCaptionSetting_Games_NowGames1st, form->CaptionLabel_Games_NowGames1st, u"名称：ゲーム数１"},
        {LayerGames_CounterCaptionSetting_Games_NowGames2nd, form->CaptionLabel_Games_NowGames2nd, u"名称：ゲーム数２"},
    };
    for (const auto& c : captions)
        c.frame->SetTargetCaptionLabel(c.item, QString::fromUtf16(c.hint));
}

void TFPLE_Setting_LayerGames::AddCounterFrames() {
    // Creates a value frame, adds it to box under the given ASCII object name and returns it for
    // storing.
    auto add = [this](TFramedVertScrollBox* box, const char* field) {
        auto* frame = new TFPLE_Sub_CounterValueSetting;
        AddFrame(box, QString::fromLatin1(field), frame);
        return frame;
    };
    LayerGames_CounterValueSetting_Games_AllStartGames =
        add(FramedVertScrollBox_Games_AllStartGames, "LayerGames_CounterValueSetting_Games_AllStartGames");
    LayerGames_CounterValueSetting_Games_TotalGames =
        add(FramedVertScrollBox_Games_TotalGames, "LayerGames_CounterValueSetting_Games_TotalGames");
    LayerGames_CounterValueSetting_Games_NowGames1st =
        add(FramedVertScrollBox_Games_NowGames1st, "LayerGames_CounterValueSetting_Games_NowGames1st");
    LayerGames_CounterValueSetting_Games_NowGames2nd =
        add(FramedVertScrollBox_Games_NowGames2nd, "LayerGames_CounterValueSetting_Games_NowGames2nd");
}

// Every game counter is bound with cgtGames and a hint prefixed 数値：, whereas the coin page uses
// 枚数： for its counts.
void TFPLE_Setting_LayerGames::BindCounters(TForm_Main* form) {
    LayerGames_CounterValueSetting_Games_AllStartGames->SetTargetCounter(form->Counter_Games_AllStartGames, cgtGames,
                                                                         QStringLiteral("数値：累計スタート数"));
    LayerGames_CounterValueSetting_Games_TotalGames->SetTargetCounter(form->Counter_Games_TotalGames, cgtGames,
                                                                      QStringLiteral("数値：総ゲーム数"));
    LayerGames_CounterValueSetting_Games_NowGames1st->SetTargetCounter(form->Counter_Games_NowGames1st, cgtGames,
                                                                       QStringLiteral("数値：ゲーム数１"));
    LayerGames_CounterValueSetting_Games_NowGames2nd->SetTargetCounter(form->Counter_Games_NowGames2nd, cgtGames,
                                                                       QStringLiteral("数値：ゲーム数２"));
}
