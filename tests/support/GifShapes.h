#pragma once

#include <QByteArray>

// GIF files of the shapes a decoder meets besides the usual one frame over its screen, made from a
// file that GifBytes or GifOfPixelCodes wrote (a global colour table, one frame over the screen, no
// extension) by changing its bytes: each of them as large as the picture it starts from, up to the
// largest size.
enum class TGifShape {
    // The frame and the screen a row shorter than the frame's data.
    PixelsPastTheFrame,
    // A graphic control extension of five bytes before the frame.
    OtherControlBlock,
    // A graphic control extension of four bytes and a further block before its terminator.
    UnendedControlBlock,
    // The screen a row taller, the frame below its top row, the colours in the frame's own table.
    SmallerFrameOwnTable,
    // A graphic control extension that asks for the screen to be put back after the frame.
    RestoresTheScreen,
    // The frame a row and a column down and right of the screen's corner: its last row and
    // column off the screen.
    OffItsScreen,
    // No colour table at all, neither the file's nor the frame's.
    NoColourTable,
    // A colour table of half the colours the pixels name.
    ColourBeyondTable,
};
QByteArray GifOfShape(QByteArray gif, TGifShape shape);

// Where the first frame's descriptor (its 0x2C) lies, past the global table and the extensions.
qsizetype GifDescriptorAt(const QByteArray& gif);
// Where the first frame's LZW data begins: the length of its first block.
qsizetype GifDataAt(const QByteArray& gif);
