/*
 * Walks the visible points once in index order and groups consecutive points that fall into the
 * same pixel column. Each group is flushed as at most four of its points, still in index order. A
 * null point closes the current polyline. A polyline left with fewer than two points is removed
 * again, so out only holds drawable runs.
 */
#include "historywindows/CoinChartDecimation.h"

#include <algorithm>
#include <climits>

namespace {
using Point = TCoinChartSeries::Point;

// The points of one pixel column by their index in the line.
struct Column {
    // LLONG_MIN marks that no column is open; flushColumn does nothing while it is set.
    long long number = LLONG_MIN;
    std::size_t first = 0, last = 0, low = 0, high = 0;
};

// This floors rather than truncates. The one point kept beyond the left edge (t = -0.5) therefore
// gets column -1 and does not merge into column 0 with the first visible point.
long long ColumnOf(double t) {
    const auto c = static_cast<long long>(t);
    return t < double(c) ? c - 1 : c;
}
} // namespace

void DecimateCoinChartSeries(const TCoinChartSeries& series, const TCoinChartMapping& map, TDecimatedLine& out) {
    out.Clear();
    if (!map.IsValid() || series.IsEmpty())
        return;
    const std::vector<Point>& pts = series.Points();

    std::size_t begin = 0;
    std::size_t end = pts.size();
    // The binary search needs points sorted by x. An unsorted series is walked whole.
    if (series.SortedByX()) {
        const auto byX = [](const Point& p, double x) { return p.x < x; };
        begin = std::size_t(std::lower_bound(pts.begin(), pts.end(), map.xMin, byX) - pts.begin());
        const auto afterX = [](double x, const Point& p) { return x < p.x; };
        end = std::size_t(std::upper_bound(pts.begin() + std::ptrdiff_t(begin), pts.end(), map.xMax, afterX) -
                          pts.begin());
        // One point beyond either edge, so a line runs into the plot from outside.
        if (begin > 0)
            --begin;
        if (end < pts.size())
            ++end;
    }

    // IsValid has already ruled out xMax == xMin, so this division is defined.
    const double scale = map.width / (map.xMax - map.xMin);
    std::size_t runStart = 0;
    Column col;

    const auto put = [&](std::size_t i) { out.points.emplace_back(map.PixelX(pts[i].x), map.PixelY(pts[i].y)); };
    const auto flushColumn = [&] {
        if (col.number == LLONG_MIN)
            return;
        // Putting the lower index of low and high first keeps the output in index order. The four
        // indexes are non-decreasing, so any repeats are adjacent, and the previous check puts
        // each point once. A column holding one point yields exactly one point.
        std::size_t order[4] = {col.first, std::min(col.low, col.high), std::max(col.low, col.high), col.last};
        std::size_t previous = SIZE_MAX;
        for (std::size_t i : order) {
            if (i != previous)
                put(i);
            previous = i;
        }
        col.number = LLONG_MIN;
    };
    const auto endRun = [&] {
        flushColumn();
        // A single point draws nothing, as a line of one point has no segment.
        if (out.points.size() - runStart >= 2)
            out.runEnds.push_back(int(out.points.size()));
        else
            out.points.resize(runStart);
        runStart = out.points.size();
    };

    for (std::size_t i = begin; i < end; ++i) {
        const Point& p = pts[i];
        if (TCoinChartSeries::IsNull(p)) {
            endRun();
            continue;
        }
        const long long c = ColumnOf((double(p.x) - map.xMin) * scale);
        // A change of column, including the first point after a null, closes the previous column
        // before opening a new one at i.
        if (c != col.number) {
            flushColumn();
            col.number = c;
            col.first = col.last = col.low = col.high = i;
            continue;
        }
        col.last = i;
        if (p.y < pts[col.low].y)
            col.low = i;
        if (p.y > pts[col.high].y)
            col.high = i;
    }
    // The last run is closed here, because the loop only closes runs at null points.
    endRun();
}
