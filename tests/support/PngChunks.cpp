#include "tests/support/PngChunks.h"

#include <zlib.h>

#include <vector>

namespace PngChunks {

void PutBigEndian(QByteArray& bytes, quint32 value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += char((value >> shift) & 0xFF);
}

quint32 BigEndianAt(const QByteArray& bytes, qsizetype at) {
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData() + at);
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | p[3];
}

const QByteArray kSignature("\x89PNG\r\n\x1a\n", 8);

QByteArray Chunk(const QByteArray& type, const QByteArray& data) {
    QByteArray chunk;
    PutBigEndian(chunk, quint32(data.size()));
    chunk += type + data;
    uLong crc = crc32(0, nullptr, 0);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(type.constData()), 4);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(data.constData()), uInt(data.size()));
    PutBigEndian(chunk, quint32(crc));
    return chunk;
}

QByteArray Ihdr(quint32 width, quint32 height, int depth, int colourType, int compression, int filter, int interlace) {
    QByteArray data;
    PutBigEndian(data, width);
    PutBigEndian(data, height);
    data += char(depth);
    data += char(colourType);
    data += char(compression);
    data += char(filter);
    data += char(interlace);
    return Chunk("IHDR", data);
}

// A file: the signature, IHDR, the chunks given, the zlib stream in IDAT chunks of `chunkSize` bytes,
// IEND.
QByteArray PngFile(const QByteArray& ihdr, const QByteArray& stream, const QByteArray& before, qsizetype chunkSize) {
    QByteArray file = kSignature + ihdr + before;
    for (qsizetype at = 0; at < stream.size(); at += chunkSize)
        file += Chunk("IDAT", stream.mid(at, chunkSize));
    return file + Chunk("IEND", {});
}

// The chunks of a file, each as it lies (length, type, data, CRC).
QList<QByteArray> Chunks(const QByteArray& file) {
    QList<QByteArray> chunks;
    for (qsizetype at = kSignature.size(); at + 12 <= file.size();) {
        const qsizetype length = qsizetype(BigEndianAt(file, at));
        chunks += file.mid(at, length + 12);
        at += length + 12;
    }
    return chunks;
}

QByteArray ChunkType(const QByteArray& chunk) { return chunk.mid(4, 4); }

QByteArray Deflated(const QByteArray& raw) {
    uLongf size = compressBound(uLong(raw.size()));
    QByteArray out(qsizetype(size), '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(raw.constData()),
              uLong(raw.size()), 6);
    out.truncate(qsizetype(size));
    return out;
}

QByteArray Inflated(const QByteArray& stream) {
    z_stream z{};
    inflateInit(&z);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.constData()));
    z.avail_in = uInt(stream.size());
    QByteArray out;
    char buffer[65536];
    int status = Z_OK;
    while (status == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(buffer);
        z.avail_out = sizeof buffer;
        status = inflate(&z, Z_NO_FLUSH);
        out.append(buffer, qsizetype(sizeof buffer - z.avail_out));
    }
    inflateEnd(&z);
    return out;
}

// A valid zlib stream of `head`, then of `count` times `unit`, made as quickly as `unit` is
// deflated once: `unit` is deflated after a full flush (which makes it refer to nothing before)
// and its blocks repeated.
QByteArray DeflatedRepeating(const QByteArray& head, const QByteArray& unit, int count, int level) {
    z_stream z{};
    deflateInit(&z, level);
    std::vector<char> buffer(4 * 1024 * 1024);
    const auto run = [&](const QByteArray& in) {
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
        z.avail_in = uInt(in.size());
        QByteArray out;
        do {
            z.next_out = reinterpret_cast<Bytef*>(buffer.data());
            z.avail_out = uInt(buffer.size());
            deflate(&z, Z_FULL_FLUSH);
            out.append(buffer.data(), qsizetype(buffer.size() - z.avail_out));
        } while (z.avail_out == 0);
        return out;
    };
    QByteArray stream = run(head);
    const QByteArray repeated = run(unit);
    deflateEnd(&z);
    const auto adlerOf = [](const QByteArray& bytes) {
        return adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(bytes.constData()), uInt(bytes.size()));
    };
    uLong adler = adlerOf(head);
    const uLong unitAdler = adlerOf(unit);
    for (int i = 0; i < count; ++i) {
        stream += repeated;
        adler = adler32_combine(adler, unitAdler, z_off_t(unit.size()));
    }
    // The last block: fixed codes, holding nothing but its end.
    stream += QByteArray("\x03\x00", 2);
    PutBigEndian(stream, quint32(adler));
    return stream;
}

// A valid zlib stream of `raw`, then of `zeroMegabytes` megabytes of zero bytes: each megabyte
// compresses to about a kilobyte, so a few megabytes of file stand for gigabytes of zeros.
QByteArray DeflatedThenZeros(const QByteArray& raw, int zeroMegabytes) {
    return DeflatedRepeating(raw, QByteArray(1024 * 1024, '\0'), zeroMegabytes);
}

// A file with the same pixels, whose image data goes on after the last row with gigabytes of
// zeros (a few megabytes of file).
QByteArray WithZerosAfterTheRows(const QByteArray& file, int zeroMegabytes) {
    QByteArray stream, before, ihdr;
    for (const QByteArray& chunk : Chunks(file)) {
        const QByteArray type = ChunkType(chunk);
        if (type == "IHDR")
            ihdr = chunk;
        else if (type == "IDAT")
            stream += chunk.mid(8, chunk.size() - 12);
        else if (type != "IEND")
            before += chunk;
    }
    return PngFile(ihdr, DeflatedThenZeros(Inflated(stream), zeroMegabytes), before, 1024 * 1024);
}

QByteArray WithEmptyChunks(const QByteArray& file, qsizetype chunkBytes, bool afterTheImageData) {
    const QByteArray empty = Chunk("prVt", {});
    const QByteArray chunks = empty.repeated(chunkBytes / empty.size());
    const qsizetype at = afterTheImageData ? file.size() - 12 : kSignature.size() + 25;
    return file.left(at) + chunks + file.mid(at);
}

QByteArray DeepPngOfOneColour(int side) {
    QByteArray first(1, '\0');
    for (int x = 0; x < side; ++x)
        first += QByteArray("\x12\x34\x80\x00\xFE\xDC\xC0\xC0", 8);
    QByteArray same(1 + qsizetype(side) * 8, '\0');
    same[0] = 2; // the filter that adds the row above
    return PngFile(Ihdr(quint32(side), quint32(side), 16, 6), DeflatedRepeating(first, same, side - 1, 1), {},
                   1024 * 1024);
}

} // namespace PngChunks
