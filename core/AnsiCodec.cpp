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
