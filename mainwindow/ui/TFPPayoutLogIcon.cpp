/*
 * A graphics item around a payout cell, which holds the state and does the drawing; the item only
 * announces geometry changes and repaints.
 */
#include "mainwindow/ui/TFPPayoutLogIcon.h"

#include <QPainter>

TFPPayoutLogIcon::TFPPayoutLogIcon(QGraphicsItem* parent) : QGraphicsObject(parent) {
    setAcceptedMouseButtons(Qt::NoButton);
}

void TFPPayoutLogIcon::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) { m_cell.Paint(*painter); }

void TFPPayoutLogIcon::SetSize(const QSizeF& size) {
    if (size == m_cell.Size())
        return;
    // Called before the cell's size changes because boundingRect is derived from that size.
    prepareGeometryChange();
    m_cell.SetSize(size);
    update();
}

void TFPPayoutLogIcon::DrawTextValue() {
    m_cell.DrawTextValue();
    update();
}
