/*
 * Turns a stored corner type into the shape, rectangle and radius a frame line is drawn with, and
 * builds its paths. FrameBoxLineRect and FrameBoxLineCornerRadius split the type through
 * IsOuterFrameCornerType and FrameCornerShape. FrameBoxPaths insets a second outline by the
 * thickness and subtracts it from the first, so line and fill share no pixel.
 * FillRightAngleFrameLine paints a right-angled band as plain rectangles.
 */
#include "mainwindow/FrameBoxLine.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

// Inner and outer types differ only in where the rectangle lies, so each pair gives one shape; a
// value outside the enum also ends as a right angle.
TFrameCornerShape FrameCornerShape(TFrameBoxLineCornerType type) {
    switch (type) {
    case fblctInnerFrameRound:
    case fblctOuterFrameRound: return TFrameCornerShape::Round;
    case fblctInnerFrameBevel:
    case fblctOuterFrameBevel: return TFrameCornerShape::Bevel;
    case fblctInnerFrameRightAngle:
    case fblctOuterFrameRightAngle: break;
    }
    return TFrameCornerShape::RightAngle;
}

bool IsOuterFrameCornerType(TFrameBoxLineCornerType type) {
    return type == fblctOuterFrameRightAngle || type == fblctOuterFrameRound || type == fblctOuterFrameBevel;
}

QRectF FrameBoxLineRect(TFrameBoxLineCornerType type, int thickness, const QSizeF& size) {
    const QRectF own(QPointF(0, 0), size);
    if (!IsOuterFrameCornerType(type))
        return own;
    // Thickness 3 on a 100 x 50 item spans (-3, -3) to (103, 53), so the line falls outside the
    // item.
    return own.adjusted(-thickness, -thickness, thickness, thickness);
}

int FrameBoxLineCornerRadius(TFrameBoxLineCornerType type, int storedRadius) {
    return FrameCornerShape(type) == TFrameCornerShape::RightAngle ? 0 : storedRadius;
}

QPainterPath FrameCornerPath(const QRectF& rect, TFrameCornerShape shape, qreal radius) {
    QPainterPath path;
    if (rect.isEmpty())
        return path;
    // A 20 x 10 rect with radius 8 gets r = 5, so round ends become half circles; a negative
    // radius gives 0 and a plain rectangle.
    const qreal r = std::clamp(radius, 0.0, std::min(rect.width(), rect.height()) / 2);
    if (shape == TFrameCornerShape::RightAngle || r <= 0) {
        path.addRect(rect);
        return path;
    }
    if (shape == TFrameCornerShape::Round) {
        path.addRoundedRect(rect, r, r);
        return path;
    }
    const qreal l = rect.left(), t = rect.top(), rt = rect.right(), b = rect.bottom();
    path.moveTo(l + r, t);
    path.lineTo(rt - r, t);
    path.lineTo(rt, t + r);
    path.lineTo(rt, b - r);
    path.lineTo(rt - r, b);
    path.lineTo(l + r, b);
    path.lineTo(l, b - r);
    path.lineTo(l, t + r);
    path.closeSubpath();
    return path;
}

TFrameBoxPaths FrameBoxPaths(const QRectF& rect, TFrameCornerShape shape, qreal radius, qreal thickness) {
    TFrameBoxPaths paths;
    const qreal t = std::max(thickness, 0.0);
    const QPainterPath outline = FrameCornerPath(rect, shape, radius);
    const QRectF inner = rect.adjusted(t, t, -t, -t);
    // The inside of the band follows the outline at the line's distance: a round corner keeps
    // its centre, a bevel moves parallel to itself and so cuts (2 - sqrt 2) x t less.
    qreal innerRadius = radius;
    if (shape == TFrameCornerShape::Round)
        innerRadius = radius - t;
    else if (shape == TFrameCornerShape::Bevel)
        innerRadius = radius - t * (2 - std::sqrt(2.0));
    // When the thickness swallows the rect, Fill stays empty and Line is the whole outline.
    paths.Fill = inner.isEmpty() ? QPainterPath() : FrameCornerPath(inner, shape, std::max(innerRadius, 0.0));
    if (t > 0)
        paths.Line = outline.subtracted(paths.Fill);
    return paths;
}

void FillRightAngleFrameLine(QPainter& painter, const QRectF& rect, qreal thickness, const QColor& color) {
    const qreal t = std::min({thickness, rect.width() / 2, rect.height() / 2});
    if (t <= 0)
        return;
    // Top and bottom bands take the full width and the sides fit between them, so no corner is
    // painted twice under a translucent colour.
    painter.fillRect(QRectF(rect.left(), rect.top(), rect.width(), t), color);
    painter.fillRect(QRectF(rect.left(), rect.bottom() - t, rect.width(), t), color);
    painter.fillRect(QRectF(rect.left(), rect.top() + t, t, rect.height() - 2 * t), color);
    painter.fillRect(QRectF(rect.right() - t, rect.top() + t, t, rect.height() - 2 * t), color);
}
