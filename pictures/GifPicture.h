#pragma once

#include "pictures/PictureDecode.h"

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>

#include <atomic>
#include <cstdint>

// The first picture of a GIF file, decoded into eight bits a pixel with the file's colours in the
// picture's colour table (the transparent colour, where the file names one, with no alpha), on
// its logical screen: what Qt's own decoder shows of the file, in a quarter of the memory and a
// fraction of the time, which counts for a picture of the largest size that is only to be cut
// down. The file is read a piece at a time (its compressed data through a buffer of 64 KB), so
// that a decode holds about the frame and never the whole file.
//
// Null for a file it does not read whole as a well-formed picture with no side longer than
// `sideLimit` (cut short, damaged, unreadable, a frame off its screen, colours beyond its table,
// …): the caller decodes such a file the general way, which has its own answers for each of them.
// `stop`, when given, is looked at every few rows' worth of pixels: once set, the read ends there
// and gives nothing. `end`, when given, says how the read ended.
enum class TGifReadEnd {
    Picture,
    // The file holds something the decoder leaves to Qt's.
    Left,
    // The file, or the first frame's data, ends before the frame's pixels are all there (or the
    // file cannot be read on): what Qt's decoder shows of it is the picture cut short.
    CutShort,
    Stopped,
};
QImage ReadGifFirstPicture(const TPictureInput& input, int sideLimit, const std::atomic<bool>* stop = nullptr,
                           TGifReadEnd* end = nullptr);
QImage ReadGifFirstPicture(const QByteArray& bytes, int sideLimit);

// What a GIF file's first bytes say of its first frame, read as ReadGifFirstPicture reads them.
struct TGifFirstFrame {
    // The answer is final: the bytes reach the frame's descriptor, its colour table and its LZW
    // minimum code size, or show before them that the file is not ours. False when they end
    // first: read more and ask again (a whole file that ends there is cut short, and not ours).
    bool complete = false;
    // ReadGifFirstPicture would decode the file, as far as anything before the frame's LZW data
    // says (what that data holds may still leave it to Qt's decoder); false when it leaves the file
    // to Qt's decoder for what it has seen already.
    bool ours = false;
    // The logical screen and the frame on it, as far as the bytes reach.
    QSize screen;
    QRect frame;
    bool interlaced = false;
};

// The walk up to the first frame's LZW data over a file's first bytes (any number of them).
TGifFirstFrame InspectGifFirstFrame(const QByteArray& head, int sideLimit);

// The most memory ReadGifFirstPicture takes for such a file, in bytes, besides its read buffer:
// the frame's pixels, and the screen where it copies them into a screen of its own. Nothing for a
// file it leaves to Qt's decoder before decoding; for an answer not yet final, the most any frame
// on that screen could take (nothing while even the screen is unknown).
std::int64_t GifDecodeBytes(const TGifFirstFrame& frame);
