#pragma once

// What the bonus log settings window shows, as tables: its 35 column switches, its 31 cell colour
// rows and the names of the counters' bonus types.

#include "core/SharedTypes.h"

#include <QString>

// The switch that shows or hides the bonus log column of a tag (1..35; the index column has none).
struct TBonusLogColumnSwitch {
    const char* name;  // "Switch_ShowHeader_Games_AllStartGames" ...
    const char* label; // "累計スタート数" ...
};
// The switch of a tag; null for the index column and tags outside the grid.
const TBonusLogColumnSwitch* BonusLogColumnSwitch(int tag);

// The pages of the cell colour table, one per colour mode.
enum TBonusLogColorPage : int { blcpSignal = 0, blcpDetail = 1, blcpCounter = 2 };

// One row of the cell colour table: the key, its page, its label and the stem of its two colour
// buttons ("ColorButton_CellColor_" + stem + "_TextColor" / "_BGColor").
struct TBonusLogColorRow {
    TSlumpGraphTargetBonusType key;
    TBonusLogColorPage page;
    const char* label;
    const char* stem;
};
inline constexpr int kBonusLogColorRowCount = 31;
// The rows in the order every operation walks them.
const TBonusLogColorRow& BonusLogColorRow(int index);

// The bonus type shown beside a counter: "BIG" .. "未定義8" for content types 0..21, "判断中" for 22,
// "条件未達" for 23, empty for 24..31 and for any index outside the table.
QString BonusLogSettingTypeName(int contentTypeIndex);
