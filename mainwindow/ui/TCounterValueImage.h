#pragma once

#include <QGraphicsObject>
#include <QImage>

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

    const QImage& Bitmap() const { return m_bitmap; }
    // A null image shows nothing.
    void SetBitmap(const QImage& bitmap);

private:
    QSizeF m_size;
    QImage m_bitmap;
};
