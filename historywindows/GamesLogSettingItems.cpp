/*
 * Holds the constant tables that the settings window builds its controls from, and the lookups
 * over them. Every index accessor clamps its argument into its table, so any int yields an entry,
 * the first or the last for values out of range, and no array is read past its end. The reverse
 * lookups scan linearly and return -1 when nothing matches. The static_asserts tie the switch and
 * colour-pair tables to their declared counts at compile time. The last three functions bring
 * values read from a document into the ranges that the grid and the dialogs accept.
 */
#include "historywindows/GamesLogSettingItems.h"

#include "core/EditorDialogRules.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {
namespace G = GamesLogSettingGroup;
namespace T = GamesLogTag;

// The entries are in the order of the GamesLogSettingGroup constants, because each column switch
// names its box by that index; reordering them would move switches into the wrong box. The switch
// table that follows must hold exactly kGamesLogColumnSwitchCount entries, and its static_assert
// fails the build otherwise. Each of its tags is a column tag, with offsets such as Bonus1Value +
// 5 picking the later columns of a consecutive run.
const TGamesLogSettingSwitchGroup kGroups[kGamesLogSettingSwitchGroupCount] = {
    {"GroupBox_ShowHeader_Games", "ゲーム数情報"},
    {"GroupBox_ShowHeader_Bonus_Info1", "ボーナス情報1"},
    {"GroupBox_ShowHeader_Bonus_Info2", "ボーナス情報2"},
    {"GroupBox_ShowHeader_Coins_RealTime", "コイン情報1/2/3 (リアルタイム)"},
    {"GroupBox_ShowHeader_Coins_Fixed", "コイン情報4/5/6 (ゲーム毎補正)"},
    {"GroupBox_ShowHeader_Info", "追加情報"},
};

