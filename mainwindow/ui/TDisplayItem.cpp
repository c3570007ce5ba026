#include "mainwindow/ui/TDisplayItem.h"

#include "mainwindow/DisplayItemLook.h"
#include "mainwindow/ui/IObjectMoveSelection.h"

#include <QGraphicsDropShadowEffect>
#include <QGraphicsSceneMouseEvent>

#include <cmath>
#include <numbers>

TDisplayItem::TDisplayItem(const QSizeF& size, QGraphicsItem* parent) : QGraphicsObject(parent), m_size(size) {
    setAcceptedMouseButtons(Qt::LeftButton);
    m_shadow = new QGraphicsDropShadowEffect;
    // Distance 3 towards 45 degrees (down and to the right).
    m_shadow->setOffset(3 * std::cos(std::numbers::pi / 4), 3 * std::sin(std::numbers::pi / 4));
    m_shadow->setBlurRadius(3);
    m_shadow->setColor(QColor(0, 0, 0, 153));
    m_shadow->setEnabled(false);
    setGraphicsEffect(m_shadow);
}

TDisplayItem::~TDisplayItem() = default;

void TDisplayItem::SetSize(const QSizeF& size) {
    if (size == m_size)
        return;
    prepareGeometryChange();
    m_size = size;
    FrameResized();
}

bool TDisplayItem::ShadowEnabled() const { return m_shadow->isEnabled(); }

void TDisplayItem::SetShadowEnabled(bool enabled) { m_shadow->setEnabled(enabled); }

void TDisplayItem::RestartShadow() {
    m_shadow->setEnabled(false);
    m_shadow->setEnabled(true);
}

void TDisplayItem::ShadowRefresh() {
    if (ShadowEnabled())
        RestartShadow();
}

void TDisplayItem::FrameClick() {
    IObjectMoveSelection* selection = ObjectMoveSelection();
    if (selection && selection->EnabledSelection() && SynchronizeLayoutSettingFrame)
        selection->SetSelectionTarget(this);
}

void TDisplayItem::mousePressEvent(QGraphicsSceneMouseEvent* event) { event->accept(); }

void TDisplayItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    if (boundingRect().contains(event->pos()))
        FrameClick();
}

int TDisplayItem::FrameRotateAngle() const { return int(std::floor(rotation())); }

void TDisplayItem::SetFrameRotateAngle(int degrees) { setRotation(degrees); }

void TDisplayItem::ApplyRotationCentre(TCounterFrameRotateReferencePoint point) {
    const QPointF fraction = FrameRotateCentreFraction(point);
    setTransformOriginPoint(Width() * fraction.x(), Height() * fraction.y());
}
