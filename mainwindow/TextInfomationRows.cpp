/*
 * Keeps the text box's figures and turns them into row texts. Each setter stores a figure in its
 * work_ field and sets a bit for each affected row in work_ValueChangeFlag. RenewChangedRows later
 * rewrites the ValueText of those rows only, then clears the mask. Captions come from the built-in
 * table or from the user. TTextInfomationRowMeasure measures rows in a font and measures again
 * only what changed. LayoutTextInfomationRows turns the measured visible rows into column widths,
 * a row height and the box size.
 */
#include "mainwindow/TextInfomationRows.h"

#include "core/CaptureRecords.h"
#include "mainwindow/CounterFormat.h"

#include <QFontMetricsF>

#include <algorithm>
#include <optional>

namespace {

// Indexed by row number, with one entry for each of the 38 rows.
constexpr const char16_t* kBuiltinCaptions[TextInfomationRowCount] = {
    u"累計スタート数",  u"総ゲーム数",     u"ゲーム数１",      u"ゲーム数２",      u"ゲーム数１累計",
    u"ゲーム数２累計",  u"状態(通常)累計", u"状態(BIG中)累計", u"状態(REG中)累計", u"状態(ART中)累計",
    u"状態(OPT中)累計", u"累計投入枚数",   u"累計払出枚数",    u"差枚数",          u"出玉率",
    u"最高差枚数",      u"最低差枚数",     u"最高手持ち枚数",  u"現在手持ち枚数",  u"最高継続枚数",
    u"現在継続枚数",    u"継続引継判断",   u"ボーナス回数1",   u"ボーナス確率1",   u"ボーナス回数2",
    u"ボーナス確率2",   u"ボーナス回数3",  u"ボーナス確率3",   u"ボーナス回数4",   u"ボーナス確率4",
    u"ボーナス回数5",   u"ボーナス確率5",  u"ボーナス回数6",   u"ボーナス確率6",   u"合算確率１",
    u"合算確率２",      u"最高継続回数",   u"現在継続回数"};

constexpr int kRowCoinIn = 11;
constexpr int kRowCoinOut = 12;
constexpr int kRowTotalCoins = 13;
constexpr int kRowPayoutRatio = 14;
constexpr int kRowHighest = 15; // then lowest, best holding, now holding, best chain total
constexpr int kRowNowContinuous = 20;
constexpr int kRowCarryOver = 21;
// Row 22+2k shows counter k's count and row 23+2k its probability, for k 0..5, which ends at row
// 33.
constexpr int kRowFirstBonus = 22; // count and probability alternate for the six counters
constexpr int kRowTotalRatio1 = 34;
constexpr int kRowChainBest = 36;
constexpr int kRowChainNow = 37;

// Margin on each side: added once to each rect's origin and twice to each dimension of ItemSize.
constexpr qreal kBorder = 4;

} // namespace

QString TextInfomationBuiltinCaption(int row) {
    // A row outside 0..37 gets an empty caption.
    return row >= 0 && row < TextInfomationRowCount ? QString::fromUtf16(kBuiltinCaptions[row]) : QString();
}

// Rows up to 10 fall in group 0 (negative rows included), 11..21 in group 1, and anything higher
// in group 2.
int TextInfomationRowGroup(int row) { return row <= 10 ? 0 : row <= 21 ? 1 : 2; }

QString TextInfomationGroupCaption(int group) {
    switch (group) {
    case 0: return QStringLiteral("ゲーム数");
    case 1: return QStringLiteral("コイン枚数/出玉率");
    default: break;
    }
    // Any group other than 0 and 1 gets the bonus caption.
    return QStringLiteral("ボーナス回数/確率");
}

QString TextInfomationPayoutRatioText(int coinIn, int coinOut) {
    // With no coins in, the ratio has no divisor, so the placeholder is shown.
    if (coinIn < 1)
        return QStringLiteral("---.--%");
    // Computed in single precision. For example, coinIn 1000 and coinOut 1234 give a percent near
    // 123.4, which goes through FloorSingleToDecimals with 2 and prints with two decimals and a
    // percent sign.
    const float ratio = float(coinOut) / float(coinIn);
    const float percent = ratio * 100.0f;
    return QString::asprintf("%3.2f%%", FloorSingleToDecimals(percent, 2));
}

