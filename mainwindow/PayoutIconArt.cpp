/*
 * Paints the pay-out icons and count digits as small ARGB images, antialiased vector shapes on a
 * transparent canvas. Clear makes each canvas; Ball, Leaf and StrokeTwice are shared steps the
 * per-icon functions call in turn, later calls covering earlier ones. DrawPayoutIcon picks the
 * function for an icon; the BAR icon and the mini count end their painter before pixel-font text
 * is written into the image, so the text lies over the finished plate.
 */
#include "mainwindow/PayoutIconArt.h"

#include "mainwindow/PixelFont.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// Untouched pixels stay fully transparent, which is all TransparentTile and ColorNull get.
QImage Clear(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// The alpha sits in the top byte: 0x50FFFFFF is white at alpha 0x50.
QColor C(QRgb rgba) { return QColor::fromRgba(rgba); }

// The strokes of each digit in a 16 x 32 cell: the figure spans x 3..13 and y 5..27.
QPainterPath DigitPath(int digit) {
    QPainterPath p;
    // Any value outside 0 to 9 gives an empty path, so the digit cell stays blank.
    switch (digit) {
    case 0: p.addRoundedRect(QRectF(3.5, 5, 9, 22), 4.5, 5.5); break;
    case 1:
        p.moveTo(5, 9);
        p.lineTo(9, 5);
        p.lineTo(9, 27);
        break;
    case 2:
        p.moveTo(3.5, 10);
        // arcTo angles run anticlockwise from three o'clock, so the sweep of -200 degrees goes
        // clockwise over the top of the bowl before the diagonal to the base.
        p.arcTo(QRectF(3.5, 5, 9, 10), 180, -200);
        p.lineTo(3.5, 27);
        p.lineTo(12.5, 27);
        break;
    case 3:
        p.moveTo(3.8, 8);
        p.arcTo(QRectF(3.5, 5, 8.5, 10.5), 150, -240);
        p.arcTo(QRectF(3, 15.5, 10, 11.5), 90, -240);
        break;
    case 4:
        p.moveTo(10.5, 27);
        p.lineTo(10.5, 5);
        p.lineTo(3, 20);
        p.lineTo(13.5, 20);
        break;
    case 5:
        p.moveTo(12.5, 5);
        p.lineTo(4.5, 5);
        p.lineTo(4, 14.5);
        p.cubicTo(6, 12.5, 12.8, 12, 12.8, 19.5);
        p.cubicTo(12.8, 27, 5.5, 28, 3.5, 24);
        break;
    case 6:
        p.moveTo(11.5, 6);
        p.cubicTo(6, 3.5, 3.5, 10, 3.5, 19);
        // addEllipse opens a new closed subpath, so the tail curve and the loop are stroked
        // separately.
        p.addEllipse(QRectF(3.5, 14, 9, 13));
        break;
    case 7:
        p.moveTo(3.5, 5);
        p.lineTo(12.5, 5);
        p.lineTo(6.5, 27);
        break;
    case 8:
        p.addEllipse(QRectF(4, 5, 8, 10));
        p.addEllipse(QRectF(3.5, 15, 9, 12));
        break;
    case 9:
        p.addEllipse(QRectF(3.5, 5, 9, 13));
        p.moveTo(12.5, 11.5);
        p.cubicTo(12.5, 21, 10, 26, 4.5, 26.5);
        break;
    default: break;
    }
    return p;
}

void StrokeTwice(QPainter& painter, const QPainterPath& path, QRgb rim, qreal rimWidth, QRgb ink, qreal inkWidth) {
    // No brush, so closed figures such as 0 and 8 stay outlines; the wider rim goes first so that,
    // with widths 5.6 and 3.0, 1.3 pixels of it show on each side of the ink.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(C(rim), rimWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.setPen(QPen(C(ink), inkWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
}

// A shaded ball: the colour lit from the upper left.
void Ball(QPainter& painter, const QRectF& rect, QRgb light, QRgb body, QRgb edge) {
    // For a 12 pixel rect the light centre lies 4.2 in and 3.6 down and the gradient reaches 9
    // pixels, so the lower right ends in the edge colour the outline repeats.
    QRadialGradient shade(rect.left() + rect.width() * 0.35, rect.top() + rect.height() * 0.3, rect.width() * 0.75);
    shade.setColorAt(0, C(light));
    shade.setColorAt(0.45, C(body));
    shade.setColorAt(1, C(edge));
    painter.setPen(QPen(C(edge), 1));
    painter.setBrush(shade);
    painter.drawEllipse(rect);
}

void Leaf(QPainter& painter, const QPointF& from, const QPointF& to, qreal bulge) {
    QPainterPath leaf;
    leaf.moveTo(from);
    const QPointF mid = (from + to) / 2;
    const QPointF d = to - from;
    // n is the chord turned a quarter turn, so the bulge grows with the leaf's length: from (19,
    // 5) to (27, 8) at 0.35 the control points lie (-1.05, 2.8) either way from (23, 6.5).
    const QPointF n(-d.y(), d.x());
    leaf.quadTo(mid + n * bulge, to);
    leaf.quadTo(mid - n * bulge, from);
    painter.setPen(QPen(C(0xFF1E5A14), 1));
    painter.setBrush(C(0xFF48B02C));
    painter.drawPath(leaf);
}

void DrawCherry(QPainter& p) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(C(0xFF2E7D1E), 2, Qt::SolidLine, Qt::RoundCap));
    QPainterPath stems;
    // Both stems meet at (19, 5), where the leaf starts, and the balls drawn after them cover
    // their lower ends.
    stems.moveTo(10, 21);
    stems.quadTo(12, 11, 19, 5);
    stems.moveTo(22, 20);
    stems.quadTo(20, 11, 19, 5);
    p.drawPath(stems);
    Leaf(p, QPointF(19, 5), QPointF(27, 8), 0.35);
    Ball(p, QRectF(3, 18, 12, 12), 0xFFFFB0B0, 0xFFE0141E, 0xFF7A0008);
    Ball(p, QRectF(16, 17, 12, 12), 0xFFFFB0B0, 0xFFE0141E, 0xFF7A0008);
}

