#pragma once

// What the games log settings window ("ゲーム履歴 表示項目設定") shows and which setting of the
// games log window each of its controls drives: the column switches in their group boxes, the
// header colour buttons with their reset colours, the automatic memo switches and the colour
// pairs of the cell colour page. The window builds its controls from these tables, so names,
// labels and targets are kept in one place.

#include "capture/IHistoryWindows.h"
#include "core/SharedTypes.h"
#include "historywindows/GamesLogColumns.h"

// ---- Page "表示ヘッダー" ------------------------------------------------------------------------

// The six group boxes of the column switches, in order.
struct TGamesLogSettingSwitchGroup {
    const char* name;    // "GroupBox_ShowHeader_Games" ...
    const char* caption; // "ゲーム数情報" ...
};
inline constexpr int kGamesLogSettingSwitchGroupCount = 6;
namespace GamesLogSettingGroup {
constexpr int Games = 0;
constexpr int BonusInfo1 = 1;
constexpr int BonusInfo2 = 2;
constexpr int CoinsRealtime = 3;
constexpr int CoinsFixed = 4;
constexpr int Info = 5;
} // namespace GamesLogSettingGroup
const TGamesLogSettingSwitchGroup& GamesLogSettingSwitchGroup(int index);

// One switch per switchable column (the index column and the three hidden columns have none),
// in reading order within the groups.
struct TGamesLogColumnSwitch {
    const char* name;  // "Switch_ShowHeader_Games_TotalGames" ...
    const char* label; // "総ゲーム数" ...
    int tag;           // the column it shows or hides
    int group;         // index of its group box
};
inline constexpr int kGamesLogColumnSwitchCount = 60;
const TGamesLogColumnSwitch& GamesLogColumnSwitch(int index);
// The switch of a column, -1 for a column without one.
int GamesLogColumnSwitchOfTag(int tag);

// The five header colour buttons of "ヘッダー色" and the colours "初期化" puts back.
struct TGamesLogHeaderColorItem {
    const char* name;  // "ColorButton_ShowHeader_HeaderColor_Games" ...
    const char* label; // "ゲーム数情報" ...
    TGamesLogHeaderGroup group;
    TAlphaColor resetColor;
};
inline constexpr int kGamesLogHeaderColorItemCount = 5;
const TGamesLogHeaderColorItem& GamesLogHeaderColorItem(int index);
// The button of a header group, -1 for the white group.
int GamesLogHeaderColorItemOfGroup(TGamesLogHeaderGroup group);

// ---- Page "ゲーム履歴メモ" -----------------------------------------------------------------------

// Where a memo switch sits: the main switch, or the group "開始時" or "終了時".
enum class TGamesLogMemoSwitchSection { Main, BonusStart, BonusEnd };

struct TGamesLogMemoSwitch {
    const char* name;  // "Switch_GamesLogMemo_BonsuAddText_Enabled" ...
    const char* label; // "ボーナス開始/終了時にメモを追記する" ...
    TGamesLogMemoSwitchSection section;
    bool TGamesLogBonusAddTextSwitches::*field; // the games log window's switch it sets
};
inline constexpr int kGamesLogMemoSwitchCount = 10;
const TGamesLogMemoSwitch& GamesLogMemoSwitch(int index);

inline constexpr int kGamesLogUserTextCount = 5;

// ---- Page "セル表示" ---------------------------------------------------------------------------

// The colour pairs: "通常時" above the pages, then the pairs of the three pages in order.
struct TGamesLogCellColorPairItem {
    const char* stem;  // the buttons are "ColorButton_CellColor_" + stem + "_TextColor" / "_BGColor"
    const char* label; // "通常時", "信号種別１(BIG)" ...
    int page;          // -1 above the pages; 0 signal, 1 bonus type, 2 counter
    TSlumpGraphTargetBonusType key;
};
inline constexpr int kGamesLogCellColorPairCount = 32;
inline constexpr int kGamesLogCellColorPageCount = 3;
const TGamesLogCellColorPairItem& GamesLogCellColorPair(int index);
// The names of the three pages of pairs ("TabItem_CellColor_BonusSignal" ...).
const char* GamesLogCellColorPageName(int page);

// The entries of the colour-mode popup: only the signal mode is offered.
inline constexpr int kGamesLogCellColorModeEntryCount = 1;
const char* GamesLogCellColorModeEntry(int index);
// The mode and page of a popup index; false for an index that names no entry (none selected).
bool GamesLogCellColorModeOfEntry(int index, TSlumpGraphBonusTypeBGColorMode* mode);

// The opacity track bar's range and what the reset puts into it.
inline constexpr int kGamesLogOpacityMin = 0;
inline constexpr int kGamesLogOpacityMax = 100;
inline constexpr int kGamesLogOpacityReset = 75;

// ---- Values read from a document --------------------------------------------------------------

// A stored column width as the grid takes it: rounded and kept within 0 .. 4000 pixels; a value
// that is no number keeps the current width.
int GamesLogColumnWidthFromDocument(double stored, int current);
// A stored grid font size as the font dialog can show it: 8 .. 128 pixels.
int GamesLogGridFontSizeFromDocument(int stored);
// A stored opacity as the track bar can show it.
int GamesLogOpacityFromDocument(int stored);