QString TextInfomationProbabilityText(float value) {
    // Below -1000 (the constructor's -99999, before any value is set) shows dashes only. From
    // -1000 up to 0 shows "1/---.--". Otherwise "1/" is followed by the value with two decimals,
    // so 256.5 prints in the form 1/256.50.
    if (value < -1000.0f)
        return QStringLiteral("------");
    if (value < 0.0f)
        return QStringLiteral("1/---.--");
    return QString::asprintf("1/%3.2f", FloorSingleToDecimals(value, 2));
}

TTextInfomationRows::TTextInfomationRows() {
    // Probabilities show dashes until SetRatioValue sets them; SetNewValues never touches them.
    work_Bonus_BonusRatioValue.fill(-99999.0f);
    work_Bonus_TotalRatioValue.fill(-99999.0f);
    for (int row = 0; row < TextInfomationRowCount; ++row) {
        InfoItem[size_t(row)].CaptionText = TextInfomationBuiltinCaption(row);
        // The values read "0" until the first RenewChangedRows. The mask starts at 0, so nothing
        // is rewritten until a setter or MarkAllRows marks rows.
        InfoItem[size_t(row)].ValueText = QStringLiteral("0");
    }
}

void TTextInfomationRows::SetValue(TTextInfoItem item, int value) {
    const int i = int(item);
    // i serves both as the index into work_Games and as the row marked, so this branch relies on
    // these items numbering 0..10 like rows 0..10.
    if (i >= int(TTextInfoItem::Games_Total_AllStartGames) && i <= int(TTextInfoItem::Games_ModeOPTTotal)) {
        work_Games[size_t(i)] = value;
        Mark(i);
        return;
    }
    // Counter k marks its count row 22+2k, so the third counter (k=2) marks row 26.
    const int bonus = i - int(TTextInfoItem::Bonus_BonusCount1Value);
    if (bonus >= 0 && bonus < 6) {
        work_Bonus_BonusCountValue[size_t(bonus)] = value;
        Mark(kRowFirstBonus + 2 * bonus);
        return;
    }
    switch (item) {
    // Coins in and coins out each also change the difference and payout-ratio rows, so each marks
    // three rows.
    case TTextInfoItem::Coins_CoinIn:
        work_Coins_TotalCoinIn = value;
        Mark(kRowCoinIn);
        Mark(kRowTotalCoins);
        Mark(kRowPayoutRatio);
        break;
    case TTextInfoItem::Coins_CoinOut:
        work_Coins_TotalCoinOut = value;
        Mark(kRowCoinOut);
        Mark(kRowTotalCoins);
        Mark(kRowPayoutRatio);
        break;
    case TTextInfoItem::Coins_TotalBestCoins:
        work_Coins_TotalHighestCoins = value;
        Mark(kRowHighest);
        break;
    case TTextInfoItem::Coins_TotalLowestCoins:
        work_Coins_TotalLowestCoins = value;
        Mark(kRowHighest + 1);
        break;
    case TTextInfoItem::Coins_BestHoldingCoins:
        work_Coins_BestHodingCoins = value;
        Mark(kRowHighest + 2);
        break;
    case TTextInfoItem::Coins_NowHoldingCoins:
        work_Coins_NowHodingCoins = value;
        Mark(kRowHighest + 3);
        break;
    case TTextInfoItem::Coins_BestCoinsContinuousTotal:
        work_Coins_BestCoinsContinuousTotal = value;
        Mark(kRowHighest + 4);
        break;
    case TTextInfoItem::Bonus_BonusChainBestCount:
        work_Bonus_BonusChain_Best = value;
        Mark(kRowChainBest);
        break;
    case TTextInfoItem::Bonus_BonusChainNowCount:
        work_Bonus_BonusChain_Now = value;
        Mark(kRowChainNow);
        break;
    default: break;
    }
}

