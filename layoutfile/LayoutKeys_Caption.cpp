#include "layoutfile/LayoutKindTables.h"

namespace {
using R = TLayoutReadRule;
using S = TLayoutPageStep;

// A counter's caption. Auto-resize is off while the keys go in, so that the stored area reaches
// the item, and is set last: on, the caption then takes the size of its text. The font goes into
// the caption before its keys; the caption is drawn once more after them.
const TLayoutRow kRows[] = {
    TLayoutRow::Step(S::AutoResizeOff),
    TLayoutRow::Bool("ShowCounterCaption", true, "Switch_ShowCounterCaption").WithReadRule(R::ShowSwitch),
    TLayoutRow::Int("PositionX", 0, "NumberBox_Caption_PosX"),
    TLayoutRow::Int("PositionY", 0, "NumberBox_Caption_PosY"),
    TLayoutRow::Int("AreaWidth", 80, "NumberBox_Caption_AreaWidth"),
    TLayoutRow::Int("AreaHeight", 21, "NumberBox_Caption_AreaHeight"),
    TLayoutRow::Bool("AreaAutoReSize", true, "Switch_Caption_AutoResize").ReadElsewhere(),
    TLayoutRow::Color("BGColor", 0xFFE0E0E0u, "ColorButton_Caption_BGColor"),
    TLayoutRow::Choice("RotateAngleBasePoint", 0, "PopupBox_Caption_RotateAngleBasePoint"),
    TLayoutRow::Int("RotateAngleValue", 0, "ComboTrackBar_Caption_RotateAngle"),
    TLayoutRow::Choice("FrameBoxLineThickness", 0, "PopupBox_Caption_FrameBoxLine_Thickness"),
    TLayoutRow::Color("FrameBoxLineColor", 0xFFFFFFFFu, "ColorButton_Caption_FrameBoxLine_LineColor"),
    TLayoutRow::Bool("UseShadowEffect", false, "Switch_Caption_UseShadowEffect"),
    TLayoutRow::Choice("FontHorizontal", 0, "PopupBox_Caption_FontHorz"),
    TLayoutRow::Choice("FontVertical", 0, "PopupBox_Caption_FontVert"),
    TLayoutRow::Choice("TextDrawMargin", 0, "PopupBox_Caption_Font_DrawMargin"),
    TLayoutRow::Choice("TextBorderThickness", 0, "PopupBox_Caption_Font_Border_Thickness"),
    TLayoutRow::Color("TextBorderColor", 0xFFFFFFFFu, "ColorButton_Caption_Font_Border_Color"),
    TLayoutRow::Text("ChangeCaptionText", "", "Edit_Caption_ChangeText").WithReadRule(R::CaptionText),
    TLayoutRow::ReadKey("AreaAutoReSize"),
    TLayoutRow::Font(),
    TLayoutRow::Step(S::RedrawItem),
};
} // namespace

std::span<const TLayoutRow> CaptionRows() { return kRows; }
