#pragma once

// Draws the built-in digit strips: seven-segment digits like those of a hall data counter, 15
// cells of 16 x 21 ("0123456789- .%/"), unlit segments faintly visible, on a plain background
// whose colour is also the strip's top-left pixel (the transparent colour key).

#include <QImage>
#include <QRgb>

struct TDigitStripColors {
    QRgb Background;
    QRgb Lit;
    QRgb Unlit;
};

inline constexpr int DigitStripCellWidth = 16;
inline constexpr int DigitStripCellHeight = 21;

QImage DrawDigitStrip(const TDigitStripColors& colors);
