#pragma once

#include "pictures/PictureDecode.h"

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>

#include <atomic>
#include <cstdint>

// The first picture of a GIF file, whatever its shape, on its logical screen. The file is read a
// piece at a time (its compressed data through a buffer of 64 KB); the frame's pixels are decoded
// in eight bits each into memory mapped no larger than what the data present can give (LZW's
// greatest expansion, GifMostPixels) and taken only as the rows are reached; the screen around
// the frame is a plain fill, never a buffer of its own. Every step looks at the stop flag every
// few rows' worth of pixels.
//
// A still picture of more than 256 colours is written as several frames, each with a colour
// table of its own and no delay between them: the first picture is every frame up to and
// including the first shown for a while (a graphic control extension's delay above zero) or the
// one with which the frames drawn have covered the screen four times over (each counted by the
// pixels its decode goes through: its rows on the screen, at its whole width), all of them where
// neither comes, each drawn over those before; the frames after it are never read. A file with a
// looping application extension (NETSCAPE2.0 or ANIMEXTS1.0) before its second frame is an
// animation, whatever its delays: its picture is its first frame alone. Those are composed a band of the screen at a
// time, in the memory the file's header was counted for (GifDecodeBytes), the file read again for
// each band; their pixels are drawn as the codes give them, a row at a time, never held. So are
// the codes of a frame whose LZW code size is above 8, which name more colours than a byte holds.
//
// What is given: the usual picture, one frame over the whole screen row after row, its width a
// multiple of four, whole, as decoded (Format_Indexed8, the file's colours in the picture's colour
// table, the transparent colour with no alpha), what Qt's own decoder shows of it in a quarter of
// the memory; any other is composed row by row at the size asked (the part, or the whole scaled
// down by whole factors, in 32-bit premultiplied pixels), so that a small frame on a large screen
// takes no more than the picture kept.
//
// What each shape shows. Qt's look where it is sensible, each of them tested:
// - Around a frame smaller than its screen: the frame's transparent colour, else the background
//   colour of the file's table, else nothing (transparent). Qt's look, but for a frame with a table
//   of its own, where Qt takes the colour from that table before reading it.
// - A frame reaching past its screen: the part on the screen (Qt moves the frame onto the screen
//   and reads its rows at another width). Pixels past the frame's last row: dropped (Qt puts them
//   into the rows below the frame).
// - An interlaced frame: its rows where its four passes put them, three or four rows included
//   (Qt puts one of those twice and leaves another).
// - A pixel naming a colour past its table, or a frame with no table at all: nothing
//   (transparent), as Qt shows them.
// - A graphic control extension of another size: its transparent colour read where it holds the
//   four bytes, its delay where it holds three, anything past them skipped. Whatever the last
//   frame composed asks done with the screen after it (put it back, clear it) is nothing to the
//   picture.
// - Frames drawn over others: a transparent pixel, or one naming a colour past its table, leaves
//   what lies beneath (the first frame lies over nothing, and the colour around it). A frame that
//   asks its rectangle put back to the background leaves the colour around the first frame there;
//   one that asks it put back as it was leaves it as before the frame.
// - A later frame cut short: drawn as far as its rows go, Damaged; one begun and unreadable (cut
//   in its descriptor, a code size outside 2..11, a side past the limit): the frames before it,
//   Damaged. Anything else after a frame's data that is no frame ends the picture there.
// - Data that ends (the file cut short) or turns to codes that name nothing, before the frame is
//   full: the rows it gives, the rest transparent (Qt's look), Damaged (and, for codes that name
//   nothing, broken: TGifReadFacts); before the frame's first row is whole: no picture, CutShort.
enum class TGifReadEnd {
    Picture,
    // The frame's data ends before its pixels are all there: what it gives is the picture.
    Damaged,
    // The file, or the frame's data, ends before the frame's first row: no picture.
    CutShort,
    // Not a GIF picture: no frame before the file's end marker, a block of no known kind, an empty
    // frame, an LZW code size outside 2..11 (codes of at most twelve bits), a screen or frame with
    // a side past the limit.
    Undecodable,
    Stopped,
};

