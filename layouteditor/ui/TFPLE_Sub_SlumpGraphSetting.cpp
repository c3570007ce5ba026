/*
 * Builds the layout editor's settings panel for a slump graph and keeps its controls in step with
 * one bound TFPSlumpGraph. The constructor lays out the groups and gives every control its
 * starting value before it connects any handler. Each handler goes through Push, so a change
 * reaches the graph only while one is bound. SetTargetSlumpGraph binds a graph and copies its
 * values into the controls, and those same handlers write them back inside a single
 * HoldDrawing/ReleaseDrawing pair. The chip colour buttons are built from three tables and
 * recorded in m_chipButtons with their keys, and a tab widget with a hidden bar shows only the set
 * that the colour-mode popup selects.
 */
#include "layouteditor/ui/TFPLE_Sub_SlumpGraphSetting.h"

#include "core/ui/ControlValue.h"
#include "core/ui/TColorButton.h"
#include "layouteditor/InfomationLayerTexts.h"
#include "mainwindow/ui/TFPSlumpGraph.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>
#include <span>

namespace {
// Starting colours shared by the chip tables and the constructor, so buttons for related bonus
// types open with the same colour.
constexpr TAlphaColor kRed = 0xFFFF0000u;
constexpr TAlphaColor kLightGreen = 0xFF90EE90u;
constexpr TAlphaColor kLightBlue = 0xFFADD8E6u;
constexpr TAlphaColor kOrange = 0xFFFFA500u;
constexpr TAlphaColor kCoral = 0xFFFF7F50u;
constexpr TAlphaColor kRoyalBlue = 0xFF4169E1u;
constexpr TAlphaColor kSlateGrey = 0xFF708090u;
constexpr TAlphaColor kSilver = 0xFFC0C0C0u;
constexpr TAlphaColor kGainsboro = 0xFFDCDCDCu;

// One chip colour button: the name after "ColorButton_SlumpGraph_BonusChipColor_", its label,
// its colour before a layout sets one, and the colour key it writes.
struct TChipColor {
    const char* name;
    const char* label;
    TAlphaColor initial;
    // The handler and BonusChipColorButton both match on this key. Each key appears in only one
    // row across the three tables, so every key maps to exactly one button.
    TSlumpGraphTargetBonusType key;
};
// Laid out two per row by BuildChipColorTabs, so these six entries fill rows 0 to 2.
constexpr TChipColor kSignalColors[] = {
    {"Signal_BIG", "BIG信号", kRed, sgtbtSignal_BIG},
    {"Signal_REG", "REG信号", kLightGreen, sgtbtSignal_REG},
    {"Signal_ART", "ART/AT信号", kLightBlue, sgtbtSignal_ART},
    {"Signal_OPT", "仮想信号", kOrange, sgtbtSignal_OPT},
    {"Signal_NowChecking", "判断中", kRoyalBlue, sgtbtSignal_NowChecking},
    {"Signal_NotReached", "条件未達", kSlateGrey, sgtbtSignal_NotReached},
};
// Laid out four per row: the 17 entries take rows 0 to 4, and the last one (条件未達, i = 16) sits
// alone at row 4 in the first label/button column pair.
constexpr TChipColor kDetailColors[] = {
    {"Detail_BIG", "BIG", kRed, sgtbtDetail_BIG},
    {"Detail_NBB", "NBB", kRed, sgtbtDetail_NBB},
    {"Detail_SBB", "SBB", kRed, sgtbtDetail_SBB},
    {"Detail_HBB", "HBB", kRed, sgtbtDetail_HBB},
    {"Detail_REG", "REG", kLightGreen, sgtbtDetail_REG},
    {"Detail_MID", "MID", kLightGreen, sgtbtDetail_MID},
    {"Detail_ART", "ART", kLightBlue, sgtbtDetail_ART},
    {"Detail_AT", "AT", kLightBlue, sgtbtDetail_AT},
    {"Detail_RT", "RT", kLightBlue, sgtbtDetail_RT},
    {"Detail_CT", "CT", kLightBlue, sgtbtDetail_CT},
    {"Detail_SIN", "SIN", kLightBlue, sgtbtDetail_SIN},
    {"Detail_NEW", "NEW", kCoral, sgtbtDetail_NEW},
    {"Detail_ETC", "ETC", kCoral, sgtbtDetail_ETC},
    {"Detail_ChanceZone", "CZ", kCoral, sgtbtDetail_ChanceZone},
    {"Detail_ChanceBonus", "CB", kCoral, sgtbtDetail_ChanceBonus},
    {"Detail_NowChecking", "判断中", kRoyalBlue, sgtbtDetail_NowChecking},
    {"Detail_NotReached", "条件未達", kSlateGrey, sgtbtDetail_NotReached},
};
// Laid out two per row: the eight entries fill rows 0 to 3.
constexpr TChipColor kCounterColors[] = {
    {"Counter_Counter1", "カウンタ１", kRed, sgtbtCounter_Counter01},
    {"Counter_Counter2", "カウンタ２", kLightGreen, sgtbtCounter_Counter02},
    {"Counter_Counter3", "カウンタ３", kLightBlue, sgtbtCounter_Counter03},
    {"Counter_Counter4", "カウンタ４", kOrange, sgtbtCounter_Counter04},
    {"Counter_Counter5", "カウンタ５", kOrange, sgtbtCounter_Counter05},
    {"Counter_Counter6", "カウンタ６", kOrange, sgtbtCounter_Counter06},
    {"Counter_NowChecking", "判断中", kRoyalBlue, sgtbtCounter_NowChecking},
    {"Counter_NotReached", "条件未達", kSlateGrey, sgtbtCounter_NotReached},
};

// The colour modes, in the popup's order, as the graph knows them.
constexpr TSlumpGraphBonusTypeBGColorMode kColorModes[] = {sgbtbgcmBonusSignal, sgbtbgcmBonusDetail,
                                                           sgbtbgcmBonusCounter};

// Puts a caption in column 0 and its control in column 1 of the given row. Groups that use a
// second column pair place those widgets by hand with addWidget.
void AddRow(QGridLayout* grid, int row, QLabel* label, QWidget* control) {
    grid->addWidget(label, row, 0);
    grid->addWidget(control, row, 1);
}
} // namespace