void TTextInfomationRows::SetRatioValue(TTextInfoRatioItem item, float value) {
    // Ratio k marks row 23+2k; the two total ratios mark rows 34 and 35. Items in neither range
    // are ignored.
    const int i = int(item) - int(TTextInfoRatioItem::Bonus_BonusRatio1Value);
    if (i >= 0 && i < 6) {
        work_Bonus_BonusRatioValue[size_t(i)] = value;
        Mark(kRowFirstBonus + 2 * i + 1);
        return;
    }
    const int total = int(item) - int(TTextInfoRatioItem::Bonus_TotalRatio1Value);
    if (total >= 0 && total < 2) {
        work_Bonus_TotalRatioValue[size_t(total)] = value;
        Mark(kRowTotalRatio1 + total);
    }
}

void TTextInfomationRows::SetNowCoinsContinuousTotalAndCreaRemainGames(
    const TCoinsContinuousTotalValue_New_d1& continuous) {
    work_Coins_NowCoinsContinuousTotal = continuous.Real_ContinuousTotal;
    work_Coins_NowCoinsContinuousTotal_2nd = continuous.Real_ContinuousTotal_2nd;
    work_Coins_NowCoinsContinuousTotal_ClearRemainGames = continuous.ClearRemainGames;
    // Only row 20 is marked; RenewChangedRows writes row 21 along with it.
    Mark(kRowNowContinuous);
}

void TTextInfomationRows::SetNewValues(const TGamesValue& games, const TCoinsValue_New_d1& coins,
                                       const TCoinsContinuousTotalValue_New_d1& continuous, const TBonusValue& bonus) {
    // The order must follow rows 0..10, since ValueText reads work_Games by row number.
    work_Games = {games.Total_AllStartGames, games.Total_TotalGames,   games.NowGames_Games1st,
                  games.NowGames_Games2nd,   games.Total_Games1st,     games.Total_Games2nd,
                  games.ModeTotal_Normal,    games.ModeTotal_BonusBIG, games.ModeTotal_BonusREG,
                  games.ModeTotal_BonusART,  games.ModeTotal_BonusOPT};
    work_Coins_TotalCoinIn = coins.TotalCoinIn;
    work_Coins_TotalCoinOut = coins.TotalCoinOut;
    work_Coins_TotalHighestCoins = coins.Result_CoinsHighestCount;
    work_Coins_TotalLowestCoins = coins.Result_CoinsLowestCount;
    work_Coins_BestHodingCoins = coins.Result_BestHoldingCoinsCount;
    work_Coins_NowHodingCoins = coins.NowHoldingCoinsCount;
    work_Coins_BestCoinsContinuousTotal = continuous.Real_Result_BestContinuousTotal;
    work_Coins_NowCoinsContinuousTotal = continuous.Real_ContinuousTotal;
    work_Coins_NowCoinsContinuousTotal_2nd = continuous.Real_ContinuousTotal_2nd;
    work_Coins_NowCoinsContinuousTotal_ClearRemainGames = continuous.ClearRemainGames;
    for (int i = 0; i < 6; ++i)
        work_Bonus_BonusCountValue[size_t(i)] = bonus.BonusCount[i];
    work_Bonus_BonusChain_Best = bonus.BonusChainStatus.Result_BestBonusChainCount;
    work_Bonus_BonusChain_Now = bonus.BonusChainStatus.NowBonusChainCount;
    // The probability rows are marked too and are rewritten from the ratios already stored.
    MarkAllRows();
}

// Sets bits 0..37; the shift is done in 64 bits, so 1 shifted by 38 does not overflow.
void TTextInfomationRows::MarkAllRows() { work_ValueChangeFlag = (std::uint64_t(1) << TextInfomationRowCount) - 1; }

