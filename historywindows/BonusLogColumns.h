#pragma once

// The 36 columns of the bonus log grid. As in the games log, a column's tag is its position at
// creation and never changes: alignment, visibility switches, widths and the stored column order
// all go by tag. The header groups (and their colours) are those of the games log.

#include "historywindows/GamesLogColumns.h"

#include <QString>

// What a cell of the column holds.
enum class TBonusLogCellKind { Text, SignalLaneImage };

struct TBonusLogColumn {
    const char* name;     // the column's name ("StringColumn10_Games_01_AllStartGames" ...)
    const char* header;   // header caption
    const char* menuText; // the popup-menu item that shows or hides it; null for the index column
    TGamesLogHeaderGroup group;
    int width;     // the width at creation and after ColumnWidthReset
    bool trailing; // text alignment: right (true) or left
    TBonusLogCellKind kind;
};

inline constexpr int kBonusLogColumnCount = 36;
// Alignment and similar per-tag tables are this long, so that a tag read from a document can be
// looked up without a range error.
inline constexpr int kBonusLogTagTableSize = 64;

// The column of a tag; a tag outside 0..35 gives an empty text column of width 80.
const TBonusLogColumn& BonusLogColumn(int tag);
bool IsBonusLogColumnTag(int tag);
// The name of the popup-menu item of a column ("MenuItem10_Games_01_AllStartGames"); empty for the
// index column.
QString BonusLogMenuItemName(int tag);

// Tags by name, where the code needs one.
namespace BonusLogTag {
constexpr int DataIndex = 0;
constexpr int AllStartGames = 1;
constexpr int AllStartGames_StartToEnd = 2;
constexpr int AllStartGames_ContinuousGames = 3;
constexpr int TotalGames = 4;
constexpr int TotalGames_StartToEnd = 5;
constexpr int Games1st = 6;
constexpr int Games2nd = 7;
constexpr int BonusModeContinuousGames = 8;
constexpr int BonusName = 9;
constexpr int BonusType = 10;
constexpr int SignalType = 11;
constexpr int VirtualBonusFlag = 12;
constexpr int GetCoins_NowBonus = 13;   // .. 17: BIG, REG, ART, OPT
constexpr int PayoutOnly_NowBonus = 18; // .. 22
constexpr int ContinuousCoins = 23;
constexpr int Fixed_GetCoins_NowBonus = 24;   // .. 28
constexpr int Fixed_PayoutOnly_NowBonus = 29; // .. 33
constexpr int Fixed_ContinuousCoins = 34;
constexpr int StoreDate = 35;
} // namespace BonusLogTag

// The grid's context menu: one sub-menu per column group, each holding the consecutive tags
// firstTag .. firstTag + count - 1.
struct TBonusLogSubMenu {
    const char* name; // "MenuItem_Top_10_Games" ...
    const char* text;
    int firstTag;
    int count;
};
inline constexpr int kBonusLogSubMenuCount = 5;
const TBonusLogSubMenu& BonusLogSubMenu(int index);
