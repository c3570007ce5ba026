/*
 * Adapts the shared counter page to a ratio counter. It supplies the control names, adds a format
 * chooser ahead of the image/text stack, keeps the four bonus-state rows hidden and maps image
 * indexes through CounterRatioImageIndex in both directions. SetTargetRatio binds a counter: it
 * stores the counter, holds its drawing, fills the controls and only then attaches the page so the
 * counter points back to it. The format combo is filled with a default when a counter is bound,
 * then set from the counter's integer and decimal digits by BeforeCounterImagePreviews each time
 * the previews are shown. A choice made in the combo pushes the digits back through
 * RatioFormatDigits.
 */
#include "layouteditor/ui/TFPLE_Sub_CounterRatioSetting.h"

#include "core/ui/ControlValue.h"
#include "layouteditor/CounterPageRules.h"
#include "layouteditor/ui/TForm_SegImageSelect.h"
#include "mainwindow/ui/TFPCounter.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// Object names and the UTF-8 captions the base page gives its shared controls, in the field order
// of TCounterPageNames.
const TCounterPageNames kNames{
    "Switch_ShowCounterRatio",
    "確率数値を表示する",
    "NumberBox_Ratio_PosX",
    "NumberBox_Ratio_PosY",
    "NumberBox_Ratio_AreaWidth",
    "NumberBox_Ratio_AreaHeight",
    "Switch_Ratio_UseShadowEffect",
    "ColorButton_Ratio_BGColor",
    "ComboTrackBar_Ratio_RotateAngle",
    "PopupBox_Ratio_RotateAngleBasePoint",
    "PopupBox_Ratio_FrameBoxLine_Thickness",
    "枠線太さ",
    "ColorButton_Ratio_FrameBoxLine_LineColor",
    "枠線色",
    "PopupBox_Ratio_ValueType",
    "TabControl_Ratio_ValueType",
    "PopupBox_Ratio_FontHorz",
    "PopupBox_Ratio_FontVert",
    "PopupBox_CounterRatio_Font_TextDrawMargin",
    "PopupBox_CounterRatio_Font_TextBorder_Thickness",
    "Label_Ratio_FontName_Value",
    "Label_Ratio_FontSize_Value",
    "Button_Ratio_FontSelect",
    "ColorButton_CounterRatio_Color_",
    "Layout_CounterRatio_Color_",
};
} // namespace

TFPLE_Sub_CounterRatioSetting::TFPLE_Sub_CounterRatioSetting(QWidget* parent)
    : TFPLE_Sub_CounterSettingBase(QStringLiteral("確率数値"), kNames, parent) {
    // The format sits between the rendering choice and the image and text settings.
    QGridLayout* grid = nullptr;
    // NewGroup hands back the group's grid through the pointer, so grid is filled here and is not
    // null below.
    QGroupBox* format = NewGroup(Rectangle_SettingBase, QStringLiteral("確率表示形式"), &grid);
    PopupBox_Ratio_ValueFormatType =
        NewPopupBox(format, QStringLiteral("PopupBox_Ratio_ValueFormatType"), RatioFormatTexts(rcftRatioPercent));
    grid->addWidget(NewLabel(format, QStringLiteral("基本表示形式")), 0, 0);
    grid->addWidget(PopupBox_Ratio_ValueFormatType, 0, 1);
    grid->setColumnStretch(2, 1);
    // m_valueTypeTabsIndex is the stack's position in the layout, so inserting at it places the
    // group just before the stack.
    settingLayout()->insertWidget(m_valueTypeTabsIndex, format);
    connect(PopupBox_Ratio_ValueFormatType, &QComboBox::currentIndexChanged, this, [this](int index) {
        // An index of -1 comes while the list is cleared and refilled; it is ignored so that no
        // digits are pushed from an empty list.
        if (!m_counter || index < 0)
            return;
        const auto [integerDigits, decimalDigits] = RatioFormatDigits(index);
        m_counter->SetRatioDigits(integerDigits, decimalDigits);
    });
    // Only the normal row has a picker.
    for (int state = 1; state < kStateCount; ++state)
        ShowStateRow(state, false, ImageRowCaption(state)->text(), ColorRowCaption(state)->text());

    // The public names point at the base page's controls and hold no controls of their own, so
    // writing through either name reaches the same widget.
    Switch_ShowCounterRatio = m_show;
    NumberBox_Ratio_PosX = m_posX;
    NumberBox_Ratio_PosY = m_posY;
    NumberBox_Ratio_AreaWidth = m_width;
    NumberBox_Ratio_AreaHeight = m_height;
    Switch_Ratio_UseShadowEffect = m_shadow;
    ColorButton_Ratio_BGColor = m_backGroundColor;
    PopupBox_Ratio_RotateAngleBasePoint = m_rotateBasePoint;
    ComboTrackBar_Ratio_RotateAngle = m_rotateAngle;
    PopupBox_Ratio_FrameBoxLine_Thickness = m_lineThickness;
    ColorButton_Ratio_FrameBoxLine_LineColor = m_lineColor;
    PopupBox_Ratio_ValueType = m_valueType;
    NumberBox_ImageTypeProperty_CalcAreaSize_BaseWidth = m_digitWidth;
    NumberBox_ImageTypeProperty_CalcAreaSize_BaseHeight = m_digitHeight;
    Button_ImageTypeProperty_CalcAreaSize = m_calcBySize;
    Button_ImageTypeProperty_CalcAreaSize_BaseOriginal = m_calcByStrip;
    Image_CounterImage_Normal = m_previews[0];
    Image_CounterImage_Bonus_AlwaysOn = m_previews[1];
    Image_CounterImage_Bonus_Blink_On = m_previews[2];
    Image_CounterImage_Bonus_Blink_Off = m_previews[3];
    Image_CounterImage_Bonus_PayoutCheck = m_previews[4];
    PopupBox_Ratio_FontHorz = m_fontHorz;
    PopupBox_Ratio_FontVert = m_fontVert;
    PopupBox_CounterRatio_Font_TextDrawMargin = m_margin;
    PopupBox_CounterRatio_Font_TextBorder_Thickness = m_border;
    Label_Ratio_FontName_Value = m_fontName;
    Label_Ratio_FontSize_Value = m_fontSize;
    Button_Ratio_FontSelect = m_fontSelect;
}

