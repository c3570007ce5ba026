/*
 * Draws the stored bitmap stretched over the item's own size with smooth scaling, and draws
 * nothing while the bitmap is null or the size is empty.
 */
#include "mainwindow/ui/TCounterValueImage.h"

#include <QPainter>

TCounterValueImage::TCounterValueImage(QGraphicsItem* parent) : QGraphicsObject(parent) {}

QRectF TCounterValueImage::boundingRect() const { return QRectF(QPointF(0, 0), m_size); }

void TCounterValueImage::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (m_bitmap.IsNull() || m_size.isEmpty())
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    m_bitmap.Draw(painter, boundingRect());
}

// prepareGeometryChange must come before the size changes, because boundingRect is derived from
// m_size.
void TCounterValueImage::SetSize(const QSizeF& size) {
    if (size == m_size)
        return;
    prepareGeometryChange();
    m_size = size;
}

void TCounterValueImage::SetBitmap(const TTextBitmap& bitmap) {
    m_bitmap = bitmap;
    update();
}
