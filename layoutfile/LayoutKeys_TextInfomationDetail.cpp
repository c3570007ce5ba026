/*
 * Lists one visibility switch and one caption text for each row of the text information box,
 * grouped by section, and ends with one step that hands the switches to the box. The sections hold
 * 11 games rows, 16 bonus rows and 11 coin rows. Each Show key's suffix matches a UserCaption key
 * in the same section, so adding a box row means adding a quiet switch to its section's visibility
 * run and a caption to its caption run. Only the switches are marked SetQuietly. A switch placed
 * after the TextInfomationItemVisible step would be set on the page but not handed to the box by
 * that step.
 */
#include "layoutfile/LayoutKindTables.h"

namespace {
using S = TLayoutPageStep;

// Which of the text information box's 38 rows show, and the user's caption of each: six runs
// (games, bonus and coin visibility, each followed by its captions), so the file order is not the
// box's row order; the detail page binds each control to its row. Three coin rows have controls
// named by another word than their keys. The switches are set quietly and go into the box
// together at the end, which lays itself out once; each caption goes into its row at once.
const TLayoutRow kRows[] = {
    // Games: visibility, then the captions.
    TLayoutRow::Bool("ShowGames_AllStartGames", true, "Switch_Games_AllStartGames").SetQuietly(),
    TLayoutRow::Bool("ShowGames_TotalGames", true, "Switch_Games_TotalGames").SetQuietly(),
    TLayoutRow::Bool("ShowGames_NowGames1st", true, "Switch_Games_NowGames1st").SetQuietly(),
    TLayoutRow::Bool("ShowGames_NowGames2nd", true, "Switch_Games_NowGames2nd").SetQuietly(),
    TLayoutRow::Bool("ShowGames_Games1stTotal", true, "Switch_Games_Games1stTotal").SetQuietly(),
    TLayoutRow::Bool("ShowGames_Games2ndTotal", true, "Switch_Games_Games2ndTotal").SetQuietly(),
    TLayoutRow::Bool("ShowGames_ModeNormalTotal", false, "Switch_Games_ModeNormalTotal").SetQuietly(),
    TLayoutRow::Bool("ShowGames_ModeBIGTotal", false, "Switch_Games_ModeBIGTotal").SetQuietly(),
    TLayoutRow::Bool("ShowGames_ModeREGTotal", false, "Switch_Games_ModeREGTotal").SetQuietly(),
    TLayoutRow::Bool("ShowGames_ModeARTTotal", false, "Switch_Games_ModeARTTotal").SetQuietly(),
    TLayoutRow::Bool("ShowGames_ModeOPTTotal", false, "Switch_Games_ModeOPTTotal").SetQuietly(),
    TLayoutRow::Text("UserCaption_Games_AllStartGames", "", "Edit_Games_UserCaption_AllStartGames"),
    TLayoutRow::Text("UserCaption_Games_TotalGames", "", "Edit_Games_UserCaption_TotalGames"),
    TLayoutRow::Text("UserCaption_Games_NowGames1st", "", "Edit_Games_UserCaption_NowGames1st"),
    TLayoutRow::Text("UserCaption_Games_NowGames2nd", "", "Edit_Games_UserCaption_NowGames2nd"),
    TLayoutRow::Text("UserCaption_Games_Games1stTotal", "", "Edit_Games_UserCaption_Games1stTotal"),
    TLayoutRow::Text("UserCaption_Games_Games2ndTotal", "", "Edit_Games_UserCaption_Games2ndTotal"),
    TLayoutRow::Text("UserCaption_Games_ModeNormalTotal", "", "Edit_Games_UserCaption_ModeNormalTotal"),
    TLayoutRow::Text("UserCaption_Games_ModeBIGTotal", "", "Edit_Games_UserCaption_ModeBIGTotal"),
    TLayoutRow::Text("UserCaption_Games_ModeREGTotal", "", "Edit_Games_UserCaption_ModeREGTotal"),
    TLayoutRow::Text("UserCaption_Games_ModeARTTotal", "", "Edit_Games_UserCaption_ModeARTTotal"),
    TLayoutRow::Text("UserCaption_Games_ModeOPTTotal", "", "Edit_Games_UserCaption_ModeOPTTotal"),
    // Bonus: visibility, then the captions.
    TLayoutRow::Bool("ShowBonus_BonusCount1", false, "Switch_Bonus_BonusCount1").SetQuietly(),
    TLayoutRow::Bool("ShowBonus_BonusRatio1", false, "Switch_Bonus_BonusRatio1").SetQuietly(),
    TLayoutRow::Bool("ShowBonus_BonusCount2", false, "Switch_Bonus_BonusCount2").SetQuietly(),
    TLayoutRow::Bool("ShowBonus_BonusRatio2", false, "Switch_Bonus_BonusRatio2").SetQuietly(),
    TLayoutRow::Bool("ShowBonus_BonusCount3", false, "Switch_Bonus_BonusCount3").SetQuietly(),
    TLayoutRow::Bool("ShowBonus_BonusRatio3", false, "Switch_Bonus_BonusRatio3").SetQuietly(),
    TLayoutRow::Bool("ShowBonus_BonusCount4", false, "Switch_Bonus_BonusCount4").SetQuietly(),
    TLayoutRow::Bool("ShowBonus_BonusRatio4", false, "Switch_Bonus_BonusRatio4").SetQuietly(),
    TLayoutRow::Bool("ShowBonus_BonusCount5", false, "Switch_Bonus_BonusCount5").SetQuietly(),
    TLayoutRow::Bool("ShowBonus_BonusRatio5", false, "Switch_Bonus_BonusRatio5").SetQuietly(),
    TLayoutRow::Bool("ShowBonus_BonusCount6", false, "Switch_Bonus_BonusCount6").SetQuietly(),
    TLayoutRow::Bool("ShowBonus_BonusRatio6", false, "Switch_Bonus_BonusRatio6").SetQuietly(),
    TLayoutRow::Bool("ShowBonus_TotalRatio1", true, "Switch_Bonus_TotalRatio1").SetQuietly(),
    TLayoutRow::Bool("ShowBonus_TotalRatio2", false, "Switch_Bonus_TotalRatio2").SetQuietly(),
    TLayoutRow::Bool("ShowBonus_BonusChainBest", true, "Switch_Bonus_BonusChainBest").SetQuietly(),
    TLayoutRow::Bool("ShowBonus_BonusChainNow", true, "Switch_Bonus_BonusChainNow").SetQuietly(),
    TLayoutRow::Text("UserCaption_Bonus_BonusCount1", "", "Edit_Bonus_UserCaption_BonusCount1"),
    TLayoutRow::Text("UserCaption_Bonus_BonusRatio1", "", "Edit_Bonus_UserCaption_BonusRatio1"),
    TLayoutRow::Text("UserCaption_Bonus_BonusCount2", "", "Edit_Bonus_UserCaption_BonusCount2"),
    TLayoutRow::Text("UserCaption_Bonus_BonusRatio2", "", "Edit_Bonus_UserCaption_BonusRatio2"),
    TLayoutRow::Text("UserCaption_Bonus_BonusCount3", "", "Edit_Bonus_UserCaption_BonusCount3"),
    TLayoutRow::Text("UserCaption_Bonus_BonusRatio3", "", "Edit_Bonus_UserCaption_BonusRatio3"),
    TLayoutRow::Text("UserCaption_Bonus_BonusCount4", "", "Edit_Bonus_UserCaption_BonusCount4"),
    TLayoutRow::Text("UserCaption_Bonus_BonusRatio4", "", "Edit_Bonus_UserCaption_BonusRatio4"),
    TLayoutRow::Text("UserCaption_Bonus_BonusCount5", "", "Edit_Bonus_UserCaption_BonusCount5"),
    TLayoutRow::Text("UserCaption_Bonus_BonusRatio5", "", "Edit_Bonus_UserCaption_BonusRatio5"),
    TLayoutRow::Text("UserCaption_Bonus_BonusCount6", "", "Edit_Bonus_UserCaption_BonusCount6"),
    TLayoutRow::Text("UserCaption_Bonus_BonusRatio6", "", "Edit_Bonus_UserCaption_BonusRatio6"),
    TLayoutRow::Text("UserCaption_Bonus_TotalRatio1", "", "Edit_Bonus_UserCaption_TotalRatio1"),
    TLayoutRow::Text("UserCaption_Bonus_TotalRatio2", "", "Edit_Bonus_UserCaption_TotalRatio2"),
    TLayoutRow::Text("UserCaption_Bonus_BonusChainBest", "", "Edit_Bonus_UserCaption_BonusChainBest"),
    TLayoutRow::Text("UserCaption_Bonus_BonusChainNow", "", "Edit_Bonus_UserCaption_BonusChainNow"),
    // Coins: visibility, then the captions.
    TLayoutRow::Bool("ShowCoins_CoinOut", true, "Switch_Coins_CoinOut").SetQuietly(),
    TLayoutRow::Bool("ShowCoins_CoinIn", true, "Switch_Coins_CoinIn").SetQuietly(),
    TLayoutRow::Bool("ShowCoins_TotalCoins", true, "Switch_Coins_TotalCoins").SetQuietly(),
    TLayoutRow::Bool("ShowCoins_PayoutRatio", true, "Switch_Coins_PayoutRatio").SetQuietly(),
    TLayoutRow::Bool("ShowCoins_TotalBestCoins", true, "Switch_Coins_TotalBestCoins").SetQuietly(),
    TLayoutRow::Bool("ShowCoins_TotalLowestCoins", true, "Switch_Coins_TotalLowestCoins").SetQuietly(),
    TLayoutRow::Bool("ShowCoins_BestHoldingCoins", true, "Switch_Coins_BestHoldingCoins").SetQuietly(),
    TLayoutRow::Bool("ShowCoins_NowHoldingCoins", true, "Switch_Coins_NowHoldingCoins").SetQuietly(),
    TLayoutRow::Bool("ShowCoins_BestContinuousTotal", true, "Switch_Coins_BestCoinsContinuousTotal").SetQuietly(),
    TLayoutRow::Bool("ShowCoins_NowContinuousTotal", true, "Switch_Coins_NowCoinsContinuousTotal").SetQuietly(),
    TLayoutRow::Bool("ShowCoins_ContinuousClearRemainGames", false,
                     "Switch_Coins_NowCoinsContinuousTotal_ClearRemainGames")
        .SetQuietly(),
    TLayoutRow::Text("UserCaption_Coins_CoinOut", "", "Edit_Coins_UserCaption_CoinOut"),
    TLayoutRow::Text("UserCaption_Coins_CoinIn", "", "Edit_Coins_UserCaption_CoinIn"),
    TLayoutRow::Text("UserCaption_Coins_TotalCoins", "", "Edit_Coins_UserCaption_TotalCoins"),
    TLayoutRow::Text("UserCaption_Coins_PayoutRatio", "", "Edit_Coins_UserCaption_PayoutRatio"),
    TLayoutRow::Text("UserCaption_Coins_TotalBestCoins", "", "Edit_Coins_UserCaption_TotalBestCoins"),
    TLayoutRow::Text("UserCaption_Coins_TotalLowestCoins", "", "Edit_Coins_UserCaption_TotalLowestCoins"),
    TLayoutRow::Text("UserCaption_Coins_BestHoldingCoins", "", "Edit_Coins_UserCaption_BestHoldingCoins"),
    TLayoutRow::Text("UserCaption_Coins_NowHoldingCoins", "", "Edit_Coins_UserCaption_NowHoldingCoins"),
    TLayoutRow::Text("UserCaption_Coins_BestContinuousTotal", "", "Edit_Coins_UserCaption_BestCoinsContinuousTotal"),
    TLayoutRow::Text("UserCaption_Coins_NowContinuousTotal", "", "Edit_Coins_UserCaption_NowCoinsContinuousTotal"),
    TLayoutRow::Text("UserCaption_Coins_ContinuousClearRemainGames", "",
                     "Edit_Coins_UserCaption_NowCoinsContinuousTotal_ClearRemainGames"),
    TLayoutRow::Step(S::TextInfomationItemVisible),
};
} // namespace

// Returns the 77-row table (38 switches, 38 captions and one step) as a read-only span over the
// static array, without copying it. Every switch comes before the single step, so a caller walking
// the span front to back reaches TextInfomationItemVisible with all 38 switches already set.
std::span<const TLayoutRow> TextInfomationDetailRows() { return kRows; }
