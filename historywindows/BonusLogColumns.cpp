/*
 * Holds the bonus log grid's fixed tables: the 36 column descriptions, indexed by tag, and the
 * five context sub-menus, each covering a run of consecutive tags. The lookups never read outside
 * the arrays: an unknown tag gets one shared empty text column, and an unknown sub-menu index
 * falls back to the first sub-menu. Menu item names are not stored but derived from the column
 * names, so changing a column's name string also changes the name of the menu item that shows or
 * hides it.
 */
#include "historywindows/BonusLogColumns.h"

namespace {
using G = TGamesLogHeaderGroup;
constexpr TBonusLogCellKind T = TBonusLogCellKind::Text;

// clang-format off
const TBonusLogColumn kColumns[kBonusLogColumnCount] = {
    {"StringColumn00_idx_01_DataIndex", "回前", nullptr, G::White, 40, true, T},
    {"StringColumn10_Games_01_AllStartGames", "累計スタート数", "累計スタート数", G::Games, 80, true, T},
    {"StringColumn10_Games_02_AllStartGames_StartToEnd", "累計スタート数(開始～終了)", "累計スタート数(開始～終了)", G::Games, 80, false, T},
    {"StringColumn10_Games_03_AllStartGames_ContinuousGames", "累計スタート数(開始～終了間)", "累計スタート数(開始～終了間)", G::Games, 80, true, T},
    {"StringColumn10_Games_04_TotalGames", "総ゲーム数", "総ゲーム数", G::Games, 80, true, T},
    {"StringColumn10_Games_05_TotalGames_StartToEnd", "総ゲーム数(開始～終了)", "総ゲーム数(開始～終了)", G::Games, 80, false, T},
    {"StringColumn10_Games_06_Games1st", "ゲーム数１", "ゲーム数１", G::Games, 80, true, T},
    {"StringColumn10_Games_07_Games2nd", "ゲーム数２", "ゲーム数２", G::Games, 80, true, T},
    {"StringColumn10_Games_08_BonusModeContinuousGames", "状態継続ゲーム数", "状態継続ゲーム数", G::Games, 80, true, T},
    {"StringColumn20_Bonus_01_BonusName", "ボーナス名称", "ボーナス名称", G::Bonus, 100, false, T},
    {"StringColumn20_Bonus_02_BonusType", "ボーナス種別", "ボーナス種別", G::Bonus, 75, false, T},
    {"StringColumn20_Bonus_03_SignalType", "信号種別", "信号種別", G::Bonus, 75, false, T},
    {"ImageColumn20_Bonus_04_VirtualBonusFlag", "仮想信号状態", "仮想信号状態", G::Bonus, 31, false, TBonusLogCellKind::SignalLaneImage},
    {"StringColumn30_Coins_Real_01_InBonus_GetCoins_NowBonus", "B獲得枚数", "獲得枚数(今回)", G::CoinsRealtime, 80, true, T},
    {"StringColumn30_Coins_Real_02_InBonus_GetCoins_BIG", "B獲得枚数(BIG)", "獲得枚数(BIG)", G::CoinsRealtime, 80, true, T},
    {"StringColumn30_Coins_Real_03_InBonus_GetCoins_REG", "B獲得枚数(REG)", "獲得枚数(REG)", G::CoinsRealtime, 80, true, T},
    {"StringColumn30_Coins_Real_04_InBonus_GetCoins_ART", "B獲得枚数(ART)", "獲得枚数(ART)", G::CoinsRealtime, 80, true, T},
    {"StringColumn30_Coins_Real_05_InBonus_GetCoins_OPT", "B獲得枚数(OPT)", "獲得枚数(OPT)", G::CoinsRealtime, 80, true, T},
    {"StringColumn31_Coins_Real_01_InBonus_PayoutOnly_NowBonus", "B払出枚数", "払出枚数(今回)", G::CoinsRealtime, 80, true, T},
    {"StringColumn31_Coins_Real_02_InBonus_PayoutOnly_BIG", "B払出枚数(BIG)", "払出枚数(BIG)", G::CoinsRealtime, 80, true, T},
    {"StringColumn31_Coins_Real_03_InBonus_PayoutOnly_REG", "B払出枚数(REG)", "払出枚数(REG)", G::CoinsRealtime, 80, true, T},
    {"StringColumn31_Coins_Real_04_InBonus_PayoutOnly_ART", "B払出枚数(ART)", "払出枚数(ART)", G::CoinsRealtime, 80, true, T},
    {"StringColumn31_Coins_Real_05_InBonus_PayoutOnly_OPT", "B払出枚数(OPT)", "払出枚数(OPT)", G::CoinsRealtime, 80, true, T},
    {"StringColumn32_Coins_Real_01_InBonus_ContinuousCoins", "継続枚数", "継続獲得枚数", G::CoinsRealtime, 80, true, T},
    {"StringColumn40_Coins_Fixed_01_Fixed_InBonus_GetCoins_NowBonus", "補:B獲得枚数", "獲得枚数(今回)", G::CoinsFixed, 80, true, T},
    {"StringColumn40_Coins_Fixed_02_Fixed_InBonus_GetCoins_BIG", "補:B獲得枚数(BIG)", "獲得枚数(BIG)", G::CoinsFixed, 80, true, T},
    {"StringColumn40_Coins_Fixed_03_Fixed_InBonus_GetCoins_REG", "補:B獲得枚数(REG)", "獲得枚数(REG)", G::CoinsFixed, 80, true, T},
    {"StringColumn40_Coins_Fixed_04_Fixed_InBonus_GetCoins_ART", "補:B獲得枚数(ART)", "獲得枚数(ART)", G::CoinsFixed, 80, true, T},
    {"StringColumn40_Coins_Fixed_05_Fixed_InBonus_GetCoins_OPT", "補:B獲得枚数(OPT)", "獲得枚数(OPT)", G::CoinsFixed, 80, true, T},
    {"StringColumn41_Coins_Fixed_01_Fixed_InBonus_PayoutOnly_NowBonus", "補:B払出枚数", "払出枚数(今回)", G::CoinsFixed, 80, true, T},
    {"StringColumn41_Coins_Fixed_02_Fixed_InBonus_PayoutOnly_BIG", "補:B払出枚数(BIG)", "払出枚数(BIG)", G::CoinsFixed, 80, true, T},
    {"StringColumn41_Coins_Fixed_03_Fixed_InBonus_PayoutOnly_REG", "補:B払出枚数(REG)", "払出枚数(REG)", G::CoinsFixed, 80, true, T},
    {"StringColumn41_Coins_Fixed_04_Fixed_InBonus_PayoutOnly_ART", "補:B払出枚数(ART)", "払出枚数(ART)", G::CoinsFixed, 80, true, T},
    {"StringColumn41_Coins_Fixed_05_Fixed_InBonus_PayoutOnly_OPT", "補:B払出枚数(OPT)", "払出枚数(OPT)", G::CoinsFixed, 80, true, T},
    {"StringColumn42_Coins_Fixed_01_Fixed_InBonus_ContinuousCoins", "補:継続枚数", "継続獲得枚数", G::CoinsFixed, 80, true, T},
    {"StringColumn80_Other_01_StoreDate", "データ日時", "データ日時", G::Other, 300, false, T},
};

// The ranges must tile the column table: tags 1..8 for games, 9..12 for bonus, 13..23 for realtime
// coins, 24..34 for fixed coins and 35 for the date. Tag 0, the index column, is in no sub-menu,
// which matches its null menuText.
const TBonusLogSubMenu kSubMenus[kBonusLogSubMenuCount] = {
    {"MenuItem_Top_10_Games", "ゲーム数情報", BonusLogTag::AllStartGames, 8},
    {"MenuItem_Top_20_Bonus", "ボーナス情報", BonusLogTag::BonusName, 4},
    {"MenuItem_Top_30_Coins_Realtime", "コイン情報１(リアルタイム)", BonusLogTag::GetCoins_NowBonus, 11},
    {"MenuItem_Top_40_Coins_Fixed", "コイン情報２(ゲーム毎補正)", BonusLogTag::Fixed_GetCoins_NowBonus, 11},
    {"MenuItem_Top_80_Other", "追加情報", BonusLogTag::StoreDate, 1},
};
// clang-format on

const TBonusLogColumn kNoColumn{"", "", nullptr, G::White, 80, false, T};
} // namespace