// Every handler routes its write through here. With no bound graph the change stays in the control
// only. Callers pass reselect as true for position, chip size, line thickness, count, show type
// and the four display switches. Colour, visibility, shadow, gradation step and the remaining
// switches pass false.
template <typename F> void TFPLE_Sub_SlumpGraphSetting::Push(F&& apply, bool reselect) {
    if (!workTargetSlumpGraph)
        return;
    apply(workTargetSlumpGraph);
    if (reselect)
        ReselectLayoutItem();
}

// Order matters. Every control is created and given its start value before any connect, so the
// setChecked, setColor and setCurrentIndex calls here run no handler. BuildChipColorTabs must also
// run before the loop that connects the chip buttons, or those buttons get no handler.
TFPLE_Sub_SlumpGraphSetting::TFPLE_Sub_SlumpGraphSetting(QWidget* parent)
    : TFPLE_SubFrameBase(QStringLiteral("スランプグラフ"), parent, false) {
    // Every control is parented to Rectangle_SettingBase or to a group inside it, and the groups
    // are stacked through settingLayout().
    QWidget* area = Rectangle_SettingBase;

    Switch_ShowSlumpGraph =
        NewSwitch(area, QStringLiteral("Switch_ShowSlumpGraph"), QStringLiteral("スランプグラフを表示する"));
    // A start value only: once a graph is bound, its own visibility replaces it.
    Switch_ShowSlumpGraph->setChecked(true);
    settingLayout()->addWidget(Switch_ShowSlumpGraph);

    // Where it stands and what lies under it.
    auto* top = new QHBoxLayout;
    QGridLayout* posGrid = nullptr;
    QGroupBox* posGroup = NewGroup(area, QStringLiteral("表示位置"), &posGrid);
    // These boxes hold coordinates measured from the layer base, not the graph's own position.
    // PositionChange and SetTargetSlumpGraph convert between the two using the parent item's
    // position.
    NumberBox_SlumpGraph_PosX = NewNumberBox(posGroup, QStringLiteral("NumberBox_SlumpGraph_PosX"), -1920, 1920, 1920);
    NumberBox_SlumpGraph_PosY = NewNumberBox(posGroup, QStringLiteral("NumberBox_SlumpGraph_PosY"), -1200, 1200, 550);
    AddRow(posGrid, 0, NewLabel(posGroup, QStringLiteral("左から")), NumberBox_SlumpGraph_PosX);
    AddRow(posGrid, 1, NewLabel(posGroup, QStringLiteral("上から")), NumberBox_SlumpGraph_PosY);
    top->addWidget(posGroup);
    QGridLayout* bgGrid = nullptr;
    QGroupBox* bgGroup = NewGroup(area, QStringLiteral("背景色"), &bgGrid);
    ColorButton_SlumpGraph_BGColor = NewColorButton(bgGroup, QStringLiteral("ColorButton_SlumpGraph_BGColor"));
    ColorButton_SlumpGraph_BGColor->setColor(0xFF000000u);
    Switch_SlumpGraph_UseShadowEffect =
        NewSwitch(bgGroup, QStringLiteral("Switch_SlumpGraph_UseShadowEffect"), QStringLiteral("影を付ける"));
    Switch_SlumpGraph_UseShadowEffect->setChecked(true);
    AddRow(bgGrid, 0, NewLabel(bgGroup, QStringLiteral("背景色")), ColorButton_SlumpGraph_BGColor);
    // Spans both columns of row 1, so the shadow switch sits under the colour row.
    bgGrid->addWidget(Switch_SlumpGraph_UseShadowEffect, 1, 0, 1, 2);
    top->addWidget(bgGroup);
    // The stretch keeps the two groups packed to the left of the row.
    top->addStretch(1);
    settingLayout()->addLayout(top);

    // The lines and the direction the games grow in.
    QGridLayout* baseGrid = nullptr;
    QGroupBox* baseGroup = NewGroup(area, QStringLiteral("スランプグラフ基本設定"), &baseGrid);
    // Index 0 means horizontal and index 1 vertical. The handler below maps exactly those two
    // values.
    PopupBox_SlumpGraph_ShowType =
        NewPopupBox(baseGroup, QStringLiteral("PopupBox_SlumpGraph_ShowType"),
                    {QStringLiteral("ゲーム数が 横 に伸びる"), QStringLiteral("ゲーム数が 縦 に伸びる")});
    ColorButton_SlumpGraph_LineColor = NewColorButton(baseGroup, QStringLiteral("ColorButton_SlumpGraph_LineColor"));
    ColorButton_SlumpGraph_LineColor->setColor(kSilver);
    NumberBox_SlumpGraph_InnerLineThickness =
        NewNumberBox(baseGroup, QStringLiteral("NumberBox_SlumpGraph_InnerLineThickness"), 0, 16, 1);
    NumberBox_SlumpGraph_OuterLineThickness =
        NewNumberBox(baseGroup, QStringLiteral("NumberBox_SlumpGraph_OuterLineThickness"), 0, 16, 2);
    NumberBox_SlumpGraph_SpaceLineThickness =
        NewNumberBox(baseGroup, QStringLiteral("NumberBox_SlumpGraph_SpaceLineThickness"), 0, 16, 2);
    AddRow(baseGrid, 0, NewLabel(baseGroup, QStringLiteral("グラフ表示タイプ")), PopupBox_SlumpGraph_ShowType);
    AddRow(baseGrid, 1, NewLabel(baseGroup, QStringLiteral("線描画色")), ColorButton_SlumpGraph_LineColor);
    // The thickness boxes form a second column pair (columns 2 and 3, rows 0 to 2). The stretch on
    // column 4 keeps both pairs packed to the left.
    baseGrid->addWidget(NewLabel(baseGroup, QStringLiteral("内線太さ")), 0, 2);
    baseGrid->addWidget(NumberBox_SlumpGraph_InnerLineThickness, 0, 3);
    baseGrid->addWidget(NewLabel(baseGroup, QStringLiteral("枠線太さ")), 1, 2);
    baseGrid->addWidget(NumberBox_SlumpGraph_OuterLineThickness, 1, 3);
    baseGrid->addWidget(NewLabel(baseGroup, QStringLiteral("空白線太さ")), 2, 2);
    baseGrid->addWidget(NumberBox_SlumpGraph_SpaceLineThickness, 2, 3);
    baseGrid->setColumnStretch(4, 1);
    settingLayout()->addWidget(baseGroup);

    // The bonus rows.
    QGridLayout* bonusGrid = nullptr;
    QGroupBox* bonusGroup = NewGroup(area, QStringLiteral("表示チップ(ボーナス履歴)設定"), &bonusGrid);
    NumberBox_SlumpGraph_BonusChipHeight =
        NewNumberBox(bonusGroup, QStringLiteral("NumberBox_SlumpGraph_BonusChipHeight"), 1, 64, 1);
    NumberBox_SlumpGraph_BonusChipWidth =
        NewNumberBox(bonusGroup, QStringLiteral("NumberBox_SlumpGraph_BonusChipWidth"), 4, 64, 4);
    PopupBox_SlumpGraph_ShowBonusMaxCount = NewPopupBox(
        bonusGroup, QStringLiteral("PopupBox_SlumpGraph_ShowBonusMaxCount"), SlumpGraphBonusMaxCountTexts());
    // Index 3 stands for a maximum of 8, because the handler adds 5 to the index.
    PopupBox_SlumpGraph_ShowBonusMaxCount->setCurrentIndex(3);
    ColorButton_SlumpGraph_BonusChipBaseColor =
        NewColorButton(bonusGroup, QStringLiteral("ColorButton_SlumpGraph_BonusChipBaseColor"));
    ColorButton_SlumpGraph_BonusChipBaseColor->setColor(kSilver);
    // Makes a switch that starts checked. It captures by reference and is used only inside this
    // constructor.
    const auto on = [&](const char* name, const QString& text) {
        QCheckBox* c = NewSwitch(bonusGroup, QString::fromLatin1(name), text);
        c->setChecked(true);
        return c;
    };
    Switch_SlumpGraph_AddInfomation_BonusTypeIcon =
        on("Switch_SlumpGraph_AddInfomation_BonusTypeIcon", QStringLiteral("ボーナス種別表示"));
    Switch_SlumpGraph_AddInfomation_BonusStartGamesCount =
        on("Switch_SlumpGraph_AddInfomation_BonusStartGamesCount", QStringLiteral("ゲーム数表示"));
    Switch_SlumpGraph_AddInfomation_BonusStartGamesCount_Stretch = on(
        "Switch_SlumpGraph_AddInfomation_BonusStartGamesCount_Stretch", QStringLiteral("ゲーム数描画ストレッチ(暫定)"));
    Switch_SlumpGraph_AddInfomation_BonusChainCount =
        on("Switch_SlumpGraph_AddInfomation_BonusChainCount", QStringLiteral("ボーナス連荘数表示"));
    Switch_SlumpGraph_CheckPayout_NotReached_NoShow =
        on("Switch_SlumpGraph_CheckPayout_NotReached_NoShow", QStringLiteral("条件未達は表示しない"));
    Switch_SlumpGraph_CheckPayout_BonusSIN_NoShow =
        on("Switch_SlumpGraph_CheckPayout_BonusSIN_NoShow", QStringLiteral("ボーナス種別'SIN'は表示しない"));
    AddRow(bonusGrid, 0, NewLabel(bonusGroup, QStringLiteral("チップ高さ")), NumberBox_SlumpGraph_BonusChipHeight);
    AddRow(bonusGrid, 1, NewLabel(bonusGroup, QStringLiteral("チップ幅")), NumberBox_SlumpGraph_BonusChipWidth);
    AddRow(bonusGrid, 2, NewLabel(bonusGroup, QStringLiteral("ボーナス履歴表示")),
           PopupBox_SlumpGraph_ShowBonusMaxCount);
    AddRow(bonusGrid, 3, NewLabel(bonusGroup, QStringLiteral("ボーナス履歴チップ基本色")),
           ColorButton_SlumpGraph_BonusChipBaseColor);
    // The switches fill column 2 of rows 0 to 5, beside the four caption/control rows, and column
    // 3 takes the spare width.
    bonusGrid->addWidget(Switch_SlumpGraph_AddInfomation_BonusTypeIcon, 0, 2);
    bonusGrid->addWidget(Switch_SlumpGraph_AddInfomation_BonusStartGamesCount, 1, 2);
    bonusGrid->addWidget(Switch_SlumpGraph_AddInfomation_BonusStartGamesCount_Stretch, 2, 2);
    bonusGrid->addWidget(Switch_SlumpGraph_AddInfomation_BonusChainCount, 3, 2);
    bonusGrid->addWidget(Switch_SlumpGraph_CheckPayout_NotReached_NoShow, 4, 2);
    bonusGrid->addWidget(Switch_SlumpGraph_CheckPayout_BonusSIN_NoShow, 5, 2);
    bonusGrid->setColumnStretch(3, 1);
    settingLayout()->addWidget(bonusGroup);

    // The bonus chips' colours: the mode chooses which set the graph uses, and only that set shows.
    QGridLayout* chipGrid = nullptr;
    QGroupBox* chipGroup = NewGroup(area, QStringLiteral("ボーナス履歴チップ色"), &chipGrid);
    PopupBox_SlumpGraph_BonusChipColor_BGColorMode =
        NewPopupBox(chipGroup, QStringLiteral("PopupBox_SlumpGraph_BonusChipColor_BGColorMode"),
                    {QStringLiteral("信号種別で色分けをする"), QStringLiteral("ボーナス種別で色分けをする"),
                     QStringLiteral("ボーナスカウンタで色分けをする")});
    AddRow(chipGrid, 0, NewLabel(chipGroup, QStringLiteral("表示形式")),
           PopupBox_SlumpGraph_BonusChipColor_BGColorMode);
    // Must run here: it creates TabControl_BonusChipColor, which is placed into the grid just
    // after, and it fills m_chipButtons, which the constructor's final loop connects.
    BuildChipColorTabs(chipGroup);
    chipGrid->addWidget(TabControl_BonusChipColor, 1, 0, 1, 3);
    chipGrid->setColumnStretch(2, 1);
    settingLayout()->addWidget(chipGroup);

    // The games chips.
    QGridLayout* gamesGrid = nullptr;
    QGroupBox* gamesGroup = NewGroup(area, QStringLiteral("表示チップ(ゲーム数)設定"), &gamesGrid);
    NumberBox_SlumpGraph_GamesChipHeight =
        NewNumberBox(gamesGroup, QStringLiteral("NumberBox_SlumpGraph_GamesChipHeight"), 4, 64, 4);
    NumberBox_SlumpGraph_GamesChipWidth =
        NewNumberBox(gamesGroup, QStringLiteral("NumberBox_SlumpGraph_GamesChipWidth"), 1, 64, 2);
    PopupBox_SlumpGraph_ShowGamesMaxCount = NewPopupBox(
        gamesGroup, QStringLiteral("PopupBox_SlumpGraph_ShowGamesMaxCount"), SlumpGraphGamesMaxCountTexts());
    // Index 5 stands for 10 games chips under the same plus-5 rule.
    PopupBox_SlumpGraph_ShowGamesMaxCount->setCurrentIndex(5);
    const auto colour = [&](const char* name, TAlphaColor initial) {
        TColorButton* b = NewColorButton(gamesGroup, QString::fromLatin1(name));
        b->setColor(initial);
        return b;
    };
    ColorButton_SlumpGraph_ChipBaseColor = colour("ColorButton_SlumpGraph_ChipBaseColor", kGainsboro);
    ColorButton_SlumpGraph_NowGamesChipColor = colour("ColorButton_SlumpGraph_NowGamesChipColor", 0xFFFFFF00u);
    ColorButton_SlumpGraph_GamesChipColor = colour("ColorButton_SlumpGraph_GamesChipColor", kLightGreen);
    ColorButton_SlumpGraph_OtherChipColor = colour("ColorButton_SlumpGraph_OtherChipColor", kLightBlue);
    ColorButton_SlumpGraph_GamesCountSeparatorLineColor =
        colour("ColorButton_SlumpGraph_GamesCountSeparatorLineColor", kSilver);
    Switch_SlumpGraph_UseGamesCountGradation =
        NewSwitch(gamesGroup, QStringLiteral("Switch_SlumpGraph_UseGamesCountGradation"),
                  QStringLiteral("表示チップを徐々に暗くする(暫定)"));
    Switch_SlumpGraph_UseGamesCountGradation->setChecked(true);
    // Whatever index this popup holds is passed to the graph unchanged as the gradation step.
    PopupBox_SlumpGraph_GamesCountGradationStepIndex = NewPopupBox(
        gamesGroup, QStringLiteral("PopupBox_SlumpGraph_GamesCountGradationStepIndex"), SlumpGraphGradationStepTexts());
    Switch_SlumpGraph_UseGamesCountSeparateLine =
        NewSwitch(gamesGroup, QStringLiteral("Switch_SlumpGraph_UseGamesCountSeparateLine"),
                  QStringLiteral("500ゲーム仕切り線を表示する(暫定)"));
    Switch_SlumpGraph_UseGamesCountSeparateLine->setChecked(true);
    // The switch says what the colour is for.
    Label_SlumpGraph_GamesCountSeparatorLineColor = NewLabel(gamesGroup, QStringLiteral("仕切り線色"));
    Label_SlumpGraph_GamesCountSeparatorLineColor->hide();
    AddRow(gamesGrid, 0, NewLabel(gamesGroup, QStringLiteral("チップ高さ")), NumberBox_SlumpGraph_GamesChipHeight);
    AddRow(gamesGrid, 1, NewLabel(gamesGroup, QStringLiteral("チップ幅")), NumberBox_SlumpGraph_GamesChipWidth);
    AddRow(gamesGrid, 2, NewLabel(gamesGroup, QStringLiteral("ゲーム数表示")), PopupBox_SlumpGraph_ShowGamesMaxCount);
    gamesGrid->addWidget(NewLabel(gamesGroup, QStringLiteral("チップ基本色")), 0, 2);
    gamesGrid->addWidget(ColorButton_SlumpGraph_ChipBaseColor, 0, 3);
    gamesGrid->addWidget(NewLabel(gamesGroup, QStringLiteral("現在ゲーム数")), 1, 2);
    gamesGrid->addWidget(ColorButton_SlumpGraph_NowGamesChipColor, 1, 3);
    gamesGrid->addWidget(NewLabel(gamesGroup, QStringLiteral("履歴ゲーム数")), 2, 2);
    gamesGrid->addWidget(ColorButton_SlumpGraph_GamesChipColor, 2, 3);
    gamesGrid->addWidget(NewLabel(gamesGroup, QStringLiteral("ボーナス以外")), 3, 2);
    gamesGrid->addWidget(ColorButton_SlumpGraph_OtherChipColor, 3, 3);
    // Rows 4 and 5 put each switch across the first column pair and its companion control across
    // the second.
    gamesGrid->addWidget(Switch_SlumpGraph_UseGamesCountGradation, 4, 0, 1, 2);
    gamesGrid->addWidget(PopupBox_SlumpGraph_GamesCountGradationStepIndex, 4, 2, 1, 2);
    gamesGrid->addWidget(Switch_SlumpGraph_UseGamesCountSeparateLine, 5, 0, 1, 2);
    gamesGrid->addWidget(Label_SlumpGraph_GamesCountSeparatorLineColor, 5, 2);
    gamesGrid->addWidget(ColorButton_SlumpGraph_GamesCountSeparatorLineColor, 5, 3);
    gamesGrid->setColumnStretch(4, 1);
    settingLayout()->addWidget(gamesGroup);

    // ---- Handlers: each writes its value into the bound graph ----
    connect(Switch_ShowSlumpGraph, &QCheckBox::toggled, this,
            [this](bool on) { Push([on](TFPSlumpGraph* g) { g->setVisible(on); }); });
    // Both boxes call the same slot, and that slot reads both values. Changing either box
    // therefore moves the graph to the full (X, Y) pair.
    connect(NumberBox_SlumpGraph_PosX, &QSpinBox::valueChanged, this, &TFPLE_Sub_SlumpGraphSetting::PositionChange);
    connect(NumberBox_SlumpGraph_PosY, &QSpinBox::valueChanged, this, &TFPLE_Sub_SlumpGraphSetting::PositionChange);
    connect(ColorButton_SlumpGraph_BGColor, &TColorButton::colorChanged, this,
            [this](TAlphaColor c) { Push([c](TFPSlumpGraph* g) { g->SetBGColor(c); }); });
    connect(Switch_SlumpGraph_UseShadowEffect, &QCheckBox::toggled, this,
            [this](bool on) { Push([on](TFPSlumpGraph* g) { g->SetShadowEnabled(on); }); });
    // Connects a spin box to a TFPSlumpGraph int setter through a member pointer, always with
    // reselect on. The inner lambda copies set and v, so it needs nothing from this call once it
    // returns.
    const auto number = [this](QSpinBox* box, void (TFPSlumpGraph::*set)(int)) {
        connect(box, &QSpinBox::valueChanged, this,
                [this, set](int v) { Push([set, v](TFPSlumpGraph* g) { (g->*set)(v); }, true); });
    };
    number(NumberBox_SlumpGraph_BonusChipHeight, &TFPSlumpGraph::SetBonusChipHeight);
    number(NumberBox_SlumpGraph_BonusChipWidth, &TFPSlumpGraph::SetBonusChipWidth);
    number(NumberBox_SlumpGraph_InnerLineThickness, &TFPSlumpGraph::SetInnerLineThickness);
    number(NumberBox_SlumpGraph_OuterLineThickness, &TFPSlumpGraph::SetOuterLineThickness);
    number(NumberBox_SlumpGraph_SpaceLineThickness, &TFPSlumpGraph::SetSpaceLineThickness);
    number(NumberBox_SlumpGraph_GamesChipHeight, &TFPSlumpGraph::SetGamesChipHeight);
    number(NumberBox_SlumpGraph_GamesChipWidth, &TFPSlumpGraph::SetGamesChipWidth);
    // QComboBox reports -1 when it has no current item, and such changes are skipped. Otherwise
    // index 0 becomes 5, so index 3 writes 8.
    connect(PopupBox_SlumpGraph_ShowBonusMaxCount, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            Push([index](TFPSlumpGraph* g) { g->SetShowBonusMaxCount(index + 5); }, true);
    });
    connect(PopupBox_SlumpGraph_ShowGamesMaxCount, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            Push([index](TFPSlumpGraph* g) { g->SetShowGamesMaxCount(index + 5); }, true);
    });
    // Any other index, such as -1 from an emptied popup, leaves the graph's show type as it is.
    connect(PopupBox_SlumpGraph_ShowType, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index == 0 || index == 1)
            Push([index](TFPSlumpGraph* g) { g->SetSlumpGraphShowType(index == 0 ? sgst_Hriz : sgst_Vert); }, true);
    });
    // Like number, but for bool setters, and reselect is chosen per switch. The four display
    // switches pass true; the two payout filters and the two games-count switches pass false.
    const auto flag = [this](QCheckBox* box, void (TFPSlumpGraph::*set)(bool), bool reselect) {
        connect(box, &QCheckBox::toggled, this,
                [this, set, reselect](bool on) { Push([set, on](TFPSlumpGraph* g) { (g->*set)(on); }, reselect); });
    };
    flag(Switch_SlumpGraph_AddInfomation_BonusTypeIcon, &TFPSlumpGraph::SetUseBonusTypeIcon, true);
    flag(Switch_SlumpGraph_AddInfomation_BonusStartGamesCount, &TFPSlumpGraph::SetUseBonusStartGamesCount, true);
    flag(Switch_SlumpGraph_AddInfomation_BonusStartGamesCount_Stretch,
         &TFPSlumpGraph::SetBonusStartGamesCountDrawStretchEnable, true);
    flag(Switch_SlumpGraph_AddInfomation_BonusChainCount, &TFPSlumpGraph::SetUseBonusChainLine, true);
    flag(Switch_SlumpGraph_CheckPayout_NotReached_NoShow, &TFPSlumpGraph::SetCheckPayoutNotReachedNoShow, false);
    flag(Switch_SlumpGraph_CheckPayout_BonusSIN_NoShow, &TFPSlumpGraph::SetBonusTypeSingleBonus_isNoShow, false);
    flag(Switch_SlumpGraph_UseGamesCountGradation, &TFPSlumpGraph::SetUseGamesCountGradation, false);
    flag(Switch_SlumpGraph_UseGamesCountSeparateLine, &TFPSlumpGraph::SetUseGamesCountSeparatorLine, false);
    // The step index is written as is, and no reselect is requested.
    connect(PopupBox_SlumpGraph_GamesCountGradationStepIndex, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            Push([index](TFPSlumpGraph* g) { g->SetGamesCountGradationStepIndex(index); });
    });
    // The TAlphaColor from the button is passed straight to a QRgb setter. Colour changes never
    // request a reselect.
    const auto colourOf = [this](TColorButton* button, void (TFPSlumpGraph::*set)(QRgb)) {
        connect(button, &TColorButton::colorChanged, this,
                [this, set](TAlphaColor c) { Push([set, c](TFPSlumpGraph* g) { (g->*set)(c); }); });
    };
    colourOf(ColorButton_SlumpGraph_LineColor, &TFPSlumpGraph::SetLineColor);
    colourOf(ColorButton_SlumpGraph_BonusChipBaseColor, &TFPSlumpGraph::SetBonusChipBaseColor);
    colourOf(ColorButton_SlumpGraph_ChipBaseColor, &TFPSlumpGraph::SetChipBaseColor);
    colourOf(ColorButton_SlumpGraph_NowGamesChipColor, &TFPSlumpGraph::SetNowGamesChipColor);
    colourOf(ColorButton_SlumpGraph_GamesChipColor, &TFPSlumpGraph::SetGamesChipColor);
    colourOf(ColorButton_SlumpGraph_OtherChipColor, &TFPSlumpGraph::SetOtherChipColor);
    colourOf(ColorButton_SlumpGraph_GamesCountSeparatorLineColor, &TFPSlumpGraph::SetGamesCountSeparatorLineColor);
    // Goes through BonusChipColorModeChange, which both turns the visible page and writes the mode
    // into the graph.
    connect(PopupBox_SlumpGraph_BonusChipColor_BGColorMode, &QComboBox::currentIndexChanged, this,
            &TFPLE_Sub_SlumpGraphSetting::BonusChipColorModeChange);
    // Each button's lambda copies its own key. A colour change therefore writes to that bonus type
    // whichever page is showing.
    for (const TChipButton& chip : m_chipButtons) {
        const TSlumpGraphTargetBonusType key = chip.key;
        connect(chip.button, &TColorButton::colorChanged, this,
                [this, key](TAlphaColor c) { Push([key, c](TFPSlumpGraph* g) { g->SetBonusTypeColor(key, c); }); });
    }
}

