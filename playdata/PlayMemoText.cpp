#include "playdata/PlayMemoText.h"

#include "core/AnsiCodec.h"

#include <QStringDecoder>
#include <QStringList>

namespace {
const QByteArray kUtf8Bom("\xEF\xBB\xBF");

bool DecodeStrict(QStringConverter::Encoding encoding, QByteArrayView bytes, QString& out) {
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    out = decoder.decode(bytes);
    return !decoder.hasError();
}

// A damaged text is taken as UTF-8 when more characters beyond ASCII came through than were
// lost: text of the legacy code page read as UTF-8 loses nearly every one of them.
bool MostlyUtf8(const QString& lossyUtf8) {
    int lost = 0;
    int read = 0;
    for (const QChar c : lossyUtf8) {
        if (c == QChar::ReplacementCharacter)
            ++lost;
        else if (c.unicode() >= 0x80)
            ++read;
    }
    return read > lost;
}

// Lines split at CR LF, LF or CR, as Windows text tools split them.
QString JoinLines(const QString& decoded) {
    QString text = decoded;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}
} // namespace

QByteArray PlayMemoTextToBytes(const QString& text) {
    QByteArray out = kUtf8Bom;
    if (text.isEmpty())
        return out;
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    lines.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    out += lines.toUtf8();
    out += "\r\n";
    return out;
}

QString PlayMemoBytesToText(const QByteArray& bytes, TPlayMemoDecoding* decoding) {
    TPlayMemoDecoding how = TPlayMemoDecoding::Unicode;
    QString decoded;
    const auto bom = QStringConverter::encodingForData(bytes);
    if (bytes.startsWith(kUtf8Bom)) {
        if (!DecodeStrict(QStringConverter::Utf8, QByteArrayView(bytes).sliced(kUtf8Bom.size()), decoded))
            how = TPlayMemoDecoding::Damaged;
    } else if (bom && (*bom == QStringConverter::Utf16LE || *bom == QStringConverter::Utf16BE)) {
        if (!DecodeStrict(*bom, QByteArrayView(bytes).sliced(2), decoded))
            how = TPlayMemoDecoding::Damaged;
    } else if (!DecodeStrict(QStringConverter::Utf8, bytes, decoded)) {
        bool lossless = false;
        const QString ansi = AnsiCodec::fromAnsi(bytes, &lossless);
        if (lossless) {
            decoded = ansi;
            how = TPlayMemoDecoding::Ansi;
        } else {
            how = TPlayMemoDecoding::Damaged;
            if (!MostlyUtf8(decoded)) {
                // The code page's converter marks bytes it cannot read with SUB.
                decoded = ansi;
                decoded.replace(QChar(0x1A), QChar::ReplacementCharacter);
            }
        }
    }
    if (decoding)
        *decoding = how;
    return JoinLines(decoded);
}