// The fallback is returned by reference, so callers never check for null. Its empty name and null
// menuText make BonusLogMenuItemName return an empty text for any tag it stands in for.
const TBonusLogColumn& BonusLogColumn(int tag) { return IsBonusLogColumnTag(tag) ? kColumns[tag] : kNoColumn; }

// Both bounds are checked, so a negative tag read from a stored document is rejected along with
// tags of 36 and above.
bool IsBonusLogColumnTag(int tag) { return tag >= 0 && tag < kBonusLogColumnCount; }

QString BonusLogMenuItemName(int tag) {
    // Only the index column has a null menuText, so tag 0 and tags outside 0..35 give an empty
    // name.
    if (!IsBonusLogColumnTag(tag) || !kColumns[tag].menuText)
        return {};
    // "StringColumn41_Coins_Fixed_05_Fixed_InBonus_PayoutOnly_OPT" is shown and hidden by
    // "MenuItem41_Coins_Fixed_05_InBonus_PayoutOnly_OPT": the item names drop the second "Fixed".
    QString name = QString::fromLatin1(kColumns[tag].name);
    // Trace: "StringColumn40_Coins_Fixed_01_Fixed_InBonus_GetCoins_NowBonus" becomes
    // "MenuItem40_Coins_Fixed_01_Fixed_InBonus_GetCoins_NowBonus" here.
    name.replace(QStringLiteral("StringColumn"), QStringLiteral("MenuItem"));
    // Only the signal-lane column (tag 12) starts with "ImageColumn"; it becomes
    // "MenuItem20_Bonus_04_VirtualBonusFlag".
    name.replace(QStringLiteral("ImageColumn"), QStringLiteral("MenuItem"));
    // Only the second "Fixed" matches, because the first one is followed by "_01" and not
    // "_InBonus_". The trace above therefore ends as
    // "MenuItem40_Coins_Fixed_01_InBonus_GetCoins_NowBonus". Realtime names have "Real_" before
    // the number and are left unchanged.
    name.replace(QStringLiteral("_Fixed_InBonus_"), QStringLiteral("_InBonus_"));
    return name;
}

// An out-of-range index returns the games sub-menu and never fails. A caller that walks
// 0..kBonusLogSubMenuCount-1 gets each sub-menu once.
const TBonusLogSubMenu& BonusLogSubMenu(int index) {
    return kSubMenus[index >= 0 && index < kBonusLogSubMenuCount ? index : 0];
}
