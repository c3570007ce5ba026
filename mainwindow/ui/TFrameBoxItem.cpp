/*
 * A graphics item that paints a fill and a frame line inside a rectangle. SetGeometry stores the
 * rectangle, corner shape, radius and thickness, and caches their fill and line paths through
 * FrameBoxPaths. paint draws from those cached paths, taking a rectangle shortcut for right-angled
 * corners. Colour setters only schedule a repaint, while geometry setters also notify the scene.
 */
#include "mainwindow/ui/TFrameBoxItem.h"

#include <QPainter>

#include <algorithm>

// Accepts no mouse buttons, so clicks pass to the items beneath it.
TFrameBoxItem::TFrameBoxItem(QGraphicsItem* parent) : QGraphicsItem(parent) { setAcceptedMouseButtons(Qt::NoButton); }

QPainterPath TFrameBoxItem::shape() const { return FrameCornerPath(m_rect, m_shape, m_radius); }

void TFrameBoxItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const bool plain = m_shape == TFrameCornerShape::RightAngle;
    // A fully transparent fill is skipped entirely.
    if (qAlpha(m_fillColor) != 0) {
        // With right-angled corners, the fill path's bounding rectangle is filled in place of the
        // path.
        if (plain)
            painter->fillRect(m_paths.Fill.boundingRect(), QColor::fromRgba(m_fillColor));
        else
            painter->fillPath(m_paths.Fill, QColor::fromRgba(m_fillColor));
    }
    // Nothing is drawn for a line of thickness 0 or less, or for a fully transparent line colour.
    if (m_thickness > 0 && qAlpha(m_lineColor) != 0) {
        if (plain)
            FillRightAngleFrameLine(*painter, m_rect, m_thickness, QColor::fromRgba(m_lineColor));
        else
            painter->fillPath(m_paths.Line, QColor::fromRgba(m_lineColor));
    }
}

void TFrameBoxItem::SetGeometry(const QRectF& rect, TFrameCornerShape shape, qreal radius, qreal thickness) {
    // Identical values return early, sparing the scene notice and the path rebuild.
    if (rect == m_rect && shape == m_shape && radius == m_radius && thickness == m_thickness)
        return;
    // Must come before m_rect changes, since boundingRect returns m_rect.
    prepareGeometryChange();
    m_rect = rect;
    m_shape = shape;
    m_radius = radius;
    m_thickness = thickness;
    m_paths = FrameBoxPaths(rect, shape, radius, thickness);
    update();
}

void TFrameBoxItem::SetLineAround(const QSizeF& size, int thickness) {
    // A negative thickness is clamped, so -3 becomes 0 and draws no line.
    const int t = std::max(thickness, 0);
    SetGeometry(FrameBoxLineRect(fblctOuterFrameRightAngle, t, size), TFrameCornerShape::RightAngle, 0, t);
}

void TFrameBoxItem::SetLineColor(QRgb color) {
    // Colour does not affect the geometry, so only a repaint is needed.
    m_lineColor = color;
    update();
}

void TFrameBoxItem::SetFillColor(QRgb color) {
    m_fillColor = color;
    update();
}
