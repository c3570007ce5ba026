/*
 * Builds the page of the text information box's position, background area and font, and pushes
 * each control change straight into the bound box. Every handler checks the QPointer
 * workTextInfomation first, so before binding, or after the box is destroyed, the controls change
 * only themselves. SetTargetTextInfomation binds the box, fills the controls, registers the page
 * as the box's SynchronizeLayoutSettingFrame and opens the page; the box then reports font changes
 * through ShowTextInfomationFont. Font choices go through the shared font dialog, which reads and
 * writes the box through the IFontDialogTarget methods at the end.
 */
#include "layouteditor/ui/TFPLE_Sub_TextInfomationSetting.h"

#include "core/ui/ControlValue.h"
#include "core/ui/EditorDialogs.h"
#include "core/ui/TColorButton.h"
#include "core/ui/TDialog_FontSelect.h"
#include "core/ui/WidgetHelpers.h"
#include "layouteditor/ui/LayoutItemFont.h"
#include "mainwindow/ui/TFPTextInfomation.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace {
// Shown in both font labels until a box is bound and its font read.
const QString kNoFont = QStringLiteral("---------------");
} // namespace

TFPLE_Sub_TextInfomationSetting::TFPLE_Sub_TextInfomationSetting(QWidget* parent)
    : TFPLE_SubFrameBase(QStringLiteral("文字情報"), parent) {
    // Every group hangs off the base frame's setting area; the row of three groups goes into
    // settingLayout below the visibility switch.
    QWidget* area = Rectangle_SettingBase;
    Switch_ShowTextInfomation =
        NewSwitch(area, QStringLiteral("Switch_ShowTextInfomation"), QStringLiteral("文字情報を表示する"));
    Switch_ShowTextInfomation->setChecked(true);
    settingLayout()->addWidget(Switch_ShowTextInfomation);

    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    QGridLayout* posGrid = nullptr;
    QGroupBox* posGroup = NewGroup(area, QStringLiteral("表示位置"), &posGrid);
    // X accepts -1920 to 1920 and Y -1200 to 1200, so the box may sit partly off either edge; 750
    // and 550 are only the starting values before a box is bound.
    NumberBox_TextInfomation_PosX =
        NewNumberBox(posGroup, QStringLiteral("NumberBox_TextInfomation_PosX"), -1920, 1920, 750);
    NumberBox_TextInfomation_PosY =
        NewNumberBox(posGroup, QStringLiteral("NumberBox_TextInfomation_PosY"), -1200, 1200, 550);
    posGrid->addWidget(NewLabel(posGroup, QStringLiteral("左から")), 0, 0);
    posGrid->addWidget(NumberBox_TextInfomation_PosX, 0, 1);
    posGrid->addWidget(NewLabel(posGroup, QStringLiteral("上から")), 1, 0);
    posGrid->addWidget(NumberBox_TextInfomation_PosY, 1, 1);
    row->addWidget(posGroup);

    QGridLayout* areaGrid = nullptr;
    QGroupBox* areaGroup = NewGroup(area, QStringLiteral("表示エリア"), &areaGrid);
    ColorButton_TextInfomation_BGColor =
        NewColorButton(areaGroup, QStringLiteral("ColorButton_TextInfomation_BGColor"));
    Switch_TextInfomation_UseFrameBoxLine =
        NewSwitch(areaGroup, QStringLiteral("Switch_TextInfomation_UseFrameBoxLine"), QStringLiteral("枠を表示する"));
    Switch_TextInfomation_UseFrameBoxLine->setChecked(true);
    Switch_TextInfomation_UseShadowEffect =
        NewSwitch(areaGroup, QStringLiteral("Switch_TextInfomation_UseShadowEffect"), QStringLiteral("影を付ける"));
    Switch_TextInfomation_UseShadowEffect->setChecked(true);
    areaGrid->addWidget(NewLabel(areaGroup, QStringLiteral("背景色")), 0, 0);
    areaGrid->addWidget(ColorButton_TextInfomation_BGColor, 0, 1);
    areaGrid->addWidget(Switch_TextInfomation_UseFrameBoxLine, 1, 0, 1, 2);
    areaGrid->addWidget(Switch_TextInfomation_UseShadowEffect, 2, 0, 1, 2);
    row->addWidget(areaGroup);

    QGridLayout* fontGrid = nullptr;
    QGroupBox* fontGroup = NewGroup(area, QStringLiteral("表示フォント"), &fontGrid);
    Label_TextInfomation_FontName_Value =
        NewLabel(fontGroup, kNoFont, QStringLiteral("Label_TextInfomation_FontName_Value"));
    // Plain text keeps a font family name from being taken as rich text markup.
    Label_TextInfomation_FontName_Value->setTextFormat(Qt::PlainText);
    Label_TextInfomation_FontSize_Value =
        NewLabel(fontGroup, kNoFont, QStringLiteral("Label_TextInfomation_FontSize_Value"));
    Label_TextInfomation_FontSize_Value->setTextFormat(Qt::PlainText);
    Button_TextInfomation_FontSelect =
        NewButton(fontGroup, QStringLiteral("Button_TextInfomation_FontSelect"), QStringLiteral("フォント選択"));
    fontGrid->addWidget(NewLabel(fontGroup, QStringLiteral("フォント名：")), 0, 0);
    fontGrid->addWidget(Label_TextInfomation_FontName_Value, 0, 1);
    fontGrid->addWidget(NewLabel(fontGroup, QStringLiteral("サイズ：")), 1, 0);
    fontGrid->addWidget(Label_TextInfomation_FontSize_Value, 1, 1);
    fontGrid->addWidget(Button_TextInfomation_FontSelect, 2, 0, 1, 2, Qt::AlignLeft);
    fontGrid->setColumnStretch(1, 1);
    // The font group alone takes the stretch, so a long family name widens it rather than the
    // position and area groups.
    row->addWidget(fontGroup, 1);
    settingLayout()->addLayout(row);

    connect(Switch_ShowTextInfomation, &QCheckBox::toggled, this, [this](bool on) {
        if (workTextInfomation)
            workTextInfomation->setVisible(on);
    });
    connect(NumberBox_TextInfomation_PosX, &QSpinBox::valueChanged, this,
            &TFPLE_Sub_TextInfomationSetting::PositionChange);
    connect(NumberBox_TextInfomation_PosY, &QSpinBox::valueChanged, this,
            &TFPLE_Sub_TextInfomationSetting::PositionChange);
    connect(ColorButton_TextInfomation_BGColor, &TColorButton::colorChanged, this, [this](TAlphaColor c) {
        if (workTextInfomation)
            workTextInfomation->SetFrameBGColor(c);
    });
    // The frame line has no thickness control of its own: checked gives the box a stroke of 1,
    // unchecked 0.
    connect(Switch_TextInfomation_UseFrameBoxLine, &QCheckBox::toggled, this, [this](bool on) {
        if (workTextInfomation)
            workTextInfomation->SetFrameStrokeThickness(on ? 1 : 0);
    });
    connect(Switch_TextInfomation_UseShadowEffect, &QCheckBox::toggled, this, [this](bool on) {
        if (workTextInfomation)
            workTextInfomation->SetShadowEnabled(on);
    });
    connect(Button_TextInfomation_FontSelect, &QPushButton::clicked, this,
            &TFPLE_Sub_TextInfomationSetting::Button_TextInfomation_FontSelectClick);
    // Closed until bound.
    SetOpen(false);
}

