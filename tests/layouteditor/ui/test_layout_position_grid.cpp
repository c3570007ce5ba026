// The alignment grid's picture follows the layer's size, the step and the origin, however many
// changes came before it was last drawn.
#include "layouteditor/ui/TFPLayoutPositionGrid.h"
#include "mainwindow/ui/TLayerItem.h"

#include <QTest>

namespace {
// The columns (or rows) of the picture's first row (column) that carry a line.
QList<int> LinesAlong(const QImage& image, bool columns) {
    QList<int> at;
    const int n = columns ? image.width() : image.height();
    for (int i = 0; i < n; ++i)
        if (qAlpha(columns ? image.pixel(i, 1) : image.pixel(1, i)) != 0)
            at.append(i);
    return at;
}
} // namespace

class TestLayoutPositionGrid : public QObject {
    Q_OBJECT
private slots:
    void pictureFollowsTheLastChange_data() {
        QTest::addColumn<QSize>("layerSize");
        QTest::addColumn<int>("step");
        QTest::addColumn<QPoint>("home");
        QTest::addColumn<QList<int>>("columns");
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("step 10 from the corner")
            << QSize(35, 22) << 10 << QPoint(0, 0) << QList<int>{0, 10, 20, 30} << QList<int>{0, 10, 20};
        QTest::newRow("step 20, origin moved")
            << QSize(50, 30) << 20 << QPoint(5, 7) << QList<int>{5, 25, 45} << QList<int>{7, 27};
        QTest::newRow("one pixel layer") << QSize(1, 1) << 10 << QPoint(0, 0) << QList<int>{0} << QList<int>{0};
    }
    void pictureFollowsTheLastChange() {
        QFETCH(QSize, layerSize);
        QFETCH(int, step);
        QFETCH(QPoint, home);
        QFETCH(QList<int>, columns);
        QFETCH(QList<int>, rows);
        TLayerItem layer(QStringLiteral("layer"));
        layer.SetSize(QSizeF(400, 300));
        TFPLayoutPositionGrid grid(&layer);
        QCOMPARE(grid.GridImage().size(), QSize(400, 300));
        // Several changes while nothing draws; the picture shows the last state of all of them.
        grid.SetGridLineStepValue(7);
        layer.SetSize(QSizeF(layerSize));
        grid.SetGridLineStepValue(step);
        grid.SetGridLineShift(home);
        const QImage image = grid.GridImage();
        QCOMPARE(image.size(), layerSize);
        if (layerSize.width() > 1) {
            QCOMPARE(LinesAlong(image, true), columns);
            QCOMPARE(LinesAlong(image, false), rows);
        } else {
            QCOMPARE(qAlpha(image.pixel(0, 0)) != 0, true);
        }
    }
};

QTEST_MAIN(TestLayoutPositionGrid)
#include "test_layout_position_grid.moc"
