/*
 * Paints the built-in digit strip: 15 cells side by side, each glyph built from slanted vector
 * shapes. GlyphSegments gives each glyph a bit mask of segments. DrawGlyph fills the segments that
 * are off in the Unlit colour, then the lit shapes over them in the Lit colour. Every shape is
 * laid out in one cell's coordinates, and the painter is shifted to each cell before the glyph is
 * drawn. After painting, the top-left pixel is reset to the background so it can serve as the
 * colour key.
 */
#include "mainwindow/DigitStripArt.h"

#include "mainwindow/CounterTypes.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace {

// Segment bits: a top, b upper right, c lower right, d bottom, e lower left, f upper left,
// g middle, p the decimal point.
enum : unsigned { A = 1, B = 2, C = 4, D = 8, E = 16, F = 32, G = 64, P = 128 };
// P is part of the mask, so every glyph except '.' shows a faint unlit decimal point, and so does
// '%' and '/', whose masks are 0.
constexpr unsigned AllSegments = A | B | C | D | E | F | G | P;

// Segments per glyph of "0123456789- .%/"; the percent sign and the slash add shapes of their own.
constexpr unsigned GlyphSegments[CounterGlyphCount] = {A | B | C | D | E | F,
                                                       B | C,
                                                       A | B | D | E | G,
                                                       A | B | C | D | G,
                                                       B | C | F | G,
                                                       A | C | D | F | G,
                                                       A | C | D | E | F | G,
                                                       A | B | C,
                                                       A | B | C | D | E | F | G,
                                                       A | B | C | D | F | G,
                                                       G,
                                                       0,
                                                       P,
                                                       0,
                                                       0};
// These are the positions of '%' and '/' in "0123456789- .%/"; their lit shapes come from
// PercentPath and SlashPath, not from the mask.
constexpr int PercentGlyph = 13;
constexpr int SlashGlyph = 14;

// The digit body in an upright cell; the slant is applied afterwards.
constexpr qreal Left = 2.5, Right = 11.5, Top = 1.5, Bottom = 18.5, Middle = 10.0;
// Thick is the segment width, Gap shortens each segment end so neighbours do not touch, and Slant
// is the x shift for each unit of height above Bottom.
constexpr qreal Thick = 2.4, Gap = 0.45, Slant = 0.1;

// The shear grows with height: at y = Bottom (18.5) x is unchanged, and at y = Top (1.5) x moves
// right by 0.1 * 17 = 1.7.
QPointF Slanted(qreal x, qreal y) { return {x + Slant * (Bottom - y), y}; }

QPolygonF SlantedPolygon(std::initializer_list<QPointF> points) {
    QPolygonF polygon;
    for (const QPointF& p : points)
        polygon << Slanted(p.x(), p.y());
    return polygon;
}

// A segment with pointed ends, lying along x (horizontal) or y from `from` to `to`.
QPolygonF Segment(bool horizontal, qreal from, qreal to, qreal across) {
    const qreal h = Thick / 2;
    from += Gap;
    to -= Gap;
    if (horizontal)
        return SlantedPolygon({{from, across},
                               {from + h, across - h},
                               {to - h, across - h},
                               {to, across},
                               {to - h, across + h},
                               {from + h, across + h}});
    return SlantedPolygon({{across, from},
                           {across + h, from + h},
                           {across + h, to - h},
                           {across, to},
                           {across - h, to - h},
                           {across - h, from + h}});
}

