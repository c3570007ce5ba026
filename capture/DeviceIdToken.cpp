#include "capture/DeviceIdToken.h"

#include <QCryptographicHash>

namespace {
bool isPlainChar(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_' || u == '-';
}

const QString kEncodedPrefix = QStringLiteral("hex-");

QString EncodedToken(const QString& deviceId) {
    const QByteArray utf8 = deviceId.toUtf8();
    const QString full = kEncodedPrefix + QString::fromLatin1(utf8.toHex());
    if (full.size() <= kMaxDeviceIdTokenLength)
        return full;
    // The hashed form holds a "-" after the prefix, which no whole encoded form does.
    const QString hash =
        QString::fromLatin1(QCryptographicHash::hash(utf8, QCryptographicHash::Sha256).toHex().left(16));
    return full.left(kMaxDeviceIdTokenLength - 1 - hash.size()) + QLatin1Char('-') + hash;
}
} // namespace

QString DeviceIdToken(const QString& deviceId) {
    // An ID that already looks like an encoded one is encoded too, so two IDs never share a token.
    bool plain =
        !deviceId.isEmpty() && deviceId.size() <= kMaxDeviceIdTokenLength && !deviceId.startsWith(kEncodedPrefix);
    for (QChar c : deviceId) {
        if (!isPlainChar(c)) {
            plain = false;
            break;
        }
    }
    return plain ? deviceId : EncodedToken(deviceId);
}

QString DeviceIdFolderToken(const QString& deviceId) {
    const QString token = DeviceIdToken(deviceId);
    // An encoded token holds no "_", so it never ends like a slot folder.
    const qsizetype n = token.size();
    const bool looksLikeSlot = n >= 2 && token.at(n - 2) == QLatin1Char('_') && token.at(n - 1) >= QLatin1Char('0') &&
                               token.at(n - 1) <= QLatin1Char('9');
    return looksLikeSlot ? EncodedToken(deviceId) : token;
}

QString DeviceIdIniKey(const QString& deviceId) {
    const QString token = DeviceIdToken(deviceId);
    if (token != deviceId)
        return token; // encoded: lower case only, never ends in "_Count"
    const bool clashes = deviceId != deviceId.toUpper() ||
                         deviceId.endsWith(QLatin1String("_count"), Qt::CaseInsensitive) ||
                         deviceId.startsWith(kEncodedPrefix, Qt::CaseInsensitive);
    return clashes ? EncodedToken(deviceId) : token;
}
