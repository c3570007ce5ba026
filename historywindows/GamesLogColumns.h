#pragma once

// The 64 columns of the games log grid. A column's tag is its position at creation and never
// changes, so the tag names the column wherever the user moves it: alignment, visibility
// switches, widths and the stored column order all go by tag.

// Which header colour a column takes.
enum class TGamesLogHeaderGroup { White, Games, Bonus, CoinsRealtime, CoinsFixed, Other };

// What a cell of the column holds.
enum class TGamesLogCellKind { Text, VirtualSignalImage, CounterStateImage, RawLineImage };

struct TGamesLogColumn {
    const char* name;   // the column's name, as the settings and the menus know it
    const char* header; // header caption
    TGamesLogHeaderGroup group;
    int resetWidth;   // the width ColumnWidthReset sets; -1: the reset leaves the column alone
    int initialWidth; // the width at creation
    bool trailing;    // text alignment: right (true) or left
    TGamesLogCellKind kind;
    bool hiddenAtCreation; // shown by no menu item and no switch
};

inline constexpr int kGamesLogColumnCount = 64;
// Alignment and similar per-tag tables are this long, so that a tag read from a document can
// be looked up without a range error.
inline constexpr int kGamesLogTagTableSize = 128;

// The column of a tag; a tag outside 0..63 gives an empty text column of width 100.
const TGamesLogColumn& GamesLogColumn(int tag);
bool IsGamesLogColumnTag(int tag);

// Tags by name, where the code needs one.
namespace GamesLogTag {
constexpr int DataIndex = 0;
constexpr int TotalGames = 1;
constexpr int NowGames1st = 2;
constexpr int NowGames2nd = 3;
constexpr int BonusMode1 = 4;
constexpr int BonusMode2 = 5;
constexpr int VirtualSignalImage = 6;
constexpr int Bonus1Value = 7; // .. 12: Bonus6Value
constexpr int TotalCoinIn = 13;
constexpr int TotalCoinOut = 14;
constexpr int TotalCoins = 15;
constexpr int InGames_InsertCoins = 16;
constexpr int InGames_PayoutCoins = 17;
constexpr int InGames_PayoutCoinsFixed = 18;
constexpr int GetCoinsInBonus_NowBonus = 19;   // .. 23: BIG, REG, ART, OPT
constexpr int PayoutOnlyInBonus_NowBonus = 24; // .. 28
constexpr int CoinsContinuousTotal = 29;
constexpr int CoinsContinuousTotal_2nd = 30;
constexpr int CoinsContinuous_ValueClearRemainGames = 31;
constexpr int Result_CoinsHighestCount = 32;
constexpr int Result_CoinsLowestCount = 33;
constexpr int Result_BestHoldingCoinsCount = 34;
constexpr int NowHoldingCoinsCount = 35;
constexpr int Fixed_TotalCoinIn = 36;
constexpr int Fixed_TotalCoinOut = 37;
constexpr int Fixed_TotalCoins = 38;
constexpr int Fixed_InGame_InsertCoins = 39;
constexpr int Fixed_InGame_PayoutCoins = 40;
constexpr int Fixed_InBonus_GetCoins_NowBonus = 41;   // .. 45
constexpr int Fixed_InBonus_PayoutOnly_NowBonus = 46; // .. 50
constexpr int Fixed_CoinsContinuousTotal = 51;
constexpr int Fixed_CoinsContinuousTotal_2nd = 52;
constexpr int Fixed_Result_CoinsHighestCount = 53;
constexpr int Fixed_Result_CoinsLowestCount = 54;
constexpr int Fixed_Result_BestHoldingCoinsCount = 55;
constexpr int Fixed_NowHoldingCoinsCount = 56;
constexpr int GamesMemo = 57;
constexpr int StoreDateTime = 58;
constexpr int CountUpCounter = 59;
constexpr int PinOriginalStatus = 60;
constexpr int Debug_PinChangeCount = 61;
constexpr int Debug_RefineBonusMode = 62;
constexpr int Debug_PinChangeCount_Bonus = 63;
} // namespace GamesLogTag

// The grid's context menu: one sub-menu per group of columns. Items whose tag is -1 are the
// sub-menu's "全て表示", "全て非表示" and the divider between them and the columns.
struct TGamesLogMenuItem {
    const char* text;
    int tag; // the column the item shows or hides; kAllOn, kAllOff or kDivider otherwise
};
struct TGamesLogSubMenu {
    const char* name; // the sub-menu's name ("MenuItem_Top_10_Games" ...)
    const char* text;
    const TGamesLogMenuItem* items;
    int itemCount;
};
namespace GamesLogMenu {
constexpr int kAllOn = -1;
constexpr int kAllOff = -2;
constexpr int kDivider = -3;
} // namespace GamesLogMenu
inline constexpr int kGamesLogSubMenuCount = 10;
const TGamesLogSubMenu& GamesLogSubMenu(int index);
