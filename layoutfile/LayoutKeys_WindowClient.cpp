#include "layoutfile/LayoutKindTables.h"

namespace {
using S = TLayoutPageStep;

// The main window's client area, on the window client page. The picture is cleared before the
// keys and looked for after them; either size box resizes the window, so the size is final once
// the height is set.
const TLayoutRow kRows[] = {
    TLayoutRow::Step(S::ClearPicture),
    TLayoutRow::Int("ClientAreaWidth", 780, "NumberBox_ClientArea_Width"),
    TLayoutRow::Int("ClientAreaHeight", 482, "NumberBox_ClientArea_Height"),
    TLayoutRow::Color("BGColor", 0xFFF0F0F0u, "ColorButton_ClientArea_BG_Color"),
    TLayoutRow::Bool("ShowStatusBar", true, "Switch_ClientArea_ShowStatusBar"),
    TLayoutRow::Bool("UseImage", false, "Switch_ClientArea_BG_UseImage"),
    TLayoutRow::FileName("ImageFileName", "Edit_ClientArea_BG_ImageFile_FileName"),
    TLayoutRow::Choice("ImageFile_ViewType", 0, "PopupBox_ClientArea_BG_ImageFile_ViewType"),
    TLayoutRow::Step(S::CheckPictureFile),
};
} // namespace

std::span<const TLayoutRow> WindowClientRows() { return kRows; }
