// The header reader of the effect sounds' WAVE files, over good and broken files.
#include "extras/WaveFile.h"

#include <QTest>
#include <QtEndian>

namespace {
// Writes v as four little-endian bytes, the byte order RIFF uses for every integer field; U16 does
// the same in two bytes.
QByteArray U32(quint32 v) {
    QByteArray b(4, 0);
    qToLittleEndian(v, b.data());
    return b;
}
QByteArray U16(quint16 v) {
    QByteArray b(2, 0);
    qToLittleEndian(v, b.data());
    return b;
}
// Builds a RIFF chunk as id, little-endian body length, body. It adds no pad byte for an odd body,
// so callers add that themselves.
QByteArray Chunk(const QByteArray& id, const QByteArray& body) { return id + U32(quint32(body.size())) + body; }
QByteArray Fmt(quint16 tag = 1, quint16 channels = 2, quint32 rate = 44100, quint16 bits = 16) {
    // The block align is the bytes per frame, e.g. 2 channels × 16 bits / 8 = 4, which makes the
    // byte rate 44100 × 4 = 176400.
    const quint16 align = quint16(channels * bits / 8);
    return Chunk("fmt ", U16(tag) + U16(channels) + U32(rate) + U32(rate * align) + U16(align) + U16(bits));
}
// The RIFF size counts the "WAVE" tag and every chunk after it, hence 4 plus the chunks' size.
QByteArray Riff(const QByteArray& chunks) { return "RIFF" + U32(quint32(4 + chunks.size())) + "WAVE" + chunks; }
} // namespace

class TestWaveFile : public QObject {
    Q_OBJECT
private slots:
    void headers_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<bool>("effectFormat");
        const QByteArray frames(400, '\x11');
        QTest::newRow("the effects' format") << Riff(Fmt() + Chunk("data", frames)) << true << true;
        QTest::newRow("a LIST chunk before the data")
            << Riff(Fmt() + Chunk("LIST", "INFOabc") + QByteArray(1, 0) + Chunk("data", frames)) << true << true;
        QTest::newRow("mono") << Riff(Fmt(1, 1) + Chunk("data", frames)) << true << false;
        QTest::newRow("22,050 Hz") << Riff(Fmt(1, 2, 22050) + Chunk("data", frames)) << true << false;
        QTest::newRow("8-bit") << Riff(Fmt(1, 2, 44100, 8) + Chunk("data", frames)) << true << false;
        QTest::newRow("float samples") << Riff(Fmt(3, 2, 44100, 32) + Chunk("data", frames)) << true << false;
        // Six bytes at four bytes per frame is one and a half frames: the header still reads, but
        // the effect format is refused.
        QTest::newRow("half a frame of data") << Riff(Fmt() + Chunk("data", frames.left(6))) << true << false;
        QTest::newRow("not RIFF") << QByteArray("RIFX") + U32(4) + "WAVE" << false << false;
        QTest::newRow("empty") << QByteArray() << false << false;
        QTest::newRow("RIFF size beyond the bytes")
            << Riff(Fmt() + Chunk("data", frames)).chopped(10) << false << false;
        QTest::newRow("no fmt chunk") << Riff(Chunk("data", frames)) << false << false;
        QTest::newRow("no data chunk") << Riff(Fmt()) << false << false;
        // Ten bytes cannot hold the sixteen that the fmt fields take.
        QTest::newRow("short fmt chunk") << Riff(Chunk("fmt ", QByteArray(10, 0)) + Chunk("data", frames)) << false
                                         << false;
        QByteArray oversized = Riff(Fmt() + Chunk("data", frames));
        // The data chunk's size field sits just before the 400 frame bytes that end the file, at
        // size − 400 − 4; it is overwritten with a size far past the end.
        oversized.replace(oversized.size() - frames.size() - 4, 4, U32(0xFFFFFFF0u));
        QTest::newRow("data chunk larger than the file") << oversized << false << false;
    }
    void headers() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, readable);
        QFETCH(bool, effectFormat);
        TWaveFormat format;
        QString why;
        QCOMPARE(ReadWaveFormat(bytes, format, &why), readable);
        // The reason string is filled exactly when reading fails, and left empty on success.
        QCOMPARE(why.isEmpty(), readable);
        // The effect check runs only on a format that was read, so an unread format never decides
        // the result.
        QCOMPARE(readable && IsEffectSoundFormat(format), effectFormat);
        if (readable)
            QVERIFY(format.dataOffset + format.dataSize <= bytes.size());
    }
};

QTEST_GUILESS_MAIN(TestWaveFile)
#include "test_wave_file.moc"
