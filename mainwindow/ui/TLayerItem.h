#pragma once

#include <QGraphicsObject>

// A layer of the main window's display area: an invisible container whose children are the
// display items. Layers have a position and a size of their own (the layout file sets both), and
// their stacking order decides which items lie in front.
class TLayerItem : public QGraphicsObject {
    Q_OBJECT
public:
    explicit TLayerItem(const QString& name, QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override { return QRectF(QPointF(0, 0), m_size); }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

    QSizeF Size() const { return m_size; }
    void SetSize(const QSizeF& size);

signals:
    void sizeChanged();

private:
    QSizeF m_size;
};
