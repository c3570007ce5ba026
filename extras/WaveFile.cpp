/*
 * Checks a WAVE file held in memory by walking its RIFF chunks from offset 12. It takes the format
 * fields from the "fmt " chunk and the position of the samples from the first "data" chunk after
 * it. IsEffectSoundFormat then tests those fields against the single format it accepts.
 */
#include "extras/WaveFile.h"

#include <QtEndian>

namespace {
// These reads are little-endian and do no bounds check; callers read only offsets already checked
// against riffEnd, which in turn is checked against the buffer size.
std::uint32_t U32(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<std::uint32_t>(reinterpret_cast<const uchar*>(b.constData()) + at);
}
std::uint16_t U16(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<std::uint16_t>(reinterpret_cast<const uchar*>(b.constData()) + at);
}
bool Fail(QString* whyNot, const QString& text) {
    if (whyNot)
        *whyNot = text;
    return false;
}
} // namespace

bool ReadWaveFormat(const QByteArray& bytes, TWaveFormat& format, QString* whyNot) {
    format = TWaveFormat{};
    if (bytes.size() < 12 || bytes.left(4) != "RIFF" || bytes.mid(8, 4) != "WAVE")
        return Fail(whyNot, QStringLiteral("WAVEファイルではありません"));
    // The RIFF size counts everything after its own 8 header bytes, so a 44-byte file with a size
    // field of 36 ends at 44; any bytes past riffEnd are ignored.
    const qint64 riffEnd = 8 + qint64(U32(bytes, 4));
    if (riffEnd > bytes.size())
        return Fail(whyNot, QStringLiteral("WAVEファイルが途中で切れています"));

    bool haveFormat = false;
    qint64 at = 12;
    // Each chunk's 8-byte header must lie within riffEnd before its id and size are read.
    while (at + 8 <= riffEnd) {
        const QByteArray id = bytes.mid(at, 4);
        const qint64 size = U32(bytes, at + 4);
        const qint64 body = at + 8;
        if (body + size > riffEnd)
            return Fail(whyNot,
                        QStringLiteral("WAVEファイルのチャンク(%1)が途中で切れています").arg(QString::fromLatin1(id)));
        if (id == "fmt ") {
            if (size < 16)
                return Fail(whyNot, QStringLiteral("WAVEファイルの形式情報が短すぎます"));
            format.formatTag = U16(bytes, body);
            format.channels = U16(bytes, body + 2);
            format.samplesPerSec = U32(bytes, body + 4);
            format.avgBytesPerSec = U32(bytes, body + 8);
            format.blockAlign = U16(bytes, body + 12);
            format.bitsPerSample = U16(bytes, body + 14);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat)
                return Fail(whyNot, QStringLiteral("WAVEファイルの形式情報がデータより後にあります"));
            format.dataOffset = body;
            format.dataSize = size;
            return true;
        }
        // Chunks are padded to an even length.
        at = body + size + (size & 1);
    }
    return Fail(whyNot, haveFormat ? QStringLiteral("WAVEファイルに音のデータがありません")
                                   : QStringLiteral("WAVEファイルに形式情報がありません"));
}

bool IsEffectSoundFormat(const TWaveFormat& f) {
    // A block of 4 bytes is 2 channels of 16 bits, and 44100 blocks make 176400 bytes a second;
    // the data must be a non-empty whole number of blocks.
    return f.formatTag == 1 && f.channels == 2 && f.samplesPerSec == 44100 && f.bitsPerSample == 16 &&
           f.blockAlign == 4 && f.avgBytesPerSec == 44100u * 4 && f.dataSize > 0 && f.dataSize % 4 == 0;
}
