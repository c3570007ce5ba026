#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

class QTemporaryDir;

// Pictures for the tests of picture files: made here, never read from elsewhere.

// A picture of one colour.
QImage PlainPicture(QRgb colour, int width = 40, int height = 30);
// Pixels that do not compress away, so that the picture's data runs over many bytes and a cut
// falls inside it.
QImage NoisePicture(int width, int height);
// The PNG file of a picture.
QByteArray PngBytes(const QImage& image);
// How a JPEG stores its two colour components: at half the picture's width and height (4:2:0, all
// that Qt's writer writes), or at its full size (4:4:4, twice the coefficients of the other).
enum class TJpegChroma { Halved, Full };
// A picture as a file of the format Qt's writers name so ("PNG", "JPEG", "BMP", ...): at a quality
// (-1: the writer's own), progressive where the format has it. A JPEG of full chroma is written by
// the JPEG library itself. Empty when the writer fails.
QByteArray EncodedPicture(const QImage& image, const char* format, int quality = -1, bool progressive = false,
                          TJpegChroma chroma = TJpegChroma::Halved);
// A real PNG whose header claims another size, its checksum made right again so that the decoder
// believes it.
QByteArray PngClaiming(quint32 width, quint32 height);
// How a GIF file of a picture is written.
struct TGifOptions {
    QSize screen;              // the logical screen; the picture's size when empty
    QPoint at;                 // where the picture lies on the screen
    bool interlaced = false;   // rows in four passes
    bool localTable = false;   // the colours in the picture's own table instead of the file's
    int transparent = -1;      // the transparent colour's index, none when negative
    int background = 0;        // the background colour's index
    bool clearWhenFull = true; // a full code table starts afresh; else it is kept to the end
    bool trailer = true;       // the file ends in its trailer
};
// A GIF file of a picture of eight bits a pixel (Format_Indexed8, at most 256 colours), its data
// compressed as GIF writers do, with the table sizes and code widths they use.
QByteArray GifBytes(const QImage& picture, const TGifOptions& options = {});
// A GIF of two frames, an animation's: the picture shown for a while, then a frame of another
// colour over all of it.
QByteArray GifOfTwoFrames(const QImage& picture);
// A GIF file of a picture of eight bits a pixel whose every pixel is a code of its own, the code
// table started afresh before its codes grow wider: how the simplest writers store a picture, and
// the most codes a pixel for a decoder. Made as fast as its bytes are written, for pictures of the
// largest size (with 16 colours, 8192 x 8000 pixels take some 44 MB).
QByteArray GifOfPixelCodes(const QImage& picture);
// Pixels of few colours that compress well in places and badly elsewhere, so that a GIF's code
// table fills and starts afresh several times.
QImage IndexedNoisePicture(int width, int height, int colours);

// A photograph's kind of picture: broad smooth shapes under a grain of `grain` levels (a power of
// two), which JPEG keeps in a few bits a pixel (a 12 MP phone photo in some 3 MB); each seed gives
// a picture of its own.
QImage PhotoPicture(QSize size, int seed, int grain = 16);
// Writes `bytes` into the file `name` of `dir` and gives its path; a write that fails ends the
// test program.
QString WriteTestFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes);

// Whether two pictures hold the same pixels, whatever their formats.
bool SamePixels(const QImage& a, const QImage& b);

// A GIF whose logical screen (side x side) is far larger than its one-pixel frame: a few dozen
// bytes that decode into the whole screen. Each seed gives other colours.
QByteArray GifScreenPastItsFrame(int side, int seed = 0);
// An icon file (ICO) whose one entry, announced 16 x 16, holds a PNG file.
QByteArray IconHoldingPng(const QByteArray& png);
