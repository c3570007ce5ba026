#pragma once

// The frame line of the display items: where its rectangle lies and the shapes of its corners.
// The line is drawn inside its rectangle, so a rectangle the item's size keeps the line within
// the item and one grown by the thickness on every side puts it around the item.

#include <cstdint>

#include <QColor>
#include <QPainterPath>
#include <QRectF>

enum TFrameBoxLineCornerType : std::uint8_t {
    fblctInnerFrameRightAngle = 0,
    fblctInnerFrameRound = 1,
    fblctInnerFrameBevel = 2,
    fblctOuterFrameRightAngle = 3,
    fblctOuterFrameRound = 4,
    fblctOuterFrameBevel = 5
};

enum class TFrameCornerShape : std::uint8_t { RightAngle, Round, Bevel };

TFrameCornerShape FrameCornerShape(TFrameBoxLineCornerType type);
bool IsOuterFrameCornerType(TFrameBoxLineCornerType type);

// The frame rectangle of an item of `size` with a line `thickness` pixels wide: the item's own
// rectangle for the inner types, grown by the thickness on every side for the outer ones.
QRectF FrameBoxLineRect(TFrameBoxLineCornerType type, int thickness, const QSizeF& size);

// The corner radius the rectangle takes: the stored radius for round and bevel corners, 0 for
// right angles.
int FrameBoxLineCornerRadius(TFrameBoxLineCornerType type, int storedRadius);

// The outline of `rect` with corners of that shape: quarter circles of `radius`, or straight
// cuts from `radius` along one side to `radius` along the other. The radius is kept within half
// the shorter side.
QPainterPath FrameCornerPath(const QRectF& rect, TFrameCornerShape shape, qreal radius);

// The two surfaces of a framed rectangle: the line, a band `thickness` wide along the inside of
// the outline, and the area it encloses, which the fill colour covers. They do not overlap, so
// a translucent line does not darken the fill under it.
struct TFrameBoxPaths {
    QPainterPath Line;
    QPainterPath Fill;
};
TFrameBoxPaths FrameBoxPaths(const QRectF& rect, TFrameCornerShape shape, qreal radius, qreal thickness);

class QPainter;
// A right-angled line `thickness` wide along the inside of `rect`, drawn as four bands.
void FillRightAngleFrameLine(QPainter& painter, const QRectF& rect, qreal thickness, const QColor& color);
