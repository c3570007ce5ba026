/*
 * Draws one line of caption text inside a box whose size is set from outside. Each setter stores
 * its value and asks for a repaint. SetSize also announces a geometry change, because boundingRect
 * is built from m_size. paint clips to the box and shortens overlong text with an ellipsis.
 */
#include "extras/ui/TSubCounterCaptionItem.h"

#include <QPainter>

TSubCounterCaptionItem::TSubCounterCaptionItem(QGraphicsItem* parent) : QGraphicsObject(parent) {
    m_font.setPixelSize(13);
}

void TSubCounterCaptionItem::SetDefaultText(const QString& text) {
    if (text == m_text)
        return;
    m_text = text;
    update();
}

void TSubCounterCaptionItem::SetSize(const QSizeF& size) {
    // This must come before m_size changes, since the scene reads the old boundingRect from it.
    prepareGeometryChange();
    m_size = size;
    update();
}

void TSubCounterCaptionItem::SetTextFont(const QFont& font) {
    m_font = font;
    update();
}

void TSubCounterCaptionItem::SetTextColor(QRgb color) {
    m_color = color;
    update();
}

void TSubCounterCaptionItem::SetTextAlignHriz(Qt::Alignment align) {
    // Vertical bits are dropped, because paint always centres vertically.
    m_align = align & Qt::AlignHorizontal_Mask;
    update();
}

void TSubCounterCaptionItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (m_text.isEmpty())
        return;
    // Saving and restoring keeps this clip, font and pen from reaching other items drawn with the
    // same painter.
    painter->save();
    painter->setClipRect(boundingRect());
    painter->setFont(m_font);
    painter->setPen(QColor::fromRgba(m_color));
    const QFontMetricsF fm(m_font);
    // A name longer than the box ends in an ellipsis rather than running into the value.
    const QString shown = fm.elidedText(m_text, Qt::ElideRight, m_size.width() - 2);
    painter->drawText(boundingRect().adjusted(1, 0, -1, 0), int(m_align | Qt::AlignVCenter), shown);
    painter->restore();
}
