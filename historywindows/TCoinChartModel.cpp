/*
 * Builds the coin-difference chart's lines and axis limits from closed games fed one at a time
 * through ChartAddData. Every skip-count-th game goes into the total line and into the bonus line
 * matching its single bonus bit, and, while a payout setting is chosen, into a two-point
 * expectation line. Coin and game limits grow a thousand at a time, and CoinAxisRefresh and
 * applyBottomAxis turn them into the shown limits. Changes to lines or axes bump the revision
 * through changed(). ChangeMachinePayoutRatioIndex rebuilds the expectation line from the total
 * line's points, so it must run after that line is filled, as ChartDataCopy does.
 */
#include "historywindows/TCoinChartModel.h"

#include "core/CaptureRecords.h"
#include "core/CaptureState.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
constexpr int kScaleStep = 1000;
// Index 0 means all games; CoinChartIndexOfViewGamesRange maps any range not listed here back to
// index 0.
constexpr int kViewGamesRanges[] = {-1, 2000, 3000, 5000, 10000};

// The bonus lines by their signal bit, in the order the bits are looked at.
struct BonusLine {
    int bit;
    TCoinChartLine line;
};
constexpr BonusLine kBonusLines[] = {
    {1, cclBonus_BIG},
    {2, cclBonus_REG},
    {4, cclBonus_ART},
    {8, cclBonus_OPT},
};
} // namespace

// Only x and y of each point are compared; the sorted flag plays no part.
bool TCoinChartSeries::operator==(const TCoinChartSeries& other) const {
    return m_points.size() == other.m_points.size() &&
           std::equal(m_points.begin(), m_points.end(), other.m_points.begin(),
                      [](const Point& a, const Point& b) { return a.x == b.x && a.y == b.y; });
}

int CoinChartViewGamesRangeOfIndex(int index) {
    // An index outside the table gives -1, the same as index 0.
    return index >= 0 && index < int(std::size(kViewGamesRanges)) ? kViewGamesRanges[index] : -1;
}

int CoinChartIndexOfViewGamesRange(int range) {
    for (int i = 0; i < int(std::size(kViewGamesRanges)); ++i)
        if (kViewGamesRanges[i] == range)
            return i;
    return 0;
}

QString CoinChartMachinePayoutCaption(int index, float ratio) {
    const QString head = QStringLiteral("設定%1:").arg(index + 1);
    if (ratio < 0)
        return head + QStringLiteral("未使用");
    return head + QString::asprintf(" %3.1f%%", double(ratio));
}

QString CoinChartStatusText(int allStartGames, int totalCoins, int highest, int lowest, const QString& time) {
    return QStringLiteral("累計スタート:%1 差枚数:%2 最高差枚:%3 最低差枚:%4 [%5]")
        .arg(allStartGames)
        .arg(totalCoins)
        .arg(highest)
        .arg(lowest)
        .arg(time);
}

TCoinChartModel::TCoinChartModel() {
    SetViewGamesRange(-1);
    CoinAxisRefresh();
}

int TCoinChartModel::coinInOfGame(int gamesIndex) const {
    // An injected source always wins; otherwise an index outside the log's slots counts as 0 coins
    // in.
    if (m_coinInOfGame)
        return m_coinInOfGame(gamesIndex);
    if (gamesIndex < 0 || gamesIndex >= kGamesLogSlots)
        return 0;
    return GamesLogData[gamesIndex].CoinsCount_RealTime.TotalCoinIn;
}

int TCoinChartModel::expectedDifference(int coinIn) const {
    // The index is 0..5 here, because ChangeMachinePayoutRatioIndex stores -1 for any other
    // choice. For example, 1000 coins in at 97.5 gives floor(975) - 1000 = -25.
    const double ratio = workMachinePayoutRatioValue[std::size_t(workMachinePayoutRatioIndex)];
    return int(std::floor(double(coinIn) * ratio / 100.0)) - coinIn;
}

void TCoinChartModel::ChartAddData(Word GamesMode, int GamesIndex, int TotalCoinIn, int TotalCoinOut) {
    const int diff = TotalCoinOut - TotalCoinIn;
    // A mode equals one line's bit only when exactly one bonus bit is set; 3 (BIG and REG) matches
    // no line.
    const int mode = GamesMode & 15;

    // With skip count 2, games 0, 2, 4 and so on are plotted and the rest only move the limits.
    if (GamesIndex % workCoinChartDataSkipCount == 0) {
        series(cclTotalCoins).Add(GamesIndex, diff);
        for (const BonusLine& b : kBonusLines) {
            if (mode == b.bit)
                series(b.line).Add(GamesIndex, diff);
            // A game with two bonus bits at once belongs to no bonus line, yet does not end one.
            if ((workLastBonusFlag & b.bit) && !(GamesMode & b.bit))
                series(b.line).AddNull(GamesIndex);
        }
        workLastBonusFlag = mode;

        // While games come in live the expectation line is a straight line from the origin to the
        // latest plotted game's expected difference.
        if (workMachinePayoutRatioIndex >= 0 && GamesIndex % (2 * workCoinChartDataSkipCount) == 0) {
            TCoinChartSeries& e = series(cclExpectation);
            // Two points suffice. At game 1000 with 3000 coins in at 97.5, the line ends at
            // floor(2925) - 3000 = -75.
            e.Clear();
            e.Add(0, 0);
            e.Add(GamesIndex, expectedDifference(TotalCoinIn));
        }
    }

    // After a reset the limit is 2000, so game 2000 moves it to 3000.
    if (GamesIndex >= workGamesMax) {
        workGamesMax += kScaleStep;
        applyBottomAxis();
    }
    // The limits move one step per game, so after a larger jump they catch up over the next games.
    bool rescale = false;
    if (diff <= workCoinMin) {
        workCoinMin -= kScaleStep;
        rescale = true;
    }
    // The exact extremes are kept apart from the stepped limits; the max-min coin mode scales from
    // them.
    if (diff <= workCoinMin_RealMin)
        workCoinMin_RealMin = diff;
    if (diff > workCoinMax) {
        workCoinMax += kScaleStep;
        rescale = true;
    }
    if (diff >= workCoinMax_RealMax)
        workCoinMax_RealMax = diff;
    // Only a grown limit rescales the coin axis.
    if (rescale)
        CoinAxisRefresh();
    changed();
}

