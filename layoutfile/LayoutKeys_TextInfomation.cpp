#include "layoutfile/LayoutKindTables.h"

namespace {
// The text information box: visibility, place, background, frame line and shadow; its row font
// follows the keys.
const TLayoutRow kRows[] = {
    TLayoutRow::Bool("ShowTextInfomation", true, "Switch_ShowTextInfomation"),
    TLayoutRow::Int("PositionX", 0, "NumberBox_TextInfomation_PosX"),
    TLayoutRow::Int("PositionY", 0, "NumberBox_TextInfomation_PosY"),
    TLayoutRow::Color("BGColor", 0xFFE0E0E0u, "ColorButton_TextInfomation_BGColor"),
    TLayoutRow::Bool("UseFrameBoxLine", true, "Switch_TextInfomation_UseFrameBoxLine"),
    TLayoutRow::Bool("UseShadowEffect", false, "Switch_TextInfomation_UseShadowEffect"),
    TLayoutRow::Font(),
};
} // namespace

std::span<const TLayoutRow> TextInfomationRows() { return kRows; }
