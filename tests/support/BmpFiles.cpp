/*
 * Builds BMP files in memory for tests. BmpData turns an image into pixel rows, either
 * uncompressed (indexed, 24-bit or mask-packed) or run-length coded. BmpFile wraps given pixel
 * bytes in a file header, an info header and a palette. BmpOf joins the two. The other builders
 * write pixel streams directly for particular cases: one alpha value, short runs, or only empty
 * jumps. BmpDataOffset reads back where the pixels start.
 */
#include "tests/support/BmpFiles.h"

#include <QColor>

#include <algorithm>
#include <bit>

namespace BmpFiles {
namespace {

// Writes the low byte first, so both writers give little-endian fields; Put32 writes its low half
// before its high half.
void Put16(QByteArray& bytes, quint32 value) {
    bytes += char(value & 0xFF);
    bytes += char((value >> 8) & 0xFF);
}

void Put32(QByteArray& bytes, quint32 value) {
    Put16(bytes, value & 0xFFFF);
    Put16(bytes, value >> 16);
}

// Masks given in the form are used only with bitfield compression. Otherwise 16 bits gets the
// five-bits-per-channel masks and every other depth gets the eight-bit ones.
QList<quint32> MasksOf(const TBmpForm& form) {
    if (form.compression == kBitFields && !form.masks.isEmpty())
        return form.masks;
    if (form.bits == 16)
        return {0x7C00, 0x03E0, 0x001F};
    return {0x00FF0000, 0x0000FF00, 0x000000FF};
}

// A channel of eight bits in the bits of its mask.
quint32 Masked(int channel, quint32 mask) {
    if (mask == 0)
        return 0;
    const int shift = std::countr_zero(mask);
    const int bits = std::bit_width(mask >> shift);
    const quint32 value = bits >= 8 ? quint32(channel) << (bits - 8) : quint32(channel) >> (8 - bits);
    return (value << shift) & mask;
}

// The rows of a picture in the order a form stores them.
QList<int> StoredRows(int height, bool topDown) {
    QList<int> rows;
    for (int i = 0; i < height; ++i)
        rows.append(topDown ? i : height - 1 - i);
    return rows;
}

// One row of pixel indices in run lengths (without its ending escape).
QByteArray RunLengths(const uchar* pixels, int width, bool fourBits) {
    QByteArray out;
    int x = 0;
    const auto sameFrom = [&](int at) {
        int n = 1;
        while (at + n < width && n < 255 && pixels[at + n] == pixels[at])
            ++n;
        return n;
    };
    while (x < width) {
        const int same = sameFrom(x);
        if (same >= 3 || width - x < 3) {
            const int n = same >= 3 ? same : 1;
            out += char(n);
            out += char(fourBits ? (pixels[x] << 4) | pixels[x] : pixels[x]);
            x += n;
            continue;
        }
        // A stretch of differing pixels, up to the next run of three.
        int end = x;
        // The stretch ends where a run of three starts, at the row's end, or at 255 pixels.
        while (end < width && end - x < 255 && sameFrom(end) < 3)
            ++end;
        const int n = end - x;
        // A zero byte followed by a count below three would read as an escape, so stretches of one
        // or two pixels go out as runs of one.
        if (n < 3) {
            for (int i = 0; i < n; ++i) {
                out += char(1);
                out += char(fourBits ? pixels[x + i] << 4 : pixels[x + i]);
            }
            x = end;
            continue;
        }
        out += char(0);
        out += char(n);
        QByteArray literal;
        // Four-bit pixels are packed two to a byte, with the first pixel in the high nibble.
        for (int i = 0; i < n; ++i) {
            if (!fourBits)
                literal += char(pixels[x + i]);
            else if (i % 2 == 0)
                literal += char(pixels[x + i] << 4);
            else
                literal[literal.size() - 1] = char(literal.back() | pixels[x + i]);
        }
        // Absolute runs are padded to an even byte count.
        if (literal.size() % 2 != 0)
            literal += char(0);
        out += literal;
        x = end;
    }
    return out;
}

} // namespace

// A 12-byte info header selects the older layout, with 16-bit size fields and three-byte palette
// entries. A 40-byte header with bitfields has its three masks written after it. For a 40-byte
// header with 256 colours and no masks, offset = 14 + 40 + 1024 = 1078.
QByteArray BmpFile(const TBmpForm& form, QSize size, const QList<QRgb>& colours, const QByteArray& data) {
    const bool os2 = form.infoSize == 12;
    const bool masksAfter = form.infoSize == 40 && form.compression == kBitFields;
    const quint32 offset = 14 + form.infoSize + (masksAfter ? 12 : 0) + quint32(colours.size()) * (os2 ? 3 : 4);
    QByteArray bytes("BM");
    Put32(bytes, offset + quint32(data.size()));
    Put32(bytes, 0);
    Put32(bytes, offset);
    Put32(bytes, form.infoSize);
    // A negative height marks top-down rows.
    const int height = form.topDown ? -size.height() : size.height();
    if (os2) {
        Put16(bytes, quint32(size.width()));
        Put16(bytes, quint32(height));
        Put16(bytes, 1);
        Put16(bytes, quint32(form.bits));
    } else {
        Put32(bytes, quint32(size.width()));
        Put32(bytes, quint32(height));
        Put16(bytes, 1);
        Put16(bytes, quint32(form.bits));
        Put32(bytes, form.compression);
        // The image-size field is the length of the given data, whether it is compressed or not.
        Put32(bytes, quint32(data.size()));
        Put32(bytes, 2835);
        Put32(bytes, 2835);
        Put32(bytes, form.coloursUsed);
        Put32(bytes, 0);
        const QList<quint32> masks = form.masks;
        // Headers longer than 40 bytes take up to four masks in bytes 40 to 55, and zeros in the
        // rest. The resize then makes the header exactly infoSize bytes long.
        for (quint32 at = 40, i = 0; at < form.infoSize; at += 4, ++i)
            Put32(bytes, at < 56 && i < quint32(masks.size()) ? masks[i] : 0);
        bytes.resize(14 + form.infoSize);
    }
    if (masksAfter)
        for (int i = 0; i < 3; ++i)
            Put32(bytes, i < form.masks.size() ? form.masks[i] : 0);
    // Palette entries go out blue, green, red, with a fourth zero byte except in the older layout.
    for (const QRgb colour : colours) {
        bytes += char(qBlue(colour));
        bytes += char(qGreen(colour));
        bytes += char(qRed(colour));
        if (!os2)
            bytes += char(0);
    }
    return bytes + data;
}

// Images at eight bits or fewer are converted to an eight-bit index image, and all others to
// ARGB32. When rowEnds is given, it receives the data length after each stored row.
QByteArray BmpData(const QImage& source, const TBmpForm& form, QList<qsizetype>* rowEnds) {
    const bool indexed = form.bits <= 8;
    const QImage picture =
        indexed ? source.convertToFormat(QImage::Format_Indexed8) : source.convertToFormat(QImage::Format_ARGB32);
    const int w = picture.width();
    const QList<int> rows = StoredRows(picture.height(), form.topDown);
    QByteArray data;
    if (rowEnds)
        rowEnds->clear();
    if (form.compression == kRle8 || form.compression == kRle4) {
        for (qsizetype i = 0; i < rows.size(); ++i) {
            data += RunLengths(picture.constScanLine(rows[i]), w, form.compression == kRle4);
            // Each coded row ends with the escape 0, 0; the last row ends with 0, 1 instead.
            data += char(0);
            data += char(i + 1 == rows.size() ? 1 : 0);
            if (rowEnds)
                rowEnds->append(data.size());
        }
        return data;
    }
    // Rows are padded to a multiple of four bytes; width 3 at 24 bits gives (72 + 31) / 32 * 4 =
    // 12.
    const qsizetype rowBytes = (qsizetype(w) * form.bits + 31) / 32 * 4;
    const QList<quint32> masks = MasksOf(form);
    for (const int y : rows) {
        QByteArray row(rowBytes, '\0');
        auto* out = reinterpret_cast<uchar*>(row.data());
        for (int x = 0; x < w; ++x) {
            if (indexed) {
                const int index = picture.constScanLine(y)[x];
                const int bit = x * form.bits;
                // Indices fill each byte from the high bits down. At four bits, x = 1 sits at bit
                // 4 and is shifted by 8 - 4 - 4 = 0, so it lands in the low nibble.
                out[bit / 8] |= uchar(index << (8 - form.bits - bit % 8));
                continue;
            }
            const QRgb c = reinterpret_cast<const QRgb*>(picture.constScanLine(y))[x];
            if (form.bits == 24) {
                out[x * 3] = uchar(qBlue(c));
                out[x * 3 + 1] = uchar(qGreen(c));
                out[x * 3 + 2] = uchar(qRed(c));
                continue;
            }
            quint32 value =
                Masked(qRed(c), masks.value(0)) | Masked(qGreen(c), masks.value(1)) | Masked(qBlue(c), masks.value(2));
            // Plain 32-bit rows carry alpha in the top byte. Otherwise alpha uses a fourth mask,
            // and with no fourth mask, masks.value(3) is 0 and alpha is dropped.
            if (form.bits == 32 && form.compression == kRgb)
                value |= quint32(qAlpha(c)) << 24;
            else
                value |= Masked(qAlpha(c), masks.value(3));
            // The packed value is written low byte first, bits / 8 bytes per pixel.
            for (int i = 0; i < form.bits / 8; ++i)
                out[x * form.bits / 8 + i] = uchar(value >> (8 * i));
        }
        data += row;
        if (rowEnds)
            rowEnds->append(data.size());
    }
    return data;
}

// Sets every pixel's alpha to the low eight bits of alpha, then writes 32-bit bitfields with a
// 124-byte header and alpha in the top byte.
QByteArray BmpOfOneAlpha(const QImage& picture, int alpha) {
    QImage coloured = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < coloured.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(coloured.scanLine(y));
        for (int x = 0; x < coloured.width(); ++x)
            line[x] = (line[x] & 0x00FFFFFFu) | QRgb(alpha & 0xFF) << 24;
    }
    TBmpForm form;
    form.bits = 32;
    form.compression = kBitFields;
    form.infoSize = 124;
    form.masks = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
    return BmpOf(coloured, form);
}

