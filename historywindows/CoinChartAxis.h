#pragma once

#include <QString>

#include <vector>

// The scale marks of the coin-difference chart's axes: values are whole games or coins.

// The distance between labelled marks: the smallest value of the 1-2-5 series (1, 2, 5, 10, 20,
// ...) not below baseIncrement whose marks lie at least minSpacing pixels apart when span values
// take pixels pixels. 0 when nothing can be shown.
long long CoinChartTickIncrement(double span, double pixels, double minSpacing, long long baseIncrement);
// The multiples of increment from min to max.
std::vector<long long> CoinChartTicks(long long min, long long max, long long increment);

// Label texts: the games axis as plain digits ("0" format), the coin axis with thousands
// separators ("#,##0" format, "-2,000").
QString CoinChartGamesLabel(long long value);
QString CoinChartCoinsLabel(long long value);
