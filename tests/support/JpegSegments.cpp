/*
 * Walks JPEG bytes marker by marker and rebuilds files around the segments found. ScanChunk finds
 * a scan through Markers, WithScanRepeated copies it in place, and JpegOfManyScans applies that to
 * a progressive file from QImageWriter; the rest insert segments after the start-of-image marker
 * or build EXIF data.
 */
#include "tests/support/JpegSegments.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <algorithm>

namespace JpegSegments {

// Where each marker of a file starts (FF and its code), its scans' data passed over.
QList<qsizetype> Markers(const QByteArray& bytes) {
    QList<qsizetype> at;
    const auto* b = reinterpret_cast<const uchar*>(bytes.constData());
    qsizetype i = 2;
    while (i + 1 < bytes.size()) {
        // Skips non-marker bytes: a stuffed 0xFF before 0x00, fill 0xFF bytes, and restart markers
        // D0 to D7, which carry no length.
        if (b[i] != 0xFF || b[i + 1] == 0 || b[i + 1] == 0xFF || (b[i + 1] >= 0xD0 && b[i + 1] <= 0xD7)) {
            ++i;
            continue;
        }
        at.append(i);
        if (b[i + 1] == 0xD9 || i + 3 >= bytes.size())
            break;
        // The length counts its own two bytes: a segment at 100 of length 16 puts the next at 118.
        // After a scan header this lands on its data, walked byte by byte.
        i += 2 + ((b[i + 2] << 8) | b[i + 3]);
    }
    return at;
}

// Where the file's markers of one code start.
QList<qsizetype> MarkersOf(const QByteArray& bytes, uchar code) {
    QList<qsizetype> found;
    for (qsizetype at : Markers(bytes))
        if (uchar(bytes[at + 1]) == code)
            found.append(at);
    return found;
}

qsizetype EndOfSegment(const QByteArray& bytes, qsizetype at) {
    return at + 2 + ((uchar(bytes[at + 2]) << 8) | uchar(bytes[at + 3]));
}

// A scan of a progressive file (the table segment before it included), as it lies in the file.
QByteArray ScanChunk(const QByteArray& bytes, int index) {
    const QList<qsizetype> markers = Markers(bytes);
    int seen = 0;
    for (qsizetype i = 0; i < markers.size(); ++i) {
        if (uchar(bytes[markers[i] + 1]) != 0xDA || seen++ != index)
            continue;
        // A Huffman table segment right before the scan is taken with it; the chunk ends at the
        // next marker, so restart markers are kept inside it.
        const qsizetype start = i > 0 && uchar(bytes[markers[i - 1] + 1]) == 0xC4 ? markers[i - 1] : markers[i];
        const qsizetype end = i + 1 < markers.size() ? markers[i + 1] : bytes.size();
        return bytes.mid(start, end - start);
    }
    return {};
}

QByteArray WithScanRepeated(const QByteArray& bytes, int index, int copies) {
    const QByteArray chunk = ScanChunk(bytes, index);
    if (chunk.isEmpty())
        return {};
    const qsizetype after = bytes.indexOf(chunk) + chunk.size();
    QByteArray many = bytes.left(after);
    many.reserve(bytes.size() + chunk.size() * copies);
    for (int i = 0; i < copies; ++i)
        many += chunk;
    return many + bytes.mid(after);
}

QByteArray JpegOfManyScans(int side, int scans, int seed) {
    QImage grey(side, side, QImage::Format_Grayscale8);
    grey.fill(uchar(100 + seed % 100));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    // A failed write gives an empty array. The copies make up the encoder's scans to `scans` in
    // all, or zero when it already wrote that many.
    if (!writer.write(grey))
        return {};
    // The second scan (the first of the low coefficients) comes again and again.
    return WithScanRepeated(bytes, 1, std::max(scans - int(MarkersOf(bytes, 0xDA).size()), 0));
}

QByteArray WithEmptyComments(const QByteArray& bytes, qsizetype commentBytes) {
    const QByteArray comment("\xFF\xFE\x00\x02", 4);
    // Each comment is FF FE and a length of 2 with no text: 10 bytes give two of them, eight
    // bytes.
    return bytes.left(2) + comment.repeated(commentBytes / comment.size()) + bytes.mid(2);
}

QByteArray Exif(bool bigEndian, const std::vector<std::array<quint32, 4>>& entries, quint32 directoryAt) {
    QByteArray tiff;
    const auto u16 = [&](quint32 v) {
        const char high = char((v >> 8) & 0xFF), low = char(v & 0xFF);
        tiff += bigEndian ? high : low;
        tiff += bigEndian ? low : high;
    };
    const auto u32 = [&](quint32 v) {
        if (bigEndian) {
            u16(v >> 16);
            u16(v & 0xFFFF);
        } else {
            u16(v & 0xFFFF);
            u16(v >> 16);
        }
    };
    tiff += bigEndian ? "MM" : "II";
    u16(42);
    // The directory is always written right after the eight-byte header; only the default 8 points
    // at it.
    u32(directoryAt);
    u16(quint32(entries.size()));
    for (const auto& [tag, type, count, value] : entries) {
        u16(tag);
        u16(type);
        u32(count);
        // A type-3 value takes two bytes, left in the four-byte field and padded with zero.
        if (type == 3) {
            u16(value);
            u16(0);
        } else {
            u32(value);
        }
    }
    u32(0);
    return QByteArray("Exif\0\0", 6) + tiff;
}

QByteArray Orientation(int orientation, bool bigEndian) {
    return Exif(bigEndian, {{0x010F, 2, 1, 0}, {0x0112, 3, 1, quint32(orientation)}});
}

QByteArray WithApp1(const QByteArray& bytes, const QByteArray& data) {
    // The length counts itself: 30 bytes of data give 00 20.
    const qsizetype length = data.size() + 2;
    QByteArray segment("\xFF\xE1", 2);
    segment += char((length >> 8) & 0xFF);
    segment += char(length & 0xFF);
    return bytes.left(2) + segment + data + bytes.mid(2);
}

} // namespace JpegSegments
