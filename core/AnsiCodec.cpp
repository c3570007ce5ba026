#include "core/AnsiCodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace AnsiCodec {

namespace {
constexpr const char* kName = "CP932";
}

bool isAvailable() {
    QStringEncoder enc(kName);
    return enc.isValid();
}

QByteArray toAnsi(const QString& text, bool* lossless) {
    QStringEncoder enc(kName, QStringConverter::Flag::Default);
    if (!enc.isValid()) {
        if (lossless)
            *lossless = false;
        return text.toLatin1();
    }
    QByteArray out = enc.encode(text);
    if (lossless)
        *lossless = !enc.hasError();
    if (!enc.hasError())
        return out;
    // The converter puts its own substitute (0xFCFC, which reads back as U+FFFD) where a
    // character has no code; Windows writes "?" there, and so do we: character by character.
    out.clear();
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QStringEncoder one(kName, QStringConverter::Flag::Stateless);
        const QByteArray bytes = one.encode(QStringView(text).mid(i, n));
        out += one.hasError() ? QByteArray("?") : bytes;
        i += n;
    }
    return out;
}

QString fromAnsi(const QByteArray& bytes, bool* lossless) {
    QStringDecoder dec(kName, QStringConverter::Flag::Default);
    if (!dec.isValid()) {
        if (lossless)
            *lossless = false;
        return QString::fromLatin1(bytes);
    }
    QString out = dec.decode(bytes);
    if (lossless)
        *lossless = !dec.hasError();
    return out;
}

} // namespace AnsiCodec