QPainterPath SegmentPath(unsigned bit) {
    // The centre lines are inset by half a thickness, so each segment's outer edge lies on the
    // body box (xl 3.7, xr 10.3, yt 2.7, yb 17.3).
    const qreal xl = Left + Thick / 2, xr = Right - Thick / 2;
    const qreal yt = Top + Thick / 2, yb = Bottom - Thick / 2;
    QPainterPath path;
    switch (bit) {
    case A: path.addPolygon(Segment(true, xl, xr, yt)); break;
    case B: path.addPolygon(Segment(false, yt, Middle, xr)); break;
    case C: path.addPolygon(Segment(false, Middle, yb, xr)); break;
    case D: path.addPolygon(Segment(true, xl, xr, yb)); break;
    case E: path.addPolygon(Segment(false, Middle, yb, xl)); break;
    case F: path.addPolygon(Segment(false, yt, Middle, xl)); break;
    case G: path.addPolygon(Segment(true, xl, xr, Middle)); break;
    // The point is a 2.4 circle placed just right of the body at the baseline and raised by its
    // own size: x 12.9..15.3, y 16.1..18.5, inside the 16-pixel cell.
    case P: path.addEllipse(QRectF(Slanted(Right + 1.4, Bottom), QSizeF(Thick, Thick)).translated(0, -Thick)); break;
    }
    path.closeSubpath();
    return path;
}

QPainterPath SegmentsPath(unsigned segments) {
    QPainterPath path;
    // Walks A through P in order; after P the bit becomes 256 and the loop ends.
    for (unsigned bit = A; bit <= P; bit <<= 1)
        if (segments & bit)
            path.addPath(SegmentPath(bit));
    return path;
}

QPainterPath SlashPath() {
    const qreal h = Thick / 2;
    QPainterPath path;
    // A slanted bar from the lower left to the upper right of the body, one thickness wide along
    // both its bottom and top edge.
    path.addPolygon(SlantedPolygon({{Left, Bottom}, {Left + 2 * h, Bottom}, {Right, Top}, {Right - 2 * h, Top}}));
    path.closeSubpath();
    return path;
}

// Adds a square ring of side 3.6 near the upper left and one near the lower right. Each ring is an
// outer and an inner rect in one path; the default odd-even fill leaves the inner square, with
// walls 1.2 thick, as a hole.
QPainterPath PercentPath() {
    QPainterPath path = SlashPath();
    const qreal ring = 3.6;
    for (const QPointF& corner : {Slanted(Left, Top + 0.5), Slanted(Right - ring, Bottom - ring - 0.5)}) {
        QPainterPath box;
        box.addRect(QRectF(corner, QSizeF(ring, ring)));
        box.addRect(QRectF(corner + QPointF(1.2, 1.2), QSizeF(ring - 2.4, ring - 2.4)));
        path.addPath(box);
    }
    return path;
}

void DrawGlyph(QPainter& painter, int glyph, const TDigitStripColors& colors) {
    // The off segments are drawn first so the lit shapes paint over them. '%' and '/' have mask 0,
    // so every segment appears unlit beneath their own shape.
    painter.fillPath(SegmentsPath(AllSegments & ~GlyphSegments[glyph]), QColor::fromRgba(colors.Unlit));
    QPainterPath lit = SegmentsPath(GlyphSegments[glyph]);
    if (glyph == PercentGlyph)
        lit = PercentPath();
    else if (glyph == SlashGlyph)
        lit = SlashPath();
    painter.fillPath(lit, QColor::fromRgba(colors.Lit));
}

} // namespace

QImage DrawDigitStrip(const TDigitStripColors& colors) {
    QImage strip(DigitStripCellWidth * CounterGlyphCount, DigitStripCellHeight, QImage::Format_ARGB32);
    strip.fill(colors.Background);
    QPainter painter(&strip);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // save/restore undoes each cell's translate, so the offset is glyph * 16 and not a running
    // sum.
    for (int glyph = 0; glyph < CounterGlyphCount; ++glyph) {
        painter.save();
        painter.translate(glyph * DigitStripCellWidth, 0);
        DrawGlyph(painter, glyph, colors);
        painter.restore();
    }
    // Painting is finished before the key pixel is written directly.
    painter.end();
    // The key colour must stay exact at the top-left pixel, whatever the antialiasing did.
    strip.setPixel(0, 0, colors.Background);
    return strip;
}
