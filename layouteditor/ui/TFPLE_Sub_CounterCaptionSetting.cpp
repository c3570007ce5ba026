/*
 * Builds and runs the caption property frame. BuildControls creates every control, and
 * ConnectHandlers then ties each one to a setter on the bound caption, so a change is written at
 * once and each handler does nothing while no caption is bound. SetTargetCaptionLabel binds a
 * caption, reads its look back into the controls through GetCounterCaptionSettingFromCaptionLabel
 * and opens the frame. Size is the subtle part: with auto-resize on, the caption's own size wins
 * and the area boxes only mirror it, so every change that can alter the text's size ends in
 * ReapplyAutoResize. Fonts reach the caption through a TCaptionLabelFontTarget for the dialog and
 * through the TLayoutFont pair for the layout file.
 */
#include "layouteditor/ui/TFPLE_Sub_CounterCaptionSetting.h"

#include "core/ui/ControlValue.h"
#include "core/ui/EditorDialogs.h"
#include "core/ui/TColorButton.h"
#include "core/ui/TComboTrackBar.h"
#include "core/ui/TDialog_FontSelect.h"
#include "core/ui/TTypedLengthValidator.h"
#include "core/ui/WidgetHelpers.h"
#include "layouteditor/ui/LayoutItemFont.h"
#include "layouteditor/ui/TCaptionLabelFontTarget.h"
#include "mainwindow/CaptionLabelText.h"
#include "mainwindow/DisplayItemLook.h"
#include "mainwindow/ui/TFPCaptionLabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>
#include <cmath>

