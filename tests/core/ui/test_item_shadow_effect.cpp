#include "core/ui/TItemShadowEffect.h"

#include <QCoreApplication>
#include <QGraphicsEllipseItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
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

// A scene in a window, as the main window shows its items.
struct TShownScene {
    QGraphicsScene scene;
    QGraphicsView view{&scene};
    // Shown and drawn.
    bool Show() {
        view.setFrameShape(QFrame::NoFrame);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view.setRenderHint(QPainter::Antialiasing);
        view.setSceneRect(0, 0, 260, 240);
        view.resize(260, 240);
        view.show();
        const bool exposed = QTest::qWaitForWindowExposed(&view);
        QCoreApplication::processEvents();
        return exposed;
    }
    QImage Grab() { return view.viewport()->grab().toImage(); }
};

int ShadowsMade(const QGraphicsItem* item) {
    return static_cast<const TItemShadowEffect*>(item->graphicsEffect())->ShadowsMade();
}

// An item of each kind the shadow is made of: an opaque panel (its shape) or a ring (its pixels).
QAbstractGraphicsShapeItem* NewItem(bool opaque, const QRectF& rect) {
    if (opaque)
        return new TPanelItem(rect);
    return new TRingItem(rect);
}

// Changes to an item and the scene around it.
enum class TChange { Colour, Size, Turn, Moved };
void Apply(QAbstractGraphicsShapeItem* item, TChange change) {
    switch (change) {
    case TChange::Colour: item->setBrush(QColor(200, 120, 30, 255)); break;
    case TChange::Size:
        if (auto* rect = dynamic_cast<QGraphicsRectItem*>(item))
            rect->setRect(0, 0, 140, 90);
        else
            static_cast<QGraphicsEllipseItem*>(item)->setRect(0, 0, 140, 90);
        break;
    case TChange::Turn: item->setRotation(20); break;
    case TChange::Moved: item->setPos(item->pos() + QPointF(31, 17)); break;
    }
}
} // namespace

Q_DECLARE_METATYPE(TChange)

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

    // A shadow is made once and kept: painting the item again, unchanged, makes none, whether it
    // is made of the item's shape or of its pixels, turned or not. The pixels stay the same.
    void aSecondPaintMakesNoShadow_data() {
        QTest::addColumn<bool>("opaque");
        QTest::addColumn<int>("angle");
        QTest::newRow("shape") << true << 0;
        QTest::newRow("pixels") << false << 0;
        QTest::newRow("pixels, turned") << false << 30;
    }
    void aSecondPaintMakesNoShadow() {
        QFETCH(bool, opaque);
        QFETCH(int, angle);
        QGraphicsScene scene;
        QAbstractGraphicsShapeItem* item = NewItem(opaque, QRectF(0, 0, 160, 120));
        scene.addItem(item);
        item->setPos(40, 60);
        item->setRotation(angle);
        QCoreApplication::processEvents();
        const QRect whole(0, 0, 260, 240);
        const QImage first = Render(scene, whole);
        QCOMPARE(ShadowsMade(item), 1);
        QCoreApplication::processEvents();
        const QImage second = Render(scene, whole);
        QCOMPARE(ShadowsMade(item), 1);
        QCOMPARE(second, first);
    }

    // A change of the item (its colour, its size, its turn) makes its shadow anew, once, by the
    // time the window shows it, and what shows is what a new item with the same settings shows; a
    // shape's shadow stays as the item moves by whole pixels.
    void aChangeMakesTheShadowOnce_data() {
        QTest::addColumn<bool>("opaque");
        QTest::addColumn<TChange>("change");
        QTest::addColumn<int>("made");
        QTest::newRow("shape, colour") << true << TChange::Colour << 0;
        QTest::newRow("shape, size") << true << TChange::Size << 1;
        QTest::newRow("shape, moved") << true << TChange::Moved << 0;
        QTest::newRow("pixels, colour") << false << TChange::Colour << 1;
        QTest::newRow("pixels, size") << false << TChange::Size << 1;
        QTest::newRow("pixels, turn") << false << TChange::Turn << 1;
    }
    void aChangeMakesTheShadowOnce() {
        QFETCH(bool, opaque);
        QFETCH(TChange, change);
        QFETCH(int, made);
        TShownScene shown;
        QAbstractGraphicsShapeItem* item = NewItem(opaque, QRectF(0, 0, 100, 70));
        shown.scene.addItem(item);
        item->setPos(40, 60);
        QVERIFY(shown.Show());
        QCOMPARE(ShadowsMade(item), 1);

        Apply(item, change);
        QCoreApplication::processEvents();
        const QImage changed = shown.Grab();
        QCOMPARE(ShadowsMade(item), 1 + made);
        QCOMPARE(shown.Grab(), changed);
        QCOMPARE(ShadowsMade(item), 1 + made);

        TShownScene fresh;
        QAbstractGraphicsShapeItem* same = NewItem(opaque, QRectF(0, 0, 100, 70));
        fresh.scene.addItem(same);
        same->setPos(40, 60);
        Apply(same, change);
        QVERIFY(fresh.Show());
        QCOMPARE(changed, fresh.Grab());
    }

    // A shadow made while the item lay partly out of sight shows whole once it comes into sight.
    void movedIntoSightShowsTheWholeShadow_data() {
        QTest::addColumn<bool>("opaque");
        QTest::addColumn<int>("angle");
        QTest::newRow("shape") << true << 0;
        QTest::newRow("pixels") << false << 0;
        QTest::newRow("pixels, turned") << false << 15;
    }
    void movedIntoSightShowsTheWholeShadow() {
        QFETCH(bool, opaque);
        QFETCH(int, angle);
        const QRect shown(0, 0, 200, 180);
        QGraphicsScene scene;
        QAbstractGraphicsShapeItem* item = NewItem(opaque, QRectF(0, 0, 120, 90));
        scene.addItem(item);
        item->setRotation(angle);
        item->setPos(-80, 120);
        QCoreApplication::processEvents();
        (void)Render(scene, shown);
        item->setPos(30, 40);
        QCoreApplication::processEvents();
        const QImage moved = Render(scene, shown);

        QGraphicsScene fresh;
        QAbstractGraphicsShapeItem* same = NewItem(opaque, QRectF(0, 0, 120, 90));
        fresh.addItem(same);
        same->setRotation(angle);
        same->setPos(30, 40);
        QCOMPARE(moved, Render(fresh, shown));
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
