#pragma once

#include "core/SharedTypes.h"

#include <QWidget>

class QPainter;

// Fills the rectangle with the checkerboard that shows through transparent colours: 8 × 8
// tiles of four 4 × 4 squares, light grey at top-left and bottom-right, white elsewhere.
void PaintTransparencyChecker(QPainter& painter, const QRect& rect);

// A colour shown over the checkerboard, optionally inside a frame: the sample box of the colour
// controls and the swatch of the colour-choice button. Mouse clicks go through to what lies
// beneath, so it can sit on a button.
class TColorSwatch : public QWidget {
public:
    enum class Frame { None, Line, RoundGrey };
    explicit TColorSwatch(QWidget* parent = nullptr, Frame frame = Frame::Line);

    TAlphaColor color() const { return m_color; }
    void setColor(TAlphaColor color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TAlphaColor m_color = 0xFF000000u;
    Frame m_frame;
};
