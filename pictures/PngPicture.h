#pragma once

// PNG pictures through libpng, read a row at a time straight into the scaling (TPictureReducer;
// an interlaced one a row of a pass at a time into TInterlacedReducer), so that a picture of the
// largest size is never held whole at its own size. Reading stops after the last row the header
// announces, whatever the file holds after it. A file whose data ends early (its bytes, or its
// image data) is shown as far as its rows go, Damaged, the rows past them transparent; one that
// lacks only IEND is whole; one with no row at all is CutShort, from its header where that says
// so already (no IDAT, or too few bytes to inflate to a row).

#include "pictures/PictureDecode.h"

// The header of a PNG file from its first bytes (the signature and IHDR); `fileBytes` is the whole
// file's size (-1: `head` is the whole file): what a decode takes follows the rows it can reach.
// `stop`, when given, ends the walk through the chunks of a whole file (Undecodable).
TPictureHeader ReadPngHeader(const QByteArray& head, qint64 fileBytes = -1, const std::atomic<bool>* stop = nullptr);
// The same of a file's first bytes however many (`bytes`), its chunks walked a piece at a time.
TPictureHeader ReadPngHeader(const TPictureInput& bytes, qint64 fileBytes = -1, const std::atomic<bool>* stop = nullptr);

// Decodes a PNG file's bytes as `ask` says (see DecodePicture).
TDecodeResult DecodePng(const QByteArray& file, const TPictureHeader& header, const TDecodeAsk& ask);