// Clears the box's back-pointer only while it still names this page, so a page bound to the same
// box later keeps its link; the QPointer is null once the box is gone.
TFPLE_Sub_TextInfomationSetting::~TFPLE_Sub_TextInfomationSetting() {
    if (workTextInfomation && workTextInfomation->SynchronizeLayoutSettingFrame == this)
        workTextInfomation->SynchronizeLayoutSettingFrame = nullptr;
}

TFPTextInfomation* TFPLE_Sub_TextInfomationSetting::NowTargetTextInfomation() const { return workTextInfomation; }

// A null target only nulls the stored pointer: the controls keep their values and the page stays
// open or closed as it was.
void TFPLE_Sub_TextInfomationSetting::SetTargetTextInfomation(TFPTextInfomation* TargetTextInfomation) {
    workTextInfomation = TargetTextInfomation;
    if (!workTextInfomation)
        return;
    SetControlValue_Bool(Switch_ShowTextInfomation, workTextInfomation->isVisible());
    // The position is passed as floating point through SetControlValue_Float into the integer spin
    // boxes.
    const QPointF pos = workTextInfomation->pos();
    SetControlValue_Float(NumberBox_TextInfomation_PosX, float(pos.x()));
    SetControlValue_Float(NumberBox_TextInfomation_PosY, float(pos.y()));
    SetControlValue_Color(ColorButton_TextInfomation_BGColor, workTextInfomation->FrameBGColor());
    ShowTextInfomationFont(workTextInfomation->ItemFont());
    // Registering makes the box call this page back, for example ShowTextInfomationFont when its
    // font changes.
    workTextInfomation->SynchronizeLayoutSettingFrame = this;
    SetOpen(true);
}