// Builds one page per chip table and appends every button it makes to m_chipButtons in table
// order. The tab bar is hidden, so only the colour-mode popup can change the page.
void TFPLE_Sub_SlumpGraphSetting::BuildChipColorTabs(QWidget* parent) {
    TabControl_BonusChipColor = new QTabWidget(parent);
    TabControl_BonusChipColor->setObjectName(QStringLiteral("TabControl_BonusChipColor"));
    TabControl_BonusChipColor->tabBar()->hide();
    // Button i goes to row i / columns, with its label in column (i % columns) * 2 and the button
    // one column right. With four columns, MID (i = 5) lands at row 1, with its label in column 2
    // and its button in column 3.
    const auto tab = [&](const char* name, std::span<const TChipColor> colours, int columns) {
        auto* page = new QWidget(TabControl_BonusChipColor);
        page->setObjectName(QString::fromLatin1(name));
        auto* grid = new QGridLayout(page);
        grid->setHorizontalSpacing(10);
        for (int i = 0; i < int(colours.size()); ++i) {
            const TChipColor& c = colours[size_t(i)];
            TColorButton* b = NewColorButton(page, QStringLiteral("ColorButton_SlumpGraph_BonusChipColor_") +
                                                       QString::fromLatin1(c.name));
            b->setColor(c.initial);
            m_chipButtons.push_back({c.key, b});
            const int row = i / columns;
            const int col = (i % columns) * 2;
            grid->addWidget(NewLabel(page, QString::fromUtf8(c.label)), row, col);
            grid->addWidget(b, row, col + 1);
        }
        // The stretch past the last column pair, and the empty row after the last one, push the
        // buttons to the top-left of the page.
        grid->setColumnStretch(columns * 2, 1);
        grid->setRowStretch(grid->rowCount(), 1);
        // The tab text is the object name, which stays out of sight while the bar is hidden.
        TabControl_BonusChipColor->addTab(page, QString::fromLatin1(name));
        return page;
    };
    TabItem_BonusChipColor_Signal = tab("TabItem_BonusChipColor_Signal", kSignalColors, 2);
    TabItem_BonusChipColor_Detail = tab("TabItem_BonusChipColor_Detail", kDetailColors, 4);
    TabItem_BonusChipColor_Counter = tab("TabItem_BonusChipColor_Counter", kCounterColors, 2);
    // Opens on the signal page, which matches the first entry of the mode popup and of
    // kColorModes.
    TabControl_BonusChipColor->setCurrentWidget(TabItem_BonusChipColor_Signal);
}

