#include "tests/support/HeaderOnlyPictures.h"

#include "tests/support/PngChunks.h"

namespace HeaderOnlyPictures {
namespace {

void PutLittle(QByteArray& bytes, quint32 value, int width) {
    for (int i = 0; i < width; ++i)
        bytes += char((value >> (8 * i)) & 0xFF);
}

void PutBig16(QByteArray& bytes, int value) {
    bytes += char((value >> 8) & 0xFF);
    bytes += char(value & 0xFF);
}

QByteArray Bmp(int side, int bitsPerPixel, quint32 compression, int colours, int seed) {
    const quint32 offset = 14 + 40 + quint32(colours) * 4;
    QByteArray bytes("BM", 2);
    // The size the file would have with its rows.
    PutLittle(bytes, offset + quint32(side) * quint32(side) * quint32(bitsPerPixel) / 8, 4);
    PutLittle(bytes, 0, 4);
    PutLittle(bytes, offset, 4);
    PutLittle(bytes, 40, 4);
    PutLittle(bytes, quint32(side), 4);
    PutLittle(bytes, quint32(side), 4);
    PutLittle(bytes, 1, 2);
    PutLittle(bytes, quint32(bitsPerPixel), 2);
    PutLittle(bytes, compression, 4);
    PutLittle(bytes, 0, 4);
    PutLittle(bytes, 2835 + quint32(seed), 4);
    PutLittle(bytes, 2835, 4);
    PutLittle(bytes, quint32(colours), 4);
    PutLittle(bytes, 0, 4);
    for (int i = 0; i < colours; ++i)
        PutLittle(bytes, quint32(i * 0x010101 + seed) & 0xFFFFFF, 4);
    return bytes;
}

QByteArray Gif(int side, int seed) {
    QByteArray bytes("GIF89a", 6);
    PutLittle(bytes, quint32(side), 2);
    PutLittle(bytes, quint32(side), 2);
    // A global table of two colours.
    bytes += char(0x80);
    bytes += char(0);
    bytes += char(0);
    bytes += char(seed & 0xFF);
    bytes += char(0x20);
    bytes += char(0x40);
    bytes += QByteArray::fromHex("FFFFFF");
    // A graphic control block: the frame is to be put back (disposal 3) once shown.
    bytes += QByteArray::fromHex("21F904") + char(3 << 2) + QByteArray::fromHex("0A000000");
    // The frame over the whole screen, its code size 2, and no data at all.
    bytes += char(0x2C);
    PutLittle(bytes, 0, 2);
    PutLittle(bytes, 0, 2);
    PutLittle(bytes, quint32(side), 2);
    PutLittle(bytes, quint32(side), 2);
    bytes += char(0);
    bytes += char(2);
    bytes += char(0);
    bytes += char(0x3B);
    return bytes;
}

QByteArray Png(int side, bool interlaced, int seed) {
    using namespace PngChunks;
    // Its resolution tells one file from another.
    QByteArray resolution;
    PutBigEndian(resolution, 2835 + quint32(seed));
    PutBigEndian(resolution, 2835);
    resolution += char(1);
    return kSignature + Ihdr(quint32(side), quint32(side), 8, 2 + 4 * (seed % 2), 0, 0, interlaced ? 1 : 0) +
           Chunk("pHYs", resolution) + Chunk("IEND", {});
}

QByteArray JpegSegment(uchar marker, const QByteArray& data) {
    QByteArray segment;
    segment += char(0xFF);
    segment += char(marker);
    PutBig16(segment, int(data.size()) + 2);
    return segment + data;
}

// A progressive frame of three full-resolution components, with the tables its scans would use.
QByteArray Jpeg(int side, bool scanHeader, int seed) {
    QByteArray bytes = QByteArray::fromHex("FFD8");
    QByteArray quant(1, char(0));
    for (int i = 0; i < 64; ++i)
        quant += char(1 + (i + seed) % 50);
    bytes += JpegSegment(0xDB, quant);
    QByteArray frame(1, char(8));
    PutBig16(frame, side);
    PutBig16(frame, side);
    frame += char(3);
    for (int c = 1; c <= 3; ++c) {
        frame += char(c);
        frame += char(0x11);
        frame += char(0);
    }
    bytes += JpegSegment(0xC2, frame);
    // A DC table of one code, of one bit.
    QByteArray huffman(1, char(0x00));
    huffman += char(1);
    huffman += QByteArray(15, char(0));
    huffman += char(0);
    bytes += JpegSegment(0xC4, huffman);
    if (scanHeader) {
        // The first DC scan of the three components.
        QByteArray scan(1, char(3));
        for (int c = 1; c <= 3; ++c) {
            scan += char(c);
            scan += char(0x00);
        }
        scan += char(0);
        scan += char(0);
        scan += char(0);
        bytes += JpegSegment(0xDA, scan);
    }
    return bytes + QByteArray::fromHex("FFD9");
}

} // namespace

QByteArray HeaderOnly(TKind kind, int side, int seed) {
    switch (kind) {
    case TKind::Bmp32: return Bmp(side, 32, 0, 0, seed);
    case TKind::BmpRle8: return Bmp(side, 8, 1, 256, seed);
    case TKind::GifRestoring: return Gif(side, seed);
    case TKind::Png: return Png(side, false, seed);
    case TKind::PngInterlaced: return Png(side, true, seed);
    case TKind::JpegFrame: return Jpeg(side, false, seed);
    case TKind::JpegEmptyScan: return Jpeg(side, true, seed);
    }
    return {};
}

} // namespace HeaderOnlyPictures