namespace {
// The user's caption text: what may be typed (a longer stored text is kept).
constexpr int kChangeTextTypedLength = 20;

// Items 0 to 5 in order, so a popup's index is the value itself; the thickness and margin handlers
// pass the index straight to the caption.
QStringList ZeroToFive() {
    return {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
            QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")};
}

// The alignment popups list left (top), centre, right (bottom).
constexpr TTextAlign kAlignOfIndex[] = {TTextAlign::Leading, TTextAlign::Center, TTextAlign::Trailing};

// Clamps first, so the -1 a popup reports with no current item maps to Leading, and any index
// above 2 maps to Trailing.
TTextAlign AlignOfIndex(int index) { return kAlignOfIndex[std::clamp(index, 0, 2)]; }

// The inverse of AlignOfIndex. A value outside the three enumerators falls through to 0, the left
// or top item.
int IndexOfAlign(TTextAlign align) {
    switch (align) {
    case TTextAlign::Leading: return 0;
    case TTextAlign::Center: return 1;
    case TTextAlign::Trailing: return 2;
    }
    return 0;
}
} // namespace

TFPLE_Sub_CounterCaptionSetting::TFPLE_Sub_CounterCaptionSetting(QWidget* parent)
    : TFPLE_SubFrameBase(QStringLiteral("カウンタ名称"), parent) {
    // Builds before connecting, because the handlers need the controls to exist, and the defaults
    // set while building reach no handler.
    BuildControls();
    ConnectHandlers();
    // Closed until its binding opens it.
    SetOpen(false);
}

TFPLE_Sub_CounterCaptionSetting::~TFPLE_Sub_CounterCaptionSetting() = default;

// Creates the controls top to bottom in the order they are shown, with their ranges and defaults;
// it touches no caption.
void TFPLE_Sub_CounterCaptionSetting::BuildControls() {
    QWidget* area = Rectangle_SettingBase;

    Switch_ShowCounterCaption =
        NewSwitch(area, QStringLiteral("Switch_ShowCounterCaption"), QStringLiteral("カウンタ名称を表示する"));
    // Visible by default; this is set before ConnectHandlers, so no caption is touched here.
    Switch_ShowCounterCaption->setChecked(true);
    settingLayout()->addWidget(Switch_ShowCounterCaption);

    // Where and how large.
    auto* placeRow = new QHBoxLayout;
    QGridLayout* posGrid = nullptr;
    QGroupBox* posGroup = NewGroup(area, QStringLiteral("表示位置"), &posGrid);
    // Positions run from -1920 to 1920 across and from -1200 to 1200 down, starting at 0.
    NumberBox_Caption_PosX = NewNumberBox(posGroup, QStringLiteral("NumberBox_Caption_PosX"), -1920, 1920, 0);
    NumberBox_Caption_PosY = NewNumberBox(posGroup, QStringLiteral("NumberBox_Caption_PosY"), -1200, 1200, 0);
    posGrid->addWidget(NewLabel(posGroup, QStringLiteral("左から")), 0, 0);
    posGrid->addWidget(NumberBox_Caption_PosX, 0, 1);
    posGrid->addWidget(NewLabel(posGroup, QStringLiteral("上から")), 0, 2);
    posGrid->addWidget(NumberBox_Caption_PosY, 0, 3);
    placeRow->addWidget(posGroup);
    QGridLayout* areaGrid = nullptr;
    QGroupBox* areaGroup = NewGroup(area, QStringLiteral("表示エリア"), &areaGrid);
    // The area is at least 8 px each way, and 80 by 21 until a caption is read in.
    NumberBox_Caption_AreaWidth = NewNumberBox(areaGroup, QStringLiteral("NumberBox_Caption_AreaWidth"), 8, 1920, 80);
    NumberBox_Caption_AreaHeight = NewNumberBox(areaGroup, QStringLiteral("NumberBox_Caption_AreaHeight"), 8, 1200, 21);
    Switch_Caption_AutoResize =
        NewSwitch(areaGroup, QStringLiteral("Switch_Caption_AutoResize"), QStringLiteral("自動リサイズ"));
    // On by default, but set before ConnectHandlers, so the area boxes stay enabled until the
    // switch handler first runs.
    Switch_Caption_AutoResize->setChecked(true);
    areaGrid->addWidget(NewLabel(areaGroup, QStringLiteral("幅")), 0, 0);
    areaGrid->addWidget(NumberBox_Caption_AreaWidth, 0, 1);
    areaGrid->addWidget(NewLabel(areaGroup, QStringLiteral("高さ")), 0, 2);
    areaGrid->addWidget(NumberBox_Caption_AreaHeight, 0, 3);
    areaGrid->addWidget(Switch_Caption_AutoResize, 0, 4);
    placeRow->addWidget(areaGroup);
    placeRow->addStretch(1);
    settingLayout()->addLayout(placeRow);

    // Surface, frame line and rotation.
    auto* lookGrid = new QGridLayout;
    lookGrid->setHorizontalSpacing(10);
    ColorButton_Caption_BGColor = NewColorButton(area, QStringLiteral("ColorButton_Caption_BGColor"));
    Switch_Caption_UseShadowEffect =
        NewSwitch(area, QStringLiteral("Switch_Caption_UseShadowEffect"), QStringLiteral("影を付ける"));
    PopupBox_Caption_FrameBoxLine_Thickness =
        NewPopupBox(area, QStringLiteral("PopupBox_Caption_FrameBoxLine_Thickness"), ZeroToFive());
    ColorButton_Caption_FrameBoxLine_LineColor =
        NewColorButton(area, QStringLiteral("ColorButton_Caption_FrameBoxLine_LineColor"));
    // Rotation in whole degrees from -180 to 180, with no caption text on the bar.
    ComboTrackBar_Caption_RotateAngle = new TComboTrackBar(QString(), -180, 180, area);
    Register(ComboTrackBar_Caption_RotateAngle, QStringLiteral("ComboTrackBar_Caption_RotateAngle"));
    // The item order must follow TCaptionLabelFrameRotateReferencePoint, because the handler casts
    // the index to it and GetCounterCaptionSettingFromCaptionLabel casts it back.
    PopupBox_Caption_RotateAngleBasePoint =
        NewPopupBox(area, QStringLiteral("PopupBox_Caption_RotateAngleBasePoint"),
                    {QStringLiteral("中央基準"), QStringLiteral("左上基準"), QStringLiteral("右上基準"),
                     QStringLiteral("右下基準"), QStringLiteral("左下基準")});
    lookGrid->addWidget(NewLabel(area, QStringLiteral("背景色")), 0, 0);
    lookGrid->addWidget(ColorButton_Caption_BGColor, 0, 1);
    lookGrid->addWidget(Switch_Caption_UseShadowEffect, 0, 2);
    lookGrid->addWidget(NewLabel(area, QStringLiteral("外枠線太さ")), 0, 3);
    lookGrid->addWidget(PopupBox_Caption_FrameBoxLine_Thickness, 0, 4);
    lookGrid->addWidget(NewLabel(area, QStringLiteral("外枠線色")), 0, 5);
    lookGrid->addWidget(ColorButton_Caption_FrameBoxLine_LineColor, 0, 6);
    lookGrid->addWidget(NewLabel(area, QStringLiteral("傾き")), 1, 0);
    // On the second row, the rotation bar spans columns 1 to 4 and the base-point popup spans
    // columns 5 and 6.
    lookGrid->addWidget(ComboTrackBar_Caption_RotateAngle, 1, 1, 1, 4);
    lookGrid->addWidget(PopupBox_Caption_RotateAngleBasePoint, 1, 5, 1, 2);
    // The empty column 7 takes the spare width, which keeps the controls packed to the left.
    lookGrid->setColumnStretch(7, 1);
    settingLayout()->addLayout(lookGrid);

    // The text: font, alignment, outline and margin.
    QGridLayout* fontGrid = nullptr;
    QGroupBox* fontGroup = NewGroup(area, QStringLiteral("表示フォント"), &fontGrid);
    Button_Caption_FontSelect =
        NewButton(fontGroup, QStringLiteral("Button_Caption_FontSelect"), QStringLiteral("フォント選択"));
    // The dashes stand until ShowCaptionFont fills in the name and size.
    Label_Caption_FontName_Value =
        NewLabel(fontGroup, QStringLiteral("---------------"), QStringLiteral("Label_Caption_FontName_Value"));
    Label_Caption_FontSize_Value =
        NewLabel(fontGroup, QStringLiteral("---------------"), QStringLiteral("Label_Caption_FontSize_Value"));
    // The family comes from the layout file.
    Label_Caption_FontName_Value->setTextFormat(Qt::PlainText);
    Label_Caption_FontSize_Value->setTextFormat(Qt::PlainText);
    // Both alignment popups list their items in kAlignOfIndex order.
    PopupBox_Caption_FontHorz =
        NewPopupBox(fontGroup, QStringLiteral("PopupBox_Caption_FontHorz"),
                    {QStringLiteral("左揃え"), QStringLiteral("中央"), QStringLiteral("右揃え")});
    PopupBox_Caption_FontVert =
        NewPopupBox(fontGroup, QStringLiteral("PopupBox_Caption_FontVert"),
                    {QStringLiteral("上揃え"), QStringLiteral("中央"), QStringLiteral("下揃え")});
    fontGrid->addWidget(Button_Caption_FontSelect, 0, 0);
    fontGrid->addWidget(NewLabel(fontGroup, QStringLiteral("フォント名：")), 0, 1);
    fontGrid->addWidget(Label_Caption_FontName_Value, 0, 2);
    fontGrid->addWidget(NewLabel(fontGroup, QStringLiteral("サイズ：")), 0, 3);
    fontGrid->addWidget(Label_Caption_FontSize_Value, 0, 4);
    fontGrid->addWidget(NewLabel(fontGroup, QStringLiteral("水平位置")), 1, 1);
    fontGrid->addWidget(PopupBox_Caption_FontHorz, 1, 2);
    fontGrid->addWidget(NewLabel(fontGroup, QStringLiteral("垂直位置")), 1, 3);
    fontGrid->addWidget(PopupBox_Caption_FontVert, 1, 4);
    fontGrid->setColumnStretch(5, 1);
    settingLayout()->addWidget(fontGroup);

    auto* textRow = new QHBoxLayout;
    QGridLayout* borderGrid = nullptr;
    QGroupBox* borderGroup = NewGroup(area, QStringLiteral("文字縁取り"), &borderGrid);
    PopupBox_Caption_Font_Border_Thickness =
        NewPopupBox(borderGroup, QStringLiteral("PopupBox_Caption_Font_Border_Thickness"), ZeroToFive());
    ColorButton_Caption_Font_Border_Color =
        NewColorButton(borderGroup, QStringLiteral("ColorButton_Caption_Font_Border_Color"));
    ColorButton_Caption_Font_Border_Color->setColor(0xFFFFFFFFu);
    borderGrid->addWidget(NewLabel(borderGroup, QStringLiteral("縁取り幅")), 0, 0);
    borderGrid->addWidget(PopupBox_Caption_Font_Border_Thickness, 0, 1);
    borderGrid->addWidget(NewLabel(borderGroup, QStringLiteral("縁取り色")), 0, 2);
    borderGrid->addWidget(ColorButton_Caption_Font_Border_Color, 0, 3);
    textRow->addWidget(borderGroup);
    QGridLayout* marginGrid = nullptr;
    QGroupBox* marginGroup = NewGroup(area, QStringLiteral("文字位置余白"), &marginGrid);
    PopupBox_Caption_Font_DrawMargin =
        NewPopupBox(marginGroup, QStringLiteral("PopupBox_Caption_Font_DrawMargin"), ZeroToFive());
    marginGrid->addWidget(NewLabel(marginGroup, QStringLiteral("余白量")), 0, 0);
    marginGrid->addWidget(PopupBox_Caption_Font_DrawMargin, 0, 1);
    textRow->addWidget(marginGroup);
    textRow->addStretch(1);
    settingLayout()->addLayout(textRow);

    QGridLayout* changeGrid = nullptr;
    GroupBox_Caption_ChangeText = NewGroup(area, QStringLiteral("カウンタ名称の変更"), &changeGrid,
                                           QStringLiteral("GroupBox_Caption_ChangeText"));
    Edit_Caption_ChangeText = NewEdit(GroupBox_Caption_ChangeText, QStringLiteral("Edit_Caption_ChangeText"),
                                      QStringLiteral("機種定義ファイルに従う"));
    new TTypedLengthValidator(Edit_Caption_ChangeText, kChangeTextTypedLength);
    changeGrid->addWidget(Edit_Caption_ChangeText, 0, 0);
    settingLayout()->addWidget(GroupBox_Caption_ChangeText);
}

void TFPLE_Sub_CounterCaptionSetting::ConnectHandlers() {
    // Shows or hides the caption item itself; no other setting changes.
    connect(Switch_ShowCounterCaption, &QCheckBox::toggled, this, [this](bool on) {
        if (workCaptionLabel)
            workCaptionLabel->setVisible(on);
    });
    // Either box calls PositionChange, which reads both boxes, so x and y are always set together.
    connect(NumberBox_Caption_PosX, &QSpinBox::valueChanged, this, &TFPLE_Sub_CounterCaptionSetting::PositionChange);
    connect(NumberBox_Caption_PosY, &QSpinBox::valueChanged, this, &TFPLE_Sub_CounterCaptionSetting::PositionChange);
    // Both area boxes go through AreaSizeChange, which uses the auto-resize switch to decide
    // whether they size the caption.
    connect(NumberBox_Caption_AreaWidth, &QSpinBox::valueChanged, this,
            &TFPLE_Sub_CounterCaptionSetting::AreaSizeChange);
    connect(NumberBox_Caption_AreaHeight, &QSpinBox::valueChanged, this,
            &TFPLE_Sub_CounterCaptionSetting::AreaSizeChange);
    connect(Switch_Caption_AutoResize, &QCheckBox::toggled, this,
            &TFPLE_Sub_CounterCaptionSetting::Switch_Caption_AutoResizeSwitch);
    connect(ColorButton_Caption_BGColor, &TColorButton::colorChanged, this, [this](TAlphaColor c) {
        if (workCaptionLabel)
            workCaptionLabel->SetBaseBGColor(c);
    });
    connect(Switch_Caption_UseShadowEffect, &QCheckBox::toggled, this, [this](bool on) {
        if (workCaptionLabel)
            workCaptionLabel->SetUseShadowEffect(on);
    });
    connect(ComboTrackBar_Caption_RotateAngle, &TComboTrackBar::valueChanged, this, [this](int degrees) {
        if (workCaptionLabel)
            workCaptionLabel->SetFrameRotateAngle(degrees);
    });
    // currentIndexChanged sends -1 when the popup is cleared; that index is ignored rather than
    // cast to a reference point.
    connect(PopupBox_Caption_RotateAngleBasePoint, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (workCaptionLabel && index >= 0)
            workCaptionLabel->SetFrameRotateReferencePoint(TCaptionLabelFrameRotateReferencePoint(index));
    });
    // The index is the thickness, from 0 to 5, through ZeroToFive.
    connect(PopupBox_Caption_FrameBoxLine_Thickness, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (workCaptionLabel && index >= 0)
            workCaptionLabel->SetFrameBoxLineThickness(index);
    });
    connect(ColorButton_Caption_FrameBoxLine_LineColor, &TColorButton::colorChanged, this, [this](TAlphaColor c) {
        if (workCaptionLabel)
            workCaptionLabel->SetFrameBoxLineColor(c);
    });
    connect(Button_Caption_FontSelect, &QPushButton::clicked, this,
            &TFPLE_Sub_CounterCaptionSetting::Button_Caption_FontSelectClick);
    // There is no -1 guard here: AlignOfIndex clamps -1, so a cleared popup sets Leading.
    connect(PopupBox_Caption_FontHorz, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (workCaptionLabel)
            workCaptionLabel->SetTextAlignHriz(AlignOfIndex(index));
    });
    connect(PopupBox_Caption_FontVert, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (workCaptionLabel)
            workCaptionLabel->SetTextAlignVert(AlignOfIndex(index));
    });
    // An outline changes the space the text takes, so a caption that sizes itself is sized again.
    connect(PopupBox_Caption_Font_Border_Thickness, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!workCaptionLabel || index < 0)
            return;
        workCaptionLabel->SetTextBorderThickness(index);
        ReapplyAutoResize();
    });
    connect(ColorButton_Caption_Font_Border_Color, &TColorButton::colorChanged, this, [this](TAlphaColor c) {
        if (workCaptionLabel)
            workCaptionLabel->SetTextBorderColor(c);
    });
    connect(PopupBox_Caption_Font_DrawMargin, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!workCaptionLabel || index < 0)
            return;
        workCaptionLabel->SetTextDrawMargin(index);
        ReapplyAutoResize();
    });
    // The caption gets the text trimmed of blanks as its normal-mode override, while the edit
    // keeps what was typed. A changed text can change the auto size, hence the reapply.
    connect(Edit_Caption_ChangeText, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!workCaptionLabel)
            return;
        workCaptionLabel->SetOverwriteText(cltbmNormal, TrimCaptionText(text));
        ReapplyAutoResize();
    });
}

