#pragma once

// JPEG pictures through libjpeg-turbo, read as the layout pictures need them: at the smallest of
// the library's reduced scales that still gives what an item keeps, or just the part an item
// keeps, the file's EXIF turn applied. The work is bounded by the frame header, whatever the file
// holds: a progressive file of more scans than any encoder writes is refused, and its scans are
// read only until the coefficients the chosen scale uses are complete.

#include "pictures/PictureDecode.h"

// The header of a JPEG file from its first bytes: the markers up to the first scan's header (the
// frame header, the tables, the EXIF orientation of the first APP1 segment that holds EXIF). `more`
// is set when they run past these bytes: the caller may read more of the file and ask again.
// WorkBytes counts the library's row buffers and, for a file of several scans (progressive, or a
// scan a component), the coefficients of every block, which it keeps until the last scan.
// `facts`, when given, tells what a file's size has to say of it (see ReadPictureHeader). `stop`, when
// given, ends the reading of the markers (Undecodable, `more` unset) within a few milliseconds.
struct TJpegHeaderFacts {
    // The frame header was read, and the markers after it ended (the bytes, or the end marker)
    // before a scan's header.
    bool endsBeforeItsScans = false;
    // The fewest bytes a whole file of this frame holds where a decode keeps every block's
    // coefficients, whatever the file holds (several scans): the first scans code each block in a
    // bit at least. 0 for a file of one scan.
    std::int64_t leastFileBytes = 0;
};
TPictureHeader ReadJpegHeader(const QByteArray& head, bool* more, TJpegHeaderFacts* facts = nullptr,
                              const std::atomic<bool>* stop = nullptr);
// The same of a file's first bytes however many (`bytes`), read a piece of 256 KB at a time.
TPictureHeader ReadJpegHeader(const TPictureInput& bytes, bool* more, TJpegHeaderFacts* facts = nullptr,
                              const std::atomic<bool>* stop = nullptr);

// Decodes a JPEG file's bytes as `ask` says (see DecodePicture): at the smallest of the scales
// M/8 that still covers `scaledTo`, or `part` (cut to the picture) at the picture's own size, in
// Format_RGB32, turned as shown. A file of several scans whose coefficients take more than
// `header.WorkBytes` is refused before they are allocated. Damaged: the data ends before the scans
// the decode needs, or in a scan (the Huffman decoder needing data past the end; the arithmetic
// one meeting it before the scan's last row of blocks), or libjpeg warns of a marker where a
// scan's data goes on, of a marker in place of the restart marker due, of a bad Huffman or
// arithmetic code, or of scans that do not follow on from those before (a progressive file's DC
// scan lost); stray bytes before a marker lose no pixel and are not damage. Broken besides, where
// such a warning came before the data ran out: the data is there but wrong.
TDecodeResult DecodeJpeg(const QByteArray& file, const TPictureHeader& header, const TDecodeAsk& ask);
// The size of the picture a decode of a JPEG of `picture` size (as shown) gives for `scaledTo`: the
// smallest of the scales M/8 that covers it.
QSize JpegScaledSize(const QSize& picture, const QSize& scaledTo);
