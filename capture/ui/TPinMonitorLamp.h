#pragma once

#include "core/SharedTypes.h"

#include <QWidget>

// One lamp of the pin monitor: a framed rectangle in a colour, drawn at an opacity. Repaints
// only when what it shows changes, so the 200 ms tick costs nothing while the lines are quiet.
class TPinMonitorLamp : public QWidget {
    Q_OBJECT
public:
    explicit TPinMonitorLamp(QWidget* parent = nullptr, TAlphaColor color = 0xFFFFFFFF);

    void setColor(TAlphaColor color);
    TAlphaColor color() const { return m_color; }
    void setLampOpacity(double opacity);
    double lampOpacity() const { return m_opacity; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TAlphaColor m_color;
    double m_opacity = 1.0;
};
