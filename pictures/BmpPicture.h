#pragma once

// BMP pictures by the project's own decoder, in every form the picture dialogs have ever read: the
// OS/2 header and the Windows ones of 40 to 124 bytes, 1 to 32 bits a pixel, colour masks (in the
// header or after it), 8-bit and 4-bit run lengths, stored bottom up or top down. The file is read
// through a buffer of its own a chunk at a time; the rows of an uncompressed picture go straight
// into the scaling (TPictureReducer) in the order it wants them, only those of the part asked for
// read; a run-length picture, whose rows come in the file's order, is kept in eight bits a pixel
// and only the rows it writes. Colour channels narrower than eight bits are scaled to the whole
// range; a colour table that ends where the file header puts the data is as long as that; an alpha
// mask that is zero in every pixel is one its writer never filled in, and the picture is opaque,
// as browsers draw it (alpha other than zero anywhere keeps it as it is). What a
// decode takes follows what the file's bytes can fill: a file whose data writes no pixel (it ends
// first, or its run lengths write none) is refused from its header (CutShort); one that ends
// before its last pixel, or whose run lengths leave the picture (past a row's end or its top), is
// shown as far as it goes (Damaged; Broken for run lengths that leave it), the rest of it index 0
// of the colour table, or black, or transparent in a picture with alpha.

#include "pictures/PictureDecode.h"

// The header of a BMP file from its first bytes (`bytes`: all of them, or the first 256 KB of a
// longer file), walked a piece at a time; `fileBytes` is the whole file's size (-1: `bytes` are
// the whole file). Run lengths are walked as far as `bytes` go to see whether they write any pixel;
// `more` is set when the rest of the file has to tell. A walk that `stop` or a failed read ends
// decides nothing: Unreadable, `more` left as it was, whatever the file holds.
TPictureHeader ReadBmpHeader(const TPictureInput& bytes, qint64 fileBytes = -1, bool* more = nullptr,
                             const std::atomic<bool>* stop = nullptr);

// Decodes a BMP file as `ask` says (see DecodePicture), reading it a chunk at a time.
TDecodeResult DecodeBmp(const TPictureInput& file, const TPictureHeader& header, const TDecodeAsk& ask);
