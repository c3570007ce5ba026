#include "tests/support/TestPictures.h"

#include <QBuffer>

namespace {
quint32 Crc32(const QByteArray& bytes) {
    quint32 crc = 0xFFFFFFFFu;
    for (char c : bytes) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void PutBigEndian(QByteArray& bytes, int at, quint32 value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((value >> (24 - 8 * i)) & 0xFF);
}
} // namespace

QImage PlainPicture(QRgb colour, int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

QImage NoisePicture(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    quint32 seed = 1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            seed = seed * 1664525u + 1013904223u;
            image.setPixel(x, y, seed | 0xFF000000u);
        }
    return image;
}

QByteArray PngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray PngClaiming(quint32 width, quint32 height) {
    QByteArray bytes = PngBytes(NoisePicture(8, 8));
    constexpr int ihdrType = 12, ihdrData = 16, ihdrCrc = 29;
    PutBigEndian(bytes, ihdrData, width);
    PutBigEndian(bytes, ihdrData + 4, height);
    PutBigEndian(bytes, ihdrCrc, Crc32(bytes.mid(ihdrType, 4 + 13)));
    return bytes;
}

bool SamePixels(const QImage& a, const QImage& b) {
    return a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}
