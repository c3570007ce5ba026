/*
 * Checks the layout editor's grid arithmetic: snapping down to a step, the line positions of a
 * grid whose origin is shifted, and where the home icon goes.
 */
#include "layouteditor/LayoutGridMath.h"

#include <QTest>

class TestLayoutGridMath : public QObject {
    Q_OBJECT
private slots:
    void snap_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("snapped");
        QTest::newRow("23 by 10") << 23 << 10 << 20;
        QTest::newRow("20 by 10") << 20 << 10 << 20;
        // Snapping floors rather than truncates, so a negative value goes to the next lower
        // multiple.
        QTest::newRow("-3 by 10: toward minus infinity") << -3 << 10 << -10;
        QTest::newRow("-10 by 10") << -10 << 10 << -10;
        QTest::newRow("57 by 10") << 57 << 10 << 50;
        QTest::newRow("33 by 4") << 33 << 4 << 32;
    }
    void snap() {
        QFETCH(int, value);
        QFETCH(int, step);
        QFETCH(int, snapped);
        QCOMPARE(SnapDown(value, step), snapped);
    }

    void lines_data() {
        QTest::addColumn<QPoint>("origin");
        QTest::addColumn<int>("verticals");
        QTest::addColumn<int>("horizontals");
        QTest::addColumn<int>("firstX");
        QTest::addColumn<int>("firstY");
        QTest::addColumn<int>("lastX");
        QTest::newRow("origin (0, 0)") << QPoint(0, 0) << 80 << 50 << 0 << 0 << 790;
        // 35 mod 10 = 5 and 40 mod 10 = 0, so lines start at x 5 and y 0, and 80 vertical lines
        // run from 5 to 795 within width 799.
        QTest::newRow("origin (35, 40)") << QPoint(35, 40) << 80 << 50 << 5 << 0 << 795;
        // The last step before the right edge has its line too.
        QTest::newRow("origin (-3, 0)") << QPoint(-3, 0) << 80 << 50 << 7 << 0 << 797;
    }
    void lines() {
        QFETCH(QPoint, origin);
        QFETCH(int, verticals);
        QFETCH(int, horizontals);
        QFETCH(int, firstX);
        QFETCH(int, firstY);
        QFETCH(int, lastX);
        // With step 10, height 496 holds 50 lines from 0 to 490; an origin of -3 shifts by 7,
        // because the remainder is taken non-negative.
        const TGridLines g = GridLinePositions(799, 496, GridLineShift(origin, 10), 10);
        QCOMPARE(g.xs.size(), verticals);
        QCOMPARE(g.ys.size(), horizontals);
        QCOMPARE(g.xs.first(), firstX);
        QCOMPARE(g.ys.first(), firstY);
        QCOMPARE(g.xs.last(), lastX);
        QCOMPARE(g.xs[1] - g.xs[0], 10);
    }

    // The icon is expected 14 pixels left of and above the origin.
    void homeIcon() { QCOMPARE(GridHomeIconPos(QPoint(35, 40)), QPoint(21, 26)); }
};

QTEST_GUILESS_MAIN(TestLayoutGridMath)
#include "test_layout_grid_math.moc"
