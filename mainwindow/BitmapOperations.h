#pragma once

// Filled bars and rectangular frames, drawn with the caller's painter (the bitmap's canvas).
// Each fills in Color at Opacity and leaves the painter's pen, brush and opacity as they were.

#include <QRgb>

class QPainter;

// (X, Y1) to (X + Width, Y2 + 1).
void FillVertBar(QPainter& canvas, int X, int Y1, int Y2, QRgb Color, int Width, float Opacity);
// (X1, Y) to (X2 + 1, Y + Height).
void FillHorzBar(QPainter& canvas, int X1, int Y, int X2, QRgb Color, int Height, float Opacity);
void FillVertBarFloat(QPainter& canvas, float X, float Y1, float Y2, QRgb Color, int Width, float Opacity);
void FillHorzBarFloat(QPainter& canvas, float X1, float Y, float X2, QRgb Color, int Height, float Opacity);

// A frame Thickness pixels wide just inside (X1, Y1)..(X2, Y2), both corners inclusive: the top
// and bottom bands span the full width, the sides fill only between them.
void DrawFrameBox(QPainter& canvas, int X1, int Y1, int X2, int Y2, QRgb Color, int Thickness, float Opacity);
