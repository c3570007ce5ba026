/*
 * Provides the settings frame for the bonus-hit zone list. The constructor builds place and area
 * groups across the top and the column, graph-colour and font groups below. It then wires each
 * control so that a change is written into the bound list at once. The list is held in a QPointer,
 * so once it is deleted every handler sees null and does nothing. Colour buttons and size boxes
 * are wired from small tables of setter member pointers. SetTargetBonusHitZone reads only part of
 * the list's state into the controls. The list calls ShowBonusHitZoneFont to show its font, font
 * choices go through the font-dialog target methods, and the destructor removes the list's pointer
 * back to this frame.
 */
#include "layouteditor/ui/TFPLE_Sub_BonusHitZoneSetting.h"

#include "core/ui/ControlValue.h"
#include "core/ui/EditorDialogs.h"
#include "core/ui/TColorButton.h"
#include "core/ui/TDialog_FontSelect.h"
#include "core/ui/WidgetHelpers.h"
#include "layouteditor/ui/LayoutItemFont.h"
#include "mainwindow/ui/TFPBonusHitGameZone.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

namespace {
// Shown in both font labels until ShowBonusHitZoneFont fills them.
const QString kNoFont = QStringLiteral("---------------");
} // namespace

TFPLE_Sub_BonusHitZoneSetting::TFPLE_Sub_BonusHitZoneSetting(QWidget* parent)
    : TFPLE_SubFrameBase(QStringLiteral("ゾーン情報"), parent) {
    QWidget* area = Rectangle_SettingBase;
    Switch_ShowBonusHitZone =
        NewSwitch(area, QStringLiteral("Switch_ShowBonusHitZone"), QStringLiteral("ゾーン情報を表示する"));
    Switch_ShowBonusHitZone->setChecked(true);
    settingLayout()->addWidget(Switch_ShowBonusHitZone);

    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    QGridLayout* posGrid = nullptr;
    QGroupBox* posGroup = NewGroup(area, QStringLiteral("表示位置"), &posGrid);
    // X runs from -1920 to 1920 and Y from -1200 to 1200, both starting at 0.
    NumberBox_BonusHitZone_PosX = NewNumberBox(posGroup, QStringLiteral("NumberBox_BonusHitZone_PosX"), -1920, 1920, 0);
    NumberBox_BonusHitZone_PosY = NewNumberBox(posGroup, QStringLiteral("NumberBox_BonusHitZone_PosY"), -1200, 1200, 0);
    posGrid->addWidget(NewLabel(posGroup, QStringLiteral("左から")), 0, 0);
    posGrid->addWidget(NumberBox_BonusHitZone_PosX, 0, 1);
    posGrid->addWidget(NewLabel(posGroup, QStringLiteral("上から")), 1, 0);
    posGrid->addWidget(NumberBox_BonusHitZone_PosY, 1, 1);
    top->addWidget(posGroup);

    QGridLayout* areaGrid = nullptr;
    QGroupBox* areaGroup = NewGroup(area, QStringLiteral("表示エリア"), &areaGrid);
    // Width runs from 100 to 700 and height from 24 to 404; each starts at its minimum.
    NumberBox_BonusHitZone_AreaWidth =
        NewNumberBox(areaGroup, QStringLiteral("NumberBox_BonusHitZone_AreaWidth"), 100, 700, 100);
    NumberBox_BonusHitZone_AreaHeight =
        NewNumberBox(areaGroup, QStringLiteral("NumberBox_BonusHitZone_AreaHeight"), 24, 404, 24);
    ColorButton_BonusHitZone_BGColor = NewColorButton(areaGroup, QStringLiteral("ColorButton_BonusHitZone_BGColor"));
    ColorButton_FocusedColor = NewColorButton(areaGroup, QStringLiteral("ColorButton_FocusedColor"));
    Switch_BonusHitZone_UseFrameBoxLine =
        NewSwitch(areaGroup, QStringLiteral("Switch_BonusHitZone_UseFrameBoxLine"), QStringLiteral("枠を表示する"));
    // The frame line and shadow switches start on, matching the show switch.
    Switch_BonusHitZone_UseFrameBoxLine->setChecked(true);
    Switch_BonusHitZone_UseShadowEffect =
        NewSwitch(areaGroup, QStringLiteral("Switch_BonusHitZone_UseShadowEffect"), QStringLiteral("影を付ける"));
    Switch_BonusHitZone_UseShadowEffect->setChecked(true);
    areaGrid->addWidget(NewLabel(areaGroup, QStringLiteral("幅")), 0, 0);
    areaGrid->addWidget(NumberBox_BonusHitZone_AreaWidth, 0, 1);
    areaGrid->addWidget(NewLabel(areaGroup, QStringLiteral("高さ")), 0, 2);
    areaGrid->addWidget(NumberBox_BonusHitZone_AreaHeight, 0, 3);
    areaGrid->addWidget(NewLabel(areaGroup, QStringLiteral("背景色")), 1, 0);
    areaGrid->addWidget(ColorButton_BonusHitZone_BGColor, 1, 1);
    areaGrid->addWidget(NewLabel(areaGroup, QStringLiteral("現在ゾーン色")), 1, 2);
    areaGrid->addWidget(ColorButton_FocusedColor, 1, 3);
    areaGrid->addWidget(Switch_BonusHitZone_UseFrameBoxLine, 2, 0, 1, 2);
    areaGrid->addWidget(Switch_BonusHitZone_UseShadowEffect, 2, 2, 1, 2);
    areaGrid->setColumnStretch(4, 1);
    top->addWidget(areaGroup, 1);
    settingLayout()->addLayout(top);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(8);
    QGridLayout* itemGrid = nullptr;
    QGroupBox* itemGroup = NewGroup(area, QStringLiteral("表示項目"), &itemGrid);
    Switch_ItemDetail_ShowItem_ZoneGames =
        NewSwitch(itemGroup, QStringLiteral("Switch_ItemDetail_ShowItem_ZoneGames"), QStringLiteral("範囲ゲーム数"));
    Switch_ItemDetail_ShowItem_ZoneHitGraph =
        NewSwitch(itemGroup, QStringLiteral("Switch_ItemDetail_ShowItem_ZoneHitGraph"), QStringLiteral("比率グラフ"));
    Switch_ItemDetail_ShowItem_ZoneStayCount =
        NewSwitch(itemGroup, QStringLiteral("Switch_ItemDetail_ShowItem_ZoneStayCount"), QStringLiteral("滞在回数"));
    Switch_ItemDetail_ShowItem_ZoneName =
        NewSwitch(itemGroup, QStringLiteral("Switch_ItemDetail_ShowItem_ZoneName"), QStringLiteral("ゾーン名称"));
    // All four column switches start on, so every column is shown until the user turns one off.
    for (QCheckBox* s : {Switch_ItemDetail_ShowItem_ZoneGames, Switch_ItemDetail_ShowItem_ZoneHitGraph,
                         Switch_ItemDetail_ShowItem_ZoneStayCount, Switch_ItemDetail_ShowItem_ZoneName})
        s->setChecked(true);
    // Column widths: games 60 to 200 (start 60), graph 30 to 200 (start 45), stay count 60 to 300
    // (start 60). Row height runs from 10 to 64.
    NumberBox_ItemDetail_ItemWidth_ZoneGames =
        NewNumberBox(itemGroup, QStringLiteral("NumberBox_ItemDetail_ItemWidth_ZoneGames"), 60, 200, 60);
    NumberBox_ItemDetail_ItemWidth_ZoneHitGraph =
        NewNumberBox(itemGroup, QStringLiteral("NumberBox_ItemDetail_ItemWidth_ZoneHitGraph"), 30, 200, 45);
    NumberBox_ItemDetail_ItemWidth_ZoneStayCount =
        NewNumberBox(itemGroup, QStringLiteral("NumberBox_ItemDetail_ItemWidth_ZoneStayCount"), 60, 300, 60);
    NumberBox_ItemDetail_ItemHeight =
        NewNumberBox(itemGroup, QStringLiteral("NumberBox_ItemDetail_ItemHeight"), 10, 64, 10);
    itemGrid->addWidget(Switch_ItemDetail_ShowItem_ZoneGames, 0, 0);
    itemGrid->addWidget(NewLabel(itemGroup, QStringLiteral("項目幅")), 0, 1);
    itemGrid->addWidget(NumberBox_ItemDetail_ItemWidth_ZoneGames, 0, 2);
    itemGrid->addWidget(Switch_ItemDetail_ShowItem_ZoneHitGraph, 1, 0);
    itemGrid->addWidget(NewLabel(itemGroup, QStringLiteral("項目幅")), 1, 1);
    itemGrid->addWidget(NumberBox_ItemDetail_ItemWidth_ZoneHitGraph, 1, 2);
    itemGrid->addWidget(Switch_ItemDetail_ShowItem_ZoneStayCount, 2, 0);
    itemGrid->addWidget(NewLabel(itemGroup, QStringLiteral("項目幅")), 2, 1);
    itemGrid->addWidget(NumberBox_ItemDetail_ItemWidth_ZoneStayCount, 2, 2);
    itemGrid->addWidget(Switch_ItemDetail_ShowItem_ZoneName, 3, 0);
    // The height box sits in column 2, under the width boxes, with its label in column 0.
    itemGrid->addWidget(NewLabel(itemGroup, QStringLiteral("項目高さ")), 4, 0);
    itemGrid->addWidget(NumberBox_ItemDetail_ItemHeight, 4, 2);
    middle->addWidget(itemGroup);

    auto* rightColumn = new QVBoxLayout;
    QGridLayout* graphGrid = nullptr;
    QGroupBox* graphGroup = NewGroup(area, QStringLiteral("比率グラフ設定"), &graphGrid);
    ColorButton_GraphBaseColor = NewColorButton(graphGroup, QStringLiteral("ColorButton_GraphBaseColor"));
    ColorButton_GraphColor1 = NewColorButton(graphGroup, QStringLiteral("ColorButton_GraphColor1"));
    ColorButton_GraphColor2 = NewColorButton(graphGroup, QStringLiteral("ColorButton_GraphColor2"));
    graphGrid->addWidget(NewLabel(graphGroup, QStringLiteral("基本色")), 0, 0);
    graphGrid->addWidget(ColorButton_GraphBaseColor, 0, 1);
    graphGrid->addWidget(NewLabel(graphGroup, QStringLiteral("ゾーン当選")), 1, 0);
    graphGrid->addWidget(ColorButton_GraphColor1, 1, 1);
    graphGrid->addWidget(NewLabel(graphGroup, QStringLiteral("ゾーン通過")), 2, 0);
    graphGrid->addWidget(ColorButton_GraphColor2, 2, 1);
    graphGrid->setColumnStretch(2, 1);
    rightColumn->addWidget(graphGroup);

    QGridLayout* fontGrid = nullptr;
    QGroupBox* fontGroup = NewGroup(area, QStringLiteral("表示フォント"), &fontGrid);
    Label_BonusHitZone_FontName_Value =
        NewLabel(fontGroup, kNoFont, QStringLiteral("Label_BonusHitZone_FontName_Value"));
    // Plain text, so a font family name is never read as rich text.
    Label_BonusHitZone_FontName_Value->setTextFormat(Qt::PlainText);
    Label_BonusHitZone_FontSize_Value =
        NewLabel(fontGroup, kNoFont, QStringLiteral("Label_BonusHitZone_FontSize_Value"));
    Label_BonusHitZone_FontSize_Value->setTextFormat(Qt::PlainText);
    Button_BonusHitZone_FontSelect =
        NewButton(fontGroup, QStringLiteral("Button_BonusHitZone_FontSelect"), QStringLiteral("フォント選択"));
    fontGrid->addWidget(NewLabel(fontGroup, QStringLiteral("フォント名：")), 0, 0);
    fontGrid->addWidget(Label_BonusHitZone_FontName_Value, 0, 1);
    fontGrid->addWidget(NewLabel(fontGroup, QStringLiteral("サイズ：")), 1, 0);
    fontGrid->addWidget(Label_BonusHitZone_FontSize_Value, 1, 1);
    fontGrid->addWidget(Button_BonusHitZone_FontSelect, 2, 0, 1, 2, Qt::AlignLeft);
    fontGrid->setColumnStretch(1, 1);
    rightColumn->addWidget(fontGroup);
    middle->addLayout(rightColumn, 1);
    settingLayout()->addLayout(middle);

    // Only visibility changes here. No shadow refresh follows, unlike in the background frame.
    connect(Switch_ShowBonusHitZone, &QCheckBox::toggled, this, [this](bool on) {
        if (workBonusHitZone)
            workBonusHitZone->setVisible(on);
    });
    connect(NumberBox_BonusHitZone_PosX, &QSpinBox::valueChanged, this, &TFPLE_Sub_BonusHitZoneSetting::PositionChange);
    connect(NumberBox_BonusHitZone_PosY, &QSpinBox::valueChanged, this, &TFPLE_Sub_BonusHitZoneSetting::PositionChange);
    connect(NumberBox_BonusHitZone_AreaWidth, &QSpinBox::valueChanged, this,
            &TFPLE_Sub_BonusHitZoneSetting::SizeChange);
    connect(NumberBox_BonusHitZone_AreaHeight, &QSpinBox::valueChanged, this,
            &TFPLE_Sub_BonusHitZoneSetting::SizeChange);
    connect(Switch_BonusHitZone_UseFrameBoxLine, &QCheckBox::toggled, this, [this](bool on) {
        // The switch maps to a stroke thickness of 1 or 0.
        if (workBonusHitZone)
            workBonusHitZone->SetFrameStrokeThickness(on ? 1 : 0);
    });
    connect(Switch_BonusHitZone_UseShadowEffect, &QCheckBox::toggled, this, [this](bool on) {
        if (workBonusHitZone)
            workBonusHitZone->SetShadowEnabled(on);
    });
    // Each colour button and what it sets in the list.
    const struct {
        TColorButton* button;
        void (TFPBonusHitGameZone::*set)(QRgb);
    } colours[] = {
        {ColorButton_BonusHitZone_BGColor, &TFPBonusHitGameZone::SetFrameBackColor},
        {ColorButton_FocusedColor, &TFPBonusHitGameZone::SetItemFocusedColor},
        {ColorButton_GraphBaseColor, &TFPBonusHitGameZone::SetGraphBaseColorToDetail},
        {ColorButton_GraphColor1, &TFPBonusHitGameZone::SetGraphColor1ToDetail},
        {ColorButton_GraphColor2, &TFPBonusHitGameZone::SetGraphColor2ToDetail},
    };
    // Each lambda captures its member pointer by value, so it stays valid after the local table is
    // gone. The list is checked when the signal arrives, not when the connection is made.
    for (const auto& c : colours)
        connect(c.button, &TColorButton::colorChanged, this, [this, set = c.set](TAlphaColor color) {
            if (workBonusHitZone)
                (workBonusHitZone->*set)(color);
        });
    // All four switches share one handler, which always sends the state of every column together.
    for (QCheckBox* s : {Switch_ItemDetail_ShowItem_ZoneGames, Switch_ItemDetail_ShowItem_ZoneHitGraph,
                         Switch_ItemDetail_ShowItem_ZoneStayCount, Switch_ItemDetail_ShowItem_ZoneName})
        connect(s, &QCheckBox::toggled, this, &TFPLE_Sub_BonusHitZoneSetting::ShowItemChange);
    const struct {
        QSpinBox* box;
        void (TFPBonusHitGameZone::*set)(int);
    } sizes[] = {
        {NumberBox_ItemDetail_ItemWidth_ZoneGames, &TFPBonusHitGameZone::SetItemAreaWidth_ZoneGames},
        {NumberBox_ItemDetail_ItemWidth_ZoneHitGraph, &TFPBonusHitGameZone::SetItemAreaWidth_ZoneHitGraph},
        {NumberBox_ItemDetail_ItemWidth_ZoneStayCount, &TFPBonusHitGameZone::SetItemAreaWidth_ZoneStayCount},
        {NumberBox_ItemDetail_ItemHeight, &TFPBonusHitGameZone::SetItemHeight},
    };
    // Same pattern as the colours: each box calls its own int setter on the list, if one is bound.
    for (const auto& s : sizes)
        connect(s.box, &QSpinBox::valueChanged, this, [this, set = s.set](int value) {
            if (workBonusHitZone)
                (workBonusHitZone->*set)(value);
        });
    connect(Button_BonusHitZone_FontSelect, &QPushButton::clicked, this,
            &TFPLE_Sub_BonusHitZoneSetting::Button_BonusHitZone_FontSelectClick);
    // The frame stays open once bound: it cannot be folded.
    SpeedButton_OpenClose->hide();
    // With the fold button hidden, SetTargetBonusHitZone is the only thing that opens the frame.
    SetOpen(false);
}

