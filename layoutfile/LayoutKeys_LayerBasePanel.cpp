#include "layoutfile/LayoutKindTables.h"

namespace {
using R = TLayoutReadRule;

// The panel behind a counter layer; its position is the whole layer's. The corner type is set
// after the radius, which its handler hands the panel first.
const TLayoutRow kRows[] = {
    TLayoutRow::Bool("ShowLayerBaseFrame", true, "Switch_ShowLayerBasePanel"),
    TLayoutRow::Int("PositionX", 0, "NumberBox_LayerBasePanel_PosX"),
    TLayoutRow::Int("PositionY", 0, "NumberBox_LayerBasePanel_PosY"),
    TLayoutRow::Int("AreaWidth", 100, "NumberBox_LayerBasePanel_AreaWidth"),
    TLayoutRow::Int("AreaHeight", 100, "NumberBox_LayerBasePanel_AreaHeight"),
    TLayoutRow::Color("BGColor", 0xFFE0E0E0u, "ColorButton_LayerBasePanel_BGColor"),
    TLayoutRow::Bool("UseShadowEffect", false, "Switch_LayerBasePanel_UseShadowEffect"),
    TLayoutRow::Choice("FrameBoxLineCornerType", 0, "PopupBox_FrameBoxLine_CornerType").ReadElsewhere(),
    TLayoutRow::Choice("FrameBoxLineThickness", 0, "PopupBox_FrameBoxLine_Thickness")
        .WithReadRule(R::ThicknessFromUseFrameBoxLine),
    TLayoutRow::Color("FrameBoxLineThicknessColor", 0xFF000000u, "ColorButton_FrameBoxLine_LineColor"),
    TLayoutRow::Int("FrameBoxLineCornerRadius", 5, "NumberBox_FrameBoxLine_CornerRadius"),
    TLayoutRow::ReadKey("FrameBoxLineCornerType"),
};
} // namespace

std::span<const TLayoutRow> LayerBasePanelRows() { return kRows; }
