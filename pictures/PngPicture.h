#pragma once

// PNG pictures through libpng, read a row at a time straight into the scaling (TPictureReducer),
// so that a picture of the largest size is never held whole at its own size (but for an
// interlaced one, whose passes need the whole picture). Reading stops after the last row the
// header announces, whatever the file holds after it.

#include "pictures/PictureDecode.h"

// The header of a PNG file from its first bytes (the signature and IHDR); `fileBytes` is the whole
// file's size (-1: `head` is the whole file).
TPictureHeader ReadPngHeader(const QByteArray& head, qint64 fileBytes = -1);

// Decodes a PNG file's bytes as `ask` says (see DecodePicture).
TDecodeResult DecodePng(const QByteArray& file, const TPictureHeader& header, const TDecodeAsk& ask);
