/*
 * Maps every value and caption label of the text information window to its object name, design
 * text and caption source. It also turns the counting engine's records into ordered lists of label
 * writes, and builds the clipboard report from what the labels show. The name tables are indexed
 * by enum value, so their order must follow the enums exactly. The design-text ranges and the
 * box-row arithmetic depend on that order as well. Nothing here keeps state besides those constant
 * tables.
 */
#include "historywindows/TextInfomationLabels.h"

#include "core/CaptureRecords.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>

namespace {

using V = TTextInfomationValueLabel;
using C = TTextInfomationCaptionLabel;

// Object names without their "Label_" and "_Value", in the order of TTextInfomationValueLabel.
constexpr const char* kValueNames[TextInfomationValueLabelCount] = {
    "Games_Now_AllStartGames",
    "Games_Now_TotalGames",
    "Games_Now_NowGames1st",
    "Games_Now_NowGames2nd",
    "Games_Total_Games1st",
    "Games_Total_Games2nd",
    "Games_Total_Normal",
    "Games_Total_InBIG",
    "Games_Total_InREG",
    "Games_Total_InART",
    "Games_Total_InOPT",
    "Bonus_Counter1_BonusCount",
    "Bonus_Counter2_BonusCount",
    "Bonus_Counter3_BonusCount",
    "Bonus_Counter4_BonusCount",
    "Bonus_Counter5_BonusCount",
    "Bonus_Counter6_BonusCount",
    "Bonus_Counter1_BonusRatio",
    "Bonus_Counter2_BonusRatio",
    "Bonus_Counter3_BonusRatio",
    "Bonus_Counter4_BonusRatio",
    "Bonus_Counter5_BonusRatio",
    "Bonus_Counter6_BonusRatio",
    "Bonus_TotalCalcBonusRatio1",
    "Bonus_TotalCalcBonusRatio2",
    "Bonus_BestBonusChainCount",
    "Bonus_NowBonusChainCount",
    "Coins_TotalCoinOut",
    "Coins_TotalCoinIn",
    "Coins_TotalCoins",
    "Coins_PayoutRatio",
    "Coins_TotalHighestCoin",
    "Coins_TotalLowestCoin",
    "Coins_BestHoldingCoin",
    "Coins_NowHoldingCoin",
    "Coins_BestContinuousCoin",
    "Coins_NowContinuousCoin",
    "Coins_NowContinuousCoins_2nd",
    "Coins_ContinuousCheck",
    "Coins_Fixed_TotalCoinOut",
    "Coins_Fixed_TotalCoinIn",
    "Coins_Fixed_TotalCoins",
    "Coins_Fixed_PayoutRatio",
    "Coins_Fixed_BestHighestCoiuns",
    "Coins_Fixed_LowestCoins",
    "Coins_Fixed_BestHoldingCoins",
    "Coins_Fixed_NowHoldingCoins",
    "Coins_Fixed_BestContinuousCoins",
    "Coins_Fixed_NowContinuousCoins",
    "Coins_Fixed_NowContinuousCoins_2nd",
};

// kCaptions is indexed by TTextInfomationCaptionLabel. A null source makes
// TextInfomationCaptionSourceItem return an empty string.
struct TCaptionDef {
    const char* name;       // without "Label_"
    const char16_t* design; // the text until a caller writes one
    const char* source;     // the main-window caption item it follows, or nullptr
};

// In the order of TTextInfomationCaptionLabel.
constexpr TCaptionDef kCaptions[TextInfomationCaptionLabelCount] = {
    {"Games_Now_AllStartGames", u"累計スタート数", "CaptionLabel_Games_AllStartGames"},
    {"Games_Now_TotalGames", u"総ゲーム数", "CaptionLabel_Games_TotalGames"},
    {"Games_Now_NowGames1st", u"ゲーム数１", "CaptionLabel_Games_NowGames1st"},
    {"Games_Now_NowGames2nd", u"ゲーム数２", "CaptionLabel_Games_NowGames2nd"},
    {"Games_Total_Games1st", u"ゲーム数１", nullptr},
    {"Games_Total_Games2nd", u"ゲーム数２", nullptr},
    {"Games_Total_Normal", u"状態(通常)", nullptr},
    {"Games_Total_InBIG", u"状態(BIG中)", nullptr},
    {"Games_Total_InREG", u"状態(REG中)", nullptr},
    {"Games_Total_InART", u"状態(ART中)", nullptr},
    {"Games_Total_InOPT", u"状態(OPT中)", nullptr},
    {"Bonus_Counter1_Caption", u"カウンタ１", "CaptionLabel_Bonus_Bonus1_Caption"},
    {"Bonus_Counter2_Caption", u"カウンタ２", "CaptionLabel_Bonus_Bonus2_Caption"},
    {"Bonus_Counter3_Caption", u"カウンタ３", "CaptionLabel_Bonus_Bonus3_Caption"},
    {"Bonus_Counter4_Caption", u"カウンタ４", "CaptionLabel_Bonus_Bonus4_Caption"},
    {"Bonus_Counter5_Caption", u"カウンタ５", "CaptionLabel_Bonus_Bonus5_Caption"},
    {"Bonus_Counter6_Caption", u"カウンタ６", "CaptionLabel_Bonus_Bonus6_Caption"},
    {"Bonus_TotalCalcBonusRatio1", u"合算１", "CaptionLabel_Bonus_BonusCalcRatio1_Caption"},
    {"Bonus_TotalCalcBonusRatio2", u"合算２", "CaptionLabel_Bonus_BonusCalcRatio2_Caption"},
    {"Bonus_BestBonusChainCount", u"最高継続回数", nullptr},
    {"Bonus_NowBonusChainCount", u"現在継続回数", nullptr},
    {"Coins_TotalCoinOut", u"累計払出枚数", "CaptionLabel_Coins_TotalCoinOut"},
    {"Coins_TotalCoinIn", u"累計投入枚数", "CaptionLabel_Coins_TotalCoinIn"},
    {"Coins_TotalCoins", u"差枚数", "CaptionLabel_Coins_TotalCoin"},
    {"Coins_PayoutRatio", u"出玉率", "CaptionLabel_Coins_PayoutRatio"},
    {"Coins_TotalHighestCoin", u"最高差枚数", "CaptionLabel_Coins_HighestTotalCoins"},
    {"Coins_TotalLowestCoin", u"最低差枚数", "CaptionLabel_Coins_LowestTotalCoins"},
    {"Coins_BestHoldingCoin", u"最高手持ち枚数", "CaptionLabel_Coins_BestHoldingCoins"},
    {"Coins_NowHoldingCoin", u"現在手持ち枚数", "CaptionLabel_Coins_NowHoldingCoins"},
    {"Coins_BestContinuousCoin", u"最高継続枚数", "CaptionLabel_Coins_BestCoinsContinuousTotal"},
    {"Coins_NowContinuousCoins", u"現在継続枚数", "CaptionLabel_Coins_NowCoinsContinuousTotal"},
    {"Coins_NowContinuousCoins_2nd", u"継続枚数(未確定)", nullptr},
    {"Coins_ContinuousCheck", u"継続引継判断", nullptr},
    {"Coins_Fixed_TotalCoinOut", u"累計払出枚数", nullptr},
    {"Coins_Fixed_TotalCoinIn", u"累計投入枚数", nullptr},
    {"Coins_Fixed_TotalCoins", u"差枚数", nullptr},
    {"Coins_Fixed_PayoutRatio", u"出玉率", nullptr},
    {"Coins_Fixed_BestHighestCoiuns", u"最高差枚数", nullptr},
    {"Coins_Fixed_LowestCoins", u"最低差枚数", nullptr},
    {"Coins_Fixed_BestHoldingCoins", u"最高手持ち枚数", nullptr},
    {"Coins_Fixed_NowHoldingCoins", u"現在手持ち枚数", nullptr},
    {"Coins_Fixed_BestContinuousCoins", u"最高継続枚数", nullptr},
    {"Coins_Fixed_NowContinuousCoins", u"現在継続枚数", nullptr},
    {"Coins_Fixed_NowContinuousCoins_2nd", u"継続枚数(未確定)", nullptr},
};

// Taking qint64 lets the int record fields and the 64-bit coin difference format through one
// helper.
QString Number(qint64 value) { return QString::number(value); }

// Shared by the report's line lambda and its bonus counter rows.
const QString kCrLf = QStringLiteral("\r\n");
const QChar kTab = u'\t';

} // namespace

