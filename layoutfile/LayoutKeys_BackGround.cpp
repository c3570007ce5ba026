#include "layoutfile/LayoutKindTables.h"

namespace {
using S = TLayoutPageStep;

// An object mask or a background: a plain panel with an optional picture, on the background
// frame of its page. The picture is cleared before the keys and looked for after them (the step
// also shows or hides the item by its switch).
const TLayoutRow kRows[] = {
    TLayoutRow::Step(S::ClearPicture),
    TLayoutRow::Bool("ShowBackGround", false, "Switch_ShowBackGround"),
    TLayoutRow::Int("PositionX", 0, "NumberBox_BackGround_PosX"),
    TLayoutRow::Int("PositionY", 0, "NumberBox_BackGround_PosY"),
    TLayoutRow::Int("AreaWidth", 50, "NumberBox_BackGround_AreaWidth"),
    TLayoutRow::Int("AreaHeight", 50, "NumberBox_BackGround_AreaHeight"),
    TLayoutRow::Color("BGColor", 0xFFE0E0E0u, "ColorButton_BackGround_BGColor"),
    TLayoutRow::Bool("UseFrameBoxLine", true, "Switch_BackGround_UseFrameBoxLine"),
    TLayoutRow::Bool("UseShadowEffect", false, "Switch_BackGround_UseShadowEffect"),
    TLayoutRow::Bool("UseImage", false, "Switch_BackGround_UseImage"),
    TLayoutRow::FileName("ImageFileName", "Edit_BackGround_ImageFile_FileName"),
    TLayoutRow::Choice("ImageFile_ViewType", 0, "PopupBox_BackGround_ImageFile_ViewType"),
    TLayoutRow::Step(S::CheckPictureFile),
};
} // namespace

std::span<const TLayoutRow> BackGroundRows() { return kRows; }
