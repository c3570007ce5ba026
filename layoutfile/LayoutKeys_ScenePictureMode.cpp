#include "layoutfile/LayoutKindTables.h"

namespace {
using S = TLayoutPageStep;

// One play mode's picture, on that mode's detail frame. There is nothing to clear first: the
// picture step replaces the mode's picture (with an empty one when the file is missing) and
// leaves the switch as stored.
const TLayoutRow kRows[] = {
    TLayoutRow::Bool("UseModeScenePicture", false, "Switch_ScenePicture_ShowPicture"),
    TLayoutRow::FileName("ImageFileName", "Edit_ScenePicture_ImageFile_FileName"),
    TLayoutRow::Step(S::LoadScenePictureFile),
};
} // namespace

std::span<const TLayoutRow> ScenePictureModeRows() { return kRows; }
