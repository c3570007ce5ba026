#include "core/ui/TItemShadowEffect.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QTest>

namespace {
// A shape of its own pixels (a ring on nothing), so the shadow is made of what it draws; counts
// its paints.
class TRingItem : public QGraphicsEllipseItem {
public:
    explicit TRingItem(const QRectF& rect, QGraphicsItem* parent = nullptr) : QGraphicsEllipseItem(rect, parent) {
        setPen(QPen(QColor(200, 30, 30), 6));
        setBrush(QColor(30, 120, 200, 128));
        setGraphicsEffect(new TItemShadowEffect([] { return QPainterPath(); }));
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override {
        ++paints;
        QGraphicsEllipseItem::paint(painter, option, widget);
    }
    int paints = 0;
};

// An opaque panel, whose shadow is made of its shape.
class TPanelItem : public QGraphicsRectItem {
public:
    explicit TPanelItem(const QRectF& rect) : QGraphicsRectItem(rect) {
        setPen(Qt::NoPen);
        setBrush(QColor(40, 160, 90));
        setGraphicsEffect(new TItemShadowEffect([this] {
            QPainterPath path;
            path.addRect(this->rect());
            return path;
        }));
    }
};

// The scene's `source` rectangle at one pixel a unit.
QImage Render(QGraphicsScene& scene, const QRect& source) {
    QImage image(source.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, QRectF(QPointF(0, 0), source.size()), source);
    return image;
}
} // namespace

class TestItemShadowEffect : public QObject {
    Q_OBJECT
private slots:
    // What shows of an item, its shadow included, is the same whether the item shows whole or
    // only in part (the rest beyond the edge of what is drawn), turned or not.
    void partInSightDrawsAsWhole_data() {
        QTest::addColumn<bool>("opaque");
        QTest::addColumn<int>("angle");
        QTest::addColumn<QRect>("part");
        QTest::newRow("plain, left half") << false << 0 << QRect(0, 0, 110, 240);
        QTest::newRow("plain, shadow edge") << false << 0 << QRect(150, 150, 90, 90);
        QTest::newRow("turned, top left") << false << 30 << QRect(0, 0, 120, 100);
        QTest::newRow("turned, lower right") << false << 30 << QRect(95, 130, 145, 110);
        QTest::newRow("turned half round, middle") << false << 180 << QRect(70, 60, 60, 50);
        QTest::newRow("opaque, left half") << true << 0 << QRect(0, 0, 110, 240);
        QTest::newRow("opaque, its shadow's corner") << true << 0 << QRect(196, 176, 20, 20);
        QTest::newRow("opaque, inside") << true << 0 << QRect(60, 80, 40, 40);
    }
    void partInSightDrawsAsWhole() {
        QFETCH(bool, opaque);
        QFETCH(int, angle);
        QFETCH(QRect, part);
        QGraphicsScene scene;
        QGraphicsItem* ring = opaque ? static_cast<QGraphicsItem*>(new TPanelItem(QRectF(0, 0, 160, 120)))
                                     : new TRingItem(QRectF(0, 0, 160, 120));
        scene.addItem(ring);
        ring->setPos(40, 60);
        ring->setTransformOriginPoint(80, 60);
        ring->setRotation(angle);
        const QRect whole(0, 0, 240, 240);
        QVERIFY(scene.itemsBoundingRect().toAlignedRect().adjusted(-8, -8, 8, 8).intersected(whole) ==
                scene.itemsBoundingRect().toAlignedRect().adjusted(-8, -8, 8, 8));
        const QImage all = Render(scene, whole);
        const QImage shown = Render(scene, part);
        QCOMPARE(shown, all.copy(part));
    }

    // An item out of sight inside a turned item with a shadow is not drawn at all (a layout of a
    // hundred screen-sized panels placed past the window's edge drew each into a picture of its
    // own).
    void itemOutOfSightInsideATurnedOneIsNotDrawn() {
        QGraphicsScene scene;
        auto* panel = new TRingItem(QRectF(0, 0, 200, 150));
        scene.addItem(panel);
        panel->setRotation(10);
        auto* inside = new TRingItem(QRectF(0, 0, 1920, 1200), panel);
        inside->setPos(3000, 2000);
        auto* shown = new TRingItem(QRectF(0, 0, 40, 30), panel);
        shown->setPos(20, 20);
        (void)Render(scene, QRect(0, 0, 240, 200));
        QVERIFY(panel->paints > 0);
        QVERIFY(shown->paints > 0);
        QCOMPARE(inside->paints, 0);
    }
};

QTEST_MAIN(TestItemShadowEffect)
#include "test_item_shadow_effect.moc"
