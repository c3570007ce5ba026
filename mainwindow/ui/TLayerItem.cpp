#include "mainwindow/ui/TLayerItem.h"

TLayerItem::TLayerItem(const QString& name, QGraphicsItem* parent) : QGraphicsObject(parent) {
    setObjectName(name);
    // A layer only groups; clicks go to its items.
    setFlag(QGraphicsItem::ItemHasNoContents);
}

void TLayerItem::SetSize(const QSizeF& size) {
    if (size == m_size)
        return;
    prepareGeometryChange();
    m_size = size;
    emit sizeChanged();
}
