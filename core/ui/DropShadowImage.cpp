/*
 * Turns a picture into one-byte coverage and builds its blurred shadow through TShadowRows, cut to
 * the input's rectangle.
 */
#include "core/ui/DropShadowImage.h"

#include "core/ui/TShadowRows.h"

#include <QRect>

QImage CoverageOf(const QImage& picture) {
    if (picture.format() == QImage::Format_Alpha8)
        return picture;
    return picture.convertToFormat(QImage::Format_Alpha8);
}

QImage DropShadowImage(const QImage& coverage, int radius, QRgb color, qreal opacity) {
    return TShadowRows(CoverageOf(coverage), radius, color, opacity).Pixels(coverage.rect());
}
