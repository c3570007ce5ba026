#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>

// BMP files put together field by field in every form the picture reader takes (the OS/2 header,
// the Windows headers of 40 to 124 bytes, 1 to 32 bits a pixel, colour masks, run lengths), for
// the tests of the BMP decoder and the benchmarks: made here, never read from elsewhere.
namespace BmpFiles {

enum TCompression : quint32 { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3 };

// How a file stores its picture.
struct TBmpForm {
    quint32 infoSize = 40; // 12: the OS/2 header (16-bit sides, three-byte colours)
    int bits = 24;
    quint32 compression = kRgb;
    bool topDown = false;
    // Red, green, blue and alpha: in the header from 52 bytes on (alpha from 56), after a header
    // of 40 bytes (red, green and blue) when the compression is kBitFields.
    QList<quint32> masks;
    quint32 coloursUsed = 0; // the header's count of colours (0: the whole table of its bits)
};

// The file of a form: the file header, the info header, the masks, the colour table (`colours`:
// each colour as four bytes, three in the OS/2 form), then `data` from the offset the file header
// gives.
QByteArray BmpFile(const TBmpForm& form, QSize size, const QList<QRgb>& colours, const QByteArray& data);

// The bytes of a picture in a form: its rows bottom up (top down when the form says so), padded to
// four bytes; or its run lengths, row by row, each row ended by its end-of-line escape and the
// picture by the end-of-bitmap one (runs of equal pixels in encoded mode, stretches of differing
// ones in absolute mode). 1 to 8 bits a pixel take a picture of Format_Indexed8 and its table;
// more take its colours (16 bits through the form's masks, or five bits a channel). `rowEnds`, when
// given, gets where each row's bytes end in the data, in the order they are stored.
QByteArray BmpData(const QImage& picture, const TBmpForm& form, QList<qsizetype>* rowEnds = nullptr);
// The file of a picture in a form.
QByteArray BmpOf(const QImage& picture, const TBmpForm& form, QList<qsizetype>* rowEnds = nullptr);
// Where the pixel data of a file starts.
qsizetype BmpDataOffset(const QByteArray& bmp);

// The file of a picture's colours in 32 bits a pixel with an alpha mask (the header of 124 bytes),
// every pixel's alpha `alpha`.
QByteArray BmpOfOneAlpha(const QImage& picture, int alpha);

// An 8-bit run-length file of short runs: each row in runs of `run` pixels of colours that change
// from run to run (256 colours of noise), made as fast as its bytes are written. 8192 x 8000 in
// runs of 6 takes some 22 MB. With `fourBits`, a 4-bit run-length file of 16 colours.
QByteArray BmpOfShortRuns(QSize size, int run, bool fourBits = false);
// An 8-bit run-length file whose data is `jumps` jumps that go nowhere (four bytes each), then the
// end of the picture: it writes no pixel, which a run-length walk goes through them all to see.
QByteArray BmpOfEmptyJumps(QSize size, qsizetype jumps);

} // namespace BmpFiles