// What a read met beyond its end.
struct TGifReadFacts {
    // The logical screen (empty when the read ended before it).
    QSize screen;
    // The picture is what Qt's own decoder shows of the file: none of the shapes above where the
    // looks part.
    bool qtLook = false;
    // The first frame's pixels decoded, never more than InspectGifFirstFrame's mostPixels for the
    // file.
    std::int64_t pixels = 0;
    // The most the decode held at once of what GifDecodeBytes counts besides its rows: the first
    // frame's pixels decoded, a byte each, or the band of the screen composed at a time.
    std::int64_t workBytes = 0;
    // Damaged by codes that name nothing: data that is there but wrong, not data that ends.
    bool broken = false;
};

// The picture the ask wants (its part, or the whole scaled down to no less than asked), null unless
// the read ends Picture or Damaged. No side of the screen or the frame may be longer than
// `sideLimit`. `workBytes`: what the file's header counted (GifDecodeBytes), within which frames
// are composed; -1: what it counts for the whole file.
QImage ReadGifFirstPicture(const TPictureInput& input, int sideLimit, const TDecodeAsk& ask,
                           TGifReadEnd* end = nullptr, TGifReadFacts* facts = nullptr,
                           std::int64_t workBytes = -1);
// The whole picture at its own size.
QImage ReadGifFirstPicture(const TPictureInput& input, int sideLimit, const std::atomic<bool>* stop = nullptr,
                           TGifReadEnd* end = nullptr);
QImage ReadGifFirstPicture(const QByteArray& bytes, int sideLimit);

// Whether a GIF's first picture is made of several frames: One, its first frame alone (shown for a
// while, an animation's, covering its screen four times over, or followed by no other); Several, another frame follows it; Unseen, the bytes looked at
// end before that shows.
enum class TGifBlocks { One, Several, Unseen };

// What a GIF file's first bytes say of its first frame, read as ReadGifFirstPicture reads them.
struct TGifFirstFrame {
    // The answer is final: the bytes reach the frame's LZW code size, or show before it that the
    // file holds no picture, or are the whole file. False when they end first in a longer file:
    // read more and ask again.
    bool complete = false;
    // Loaded: a frame to decode. CutShort: the file ends before the frame's data, or its data can
    // give no whole row. TooManyPixels: the screen or the frame has a side past the limit.
    // Undecodable: no picture (TGifReadEnd::Undecodable).
    TPictureFileStatus status = TPictureFileStatus::Undecodable;
    // The logical screen and the frame on it, as far as the bytes reach.
    QSize screen;
    QRect frame;
    bool interlaced = false;
    // The most pixels of the frame a decode holds: those of its rows that reach the screen, no
    // more than its data can give (GifMostPixels of the bytes its blocks hold, or of all the
    // file's bytes past the frame's head where the bytes seen do not reach the data's end).
    std::int64_t mostPixels = 0;
    // Its LZW code size is above 8: its codes are decoded a row at a time, as composed frames are.
    bool wideCodes = false;
    TGifBlocks blocks = TGifBlocks::One;
};

// The walk up to the first frame's LZW data over a file's first bytes (any number of them) of a
// file of `fileBytes` bytes (-1: the bytes are the whole file).
TGifFirstFrame InspectGifFirstFrame(const QByteArray& head, int sideLimit, qint64 fileBytes = -1);
// The same of a file's first bytes however many (`bytes`), read a few kilobytes at a time.
TGifFirstFrame InspectGifFirstFrame(const TPictureInput& bytes, int sideLimit, qint64 fileBytes = -1);

// The most memory ReadGifFirstPicture takes for such a file besides its read buffers and the
// picture it gives, in bytes: the first frame's pixels, or the band of 32-bit pixels it composes
// frames in (the whole screen where several frames follow each other, a quarter of it where that
// is not yet seen or the codes are wider than a byte), and the rows it composes through. Nothing
// for a file it gives no picture of; for an answer not yet final, the most a frame on that screen
// could take.
std::int64_t GifDecodeBytes(const TGifFirstFrame& frame);

// The most pixels LZW data of `dataBytes` bytes (its blocks' length bytes not counted) gives at a
// minimum code size: the n-th code after a clear names a string of at most n pixels (and never
// more than 4096), a code takes at least `minimumCodeSize + 1` bits, and a code of w bits names at
// most 2^w pixels.
std::int64_t GifMostPixels(std::int64_t dataBytes, int minimumCodeSize);
