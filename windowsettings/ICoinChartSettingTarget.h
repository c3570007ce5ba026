#pragma once

// What the coin chart window's settings document reads and writes: the coin chart window's
// placement and the controls of its settings window, whose change handlers carry each value into
// the window's chart at once.

#include "core/SharedTypes.h"

class IFormPlacement;

// The colour buttons of the document, in the order it keeps them.
enum TCoinChartSettingColor : int {
    ccscLabel = 0,
    ccscAxis,
    ccscGridLine,
    ccscBG,
    ccscHighLowHigh,
    ccscHighLowZero,
    ccscHighLowLow,
    ccscLineNormal,
    ccscLineBIG,
    ccscLineREG,
    ccscLineART,
    ccscLineOPT,
    ccscLineExpectation,
};
inline constexpr int kCoinChartSettingColorCount = 13;

// The six lines whose width is set (total, BIG, REG, ART, OPT, expectation).
inline constexpr int kCoinChartSettingLineCount = 6;

class ICoinChartSettingTarget {
public:
    virtual ~ICoinChartSettingTarget() = default;

    virtual IFormPlacement& CoinChartPlacement() = 0;
    virtual const IFormPlacement& CoinChartPlacement() const = 0;

    // Every setter puts the value in as a control-value setter does: clamped to the control and
    // its change handler runs.
    virtual TAlphaColor SettingColor(TCoinChartSettingColor which) const = 0;
    virtual void SetSettingColor(TCoinChartSettingColor which, TAlphaColor color) = 0;
    // Line 0..5 (total, BIG, REG, ART, OPT, expectation): the width popup's item index (width - 1).
    virtual int LineWidthIndex(int line) const = 0;
    virtual void SetLineWidthIndex(int line, int index) = 0;
    // The gradient's opacity in percent (0..100).
    virtual int HighLowColorBGOpacity() const = 0;
    virtual void SetHighLowColorBGOpacity(int percent) = 0;
    virtual bool UseHighLowColorBG() const = 0;
    virtual void SetUseHighLowColorBG(bool on) = 0;
    virtual bool AutoDataReload() const = 0;
    virtual void SetAutoDataReload(bool on) = 0;
    // Item index of the interval list (0..5 = 1, 2, 3, 4, 5, 10 minutes).
    virtual int AutoReloadIntervalIndex() const = 0;
    virtual void SetAutoReloadIntervalIndex(int index) = 0;
};
