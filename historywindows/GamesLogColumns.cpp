/*
 * Holds the fixed tables behind the games log grid: one column description per tag, stored at the
 * tag's position, and ten context sub-menus whose items point back into that table by tag. Lookups
 * go through GamesLogColumn and GamesLogSubMenu, which never index out of range: a bad tag gets an
 * empty hidden column, and a bad sub-menu index gets the first sub-menu. The tables are static and
 * read-only, so the references these lookups return stay valid for the whole run. A row's place in
 * kColumns is its tag, so inserting or moving a row shifts every tag after it, and GamesLogTag and
 * the menu items would have to follow.
 */
#include "historywindows/GamesLogColumns.h"

namespace {
using G = TGamesLogHeaderGroup;
using K = TGamesLogCellKind;
// Short name for the Text kind, which all but four rows use.
constexpr K T = K::Text;

// clang-format off
const TGamesLogColumn kColumns[kGamesLogColumnCount] = {
    {"StringColumn00_Index_00_DataIndex", "累計スタート数", G::White, 60, 60, true, T, false},
    {"StringColumn10_Games_01_TotalGames", "総ゲーム数", G::Games, 60, 60, true, T, false},
    {"StringColumn10_Games_02_NowGames1st", "ゲーム数1", G::Games, 60, 60, true, T, false},
    {"StringColumn10_Games_03_NowGames2nd", "ゲーム数２", G::Games, 60, 60, true, T, false},
    {"StringColumn20_Bonus1_01_BonusMode1", "ボーナス状態１(ボ－ナス名称)", G::Bonus, 60, 60, false, T, false},
    {"StringColumn20_Bonus1_02_BonusMode2", "ボーナス状態２(信号状況)", G::Bonus, 100, 100, false, T, false},
    {"ImageColumn20_Bonus1_03_VirtualSignalmage", "仮想信号状態", G::Bonus, 40, 40, false, K::VirtualSignalImage, false},
    {"StringColumn21_Bonus2_01_Bonus1Value", "ボーナス１回数", G::Bonus, 60, 60, true, T, false},
    {"StringColumn21_Bonus2_02_Bonus2Value", "ボーナス２回数", G::Bonus, 60, 60, true, T, false},
    {"StringColumn21_Bonus2_03_Bonus3Value", "ボーナス３回数", G::Bonus, 60, 60, true, T, false},
    {"StringColumn21_Bonus2_04_Bonus4Value", "ボーナス４回数", G::Bonus, 60, 60, true, T, false},
    {"StringColumn21_Bonus2_05_Bonus5Value", "ボーナス５回数", G::Bonus, 60, 60, true, T, false},
    {"StringColumn21_Bonus2_06_Bonus6Value", "ボーナス６回数", G::Bonus, 60, 60, true, T, false},
    {"StringColumn30_Coins1_01_TotalCoinIn", "累計投入枚数", G::CoinsRealtime, 60, 60, true, T, false},
    {"StringColumn30_Coins1_02_TotalCoinOut", "累計払出枚数", G::CoinsRealtime, 60, 60, true, T, false},
    {"StringColumn30_Coins1_03_TotalCoins", "差枚数", G::CoinsRealtime, 60, 60, true, T, false},
    {"StringColumn30_Coins1_04_InGames_InsertCoins", "G投入枚数", G::CoinsRealtime, 60, 60, true, T, false},
    {"StringColumn30_Coins1_05_InGames_PayoutCoins", "G払出枚数", G::CoinsRealtime, 60, 60, true, T, false},
    {"StringColumn30_Coins1_06_InGames_PayoutCoinsFixed", "G払出枚数(補正後)", G::CoinsRealtime, 60, 60, true, T, false},
    {"StringColumn31_Coins2_01_GetCoinsInBonus_NowBonus", "B獲得枚数", G::CoinsRealtime, 60, 60, true, T, false},
    {"StringColumn31_Coins2_02_GetCoinsInBonus_BonusBIG", "B獲得枚数(BIG)", G::CoinsRealtime, 60, 60, true, T, false},
    {"StringColumn31_Coins2_03_GetCoinsInBonus_BonusREG", "B獲得枚数(REG)", G::CoinsRealtime, 60, 60, true, T, false},
    {"StringColumn31_Coins2_04_GetCoinsInBonus_BonusART", "B獲得枚数(ART)", G::CoinsRealtime, 60, 60, true, T, false},
    {"StringColumn31_Coins2_05_GetCoinsInBonus_BonusOPT", "B獲得枚数(OPT)", G::CoinsRealtime, 60, 60, true, T, false},
    {"StringColumn31_Coins2_11_PayoutOnlyInBonus_NowBonus", "B払出枚数", G::CoinsRealtime, 60, 60, true, T, false},
    {"StringColumn31_Coins2_12_PayoutOnlyInBonus_BonusBIG", "B払出枚数(BIG)", G::CoinsRealtime, 60, 60, true, T, false},
    {"StringColumn31_Coins2_13_PayoutOnlyInBonus_BonusREG", "B払出枚数(REG)", G::CoinsRealtime, 60, 60, true, T, false},
    {"StringColumn31_Coins2_14_PayoutOnlyInBonus_BonusART", "B払出枚数(ART)", G::CoinsRealtime, 60, 60, true, T, false},
    {"StringColumn31_Coins2_15_PayoutOnlyInBonus_BonusOPT", "B払出枚数(OPT)", G::CoinsRealtime, 60, 60, true, T, false},
    {"StringColumn31_Coins2_21_CoinsContinuousTotal", "継続枚数", G::CoinsRealtime, 60, 60, true, T, false},
    {"StringColumn31_Coins2_22_CoinsContinuousTotal_2nd", "継続枚数(未確定)", G::CoinsRealtime, 60, 60, true, T, false},
    {"StringColumn31_Coins2_23_CoinsContinuous_ValueClearRemainGames", "継続引継判断", G::CoinsRealtime, 60, 60, true, T, false},
    {"StringColumn32_Coins3_01_Result_CoinsHighestCount", "最高差枚数", G::CoinsRealtime, 60, 60, true, T, false},
    {"StringColumn32_Coins3_02_Result_CoinsLowestCount", "最低差枚数", G::CoinsRealtime, 60, 60, true, T, false},
    {"StringColumn32_Coins3_03_Result_BestHoldingCoinsCount", "最高手持ち枚数", G::CoinsRealtime, 60, 60, true, T, false},
    {"StringColumn32_Coins3_04_NowHoldingCoinsCount", "現在手持ち枚数", G::CoinsRealtime, 60, 60, true, T, false},
    {"StringColumn40_CoinFix1_01_Fixed_TotalCoinIn", "補:累計投入枚数", G::CoinsFixed, 60, 100, true, T, false},
    {"StringColumn40_CoinFix1_02_Fixed_TotalCoinOut", "補:累計払出枚数", G::CoinsFixed, 60, 100, true, T, false},
    {"StringColumn40_CoinFix1_03_Fixed_TotalCoins", "補:差枚数", G::CoinsFixed, 60, 100, true, T, false},
    {"StringColumn40_CoinFix1_04_Fixed_InGame_InsertCoins", "補:G投入枚数", G::CoinsFixed, 60, 100, true, T, false},
    {"StringColumn40_CoinFix1_05_Fixed_InGame_PayoutCoins", "補:G払出枚数", G::CoinsFixed, 60, 100, true, T, false},
    {"StringColumn41_CoinFix2_01_Fixed_InBonus_GetCoins_NowBonus", "補:B獲得枚数", G::CoinsFixed, 60, 100, true, T, false},
    {"StringColumn41_CoinFix2_02_Fixed_InBonus_GetCoins_BIG", "補:B獲得枚数(BIG)", G::CoinsFixed, 60, 100, true, T, false},
    {"StringColumn41_CoinFix2_03_Fixed_InBonus_GetCoins_REG", "補:B獲得枚数(REG)", G::CoinsFixed, 60, 100, true, T, false},
    {"StringColumn41_CoinFix2_04_Fixed_InBonus_GetCoins_ART", "補:B獲得枚数(ART)", G::CoinsFixed, 60, 100, true, T, false},
    {"StringColumn41_CoinFix2_05_Fixed_InBonus_GetCoins_OPT", "補:B獲得枚数(OPT)", G::CoinsFixed, 60, 100, true, T, false},
    {"StringColumn41_CoinFix2_11_Fixed_InBonus_PayoutOnly_NowBonus", "補:B払出枚数", G::CoinsFixed, 60, 100, true, T, false},
    {"StringColumn41_CoinFix2_12_Fixed_InBonus_PayoutOnly_BIG", "補:B払出枚数(BIG)", G::CoinsFixed, 60, 100, true, T, false},
    {"StringColumn41_CoinFix2_13_Fixed_InBonus_PayoutOnly_REG", "補:B払出枚数(REG)", G::CoinsFixed, 60, 100, true, T, false},
    {"StringColumn41_CoinFix2_14_Fixed_InBonus_PayoutOnly_ART", "補:B払出枚数(ART)", G::CoinsFixed, 60, 100, true, T, false},
    {"StringColumn41_CoinFix2_15_Fixed_InBonus_PayoutOnly_OPT", "補:B払出枚数(OPT)", G::CoinsFixed, 60, 100, true, T, false},
    {"StringColumn41_CoinFix2_21_Fixed_CoinsContinuousTotal", "補:継続枚数", G::CoinsFixed, 60, 60, true, T, false},
    {"StringColumn41_CoinFix2_22_Fixed_CoinsContinuousTotal_2nd", "補:継続枚数(未確定)", G::CoinsFixed, 60, 60, true, T, false},
    {"StringColumn42_CoinFix3_01_Fixed_Result_CoinsHighestCount", "補:最高差枚数", G::CoinsFixed, 60, 100, true, T, false},
    {"StringColumn42_CoinFix3_02_Fixed_Result_CoinsLowestCount", "補:最低差枚数", G::CoinsFixed, 60, 100, true, T, false},
    {"StringColumn42_CoinFix3_03_Fixed_Result_BestHoldingCoinsCount", "補:最高手持ち枚数", G::CoinsFixed, 60, 100, true, T, false},
    {"StringColumn42_CoinFix3_04_Fixed_NowHoldingCoinsCount", "補:現在手持ち枚数", G::CoinsFixed, 60, 100, true, T, false},
    {"StringColumn80_Other_01_GamesMemo_Memo", "ゲームメモ", G::Other, 100, 100, false, T, false},
    {"StringColumn80_Other_02_StoreDateTime", "データ日時", G::Other, 100, 100, false, T, false},
    {"ImageColumn80_Other_03_CountUpCounter", "ボーナスカウンタ状態", G::Other, 45, 45, false, K::CounterStateImage, false},
    {"ImageColumn80_Other_04_PinOriginalStatus", "実信号状態", G::Other, 65, 100, false, K::RawLineImage, false},
    {"StringColumn90_Debug_01_PinChangeCount", "", G::White, 100, 100, false, T, true},
    {"StringColumn90_Debug_02_RefineBonusMode", "ボーナス状態4", G::White, 100, 100, false, T, true},
    {"StringColumn90_Debug_03_PinChangeCount_Bonus", "PinChangeCount_Bonus", G::White, -1, 100, false, T, true},
};

// Returned for any tag outside 0..63: no name or header, left-aligned text, 100 wide, hidden at
// creation, and resetWidth -1 so a width reset skips it.
const TGamesLogColumn kNoColumn = {"", "", G::White, -1, 100, false, T, true};

using GamesLogMenu::kAllOff;
using GamesLogMenu::kAllOn;
using GamesLogMenu::kDivider;

// Each item's tag indexes kColumns. Tag 0 and the hidden tags 61..63 appear in no sub-menu, so no
// menu item shows or hides them. kGames, kBonus1 and kOther have no all-on or all-off rows.
const TGamesLogMenuItem kGames[] = {{"総ゲーム数", 1}, {"ゲーム数１", 2}, {"ゲーム数２", 3}};
const TGamesLogMenuItem kBonus1[] = {{"ボーナス状態１（ボーナス名称）", 4}, {"ボーナス状態２", 5}, {"仮想信号状態", 6}};
// Passing one of these negative action tags to GamesLogColumn gives kNoColumn, not a column.
const TGamesLogMenuItem kBonus2[] = {
    {"全て表示", kAllOn}, {"全て非表示", kAllOff}, {"-", kDivider},
    {"ボーナス１回数", 7}, {"ボーナス２回数", 8}, {"ボーナス３回数", 9},
    {"ボーナス４回数", 10}, {"ボーナス５回数", 11}, {"ボーナス６回数", 12}};
// Item texts are kept apart from the column headers (here 投入枚数 for the column headed G投入枚数), so
// changing one leaves the other as it is.
const TGamesLogMenuItem kCoins1[] = {
    {"全て表示", kAllOn}, {"全て非表示", kAllOff}, {"-", kDivider},
    {"累計投入枚数", 13}, {"累計払出枚数", 14}, {"差枚数", 15},
    {"投入枚数", 16}, {"払出枚数", 17}, {"払出枚数(補正後)", 18}};
// Covers tags 19..31 in column order, ending with the continuation judgement column 31.
const TGamesLogMenuItem kCoins2[] = {
    {"全て表示", kAllOn}, {"全て非表示", kAllOff}, {"-", kDivider},
    {"ボーナス中獲得枚数", 19}, {"ボーナス中獲得枚数(BIG)", 20}, {"ボーナス中獲得枚数(REG)", 21},
    {"ボーナス中獲得枚数(ART)", 22}, {"ボーナス中獲得枚数(OPT)", 23},
    {"ボーナス中払出枚数", 24}, {"ボーナス中払出枚数(BIG)", 25}, {"ボーナス中払出枚数(REG)", 26},
    {"ボーナス中払出枚数(ART)", 27}, {"ボーナス中払出枚数(OPT)", 28},
    {"継続獲得枚数", 29}, {"継続獲得枚数(未確定)", 30}, {"継続引継判断", 31}};
const TGamesLogMenuItem kCoins3[] = {
    {"全て表示", kAllOn}, {"全て非表示", kAllOff}, {"-", kDivider},
    {"最高差枚数", 32}, {"最低差枚数", 33}, {"最高手持ち枚数", 34}, {"現在手持ち枚数", 35}};
// Pay-out before pay-in in this sub-menu.
const TGamesLogMenuItem kCoins4[] = {
    {"全て表示", kAllOn}, {"全て非表示", kAllOff}, {"-", kDivider},
    {"累計払出枚数", 37}, {"累計投入枚数", 36}, {"差枚数", 38}, {"投入枚数", 39}, {"払出枚数", 40}};
// Covers the fixed counterparts 41..52; the fixed group has no item matching tag 18 or tag 31,
// because no such fixed columns exist.
const TGamesLogMenuItem kCoins5[] = {
    {"全て表示", kAllOn}, {"全て非表示", kAllOff}, {"-", kDivider},
    {"ボーナス中獲得枚数", 41}, {"ボーナス中獲得枚数(BIG)", 42}, {"ボーナス中獲得枚数(REG)", 43},
    {"ボーナス中獲得枚数(ART)", 44}, {"ボーナス中獲得枚数(OPT)", 45},
    {"ボーナス中払出枚数", 46}, {"ボーナス中払出枚数(BIG)", 47}, {"ボーナス中払出枚数(REG)", 48},
    {"ボーナス中払出枚数(ART)", 49}, {"ボーナス中払出枚数(OPT)", 50},
    {"継続獲得枚数", 51}, {"継続獲得枚数(未確定)", 52}};
const TGamesLogMenuItem kCoins6[] = {
    {"全て表示", kAllOn}, {"全て非表示", kAllOff}, {"-", kDivider},
    {"最高差枚数", 53}, {"最低差枚数", 54}, {"最高手持ち枚数", 55}, {"現在手持ち枚数", 56}};
// The two image columns 59 and 60 are switched here just like the text columns.
const TGamesLogMenuItem kOther[] = {{"ゲームメモ", 57}, {"データ日時", 58}, {"ボーナスカウンタ状態", 59}, {"実信号状態", 60}};

// Takes the array by reference, so N is deduced at compile time. Each itemCount below therefore
// follows its array when items are added or removed, and passing a pointer would not compile.
template <int N> constexpr int countOf(const TGamesLogMenuItem (&)[N]) { return N; }

// The position in this array is the index GamesLogSubMenu takes. Index 0, the games sub-menu, is
// also what any out-of-range index gets.
const TGamesLogSubMenu kSubMenus[kGamesLogSubMenuCount] = {
    {"MenuItem_Top_10_Games", "ゲーム数情報", kGames, countOf(kGames)},
    {"MenuItem_Top_20_Bonus1", "ボーナス情報１", kBonus1, countOf(kBonus1)},
    {"MenuItem_Top_21_Bonus2", "ボーナス情報２", kBonus2, countOf(kBonus2)},
    {"MenuItem_Top_30_Coins1_RealTime1", "コイン情報１(リアルタイム)", kCoins1, countOf(kCoins1)},
    {"MenuItem_Top_31_Coins2_RealTime2_InBonus_GetCoins", "コイン情報２(リアルタイム)", kCoins2, countOf(kCoins2)},
    {"MenuItem_Top_32_Coins3_RealTime3_Result", "コイン情報３(リアルタイム)", kCoins3, countOf(kCoins3)},
    {"MenuItem_Top_40_Coins4_Fixed1", "コイン情報４(ゲーム毎補正)", kCoins4, countOf(kCoins4)},
    {"MenuItem_Top_41_Coins5_Fixed2_InBonus_GetCoins", "コイン情報５(ゲーム毎補正)", kCoins5, countOf(kCoins5)},
    {"MenuItem_Top_42_Coins6_Fixed_Result", "コイン情報６(ゲーム毎補正)", kCoins6, countOf(kCoins6)},
    {"MenuItem_Top_80_Other", "追加情報", kOther, countOf(kOther)},
};
// clang-format on
} // namespace

// Tags 64..127 still fit the 128-long per-tag tables but fail this check, so GamesLogColumn gives
// them kNoColumn.
bool IsGamesLogColumnTag(int tag) { return tag >= 0 && tag < kGamesLogColumnCount; }

// For example, tag 61 gives the hidden change-count column, while tag 64 or -1 gives kNoColumn.
const TGamesLogColumn& GamesLogColumn(int tag) { return IsGamesLogColumnTag(tag) ? kColumns[tag] : kNoColumn; }

const TGamesLogSubMenu& GamesLogSubMenu(int index) {
    // An index outside 0..9 silently falls back to 0, so 10 and -1 both give the games sub-menu
    // and the result cannot tell them apart from index 0.
    return kSubMenus[index >= 0 && index < kGamesLogSubMenuCount ? index : 0];
}