// The back-pointer is cleared only while it still names this frame, so a pointer set by another
// frame stays in place.
TFPLE_Sub_BonusHitZoneSetting::~TFPLE_Sub_BonusHitZoneSetting() {
    if (workBonusHitZone && workBonusHitZone->SynchronizeLayoutSettingFrame == this)
        workBonusHitZone->SynchronizeLayoutSettingFrame = nullptr;
}

TFPBonusHitGameZone* TFPLE_Sub_BonusHitZoneSetting::NowTargetBonusHitZone() const { return workBonusHitZone; }

// Passing null unbinds the frame and leaves the controls and the open state as they were. Size,
// frame line, shadow, columns, item sizes and the other colours are not read from the list.
void TFPLE_Sub_BonusHitZoneSetting::SetTargetBonusHitZone(TFPBonusHitGameZone* TargetBonusHitZone) {
    workBonusHitZone = TargetBonusHitZone;
    if (!workBonusHitZone)
        return;
    SetControlValue_Bool(Switch_ShowBonusHitZone, workBonusHitZone->isVisible());
    const QPointF pos = workBonusHitZone->pos();
    SetControlValue_Float(NumberBox_BonusHitZone_PosX, float(pos.x()));
    SetControlValue_Float(NumberBox_BonusHitZone_PosY, float(pos.y()));
    SetControlValue_Color(ColorButton_BonusHitZone_BGColor, workBonusHitZone->FrameBackColor());
    // Gives the list a pointer back to this frame, which the destructor removes again.
    workBonusHitZone->SynchronizeLayoutSettingFrame = this;
    SetOpen(true);
}

