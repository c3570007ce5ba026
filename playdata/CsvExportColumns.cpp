/*
 * Holds the two column tables of the game and bonus CSV exports and hands out their entries as
 * TCsvColumnInfo. Each entry pairs a switch's object name with a header text and a group box
 * index. The column enums index the tables, so table order must match enum order row for row. The
 * arrays are sized by the enum counts, and a table with fewer entries would still compile, leaving
 * its last rows with null pointers. The group captions of the two tabs name the same five groups
 * in slightly different words.
 */
#include "playdata/CsvExportColumns.h"

namespace {
// One table row; group is 0..4 and indexes the group captions below.
struct TColumnRow {
    // Static string, passed on as the same pointer, so it outlives any TCsvColumnInfo.
    const char* switchName;
    const char16_t* header;
    int group;
};

// Game export, in file order.
const TColumnRow kGamesLogColumns[kGamesLogCsvColumnCount] = {
    {"Switch_GamesLog_Games_AllStartGames", u"累計スタート数", 0},
    {"Switch_GamesLog_Games_TotalGames", u"総ゲーム数", 0},
    {"Switch_GamesLog_Games_NowGames1st", u"ゲーム数１", 0},
    {"Switch_GamesLog_Games_NowGames2nd", u"ゲーム数２", 0},
    {"Switch_GamesLog_Bonus_BonusState1", u"ボーナス状態１", 1},
    {"Switch_GamesLog_Bonus_BonusState2", u"ボーナス状態２", 1},
    {"Switch_GamesLog_Bonus_BonusCount1", u"ボーナス１回数", 1},
    {"Switch_GamesLog_Bonus_BonusCount2", u"ボーナス２回数", 1},
    {"Switch_GamesLog_Bonus_BonusCount3", u"ボーナス３回数", 1},
    {"Switch_GamesLog_Bonus_BonusCount4", u"ボーナス４回数", 1},
    {"Switch_GamesLog_Bonus_BonusCount5", u"ボーナス５回数", 1},
    {"Switch_GamesLog_Bonus_BonusCount6", u"ボーナス６回数", 1},
    {"Switch_GamesLog_Coins_TotalCoinIn", u"累計投入枚数", 2},
    {"Switch_GamesLog_Coins_TotalCoinOut", u"累計払出枚数", 2},
    {"Switch_GamesLog_Coins_TotalCoins", u"差枚数", 2},
    {"Switch_GamesLog_Coins_InsertCoins", u"G投入枚数", 2},
    {"Switch_GamesLog_Coins_PayoutCoins", u"G払出枚数", 2},
    {"Switch_GamesLog_Coins_PayoutCoins_Fixed", u"G払出枚数(補正後)", 2},
    {"Switch_GamesLog_Coins_GetCoins_InNowBonus", u"B獲得枚数", 2},
    {"Switch_GamesLog_Coins_GetCoins_BIG", u"B獲得枚数(BIG)", 2},
    {"Switch_GamesLog_Coins_GetCoins_REG", u"B獲得枚数(REG)", 2},
    {"Switch_GamesLog_Coins_GetCoins_ART", u"B獲得枚数(ART)", 2},
    {"Switch_GamesLog_Coins_GetCoins_OPT", u"B獲得枚数(OPT)", 2},
    {"Switch_GamesLog_Coins_PayoutOnly_InNowBonus", u"B払出枚数", 2},
    {"Switch_GamesLog_Coins_PayoutOnly_BIG", u"B払出枚数(BIG)", 2},
    {"Switch_GamesLog_Coins_PayoutOnly_REG", u"B払出枚数(REG)", 2},
    {"Switch_GamesLog_Coins_PayoutOnly_ART", u"B払出枚数(ART)", 2},
    {"Switch_GamesLog_Coins_PayoutOnly_OPT", u"B払出枚数(OPT)", 2},
    {"Switch_GamesLog_Coins_ContinuousTotal", u"継続枚数", 2},
    {"Switch_GamesLog_Coins_ContinuousTotal_2nd", u"継続枚数(未確定)", 2},
    {"Switch_GamesLog_Coins_Continuous_ValueClearRemainGames", u"継続引継判断", 2},
    {"Switch_GamesLog_Coins_Result_CoinsHighestCount", u"最高差枚数", 2},
    {"Switch_GamesLog_Coins_Result_CoinsLowestCount", u"最低差枚数", 2},
    {"Switch_GamesLog_Coins_Result_BestHoldingCoinsCount", u"最高手持ち枚数", 2},
    {"Switch_GamesLog_Coins_NowHoldingCoinsCount", u"現在手持ち枚数", 2},
    {"Switch_GamesLog_Coins_Fixed_TotalCoinIn", u"補：累計投入枚数", 3},
    {"Switch_GamesLog_Coins_Fixed_TotalCoinOut", u"補：累計払出枚数", 3},
    {"Switch_GamesLog_Coins_Fixed_TotalCoins", u"補：差枚数", 3},
    {"Switch_GamesLog_Coins_Fixed_InsertCoins", u"補：G投入枚数", 3},
    {"Switch_GamesLog_Coins_Fixed_PayoutCoins", u"補：G払出枚数", 3},
    {"Switch_GamesLog_Coins_Fixed_GetCoins_InNowBonus", u"補：B獲得枚数", 3},
    {"Switch_GamesLog_Coins_Fixed_GetCoins_BIG", u"補：B獲得枚数(BIG)", 3},
    {"Switch_GamesLog_Coins_Fixed_GetCoins_REG", u"補：B獲得枚数(REG)", 3},
    {"Switch_GamesLog_Coins_Fixed_GetCoins_ART", u"補：B獲得枚数(ART)", 3},
    {"Switch_GamesLog_Coins_Fixed_GetCoins_OPT", u"補：B獲得枚数(OPT)", 3},
    {"Switch_GamesLog_Coins_Fixed_PayoutOnly_InNowBonus", u"補：B払出枚数", 3},
    {"Switch_GamesLog_Coins_Fixed_PayoutOnly_BIG", u"補：B払出枚数(BIG)", 3},
    {"Switch_GamesLog_Coins_Fixed_PayoutOnly_REG", u"補：B払出枚数(REG)", 3},
    {"Switch_GamesLog_Coins_Fixed_PayoutOnly_ART", u"補：B払出枚数(ART)", 3},
    {"Switch_GamesLog_Coins_Fixed_PayoutOnly_OPT", u"補：B払出枚数(OPT)", 3},
    {"Switch_GamesLog_Coins_Fixed_ContinuousTotal", u"補：継続枚数", 3},
    {"Switch_GamesLog_Coins_Fixed_ContinuousTotal_2nd", u"補：継続枚数(未確定)", 3},
    {"Switch_GamesLog_Coins_Fixed_Result_CoinsHighestCount", u"補：最高差枚数", 3},
    {"Switch_GamesLog_Coins_Fixed_Result_CoinsLowestCount", u"補：最低差枚数", 3},
    {"Switch_GamesLog_Coins_Fixed_Result_BestHoldingCoinsCount", u"補：最高手持ち枚数", 3},
    {"Switch_GamesLog_Coins_Fixed_NowHoldingCoinsCount", u"補：現在手持ち枚数", 3},
    {"Switch_GamesLog_Other_GamesMemo", u"ゲームメモ", 4},
    {"Switch_GamesLog_Other_StoreDateTime", u"データ日時", 4},
};

// Bonus export, in file order (after the row number).
const TColumnRow kBonusLogColumns[kBonusLogCsvColumnCount] = {
    {"Switch_BonusLog_Games_AllStartGames", u"累計スタート数", 0},
    {"Switch_BonusLog_Games_AllStartGames_StartToEnd", u"累計スタート数(開始～終了)", 0},
    {"Switch_BonusLog_Games_AllStartGames_ContinuousGames", u"累計スタート数(開始～終了間)", 0},
    {"Switch_BonusLog_Games_TotalGames", u"総ゲーム数", 0},
    {"Switch_BonusLog_Games_TotalGames_StartToEnd", u"総ゲーム数(開始～終了)", 0},
    {"Switch_BonusLog_Games_Games1st", u"ゲーム数１", 0},
    {"Switch_BonusLog_Games_Games2nd", u"ゲーム数２", 0},
    {"Switch_BonusLog_Games_BonusModeContinuousGames", u"状態継続ゲーム数", 0},
    {"Switch_BonusLog_Bonus_BonusName", u"ボーナス名称", 1},
    {"Switch_BonusLog_Bonus_BonusType", u"ボーナス種別", 1},
    {"Switch_BonusLog_Bonus_SignalType", u"信号種別", 1},
    {"Switch_BonusLog_Coins_GetCoins_InNowBonus", u"B獲得枚数", 2},
    {"Switch_BonusLog_Coins_GetCoins_InBIG", u"B獲得枚数(BIG)", 2},
    {"Switch_BonusLog_Coins_GetCoins_InREG", u"B獲得枚数(REG)", 2},
    {"Switch_BonusLog_Coins_GetCoins_InART", u"B獲得枚数(ART)", 2},
    {"Switch_BonusLog_Coins_GetCoins_InOPT", u"B獲得枚数(OPT)", 2},
    {"Switch_BonusLog_Coins_PayoutOnly_InNowBonus", u"B払出枚数", 2},
    {"Switch_BonusLog_Coins_PayoutOnly_InBIG", u"B払出枚数(BIG)", 2},
    {"Switch_BonusLog_Coins_PayoutOnly_InREG", u"B払出枚数(REG)", 2},
    {"Switch_BonusLog_Coins_PayoutOnly_InART", u"B払出枚数(ART)", 2},
    {"Switch_BonusLog_Coins_PayoutOnly_InOPT", u"B払出枚数(OPT)", 2},
    {"Switch_BonusLog_Coins_GetCoins_ContinuousCoins", u"継続枚数", 2},
    {"Switch_BonusLog_Coins_Fixed_GetCoins_InNowBonus", u"補：B獲得枚数", 3},
    {"Switch_BonusLog_Coins_Fixed_GetCoins_InBIG", u"補：B獲得枚数(BIG)", 3},
    {"Switch_BonusLog_Coins_Fixed_GetCoins_InREG", u"補：B獲得枚数(REG)", 3},
    {"Switch_BonusLog_Coins_Fixed_GetCoins_InART", u"補：B獲得枚数(ART)", 3},
    {"Switch_BonusLog_Coins_Fixed_GetCoins_InOPT", u"補：B獲得枚数(OPT)", 3},
    {"Switch_BonusLog_Coins_Fixed_PayoutOnly_InNowBonus", u"補：B払出枚数", 3},
    {"Switch_BonusLog_Coins_Fixed_PayoutOnly_InBIG", u"補：B払出枚数(BIG)", 3},
    {"Switch_BonusLog_Coins_Fixed_PayoutOnly_InREG", u"補：B払出枚数(REG)", 3},
    {"Switch_BonusLog_Coins_Fixed_PayoutOnly_InART", u"補：B払出枚数(ART)", 3},
    {"Switch_BonusLog_Coins_Fixed_PayoutOnly_InOPT", u"補：B払出枚数(OPT)", 3},
    {"Switch_BonusLog_Coins_Fixed_GetCoins_ContinuousCoins", u"補：継続枚数", 3},
    {"Switch_BonusLog_DateTime_StoreDateTime", u"データ日時", 4},
};

// Only the header is converted, into a QString; switchName keeps pointing at the static table
// text.
TCsvColumnInfo Info(const TColumnRow& row) {
    return TCsvColumnInfo{row.switchName, QString::fromUtf16(row.header), row.group};
}
} // namespace

