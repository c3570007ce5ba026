#include "layoutfile/LayoutKindTables.h"

namespace {
// The scene picture's own look, on the scene page's base frame. It names no picture: each play
// mode has a section of its own.
const TLayoutRow kRows[] = {
    TLayoutRow::Bool("ShowScenePicture", false, "Switch_ShowScenePicture"),
    TLayoutRow::Int("PositionX", 0, "NumberBox_ScenePicture_PosX"),
    TLayoutRow::Int("PositionY", 0, "NumberBox_ScenePicture_PosY"),
    TLayoutRow::Int("AreaWidth", 100, "NumberBox_ScenePicture_AreaWidth"),
    TLayoutRow::Int("AreaHeight", 100, "NumberBox_ScenePicture_AreaHeight"),
    TLayoutRow::Color("BGColor", 0xFFE0E0E0u, "ColorButton_ScenePicture_BGColor"),
    TLayoutRow::Bool("UseFrameBoxLine", true, "Switch_ScenePicture_UseFrameBoxLine"),
    TLayoutRow::Bool("UseShadowEffect", false, "Switch_ScenePicture_UseShadowEffect"),
    TLayoutRow::Choice("ImageWrapType", 0, "PopupBox_ScenePicture_ImageWrapType"),
};
} // namespace

std::span<const TLayoutRow> ScenePictureBaseRows() { return kRows; }
