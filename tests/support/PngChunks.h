#pragma once

#include <QByteArray>
#include <QList>

// PNG files put together chunk by chunk, for the tests of the picture decoders and the
// benchmarks of hostile pictures: made here, never read from elsewhere.
namespace PngChunks {

// The eight bytes every PNG file starts with.
extern const QByteArray kSignature;

void PutBigEndian(QByteArray& bytes, quint32 value);
quint32 BigEndianAt(const QByteArray& bytes, qsizetype at);
// A chunk: its length, type, data and CRC.
QByteArray Chunk(const QByteArray& type, const QByteArray& data);
// An IHDR chunk (colour type 6: RGBA).
QByteArray Ihdr(quint32 width, quint32 height, int depth = 8, int colourType = 6, int compression = 0, int filter = 0,
                int interlace = 0);
// A file: the signature, IHDR, the chunks given, the zlib stream in IDAT chunks of `chunkSize` bytes,
// IEND.
QByteArray PngFile(const QByteArray& ihdr, const QByteArray& stream, const QByteArray& before = {},
                   qsizetype chunkSize = 64 * 1024);
// The chunks of a file, each as it lies (length, type, data, CRC).
QList<QByteArray> Chunks(const QByteArray& file);
QByteArray ChunkType(const QByteArray& chunk);
// A zlib stream of the bytes, and the bytes of a stream.
QByteArray Deflated(const QByteArray& raw);
QByteArray Inflated(const QByteArray& stream);
// A valid zlib stream of `head`, then of `count` times `unit`, made as quickly as `unit` is
// deflated once.
QByteArray DeflatedRepeating(const QByteArray& head, const QByteArray& unit, int count, int level = 9);
// A valid zlib stream of `raw`, then of `zeroMegabytes` megabytes of zero bytes: each megabyte
// compresses to about a kilobyte, so a few megabytes of file stand for gigabytes of zeros.
QByteArray DeflatedThenZeros(const QByteArray& raw, int zeroMegabytes);
// A file with the same pixels, whose image data goes on after the last row with that many
// megabytes of zeros.
QByteArray WithZerosAfterTheRows(const QByteArray& file, int zeroMegabytes);
// The file with `bytes` (rounded down to whole chunks) of empty private ancillary chunks, twelve
// bytes each: right after IHDR, where a decoder reads each of them before the image data, or
// right before IEND, where a decoder that stops after the last row never reads them.
QByteArray WithEmptyChunks(const QByteArray& file, qsizetype chunkBytes, bool afterTheImageData = false);

// A 16-bit RGBA PNG of side x side pixels of one translucent colour, made in a moment (each row
// after the first says "the same as above"): a legitimate picture whose 16-bit rows of the
// largest size take 512 MB whole.
QByteArray DeepPngOfOneColour(int side);

} // namespace PngChunks
