#pragma once

#include <QByteArray>
#include <QList>

#include <array>
#include <vector>

// JPEG files taken apart segment by segment, for the tests of the picture decoders and the
// benchmarks of hostile pictures.
namespace JpegSegments {

// Where each marker of a file starts (FF and its code), its scans' data passed over.
QList<qsizetype> Markers(const QByteArray& bytes);
// The offsets of the file's markers of one code (0xDA its scans, 0xC0 or 0xC2 its frame).
QList<qsizetype> MarkersOf(const QByteArray& bytes, uchar code);
// Where the segment at `at` ends.
qsizetype EndOfSegment(const QByteArray& bytes, qsizetype at);
// A scan of a progressive file (the table segment before it included), as it lies in the file.
QByteArray ScanChunk(const QByteArray& bytes, int index);
// The file with its index-th scan repeated `copies` times more right after it: a file of more
// scans than any encoder writes, whose every scan is one a decoder takes (as a first scan of its
// coefficients may come again), its picture complete only after them.
QByteArray WithScanRepeated(const QByteArray& bytes, int index, int copies);
// A progressive JPEG of a plain grey square of `side` pixels with `scans` scans in all (some
// bytes each): a hostile file, of far more scans than any encoder writes.
QByteArray JpegOfManyScans(int side, int scans, int seed = 0);
// The file with `bytes` (rounded down to whole markers) of empty comment segments right after its
// start-of-image marker: four bytes each, millions of markers before the frame header for a
// decoder to walk, every one of them a segment it must take.
QByteArray WithEmptyComments(const QByteArray& bytes, qsizetype commentBytes);

// The data of an APP1 segment holding EXIF: "Exif\0\0" and a TIFF structure whose first directory
// (at `directoryAt`) holds `entries` (tag, type, count, value).
QByteArray Exif(bool bigEndian, const std::vector<std::array<quint32, 4>>& entries, quint32 directoryAt = 8);
// The EXIF data of a camera that says how its picture is turned (the orientation tag, 1 to 8).
QByteArray Orientation(int orientation, bool bigEndian = false);
// The file with an APP1 segment of `data` right after its start-of-image marker.
QByteArray WithApp1(const QByteArray& bytes, const QByteArray& data);

} // namespace JpegSegments
