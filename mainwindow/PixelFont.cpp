/*
 * Draws text into a QImage pixel by pixel with small built-in bitmap fonts. Each font pairs a
 * string of the characters it has with a table of row strings, GlyphHeight rows per glyph in the
 * same order. ForEachSetPixel walks the text, finds each character's glyph and hands the image
 * coordinate of every '#' to a painter. SetPixel clips at the image edge, so text may start at
 * negative coordinates or run past the border. The outlined form paints outlines first and the
 * text over them.
 */
#include "mainwindow/PixelFont.h"

namespace {

// clang-format off
const char* const Rows5x7[] = {
    // A
    ".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#",
    // B
    "####.", "#...#", "#...#", "####.", "#...#", "#...#", "####.",
    // C
    ".###.", "#...#", "#....", "#....", "#....", "#...#", ".###.",
    // D
    "####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####.",
    // E
    "#####", "#....", "#....", "####.", "#....", "#....", "#####",
    // G
    ".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####",
    // H
    "#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#",
    // I
    ".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###.",
    // K
    "#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#",
    // M
    "#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#",
    // N
    "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#",
    // R
    "####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#",
    // S
    ".####", "#....", "#....", ".###.", "....#", "....#", "####.",
    // T
    "#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#..",
    // V
    "#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#..",
    // W
    "#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#",
    // Z
    "#####", "....#", "...#.", "..#..", ".#...", "#....", "#####",
    // ?
    ".###.", "#...#", "....#", "..##.", "..#..", ".....", "..#..",
    // -
    ".....", ".....", ".....", "#####", ".....", ".....", ".....",
    // x (a cross for "failed")
    ".....", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", ".....",
};

// The last glyph is all clear: a space draws nothing yet still takes a glyph's width and gap.
const char* const Rows5x9[] = {
    // 0
    ".###.", "#...#", "#...#", "#..##", "#.#.#", "##..#", "#...#", "#...#", ".###.",
    // 1
    "..#..", ".##..", "..#..", "..#..", "..#..", "..#..", "..#..", "..#..", ".###.",
    // 2
    ".###.", "#...#", "....#", "....#", "...#.", "..#..", ".#...", "#....", "#####",
    // 3
    ".###.", "#...#", "....#", "....#", "..##.", "....#", "....#", "#...#", ".###.",
    // 4
    "...#.", "..##.", ".#.#.", "#..#.", "#..#.", "#####", "...#.", "...#.", "...#.",
    // 5
    "#####", "#....", "#....", "####.", "....#", "....#", "....#", "#...#", ".###.",
    // 6
    ".###.", "#...#", "#....", "#....", "####.", "#...#", "#...#", "#...#", ".###.",
    // 7
    "#####", "....#", "...#.", "...#.", "..#..", "..#..", ".#...", ".#...", ".#...",
    // 8
    ".###.", "#...#", "#...#", "#...#", ".###.", "#...#", "#...#", "#...#", ".###.",
    // 9
    ".###.", "#...#", "#...#", "#...#", ".####", "....#", "....#", "#...#", ".###.",
    // blank
    ".....", ".....", ".....", ".....", ".....", ".....", ".....", ".....", ".....",
};

const char* const Rows4x7[] = {
    // 0
    ".##.", "#..#", "#..#", "#..#", "#..#", "#..#", ".##.",
    // 1
    "..#.", ".##.", "..#.", "..#.", "..#.", "..#.", ".###",
    // 2
    ".##.", "#..#", "...#", "..#.", ".#..", "#...", "####",
    // 3
    "###.", "...#", "...#", ".##.", "...#", "...#", "###.",
    // 4
    "..#.", ".##.", "#.#.", "#.#.", "####", "..#.", "..#.",
    // 5
    "####", "#...", "###.", "...#", "...#", "#..#", ".##.",
    // 6
    ".##.", "#...", "#...", "###.", "#..#", "#..#", ".##.",
    // 7
    "####", "...#", "..#.", "..#.", ".#..", ".#..", ".#..",
    // 8
    ".##.", "#..#", "#..#", ".##.", "#..#", "#..#", ".##.",
    // 9
    ".##.", "#..#", "#..#", ".###", "...#", "...#", ".##.",
};
// clang-format on

const TPixelFont Font5x7{5, 7, u"ABCDEGHIKMNRSTVWZ?-x", Rows5x7};
// A character's glyph index is its position in Chars, and its first row is that index times
// GlyphHeight, so Chars and Rows must list glyphs in the same order; for example '3' here is index
// 3, rows 27 to 35 of Rows5x9.
const TPixelFont Digits5x9{5, 9, u"0123456789 ", Rows5x9};
const TPixelFont Digits4x7{4, 7, u"0123456789", Rows4x7};

// Coordinates outside the glyph count as clear, so the row strings are never read past their
// GlyphWidth characters; glyph itself must be a valid index.
bool GlyphPixel(const TPixelFont& font, int glyph, int col, int row) {
    if (col < 0 || row < 0 || col >= font.GlyphWidth || row >= font.GlyphHeight)
        return false;
    return font.Rows[glyph * font.GlyphHeight + row][col] == '#';
}

// Pixels outside the image are dropped rather than written.
void SetPixel(QImage& image, int x, int y, QRgb color) {
    if (image.valid(x, y))
        image.setPixel(x, y, color);
}

// Calls paint(x, y) for every set pixel of the text.
template <typename Paint> void ForEachSetPixel(const TPixelFont& font, int x, int y, QStringView text, Paint paint) {
    int left = x;
    for (QChar c : text) {
        // indexOf gives -1 for a character the font lacks, and that glyph is then skipped.
        const int glyph = int(font.Chars.indexOf(c));
        if (glyph >= 0)
            for (int row = 0; row < font.GlyphHeight; ++row)
                for (int col = 0; col < font.GlyphWidth; ++col)
                    if (GlyphPixel(font, glyph, col, row))
                        paint(left + col, y + row);
        // The pen advances by a glyph width plus one blank column even for a skipped character,
        // which leaves a gap of its width.
        left += font.GlyphWidth + 1;
    }
}

} // namespace

const TPixelFont& PixelFont5x7() { return Font5x7; }
const TPixelFont& PixelDigits5x9() { return Digits5x9; }
const TPixelFont& PixelDigits4x7() { return Digits4x7; }

int PixelTextWidth(const TPixelFont& font, QStringView text) {
    // n glyphs have n - 1 gaps between them and no trailing gap: "123" in the 4 x 7 digits is 3 *
    // 5 - 1 = 14 pixels wide.
    return text.isEmpty() ? 0 : int(text.size()) * (font.GlyphWidth + 1) - 1;
}

void DrawPixelText(QImage& image, int x, int y, const TPixelFont& font, QStringView text, QRgb color) {
    ForEachSetPixel(font, x, y, text, [&](int px, int py) { SetPixel(image, px, py, color); });
}

void DrawPixelTextOutlined(QImage& image, int x, int y, const TPixelFont& font, QStringView text, QRgb color,
                           QRgb outline) {
    // Each set pixel paints its whole 3 x 3 block, itself included, in the outline colour.
    ForEachSetPixel(font, x, y, text, [&](int px, int py) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                SetPixel(image, px + dx, py + dy, outline);
    });
    // The text goes on after the outlines so that it covers the outline painted on its own pixels;
    // in the other order the outline blocks would hide the glyphs.
    DrawPixelText(image, x, y, font, text, color);
}
