#pragma once

// What the text information window shows: its caption and value labels, the texts the counting
// engine's records turn into, which main-window caption each row caption follows, which row of
// the main window's text information box mirrors into which label, and the report the window
// copies to the clipboard. The window only puts these texts into its labels.

#include "core/CaptureTypes.h"

#include <QString>

#include <array>
#include <optional>
#include <utility>
#include <vector>

class QDateTime;

// The value labels, group by group.
enum class TTextInfomationValueLabel {
    // "ゲーム数" › "現在"
    Games_Now_AllStartGames,
    Games_Now_TotalGames,
    Games_Now_NowGames1st,
    Games_Now_NowGames2nd,
    // "ゲーム数" › "累計"
    Games_Total_Games1st,
    Games_Total_Games2nd,
    Games_Total_Normal,
    Games_Total_InBIG,
    Games_Total_InREG,
    Games_Total_InART,
    Games_Total_InOPT,
    // "ボーナス回数": counts 1..6, then probabilities 1..6
    Bonus_Counter1_BonusCount,
    Bonus_Counter2_BonusCount,
    Bonus_Counter3_BonusCount,
    Bonus_Counter4_BonusCount,
    Bonus_Counter5_BonusCount,
    Bonus_Counter6_BonusCount,
    Bonus_Counter1_BonusRatio,
    Bonus_Counter2_BonusRatio,
    Bonus_Counter3_BonusRatio,
    Bonus_Counter4_BonusRatio,
    Bonus_Counter5_BonusRatio,
    Bonus_Counter6_BonusRatio,
    Bonus_TotalCalcBonusRatio1,
    Bonus_TotalCalcBonusRatio2,
    Bonus_BestBonusChainCount,
    Bonus_NowBonusChainCount,
    // "コイン枚数(リアルタイム系)"
    Coins_TotalCoinOut,
    Coins_TotalCoinIn,
    Coins_TotalCoins,
    Coins_PayoutRatio,
    Coins_TotalHighestCoin,
    Coins_TotalLowestCoin,
    Coins_BestHoldingCoin,
    Coins_NowHoldingCoin,
    Coins_BestContinuousCoin,
    Coins_NowContinuousCoin,
    Coins_NowContinuousCoins_2nd,
    Coins_ContinuousCheck,
    // "コイン枚数(ゲーム毎補正系)"
    Coins_Fixed_TotalCoinOut,
    Coins_Fixed_TotalCoinIn,
    Coins_Fixed_TotalCoins,
    Coins_Fixed_PayoutRatio,
    Coins_Fixed_BestHighestCoiuns,
    Coins_Fixed_LowestCoins,
    Coins_Fixed_BestHoldingCoins,
    Coins_Fixed_NowHoldingCoins,
    Coins_Fixed_BestContinuousCoins,
    Coins_Fixed_NowContinuousCoins,
    Coins_Fixed_NowContinuousCoins_2nd,
};
inline constexpr int TextInfomationValueLabelCount =
    int(TTextInfomationValueLabel::Coins_Fixed_NowContinuousCoins_2nd) + 1;

inline TTextInfomationValueLabel TextInfomationBonusCountLabel(int index) {
    return TTextInfomationValueLabel(int(TTextInfomationValueLabel::Bonus_Counter1_BonusCount) + index);
}
inline TTextInfomationValueLabel TextInfomationBonusRatioLabel(int index) {
    return TTextInfomationValueLabel(int(TTextInfomationValueLabel::Bonus_Counter1_BonusRatio) + index);
}

// The caption labels, in the order of the value labels they stand beside (a bonus counter's
// one caption covers its count and its probability).
enum class TTextInfomationCaptionLabel {
    Games_Now_AllStartGames,
    Games_Now_TotalGames,
    Games_Now_NowGames1st,
    Games_Now_NowGames2nd,
    Games_Total_Games1st,
    Games_Total_Games2nd,
    Games_Total_Normal,
    Games_Total_InBIG,
    Games_Total_InREG,
    Games_Total_InART,
    Games_Total_InOPT,
    Bonus_Counter1_Caption,
    Bonus_Counter2_Caption,
    Bonus_Counter3_Caption,
    Bonus_Counter4_Caption,
    Bonus_Counter5_Caption,
    Bonus_Counter6_Caption,
    Bonus_TotalCalcBonusRatio1,
    Bonus_TotalCalcBonusRatio2,
    Bonus_BestBonusChainCount,
    Bonus_NowBonusChainCount,
    Coins_TotalCoinOut,
    Coins_TotalCoinIn,
    Coins_TotalCoins,
    Coins_PayoutRatio,
    Coins_TotalHighestCoin,
    Coins_TotalLowestCoin,
    Coins_BestHoldingCoin,
    Coins_NowHoldingCoin,
    Coins_BestContinuousCoin,
    Coins_NowContinuousCoins,
    Coins_NowContinuousCoins_2nd,
    Coins_ContinuousCheck,
    Coins_Fixed_TotalCoinOut,
    Coins_Fixed_TotalCoinIn,
    Coins_Fixed_TotalCoins,
    Coins_Fixed_PayoutRatio,
    Coins_Fixed_BestHighestCoiuns,
    Coins_Fixed_LowestCoins,
    Coins_Fixed_BestHoldingCoins,
    Coins_Fixed_NowHoldingCoins,
    Coins_Fixed_BestContinuousCoins,
    Coins_Fixed_NowContinuousCoins,
    Coins_Fixed_NowContinuousCoins_2nd,
};
inline constexpr int TextInfomationCaptionLabelCount =
    int(TTextInfomationCaptionLabel::Coins_Fixed_NowContinuousCoins_2nd) + 1;