void DrawReplay(QPainter& p) {
    Ball(p, QRectF(2, 2, 28, 28), 0xFF8CC8FF, 0xFF1E64DC, 0xFF0A2878);
    // A circular arrow: most of a ring and its head.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 3.2, Qt::SolidLine, Qt::FlatCap));
    // Angles are in sixteenths of a degree: the ring starts at 100 degrees, where the head sits,
    // and runs 270 degrees anticlockwise, leaving the upper right open.
    p.drawArc(QRectF(9, 9, 14, 14), 100 * 16, 270 * 16);
    QPainterPath head;
    head.moveTo(15.5, 4.5);
    head.lineTo(21, 9);
    head.lineTo(15, 13.5);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(head);
}

void DrawSuika(QPainter& p) {
    Ball(p, QRectF(3, 4, 26, 25), 0xFF9CE890, 0xFF2E9E3A, 0xFF0E4A16);
    // Dark stripes running from the top to the bottom of the ball.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(C(0xFF0E4A16), 2.2, Qt::SolidLine, Qt::RoundCap));
    for (qreal x : {9.0, 16.0, 23.0}) {
        QPainterPath stripe;
        // Each stripe's ends are pulled to 35% of its offset from the middle, so stripes meet
        // towards top and bottom; for x 9 the ends sit at 13.55 and the middle bows between 7 and
        // 11.
        stripe.moveTo(16 + (x - 16) * 0.35, 5.5);
        stripe.cubicTo(x - 2, 12, x + 2, 20, 16 + (x - 16) * 0.35, 27.5);
        p.drawPath(stripe);
    }
    p.setPen(QPen(C(0xFF5A3A10), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 4.5), QPointF(18, 1.5));
}

void DrawBell(QPainter& p) {
    QPainterPath bell;
    bell.moveTo(16, 4);
    bell.cubicTo(9, 4, 8.5, 11, 8.5, 16);
    bell.cubicTo(8.5, 21, 6, 23, 4, 24.5);
    bell.lineTo(28, 24.5);
    bell.cubicTo(26, 23, 23.5, 21, 23.5, 16);
    bell.cubicTo(23.5, 11, 23, 4, 16, 4);
    QLinearGradient gold(6, 0, 26, 0);
    gold.setColorAt(0, C(0xFFFFF4A0));
    gold.setColorAt(0.4, C(0xFFFFD21E));
    gold.setColorAt(1, C(0xFFB07800));
    // This dark pen also outlines the clapper and knob below, until the highlight sets its own.
    p.setPen(QPen(C(0xFF6A4600), 1.2));
    p.setBrush(gold);
    p.drawPath(bell);
    p.setBrush(C(0xFFB07800));
    p.drawEllipse(QRectF(13.5, 24, 5, 5));
    p.setBrush(C(0xFFFFE470));
    p.drawEllipse(QRectF(14, 1.5, 4, 4));
    p.setPen(QPen(C(0xFFFFF8D0), 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12, 9), QPointF(11, 17));
}

void DrawPlum(QPainter& p) {
    Ball(p, QRectF(4, 8, 24, 21), 0xFFF0A0E0, 0xFFA0207A, 0xFF4A0838);
    p.setPen(QPen(C(0xFF4A0838), 1.2));
    p.setBrush(Qt::NoBrush);
    // An arc from 100 to 240 degrees draws the crease down the left of the plum.
    p.drawArc(QRectF(13, 10, 8, 18), 100 * 16, 140 * 16);
    p.setPen(QPen(C(0xFF5A3A10), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 9), QPointF(15, 4));
    Leaf(p, QPointF(16, 5), QPointF(25, 3), 0.4);
}