QString TextInfomationValueLabelName(TTextInfomationValueLabel label) {
    // Coins_PayoutRatio gives "Label_Coins_PayoutRatio_Value". label must be one of the enum's
    // values, since it indexes kValueNames directly.
    return QStringLiteral("Label_") + QString::fromLatin1(kValueNames[int(label)]) + QStringLiteral("_Value");
}

QString TextInfomationValueLabelDesignText(TTextInfomationValueLabel label) {
    const int i = int(label);
    // The bounds follow the enum order. The games labels show "8888888", the bonus counts "0回",
    // the six probabilities and both combined ratios "1/88888.88", and the chain counts "0". The
    // carry-over label shows "-----", and every other coin label "88888888".
    if (i <= int(V::Games_Total_InOPT))
        return QStringLiteral("8888888");
    if (i <= int(V::Bonus_Counter6_BonusCount))
        return QStringLiteral("0回");
    if (i <= int(V::Bonus_TotalCalcBonusRatio2))
        return QStringLiteral("1/88888.88");
    if (i <= int(V::Bonus_NowBonusChainCount))
        return QStringLiteral("0");
    if (label == V::Coins_ContinuousCheck)
        return QStringLiteral("-----");
    return QStringLiteral("88888888");
}

QString TextInfomationCaptionLabelName(TTextInfomationCaptionLabel label) {
    // Captions get no "_Value" suffix, and the six counter captions have their own "_Caption"
    // names, so Bonus_Counter1_Caption gives "Label_Bonus_Counter1_Caption".
    return QStringLiteral("Label_") + QString::fromLatin1(kCaptions[int(label)].name);
}