inline TTextInfomationCaptionLabel TextInfomationBonusCaptionLabel(int index) {
    return TTextInfomationCaptionLabel(int(TTextInfomationCaptionLabel::Bonus_Counter1_Caption) + index);
}

// Object names (Label_…_Value, Label_…) and the texts the labels show until a caller writes them.
QString TextInfomationValueLabelName(TTextInfomationValueLabel label);
QString TextInfomationValueLabelDesignText(TTextInfomationValueLabel label);
QString TextInfomationCaptionLabelName(TTextInfomationCaptionLabel label);
QString TextInfomationCaptionLabelDesignText(TTextInfomationCaptionLabel label);

// The main-window caption item (by its object name) whose shown text the caption takes over,
// or an empty string for a caption that keeps its design text.
QString TextInfomationCaptionSourceItem(TTextInfomationCaptionLabel label);
// Whether the caption also shows its text as its hint (the counters and the combined
// probabilities, whose captions come from the model).
bool TextInfomationCaptionTakesHint(TTextInfomationCaptionLabel label);

// The value label that row `row` of the main window's text information box mirrors into
// (rows 0..19 and 22..37); none for the continuous total and carry-over rows 20 and 21.
std::optional<TTextInfomationValueLabel> TextInfomationValueLabelOfBoxRow(int row);

// The payout ratio as the window's own figures show it: "----.--%" while no coin went in,
// otherwise out / in × 100 held in single precision and cut to two decimals.
QString TextInfomationWindowPayoutRatioText(int coinIn, int coinOut);
// The carry-over state of the continuous total: "終了待機" while waiting for the end, "(12G）"
// while games remain, "-----" otherwise.
QString TextInfomationCarryOverText(int clearRemainGames);

// Label texts in the order the window writes them.
using TTextInfomationLabelWrites = std::vector<std::pair<TTextInfomationValueLabel, QString>>;
// The games, chain and real-time coin labels from the live records (neither the difference,
// the bonus counts, the probabilities nor the carry-over state).
TTextInfomationLabelWrites TextInfomationNewValuesWrites(const TGamesValue& games, const TCoinsValue_New_d1& coins,
                                                         const TCoinsContinuousTotalValue_New_d1& continuous,
                                                         const TBonusValue& bonus);
// The real-time coin group, the carry-over state last.
TTextInfomationLabelWrites TextInfomationCoinsRealtimeWrites(const TCoinsValue_New_d1& coins,
                                                             const TCoinsContinuousTotalValue_New_d1& continuous);
// The per-game corrected coin group, all from the game record (its own continuous totals).
TTextInfomationLabelWrites TextInfomationCoinsFixedWrites(const TGamesLogData_New_d1& record);

// What the labels show at one moment: the report is made of these.
struct TTextInfomationShownTexts {
    std::array<QString, TextInfomationCaptionLabelCount> captions;
    std::array<QString, TextInfomationValueLabelCount> values;
    QString& caption(TTextInfomationCaptionLabel label) { return captions[size_t(label)]; }
    QString& value(TTextInfomationValueLabel label) { return values[size_t(label)]; }
    const QString& caption(TTextInfomationCaptionLabel label) const { return captions[size_t(label)]; }
    const QString& value(TTextInfomationValueLabel label) const { return values[size_t(label)]; }
};

// The report's first line: local date and time, "yyyy/mm/dd hh:nn:ss" and two blanks.
QString TextInfomationReportDateTimeText(const QDateTime& when);
// The text report of the current games, the bonus group and the real-time coin group, lines
// ended by CR LF, caption and value separated by a tab.
QString TextInfomationReportText(const QString& dateTimeText, const QString& machineName,
                                 const TTextInfomationShownTexts& shown);
