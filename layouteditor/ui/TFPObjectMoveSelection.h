#pragma once

#include "mainwindow/ui/IObjectMoveSelection.h"

#include <QGraphicsObject>
#include <QPointer>

class TFPLE_SubFrameBase;
class TFPLayoutPositionGrid;
class TSelectionRectangle;

// The selection on the main window while the layout editor allows mouse editing: a rectangle with
// eight grips over the selected item, on the main window's top layer. Dragging it moves the item
// and dragging a grip resizes it — but never by itself: the new position or size goes into the
// number boxes of the item's page, whose change handlers move the item, so a drag and a typed
// value take the same road and the page always shows the item's geometry.
class TFPObjectMoveSelection : public QGraphicsObject, public IObjectMoveSelection {
    Q_OBJECT
public:
    TFPObjectMoveSelection(QGraphicsItem* layer, TFPLayoutPositionGrid* grid);

    QRectF boundingRect() const override;
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

    // IObjectMoveSelection
    bool EnabledSelection() const override { return workEnabledSelection; }
    void SetSelectionTarget(QGraphicsObject* item) override;

    void SetEnabledSelection(bool enabled);
    // Forgets the item and disallows selection (ignored during a drag).
    void ResetSelectionTarget();
    void SizeMatchingSelection();
    // Hides the rectangle; the item stays remembered and a click on a bound item selects again.
    void ItemSelectOFF();
    void SetObjectMoveGridStepValue(int step) { workObjectMoveGridStepValue = std::max(step, 1); }
    void SetUseObjectMoveGridSnap(bool on) { workUseObjectMoveGridSnap = on; }
    bool NowObjectMoving() const { return workNowObjectMoving; }
    QGraphicsObject* SelectionTarget() const { return workSelectionTarget; }
    // The rectangle, in layer-base coordinates (tests).
    QGraphicsObject* Selection_TargetObject() const;
    bool RectangleShown() const;

    // The item's position in layer-base coordinates: its own position, plus its layer's where
    // it lies on one.
    static QPointF GetControlMainFormPos(const QGraphicsObject* item);
    // The property frame bound to an item, or nullptr.
    static TFPLE_SubFrameBase* BoundFrame(const QGraphicsObject* item);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;

private:
    friend class TSelectionRectangle;
    void ApplyEnabledSelection();
    void PlaceOnTarget();
    void DragStarted();
    void RectangleMoved();
    void RectangleResized();
    void DragEnded();

    TSelectionRectangle* m_rect = nullptr;
    TFPLayoutPositionGrid* m_grid = nullptr;
    bool workNowObjectMoving = false;
    qreal workObjectParentPosX = 0;
    qreal workObjectParentPosY = 0;
    QPointer<QGraphicsObject> workSelectionTarget;
    bool workEnabledSelection = false;
    int workObjectMoveGridStepValue = 10;
    bool workUseObjectMoveGridSnap = false;
    bool CanResize = true;
};