// clang-format off
const TGamesLogColumnSwitch kSwitches[] = {
    {"Switch_ShowHeader_Games_TotalGames", "総ゲーム数", T::TotalGames, G::Games},
    {"Switch_ShowHeader_Games_NowGames1st", "ゲーム数１", T::NowGames1st, G::Games},
    {"Switch_ShowHeader_Games_NowGames2nd", "ゲーム数２", T::NowGames2nd, G::Games},
    {"Switch_ShowHeader_Bonus_BonusState1", "ボーナス状態１", T::BonusMode1, G::BonusInfo1},
    {"Switch_ShowHeader_Bonus_BonusState2", "ボーナス状態２", T::BonusMode2, G::BonusInfo1},
    {"Switch_ShowHeader_Bonus_VirtualSignal", "仮想信号状態", T::VirtualSignalImage, G::BonusInfo1},
    {"Switch_ShowHeader_Bonus_BonusCount1", "ボーナス１回数", T::Bonus1Value + 0, G::BonusInfo2},
    {"Switch_ShowHeader_Bonus_BonusCount2", "ボーナス２回数", T::Bonus1Value + 1, G::BonusInfo2},
    {"Switch_ShowHeader_Bonus_BonusCount3", "ボーナス３回数", T::Bonus1Value + 2, G::BonusInfo2},
    {"Switch_ShowHeader_Bonus_BonusCount4", "ボーナス４回数", T::Bonus1Value + 3, G::BonusInfo2},
    {"Switch_ShowHeader_Bonus_BonusCount5", "ボーナス５回数", T::Bonus1Value + 4, G::BonusInfo2},
    {"Switch_ShowHeader_Bonus_BonusCount6", "ボーナス６回数", T::Bonus1Value + 5, G::BonusInfo2},
    {"Switch_ShowHeader_Coins_Real_TotalCoinIn", "累計投入枚数", T::TotalCoinIn, G::CoinsRealtime},
    {"Switch_ShowHeader_Coins_Real_TotalCoinOut", "累計払出枚数", T::TotalCoinOut, G::CoinsRealtime},
    {"Switch_ShowHeader_Coins_Real_TotalCoins", "差枚数", T::TotalCoins, G::CoinsRealtime},
    {"Switch_ShowHeader_Coins_Real_InsertCoins", "ゲーム毎投入枚数", T::InGames_InsertCoins, G::CoinsRealtime},
    {"Switch_ShowHeader_Coins_Real_PayoutCoins", "ゲーム毎払出枚数", T::InGames_PayoutCoins, G::CoinsRealtime},
    {"Switch_ShowHeader_Coins_Real_PayoutCoins_Fixed", "ゲーム毎出枚数(補正後)", T::InGames_PayoutCoinsFixed, G::CoinsRealtime},
    {"Switch_ShowHeader_Coins_Real_GetCoins_NowBonus", "ボーナス中獲得枚数", T::GetCoinsInBonus_NowBonus + 0, G::CoinsRealtime},
    {"Switch_ShowHeader_Coins_Real_GetCoins_BIG", "ボーナス中獲得枚数(BIG)", T::GetCoinsInBonus_NowBonus + 1, G::CoinsRealtime},
    {"Switch_ShowHeader_Coins_Real_GetCoins_REG", "ボーナス中獲得枚数(REG)", T::GetCoinsInBonus_NowBonus + 2, G::CoinsRealtime},
    {"Switch_ShowHeader_Coins_Real_GetCoins_ART", "ボーナス中獲得枚数(ART)", T::GetCoinsInBonus_NowBonus + 3, G::CoinsRealtime},
    {"Switch_ShowHeader_Coins_Real_GetCoins_OPT", "ボーナス中獲得枚数(OPT)", T::GetCoinsInBonus_NowBonus + 4, G::CoinsRealtime},
    {"Switch_ShowHeader_Coins_Real_PayoutOnly_NowBonus", "ボーナス中払出枚数", T::PayoutOnlyInBonus_NowBonus + 0, G::CoinsRealtime},
    {"Switch_ShowHeader_Coins_Real_PayoutOnly_BIG", "ボーナス中払出枚数(BIG)", T::PayoutOnlyInBonus_NowBonus + 1, G::CoinsRealtime},
    {"Switch_ShowHeader_Coins_Real_PayoutOnly_REG", "ボーナス中払出枚数(REG)", T::PayoutOnlyInBonus_NowBonus + 2, G::CoinsRealtime},
    {"Switch_ShowHeader_Coins_Real_PayoutOnly_ART", "ボーナス中払出枚数(ART)", T::PayoutOnlyInBonus_NowBonus + 3, G::CoinsRealtime},
    {"Switch_ShowHeader_Coins_Real_PayoutOnly_OPT", "ボーナス中払出枚数(OPT)", T::PayoutOnlyInBonus_NowBonus + 4, G::CoinsRealtime},
    {"Switch_ShowHeader_Coins_Real_ContinuousTotal", "継続枚数", T::CoinsContinuousTotal, G::CoinsRealtime},
    {"Switch_ShowHeader_Coins_Real_ContinuousTotal_2nd", "継続枚数(未確定)", T::CoinsContinuousTotal_2nd, G::CoinsRealtime},
    {"Switch_ShowHeader_Coins_Real_Continuous_ValueClearRemainGames", "継続引継判断", T::CoinsContinuous_ValueClearRemainGames, G::CoinsRealtime},
    {"Switch_ShowHeader_Coins_Real_Result_CoinsHighestCount", "最高差枚数", T::Result_CoinsHighestCount, G::CoinsRealtime},
    {"Switch_ShowHeader_Coins_Real_Result_CoinsLowestCount", "最低差枚数", T::Result_CoinsLowestCount, G::CoinsRealtime},
    {"Switch_ShowHeader_Coins_Real_Result_BestHoldingCoinsCount", "最高手持ち枚数", T::Result_BestHoldingCoinsCount, G::CoinsRealtime},
    {"Switch_ShowHeader_Coins_Real_NowHoldingCoinsCount", "現在手持ち枚数", T::NowHoldingCoinsCount, G::CoinsRealtime},
    {"Switch_ShowHeader_Coins_Fixed_TotalCoinIn", "累計投入枚数", T::Fixed_TotalCoinIn, G::CoinsFixed},
    {"Switch_ShowHeader_Coins_Fixed_TotalCoinOut", "累計払出枚数", T::Fixed_TotalCoinOut, G::CoinsFixed},
    {"Switch_ShowHeader_Coins_Fixed_TotalCoins", "差枚数", T::Fixed_TotalCoins, G::CoinsFixed},
    {"Switch_ShowHeader_Coins_Fixed_InsertCoins", "ゲーム毎投入枚数", T::Fixed_InGame_InsertCoins, G::CoinsFixed},
    {"Switch_ShowHeader_Coins_Fixed_PayoutCoins", "ゲーム毎払出枚数", T::Fixed_InGame_PayoutCoins, G::CoinsFixed},
    {"Switch_ShowHeader_Coins_Fixed_GetCoins_NowBonus", "ボーナス中獲得枚数", T::Fixed_InBonus_GetCoins_NowBonus + 0, G::CoinsFixed},
    {"Switch_ShowHeader_Coins_Fixed_GetCoins_BIG", "ボーナス中獲得枚数(BIG)", T::Fixed_InBonus_GetCoins_NowBonus + 1, G::CoinsFixed},
    {"Switch_ShowHeader_Coins_Fixed_GetCoins_REG", "ボーナス中獲得枚数(REG)", T::Fixed_InBonus_GetCoins_NowBonus + 2, G::CoinsFixed},
    {"Switch_ShowHeader_Coins_Fixed_GetCoins_ART", "ボーナス中獲得枚数(ART)", T::Fixed_InBonus_GetCoins_NowBonus + 3, G::CoinsFixed},
    {"Switch_ShowHeader_Coins_Fixed_GetCoins_OPT", "ボーナス中獲得枚数(OPT)", T::Fixed_InBonus_GetCoins_NowBonus + 4, G::CoinsFixed},
    {"Switch_ShowHeader_Coins_Fixed_PayoutOnly_NowBonus", "ボーナス中払出枚数", T::Fixed_InBonus_PayoutOnly_NowBonus + 0, G::CoinsFixed},
    {"Switch_ShowHeader_Coins_Fixed_PayoutOnly_BIG", "ボーナス中払出枚数(BIG)", T::Fixed_InBonus_PayoutOnly_NowBonus + 1, G::CoinsFixed},
    {"Switch_ShowHeader_Coins_Fixed_PayoutOnly_REG", "ボーナス中払出枚数(REG)", T::Fixed_InBonus_PayoutOnly_NowBonus + 2, G::CoinsFixed},
    {"Switch_ShowHeader_Coins_Fixed_PayoutOnly_ART", "ボーナス中払出枚数(ART)", T::Fixed_InBonus_PayoutOnly_NowBonus + 3, G::CoinsFixed},
    {"Switch_ShowHeader_Coins_Fixed_PayoutOnly_OPT", "ボーナス中払出枚数(OPT)", T::Fixed_InBonus_PayoutOnly_NowBonus + 4, G::CoinsFixed},
    {"Switch_ShowHeader_Coins_Fixed_ContinuousTotal", "継続枚数", T::Fixed_CoinsContinuousTotal, G::CoinsFixed},
    {"Switch_ShowHeader_Coins_Fixed_ContinuousTotal_2nd", "継続枚数(未確定)", T::Fixed_CoinsContinuousTotal_2nd, G::CoinsFixed},
    {"Switch_ShowHeader_Coins_Fixed_Result_CoinsHighestCount", "最高差枚数", T::Fixed_Result_CoinsHighestCount, G::CoinsFixed},
    {"Switch_ShowHeader_Coins_Fixed_Result_CoinsLowestCount", "最低差枚数", T::Fixed_Result_CoinsLowestCount, G::CoinsFixed},
    {"Switch_ShowHeader_Coins_Fixed_Result_BestHoldingCoinsCount", "最高手持ち枚数", T::Fixed_Result_BestHoldingCoinsCount, G::CoinsFixed},
    {"Switch_ShowHeader_Coins_Fixed_NowHoldingCoinsCount", "現在手持ち枚数", T::Fixed_NowHoldingCoinsCount, G::CoinsFixed},
    {"Switch_ShowHeader_Other_GamesMemo", "ゲームメモ", T::GamesMemo, G::Info},
    {"Switch_ShowHeader_Other_StoreDateTime", "データ日時", T::StoreDateTime, G::Info},
    {"Switch_ShowHeader_Other_PinOriginalStatus", "実信号状態", T::PinOriginalStatus, G::Info},
    {"Switch_ShowHeader_Other_CountUpCounter", "ボーナスカウンタ状態", T::CountUpCounter, G::Info},
};
// clang-format on
static_assert(std::size(kSwitches) == kGamesLogColumnSwitchCount);

