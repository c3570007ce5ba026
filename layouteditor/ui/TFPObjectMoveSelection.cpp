/*
 * Moves and sizes layout items on the main window by mouse, always by writing the numbers into the
 * item's page. A left press on TSelectionRectangle calls DragStarted, which sets the moving flag.
 * Each move recomputes the rectangle from its state at the press and calls RectangleMoved, which
 * writes the position boxes, and RectangleResized, which writes the size boxes. Release calls
 * DragEnded, which clears the flag and puts the rectangle back on the item. SetSelectionTarget
 * records the layer offset used to turn the rectangle's position into a layer-relative one, and
 * moves the grid onto that layer's origin.
 */
#include "layouteditor/ui/TFPObjectMoveSelection.h"

#include "core/ui/ControlValue.h"
#include "historywindows/ICoinChartViewOwner.h"
#include "historywindows/ui/TFPCoinChart.h"
#include "layouteditor/LayoutGridMath.h"
#include "layouteditor/ui/TFPLE_SubFrameBase.h"
#include "layouteditor/ui/TFPLayoutPositionGrid.h"
#include "mainwindow/ui/ILayoutSettingPage.h"
#include "mainwindow/ui/TDisplayItem.h"
#include "mainwindow/ui/TFPLayerBasePanel.h"
#include "mainwindow/ui/TLayerItem.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QSpinBox>

#include <cmath>

namespace {
// Half the side of a grip square; a press counts as on a grip within kGrip + 1 = 4 pixels of its
// centre on each axis.
constexpr qreal kGrip = 3;
}