// Serves both position boxes and reads both, so the list goes to the full (X, Y) pair.
void TFPLE_Sub_BonusHitZoneSetting::PositionChange() {
    if (!workBonusHitZone)
        return;
    workBonusHitZone->setPos(NumberBox_BonusHitZone_PosX->value(), NumberBox_BonusHitZone_PosY->value());
    ReselectLayoutItem();
}

// Serves both size boxes and reads both; the selection is redone after resizing.
void TFPLE_Sub_BonusHitZoneSetting::SizeChange() {
    if (!workBonusHitZone)
        return;
    workBonusHitZone->SetSize(
        QSizeF(NumberBox_BonusHitZone_AreaWidth->value(), NumberBox_BonusHitZone_AreaHeight->value()));
    ReselectLayoutItem();
}

// Turning off only the graph column, for example, sends (true, false, true, true).
void TFPLE_Sub_BonusHitZoneSetting::ShowItemChange() {
    if (!workBonusHitZone)
        return;
    workBonusHitZone->SetItemShowDetail(
        Switch_ItemDetail_ShowItem_ZoneGames->isChecked(), Switch_ItemDetail_ShowItem_ZoneHitGraph->isChecked(),
        Switch_ItemDetail_ShowItem_ZoneStayCount->isChecked(), Switch_ItemDetail_ShowItem_ZoneName->isChecked());
}

