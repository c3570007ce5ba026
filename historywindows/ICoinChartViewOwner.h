#pragma once

#include <QString>

// The settings owner bound to a coin-difference chart: the coin chart page of the layout editor
// for the main window's chart, the coin chart settings window for the window's chart. Both carry
// the three view popups; the chart's context menu sets them, and their change handlers apply the
// choice to the chart, so popup and chart never disagree.
class ICoinChartViewOwner {
public:
    virtual ~ICoinChartViewOwner() = default;
    // Item index of "表示範囲(累計スタート数)" (0 all, 1..4 the last 2000, 3000, 5000, 10000 games).
    virtual void SetViewGamesRangeIndex(int index) = 0;
    // Item index of "差枚数表示方法" (0 zero-centred, 1 highest and lowest).
    virtual void SetViewCoinsRangeIndex(int index) = 0;
    // Item index of "差枚期待値" (0 none, n machine setting n).
    virtual void SetShowMachinePayoutRatioLineIndex(int index) = 0;
    // The chart's axis font changed; a page shows its family and size.
    virtual void ChartAxisFontChanged(const QString& family, double size) {
        Q_UNUSED(family);
        Q_UNUSED(size);
    }
};