// Both boxes feed this one handler, so changing X alone still takes Y from its box: X 800 with Y
// 550 puts the box at (800, 550). ReselectLayoutItem then re-targets the selection on the moved
// box.
void TFPLE_Sub_TextInfomationSetting::PositionChange() {
    if (!workTextInfomation)
        return;
    workTextInfomation->setPos(NumberBox_TextInfomation_PosX->value(), NumberBox_TextInfomation_PosY->value());
    ReselectLayoutItem();
}

// The dialog gets this page as its target and works on the box through FontDialogFont,
// FontDialogFontColor and ApplyFontDialogFont; with no box bound the button does nothing.
void TFPLE_Sub_TextInfomationSetting::Button_TextInfomation_FontSelectClick() {
    if (workTextInfomation)
        Dialog_FontSelect()->OpenDialog2(this);
}

void TFPLE_Sub_TextInfomationSetting::ShowTextInfomationFont(const QFont& font) {
    Label_TextInfomation_FontName_Value->setText(ShownFontName(font.family()));
    Label_TextInfomation_FontSize_Value->setText(ItemFontSizeText(font));
}

// Converts the box's font and colour into the layout file's font form; an unbound page returns a
// default-constructed TLayoutFont.
TLayoutFont TFPLE_Sub_TextInfomationSetting::ItemLayoutFont() const {
    if (!workTextInfomation)
        return {};
    return LayoutFontOfItemFont(workTextInfomation->ItemFont(), workTextInfomation->ItemFontColor());
}

// The reverse of ItemLayoutFont: font and colour are both written, whereas ApplyFontDialogFont may
// leave the colour alone.
void TFPLE_Sub_TextInfomationSetting::SetItemLayoutFont(const TLayoutFont& font) {
    if (!workTextInfomation)
        return;
    workTextInfomation->SetItemFont(ItemFontOfLayoutFont(font));
    workTextInfomation->SetItemFontColor(font.color);
}

QGraphicsObject* TFPLE_Sub_TextInfomationSetting::LayoutItem() const { return workTextInfomation; }

QFont TFPLE_Sub_TextInfomationSetting::FontDialogFont() const {
    return workTextInfomation ? workTextInfomation->ItemFont() : QFont();
}

// Without a box the dialog still gets a colour, this fixed value, next to a default QFont.
TAlphaColor TFPLE_Sub_TextInfomationSetting::FontDialogFontColor() const {
    return workTextInfomation ? workTextInfomation->ItemFontColor() : 0xFF000000u;
}

// withColor false leaves the box's current font colour, so only the font changes.
void TFPLE_Sub_TextInfomationSetting::ApplyFontDialogFont(const QFont& font, TAlphaColor color, bool withColor) {
    if (!workTextInfomation)
        return;
    workTextInfomation->SetItemFont(font);
    if (withColor)
        workTextInfomation->SetItemFontColor(color);
}
