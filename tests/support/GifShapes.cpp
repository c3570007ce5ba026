/*
 * Reads and rewrites GIF bytes at fixed offsets: byte 10 holds the screen's flags and global table
 * size, the table starts at 13, and a frame descriptor runs ten bytes from its 0x2C.
 * GifDescriptorAt walks past the table and any extensions, and the other edits locate themselves
 * from it. GifOfFrames instead builds a whole file, taking each frame's descriptor, table and data
 * from GifBytes.
 */
#include "tests/support/GifShapes.h"

#include "tests/support/TestPictures.h"

#include <algorithm>

namespace {
// A set top bit means a table of 2 << n colours of three bytes each, n being the low three bits: n
// = 7 gives 3 * 256 = 768 bytes.
int GlobalTableBytes(const QByteArray& gif) { return (uchar(gif[10]) & 0x80) ? 3 * (2 << (uchar(gif[10]) & 7)) : 0; }

void PutWordAt(QByteArray& gif, qsizetype at, int value) {
    gif[at] = char(value & 0xFF);
    gif[at + 1] = char((value >> 8) & 0xFF);
}

int WordAt(const QByteArray& gif, qsizetype at) { return uchar(gif[at]) | (uchar(gif[at + 1]) << 8); }
} // namespace

qsizetype GifDescriptorAt(const QByteArray& gif) {
    // Each extension is 0x21, a label, then sub-blocks each led by its length byte, up to a zero
    // one; the walk stops at the first other byte or at the end.
    qsizetype at = 13 + GlobalTableBytes(gif);
    while (at < gif.size() && gif[at] == char(0x21)) {
        at += 2;
        while (at < gif.size() && gif[at] != 0)
            at += 1 + uchar(gif[at]);
        ++at;
    }
    return at;
}

qsizetype GifDataAt(const QByteArray& gif) {
    const qsizetype descriptor = GifDescriptorAt(gif);
    const uchar flags = uchar(gif[descriptor + 9]);
    // Past the descriptor and any local table, the +1 skips the LZW minimum code size byte.
    return descriptor + 10 + ((flags & 0x80) ? 3 * (2 << (flags & 7)) : 0) + 1;
}

QByteArray GifWithLongComment(const QByteArray& gif, qsizetype bytes) {
    // Each block is a length of one and one byte: 5 bytes make two blocks, four bytes.
    const QByteArray block("\x01.", 2);
    QByteArray comment = QByteArray("\x21\xFE", 2) + block.repeated(bytes / block.size());
    comment += '\0';
    QByteArray longer = gif;
    return longer.insert(GifDescriptorAt(gif), comment);
}

QByteArray GifOfShape(QByteArray gif, TGifShape shape) {
    const qsizetype descriptor = GifDescriptorAt(gif);
    const int height = WordAt(gif, descriptor + 7);
    switch (shape) {
    case TGifShape::PixelsPastTheFrame:
        PutWordAt(gif, 8, height - 1);
        PutWordAt(gif, descriptor + 7, height - 1);
        break;
    case TGifShape::OtherControlBlock:
        gif.insert(descriptor, QByteArray("\x21\xF9\x05\x00\x00\x00\x00\x00\x00", 9));
        break;
    case TGifShape::UnendedControlBlock:
        gif.insert(descriptor, QByteArray("\x21\xF9\x04\x00\x00\x00\x00\x02\x00\x00\x00", 11));
        break;
    case TGifShape::SmallerFrameOwnTable: {
        PutWordAt(gif, 8, height + 1);
        PutWordAt(gif, descriptor + 3, 1);
        const int tableBytes = GlobalTableBytes(gif);
        const QByteArray table = gif.mid(13, tableBytes);
        const uchar bits = uchar(gif[10]) & 7;
        // The local table gets the global one's size bits; it is inserted before the global table
        // is removed, since that removal shifts the descriptor and would make descriptor + 10
        // wrong.
        gif[descriptor + 9] = char(uchar(gif[descriptor + 9]) | 0x80 | bits);
        gif.insert(descriptor + 10, table);
        gif.remove(13, tableBytes);
        gif[10] = char(uchar(gif[10]) & 0x7F);
        break;
    }
    case TGifShape::RestoresTheScreen:
        // Disposal 3: what the frame covers is put back as it was before it.
        gif.insert(descriptor, QByteArray("\x21\xF9\x04\x0C\x00\x00\x00\x00", 8));
        break;
    case TGifShape::OffItsScreen:
        PutWordAt(gif, descriptor + 1, 1);
        PutWordAt(gif, descriptor + 3, 1);
        break;
    case TGifShape::NoColourTable:
        gif.remove(13, GlobalTableBytes(gif));
        gif[10] = char(uchar(gif[10]) & 0x7F);
        break;
    case TGifShape::ColourBeyondTable: {
        const int tableBytes = GlobalTableBytes(gif);
        gif.remove(13 + tableBytes / 2, tableBytes / 2);
        // Decrementing the size bits halves the table: 0xF7 becomes 0xF6, and 768 bytes become
        // 384.
        gif[10] = char(uchar(gif[10]) - 1);
        break;
    }
    }
    return gif;
}

QByteArray GifOfFrames(QSize screen, const QList<TGifFrame>& frames, const QList<QRgb>& global, int background) {
    int tableBits = 0;
    // The smallest n whose 2 << n entries hold every colour: five colours give n = 2, a table of
    // eight padded with black.
    while (!global.isEmpty() && (2 << tableBits) < global.size())
        ++tableBits;
    QByteArray gif("GIF89a");
    gif += QByteArray(7, '\0');
    PutWordAt(gif, 6, screen.width());
    PutWordAt(gif, 8, screen.height());
    gif[10] = char(global.isEmpty() ? 0x70 : 0x80 | 0x70 | tableBits);
    gif[11] = char(background);
    for (int i = 0; !global.isEmpty() && i < (2 << tableBits); ++i) {
        const QRgb colour = i < global.size() ? global[i] : qRgb(0, 0, 0);
        gif += char(qRed(colour));
        gif += char(qGreen(colour));
        gif += char(qBlue(colour));
    }
    for (const TGifFrame& frame : frames) {
        if (frame.transparent >= 0 || frame.disposal != 0 || frame.delay != 0) {
            gif += QByteArray("\x21\xF9\x04", 3);
            // Disposal goes in bits 2 to 4 and the transparency flag in bit 0, then the delay low
            // byte first.
            gif += char((frame.disposal << 2) | (frame.transparent >= 0 ? 1 : 0));
            gif += char(frame.delay & 0xFF);
            gif += char(frame.delay >> 8);
            gif += char(std::max(frame.transparent, 0));
            gif += char(0);
        }
        TGifOptions own;
        own.localTable = true;
        own.at = frame.at;
        own.trailer = false;
        // The frame's own file with no table of the file's: its descriptor right after the screen.
        gif += GifBytes(frame.picture, own).mid(13);
    }
    return gif + char(0x3B);
}
