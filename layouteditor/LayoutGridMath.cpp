/*
 * Integer helpers that grid drawing and snapping share; with a step of zero or less they return
 * the input or nothing instead of dividing.
 */
#include "layouteditor/LayoutGridMath.h"

#include <algorithm>

int SnapDown(int value, int step) {
    if (step <= 0)
        return value;
    const int q = value / step;
    // C++ division truncates toward zero, so −3 / 10 is 0; a negative value with a remainder steps
    // down once more.
    return (value % step != 0 && value < 0 ? q - 1 : q) * step;
}

QPoint GridLineShift(QPoint origin, int step) {
    if (step <= 0)
        return {};
    // Adding step before the second modulo makes a negative remainder positive: −7 with step 10
    // gives 3.
    const auto rem = [step](int v) { return ((v % step) + step) % step; };
    return {rem(origin.x()), rem(origin.y())};
}

TGridLines GridLinePositions(int width, int height, QPoint shift, int step) {
    TGridLines lines;
    if (step <= 0 || width <= 0 || height <= 0)
        return lines;
    for (int k = 0; k <= width / step; ++k) {
        const int x = shift.x() + k * step;
        // The shift can carry the last k past the edge, so such lines are dropped.
        if (x < width)
            lines.xs.append(x);
    }
    for (int k = 0; k <= height / step; ++k) {
        const int y = shift.y() + k * step;
        if (y < height)
            lines.ys.append(y);
    }
    return lines;
}

QPoint GridHomeIconPos(QPoint origin) { return origin - QPoint(14, 14); }