// Linear search over m_chipButtons that returns the first button with the key. It returns nullptr
// for a key that no table lists.
TColorButton* TFPLE_Sub_SlumpGraphSetting::BonusChipColorButton(TSlumpGraphTargetBonusType key) const {
    for (const TChipButton& chip : m_chipButtons)
        if (chip.key == key)
            return chip.button;
    return nullptr;
}

// The bound graph, or nullptr while none is bound.
QGraphicsObject* TFPLE_Sub_SlumpGraphSetting::LayoutItem() const { return workTargetSlumpGraph; }

// Called by both position boxes. Using the current values of both, it places the graph and
// requests a reselect.
void TFPLE_Sub_SlumpGraphSetting::PositionChange() {
    Push(
        [this](TFPSlumpGraph* g) {
            // The boxes count from the layer base, whose origin the information layer shares.
            const QPointF origin = g->parentItem() ? g->parentItem()->pos() : QPointF();
            // Converts from layer-base to parent coordinates. With the parent at (100, 50) and the
            // boxes at (300, 200), the graph's pos becomes (200, 150).
            g->setPos(QPointF(NumberBox_SlumpGraph_PosX->value(), NumberBox_SlumpGraph_PosY->value()) - origin);
        },
        true);
}

// Indices outside the three modes, including -1 from an emptied popup, change neither the page nor
// the graph.
void TFPLE_Sub_SlumpGraphSetting::BonusChipColorModeChange(int index) {
    if (index < 0 || index >= int(std::size(kColorModes)))
        return;
    // Only the colours the graph uses show.
    QWidget* tabs[] = {TabItem_BonusChipColor_Signal, TabItem_BonusChipColor_Detail, TabItem_BonusChipColor_Counter};
    TabControl_BonusChipColor->setCurrentWidget(tabs[index]);
    const TSlumpGraphBonusTypeBGColorMode mode = kColorModes[index];
    Push([mode](TFPSlumpGraph* g) { g->SetBonusTypeColor_BonusTypeBGColorMode(mode); });
}

