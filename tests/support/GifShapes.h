#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QSize>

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
// The file with a comment of `bytes` (rounded down to whole blocks) before its first frame, in
// blocks of one byte: millions of them for a walk to the frame to go through one by one.
QByteArray GifWithLongComment(const QByteArray& gif, qsizetype bytes);

// A frame of a GIF of several: its picture (eight bits a pixel), written with a colour table of
// its own, where it lies on the screen, and what its graphic control extension says (none when
// it says nothing: no transparent colour, no disposal, no delay).
struct TGifFrame {
    QImage picture;
    QPoint at;
    int transparent = -1;
    int disposal = 0; // 2: its rectangle back to the background after it, 3: back as it was
    int delay = 0;    // hundredths of a second
};
// A GIF file of frames one after another on a screen, with the file's own colour table and
// background colour where one is given; its end marker after the last frame.
QByteArray GifOfFrames(QSize screen, const QList<TGifFrame>& frames, const QList<QRgb>& global = {},
                       int background = 0);
