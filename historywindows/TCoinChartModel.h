#pragma once

#include "core/CaptureTypes.h"
#include "historywindows/TCoinChartSeries.h"

#include <QString>

#include <array>
#include <functional>

// The lines of the coin-difference chart in drawing order (later ones on top).
enum TCoinChartLine : int {
    cclExpectation = 0,
    cclTotalCoins,
    cclBonus_OPT,
    cclBonus_ART,
    cclBonus_REG,
    cclBonus_BIG,
};
inline constexpr int kCoinChartLineCount = 6;

// How the coin axis is scaled: symmetric about zero over the grown limits, or the real highest
// and lowest difference widened to whole thousands.
enum TCoinChartCoinsRange : int { ccrZeroCenter = 0, ccrMaxMin = 1 };

// The games shown for the items of the range menu and popups ("全範囲", "2000回転", "3000回転",
// "5000回転", "10000回転"): -1 for all games.
int CoinChartViewGamesRangeOfIndex(int index);
// The menu or popup index showing a range; 0 (all) for a range none of them shows.
int CoinChartIndexOfViewGamesRange(int range);
// The caption of the expectation menu item of machine setting index (0..5): "設定1: 97.5%", or
// "設定1:未使用" for a ratio below 0.
QString CoinChartMachinePayoutCaption(int index, float ratio);
// The coin chart window's status line.
QString CoinChartStatusText(int allStartGames, int totalCoins, int highest, int lowest, const QString& time);

// The data of the coin-difference chart: the six lines, the scale limits that grow with the
// play, the payout ratios of the machine's six settings and the visible ranges of both axes.
// One point per plotted game: only games whose index is a multiple of the skip count become
// points, so a loaded play of 1,000,000 games gives at most 100,000.
class TCoinChartModel {
public:
    // The coins put in up to a game of the games log (the expectation line follows the log's own
    // figures). By default the live games log; tests give their own.
    using TCoinInOfGame = std::function<int(int gamesIndex)>;

    TCoinChartModel();

    // One closed game: its bonus flags at the end (low four bits BIG 1, REG 2, ART 4, OPT 8),
    // its games-log index and the coin totals after it.
    void ChartAddData(Word GamesMode, int GamesIndex, int TotalCoinIn, int TotalCoinOut);
    // Empties every line and gives the limits their working start values (coins -1000..1000,
    // games 0..2000), all games shown, skip count 2.
    void ChartDataReset();
    // This chart's lines, limits and payout ratios become those of the source; its own skip
    // count, view range, last bonus flags, coin-range mode and expectation choice stay. The
    // expectation line is rebuilt for this chart's own choice.
    void ChartDataCopy(const TCoinChartModel& source);

    // Refused (false, nothing changes) below 1: every game index would divide by it.
    bool SetCoinChartDataSkipCount(int NewValue);
    int CoinChartDataSkipCount() const { return workCoinChartDataSkipCount; }

    // Payout ratio in percent of machine setting Index + 1; negative: the setting is not in use.
    // An index outside 0..5 does nothing.
    void SetMachinePayoutRatioValue(int Index, float NewValue);
    float GetMachinePayoutRatioValue(int Index) const;
    // Chooses the expectation line: the setting's expected difference at every plotted game. An
    // index outside 0..5 or a setting not in use draws no line and stores -1.
    void ChangeMachinePayoutRatioIndex(int NewIndex);
    int MachinePayoutRatioIndex() const { return workMachinePayoutRatioIndex; }
    bool ExpectationActive() const { return m_expectationActive; }

    // -1 shows every game, a positive N the last N; other values are only stored.
    void SetViewGamesRange(int NewRange);
    int ViewGamesRange() const { return workViewGamesRange; }
    void SetCoinsRange(TCoinChartCoinsRange range) { m_coinsRange = range; }
    TCoinChartCoinsRange CoinsRange() const { return m_coinsRange; }
    // Rescales the coin axis by the coin-range mode.
    void CoinAxisRefresh();

    const TCoinChartSeries& Series(TCoinChartLine line) const { return m_series[std::size_t(line)]; }

    // Axis limits shown.
    int BottomMin() const { return m_bottomMin; }
    int BottomMax() const { return m_bottomMax; }
    int LeftMin() const { return m_leftMin; }
    int LeftMax() const { return m_leftMax; }

    int GetChartCoinMax() const { return workCoinMax; }
    int GetChartCoinMin() const { return workCoinMin; }
    int GetChartCoinRealMax() const { return workCoinMax_RealMax; }
    int GetChartCoinRealMin() const { return workCoinMin_RealMin; }
    int GetChartGamesMax() const { return workGamesMax; }
    int LastBonusFlag() const { return workLastBonusFlag; }

    // Grows with every change of what is drawn (lines or axes), so a painter can keep what it
    // computed while nothing changed.
    quint64 Revision() const { return m_revision; }

    void SetCoinInOfGame(TCoinInOfGame source) { m_coinInOfGame = std::move(source); }

private:
    TCoinChartSeries& series(TCoinChartLine line) { return m_series[std::size_t(line)]; }
    void applyBottomAxis();
    int expectedDifference(int coinIn) const;
    int coinInOfGame(int gamesIndex) const;
    void changed() { ++m_revision; }

    std::array<TCoinChartSeries, kCoinChartLineCount> m_series;
    int workMachinePayoutRatioIndex = -1;
    std::array<float, 6> workMachinePayoutRatioValue{-1, -1, -1, -1, -1, -1};
    int workLastBonusFlag = 0;
    int workCoinChartDataSkipCount = 2;
    int workCoinMax = 0;
    int workCoinMin = 0;
    int workCoinMax_RealMax = 0;
    int workCoinMin_RealMin = 0;
    int workGamesMax = 0;
    int workViewGamesRange = -1;
    TCoinChartCoinsRange m_coinsRange = ccrZeroCenter;
    bool m_expectationActive = false;
    int m_bottomMin = 0;
    int m_bottomMax = 0;
    int m_leftMin = 0;
    int m_leftMax = 0;
    quint64 m_revision = 0;
    TCoinInOfGame m_coinInOfGame;
};