QString TextInfomationCaptionLabelDesignText(TTextInfomationCaptionLabel label) {
    return QString::fromUtf16(kCaptions[int(label)].design);
}

QString TextInfomationCaptionSourceItem(TTextInfomationCaptionLabel label) {
    const char* source = kCaptions[int(label)].source;
    // An empty result tells the caller that the caption keeps its design text.
    return source ? QString::fromLatin1(source) : QString();
}

bool TextInfomationCaptionTakesHint(TTextInfomationCaptionLabel label) {
    // The range covers eight captions, the six counters and the two combined probabilities, and
    // relies on them being consecutive in the enum.
    return int(label) >= int(C::Bonus_Counter1_Caption) && int(label) <= int(C::Bonus_TotalCalcBonusRatio2);
}

std::optional<TTextInfomationValueLabel> TextInfomationValueLabelOfBoxRow(int row) {
    // Rows 0..10 are the game counts in the window's own order.
    if (row >= 0 && row <= 10)
        return V(int(V::Games_Now_AllStartGames) + row);
    if (row >= 22 && row <= 33) {
        // Each counter takes two rows, count then probability. Row 22 is counter 1's count. Row 27
        // gives (27 - 22) / 2 = 2 with remainder 1, so Bonus_Counter3_BonusRatio. Row 33 is
        // counter 6's probability.
        const int counter = (row - 22) / 2;
        return (row - 22) % 2 == 0 ? TextInfomationBonusCountLabel(counter) : TextInfomationBonusRatioLabel(counter);
    }
    // In the box, coins in (row 11) comes before coins out (row 12), the reverse of the enum
    // order.
    switch (row) {
    case 11: return V::Coins_TotalCoinIn;
    case 12: return V::Coins_TotalCoinOut;
    case 13: return V::Coins_TotalCoins;
    case 14: return V::Coins_PayoutRatio;
    case 15: return V::Coins_TotalHighestCoin;
    case 16: return V::Coins_TotalLowestCoin;
    case 17: return V::Coins_BestHoldingCoin;
    case 18: return V::Coins_NowHoldingCoin;
    case 19: return V::Coins_BestContinuousCoin;
    case 34: return V::Bonus_TotalCalcBonusRatio1;
    case 35: return V::Bonus_TotalCalcBonusRatio2;
    case 36: return V::Bonus_BestBonusChainCount;
    case 37: return V::Bonus_NowBonusChainCount;
    default: break;
    }
    // Rows 20 and 21, negative rows and rows above 37 have no label.
    return std::nullopt;
}

