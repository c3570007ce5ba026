#pragma once

#include "core/SharedTypes.h"

#include <QAbstractButton>

// A button that shows a colour as a swatch (a checkerboard shows through a translucent
// colour). Clicking it is the window's business, typically opening the colour dialog.
class TColorButton : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(TAlphaColor color READ color WRITE setColor NOTIFY colorChanged USER true)
public:
    explicit TColorButton(QWidget* parent = nullptr);

    TAlphaColor color() const { return m_color; }
    void setColor(TAlphaColor color);

    QSize sizeHint() const override;

signals:
    void colorChanged(TAlphaColor color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TAlphaColor m_color = 0xFF000000u;
};
