#pragma once

// Small bitmap fonts for the built-in pictures: crisp at 7 to 9 pixels, where a system font
// would blur and would differ from machine to machine.

#include <QImage>
#include <QStringView>

struct TPixelFont {
    int GlyphWidth;
    int GlyphHeight;
    QStringView Chars;       // the characters the font has, in the order of Rows
    const char* const* Rows; // GlyphHeight rows per glyph, '#' for a set pixel
};

// Capital letters, digits and a few signs, 5 x 7.
const TPixelFont& PixelFont5x7();
// Digits and blank, 5 x 9.
const TPixelFont& PixelDigits5x9();
// Digits, 4 x 7.
const TPixelFont& PixelDigits4x7();

// Width of text drawn with one blank column between glyphs.
int PixelTextWidth(const TPixelFont& font, QStringView text);

// Draws text with its top-left corner at (x, y); characters the font lacks leave a gap. With an
// outline colour, the 8 neighbours of every set pixel that stay clear take that colour first.
void DrawPixelText(QImage& image, int x, int y, const TPixelFont& font, QStringView text, QRgb color);
void DrawPixelTextOutlined(QImage& image, int x, int y, const TPixelFont& font, QStringView text, QRgb color,
                           QRgb outline);