void TFPLE_Sub_CounterRatioSetting::SetTargetRatio(TFPCounter* TargetRatio, const QString& HintMessage) {
    // A null target leaves the page bound to whatever it held before.
    if (!TargetRatio)
        return;
    StoreCounter(TargetRatio);
    // Drawing stays held until the end of this method. When the hold is released, a counter that
    // was drawing before is drawn again once, with no change effect.
    const TBindDrawHold hold(TargetRatio);
    for (int state = 1; state < kStateCount; ++state)
        ShowStateRow(state, false, ImageRowCaption(state)->text(), ColorRowCaption(state)->text());
    // The group type is set before any value is read back, so the reads below see the counter
    // already as a bonus ratio.
    TargetRatio->SetCounterGroupType(cgtBonusRatio);
    SetControlValue_Int(m_width, int(TargetRatio->Width()));
    SetControlValue_Int(m_height, int(TargetRatio->Height()));
    ReadValueTypeFromCounter();
    const TRatioCounterFormatType format = TargetRatio->Settings().workRatioCounterFormatType;
    {
        // The refill runs with signals blocked, so the handler does not push the digits of a
        // half-filled list into the counter.
        const QSignalBlocker quiet(PopupBox_Ratio_ValueFormatType);
        SetPopupEntries(PopupBox_Ratio_ValueFormatType, RatioFormatTexts(format));
    }
    // Item 2 is the default for a percent ratio and item 0 for any other kind.
    // ShowCounterImagePreviews below then sets the item from the counter's own digits.
    SetControlValue_Int(PopupBox_Ratio_ValueFormatType, format == rcftRatioPercent ? 2 : 0);
    AttachCounter(TargetRatio, HintMessage);
    // The font labels, the alignment and the state colours with the previews.
    ShowCounterImagePreviews();
    GetCounterFontSettingFromCounter();
    SetOpen(true);
}

void TFPLE_Sub_CounterRatioSetting::GetCounterRatioSettingFromCounter() {
    if (!m_counter)
        return;
    ShowCounterImagePreviews();
    GetCounterFontSettingFromCounter();
    ReadPlacementFromCounter();
    ReadValueTypeFromCounter();
}

// The state is ignored: every state's index goes through the same mapping.
int TFPLE_Sub_CounterRatioSetting::PreviewIndex(int, int index) const { return CounterRatioImageIndex(index); }

int TFPLE_Sub_CounterRatioSetting::PushIndex(int, int tag) const { return CounterRatioImageIndex(tag); }

void TFPLE_Sub_CounterRatioSetting::BeforeCounterImagePreviews() {
    // There is no null check here because the only caller, ShowCounterImagePreviews, returns early
    // when no counter is bound.
    const TCounterSettings& s = m_counter->Settings();
    SetControlValue_Int(PopupBox_Ratio_ValueFormatType,
                        RatioFormatIndex(s.workRatioIntegerDigits, s.workRatioDecimalDigits));
}

void TFPLE_Sub_CounterRatioSetting::OpenImagePicker(int state) {
    // Only the normal row has a picker; the hidden rows' buttons never show.
    if (state != 0)
        return;
    TForm_SegImageSelect* picker = Form_SegImageSelect();
    picker->SettargetCounter(m_counter);
    picker->SettargetCounterImageType(citNormal);
    picker->ImageSelectShow(Preview(0));
}

int TFPLE_Sub_CounterRatioSetting::CalcAreaCells() const {
    // With no counter bound, seven cells are assumed. Both area calculations return early in that
    // case, so they never use this value.
    if (!m_counter)
        return 7;
    return RatioFormatCells(m_counter->Settings().workRatioCounterFormatType,
                            PopupBox_Ratio_ValueFormatType->currentIndex());
}
