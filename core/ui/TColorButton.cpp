/*
 * Paints a push-button bevel with the colour over a checkerboard inside it; setColor repaints and
 * emits colorChanged only when the value differs.
 */
#include "core/ui/TColorButton.h"

#include "core/ui/TColorSwatch.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

TColorButton::TColorButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void TColorButton::setColor(TAlphaColor color) {
    if (m_color == color)
        return;
    m_color = color;
    update();
    emit colorChanged(m_color);
}

QSize TColorButton::sizeHint() const { return {56, 24}; }

void TColorButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton option;
    option.initFrom(this);
    if (isDown())
        option.state |= QStyle::State_Sunken;
    else
        option.state |= QStyle::State_Raised;
    p.drawControl(QStyle::CE_PushButtonBevel, option);

    // Keeps a 5-pixel margin inside the bevel. For the 56 × 24 size hint the swatch is 46 × 14,
    // and a button 10 pixels or less either way shows only the bevel.
    const QRect swatch = rect().adjusted(5, 5, -5, -5);
    if (swatch.width() <= 0 || swatch.height() <= 0)
        return;
    // Checkerboard under the colour so that its transparency shows.
    PaintTransparencyChecker(p, swatch);
    p.fillRect(swatch, QColor::fromRgba(m_color));
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.setBrush(Qt::NoBrush);
    // Shrunk by one pixel so the outline's right and bottom edges fall inside the swatch.
    p.drawRect(swatch.adjusted(0, 0, -1, -1));
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The focus frame sits 2 pixels in, between the bevel edge and the swatch.
        focus.rect = rect().adjusted(2, 2, -2, -2);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
