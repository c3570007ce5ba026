/*
 * Holds a text bitmap as a drawn part, its offset and a fill colour for the rest of the area.
 * Whole and Draw each rebuild the full area from these fields, one as an image and one straight
 * onto a painter.
 */
#include "mainwindow/TTextBitmap.h"

#include <QColor>
#include <QPainter>
#include <QRectF>

TTextBitmap TTextBitmap::Of(const QImage& whole) {
    TTextBitmap bitmap;
    bitmap.Part = whole;
    bitmap.Area = whole.size();
    return bitmap;
}

QImage TTextBitmap::Whole() const {
    // A whole bitmap is returned as it is, without building a second image.
    if (IsNull() || IsWhole())
        return Part;
    QImage whole(Area, QImage::Format_ARGB32_Premultiplied);
    whole.fill(QColor::fromRgba(Fill));
    QPainter painter(&whole);
    // Source mode copies Part's pixels as they are, translucent ones included, instead of blending
    // them over the fill.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(At, Part);
    return whole;
}

void TTextBitmap::Draw(QPainter* painter, const QRectF& target) const {
    // An empty area would make the scale factors below divide by zero.
    if (IsNull() || Area.isEmpty())
        return;
    if (IsWhole()) {
        painter->drawImage(target, Part);
        return;
    }
    const qreal sx = target.width() / Area.width(), sy = target.height() / Area.height();
    const auto onTarget = [&](const QRect& r) {
        return QRectF(target.left() + r.left() * sx, target.top() + r.top() * sy, r.width() * sx, r.height() * sy);
    };
    const QRect part(At, Part.size());
    // Fills the four bands around the part. Example: for a 1920 x 1080 area and a part at (0, 500)
    // of 1920 x 80, the top band is 500 rows, the bottom one starts at row 580 and is 500 rows,
    // and the side bands have width 0 and are skipped.
    if (qAlpha(Fill) != 0) {
        const QColor fill = QColor::fromRgba(Fill);
        const int w = Area.width(), h = Area.height();
        for (const QRect& band : {QRect(0, 0, w, part.top()), QRect(0, part.bottom() + 1, w, h - part.bottom() - 1),
                                  QRect(0, part.top(), part.left(), part.height()),
                                  QRect(part.right() + 1, part.top(), w - part.right() - 1, part.height())})
            if (!band.isEmpty())
                painter->fillRect(onTarget(band), fill);
    }
    painter->drawImage(onTarget(part), Part);
}
