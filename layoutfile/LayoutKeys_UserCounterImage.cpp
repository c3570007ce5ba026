#include "layoutfile/LayoutKindTables.h"

namespace {
using S = TLayoutPageStep;

// The eight user digit strips of the digit-image page, read before any counter. The strips are
// emptied first; once every name and switch is in, the files are loaded (a strip takes the
// transparency its switch holds) and the counters are checked and drawn again.
const TLayoutRow kRows[] = {
    TLayoutRow::Step(S::ResetUserCounterImages),
    TLayoutRow::FileName("UserImage1_FileName", "Edit_UserImage1_FileName"),
    TLayoutRow::Bool("UserImage1_UseTransparent", false, "Switch_UserImage1_UseTransparent"),
    TLayoutRow::FileName("UserImage2_FileName", "Edit_UserImage2_FileName"),
    TLayoutRow::Bool("UserImage2_UseTransparent", false, "Switch_UserImage2_UseTransparent"),
    TLayoutRow::FileName("UserImage3_FileName", "Edit_UserImage3_FileName"),
    TLayoutRow::Bool("UserImage3_UseTransparent", false, "Switch_UserImage3_UseTransparent"),
    TLayoutRow::FileName("UserImage4_FileName", "Edit_UserImage4_FileName"),
    TLayoutRow::Bool("UserImage4_UseTransparent", false, "Switch_UserImage4_UseTransparent"),
    TLayoutRow::FileName("UserImage5_FileName", "Edit_UserImage5_FileName"),
    TLayoutRow::Bool("UserImage5_UseTransparent", false, "Switch_UserImage5_UseTransparent"),
    TLayoutRow::FileName("UserImage6_FileName", "Edit_UserImage6_FileName"),
    TLayoutRow::Bool("UserImage6_UseTransparent", false, "Switch_UserImage6_UseTransparent"),
    TLayoutRow::FileName("UserImage7_FileName", "Edit_UserImage7_FileName"),
    TLayoutRow::Bool("UserImage7_UseTransparent", false, "Switch_UserImage7_UseTransparent"),
    TLayoutRow::FileName("UserImage8_FileName", "Edit_UserImage8_FileName"),
    TLayoutRow::Bool("UserImage8_UseTransparent", false, "Switch_UserImage8_UseTransparent"),
    TLayoutRow::Step(S::CheckUserCounterImageFiles),
};
} // namespace

std::span<const TLayoutRow> UserCounterImageRows() { return kRows; }
