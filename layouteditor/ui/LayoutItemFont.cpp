/*
 * Converts between the layout's stored font record and a QFont. Bold, italic, underline and
 * strike-out are packed into the style bits, and the size is kept in pixels.
 */
#include "layouteditor/ui/LayoutItemFont.h"

#include <QFontInfo>

namespace {
constexpr int kStyleBold = 1;
constexpr int kStyleItalic = 2;
constexpr int kStyleUnderline = 4;
constexpr int kStyleStrikeOut = 8;

// Item fonts are set in pixels; a font that was set in points answers with the pixels it has.
double PixelSizeOf(const QFont& font) {
    if (font.pixelSize() > 0)
        return font.pixelSize();
    // A font set in points answers -1 from pixelSize(), so the pixel size of the matched font is
    // asked instead.
    return QFontInfo(font).pixelSize();
}
} // namespace

QFont ItemFontOfLayoutFont(const TLayoutFont& font) {
    QFont f;
    ApplyLayoutFont(f, font);
    return f;
}

void ApplyLayoutFont(QFont& f, const TLayoutFont& font) {
    f.setFamily(font.family);
    // A stored size of zero or less leaves the font's current size as it is.
    if (font.pixelSize > 0)
        f.setPixelSize(font.pixelSize);
    f.setBold((font.style & kStyleBold) != 0);
    f.setItalic((font.style & kStyleItalic) != 0);
    f.setUnderline((font.style & kStyleUnderline) != 0);
    f.setStrikeOut((font.style & kStyleStrikeOut) != 0);
}

TLayoutFont LayoutFontOfItemFont(const QFont& font, TAlphaColor color) {
    TLayoutFont f;
    f.family = font.family();
    f.pixelSize = int(PixelSizeOf(font));
    f.color = color;
    // For example, bold with underline gives 1 | 4 = 5.
    f.style = (font.bold() ? kStyleBold : 0) | (font.italic() ? kStyleItalic : 0) |
              (font.underline() ? kStyleUnderline : 0) | (font.strikeOut() ? kStyleStrikeOut : 0);
    return f;
}

QString ItemFontSizeText(const QFont& font) { return QString::number(PixelSizeOf(font), 'g', 6); }