QString TextInfomationWindowPayoutRatioText(int coinIn, int coinOut) {
    // Four dashes come before the point here; a negative ratio below gets three.
    if (coinIn <= 0)
        return QStringLiteral("----.--%");
    // Held in single precision twice, as the figures always were: a ratio of exactly two
    // decimals may show one hundredth less (97.45 shows 97.44).
    const float ratio = float(double(coinOut) / double(coinIn) * 100.0);
    if (ratio < 0)
        return QStringLiteral("---.--%");
    // Multiplying by 100 and flooring cuts rather than rounds, so 97.456 becomes 9745 hundredths
    // and shows "97.45%". In 1000 and out 975 shows "97.50%".
    const float cut = float(std::floor(double(ratio) * 100.0) / 100.0);
    // The width 3 is only a minimum, so 5 shows "5.00%" and 123.4 shows "123.40%".
    return QString::asprintf("%3.2f%%", double(cut));
}

QString TextInfomationCarryOverText(int clearRemainGames) {
    // Only -1 means waiting; 0 and any other negative fall through to "-----". 12 remaining games
    // give "(12G）", opened with an ASCII parenthesis and closed with the full-width one of the
    // literal.
    if (clearRemainGames == -1)
        return QStringLiteral("終了待機");
    if (clearRemainGames > 0)
        return u'(' + QString::number(clearRemainGames) + QStringLiteral("G）");
    return QStringLiteral("-----");
}

namespace {
// The real-time coin labels both the one-second update and the coin update write, in their order.
void AppendRealtimeCoinWrites(TTextInfomationLabelWrites& out, const TCoinsValue_New_d1& coins,
                              const TCoinsContinuousTotalValue_New_d1& continuous) {
    // Writes ten labels in enum order but skips Coins_TotalCoins. The continuous values come from
    // the separate continuous-total record.
    out.insert(out.end(),
               {
                   {V::Coins_TotalCoinOut, Number(coins.TotalCoinOut)},
                   {V::Coins_TotalCoinIn, Number(coins.TotalCoinIn)},
                   {V::Coins_PayoutRatio, TextInfomationWindowPayoutRatioText(coins.TotalCoinIn, coins.TotalCoinOut)},
                   {V::Coins_TotalHighestCoin, Number(coins.Result_CoinsHighestCount)},
                   {V::Coins_TotalLowestCoin, Number(coins.Result_CoinsLowestCount)},
                   {V::Coins_BestHoldingCoin, Number(coins.Result_BestHoldingCoinsCount)},
                   {V::Coins_NowHoldingCoin, Number(coins.NowHoldingCoinsCount)},
                   {V::Coins_BestContinuousCoin, Number(continuous.Real_Result_BestContinuousTotal)},
                   {V::Coins_NowContinuousCoin, Number(continuous.Real_ContinuousTotal)},
                   {V::Coins_NowContinuousCoins_2nd, Number(continuous.Real_ContinuousTotal_2nd)},
               });
}
} // namespace

