#pragma once

#include "historywindows/TCoinChartSeries.h"

#include <QPointF>

#include <vector>

// How data values map onto pixels: x grows to the right, y upwards (the pixel y shrinks).
struct TCoinChartMapping {
    double xMin = 0, xMax = 1;                       // games shown
    double yMin = 0, yMax = 1;                       // coin differences shown
    double left = 0, top = 0, width = 1, height = 1; // plot area in pixels

    double PixelX(double x) const { return left + (x - xMin) * width / (xMax - xMin); }
    double PixelY(double y) const { return top + height - (y - yMin) * height / (yMax - yMin); }
    bool IsValid() const { return xMax > xMin && yMax > yMin && width > 0 && height > 0; }
};

// A line reduced to what one pixel column can show, as polylines in pixel coordinates (a null
// point starts a new polyline).
struct TDecimatedLine {
    std::vector<QPointF> points;
    // Where each polyline ends in points (one past its last point), in order.
    std::vector<int> runEnds;

    int RunCount() const { return int(runEnds.size()); }
    int RunStart(int run) const { return run == 0 ? 0 : runEnds[std::size_t(run - 1)]; }
    void Clear() {
        points.clear();
        runEnds.clear();
    }
};

// Reduces a line to at most four points per pixel column of the plot: the first, lowest, highest
// and last point of the column, in the order they were added. Drawn as a polyline this covers
// exactly the pixels the whole line would, so the painter never sees more than a few thousand
// points, however many games the play holds. Only the visible games are looked at (and one point
// on either side, so lines run on into the edges).
void DecimateCoinChartSeries(const TCoinChartSeries& series, const TCoinChartMapping& map, TDecimatedLine& out);
