/*
 * Backs the bonus log settings window with three fixed tables. The first holds one show/hide
 * switch per grid column, indexed by the same tag as the column table. The second holds the 31
 * cell-colour rows, grouped into signal, detail and counter pages. The third is the counters'
 * bonus type names, with two judging states added. The lookups treat out-of-range input
 * differently: a switch lookup gives null, while a colour row lookup falls back to row 0. The
 * switch labels for coin columns are longer than the grid headers and are the same for the
 * realtime and fixed groups, so the page a switch sits on tells them apart.
 */
#include "historywindows/BonusLogSettingTables.h"

#include "historywindows/BonusLogCells.h"
#include "historywindows/BonusLogColumns.h"

namespace {
// clang-format off
const TBonusLogColumnSwitch kSwitches[kBonusLogColumnCount] = {
    {nullptr, nullptr},
    {"Switch_ShowHeader_Games_AllStartGames", "累計スタート数"},
    {"Switch_ShowHeader_Games_AllStartGames_StartToEnd", "累計スタート数(開始～終了)"},
    {"Switch_ShowHeader_Games_AllStartGames_ContinuousGames", "累計スタート数(開始～終了間)"},
    {"Switch_ShowHeader_Games_TotalGames", "総ゲーム数"},
    {"Switch_ShowHeader_Games_TotalGames_StartToEnd", "総ゲーム数(開始～終了)"},
    {"Switch_ShowHeader_Games_NowGames1st", "ゲーム数１"},
    {"Switch_ShowHeader_Games_NowGames2nd", "ゲーム数２"},
    {"Switch_ShowHeader_Games_BonusModeContinuousGames", "状態継続ゲーム数"},
    {"Switch_ShowHeader_Bonus_BonusName", "ボーナス名称"},
    {"Switch_ShowHeader_Bonus_BonusType", "ボーナス種別"},
    {"Switch_ShowHeader_Bonus_SignalType", "信号種別"},
    {"Switch_ShowHeader_Bonus_VirualBonusFlag", "仮想信号状態"},
    {"Switch_ShowHeader_Coins1_Real_GetCoins_InNowBonus", "ボーナス中獲得枚数"},
    {"Switch_ShowHeader_Coins1_Real_GetCoins_BIG", "ボーナス中獲得枚数(BIG)"},
    {"Switch_ShowHeader_Coins1_Real_GetCoins_REG", "ボーナス中獲得枚数(REG)"},
    {"Switch_ShowHeader_Coins1_Real_GetCoins_ART", "ボーナス中獲得枚数(ART)"},
    {"Switch_ShowHeader_Coins1_Real_GetCoins_OPT", "ボーナス中獲得枚数(OPT)"},
    {"Switch_ShowHeader_Coins1_Real_PayoutOnly_InNowBonus", "ボーナス中払出枚数"},
    {"Switch_ShowHeader_Coins1_Real_PayoutOnly_BIG", "ボーナス中払出枚数(BIG)"},
    {"Switch_ShowHeader_Coins1_Real_PayoutOnly_REG", "ボーナス中払出枚数(REG)"},
    {"Switch_ShowHeader_Coins1_Real_PayoutOnly_ART", "ボーナス中払出枚数(ART)"},
    {"Switch_ShowHeader_Coins1_Real_PayoutOnly_OPT", "ボーナス中払出枚数(OPT)"},
    {"Switch_ShowHeader_Coins1_Real_GetCoins_ContinuousCoins", "継続枚数"},
    {"Switch_ShowHeader_Coins2_Fixed_GetCoins_InNowBonus", "ボーナス中獲得枚数"},
    {"Switch_ShowHeader_Coins2_Fixed_GetCoins_BIG", "ボーナス中獲得枚数(BIG)"},
    {"Switch_ShowHeader_Coins2_Fixed_GetCoins_REG", "ボーナス中獲得枚数(REG)"},
    {"Switch_ShowHeader_Coins2_Fixed_GetCoins_ART", "ボーナス中獲得枚数(ART)"},
    {"Switch_ShowHeader_Coins2_Fixed_GetCoins_OPT", "ボーナス中獲得枚数(OPT)"},
    {"Switch_ShowHeader_Coins2_Fixed_PayoutOnly_InNowBonus", "ボーナス中払出枚数"},
    {"Switch_ShowHeader_Coins2_Fixed_PayoutOnly_BIG", "ボーナス中払出枚数(BIG)"},
    {"Switch_ShowHeader_Coins2_Fixed_PayoutOnly_REG", "ボーナス中払出枚数(REG)"},
    {"Switch_ShowHeader_Coins2_Fixed_PayoutOnly_ART", "ボーナス中払出枚数(ART)"},
    {"Switch_ShowHeader_Coins2_Fixed_PayoutOnly_OPT", "ボーナス中払出枚数(OPT)"},
    {"Switch_ShowHeader_Coins2_Fixed_GetCoins_ContinuousCoins", "継続枚数"},
    {"Switch_ShowHeader_DateTime_StoreDateTime", "データ日時"},
};

// The rows are grouped by page: 6 signal rows, 17 detail rows and 8 counter rows, 31 in all. Each
// page ends with its checking row and then its not-reached row. The label shown and the stem can
// differ: the chance-zone key is labelled "CZ" and its buttons are
// "ColorButton_CellColor_BonusDetail_CZ_TextColor" and "..._BGColor".
const TBonusLogColorRow kColorRows[kBonusLogColorRowCount] = {
    {sgtbtSignal_BIG, blcpSignal, "信号種別１(BIG)", "BonusSignal_BIG"},
    {sgtbtSignal_REG, blcpSignal, "信号種別２(REG)", "BonusSignal_REG"},
    {sgtbtSignal_ART, blcpSignal, "信号種別３(ART)", "BonusSignal_ART"},
    {sgtbtSignal_OPT, blcpSignal, "仮想信号(OPT)", "BonusSignal_OPT"},
    {sgtbtSignal_NowChecking, blcpSignal, "判断中", "BonusSignal_NowChecking"},
    {sgtbtSignal_NotReached, blcpSignal, "条件未達", "BonusSignal_NotReached"},
    {sgtbtDetail_BIG, blcpDetail, "BIG", "BonusDetail_BIG"},
    {sgtbtDetail_NBB, blcpDetail, "NBB", "BonusDetail_NBB"},
    {sgtbtDetail_SBB, blcpDetail, "SBB", "BonusDetail_SBB"},
    {sgtbtDetail_HBB, blcpDetail, "HBB", "BonusDetail_HBB"},
    {sgtbtDetail_REG, blcpDetail, "REG", "BonusDetail_REG"},
    {sgtbtDetail_MID, blcpDetail, "MID", "BonusDetail_MID"},
    {sgtbtDetail_ART, blcpDetail, "ART", "BonusDetail_ART"},
    {sgtbtDetail_AT, blcpDetail, "AT", "BonusDetail_AT"},
    {sgtbtDetail_RT, blcpDetail, "RT", "BonusDetail_RT"},
    {sgtbtDetail_CT, blcpDetail, "CT", "BonusDetail_CT"},
    {sgtbtDetail_SIN, blcpDetail, "SIN", "BonusDetail_SIN"},
    {sgtbtDetail_NEW, blcpDetail, "NEW", "BonusDetail_NEW"},
    {sgtbtDetail_ETC, blcpDetail, "ETC", "BonusDetail_ETC"},
    {sgtbtDetail_ChanceZone, blcpDetail, "CZ", "BonusDetail_CZ"},
    {sgtbtDetail_ChanceBonus, blcpDetail, "CB", "BonusDetail_CB"},
    {sgtbtDetail_NowChecking, blcpDetail, "判断中", "BonusDetail_NowChecking"},
    {sgtbtDetail_NotReached, blcpDetail, "条件未達", "BonusDetail_NotReached"},
    {sgtbtCounter_Counter01, blcpCounter, "ボーナスカウンタ１", "BonusCounter_Counter1"},
    {sgtbtCounter_Counter02, blcpCounter, "ボーナスカウンタ２", "BonusCounter_Counter2"},
    {sgtbtCounter_Counter03, blcpCounter, "ボーナスカウンタ３", "BonusCounter_Counter3"},
    {sgtbtCounter_Counter04, blcpCounter, "ボーナスカウンタ４", "BonusCounter_Counter4"},
    {sgtbtCounter_Counter05, blcpCounter, "ボーナスカウンタ５", "BonusCounter_Counter5"},
    {sgtbtCounter_Counter06, blcpCounter, "ボーナスカウンタ６", "BonusCounter_Counter6"},
    {sgtbtCounter_NowChecking, blcpCounter, "判断中", "BonusCounter_NowChecking"},
    {sgtbtCounter_NotReached, blcpCounter, "条件未達", "BonusCounter_NotReached"},
};
// clang-format on
} // namespace

// The lower bound is 1, not 0. Entry 0 only keeps the array index equal to the tag, and its null
// members are never handed out: the index column gets null, the same as a tag outside the grid.
const TBonusLogColumnSwitch* BonusLogColumnSwitch(int tag) {
    return tag >= 1 && tag < kBonusLogColumnCount ? &kSwitches[tag] : nullptr;
}

// An out-of-range index returns the first row, the BIG signal row, so callers always get a valid
// reference, even for a bad index.
const TBonusLogColorRow& BonusLogColorRow(int index) {
    return kColorRows[index >= 0 && index < kBonusLogColorRowCount ? index : 0];
}

// Only 22 and 23 are named here. Everything else goes to BonusLogCounterTypeName, which names
// 0..21 and gives an empty text otherwise. So 24..31 and negative indexes come back empty, and,
// for example, 23 gives "条件未達".
QString BonusLogSettingTypeName(int contentTypeIndex) {
    switch (contentTypeIndex) {
    case 22: return QStringLiteral("判断中");
    case 23: return QStringLiteral("条件未達");
    default: return BonusLogCounterTypeName(contentTypeIndex);
    }
}