// The rectangle with its eight grips. It moves and sizes itself under the mouse, then tells the
// selection, which writes the item's page.
class TSelectionRectangle : public QGraphicsObject {
public:
    explicit TSelectionRectangle(TFPObjectMoveSelection* owner) : QGraphicsObject(owner), m_owner(owner) {
        setObjectName(QStringLiteral("Selection_TargetObject"));
        setVisible(false);
        // Above the owner's other children, so the rectangle takes presses before the owner's own
        // mousePressEvent.
        setZValue(1);
    }
    QSizeF Size() const { return m_size; }
    // The rectangle is never smaller than 1 × 1, whatever size it is given.
    void SetSize(const QSizeF& size) {
        prepareGeometryChange();
        m_size = QSizeF(std::max(size.width(), 1.0), std::max(size.height(), 1.0));
    }
    QRectF boundingRect() const override {
        // Widened by kGrip + 1 = 4 on every side, so the grip squares poking 3 pixels past the
        // edges are drawn and can be pressed.
        return QRectF(QPointF(0, 0), m_size).adjusted(-kGrip - 1, -kGrip - 1, kGrip + 1, kGrip + 1);
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override {
        const QRectF r(QPointF(0, 0), m_size);
        p->setPen(QPen(QColor(0, 120, 215), 1, Qt::DashLine));
        p->setBrush(Qt::NoBrush);
        p->drawRect(r);
        p->setPen(QColor(0, 90, 180));
        p->setBrush(Qt::white);
        for (const QPointF& c : Grips())
            p->drawRect(QRectF(c - QPointF(kGrip, kGrip), QSizeF(2 * kGrip, 2 * kGrip)));
    }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override {
        // A right press hides the selection and clears the moving flag. Buttons other than left
        // and right pass through. A left press keeps the grip hit (−1 is the body) and the scene
        // point, position and size at that moment.
        if (event->button() == Qt::RightButton) {
            m_owner->ItemSelectOFF();
            event->accept();
            return;
        }
        if (event->button() != Qt::LeftButton) {
            event->ignore();
            return;
        }
        m_grip = GripAt(event->pos());
        m_pressScene = event->scenePos();
        m_pressPos = pos();
        m_pressSize = m_size;
        m_owner->DragStarted();
        event->accept();
    }
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override {
        // Nothing moves unless a left press started a drag; ItemSelectOFF during a drag also stops
        // it here.
        if (!m_owner->NowObjectMoving())
            return;
        // Working from the state at the press, not the last move, keeps each step from adding up
        // rounding.
        const QPointF d = event->scenePos() - m_pressScene;
        QRectF r(m_pressPos, m_pressSize);
        switch (m_grip) {
        case -1: r.translate(d); break;
        default:
            // Grip indices follow Grips(): 0, 3 and 5 are on the left edge, 2, 4 and 7 on the
            // right. Each edge stops 1 pixel short of the opposite one. Example: dragging grip 0
            // of a 30-wide rectangle 50 pixels right sets left to right − 1, so the width becomes
            // 1.
            if (m_grip == 0 || m_grip == 3 || m_grip == 5)
                r.setLeft(std::min(r.left() + d.x(), r.right() - 1));
            if (m_grip == 2 || m_grip == 4 || m_grip == 7)
                r.setRight(std::max(r.right() + d.x(), r.left() + 1));
            if (m_grip == 0 || m_grip == 1 || m_grip == 2)
                r.setTop(std::min(r.top() + d.y(), r.bottom() - 1));
            if (m_grip == 5 || m_grip == 6 || m_grip == 7)
                r.setBottom(std::max(r.bottom() + d.y(), r.top() + 1));
        }
        // Compared before SetSize. A left or top grip changes the position too, so RectangleMoved
        // runs on every move and RectangleResized only when the size changed.
        const bool resized = r.size() != m_size;
        setPos(r.topLeft());
        if (resized)
            SetSize(r.size());
        m_owner->RectangleMoved();
        if (resized)
            m_owner->RectangleResized();
    }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override {
        // Only the left button ends a drag, matching the only button that starts one.
        if (event->button() == Qt::LeftButton)
            m_owner->DragEnded();
    }

private:
    // Top-left, top, top-right, left, right, bottom-left, bottom, bottom-right.
    QList<QPointF> Grips() const {
        const qreal w = m_size.width(), h = m_size.height();
        return {{0, 0}, {w / 2, 0}, {w, 0}, {0, h / 2}, {w, h / 2}, {0, h}, {w / 2, h}, {w, h}};
    }
    // The first grip in Grips() order wins. On a rectangle a few pixels across the grips overlap,
    // so a press there picks the lowest index, e.g. top-left (0) on a 1 × 1 rectangle.
    int GripAt(const QPointF& p) const {
        const QList<QPointF> grips = Grips();
        for (int i = 0; i < grips.size(); ++i)
            if (std::abs(p.x() - grips[i].x()) <= kGrip + 1 && std::abs(p.y() - grips[i].y()) <= kGrip + 1)
                return i;
        return -1;
    }

    TFPObjectMoveSelection* m_owner;
    QSizeF m_size{1, 1};
    int m_grip = -1;
    QPointF m_pressScene;
    QPointF m_pressPos;
    QSizeF m_pressSize;
};

TFPObjectMoveSelection::TFPObjectMoveSelection(QGraphicsItem* layer, TFPLayoutPositionGrid* grid)
    : QGraphicsObject(layer), m_grid(grid) {
    setObjectName(QStringLiteral("ObjectMoveSelection"));
    m_rect = new TSelectionRectangle(this);
    // Above the other items on the layer. ApplyEnabledSelection then hides the whole selection,
    // because selection starts disabled.
    setZValue(1000);
    ApplyEnabledSelection();
}

QRectF TFPObjectMoveSelection::boundingRect() const { return parentItem() ? parentItem()->boundingRect() : QRectF(); }

QGraphicsObject* TFPObjectMoveSelection::Selection_TargetObject() const { return m_rect; }

bool TFPObjectMoveSelection::RectangleShown() const { return isVisible() && m_rect->isVisible(); }

// Only a TLayerItem parent adds its position. Example: an item at (10, 20) on a layer at (100, 50)
// gives (110, 70).
QPointF TFPObjectMoveSelection::GetControlMainFormPos(const QGraphicsObject* item) {
    QPointF p = item->pos();
    if (const auto* layer = dynamic_cast<const TLayerItem*>(item->parentItem()))
        p += layer->pos();
    return p;
}

// Only display items and coin charts have a bound frame. The result is nullptr when their frame is
// not a TFPLE_SubFrameBase.
TFPLE_SubFrameBase* TFPObjectMoveSelection::BoundFrame(const QGraphicsObject* item) {
    if (const auto* d = qobject_cast<const TDisplayItem*>(item))
        return dynamic_cast<TFPLE_SubFrameBase*>(d->SynchronizeLayoutSettingFrame);
    if (const auto* chart = qobject_cast<const TFPCoinChart*>(item))
        return dynamic_cast<TFPLE_SubFrameBase*>(chart->SynchronizeLayoutSettingFrame);
    return nullptr;
}

void TFPObjectMoveSelection::SetSelectionTarget(QGraphicsObject* item) {
    // Changing the target during a drag would send the drag's numbers to the wrong page, so the
    // call is ignored.
    if (workNowObjectMoving || !item)
        return;
    workSelectionTarget = item;
    PlaceOnTarget();
    ApplyEnabledSelection();
    // The grid runs through the origin of the item's layer; a base panel moves its layer, so its
    // own grid runs through the layer base's origin.
    QPointF origin;
    if (dynamic_cast<TLayerItem*>(item->parentItem()) && !qobject_cast<TFPLayerBasePanel*>(item))
        origin = item->parentItem()->pos();
    // Floored, so (−0.5, 3.7) becomes (−1, 3). Items that are not on a layer, and base panels,
    // keep the origin (0, 0).
    if (m_grid)
        m_grid->SetGridLineShift(QPoint(int(std::floor(origin.x())), int(std::floor(origin.y()))));
}

void TFPObjectMoveSelection::PlaceOnTarget() {
    QGraphicsObject* item = workSelectionTarget;
    if (!item)
        return;
    const QPointF p = GetControlMainFormPos(item);
    // p minus the item's own position is its layer's position, or (0, 0) off a layer.
    // RectangleMoved subtracts it to get layer-relative numbers.
    workObjectParentPosX = p.x() - item->pos().x();
    workObjectParentPosY = p.y() - item->pos().y();
    m_rect->setPos(p);
    // CanResize is held false while the rectangle takes the item's size, so RectangleResized
    // ignores any call made in that span.
    CanResize = false;
    SizeMatchingSelection();
    CanResize = true;
}

void TFPObjectMoveSelection::SizeMatchingSelection() {
    // The item's bounding rectangle size, which SetSize raises to at least 1 × 1.
    if (workSelectionTarget)
        m_rect->SetSize(workSelectionTarget->boundingRect().size());
}

void TFPObjectMoveSelection::SetEnabledSelection(bool enabled) {
    workEnabledSelection = enabled;
    ApplyEnabledSelection();
}

void TFPObjectMoveSelection::ApplyEnabledSelection() {
    // Enabling shows the whole selection; the rectangle shows only while a target exists. Because
    // the target is a QPointer, it reads as null once the item is destroyed.
    setVisible(workEnabledSelection);
    const bool selected = workSelectionTarget != nullptr;
    m_rect->setVisible(selected);
    // The frame takes the mouse only while the rectangle shows: a click beside it hides it, and
    // otherwise clicks go to the items below.
    setAcceptedMouseButtons(selected ? Qt::AllButtons : Qt::NoButton);
}

void TFPObjectMoveSelection::ResetSelectionTarget() {
    // Ignored during a drag, so the item being dragged is not lost halfway.
    if (workNowObjectMoving)
        return;
    workSelectionTarget = nullptr;
    SetEnabledSelection(false);
}

void TFPObjectMoveSelection::ItemSelectOFF() {
    m_rect->setVisible(false);
    setAcceptedMouseButtons(Qt::NoButton);
    // The whole selection stays visible and the target stays remembered; only the rectangle, the
    // mouse and the drag stop.
    workNowObjectMoving = false;
}

void TFPObjectMoveSelection::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    // A press beside the rectangle (the rectangle takes its own presses first).
    ItemSelectOFF();
    event->accept();
}

