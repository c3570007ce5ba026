#include "layoutfile/LayoutKindTables.h"

namespace {
// The document's own section. The driver reads and writes it itself (it has no page): the maker
// is written and never checked, the version decides the conversions of older layouts.
const TLayoutRow kRows[] = {
    TLayoutRow::Text("LayoutMaker", "", nullptr),
    TLayoutRow::Int("SettingVersion", kLayoutOldestVersion, nullptr),
};
} // namespace

std::span<const TLayoutRow> GeneralRows() { return kRows; }