// A null caption only unbinds. The font target, the caption's page link and the open state stay as
// they were, and every handler then does nothing.
void TFPLE_Sub_CounterCaptionSetting::SetTargetCaptionLabel(TFPCaptionLabel* caption, const QString& hint) {
    workCaptionLabel = caption;
    if (!caption)
        return;
    // A fresh font target for each binding; its callback reapplies auto-resize after the dialog
    // changes the caption's font.
    m_fontTarget = std::make_unique<TCaptionLabelFontTarget>(caption, [this] { ReapplyAutoResize(); });
    // The caption keeps this frame as the settings page it synchronizes with.
    caption->SynchronizeLayoutSettingFrame = this;
    // The controls are filled after the link is made and before the frame opens.
    GetCounterCaptionSettingFromCaptionLabel();
    ShowCaptionFont(caption->TextFont());
    caption->SetHint(hint);
    caption->SetShowHint(true);
    SetOpen(true);
}

QGraphicsObject* TFPLE_Sub_CounterCaptionSetting::LayoutItem() const { return workCaptionLabel; }

// Copies each stored look of the caption into its control. Positions and sizes are floored to
// whole pixels, so x = 12.7 gives 12 and -0.5 gives -1.
void TFPLE_Sub_CounterCaptionSetting::GetCounterCaptionSettingFromCaptionLabel() {
    TFPCaptionLabel* c = workCaptionLabel;
    if (!c)
        return;
    // Each control's handler writes the same value back into the caption.
    SetControlValue_Int(NumberBox_Caption_PosX, int(std::floor(c->x())));
    SetControlValue_Int(NumberBox_Caption_PosY, int(std::floor(c->y())));
    SetControlValue_Int(NumberBox_Caption_AreaWidth, int(std::floor(c->Width())));
    SetControlValue_Int(NumberBox_Caption_AreaHeight, int(std::floor(c->Height())));
    SetControlValue_Bool(Switch_Caption_AutoResize, c->AutoResize());
    SetControlValue_Color(ColorButton_Caption_BGColor, c->BaseBGColor());
    SetControlValue_Int(PopupBox_Caption_RotateAngleBasePoint, int(c->FrameRotateReferencePoint()));
    SetControlValue_Int(ComboTrackBar_Caption_RotateAngle, c->FrameRotateAngle());
    SetControlValue_Int(PopupBox_Caption_FrameBoxLine_Thickness, c->FrameBoxLineThickness());
    SetControlValue_Color(ColorButton_Caption_FrameBoxLine_LineColor, c->FrameBoxLineColor());
    SetControlValue_Bool(Switch_Caption_UseShadowEffect, c->UseShadowEffect());
    ShowCaptionFont(c->TextFont());
    SetControlValue_Int(PopupBox_Caption_FontHorz, IndexOfAlign(c->TextAlignHriz()));
    SetControlValue_Int(PopupBox_Caption_FontVert, IndexOfAlign(c->TextAlignVert()));
    SetControlValue_Int(PopupBox_Caption_Font_DrawMargin, c->TextDrawMargin());
    SetControlValue_Int(PopupBox_Caption_Font_Border_Thickness, c->TextBorderThickness());
    SetControlValue_Color(ColorButton_Caption_Font_Border_Color, c->TextBorderColor());
    // Only the normal mode's override is read here; the BIG, REG, ART and OPT texts are set
    // through TFPLE_Sub_Coins_Counter_BonusGetCoins_AdditionalSetting.
    SetControlValue_Text(Edit_Caption_ChangeText, c->GetOverwriteCaptionText_ModeNormal());
}