// Each item ties one button to one header group, and TGamesLogHeaderGroup::White has no item here.
// All five reset colours carry 0x50 in the top byte, so the headers that "初期化" restores are partly
// transparent tints rather than opaque fills.
const TGamesLogHeaderColorItem kHeaderColors[kGamesLogHeaderColorItemCount] = {
    {"ColorButton_ShowHeader_HeaderColor_Games", "ゲーム数情報", TGamesLogHeaderGroup::Games, 0x500000FF},
    {"ColorButton_ShowHeader_HeaderColor_Bonus", "ボーナス情報", TGamesLogHeaderGroup::Bonus, 0x50FF0000},
    {"ColorButton_ShowHeader_HeaderColor_Coins_Realtime", "コイン情報１", TGamesLogHeaderGroup::CoinsRealtime,
     0x50FFFF00},
    {"ColorButton_ShowHeader_HeaderColor_Coins_Fixed", "コイン情報２", TGamesLogHeaderGroup::CoinsFixed, 0x50FFA500},
    {"ColorButton_ShowHeader_HeaderColor_Other", "追加情報", TGamesLogHeaderGroup::Other, 0x508A2BE2},
};

using S = TGamesLogBonusAddTextSwitches;
using Section = TGamesLogMemoSwitchSection;
// Each entry holds a pointer to a bool member of TGamesLogBonusAddTextSwitches, so the window
// reads and writes a switch as switches.*field without naming it. The entries follow the display
// order within each section, not the member order of the struct: the signal-type switch comes last
// in both the start group and the end group.
const TGamesLogMemoSwitch kMemoSwitches[kGamesLogMemoSwitchCount] = {
    {"Switch_GamesLogMemo_BonsuAddText_Enabled", "ボーナス開始/終了時にメモを追記する", Section::Main,
     &S::BonusAddText_Enabled},
    {"Switch_GamesLogMemo_BonusAddText_BonusStart_NowGames1st", "ボーナス間１", Section::BonusStart,
     &S::BonusAddText_BonusStart_AddItem_NowGames1st_Enabled},
    {"Switch_GamesLogMemo_BonusAddText_BonusStart_NowGames2nd", "ボーナス間２", Section::BonusStart,
     &S::BonusAddText_BonusStart_AddItem_NowGames2nd_Enabled},
    {"Switch_GamesLogMemo_BonusAddText_BonusStart_BonusCaption", "ボーナス名称", Section::BonusStart,
     &S::BonusAddText_BonusStart_AddItem_BonusCaption_Enabled},
    {"Switch_GamesLogMemo_BonusAddText_BonusStart_BonusSignalType", "信号種別", Section::BonusStart,
     &S::BonusAddText_BonusStart_AddItem_BonusSignalType_Enabled},
    {"Switch_GamesLogMemo_BonusAddText_BonusEnd_NowGames1st", "ボーナス間１", Section::BonusEnd,
     &S::BonusAddText_BonusEnd_AddItem_NowGames1st_Enabled},
    {"Switch_GamesLogMemo_BonusAddText_BonusEnd_NowGames2nd", "ボーナス間２", Section::BonusEnd,
     &S::BonusAddText_BonusEnd_AddItem_NowGames2nd_Enabled},
    {"Switch_GamesLogMemo_BonusAddText_BonusEnd_BonusJudgeResult", "ボーナス名称 / ボーナス判別結果", Section::BonusEnd,
     &S::BonusAddText_BonusEnd_AddItem_BonusJudgmentResult_Enabled},
    {"Switch_GamesLogMemo_BonusAddText_BonusEnd_GetCoins", "獲得枚数", Section::BonusEnd,
     &S::BonusAddText_BonusEnd_AddItem_BonusGetCoins_Enabled},
    {"Switch_GamesLogMemo_BonusAddText_BonusEnd_BonusSignalType", "信号種別", Section::BonusEnd,
     &S::BonusAddText_BonusEnd_AddItem_BonusSignalType_Enabled},
};