void TFPObjectMoveSelection::DragStarted() { workNowObjectMoving = true; }

void TFPObjectMoveSelection::RectangleMoved() {
    QGraphicsObject* item = workSelectionTarget;
    if (!workNowObjectMoving || !item)
        return;
    // x, y are layer-base coordinates and rx, ry are relative to the item's layer. Example: the
    // rectangle at (123.6, 47.2) on a layer at (100, 40) gives x = 123, y = 47, rx = 23, ry = 7.
    // Snapping applies to both pairs before the page's setting picks one.
    int x = int(std::floor(m_rect->pos().x()));
    int y = int(std::floor(m_rect->pos().y()));
    int rx = int(std::floor(m_rect->pos().x() - workObjectParentPosX));
    int ry = int(std::floor(m_rect->pos().y() - workObjectParentPosY));
    if (workUseObjectMoveGridSnap) {
        const int s = workObjectMoveGridStepValue;
        rx = SnapDown(rx, s);
        ry = SnapDown(ry, s);
        x = SnapDown(x, s);
        y = SnapDown(y, s);
    }
    TFPLE_SubFrameBase* frame = BoundFrame(item);
    // A frame without position boxes gets nothing written.
    if (!frame || !frame->PositionXBox() || !frame->PositionYBox())
        return;
    const bool relative = frame->PositionRelativeToLayer();
    SetControlValue_Int(frame->PositionXBox(), relative ? rx : x);
    SetControlValue_Int(frame->PositionYBox(), relative ? ry : y);
}

void TFPObjectMoveSelection::RectangleResized() {
    QGraphicsObject* item = workSelectionTarget;
    // Ignored while CanResize is false, i.e. while PlaceOnTarget or the branch below match the
    // rectangle to the item.
    if (!item || !CanResize)
        return;
    TFPLE_SubFrameBase* frame = BoundFrame(item);
    if (!frame || !frame->WidthBox() || !frame->HeightBox()) {
        // An item that sizes itself from its other settings: the rectangle keeps its size.
        CanResize = false;
        SizeMatchingSelection();
        CanResize = true;
        return;
    }
    // Sizes are floored, so a width of 57.9 writes 57.
    int w = int(std::floor(m_rect->Size().width()));
    int h = int(std::floor(m_rect->Size().height()));
    if (workUseObjectMoveGridSnap) {
        w = SnapDown(w, workObjectMoveGridStepValue);
        h = SnapDown(h, workObjectMoveGridStepValue);
    }
    SetControlValue_Int(frame->WidthBox(), w);
    SetControlValue_Int(frame->HeightBox(), h);
}

void TFPObjectMoveSelection::DragEnded() {
    workNowObjectMoving = false;
    // The rectangle lands where the item really went, after its page applied its boxes' limits.
    PlaceOnTarget();
}