// Fills the font name and size labels from a font, without changing the caption.
void TFPLE_Sub_CounterCaptionSetting::ShowCaptionFont(const QFont& font) {
    Label_Caption_FontName_Value->setText(ShownFontName(font.family()));
    // The family is shown in itself, with the caption's style, at the label's own size.
    QFont shown = Label_Caption_FontName_Value->font();
    shown.setFamily(DrawingFont(font).family());
    shown.setBold(font.bold());
    shown.setItalic(font.italic());
    shown.setUnderline(font.underline());
    shown.setStrikeOut(font.strikeOut());
    Label_Caption_FontName_Value->setFont(shown);
    // pixelSize() is -1 for a font sized in points, so QFontInfo supplies the pixel size actually
    // used; for example, 12 pt at 96 dpi shows as 16.
    const int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    // Formatted by the current locale, so 1200 may show with a group separator.
    Label_Caption_FontSize_Value->setText(QLocale().toString(pixels));
}

void TFPLE_Sub_CounterCaptionSetting::PositionChange() {
    if (!workCaptionLabel)
        return;
    // Moves the caption to both boxes' values at once.
    workCaptionLabel->setPos(NumberBox_Caption_PosX->value(), NumberBox_Caption_PosY->value());
    ReselectLayoutItem();
}