QString TTextInfomationRows::ValueText(int row) const {
    if (row <= 10)
        return QString::number(work_Games[size_t(row)]);
    if (row >= kRowFirstBonus && row < kRowTotalRatio1) {
        // Row 29 gives (29-22)/2 = 3 with an odd offset, so it shows counter 3's probability.
        const size_t bonus = size_t(row - kRowFirstBonus) / 2;
        return (row - kRowFirstBonus) % 2 == 0 ? QString::number(work_Bonus_BonusCountValue[bonus])
                                               : TextInfomationProbabilityText(work_Bonus_BonusRatioValue[bonus]);
    }
    switch (row) {
    case kRowCoinIn: return QString::number(work_Coins_TotalCoinIn);
    case kRowCoinOut: return QString::number(work_Coins_TotalCoinOut);
    // The difference is taken in 64 bits, so two int32 figures cannot overflow it. In 1000 and out
    // 1234 show 234.
    case kRowTotalCoins: return QString::number(qint64(work_Coins_TotalCoinOut) - work_Coins_TotalCoinIn);
    case kRowPayoutRatio: return TextInfomationPayoutRatioText(work_Coins_TotalCoinIn, work_Coins_TotalCoinOut);
    case kRowHighest: return QString::number(work_Coins_TotalHighestCoins);
    case kRowHighest + 1: return QString::number(work_Coins_TotalLowestCoins);
    case kRowHighest + 2: return QString::number(work_Coins_BestHodingCoins);
    case kRowHighest + 3: return QString::number(work_Coins_NowHodingCoins);
    case kRowHighest + 4: return QString::number(work_Coins_BestCoinsContinuousTotal);
    case kRowNowContinuous:
        // While carry-over games remain, the second total is shown in parentheses, for example
        // "(150)".
        if (work_Coins_NowCoinsContinuousTotal_ClearRemainGames > 0)
            return u'(' + QString::number(work_Coins_NowCoinsContinuousTotal_2nd) + u')';
        return QString::number(work_Coins_NowCoinsContinuousTotal);
    case kRowCarryOver: {
        // A negative count shows the waiting text, a positive one shows a count like 30 as "30G",
        // and zero shows "----".
        const int remain = work_Coins_NowCoinsContinuousTotal_ClearRemainGames;
        if (remain < 0)
            return QStringLiteral("終了待機");
        if (remain > 0)
            return QString::number(remain) + u'G';
        return QStringLiteral("----");
    }
    case kRowTotalRatio1:
    case kRowTotalRatio1 + 1:
        return TextInfomationProbabilityText(work_Bonus_TotalRatioValue[size_t(row - kRowTotalRatio1)]);
    case kRowChainBest: return QString::number(work_Bonus_BonusChain_Best);
    case kRowChainNow: return QString::number(work_Bonus_BonusChain_Now);
    default: break;
    }
    return {};
}

std::uint64_t TTextInfomationRows::RenewChangedRows() {
    std::uint64_t written = 0;
    if (work_ValueChangeFlag == 0)
        return written;
    for (int row = 0; row < TextInfomationRowCount; ++row) {
        // The carry-over state has no figure of its own: it is written with the chain total.
        if (!(work_ValueChangeFlag & (std::uint64_t(1) << row)) || row == kRowCarryOver)
            continue;
        InfoItem[size_t(row)].ValueText = ValueText(row);
        written |= std::uint64_t(1) << row;
        // Row 21 is written only here, so it changes only when row 20 was marked.
        if (row == kRowNowContinuous) {
            InfoItem[kRowCarryOver].ValueText = ValueText(kRowCarryOver);
            written |= std::uint64_t(1) << kRowCarryOver;
        }
    }
    work_ValueChangeFlag = 0;
    return written;
}

void TTextInfomationRows::SetUserItemCaption(int row, const QString& caption) {
    if (row < 0 || row >= TextInfomationRowCount)
        return;
    // A caption of blanks only is not empty, so it is stored trimmed to an empty caption rather
    // than bringing back the built-in one.
    InfoItem[size_t(row)].CaptionText = caption.isEmpty() ? TextInfomationBuiltinCaption(row) : caption.trimmed();
}

