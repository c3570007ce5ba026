/*
 * Draws filled bars and frames with the caller's QPainter. The int forms widen their arguments to
 * float. The float forms turn the inclusive end coordinate into a rectangle reaching one past it.
 * Every fill goes through one helper that scales the painter's opacity and then restores it.
 */
#include "mainwindow/BitmapOperations.h"

#include <QPainter>

namespace {

void FillRectAt(QPainter& canvas, const QRectF& rect, QRgb color, float opacity) {
    // The fill's opacity multiplies the painter's own: Opacity 0.5 under a painter at 0.5 draws at
    // 0.25.
    const qreal oldOpacity = canvas.opacity();
    canvas.setOpacity(oldOpacity * qreal(opacity));
    canvas.fillRect(rect, QColor::fromRgba(color));
    canvas.setOpacity(oldOpacity);
}

} // namespace

void FillVertBar(QPainter& canvas, int X, int Y1, int Y2, QRgb Color, int Width, float Opacity) {
    FillVertBarFloat(canvas, float(X), float(Y1), float(Y2), Color, Width, Opacity);
}

void FillHorzBar(QPainter& canvas, int X1, int Y, int X2, QRgb Color, int Height, float Opacity) {
    FillHorzBarFloat(canvas, float(X1), float(Y), float(X2), Color, Height, Opacity);
}

void FillVertBarFloat(QPainter& canvas, float X, float Y1, float Y2, QRgb Color, int Width, float Opacity) {
    // Y2 is inclusive: Y1 = 2, Y2 = 4 fills rows 2, 3 and 4, three pixels high.
    FillRectAt(canvas, QRectF(QPointF(X, Y1), QPointF(X + Width, Y2 + 1.0f)), Color, Opacity);
}

void FillHorzBarFloat(QPainter& canvas, float X1, float Y, float X2, QRgb Color, int Height, float Opacity) {
    FillRectAt(canvas, QRectF(QPointF(X1, Y), QPointF(X2 + 1.0f, Y + Height)), Color, Opacity);
}

void DrawFrameBox(QPainter& canvas, int X1, int Y1, int X2, int Y2, QRgb Color, int Thickness, float Opacity) {
    // Pass i draws the ring i pixels in. The sides run only between the top and bottom bands, so
    // below full opacity no corner pixel is painted twice.
    for (int i = 0; i < Thickness; ++i) {
        FillHorzBar(canvas, X1, Y1 + i, X2, Color, 1, Opacity);
        FillHorzBar(canvas, X1, Y2 - i, X2, Color, 1, Opacity);
        FillVertBar(canvas, X1 + i, Y1 + Thickness, Y2 - Thickness, Color, 1, Opacity);
        FillVertBar(canvas, X2 - i, Y1 + Thickness, Y2 - Thickness, Color, 1, Opacity);
    }
}