void TFPLE_Sub_CounterCaptionSetting::AreaSizeChange() {
    if (!workCaptionLabel)
        return;
    // With auto-resize on, whatever value a box received is dropped and both boxes are set back to
    // the caption's own size. This branch is reached when code sets a box, because the switch
    // handler disables the boxes.
    if (Switch_Caption_AutoResize->isChecked()) {
        // The caption takes its text's size: the boxes keep showing it.
        SetControlValueEx_Int(NumberBox_Caption_AreaWidth, int(std::floor(workCaptionLabel->Width())), false);
        SetControlValueEx_Int(NumberBox_Caption_AreaHeight, int(std::floor(workCaptionLabel->Height())), false);
    } else {
        // With auto-resize off, the two boxes size the caption; for example, 120 and 24 give a 120
        // by 24 area.
        workCaptionLabel->SetSize(QSizeF(NumberBox_Caption_AreaWidth->value(), NumberBox_Caption_AreaHeight->value()));
    }
    ReselectLayoutItem();
}

// Pushes the switch into the caption. When it is on, the handler copies the caption's resulting
// size into the boxes; when it is off, the caption keeps its current size and the re-enabled boxes
// keep the values they last showed.
void TFPLE_Sub_CounterCaptionSetting::Switch_Caption_AutoResizeSwitch() {
    TFPCaptionLabel* c = workCaptionLabel;
    if (!c)
        return;
    const bool on = Switch_Caption_AutoResize->isChecked();
    // The size is read only after the caption has been told whether it sizes itself.
    c->SetAutoResize(on);
    if (on) {
        // The boxes show the size the caption took; they do not size it while auto-resize is on.
        SetControlValueEx_Int(NumberBox_Caption_AreaHeight, int(std::floor(c->Height())), false);
        SetControlValueEx_Int(NumberBox_Caption_AreaWidth, int(std::floor(c->Width())), false);
        ReselectLayoutItem();
    }
    NumberBox_Caption_AreaWidth->setEnabled(!on);
    NumberBox_Caption_AreaHeight->setEnabled(!on);
}

