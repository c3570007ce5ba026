#pragma once

#include <QByteArray>
#include <QImage>

// Pictures for the tests of picture files: made here, never read from elsewhere.

// A picture of one colour.
QImage PlainPicture(QRgb colour, int width = 40, int height = 30);
// Pixels that do not compress away, so that the picture's data runs over many bytes and a cut
// falls inside it.
QImage NoisePicture(int width, int height);
// The PNG file of a picture.
QByteArray PngBytes(const QImage& image);
// A real PNG whose header claims another size, its checksum made right again so that the decoder
// believes it.
QByteArray PngClaiming(quint32 width, quint32 height);
// Whether two pictures hold the same pixels, whatever their formats.
bool SamePixels(const QImage& a, const QImage& b);
