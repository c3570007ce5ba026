/*
 * Formats counter values as text: integers in plain decimal, ratios as fixed-width fractions or
 * percentages with dashes when there is no value.
 */
#include "mainwindow/CounterFormat.h"

#include <cfloat>
#include <cmath>

QString FormatCounterIntValue(int value) { return QString::number(value); }

double FloorSingleToDecimals(float value, int decimals) {
    // Outside 0..3 the value passes through uncut.
    if (decimals < 0 || decimals > 3)
        return double(value);
    const double scale = std::pow(10.0, decimals);
    const double scaled = double(value) * scale;
    // Two single roundings (the division and the percent product) stay well within this margin,
    // and no decimal a single can tell apart from the next lies inside it.
    const double margin = std::fabs(scaled) * 2.0 * double(FLT_EPSILON);
    return std::floor(scaled + margin) / scale;
}

QString FormatRatioCounterValue(float value, int integerDigits, int decimalDigits, TRatioCounterFormatType format) {
    const int i = std::max(integerDigits, 0);
    const int d = std::max(decimalDigits, 0);
    const QString intDashes(i, u'-');
    const QString decDashes(d, u'-');
    QString text;
    int width = 0;
    if (format == rcftRatioFraction) {
        width = i + d + 3;
        if (value <= -2000.0f)
            text = QString(width, u'-');
        else if (value <= 0.0f)
            text = QStringLiteral("1/") + intDashes + u'.' + decDashes;
        else
            text = QStringLiteral("1/") + QString::asprintf("%*.*f", i, d, double(value));
    } else {
        width = i + d + 2;
        if (value <= 0.0f)
            text = intDashes + u'.' + decDashes + u'%';
        else
            text = QString::asprintf("%*.*f", i, d, FloorSingleToDecimals(value, d)) + u'%';
    }
    // This only pads; a text longer than the width, such as a value with too many integer digits,
    // is returned whole.
    return text.rightJustified(width, u' ');
}