TTextInfomationLabelWrites TextInfomationNewValuesWrites(const TGamesValue& games, const TCoinsValue_New_d1& coins,
                                                         const TCoinsContinuousTotalValue_New_d1& continuous,
                                                         const TBonusValue& bonus) {
    // Writes the eleven games labels in enum order, then the two chain counts from the bonus chain
    // status. AppendRealtimeCoinWrites adds the coin group after them, so the games labels always
    // come first.
    TTextInfomationLabelWrites out{
        {V::Games_Now_AllStartGames, Number(games.Total_AllStartGames)},
        {V::Games_Now_TotalGames, Number(games.Total_TotalGames)},
        {V::Games_Now_NowGames1st, Number(games.NowGames_Games1st)},
        {V::Games_Now_NowGames2nd, Number(games.NowGames_Games2nd)},
        {V::Games_Total_Games1st, Number(games.Total_Games1st)},
        {V::Games_Total_Games2nd, Number(games.Total_Games2nd)},
        {V::Games_Total_Normal, Number(games.ModeTotal_Normal)},
        {V::Games_Total_InBIG, Number(games.ModeTotal_BonusBIG)},
        {V::Games_Total_InREG, Number(games.ModeTotal_BonusREG)},
        {V::Games_Total_InART, Number(games.ModeTotal_BonusART)},
        {V::Games_Total_InOPT, Number(games.ModeTotal_BonusOPT)},
        {V::Bonus_BestBonusChainCount, Number(bonus.BonusChainStatus.Result_BestBonusChainCount)},
        {V::Bonus_NowBonusChainCount, Number(bonus.BonusChainStatus.NowBonusChainCount)},
    };
    AppendRealtimeCoinWrites(out, coins, continuous);
    return out;
}

TTextInfomationLabelWrites TextInfomationCoinsRealtimeWrites(const TCoinsValue_New_d1& coins,
                                                             const TCoinsContinuousTotalValue_New_d1& continuous) {
    TTextInfomationLabelWrites out;
    AppendRealtimeCoinWrites(out, coins, continuous);
    // Appended after the shared group, so the carry-over label is always the last write of a coin
    // update.
    out.emplace_back(V::Coins_ContinuousCheck, TextInfomationCarryOverText(continuous.ClearRemainGames));
    return out;
}

TTextInfomationLabelWrites TextInfomationCoinsFixedWrites(const TGamesLogData_New_d1& record) {
    // Both groups are read from the stored game record, so these figures belong to that game.
    const TCoinsFixedValue_New_d1& f = record.CoinsCount_Fixed;
    const TCoinsContinuousTotalValue_New_d1& t = record.CoinsContinuousTotal;
    return {
        {V::Coins_Fixed_TotalCoinOut, Number(f.Fixed_TotalCoinOut)},
        {V::Coins_Fixed_TotalCoinIn, Number(f.Fixed_TotalCoinIn)},
        {V::Coins_Fixed_TotalCoins, Number(qint64(f.Fixed_TotalCoinOut) - f.Fixed_TotalCoinIn)},
        {V::Coins_Fixed_PayoutRatio, TextInfomationWindowPayoutRatioText(f.Fixed_TotalCoinIn, f.Fixed_TotalCoinOut)},
        {V::Coins_Fixed_BestHighestCoiuns, Number(f.Fixed_Result_CoinsHighestCount)},
        {V::Coins_Fixed_LowestCoins, Number(f.Fixed_Result_CoinsLowestCount)},
        {V::Coins_Fixed_BestHoldingCoins, Number(f.Fixed_Result_BestHoldingCoinsCount)},
        {V::Coins_Fixed_NowHoldingCoins, Number(f.Fixed_NowHoldingCoinsCount)},
        {V::Coins_Fixed_BestContinuousCoins, Number(t.Fixed_Result_BestContinuousTotal)},
        {V::Coins_Fixed_NowContinuousCoins, Number(t.Fixed_ContinuousTotal)},
        {V::Coins_Fixed_NowContinuousCoins_2nd, Number(t.Fixed_ContinuousTotal_2nd)},
    };
}

