/*
 * Paints the checkerboard, and a swatch widget that draws its colour over it in one of three
 * frames while clicks pass through to what lies beneath.
 */
#include "core/ui/TColorSwatch.h"

#include <QPainter>

void PaintTransparencyChecker(QPainter& painter, const QRect& rect) {
    constexpr int cell = 4;
    const QColor grey = QColor::fromRgba(0xFFD3D3D3u);
    painter.save();
    painter.setClipRect(rect);
    painter.fillRect(rect, Qt::white);
    // Rows of 4-pixel cells, with odd rows starting one cell in, so grey cells alternate with the
    // white fill; the clip keeps part cells at the right and bottom edges inside rect.
    for (int y = rect.top(); y <= rect.bottom(); y += cell) {
        const int row = (y - rect.top()) / cell;
        for (int x = rect.left() + (row % 2) * cell; x <= rect.right(); x += 2 * cell)
            painter.fillRect(QRect(x, y, cell, cell), grey);
    }
    painter.restore();
}

TColorSwatch::TColorSwatch(QWidget* parent, Frame frame) : QWidget(parent), m_frame(frame) {
    // Mouse events go to the widget beneath, such as a button the swatch sits on.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TColorSwatch::setColor(TAlphaColor color) {
    if (m_color == color)
        return;
    m_color = color;
    update();
}

void TColorSwatch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    switch (m_frame) {
    case Frame::None:
        PaintTransparencyChecker(p, r);
        p.fillRect(r, QColor::fromRgba(m_color));
        break;
    case Frame::Line: {
        // The colour fills only the inner area, so the 1-pixel black outline around it always
        // shows.
        const QRect inner = r.adjusted(1, 1, -1, -1);
        PaintTransparencyChecker(p, inner);
        p.fillRect(inner, QColor::fromRgba(m_color));
        p.setPen(QColor(Qt::black));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        break;
    }
    case Frame::RoundGrey: {
        PaintTransparencyChecker(p, r);
        p.setRenderHint(QPainter::Antialiasing);
        QPen pen(QColor(Qt::gray), 1.5);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        p.setPen(pen);
        p.setBrush(QColor::fromRgba(m_color));
        // Inset by half the 1.5-pixel pen so the antialiased outline stays inside the widget; the
        // brush fills the colour inside it.
        p.drawRect(QRectF(r).adjusted(0.75, 0.75, -0.75, -0.75));
        break;
    }
    }
}