// The palette is the index image's colour table, cut or padded with black to coloursUsed, or to 2
// to the power of bits when coloursUsed is 0.
QByteArray BmpOf(const QImage& picture, const TBmpForm& form, QList<qsizetype>* rowEnds) {
    QList<QRgb> colours;
    if (form.bits <= 8) {
        colours = picture.convertToFormat(QImage::Format_Indexed8).colorTable();
        colours.resize(form.coloursUsed != 0 ? qsizetype(form.coloursUsed) : qsizetype(1) << form.bits, qRgb(0, 0, 0));
    }
    return BmpFile(form, picture.size(), colours, BmpData(picture, form, rowEnds));
}

// Reads the little-endian pixel-data offset that BmpFile writes at byte 10.
qsizetype BmpDataOffset(const QByteArray& bmp) {
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | quint8(bmp[10 + i]);
    return qsizetype(value);
}

// A fixed seed makes the palette and the indices the same on every call; each value is the top
// eight bits of a linear congruential step. Rows are cut into runs of run pixels, with the last
// one shorter: width 10 with run 4 gives 4, 4, 2.
QByteArray BmpOfShortRuns(QSize size, int run, bool fourBits) {
    quint32 seed = 11;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 24;
    };
    QList<QRgb> colours;
    for (int i = 0; i < (fourBits ? 16 : 256); ++i)
        colours.append(qRgb(int(next()), int(next()), int(next())));
    const int w = size.width(), h = size.height();
    QByteArray data;
    data.reserve(qsizetype(h) * (w / run + 2) * 2);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; x += run) {
            const int index = int(next() & (fourBits ? 0x0F : 0xFF));
            data += char(std::min(run, w - x));
            data += char(fourBits ? (index << 4) | index : index);
        }
        data += char(0);
        data += char(y + 1 == h ? 1 : 0);
    }
    TBmpForm form;
    form.bits = fourBits ? 4 : 8;
    form.compression = fourBits ? kRle4 : kRle8;
    return BmpFile(form, size, colours, data);
}

QByteArray BmpOfEmptyJumps(QSize size, qsizetype jumps) {
    // Each 0, 2, 0, 0 is a delta escape that moves by zero, repeated jumps times. The closing 0, 1
    // ends the picture, so no pixel is ever written.
    const QByteArray data = QByteArray("\0\2\0\0", 4).repeated(jumps) + QByteArray("\0\1", 2);
    TBmpForm form;
    form.bits = 8;
    form.compression = kRle8;
    return BmpFile(form, size, QList<QRgb>(256, qRgb(10, 20, 30)), data);
}

} // namespace BmpFiles