// clang-format off
const TGamesLogCellColorPairItem kPairs[] = {
    {"Normal_Normal", "通常時", -1, sgtbtNormal_Normal},
    {"BonusSignal_BIG", "信号種別１(BIG)", 0, sgtbtSignal_BIG},
    {"BonusSignal_REG", "信号種別２(REG)", 0, sgtbtSignal_REG},
    {"BonusSignal_ART", "信号種別３(ART)", 0, sgtbtSignal_ART},
    {"BonusSignal_OPT", "仮想信号(OPT)", 0, sgtbtSignal_OPT},
    {"BonusSignal_NowChecking", "判断中", 0, sgtbtSignal_NowChecking},
    {"BonusSignal_NotReached", "条件未達", 0, sgtbtSignal_NotReached},
    {"BonusDetail_BIG", "BIG", 1, sgtbtDetail_BIG},
    {"BonusDetail_NBB", "NBB", 1, sgtbtDetail_NBB},
    {"BonusDetail_SBB", "SBB", 1, sgtbtDetail_SBB},
    {"BonusDetail_HBB", "HBB", 1, sgtbtDetail_HBB},
    {"BonusDetail_REG", "REG", 1, sgtbtDetail_REG},
    {"BonusDetail_MID", "MID", 1, sgtbtDetail_MID},
    {"BonusDetail_ART", "ART", 1, sgtbtDetail_ART},
    {"BonusDetail_AT", "AT", 1, sgtbtDetail_AT},
    {"BonusDetail_RT", "RT", 1, sgtbtDetail_RT},
    {"BonusDetail_CT", "CT", 1, sgtbtDetail_CT},
    {"BonusDetail_SIN", "SIN", 1, sgtbtDetail_SIN},
    {"BonusDetail_NEW", "NEW", 1, sgtbtDetail_NEW},
    {"BonusDetail_ETC", "ETC", 1, sgtbtDetail_ETC},
    {"BonusDetail_CZ", "CZ", 1, sgtbtDetail_ChanceZone},
    {"BonusDetail_CB", "CB", 1, sgtbtDetail_ChanceBonus},
    {"BonusDetail_NowChecking", "判断中", 1, sgtbtDetail_NowChecking},
    {"BonusDetail_NotReached", "条件未達", 1, sgtbtDetail_NotReached},
    {"BonusCounter_Counter1", "ボーナスカウンタ１", 2, sgtbtCounter_Counter01},
    {"BonusCounter_Counter2", "ボーナスカウンタ２", 2, sgtbtCounter_Counter02},
    {"BonusCounter_Counter3", "ボーナスカウンタ３", 2, sgtbtCounter_Counter03},
    {"BonusCounter_Counter4", "ボーナスカウンタ４", 2, sgtbtCounter_Counter04},
    {"BonusCounter_Counter5", "ボーナスカウンタ５", 2, sgtbtCounter_Counter05},
    {"BonusCounter_Counter6", "ボーナスカウンタ６", 2, sgtbtCounter_Counter06},
    {"BonusCounter_NowChecking", "判断中", 2, sgtbtCounter_NowChecking},
    {"BonusCounter_NotReached", "条件未達", 2, sgtbtCounter_NotReached},
};
// clang-format on
static_assert(std::size(kPairs) == kGamesLogCellColorPairCount);

