#pragma once

// How a picture fills the area of a background or the scene picture. The numbers are the ones
// layout files store.

#include "pictures/PictureFile.h"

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

// What an item that shows a picture in this mode over `area` needs of it: where the mode scales
// it, the whole scaled to fit the area (to fill it, each side on its own, where the mode
// stretches it); where it draws it at its own size, the part the area holds from where the mode
// puts it.
TPictureShowLimit WrappedPictureLimit(TImageWrapMode mode, const QSize& area);

// Where an item's picture came from when it holds less of its file than the file has: what the
// item must read again when it needs more of it (a larger area, another placement).
struct TPictureFromFile {
    QString file;   // empty: the picture holds all there is (or came from memory)
    QSize fullSize; // the file's picture
    TPictureShowLimit cutTo;

    // Set from a picture the queue gave for `file`, read with `readWith`.
    void Took(const QString& fromFile, const TPictureFileResult& picture, const TPictureShowLimit& readWith);
    void Clear() { *this = {}; }
    // Whether a picture cut to `cutTo` (holding `held`) misses what `now` keeps of the file. Two
    // placements that keep pictures of one size keep other pixels all the same (a part at its own
    // size, the whole scaled): only the same kind of cut, as large, serves.
    bool NeedsReading(const QSize& held, const TPictureShowLimit& now) const;
    // What stands in for the picture `now` keeps while the file is read again (NeedsReading):
    // for the same kind of cut, what is held (a part padded with nothing to the size the read
    // will give, so that tiles fall where they will); for another kind, the part of `held` that
    // shows the same part of the file, scaled to the size the read will give (coarser where the
    // held picture was scaled down further), or null when `held` lacks some of that part (a part
    // of the picture held, and another part or the whole needed).
    QImage StandIn(const QImage& held, const TPictureShowLimit& now) const;
};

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
