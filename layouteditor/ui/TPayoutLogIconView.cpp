/*
 * Draws a payout cell in a framed 34 x 34 box and turns a left press followed by a release inside
 * the box into clicked(). The cell is sized to 32 x 32 and painted one pixel in from the grey
 * border, over an optional checkerboard and the frame colour, with a grey veil on top while the
 * widget is disabled.
 */
#include "layouteditor/ui/TPayoutLogIconView.h"

#include "core/ui/TColorSwatch.h"

#include <QMouseEvent>
#include <QPainter>

TPayoutLogIconView::TPayoutLogIconView(QWidget* parent) : QWidget(parent) {
    setFixedSize(sizeHint());
    m_cell.SetSize(QSizeF(kCellSize, kCellSize));
    m_cell.SetUseIconBoxLine(false);
}

void TPayoutLogIconView::SetShowChecker(bool on) {
    m_checker = on;
    update();
}

void TPayoutLogIconView::SetFrameBGColor(QRgb color) {
    m_frameBG = color;
    update();
}

void TPayoutLogIconView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), isEnabled() ? Qt::white : QColor(0xF0, 0xF0, 0xF0));
    p.setPen(QColor(0xA0, 0xA0, 0xA0));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    const QRect inner(1, 1, kCellSize, kCellSize);
    if (m_checker)
        PaintTransparencyChecker(p, inner);
    // A frame colour with alpha 0 leaves the checkerboard, or the white fill, showing through.
    if (qAlpha(m_frameBG) != 0)
        p.fillRect(inner, QColor::fromRgba(m_frameBG));
    p.save();
    p.translate(inner.topLeft());
    m_cell.Paint(p);
    p.restore();
    // A box that cannot be chosen is greyed out.
    if (!isEnabled())
        p.fillRect(inner, QColor(0xF0, 0xF0, 0xF0, 0xB0));
}

void TPayoutLogIconView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void TPayoutLogIconView::mouseReleaseEvent(QMouseEvent* event) {
    // It counts only when the left button goes down and up, with the release inside the box;
    // pressing, dragging out and releasing there drops the click.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click) {
        event->accept();
        emit clicked();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}