// Binds a graph and loads its values into the controls.
void TFPLE_Sub_SlumpGraphSetting::SetTargetSlumpGraph(TFPSlumpGraph* TargetSlumpGraph) {
    // Stored first so that the handlers fired below push into this graph. A null graph unbinds the
    // frame, and the controls keep showing the previous values.
    workTargetSlumpGraph = TargetSlumpGraph;
    if (!TargetSlumpGraph)
        return;
    TFPSlumpGraph* g = TargetSlumpGraph;
    // Each value goes back into the graph through its handler: one drawing for all of them.
    g->HoldDrawing();
    const QPointF origin = g->parentItem() ? g->parentItem()->pos() : QPointF();
    // The inverse of PositionChange: a pos of (200, 150) under a parent at (100, 50) shows as
    // (300, 200) in the boxes.
    const QPointF pos = g->pos() + origin;
    // Read everything first: the handlers write each value back as it is set.
    const bool visible = g->isVisible();
    const QRgb bg = g->BGColor();
    const int outer = g->OuterLineThickness();
    const int inner = g->InnerLineThickness();
    const QRgb line = g->LineColor();
    const int bonusWidth = g->BonusChipWidth();
    const int bonusHeight = g->BonusChipHeight();
    const int bonusRows = g->ShowBonusMaxCount();
    const QRgb signal[] = {g->GetBonusTypeColor(sgtbtSignal_BIG), g->GetBonusTypeColor(sgtbtSignal_REG),
                           g->GetBonusTypeColor(sgtbtSignal_ART), g->GetBonusTypeColor(sgtbtSignal_OPT)};
    const int gamesWidth = g->GamesChipWidth();
    const int gamesHeight = g->GamesChipHeight();
    const QRgb now = g->NowGamesChipColor();
    const QRgb games = g->GamesChipColor();
    const QRgb other = g->OtherChipColor();
    const int gamesChips = g->ShowGamesMaxCount();

    SetControlValue_Bool(Switch_ShowSlumpGraph, visible);
    // Setting X runs PositionChange while the Y box still holds its old value, which moves the
    // graph. The values read above are therefore used, not reread. floor turns 12.7 into 12 and
    // -3.2 into -4.
    SetControlValue_Int(NumberBox_SlumpGraph_PosX, int(std::floor(pos.x())));
    SetControlValue_Int(NumberBox_SlumpGraph_PosY, int(std::floor(pos.y())));
    SetControlValue_Color(ColorButton_SlumpGraph_BGColor, bg);
    SetControlValue_Int(NumberBox_SlumpGraph_OuterLineThickness, outer);
    SetControlValue_Int(NumberBox_SlumpGraph_InnerLineThickness, inner);
    SetControlValue_Color(ColorButton_SlumpGraph_LineColor, line);
    SetControlValue_Int(NumberBox_SlumpGraph_BonusChipWidth, bonusWidth);
    SetControlValue_Int(NumberBox_SlumpGraph_BonusChipHeight, bonusHeight);
    // Undoes the handler's plus 5: a graph showing 8 bonus rows selects index 3.
    SetControlValue_Int(PopupBox_SlumpGraph_ShowBonusMaxCount, bonusRows - 5);
    const TSlumpGraphTargetBonusType signalKeys[] = {sgtbtSignal_BIG, sgtbtSignal_REG, sgtbtSignal_ART,
                                                     sgtbtSignal_OPT};
    // Only these four signal keys are loaded from the graph. The other chip buttons keep the
    // colours they already show.
    for (int i = 0; i < 4; ++i)
        SetControlValue_Color(BonusChipColorButton(signalKeys[i]), signal[i]);
    SetControlValue_Int(NumberBox_SlumpGraph_GamesChipWidth, gamesWidth);
    SetControlValue_Int(NumberBox_SlumpGraph_GamesChipHeight, gamesHeight);
    SetControlValue_Color(ColorButton_SlumpGraph_NowGamesChipColor, now);
    SetControlValue_Color(ColorButton_SlumpGraph_GamesChipColor, games);
    SetControlValue_Color(ColorButton_SlumpGraph_OtherChipColor, other);
    // Same rule as the bonus rows: 10 games chips selects index 5.
    SetControlValue_Int(PopupBox_SlumpGraph_ShowGamesMaxCount, gamesChips - 5);
    // Assigned only after all the controls hold the graph's values.
    g->SynchronizeLayoutSettingFrame = this;
    g->ReleaseDrawing();
}