QRectF TTextInfomationLayout::CaptionRect(int n) const {
    // n is the position among the visible rows, not the row number. With RowHeight 18 and n 3, the
    // rect starts at y 58 and is 20 high.
    return {kBorder, RowHeight * n + kBorder, CaptionColumnWidth, RowHeight + 2};
}

QRectF TTextInfomationLayout::ValueRect(int n) const {
    // The value column begins right after the caption column.
    return {CaptionColumnWidth + kBorder, RowHeight * n + kBorder, ValueColumnWidth, RowHeight + 2};
}

namespace {
void MeasureTextInfomationRow(TInfoItem& item, const QFontMetricsF& metrics, qreal valueWidth, bool italic) {
    // A hidden row is zeroed, so none of its sizes outlive the time it was visible.
    if (!item.ItemVisible) {
        item.CaptionWidth = item.ValueWidth = item.ItemHeight = item.RightShift = 0;
        return;
    }
    item.CaptionWidth = float(metrics.horizontalAdvance(item.CaptionText));
    item.ValueWidth = float(valueWidth);
    // The row is as tall as the caption's bounding box or the font's line height, whichever is
    // greater.
    item.ItemHeight = float(std::max(metrics.boundingRect(item.CaptionText).height(), metrics.height()));
    item.RightShift = italic ? float(metrics.horizontalAdvance(u'8')) : 0.0f;
}

// Every value is measured as eight "8"s, so the value column does not resize as the figures
// change.
qreal ValueSampleWidth(const QFontMetricsF& metrics) { return metrics.horizontalAdvance(QStringLiteral("88888888")); }
} // namespace

int TTextInfomationRowMeasure::Measure(std::array<TInfoItem, TextInfomationRowCount>& items, const QFont& font) {
    // A full pass on the first call or after a font change.
    const bool all = !m_measured || font != m_font;
    // Built only when some row needs measuring, so a call where nothing changed creates no
    // metrics.
    std::optional<QFontMetricsF> metrics;
    qreal valueWidth = 0;
    int measured = 0;
    for (int row = 0; row < TextInfomationRowCount; ++row) {
        TInfoItem& item = items[size_t(row)];
        if (!all && item.ItemVisible == m_visible[size_t(row)] && item.CaptionText == m_captions[size_t(row)])
            continue;
        if (!metrics) {
            metrics.emplace(font);
            valueWidth = ValueSampleWidth(*metrics);
        }
        MeasureTextInfomationRow(item, *metrics, valueWidth, font.italic());
        // Remembered so the next call can tell which rows changed.
        m_captions[size_t(row)] = item.CaptionText;
        m_visible[size_t(row)] = item.ItemVisible;
        ++measured;
    }
    m_measured = true;
    m_font = font;
    return measured;
}

// The column widths and the single row height are maxima over the visible rows.
TTextInfomationLayout LayoutTextInfomationRows(const std::array<TInfoItem, TextInfomationRowCount>& items) {
    TTextInfomationLayout layout;
    for (int row = 0; row < TextInfomationRowCount; ++row) {
        const TInfoItem& item = items[size_t(row)];
        if (!item.ItemVisible)
            continue;
        layout.VisibleRows.push_back(row);
        layout.CaptionColumnWidth = std::max(layout.CaptionColumnWidth, qreal(item.CaptionWidth));
        layout.ValueColumnWidth = std::max(layout.ValueColumnWidth, qreal(item.ValueWidth));
        layout.RowHeight = std::max(layout.RowHeight, qreal(item.ItemHeight));
    }
    const int n = int(layout.VisibleRows.size());
    // With no rows visible the box takes a fixed 100 by 25. Two visible rows with caption 80,
    // value 64 and height 18 give 152 by 44.
    if (n == 0)
        layout.ItemSize = QSizeF(100, 25);
    else
        layout.ItemSize = QSizeF(layout.CaptionColumnWidth + layout.ValueColumnWidth + 2 * kBorder,
                                 layout.RowHeight * n + 2 * kBorder);
    return layout;
}
