#pragma once

// JPEG pictures through libjpeg-turbo, read as the layout pictures need them: at the smallest of
// the library's reduced scales that still gives what an item keeps, or just the part an item
// keeps, the file's EXIF turn applied. The work is bounded by the frame header, whatever the file
// holds: a progressive file of more scans than any encoder writes is refused, and its scans are
// read only until the coefficients the chosen scale uses are complete.

#include "mainwindow/PictureDecode.h"

// The header of a JPEG file from its first bytes (SOI, the markers up to the frame header, the
// EXIF orientation when an APP1 segment before the frame holds one). `more` is set when the frame
// header lies beyond these bytes.
TPictureHeader ReadJpegHeader(const QByteArray& head, bool* more);

// Decodes a JPEG file's bytes as `ask` says (see DecodePicture).
TDecodeResult DecodeJpeg(const QByteArray& file, const TPictureHeader& header, const TDecodeAsk& ask);
