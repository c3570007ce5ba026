#pragma once

#include "core/SharedTypes.h"

#include <QWidget>

// The colour panel of the colour controls: a saturation/brightness field, a hue bar at its
// right and an alpha bar beneath. The colour set in code is kept exactly (no round trip through
// hue, saturation and brightness); only what the mouse picks is computed from them.
class TColorPanel : public QWidget {
    Q_OBJECT
public:
    explicit TColorPanel(QWidget* parent = nullptr);

    TAlphaColor color() const { return m_color; }
    // Shows the colour; emits nothing.
    void setColor(TAlphaColor color);

    QSize sizeHint() const override { return {146, 146}; }

signals:
    // The user picked a colour with the mouse.
    void colorChanged(TAlphaColor color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class Part { None, Field, Hue, Alpha };
    QRect fieldRect() const;
    QRect hueRect() const;
    QRect alphaRect() const;
    void pick(const QPoint& pos);

    TAlphaColor m_color = 0xFF000000u;
    // Hue and saturation survive colours that have none (greys, black), so the field does not
    // jump back to red while the user drags through them.
    double m_hue = 0.0;
    double m_saturation = 0.0;
    double m_value = 0.0;
    Part m_drag = Part::None;
};
