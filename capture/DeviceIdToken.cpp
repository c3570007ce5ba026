#include "capture/DeviceIdToken.h"

namespace {
bool isPlainChar(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_' || u == '-';
}
} // namespace

QString DeviceIdToken(const QString& deviceId) {
    // An ID that already looks like an encoded one is encoded too, so two IDs never share a token.
    bool plain = !deviceId.isEmpty() && !deviceId.startsWith(QLatin1String("hex-"));
    for (QChar c : deviceId) {
        if (!isPlainChar(c)) {
            plain = false;
            break;
        }
    }
    if (plain)
        return deviceId;
    return QStringLiteral("hex-") + QString::fromLatin1(deviceId.toUtf8().toHex());
}
