/*
 * Builds test pictures and picture files in memory. It makes images from seeded generators,
 * encodes them as PNG and JPEG, and assembles GIF, PNG and ICO bytes by hand so that each header
 * field, table and code width is set exactly. GifBytes lays out the header, colour tables and row
 * order, then hands the indices to GifLzw, whose codes TGifCodeWriter packs into data sub-blocks.
 * GifOfPixelCodes packs its own codes in one pass for speed. PngClaiming rewrites a real PNG's
 * header and recomputes its checksum with Crc32. The generators start from fixed seeds on each
 * call, so equal arguments give equal pixels.
 */
#include "tests/support/TestPictures.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace {
// The bitwise CRC-32 that PNG chunks carry: it starts at all ones and is inverted at the end. 0u -
// (crc & 1u) is all ones only when the low bit is set, so the polynomial is XORed in just then.
quint32 Crc32(const QByteArray& bytes) {
    quint32 crc = 0xFFFFFFFFu;
    for (char c : bytes) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Writes the low 16 bits of value, low byte first, as GIF and ICO fields are stored.
void PutWord(QByteArray& bytes, int value) {
    bytes += char(value & 0xFF);
    bytes += char((value >> 8) & 0xFF);
}

// Codes packed from the lowest bit up, into data blocks of at most 255 bytes.
class TGifCodeWriter {
public:
    // Puts the code above the bits still pending and moves out each whole byte, lowest first; at
    // most 7 bits stay pending, so a 12-bit code fits the 32-bit buffer.
    void Put(int code, int bits) {
        m_bits |= quint32(code) << m_count;
        m_count += bits;
        while (m_count >= 8) {
            m_data += char(m_bits & 0xFF);
            m_bits >>= 8;
            m_count -= 8;
        }
    }
    // Flushes a last partial byte, then splits the data into sub-blocks led by their lengths and
    // closes with a zero-length block; 600 bytes become blocks of 255, 255 and 90.
    QByteArray Blocks() {
        if (m_count > 0)
            m_data += char(m_bits & 0xFF);
        QByteArray blocks;
        for (qsizetype at = 0; at < m_data.size(); at += 255) {
            const QByteArray block = m_data.mid(at, 255);
            blocks += char(block.size());
            blocks += block;
        }
        return blocks + char(0);
    }

private:
    QByteArray m_data;
    quint32 m_bits = 0;
    int m_count = 0;
};

// The LZW data of the pixels, as the decoder reads it: each code as wide as the decoder's table
// needs at the time the decoder reads it.
QByteArray GifLzw(const std::vector<uchar>& pixels, int minimumCodeSize, bool clearWhenFull) {
    const int clear = 1 << minimumCodeSize, end = clear + 1;
    // Maps a prefix code and the next pixel to the code of their string, with -1 where there is
    // none yet; 4096 by 256 entries cover every 12-bit code and every index.
    std::vector<qint16> table(size_t(4096) * 256, -1);
    TGifCodeWriter out;
    // With minimumCodeSize 2, clear is 4, end is 5, the first free code is 6, and codes start 3
    // bits wide.
    int bits = minimumCodeSize + 1, next = clear + 2;
    const auto restart = [&] {
        std::fill(table.begin(), table.end(), qint16(-1));
        bits = minimumCodeSize + 1;
        next = clear + 2;
    };
    out.Put(clear, bits);
    int current = pixels.front();
    for (size_t i = 1; i < pixels.size(); ++i) {
        const int pixel = pixels[i];
        // If the current string plus this pixel is already known, the string grows and nothing is
        // written yet.
        const qint16 known = table[size_t(current) * 256 + size_t(pixel)];
        if (known >= 0) {
            current = known;
            continue;
        }
        out.Put(current, bits);
        // Once 4096 codes exist, no entry is added; without clearWhenFull the full table is kept
        // to the end.
        if (next < 4096) {
            table[size_t(current) * 256 + size_t(pixel)] = qint16(next++);
            // The width grows when next passes what it can hold: at 3 bits, the entry that makes
            // next 9 switches to 4 bits, up to 12.
            if (next > (1 << bits) && bits < 12)
                ++bits;
        }
        // The clear goes out at the current width, 12 bits, before restart resets the width and
        // next.
        if (next == 4096 && clearWhenFull) {
            out.Put(clear, bits);
            restart();
        }
        current = pixel;
    }
    out.Put(current, bits);
    // The decoder makes one more entry before it reads the end.
    if (next < 4096 && next + 1 > (1 << bits) && bits < 12)
        ++bits;
    out.Put(end, bits);
    return char(minimumCodeSize) + out.Blocks();
}

// Overwrites 4 bytes at the offset with the value, most significant byte first.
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
    // The fixed seed makes every call give the same pixels; each linear congruential step, forced
    // opaque, becomes a pixel.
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
    // After PNG's 8-byte signature and IHDR's 4-byte length, the chunk type sits at 12, its 13
    // data bytes (width first) at 16, and its CRC at 16 + 13 = 29.
    constexpr int ihdrType = 12, ihdrData = 16, ihdrCrc = 29;
    PutBigEndian(bytes, ihdrData, width);
    PutBigEndian(bytes, ihdrData + 4, height);
    // The CRC covers the type and the data, 4 + 13 bytes, but not the length.
    PutBigEndian(bytes, ihdrCrc, Crc32(bytes.mid(ihdrType, 4 + 13)));
    return bytes;
}

