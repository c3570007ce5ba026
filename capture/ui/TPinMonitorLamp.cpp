/*
 * Paints a framed rectangle in an ARGB colour at an opacity. The setters schedule a repaint only
 * when the value actually changes.
 */
#include "capture/ui/TPinMonitorLamp.h"

#include <QPainter>

TPinMonitorLamp::TPinMonitorLamp(QWidget* parent, TAlphaColor color) : QWidget(parent), m_color(color) {}

void TPinMonitorLamp::setColor(TAlphaColor color) {
    if (color == m_color)
        return;
    m_color = color;
    update();
}

void TPinMonitorLamp::setLampOpacity(double opacity) {
    if (opacity == m_opacity)
        return;
    m_opacity = opacity;
    update();
}

void TPinMonitorLamp::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setOpacity(m_opacity);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.setBrush(QColor::fromRgba(m_color));
    // One pixel less on the right and bottom keeps the pen's frame inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