// The dialog is opened only when a list is bound. It receives the frame itself, which implements
// the font-dialog target methods below.
void TFPLE_Sub_BonusHitZoneSetting::Button_BonusHitZone_FontSelectClick() {
    if (workBonusHitZone)
        Dialog_FontSelect()->OpenDialog2(this);
}

// Fills both labels from the font: the family through ShownFontName and the size through
// ItemFontSizeText.
void TFPLE_Sub_BonusHitZoneSetting::ShowBonusHitZoneFont(const QFont& font) {
    Label_BonusHitZone_FontName_Value->setText(ShownFontName(font.family()));
    Label_BonusHitZone_FontSize_Value->setText(ItemFontSizeText(font));
}

// Returns an empty TLayoutFont when nothing is bound. Otherwise it combines the list's item font
// and font colour into one value.
TLayoutFont TFPLE_Sub_BonusHitZoneSetting::ItemLayoutFont() const {
    if (!workBonusHitZone)
        return {};
    return LayoutFontOfItemFont(workBonusHitZone->ItemFont(), workBonusHitZone->ItemFontColor());
}

// Font and colour are set on the list in two separate calls.
void TFPLE_Sub_BonusHitZoneSetting::SetItemLayoutFont(const TLayoutFont& font) {
    if (!workBonusHitZone)
        return;
    workBonusHitZone->SetItemFont(ItemFontOfLayoutFont(font));
    workBonusHitZone->SetItemFontColor(font.color);
}

QGraphicsObject* TFPLE_Sub_BonusHitZoneSetting::LayoutItem() const { return workBonusHitZone; }

// Returns a default QFont when nothing is bound.
QFont TFPLE_Sub_BonusHitZoneSetting::FontDialogFont() const {
    return workBonusHitZone ? workBonusHitZone->ItemFont() : QFont();
}

TAlphaColor TFPLE_Sub_BonusHitZoneSetting::FontDialogFontColor() const {
    return workBonusHitZone ? workBonusHitZone->ItemFontColor() : 0xFF000000u;
}

// The colour is applied only when withColor is set; otherwise the list keeps its current font
// colour.
void TFPLE_Sub_BonusHitZoneSetting::ApplyFontDialogFont(const QFont& font, TAlphaColor color, bool withColor) {
    if (!workBonusHitZone)
        return;
    workBonusHitZone->SetItemFont(font);
    if (withColor)
        workBonusHitZone->SetItemFontColor(color);
}
