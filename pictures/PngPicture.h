#pragma once

// PNG pictures through libpng, read a row at a time straight into the scaling (TPictureReducer),
// so that a picture of the largest size is never held whole at its own size (but for an
// interlaced one, whose passes need the whole picture). Reading stops after the last row the
// header announces, whatever the file holds after it.

#include "pictures/PictureDecode.h"

// The header of a PNG file from its first bytes (the signature and IHDR).
TPictureHeader ReadPngHeader(const QByteArray& head);

// Decodes a PNG file's bytes as `ask` says (see DecodePicture).
TDecodeResult DecodePng(const QByteArray& file, const TPictureHeader& header, const TDecodeAsk& ask);
