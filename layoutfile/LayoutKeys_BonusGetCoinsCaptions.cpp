#include "layoutfile/LayoutKindTables.h"

namespace {
// The bonus-get-coins caption's user texts of the four bonus modes, stored as typed (the page
// trims them for the caption). "Capton" is the stored files' spelling.
const TLayoutRow kRows[] = {
    TLayoutRow::Text("BonusModeCapton_SignalBIG", "", "Edit_Caption_ChangeText_BIG"),
    TLayoutRow::Text("BonusModeCapton_SignalREG", "", "Edit_Caption_ChangeText_REG"),
    TLayoutRow::Text("BonusModeCapton_SignalART", "", "Edit_Caption_ChangeText_ART"),
    TLayoutRow::Text("BonusModeCapton_SignalOPT", "", "Edit_Caption_ChangeText_OPT"),
};
} // namespace

std::span<const TLayoutRow> BonusGetCoinsCaptionsRows() { return kRows; }