bool SamePixels(const QImage& a, const QImage& b) {
    // QImage equality compares the format as well as the pixels, so both images are brought to
    // ARGB32 first.
    return a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

QByteArray GifBytes(const QImage& picture, const TGifOptions& options) {
    const QList<QRgb> colours = picture.colorTable();
    int tableBits = 1;
    // tableBits becomes the smallest n, at least 1, whose 2^n entries cover the colours: 2 colours
    // give 1, 4 give 2, 16 give 4 and 17 give 5.
    while ((2 << (tableBits - 1)) < colours.size())
        ++tableBits;
    QByteArray table;
    // The table is padded with black to 2^tableBits entries, since the packed size field can only
    // name powers of two.
    for (int i = 0; i < (2 << (tableBits - 1)); ++i) {
        const QRgb c = i < colours.size() ? colours[i] : qRgb(0, 0, 0);
        table += char(qRed(c));
        table += char(qGreen(c));
        table += char(qBlue(c));
    }
    const QSize screen = options.screen.isEmpty() ? picture.size() : options.screen;
    QByteArray bytes("GIF89a");
    PutWord(bytes, screen.width());
    PutWord(bytes, screen.height());
    bytes += char((options.localTable ? 0 : 0x80) | 0x70 | (tableBits - 1));
    bytes += char(options.background);
    bytes += char(0);
    if (!options.localTable)
        bytes += table;
    // The transparent index goes in an extension placed ahead of the image descriptor it applies
    // to.
    if (options.transparent >= 0)
        bytes += QByteArray("\x21\xF9\x04\x01\x00\x00", 6) + char(options.transparent) + char(0);
    bytes += char(0x2C);
    PutWord(bytes, options.at.x());
    PutWord(bytes, options.at.y());
    PutWord(bytes, picture.width());
    PutWord(bytes, picture.height());
    bytes += char((options.localTable ? 0x80 | (tableBits - 1) : 0) | (options.interlaced ? 0x40 : 0));
    if (options.localTable)
        bytes += table;
    std::vector<int> rows;
    if (options.interlaced) {
        // The four interlace passes take every 8th row from 0, every 8th from 4, every 4th from 2,
        // then every 2nd from 1: 8 rows come out as 0, 4, 2, 6, 1, 3, 5, 7.
        for (const auto& [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
            for (int y = start; y < picture.height(); y += step)
                rows.push_back(y);
    } else {
        for (int y = 0; y < picture.height(); ++y)
            rows.push_back(y);
    }
    std::vector<uchar> pixels;
    // Only the first width bytes of each scan line are taken, leaving out the line's padding.
    for (int y : rows)
        pixels.insert(pixels.end(), picture.constScanLine(y), picture.constScanLine(y) + picture.width());
    // GIF code sizes start at 2, so pictures of 2 or 4 colours both use a minimum code size of 2.
    bytes += GifLzw(pixels, std::max(tableBits, 2), options.clearWhenFull);
    if (options.trailer)
        bytes += char(0x3B);
    return bytes;
}

QByteArray GifOfTwoFrames(const QImage& picture) {
    QByteArray first = GifBytes(picture);
    first.chop(1);
    // Shown for a tenth of a second before the next.
    first.insert(13 + 3 * (2 << (uchar(first[10]) & 7)), QByteArray("\x21\xF9\x04\x00\x0A\x00\x00\x00", 8));
    QImage second(picture.size(), QImage::Format_Indexed8);
    second.setColorTable({qRgb(0x12, 0x34, 0x56)});
    second.fill(0);
    TGifOptions local;
    local.localTable = true;
    // With a local table this file has no global one, so its image descriptor begins at offset 13,
    // where the search starts.
    const QByteArray frame = GifBytes(second, local);
    // The second file's frame: from its image descriptor on (no global table before it).
    return first + frame.mid(frame.indexOf(char(0x2C), 13));
}

QByteArray GifOfPixelCodes(const QImage& picture) {
    const QList<QRgb> colours = picture.colorTable();
    int tableBits = 1;
    while ((2 << (tableBits - 1)) < colours.size())
        ++tableBits;
    QByteArray bytes("GIF89a");
    PutWord(bytes, picture.width());
    PutWord(bytes, picture.height());
    bytes += char(0x80 | 0x70 | (tableBits - 1));
    bytes += char(0);
    bytes += char(0);
    for (int i = 0; i < (2 << (tableBits - 1)); ++i) {
        const QRgb c = i < colours.size() ? colours[i] : qRgb(0, 0, 0);
        bytes += char(qRed(c));
        bytes += char(qGreen(c));
        bytes += char(qBlue(c));
    }
    bytes += char(0x2C);
    PutWord(bytes, 0);
    PutWord(bytes, 0);
    PutWord(bytes, picture.width());
    PutWord(bytes, picture.height());
    bytes += char(0);
    const int minimumCodeSize = std::max(tableBits, 2);
    // With 16 colours, the minimum code size is 4, clear is 16, codes are 5 bits wide, and runs
    // are 14 pixels, so the decoder's next free code goes from 18 only up to 31.
    const int clear = 1 << minimumCodeSize, bits = minimumCodeSize + 1;
    // Each code after the first of a run makes a table entry; the entry that would fill the
    // table's width comes after clear - 1 codes, so a run holds one fewer.
    const int run = clear - 2;
    QByteArray data;
    // About bits + 1 bits are reserved for each pixel, the extra bit covering the clear codes, so
    // the array is not regrown on large pictures.
    data.reserve(qsizetype(std::int64_t(picture.width()) * picture.height() * (bits + 1) / 8) + 16);
    quint64 pending = 0;
    int count = 0;
    const auto put = [&](int code) {
        pending |= quint64(code) << count;
        count += bits;
        while (count >= 8) {
            data += char(pending & 0xFF);
            pending >>= 8;
            count -= 8;
        }
    };
    // inRun starts full, so a clear code comes before the first pixel.
    int inRun = run;
    for (int y = 0; y < picture.height(); ++y) {
        const uchar* line = picture.constScanLine(y);
        for (int x = 0; x < picture.width(); ++x) {
            if (inRun == run) {
                put(clear);
                inRun = 0;
            }
            put(line[x]);
            ++inRun;
        }
    }
    // The end code, clear + 1, is written at the same width.
    put(clear + 1);
    if (count > 0)
        data += char(pending & 0xFF);
    bytes += char(minimumCodeSize);
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const qsizetype length = std::min<qsizetype>(255, data.size() - at);
        bytes += char(length);
        bytes.append(data.constData() + at, length);
    }
    bytes += char(0);
    bytes += char(0x3B);
    return bytes;
}

QImage IndexedNoisePicture(int width, int height, int colours) {
    QImage image(width, height, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < colours; ++i)
        table << qRgb((i * 67) & 0xFF, (i * 131) & 0xFF, (i * 29 + 7) & 0xFF);
    image.setColorTable(table);
    quint32 seed = 7;
    for (int y = 0; y < height; ++y) {
        uchar* line = image.scanLine(y);
        // Columns in every third 16-wide band take the colour (y / 8) % colours, which changes
        // every 8 rows; the other columns take the top byte of a generator step, modulo colours.
        for (int x = 0; x < width; ++x) {
            seed = seed * 1664525u + 1013904223u;
            // Bands of one colour between the noise: long strings and short ones both.
            line[x] = uchar((x / 16) % 3 == 0 ? (y / 8) % colours : (seed >> 24) % colours);
        }
    }
    return image;
}

QByteArray GifScreenPastItsFrame(int side, int seed) {
    QByteArray bytes("GIF89a", 6);
    PutWord(bytes, side);
    PutWord(bytes, side);
    // A global table of two colours, the background colour 0.
    bytes += char(0xF0);
    bytes += char(0);
    bytes += char(0);
    // The six bytes of the two colours follow; the fourth one moves with the seed by seed % 64.
    bytes += QByteArray::fromHex("442082");
    bytes += char(0x3C + seed % 64);
    bytes += QByteArray::fromHex("FDE6");
    // The frame: one pixel at the top-left corner, its code size 2.
    bytes += QByteArray::fromHex("2C00000000010001000002024401003B");
    return bytes;
}

QByteArray IconHoldingPng(const QByteArray& png) {
    QByteArray bytes;
    PutWord(bytes, 0); // reserved
    PutWord(bytes, 1); // an icon
    PutWord(bytes, 1); // one entry
    bytes += char(16);
    bytes += char(16);
    bytes += char(0); // colours
    bytes += char(0);
    PutWord(bytes, 1);  // planes
    PutWord(bytes, 32); // bits a pixel
    // The 6-byte header and one 16-byte entry put the PNG at offset 22; its size and offset go in
    // as 32-bit values, low byte first.
    const quint32 size = quint32(png.size()), at = 6 + 16;
    for (quint32 v : {size, at})
        for (int shift = 0; shift < 32; shift += 8)
            bytes += char((v >> shift) & 0xFF);
    return bytes + png;
}

namespace {
// A JPEG of full chroma, as a camera or an editor at its highest quality writes one.
QByteArray FullChromaJpeg(const QImage& image, int quality, bool progressive) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    if (rgb.isNull())
        return {};
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &out, &size);
    cinfo.image_width = JDIMENSION(rgb.width());
    cinfo.image_height = JDIMENSION(rgb.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    // A negative quality uses 75.
    jpeg_set_quality(&cinfo, quality < 0 ? 75 : quality, TRUE);
    // Setting every component to 1 x 1 sampling gives 4:4:4; this must come after
    // jpeg_set_defaults, which sets the halved sampling.
    for (int ci = 0; ci < cinfo.num_components; ++ci)
        cinfo.comp_info[ci].h_samp_factor = cinfo.comp_info[ci].v_samp_factor = 1;
    if (progressive)
        jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // RGB888 rows hold 3 bytes a pixel in R, G, B order, matching input_components and
        // JCS_RGB; the row type in libjpeg's API is non-const, hence the cast.
        JSAMPROW row = const_cast<uchar*>(rgb.constScanLine(int(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // The output buffer that jpeg_mem_dest allocated is copied out and then released with free.
    QByteArray bytes(reinterpret_cast<const char*>(out), qsizetype(size));
    std::free(out);
    return bytes;
}
} // namespace

QByteArray EncodedPicture(const QImage& image, const char* format, int quality, bool progressive,
                          TJpegChroma chroma) {
    // The format name is compared without case; every other request goes through Qt's writer.
    if (chroma == TJpegChroma::Full && qstricmp(format, "JPEG") == 0)
        return FullChromaJpeg(image, quality, progressive);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(progressive);
    return writer.write(image) ? bytes : QByteArray();
}

QImage PhotoPicture(QSize size, int seed, int grain) {
    QImage image(size, QImage::Format_RGB32);
    // The seed scales a constant to start the xorshift state; seed + 7 keeps seed 0 from giving
    // state 0, which xorshift would never leave.
    quint32 state = 0x9E3779B9u * quint32(seed + 7);
    // 6.2832 is about 2π, so the waves make whole periods: 3 across the height, and 2 to 4 across
    // the width by seed % 3.
    const double fx = 6.2832 / size.width(), fy = 6.2832 / size.height();
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            // Masking with grain - 1 gives grain levels when grain is a power of two; with 16, the
            // noise runs from -8 to 7.
            const int noise = int(state & quint32(grain - 1)) - grain / 2;
            const double u = x * fx * (2 + seed % 3), v = y * fy * 3;
            line[x] = qRgb(std::clamp(int(128 + 90 * std::sin(u + seed) * std::cos(v)) + noise, 0, 255),
                           std::clamp(int(120 + 80 * std::cos(u * 0.7 + v)) + noise, 0, 255),
                           std::clamp(int(110 + 70 * std::sin(v * 1.3 - u)) + noise, 0, 255));
        }
    }
    return image;
}

QString WriteTestFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    // qFatal ends the test program, so a caller never gets the path of a missing or short file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}
