/*
 * Picks the spacing of the coin chart's axis marks from the pixel scale, lists the marks within a
 * value range and formats their labels.
 */
#include "historywindows/CoinChartAxis.h"

#include <algorithm>
#include <cmath>

long long CoinChartTickIncrement(double span, double pixels, double minSpacing, long long baseIncrement) {
    if (span <= 0 || pixels <= 0)
        return 0;
    baseIncrement = std::max(1LL, baseIncrement);
    const long long steps[] = {1, 2, 5};
    for (long long decade = 1; decade <= 1000000000000LL; decade *= 10) {
        for (long long s : steps) {
            const long long increment = s * decade;
            if (increment < baseIncrement)
                continue;
            // This is the pixel distance between marks. Example: a span of 1000 games over 500
            // pixels with minSpacing 40 and base 1 gives 50 → 25 px, which is too close, then 100
            // → 50 px, so 100 is returned.
            if (double(increment) * pixels / span >= minSpacing)
                return increment;
        }
    }
    return 0;
}

std::vector<long long> CoinChartTicks(long long min, long long max, long long increment) {
    std::vector<long long> out;
    if (increment <= 0 || max < min)
        return out;
    // Integer division truncates toward zero. For a negative min this already lands at or above
    // min. For a positive non-multiple it lands below min: min 25, increment 10 gives 20, which is
    // then raised to 30.
    long long first = min / increment * increment;
    if (first < min)
        first += increment;
    for (long long v = first; v <= max; v += increment)
        out.push_back(v);
    return out;
}

QString CoinChartGamesLabel(long long value) { return QString::number(value); }

QString CoinChartCoinsLabel(long long value) {
    QString digits = QString::number(value < 0 ? -value : value);
    // Commas are inserted from the right every three digits: "1234567" gets one at 4, then at 1,
    // giving "1,234,567".
    for (int i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, QLatin1Char(','));
    return value < 0 ? QLatin1Char('-') + digits : digits;
}
