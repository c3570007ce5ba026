#pragma once

// The drop shadow of a display item, made from the item's own pixels: their coverage blurred,
// in the shadow colour (see TShadowRows, which makes it a few kinds of row at a time).

#include <QImage>
#include <QRgb>

// The coverage of a picture, one byte a pixel (Format_Alpha8).
QImage CoverageOf(const QImage& picture);

// The coverage blurred over about `radius` pixels (two box passes each way), as a
// premultiplied picture of `color` whose alpha is the blurred coverage times `opacity`.
QImage DropShadowImage(const QImage& coverage, int radius, QRgb color, qreal opacity);
