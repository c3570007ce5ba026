#pragma once

#include "mainwindow/TTextBitmap.h"

#include <QGraphicsObject>

// One value image of a counter: shows its bitmap stretched over its own size. A QGraphicsObject
// so that the change effects can animate its position and angle.
class TCounterValueImage : public QGraphicsObject {
    Q_OBJECT
public:
    explicit TCounterValueImage(QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    QSizeF Size() const { return m_size; }
    void SetSize(const QSizeF& size);

    // The bitmap as one image (of a large value area, made of its text's band and the fill).
    QImage Bitmap() const { return m_bitmap.Whole(); }
    const TTextBitmap& TextBitmap() const { return m_bitmap; }
    // A null image shows nothing.
    void SetBitmap(const QImage& bitmap) { SetBitmap(TTextBitmap::Of(bitmap)); }
    void SetBitmap(const TTextBitmap& bitmap);

private:
    QSizeF m_size;
    TTextBitmap m_bitmap;
};