// fill sets every column to the same value: true switches all on, false switches all off.
TGamesLogCsvSwitches AllGamesLogCsvSwitches(bool on) {
    TGamesLogCsvSwitches s;
    s.fill(on);
    return s;
}

TBonusLogCsvSwitches AllBonusLogCsvSwitches(bool on) {
    TBonusLogCsvSwitches s;
    s.fill(on);
    return s;
}

// No range check is made: column must be 0 .. kGamesLogCsvColumnCount - 1, and anything else reads
// outside the table.
TCsvColumnInfo GamesLogCsvColumn(int column) { return Info(kGamesLogColumns[column]); }

// Same rule for the bonus table: 0 .. kBonusLogCsvColumnCount - 1, with bcStoreDateTime (33) as
// the last valid column.
TCsvColumnInfo BonusLogCsvColumn(int column) { return Info(kBonusLogColumns[column]); }

// group must be 0 .. kCsvColumnGroupCount - 1; the order matches the group numbers in
// kGamesLogColumns.
QString GamesLogCsvGroupCaption(int group) {
    static const char16_t* const captions[kCsvColumnGroupCount] = {
        u"ゲーム数", u"ボーナス状態/回数", u"コイン枚数(リアルタイム)", u"コイン枚数(ゲーム毎補正)", u"その他"};
    return QString::fromUtf16(captions[group]);
}

// Same five groups as the game tab, but groups 2 and 3 are worded for coins during a bonus.
QString BonusLogCsvGroupCaption(int group) {
    static const char16_t* const captions[kCsvColumnGroupCount] = {
        u"ゲーム数", u"ボーナス状態", u"ボーナス中枚数(リアルタイム)", u"ボーナス中枚数(ゲーム毎補正)", u"その他"};
    return QString::fromUtf16(captions[group]);
}

// This column has no switch and no table row; it is always written first.
QString BonusLogCsvRowNumberHeader() { return QStringLiteral("回前"); }
