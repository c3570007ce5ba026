#pragma once

#include <climits>
#include <cstdint>
#include <vector>

// One line of the coin-difference chart: points in the order they were added, x a game index
// and y a coin difference. A null point ends the stretch before it: no segment is drawn to or
// from it, so a bonus line shows only while its bonus lasts.
//
// The games arrive in ascending order, so the points are kept sorted by x as long as nobody adds
// an earlier game; the decimation then finds the visible games by binary search.
class TCoinChartSeries {
public:
    struct Point {
        std::int32_t x;
        std::int32_t y; // kNullY for a null point
    };
    static constexpr std::int32_t kNullY = INT_MIN;

    void Add(int x, int y) { push({x, y}); }
    void AddNull(int x) { push({x, kNullY}); }
    void Clear() {
        m_points.clear();
        m_sorted = true;
    }

    int Count() const { return int(m_points.size()); }
    bool IsEmpty() const { return m_points.empty(); }
    const Point& At(int i) const { return m_points[std::size_t(i)]; }
    int XValue(int i) const { return m_points[std::size_t(i)].x; }
    static bool IsNull(const Point& p) { return p.y == kNullY; }
    const std::vector<Point>& Points() const { return m_points; }
    // False once a point came with a smaller x than the one before it.
    bool SortedByX() const { return m_sorted; }

    bool operator==(const TCoinChartSeries& other) const;

private:
    void push(Point p) {
        if (!m_points.empty() && p.x < m_points.back().x)
            m_sorted = false;
        m_points.push_back(p);
    }

    std::vector<Point> m_points;
    bool m_sorted = true;
};
