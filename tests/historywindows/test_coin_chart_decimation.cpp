// The reduction of a chart line to its pixel columns: every column keeps its lowest and highest
// point (and its first and last), nulls still break the line, only the visible games and one
// point on either side are looked at, and a long play gives the painter a few points per column.
#include "historywindows/CoinChartDecimation.h"

#include <QTest>

#include <cmath>
#include <map>
#include <random>

namespace {
TCoinChartMapping Map(double xMin, double xMax, double yMin, double yMax, double width, double height = 100) {
    TCoinChartMapping m;
    m.xMin = xMin;
    m.xMax = xMax;
    m.yMin = yMin;
    m.yMax = yMax;
    m.left = 10;
    m.top = 5;
    m.width = width;
    m.height = height;
    return m;
}

long long ColumnOf(const TCoinChartMapping& m, double x) {
    return static_cast<long long>(std::floor((x - m.xMin) * m.width / (m.xMax - m.xMin)));
}

TCoinChartSeries RandomWalk(int points, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> step(-15, 15);
    TCoinChartSeries s;
    int y = 0;
    for (int x = 0; x < points; ++x)
        s.Add(x, y += step(rng));
    return s;
}
} // namespace

class TestCoinChartDecimation : public QObject {
    Q_OBJECT
private slots:
    void everyColumnKeepsItsLowestAndHighestPoint_data() {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("width");
        QTest::newRow("100,000 games in 200 columns") << 100000 << 200;
        QTest::newRow("1,000 games in 333 columns") << 1000 << 333;
        QTest::newRow("fewer games than columns") << 150 << 400;
    }
    void everyColumnKeepsItsLowestAndHighestPoint() {
        QFETCH(int, points);
        QFETCH(int, width);
        const TCoinChartSeries s = RandomWalk(points, 7);
        const TCoinChartMapping map = Map(0, points - 1, -20000, 20000, width, 300);
        TDecimatedLine out;
        DecimateCoinChartSeries(s, map, out);

        // What each column must show, worked out point by point.
        std::map<long long, std::pair<int, int>> lowHigh;
        for (const TCoinChartSeries::Point& p : s.Points()) {
            auto [it, fresh] = lowHigh.try_emplace(ColumnOf(map, p.x), p.y, p.y);
            it->second.first = std::min(it->second.first, p.y);
            it->second.second = std::max(it->second.second, p.y);
        }
        std::map<long long, std::pair<double, double>> shown; // pixel y range per column
        for (const QPointF& p : out.points) {
            // Back to the game the point stands for (games are whole numbers).
            const double game = std::round(map.xMin + (p.x() - map.left) * (map.xMax - map.xMin) / map.width);
            const long long c = ColumnOf(map, game);
            auto [it, fresh] = shown.try_emplace(c, p.y(), p.y());
            it->second.first = std::min(it->second.first, p.y());
            it->second.second = std::max(it->second.second, p.y());
        }
        QCOMPARE(shown.size(), lowHigh.size());
        for (const auto& [column, range] : lowHigh) {
            QVERIFY2(shown.count(column), qPrintable(QStringLiteral("column %1 missing").arg(column)));
            // Pixel y grows downwards: the highest value is the smallest y.
            QCOMPARE(shown[column].first, map.PixelY(range.second));
            QCOMPARE(shown[column].second, map.PixelY(range.first));
        }
        QCOMPARE(out.RunCount(), 1);
        QVERIFY(int(out.points.size()) <= 4 * int(lowHigh.size()));
        // The line starts and ends where the data does.
        QCOMPARE(out.points.front(), QPointF(map.PixelX(0), map.PixelY(s.At(0).y)));
        QCOMPARE(out.points.back(), QPointF(map.PixelX(points - 1), map.PixelY(s.At(points - 1).y)));
    }

    void aMillionGamesGiveAFewPointsPerColumn() {
        const TCoinChartSeries s = RandomWalk(1000000, 3);
        TDecimatedLine out;
        DecimateCoinChartSeries(s, Map(0, 1000000, -100000, 100000, 1920, 400), out);
        QVERIFY(out.points.size() <= 4 * 1921);
        QVERIFY(out.points.size() >= 1920);
    }

    void nullPointsBreakTheLineAndLonePointsDrawNothing() {
        TCoinChartSeries s;
        s.Add(0, 0);
        s.Add(1, 10);
        s.Add(2, 20);
        s.AddNull(3);
        s.Add(5, 50); // alone between two breaks
        s.AddNull(6);
        s.Add(8, 80);
        s.Add(9, 90);
        TDecimatedLine out;
        const TCoinChartMapping map = Map(0, 10, 0, 100, 100);
        DecimateCoinChartSeries(s, map, out);
        QCOMPARE(out.RunCount(), 2);
        QCOMPARE(out.RunStart(0), 0);
        QCOMPARE(out.runEnds[0], 3);
        QCOMPARE(out.runEnds[1], 5);
        QCOMPARE(out.points[3], QPointF(map.PixelX(8), map.PixelY(80)));
    }

    void onlyTheVisibleGamesAndOneOnEitherSideAreTaken() {
        TCoinChartSeries s;
        for (int x = 0; x <= 100; ++x)
            s.Add(x, x);
        TDecimatedLine out;
        const TCoinChartMapping map = Map(40.5, 60.5, 0, 100, 400);
        DecimateCoinChartSeries(s, map, out);
        QCOMPARE(out.points.front(), QPointF(map.PixelX(40), map.PixelY(40)));
        QCOMPARE(out.points.back(), QPointF(map.PixelX(61), map.PixelY(61)));
        QCOMPARE(int(out.points.size()), 22);
    }

    void anEarlierGameAddedLateIsStillDrawn() {
        TCoinChartSeries s;
        s.Add(10, 1);
        s.Add(20, 2);
        s.Add(5, 3); // out of order: the whole line is looked at
        QVERIFY(!s.SortedByX());
        TDecimatedLine out;
        const TCoinChartMapping map = Map(0, 30, 0, 10, 300);
        DecimateCoinChartSeries(s, map, out);
        QCOMPARE(int(out.points.size()), 3);
        QCOMPARE(out.points.back(), QPointF(map.PixelX(5), map.PixelY(3)));
    }

    void nothingToDrawWithoutRoomOrRange() {
        const TCoinChartSeries s = RandomWalk(50, 1);
        TDecimatedLine out;
        DecimateCoinChartSeries(s, Map(0, 50, -100, 100, 100, 0), out);
        QVERIFY(out.points.empty());
        DecimateCoinChartSeries(s, Map(0, 0, -100, 100, 100), out);
        QVERIFY(out.points.empty());
        DecimateCoinChartSeries(TCoinChartSeries(), Map(0, 50, -100, 100, 100), out);
        QVERIFY(out.points.empty());
    }
};

QTEST_APPLESS_MAIN(TestCoinChartDecimation)
#include "test_coin_chart_decimation.moc"