// These names are indexed by the page field of the colour pairs (0, 1, 2), and each page's pairs
// lie together in kPairs in that order; the "通常時" pair has page -1 and belongs to no tab.
const char* const kPageNames[kGamesLogCellColorPageCount] = {
    "TabItem_CellColor_BonusSignal", "TabItem_CellColor_BonusDetail", "TabItem_CellColor_BonusCounter"};

// A stored width beyond this is no width a grid column can sensibly have.
constexpr double kMaxColumnWidth = 4000;
} // namespace

// Clamping makes -1 return the first group and 6 or more return the last, so no read falls outside
// kGroups.
const TGamesLogSettingSwitchGroup& GamesLogSettingSwitchGroup(int index) {
    return kGroups[std::clamp(index, 0, kGamesLogSettingSwitchGroupCount - 1)];
}

// The same clamping applies over the 60 column switches: index 60 returns switch 59.
const TGamesLogColumnSwitch& GamesLogColumnSwitch(int index) {
    return kSwitches[std::clamp(index, 0, kGamesLogColumnSwitchCount - 1)];
}

// A linear scan that returns the first switch whose tag matches; a tag that no entry carries, such
// as the index column's, gives -1.
int GamesLogColumnSwitchOfTag(int tag) {
    for (int i = 0; i < kGamesLogColumnSwitchCount; ++i)
        if (kSwitches[i].tag == tag)
            return i;
    return -1;
}

