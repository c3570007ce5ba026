// Frame-line placement and the corner shapes of the panels and backgrounds.
#include "mainwindow/FrameBoxLine.h"

#include <QImage>
#include <QPainter>
#include <QTest>

namespace {
bool LineAt(const TFrameBoxPaths& paths, qreal x, qreal y) { return paths.Line.contains(QPointF(x, y)); }
bool FillAt(const TFrameBoxPaths& paths, qreal x, qreal y) { return paths.Fill.contains(QPointF(x, y)); }
} // namespace

class TestFrameBoxLine : public QObject {
    Q_OBJECT
private slots:
    void placement_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("thickness");
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<int>("storedRadius");
        QTest::addColumn<int>("radius");
        QTest::newRow("inner square") << int(fblctInnerFrameRightAngle) << 3 << QRectF(0, 0, 100, 50) << 8 << 0;
        QTest::newRow("inner round") << int(fblctInnerFrameRound) << 3 << QRectF(0, 0, 100, 50) << 8 << 8;
        QTest::newRow("outer square") << int(fblctOuterFrameRightAngle) << 2 << QRectF(-2, -2, 104, 54) << 8 << 0;
        QTest::newRow("outer round") << int(fblctOuterFrameRound) << 3 << QRectF(-3, -3, 106, 56) << 8 << 8;
        QTest::newRow("outer bevel") << int(fblctOuterFrameBevel) << 1 << QRectF(-1, -1, 102, 52) << 5 << 5;
    }
    void placement() {
        QFETCH(int, type);
        QFETCH(int, thickness);
        QFETCH(QRectF, rect);
        QFETCH(int, storedRadius);
        QFETCH(int, radius);
        const auto t = TFrameBoxLineCornerType(type);
        QCOMPARE(FrameBoxLineRect(t, thickness, QSizeF(100, 50)), rect);
        QCOMPARE(FrameBoxLineCornerRadius(t, storedRadius), radius);
        QCOMPARE(IsOuterFrameCornerType(t), type >= 3);
    }

    void outerFrameLeavesThePanelAreaToTheFill() {
        // Outer round, thickness 3, radius 8 on a 100 x 50 panel.
        const QRectF rect = FrameBoxLineRect(fblctOuterFrameRound, 3, QSizeF(100, 50));
        const TFrameBoxPaths paths = FrameBoxPaths(rect, TFrameCornerShape::Round, 8, 3);
        QVERIFY(LineAt(paths, -1.5, 25));
        QVERIFY(LineAt(paths, 101.5, 25));
        QVERIFY(LineAt(paths, 50, -2.5));
        QVERIFY(!LineAt(paths, 0.5, 25));
        QVERIFY(FillAt(paths, 0.5, 25));
        QVERIFY(FillAt(paths, 95, 45));
        // The inside of the band is round too (radius 8 - 3): the panel's very corner is line.
        QVERIFY(LineAt(paths, 99.5, 49.5));
        // The rounded corner: outside the arc nothing, the fill inside starts with radius 5.
        QVERIFY(!LineAt(paths, -2.5, -2.5));
        QVERIFY(!FillAt(paths, -2.5, -2.5));
        QCOMPARE(paths.Fill.boundingRect(), QRectF(0, 0, 100, 50));
    }

    void bevelCutsItsCorners() {
        const TFrameBoxPaths paths = FrameBoxPaths(QRectF(0, 0, 40, 30), TFrameCornerShape::Bevel, 10, 2);
        // The corner triangle beyond the cut is empty; the cut's band is line.
        QVERIFY(!LineAt(paths, 2, 2) && !FillAt(paths, 2, 2));
        QVERIFY(LineAt(paths, 6, 5));
        QVERIFY(LineAt(paths, 20, 1));
        QVERIFY(FillAt(paths, 20, 15));
        // The inner cut lies parallel, (2 - sqrt 2) x 2 pixels shorter.
        QVERIFY(FillAt(paths, 2.5 + 10 - 2 * (2 - std::sqrt(2.0)) + 0.5, 2.5));
        QVERIFY(!FillAt(paths, 2.5, 2.5));
    }

    void squareCornersWithoutThicknessHaveNoLine() {
        const TFrameBoxPaths paths = FrameBoxPaths(QRectF(0, 0, 10, 10), TFrameCornerShape::RightAngle, 0, 0);
        QVERIFY(paths.Line.isEmpty());
        QCOMPARE(paths.Fill.boundingRect(), QRectF(0, 0, 10, 10));
    }

    void radiusKeptWithinHalfTheShorterSide() {
        const QPainterPath path = FrameCornerPath(QRectF(0, 0, 40, 10), TFrameCornerShape::Round, 50);
        QVERIFY(path.contains(QPointF(20, 5)));
        // A radius of 5 at most: (1, 1) lies outside the arc, (5, 1) on the straight top.
        QVERIFY(!path.contains(QPointF(0.5, 0.5)));
        QVERIFY(path.contains(QPointF(5, 0.5)));
    }

    void rightAngleLineDrawsExactBands() {
        QImage image(10, 10, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        FillRightAngleFrameLine(p, QRectF(0, 0, 10, 10), 2, Qt::black);
        p.end();
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) {
                const bool band = x < 2 || x > 7 || y < 2 || y > 7;
                QCOMPARE(image.pixel(x, y) == qRgb(0, 0, 0), band);
            }
    }
};

QTEST_MAIN(TestFrameBoxLine)
#include "test_frame_box_line.moc"