// Reruns the switch handler only while auto-resize is on, so the boxes follow a size change from
// the text, outline, margin or font dialog. With it off, nothing happens and the set area stays.
void TFPLE_Sub_CounterCaptionSetting::ReapplyAutoResize() {
    if (workCaptionLabel && Switch_Caption_AutoResize->isChecked())
        Switch_Caption_AutoResizeSwitch();
}

void TFPLE_Sub_CounterCaptionSetting::Button_Caption_FontSelectClick() {
    // Needs both a bound caption and its font target; the dialog gets the target, not the caption.
    if (workCaptionLabel && m_fontTarget)
        Dialog_FontSelect()->OpenDialog2(m_fontTarget.get());
}

void TFPLE_Sub_CounterCaptionSetting::RunLayoutStep(TLayoutPageStep step) {
    switch (step) {
    // Turns auto-resize off by setting the switch itself, so the width and height that follow can
    // size the caption.
    case TLayoutPageStep::AutoResizeOff: SetControlValue_Bool(Switch_Caption_AutoResize, false); break;
    case TLayoutPageStep::RedrawItem:
        if (workCaptionLabel)
            workCaptionLabel->CaptionLabelRefresh();
        break;
    // Other steps need nothing from this page.
    default: break;
    }
}

TLayoutFont TFPLE_Sub_CounterCaptionSetting::ItemLayoutFont() const {
    TLayoutFont f;
    // With no caption bound, the result is a default-constructed TLayoutFont.
    if (!workCaptionLabel)
        return f;
    return LayoutFontOfItemFont(workCaptionLabel->TextFont(), workCaptionLabel->TextFontColor());
}

void TFPLE_Sub_CounterCaptionSetting::SetItemLayoutFont(const TLayoutFont& font) {
    if (!workCaptionLabel)
        return;
    // Starts from the caption's current font, so whatever ApplyLayoutFont leaves alone is kept.
    QFont f = workCaptionLabel->TextFont();
    // A family that is not installed is kept as given (Qt draws a substitute).
    ApplyLayoutFont(f, font);
    workCaptionLabel->SetTextFont(f);
    // The colour is set separately, after the font.
    workCaptionLabel->SetTextFontColor(font.color);
}
