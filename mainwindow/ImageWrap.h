#pragma once

// How a picture fills the area of a background or the scene picture. The numbers are the ones
// layout files store.

#include "mainwindow/PictureFile.h"

#include <QImage>
#include <QRectF>

#include <cstdint>

class QPainter;

enum TImageWrapMode : std::uint8_t {
    iwOriginal = 0, // unscaled, from the top-left corner, cut at the area's edges
    iwFit = 1,      // scaled to fit whole, aspect kept, centred
    iwStretch = 2,  // scaled to the area
    iwTile = 3,     // unscaled, repeated from the top-left corner
    iwCenter = 4,   // unscaled, centred, cut at the area's edges
    iwPlace = 5     // as fit, but never scaled up
};

// The largest area a layout gives the window, a panel or the scene picture (the layout editor's
// boxes stop there).
inline constexpr QSize LargestPictureArea(1920, 1200);

// What an item that shows a picture in this mode over an area of at most `largest` needs of it:
// the whole, scaled, where the mode scales it; where it draws it at its own size, the part the
// largest area holds from where the mode puts it.
TPictureShowLimit WrappedPictureLimit(TImageWrapMode mode, const QSize& largest = LargestPictureArea);

// Where a picture of `image` size lies in `area` (for iwTile: the first tile). An empty
// rectangle for an empty picture.
QRectF WrappedImageRect(const QSizeF& image, const QRectF& area, TImageWrapMode mode);

// Draws the picture into `area` as the mode says, nothing outside it.
void DrawWrappedImage(QPainter& painter, const QRectF& area, const QImage& image, TImageWrapMode mode);

// A picture drawn again and again into an area of one size: the scaled copy is made once per
// picture, mode and size, so drawing only copies pixels.
class TWrappedImage {
public:
    const QImage& Image() const { return m_image; }
    void SetImage(const QImage& image);
    TImageWrapMode Mode() const { return m_mode; }
    void SetMode(TImageWrapMode mode);
    void Draw(QPainter& painter, const QRectF& area);

private:
    QImage m_image;
    TImageWrapMode m_mode = iwFit;
    QImage m_scaled;
    QSize m_scaledFor;
};
