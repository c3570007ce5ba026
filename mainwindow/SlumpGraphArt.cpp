#include "mainwindow/SlumpGraphArt.h"

#include "mainwindow/PixelFont.h"

#include <QPainter>
#include <QPolygonF>

namespace {

QImage ClearImage(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

QRgb Darker(QRgb color) { return QColor::fromRgba(color).darker(170).rgba(); }

constexpr QRgb ArrowFill = 0xFFFFA000;
constexpr QRgb ArrowEdge = 0xFF6A3C00;

// An arrow filling `polygon`, with a one-pixel edge, drawn without smoothing so that the shaft's
// rows or columns are exact copies of one another (the graph stretches one of them).
QImage DrawArrow(int width, int height, const QPolygon& polygon) {
    QImage image = ClearImage(width, height);
    QPainter painter(&image);
    painter.setPen(QPen(QColor::fromRgba(ArrowEdge), 1));
    painter.setBrush(QColor::fromRgba(ArrowFill));
    painter.drawPolygon(polygon);
    return image;
}

} // namespace

QImage DrawBonusTypeIcon(QStringView label, QRgb fill, QRgb text) {
    QImage icon = ClearImage(28, 12);
    {
        QPainter painter(&icon);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor::fromRgba(Darker(fill)), 1));
        painter.setBrush(QColor::fromRgba(fill));
        painter.drawRoundedRect(QRectF(0.5, 0.5, 27, 11), 2.5, 2.5);
    }
    const TPixelFont& font = PixelFont5x7();
    DrawPixelText(icon, (28 - PixelTextWidth(font, label)) / 2, 2, font, label, text);
    return icon;
}

QImage DrawSlumpNumberGlyphs() {
    QImage glyphs = ClearImage(77, 12);
    const QStringView chars = u"0123456789 ";
    for (int i = 0; i < int(chars.size()); ++i)
        DrawPixelTextOutlined(glyphs, i * 7 + 1, 2, PixelDigits5x9(), chars.mid(i, 1), 0xFFFFFFFF, 0xFF202020);
    return glyphs;
}

QImage DrawBonusChainArrowHriz() {
    // Tip at the left, head back at column 5, shaft rows 2..8 out to the right edge.
    return DrawArrow(14, 11, QPolygon({{0, 5}, {5, 0}, {5, 2}, {14, 2}, {14, 8}, {5, 8}, {5, 10}}));
}

QImage DrawBonusChainArrowVert() {
    // Tip at the top, head back at row 6, shaft columns 3..15 down to the bottom edge.
    return DrawArrow(19, 14, QPolygon({{9, 0}, {18, 6}, {15, 6}, {15, 14}, {3, 14}, {3, 6}, {0, 6}}));
}
