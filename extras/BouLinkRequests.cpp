/*
 * Builds the two forms of talk request and checks hosts and voice IDs. Both requests read the
 * voice through BouLinkVoiceIdValue. The archive refusal combines host validation, the loopback
 * test and a comparison with the host configured here.
 */
#include "extras/BouLinkRequests.h"

#include "extras/BouLinkTypes.h"
#include "extras/SettingFileName.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QUrl>

namespace {
// Low byte first; only the low 16 bits are kept, so -1 is written as FF FF.
void PutInt16(QByteArray& out, int value) {
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

void PutInt32(QByteArray& out, qint32 value) {
    // Shifting the unsigned copy gives the two's-complement bytes of a negative value, low byte
    // first.
    const quint32 v = quint32(value);
    for (int shift = 0; shift < 32; shift += 8)
        out.append(char((v >> shift) & 0xFF));
}

// Compares the texts only, trimmed and ignoring case; no name is resolved.
bool SameHost(const QString& a, const QString& b) { return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0; }
} // namespace

QByteArray BouLinkTalkCommand(const QString& text, int volume, const QString& voiceId) {
    const QByteArray utf8 = text.toUtf8();
    QByteArray out;
    // The 15-byte header is five 2-byte fields, one code byte and a 4-byte length; the 2 is CR LF.
    out.reserve(kBouLinkTalkHeaderSize + utf8.size() + 2);
    PutInt16(out, 1);  // read aloud
    PutInt16(out, -1); // speed
    PutInt16(out, -1); // tone
    PutInt16(out, volume);
    PutInt16(out, BouLinkVoiceIdValue(voiceId));
    out.append('\0'); // UTF-8
    // The length counts UTF-8 bytes, not characters: "é" counts two.
    PutInt32(out, qint32(utf8.size()));
    out += utf8;
    out += "\r\n";
    return out;
}

QUrl BouLinkTalkUrl(const QString& host, int port, const QString& text, const QString& voiceId, int volume) {
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(host.trimmed());
    url.setPort(port);
    url.setPath(QStringLiteral("/talk"));
    // The text is encoded here in full, so that "&", "=" and "+" in a message stay text (a server
    // may read a bare "+" as a blank), and always follows "text=", an empty message too.
    QString query = QStringLiteral("text=") + QString::fromLatin1(QUrl::toPercentEncoding(text));
    // A voice ID that is no number (a settings document may hold one) is voice 0, as in the
    // talk command.
    if (!voiceId.trimmed().isEmpty())
        query += QStringLiteral("&voice=") + QString::number(BouLinkVoiceIdValue(voiceId));
    query += QStringLiteral("&volume=") + QString::number(volume);
    // The query is already percent-encoded, and StrictMode keeps it as given.
    url.setQuery(query, QUrl::StrictMode);
    return url;
}

bool IsValidBouLinkHost(const QString& host) {
    const QString h = host.trimmed();
    // 253 characters is the longest DNS name.
    if (h.isEmpty() || h.size() > 253)
        return false;
    QHostAddress address;
    // Accepts any IPv4 or IPv6 literal before the name pattern is tried.
    if (address.setAddress(h))
        return true;
    // Each label has 1 to 63 letters, digits or hyphens, with no hyphen at either end; one
    // trailing dot is allowed.
    static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?"
                                                        "(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*\\.?$"));
    return name.match(h).hasMatch();
}

bool IsLoopbackBouLinkHost(const QString& host) {
    QString h = host.trimmed();
    // Dropping one trailing dot lets "localhost." match as well.
    if (h.endsWith(QLatin1Char('.')))
        h.chop(1);
    if (h.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    QHostAddress address;
    return address.setAddress(h) && address.isLoopback();
}

bool IsValidBouLinkVoiceId(const QString& voiceId) {
    // {0,5} lets an empty or blank ID pass.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{0,5}$"));
    return digits.match(voiceId.trimmed()).hasMatch();
}

int BouLinkVoiceIdValue(const QString& voiceId) {
    bool ok = false;
    const int value = voiceId.trimmed().toInt(&ok);
    // A failed conversion gives 0, the same as an empty ID.
    return ok ? value : 0;
}

QString BouLinkTargetHost(const TBouLinkConnection& link) {
    // Any LinkType other than bllHttp uses the socket host.
    return (link.LinkType == bllHttp ? link.LinkHost_HTTP : link.LinkHost).trimmed();
}

QString BouLinkArchiveStartRefusal(const TBouLinkConnection& loaded, const TBouLinkConnection& configuredHere) {
    const QString host = BouLinkTargetHost(loaded);
    // An invalid host is refused before the loopback or same-host tests run.
    if (!IsValidBouLinkHost(host))
        return QStringLiteral(
            "データファイルの棒読みちゃん連携先のホスト名が正しくないため、連携を開始しませんでした。");
    // An empty result means the link may start.
    if (IsLoopbackBouLinkHost(host) || SameHost(host, BouLinkTargetHost(configuredHere)))
        return QString();
    return QStringLiteral("データファイルの棒読みちゃん連携先（%1）がこのコンピュータの設定と異なるため、"
                          "連携を開始しませんでした。")
        .arg(host);
}

QString BouLinkSettingFileName(const QString& chosen) {
    return SettingFileNameWithExtension(chosen, QStringLiteral(".BouLinkSetting"));
}
