#pragma once

// The strings a counter shows for integers and ratios.

#include "mainwindow/CounterTypes.h"

#include <QString>

// Plain decimal, a minus sign first for negative values, no grouping, no padding.
QString FormatCounterIntValue(int value);

// A ratio with IntegerDigits integer places and DecimalDigits decimals, right-aligned with blanks
// to IntegerDigits + DecimalDigits + 2 characters (percent) or + 3 (fraction). A value of 0 or
// less means nothing to show and gives dashes; in fraction form -2000 or less leaves out "1/" too.
// Percentages are cut, not rounded; fractions are rounded.
QString FormatRatioCounterValue(float value, int integerDigits, int decimalDigits, TRatioCounterFormatType format);

// value cut toward minus infinity to `decimals` places (0..3; more are left as they are). The
// value has travelled as a single, so it may lie a rounding step below the decimal it stands for
// (978 of 1000 arrives as 97.799995); such a value is cut as that decimal.
double FloorSingleToDecimals(float value, int decimals);
