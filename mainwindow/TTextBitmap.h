#pragma once

#include <QImage>
#include <QPoint>
#include <QRgb>
#include <QSize>

class QPainter;
class QRectF;

// The bitmap of a text (or a value's digits) over an area: the part of the area that was drawn,
// where it lies in the area, and the colour of the rest. A counter or caption the size of the
// screen keeps only the band its text lies in, so that it does not hold (and make anew at every
// change) megabytes of its background colour; a small one keeps its whole area.
struct TTextBitmap {
    QImage Part;
    QPoint At;
    QSize Area;
    QRgb Fill = 0; // ARGB, as the background colours are kept

    // A bitmap that is its whole area.
    static TTextBitmap Of(const QImage& whole);

    bool IsNull() const { return Part.isNull(); }
    bool IsWhole() const { return At.isNull() && Part.size() == Area; }
    // The whole area as one bitmap.
    QImage Whole() const;
    // The area stretched over `target`, as Whole() would be drawn there.
    void Draw(QPainter* painter, const QRectF& target) const;
};