// Sets the show-type popup from outside the panel. Through its handler, the value then goes into
// the bound graph, just as the loads in SetTargetSlumpGraph do.
void TFPLE_Sub_SlumpGraphSetting::SetSlumpGraphShowTypeIndex(int index) {
    SetControlValue_Int(PopupBox_SlumpGraph_ShowType, index);
}

// Sets the bonus-type icon switch. Its handler then writes the value to the graph and requests a
// reselect.
void TFPLE_Sub_SlumpGraphSetting::SetBonusTypeIconSwitch(bool on) {
    SetControlValue_Bool(Switch_SlumpGraph_AddInfomation_BonusTypeIcon, on);
}

// Sets the start-games-count switch, with the same write-back and reselect through its handler.
void TFPLE_Sub_SlumpGraphSetting::SetBonusStartGamesCountSwitch(bool on) {
    SetControlValue_Bool(Switch_SlumpGraph_AddInfomation_BonusStartGamesCount, on);
}

// Sets the chain-count switch, which its handler ties to SetUseBonusChainLine.
void TFPLE_Sub_SlumpGraphSetting::SetBonusChainCountSwitch(bool on) {
    SetControlValue_Bool(Switch_SlumpGraph_AddInfomation_BonusChainCount, on);
}

// Passes the page's hold and draw steps on to the bound graph and ignores every other step. With
// no graph bound, nothing happens.
void TFPLE_Sub_SlumpGraphSetting::RunLayoutStep(TLayoutPageStep step) {
    if (!workTargetSlumpGraph)
        return;
    switch (step) {
    case TLayoutPageStep::HoldItemDrawing: workTargetSlumpGraph->HoldDrawing(); break;
    case TLayoutPageStep::DrawHeldItem: workTargetSlumpGraph->ReleaseDrawing(); break;
    default: break;
    }
}
