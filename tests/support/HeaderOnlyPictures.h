#pragma once

#include <QByteArray>

// Picture files that are a header and nothing more: each claims a picture of side x side pixels
// and holds none of its data, in a few dozen bytes (an eight-bit BMP's colour table makes a
// kilobyte). Made here, for the tests and the benchmarks of files whose header promises far more
// than they hold.
namespace HeaderOnlyPictures {

enum class TKind {
    Bmp32,          // a 32-bit BMP whose rows are missing
    BmpRle8,        // an eight-bit run-length BMP: its colour table and no runs
    GifRestoring,   // a GIF whose one frame covers the screen, to be put back afterwards, with no data
    Png,            // a PNG of IHDR and IEND, no IDAT
    PngInterlaced,  // the same, interlaced
    JpegFrame,      // a progressive JPEG's frame header and its tables, no scan
    JpegEmptyScan,  // the same and a scan header whose data is missing
};
inline constexpr int kKinds = 7;

// A file of the kind; each seed gives other bytes (a colour, a resolution), so that files of one
// kind are distinct.
QByteArray HeaderOnly(TKind kind, int side, int seed = 0);

} // namespace HeaderOnlyPictures