void DrawOrange(QPainter& p) {
    Ball(p, QRectF(3, 5, 26, 25), 0xFFFFE0A0, 0xFFFF8C0A, 0xFF9A4600);
    p.setPen(Qt::NoPen);
    p.setBrush(C(0x50FFFFFF));
    for (QPointF dot : {QPointF(10, 14), QPointF(14, 11), QPointF(9, 19), QPointF(20, 12), QPointF(13, 17)})
        p.drawEllipse(dot, 0.8, 0.8);
    p.setBrush(C(0xFF2E7D1E));
    p.drawEllipse(QRectF(14.5, 4, 3, 3));
    Leaf(p, QPointF(16, 5.5), QPointF(25, 2), 0.4);
}

void DrawBudou(QPainter& p) {
    p.setPen(QPen(C(0xFF5A3A10), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 8), QPointF(17, 2.5));
    Leaf(p, QPointF(17, 4), QPointF(26, 6), 0.35);
    // Rows of grapes narrowing downwards, drawn from the top so the lower ones overlap.
    const struct {
        qreal x, y;
    } grapes[] = {{6, 8}, {12, 8}, {18, 8}, {24, 8}, {9, 13}, {15, 13}, {21, 13}, {12, 18}, {18, 18}, {15, 23}};
    for (const auto& g : grapes)
        Ball(p, QRectF(g.x - 3, g.y - 0.5, 8, 8), 0xFFE0B0FF, 0xFF7828B4, 0xFF32084E);
}

void DrawBonus7(QPainter& p) {
    QPainterPath seven;
    seven.moveTo(6, 5);
    seven.lineTo(26, 5);
    seven.lineTo(26, 9.5);
    seven.cubicTo(20, 15, 17, 21, 16.5, 28);
    seven.lineTo(10.5, 28);
    seven.cubicTo(11, 21, 15, 14.5, 19.5, 10);
    seven.lineTo(6, 10);
    seven.closeSubpath();
    QLinearGradient red(0, 5, 0, 28);
    red.setColorAt(0, C(0xFFFF6A5A));
    red.setColorAt(0.5, C(0xFFE0141E));
    red.setColorAt(1, C(0xFF8A0008));
    // Miter joins and square caps keep the figure's corners sharp, unlike the round ends of the
    // other strokes.
    p.setPen(QPen(C(0xFF2A0000), 2.4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(red);
    p.drawPath(seven);
}

void DrawBonusBAR(QImage& image) {
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::white, 1.5));
        p.setBrush(C(0xFF141414));
        p.drawRoundedRect(QRectF(2.75, 9.75, 26.5, 12.5), 2, 2);
    }
    const TPixelFont& font = PixelFont5x7();
    // Centred on the 32 pixel width: text 17 pixels wide would start at x 7.
    DrawPixelText(image, (32 - PixelTextWidth(font, u"BAR")) / 2, 12, font, u"BAR", 0xFFFFFFFF);
}

} // namespace

QImage DrawPayoutCountDigit(int digit) {
    QImage image = Clear(16, 32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    StrokeTwice(painter, DigitPath(digit), 0xFFFFFFFF, 5.6, 0xFF1A1A24, 3.0);
    return image;
}

QImage DrawPayoutCountMini(int value) {
    QImage image = Clear(12, 12);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(C(0xFFFFFFFF), 1));
        painter.setBrush(C(0xE0142040));
        painter.drawRoundedRect(QRectF(0.5, 0.5, 11, 11), 3, 3);
    }
    const TPixelFont& font = PixelDigits4x7();
    const QString text = QString::number(value);
    // The + 1 rounds the centring leftover up: text 5 pixels wide starts at x 4 rather than 3.
    DrawPixelText(image, (12 - PixelTextWidth(font, text) + 1) / 2, 3, font, text, 0xFFFFFFFF);
    return image;
}

QImage DrawPayoutIcon(TPayoutIconArt icon) {
    QImage image = Clear(32, 32);
    // BAR paints through its own painter and pixel text, so it returns before a painter is opened
    // here.
    if (icon == TPayoutIconArt::BonusBAR) {
        DrawBonusBAR(image);
        return image;
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    switch (icon) {
    case TPayoutIconArt::TransparentTile:
    case TPayoutIconArt::ColorNull: break;
    case TPayoutIconArt::ZeroBar:
        p.setPen(QPen(C(0xFFFFFFFF), 1));
        p.setBrush(C(0xFF303038));
        p.drawRoundedRect(QRectF(6.5, 13.5, 19, 5), 2, 2);
        break;
    case TPayoutIconArt::Cherry: DrawCherry(p); break;
    case TPayoutIconArt::Replay: DrawReplay(p); break;
    case TPayoutIconArt::Suika: DrawSuika(p); break;
    case TPayoutIconArt::Bell: DrawBell(p); break;
    case TPayoutIconArt::Plum: DrawPlum(p); break;
    case TPayoutIconArt::Orange: DrawOrange(p); break;
    case TPayoutIconArt::Budou: DrawBudou(p); break;
    case TPayoutIconArt::Bonus7: DrawBonus7(p); break;
    case TPayoutIconArt::BonusBAR: break;
    }
    return image;
}
