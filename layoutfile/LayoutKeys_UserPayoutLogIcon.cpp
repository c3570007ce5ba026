#include "layoutfile/LayoutKindTables.h"

namespace {
using S = TLayoutPageStep;

// The ten user payout icons, on the icon page's one frame: every slot is cleared first, the ten
// names go into the slots' file-name boxes, then each slot loads its picture and the icon table
// drops the icons left without one. Read first in every load, so that the payout log's icon
// table, read later, finds them.
const TLayoutRow kRows[] = {
    TLayoutRow::Step(S::ClearPicture),
    TLayoutRow::FileName("UserPayoutLogIconImage1_FileName",
                         "UserPayoutLogIcon_ImageSetting1.Edit_PayoutLogIcon_FileName"),
    TLayoutRow::FileName("UserPayoutLogIconImage2_FileName",
                         "UserPayoutLogIcon_ImageSetting2.Edit_PayoutLogIcon_FileName"),
    TLayoutRow::FileName("UserPayoutLogIconImage3_FileName",
                         "UserPayoutLogIcon_ImageSetting3.Edit_PayoutLogIcon_FileName"),
    TLayoutRow::FileName("UserPayoutLogIconImage4_FileName",
                         "UserPayoutLogIcon_ImageSetting4.Edit_PayoutLogIcon_FileName"),
    TLayoutRow::FileName("UserPayoutLogIconImage5_FileName",
                         "UserPayoutLogIcon_ImageSetting5.Edit_PayoutLogIcon_FileName"),
    TLayoutRow::FileName("UserPayoutLogIconImage6_FileName",
                         "UserPayoutLogIcon_ImageSetting6.Edit_PayoutLogIcon_FileName"),
    TLayoutRow::FileName("UserPayoutLogIconImage7_FileName",
                         "UserPayoutLogIcon_ImageSetting7.Edit_PayoutLogIcon_FileName"),
    TLayoutRow::FileName("UserPayoutLogIconImage8_FileName",
                         "UserPayoutLogIcon_ImageSetting8.Edit_PayoutLogIcon_FileName"),
    TLayoutRow::FileName("UserPayoutLogIconImage9_FileName",
                         "UserPayoutLogIcon_ImageSetting9.Edit_PayoutLogIcon_FileName"),
    TLayoutRow::FileName("UserPayoutLogIconImage10_FileName",
                         "UserPayoutLogIcon_ImageSetting10.Edit_PayoutLogIcon_FileName"),
    TLayoutRow::Step(S::CheckPictureFile),
};
} // namespace

std::span<const TLayoutRow> UserPayoutLogIconRows() { return kRows; }
