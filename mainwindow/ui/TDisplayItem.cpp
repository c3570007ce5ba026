/*
 * Provides the display items with a scene item of their own size. It drives a shadow effect from
 * the item's opaque coverage and turns a left click released inside the item into a selection
 * request. It also keeps rotation and its centre, and shows the hint as a tool tip only when
 * asked. Drawing holds nest, and a draw asked for while held runs once, on the last release.
 */
#include "mainwindow/ui/TDisplayItem.h"

#include "core/ui/TItemShadowEffect.h"
#include "mainwindow/DisplayItemLook.h"
#include "mainwindow/ui/IObjectMoveSelection.h"

#include <QGraphicsSceneMouseEvent>

#include <algorithm>
#include <cmath>

TDisplayItem::TDisplayItem(const QSizeF& size, QGraphicsItem* parent) : QGraphicsObject(parent), m_size(size) {
    setAcceptedMouseButtons(Qt::LeftButton);
    // The effect asks OpaqueCoverage for the shape to shade and starts disabled. setGraphicsEffect
    // gives the item ownership of it.
    m_shadow = new TItemShadowEffect([this] { return OpaqueCoverage(); });
    m_shadow->setEnabled(false);
    setGraphicsEffect(m_shadow);
}

TDisplayItem::~TDisplayItem() = default;

// Returns early on the same size so FrameResized runs only on a real change.
void TDisplayItem::SetSize(const QSizeF& size) {
    if (size == m_size)
        return;
    prepareGeometryChange();
    m_size = size;
    FrameResized();
}

bool TDisplayItem::ShadowEnabled() const { return m_shadow->isEnabled(); }

void TDisplayItem::SetShadowEnabled(bool enabled) { m_shadow->setEnabled(enabled); }

// Unlike ShadowRefresh, this also switches on a shadow that is off.
void TDisplayItem::RestartShadow() {
    m_shadow->SourceLookChanged();
    // Switching a shadow that is on off and on again would lay the item out in the scene anew.
    if (m_shadow->isEnabled())
        update();
    else
        m_shadow->setEnabled(true);
}

// Gives an empty path unless the background is fully opaque and, when there is a line, the line is
// opaque too. Otherwise the path is the bounds grown by the line width on every side: a 100x40
// item with a 2-pixel line gives a 104x44 rectangle from (-2, -2). A negative width counts as 0.
QPainterPath TDisplayItem::OpaqueBackgroundCoverage(QRgb background, int lineAround, QRgb lineColor) const {
    QPainterPath path;
    if (qAlpha(background) != 255 || (lineAround > 0 && qAlpha(lineColor) != 255))
        return path;
    const qreal t = std::max(lineAround, 0);
    path.addRect(boundingRect().adjusted(-t, -t, t, t));
    return path;
}

void TDisplayItem::ShadowRefresh() {
    if (ShadowEnabled())
        RestartShadow();
}

// Selects the item only when a frame exists, select-and-move mode is on, and the item is bound to
// a settings page.
void TDisplayItem::FrameClick() {
    IObjectMoveSelection* selection = ObjectMoveSelection();
    if (selection && selection->EnabledSelection() && SynchronizeLayoutSettingFrame)
        selection->SetSelectionTarget(this);
}

// Accepting the press is what makes Qt deliver the release to this item.
void TDisplayItem::mousePressEvent(QGraphicsSceneMouseEvent* event) { event->accept(); }

// A release dragged outside the item is not a click.
void TDisplayItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    if (boundingRect().contains(event->pos()))
        FrameClick();
}

// Rounds down, so 12.7 degrees gives 12 and -0.5 gives -1.
int TDisplayItem::FrameRotateAngle() const { return int(std::floor(rotation())); }

void TDisplayItem::SetFrameRotateAngle(int degrees) { setRotation(degrees); }

// The origin is the item's size scaled by the point's fraction; for example, a fraction of (0.5,
// 0.5) on a 100x40 item gives (50, 20).
void TDisplayItem::ApplyRotationCentre(TCounterFrameRotateReferencePoint point) {
    const QPointF fraction = FrameRotateCentreFraction(point);
    setTransformOriginPoint(Width() * fraction.x(), Height() * fraction.y());
}

// The hint is kept even while hidden, so SetShowHint(true) can show it later.
void TDisplayItem::SetHint(const QString& hint) {
    m_hint = hint;
    setToolTip(m_showHint ? m_hint : QString());
}

void TDisplayItem::SetShowHint(bool show) {
    m_showHint = show;
    setToolTip(m_showHint ? m_hint : QString());
}

void TDisplayItem::HoldDrawing() { ++m_hold; }

// A release with no hold is ignored. For example, with Hold, Hold, and then a DrawNow that returns
// false, the first release leaves the count at 1, and the second runs DrawHeld once.
void TDisplayItem::ReleaseDrawing() {
    if (m_hold == 0 || --m_hold > 0 || !m_drawDue)
        return;
    m_drawDue = false;
    DrawHeld();
}

// Returns false and marks the draw as due while held; otherwise it counts the draw and lets the
// caller go ahead.
bool TDisplayItem::DrawNow() {
    if (m_hold > 0) {
        m_drawDue = true;
        return false;
    }
    ++m_drawCount;
    return true;
}
