#include "extras/ui/TSubCounterCaptionItem.h"

#include <QPainter>
#include <QPainterPath>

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
    m_align = align & Qt::AlignHorizontal_Mask;
    update();
}

void TSubCounterCaptionItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (m_text.isEmpty())
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setClipRect(boundingRect());
    // A dark outline keeps the name readable over any background picture.
    const QFontMetricsF fm(m_font);
    const QString shown = fm.elidedText(m_text, Qt::ElideRight, m_size.width() - 2);
    const qreal room = m_size.width() - fm.horizontalAdvance(shown);
    const qreal x = m_align.testFlag(Qt::AlignLeft) ? 1 : m_align.testFlag(Qt::AlignRight) ? room - 1 : room / 2;
    const qreal y = (m_size.height() + fm.ascent() - fm.descent()) / 2;
    QPainterPath path;
    path.addText(QPointF(x, y), m_font, shown);
    painter->setPen(QPen(QColor(0, 0, 0, 200), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(path);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor::fromRgba(m_color));
    painter->drawPath(path);
    painter->restore();
}
