#pragma once

#include <QString>

#include <array>

// The columns of the two CSV exports, in the order the files hold them, with the switch that turns
// each on, its header text (also the switch's caption) and the group box it sits in on the export
// window.

// Game export: one line per games-log record.
enum TGamesLogCsvColumn : int {
    gcAllStartGames,
    gcTotalGames,
    gcNowGames1st,
    gcNowGames2nd,
    gcBonusState1,
    gcBonusState2,
    gcBonusCount1,
    gcBonusCount2,
    gcBonusCount3,
    gcBonusCount4,
    gcBonusCount5,
    gcBonusCount6,
    gcTotalCoinIn,
    gcTotalCoinOut,
    gcTotalCoins,
    gcInsertCoins,
    gcPayoutCoins,
    gcPayoutCoinsFixed,
    gcGetCoinsNowBonus,
    gcGetCoinsBIG,
    gcGetCoinsREG,
    gcGetCoinsART,
    gcGetCoinsOPT,
    gcPayoutOnlyNowBonus,
    gcPayoutOnlyBIG,
    gcPayoutOnlyREG,
    gcPayoutOnlyART,
    gcPayoutOnlyOPT,
    gcContinuousTotal,
    gcContinuousTotal2nd,
    gcClearRemainGames,
    gcCoinsHighestCount,
    gcCoinsLowestCount,
    gcBestHoldingCoinsCount,
    gcNowHoldingCoinsCount,
    gcFixedTotalCoinIn,
    gcFixedTotalCoinOut,
    gcFixedTotalCoins,
    gcFixedInsertCoins,
    gcFixedPayoutCoins,
    gcFixedGetCoinsNowBonus,
    gcFixedGetCoinsBIG,
    gcFixedGetCoinsREG,
    gcFixedGetCoinsART,
    gcFixedGetCoinsOPT,
    gcFixedPayoutOnlyNowBonus,
    gcFixedPayoutOnlyBIG,
    gcFixedPayoutOnlyREG,
    gcFixedPayoutOnlyART,
    gcFixedPayoutOnlyOPT,
    gcFixedContinuousTotal,
    gcFixedContinuousTotal2nd,
    gcFixedCoinsHighestCount,
    gcFixedCoinsLowestCount,
    gcFixedBestHoldingCoinsCount,
    gcFixedNowHoldingCoinsCount,
    gcGamesMemo,
    gcStoreDateTime,
    kGamesLogCsvColumnCount
};

// Bonus export: one line per row of the refined bonus list, after the row number ("回前"), which is
// always written.
enum TBonusLogCsvColumn : int {
    bcAllStartGames,
    bcAllStartGamesStartToEnd,
    bcAllStartGamesContinuousGames,
    bcTotalGames,
    bcTotalGamesStartToEnd,
    bcGames1st,
    bcGames2nd,
    bcBonusModeContinuousGames,
    bcBonusName,
    bcBonusType,
    bcSignalType,
    bcGetCoinsNowBonus,
    bcGetCoinsBIG,
    bcGetCoinsREG,
    bcGetCoinsART,
    bcGetCoinsOPT,
    bcPayoutOnlyNowBonus,
    bcPayoutOnlyBIG,
    bcPayoutOnlyREG,
    bcPayoutOnlyART,
    bcPayoutOnlyOPT,
    bcContinuousCoins,
    bcFixedGetCoinsNowBonus,
    bcFixedGetCoinsBIG,
    bcFixedGetCoinsREG,
    bcFixedGetCoinsART,
    bcFixedGetCoinsOPT,
    bcFixedPayoutOnlyNowBonus,
    bcFixedPayoutOnlyBIG,
    bcFixedPayoutOnlyREG,
    bcFixedPayoutOnlyART,
    bcFixedPayoutOnlyOPT,
    bcFixedContinuousCoins,
    bcStoreDateTime,
    kBonusLogCsvColumnCount
};

using TGamesLogCsvSwitches = std::array<bool, kGamesLogCsvColumnCount>;
using TBonusLogCsvSwitches = std::array<bool, kBonusLogCsvColumnCount>;
TGamesLogCsvSwitches AllGamesLogCsvSwitches(bool on = true);
TBonusLogCsvSwitches AllBonusLogCsvSwitches(bool on = true);

// One switchable column. The switch's caption is the header text, so that no two switches of
// a group read alike and each names the column it writes.
struct TCsvColumnInfo {
    const char* switchName; // the switch's object name on the export window
    QString header;         // the header text in the file and the switch's caption
    int group;              // the group box, 0..4 (see the group captions)
};

TCsvColumnInfo GamesLogCsvColumn(int column);
TCsvColumnInfo BonusLogCsvColumn(int column);
// Captions of the group boxes of each tab, in order.
QString GamesLogCsvGroupCaption(int group);
QString BonusLogCsvGroupCaption(int group);
constexpr int kCsvColumnGroupCount = 5;
// The header of the bonus export's row-number column.
QString BonusLogCsvRowNumberHeader();