// Clamped like the other accessors, so any index returns one of the five items.
const TGamesLogHeaderColorItem& GamesLogHeaderColorItem(int index) {
    return kHeaderColors[std::clamp(index, 0, kGamesLogHeaderColorItemCount - 1)];
}

// Scans the five items; because none has the White group, White returns -1, as does any group
// value without a button.
int GamesLogHeaderColorItemOfGroup(TGamesLogHeaderGroup group) {
    for (int i = 0; i < kGamesLogHeaderColorItemCount; ++i)
        if (kHeaderColors[i].group == group)
            return i;
    return -1;
}

// Clamped into the ten memo switches.
const TGamesLogMemoSwitch& GamesLogMemoSwitch(int index) {
    return kMemoSwitches[std::clamp(index, 0, kGamesLogMemoSwitchCount - 1)];
}

// Clamped into the 32 colour pairs; index 0 is the "通常時" pair that sits above the pages.
const TGamesLogCellColorPairItem& GamesLogCellColorPair(int index) {
    return kPairs[std::clamp(index, 0, kGamesLogCellColorPairCount - 1)];
}

// Clamped into the three tab names, so the page -1 of the "通常時" pair returns the first tab's name
// rather than failing.
const char* GamesLogCellColorPageName(int page) {
    return kPageNames[std::clamp(page, 0, kGamesLogCellColorPageCount - 1)];
}

// The index is ignored: with only one entry, every index returns the signal-mode caption.
const char* GamesLogCellColorModeEntry(int) { return "信号種別で色分けし表示する"; }

// Index 0 becomes mode 0. Any other index, including -1 for no selection, returns false and leaves
// *mode as it was.
bool GamesLogCellColorModeOfEntry(int index, TSlumpGraphBonusTypeBGColorMode* mode) {
    // The popup's entries stand for the modes in their order; it lists the first only.
    if (index < 0 || index >= kGamesLogCellColorModeEntryCount)
        return false;
    *mode = TSlumpGraphBonusTypeBGColorMode(index);
    return true;
}

// Clamps first and then rounds with std::lround, so 120.5 becomes 121, -3 becomes 0, and 1e9 or
// infinity becomes 4000.
int GamesLogColumnWidthFromDocument(double stored, int current) {
    // The NaN test has to come before std::clamp, whose comparisons are all false for NaN, so it
    // would pass NaN straight on to std::lround.
    if (std::isnan(stored))
        return current;
    // Clamping before rounding also keeps the value well inside int range, so the conversion of
    // the rounded result cannot overflow.
    return int(std::lround(std::clamp(stored, 0.0, kMaxColumnWidth)));
}

// The bounds are the font dialog's kFontDialogMinSize and kFontDialogMaxSize, so a stored 0
// becomes the minimum and a huge value becomes the maximum.
int GamesLogGridFontSizeFromDocument(int stored) { return std::clamp(stored, kFontDialogMinSize, kFontDialogMaxSize); }

// A stored 150 becomes 100 and -5 becomes 0, the two ends of the track bar.
int GamesLogOpacityFromDocument(int stored) { return std::clamp(stored, kGamesLogOpacityMin, kGamesLogOpacityMax); }