QString TextInfomationReportDateTimeText(const QDateTime& when) {
    // The C locale keeps the digits and separators fixed whatever the user's locale. The two
    // trailing blanks are part of the report's first line.
    return QLocale::c().toString(when, QStringLiteral("yyyy/MM/dd HH:mm:ss")) + QStringLiteral("  ");
}

QString TextInfomationReportText(const QString& dateTimeText, const QString& machineName,
                                 const TTextInfomationShownTexts& shown) {
    QString out;
    // Each call appends the caption, a tab, the value with its unit, then CR LF, all read from the
    // same snapshot of shown texts.
    const auto line = [&](C caption, V value, const QString& unit) {
        out += shown.caption(caption) + kTab + shown.value(value) + unit + kCrLf;
    };
    const QString times = QStringLiteral("回");
    const QString coins = QStringLiteral("枚");

    out += dateTimeText + kCrLf;
    // The machine name stands on its own line, followed by a blank line before the games group.
    out += QStringLiteral("=機種名=") + kCrLf + machineName + kCrLf + kCrLf;

    out += QStringLiteral("=ゲーム数=") + kCrLf;
    line(C::Games_Now_AllStartGames, V::Games_Now_AllStartGames, times);
    line(C::Games_Now_TotalGames, V::Games_Now_TotalGames, times);
    line(C::Games_Now_NowGames1st, V::Games_Now_NowGames1st, times);
    line(C::Games_Now_NowGames2nd, V::Games_Now_NowGames2nd, times);

    out += kCrLf + QStringLiteral("=ボーナス回数/確率=") + kCrLf;
    // Each of the six counter rows has three columns: the caption, the count followed by "回", then
    // the probability. One caption covers both values.
    for (int k = 0; k < 6; ++k)
        out += shown.caption(TextInfomationBonusCaptionLabel(k)) + kTab +
               shown.value(TextInfomationBonusCountLabel(k)) + times + kTab +
               shown.value(TextInfomationBonusRatioLabel(k)) + kCrLf;
    // The combined probabilities pass an empty unit, so each of their lines is just caption, tab
    // and value.
    line(C::Bonus_TotalCalcBonusRatio1, V::Bonus_TotalCalcBonusRatio1, QString());
    line(C::Bonus_TotalCalcBonusRatio2, V::Bonus_TotalCalcBonusRatio2, QString());
    line(C::Bonus_BestBonusChainCount, V::Bonus_BestBonusChainCount, times);
    line(C::Bonus_NowBonusChainCount, V::Bonus_NowBonusChainCount, times);

    // The report stops after the real-time group. It never writes the unconfirmed continuous
    // total, the carry-over state, the games totals or the per-game corrected group.
    out += kCrLf + QStringLiteral("=コイン枚数(リアルタイム系)=") + kCrLf;
    line(C::Coins_TotalCoinOut, V::Coins_TotalCoinOut, coins);
    line(C::Coins_TotalCoinIn, V::Coins_TotalCoinIn, coins);
    line(C::Coins_TotalCoins, V::Coins_TotalCoins, coins);
    // When TextInfomationWindowPayoutRatioText wrote the value, it already ends in "%", so no unit
    // is added.
    line(C::Coins_PayoutRatio, V::Coins_PayoutRatio, QString());
    line(C::Coins_TotalHighestCoin, V::Coins_TotalHighestCoin, coins);
    line(C::Coins_TotalLowestCoin, V::Coins_TotalLowestCoin, coins);
    line(C::Coins_BestHoldingCoin, V::Coins_BestHoldingCoin, coins);
    line(C::Coins_NowHoldingCoin, V::Coins_NowHoldingCoin, coins);
    line(C::Coins_BestContinuousCoin, V::Coins_BestContinuousCoin, coins);
    // The caption enum's Coins_NowContinuousCoins pairs with the value enum's
    // Coins_NowContinuousCoin; the two names differ by one letter.
    line(C::Coins_NowContinuousCoins, V::Coins_NowContinuousCoin, coins);
    // The text ends with the last line's CR LF, with no blank line after it.
    return out;
}