void TCoinChartModel::ChartDataReset() {
    for (TCoinChartSeries& s : m_series)
        s.Clear();
    workCoinMax = kScaleStep;
    workCoinMin = -kScaleStep;
    workCoinMax_RealMax = 0;
    workCoinMin_RealMin = 0;
    m_leftMin = -kScaleStep;
    m_leftMax = kScaleStep;
    // SetViewGamesRange(-1) then applies 0..2000 to the bottom axis.
    workGamesMax = 2000;
    SetViewGamesRange(-1);
    workLastBonusFlag = 0;
    workCoinChartDataSkipCount = 2;
    CoinAxisRefresh();
    changed();
}

void TCoinChartModel::ChartDataCopy(const TCoinChartModel& source) {
    // The source's total line is taken first, so the expectation rebuild below walks the source's
    // points while still reading coins in through this chart's own source.
    m_series = source.m_series;
    workCoinMax = source.workCoinMax;
    workCoinMin = source.workCoinMin;
    workCoinMax_RealMax = source.workCoinMax_RealMax;
    workCoinMin_RealMin = source.workCoinMin_RealMin;
    workGamesMax = source.workGamesMax;
    CoinAxisRefresh();
    applyBottomAxis();
    // The ratios are copied before the rebuild, so this chart's choice is checked against the
    // source's ratios; a choice whose copied ratio is not positive becomes -1.
    workMachinePayoutRatioValue = source.workMachinePayoutRatioValue;
    // The copied expectation line was drawn for the source's choice.
    ChangeMachinePayoutRatioIndex(workMachinePayoutRatioIndex);
    changed();
}

bool TCoinChartModel::SetCoinChartDataSkipCount(int NewValue) {
    if (NewValue < 1)
        return false;
    workCoinChartDataSkipCount = NewValue;
    return true;
}

void TCoinChartModel::SetMachinePayoutRatioValue(int Index, float NewValue) {
    if (Index < 0 || Index > 5)
        return;
    workMachinePayoutRatioValue[std::size_t(Index)] = NewValue;
}

float TCoinChartModel::GetMachinePayoutRatioValue(int Index) const {
    return Index >= 0 && Index <= 5 ? workMachinePayoutRatioValue[std::size_t(Index)] : -1.0f;
}

void TCoinChartModel::ChangeMachinePayoutRatioIndex(int NewIndex) {
    workMachinePayoutRatioIndex = NewIndex;
    // The line is cleared and marked inactive first, so a rejected choice leaves no expectation
    // line.
    m_expectationActive = false;
    TCoinChartSeries& e = series(cclExpectation);
    e.Clear();
    changed();
    // A ratio of exactly 0 also counts as not in use here.
    if (NewIndex < 0 || NewIndex > 5 || workMachinePayoutRatioValue[std::size_t(NewIndex)] <= 0) {
        workMachinePayoutRatioIndex = -1;
        return;
    }
    // The line follows the games log's own coins-in at every plotted game.
    for (const TCoinChartSeries::Point& p : Series(cclTotalCoins).Points())
        e.Add(p.x, expectedDifference(coinInOfGame(p.x)));
    m_expectationActive = true;
}

void TCoinChartModel::applyBottomAxis() {
    // For example, a range of 2000 with workGamesMax 5000 shows 3000..5000, and with workGamesMax
    // 1000 it shows 0..2000, so the window is never narrower than the range.
    if (workViewGamesRange < 0) {
        m_bottomMin = 0;
        m_bottomMax = workGamesMax;
    } else {
        m_bottomMin = std::max(0, workGamesMax - workViewGamesRange);
        m_bottomMax = std::max(workGamesMax, workViewGamesRange);
    }
    changed();
}

void TCoinChartModel::SetViewGamesRange(int NewRange) {
    workViewGamesRange = NewRange;
    // Zero and other negative values are stored but leave the axis as it was.
    if (NewRange == -1 || NewRange > 0)
        applyBottomAxis();
}

void TCoinChartModel::CoinAxisRefresh() {
    if (m_coinsRange == ccrMaxMin) {
        // Truncation plus one step always leaves a margin. A real minimum of -2500 gives -3000, an
        // exact -2000 gives -3000 too, and a real maximum of 0 gives 1000.
        m_leftMin = -((std::abs(workCoinMin_RealMin) / kScaleStep) * kScaleStep) - kScaleStep;
        m_leftMax = (workCoinMax_RealMax / kScaleStep) * kScaleStep + kScaleStep;
    } else {
        // The larger grown limit is used on both sides; a maximum of 1000 and a minimum of -3000
        // give -3000..3000.
        const int m = std::max(workCoinMax, std::abs(workCoinMin));
        m_leftMin = -m;
        m_leftMax = m;
    }
    changed();
}
