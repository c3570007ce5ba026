#pragma once

// What goes over the wire to 棒読みちゃん, and the checks on where it goes.

#include <QByteArray>
#include <QString>

class QUrl;
struct TBouLinkConnection;

// The socket link's talk command for one message: a 15-byte header (command 1 "read aloud",
// speed -1 and tone -1 for the speech program's own settings, volume and voice as their low 16
// bits, character code 0 for UTF-8, the text's length in bytes), the text in UTF-8, then CR LF.
// All integers little-endian.
constexpr int kBouLinkTalkHeaderSize = 15;
QByteArray BouLinkTalkCommand(const QString& text, int volume, const QString& voiceId);

// The HTTP link's request: http://host:port/talk?text=…[&voice=…]&volume=…, the text
// percent-encoded as a whole, so that nothing in a message can add or change a parameter.
// The voice is left out when the trimmed voice ID is empty and is 0 when it is not a number.
QUrl BouLinkTalkUrl(const QString& host, int port, const QString& text, const QString& voiceId, int volume);

// A host name (letters, digits, hyphens and dots) or an IPv4 or IPv6 address, blanks around it
// allowed: nothing that could carry a scheme, a port, a path or a user into the request.
bool IsValidBouLinkHost(const QString& host);
// "localhost" or a loopback address.
bool IsLoopbackBouLinkHost(const QString& host);

// Empty (blanks only counts as empty) or one to five digits.
bool IsValidBouLinkVoiceId(const QString& voiceId);
// The voice as the talk command carries it: the number, 0 when empty or not a number.
int BouLinkVoiceIdValue(const QString& voiceId);

// The host the link type sends to (trimmed).
QString BouLinkTargetHost(const TBouLinkConnection& link);

// Why a link that a play-data archive switches on must stay off, or empty when it may start:
// it starts only towards the loopback address or towards the host configured on this computer
// for the same link type, so that a data file from elsewhere cannot send the play's
// announcements to a host of its choosing.
QString BouLinkArchiveStartRefusal(const TBouLinkConnection& loaded, const TBouLinkConnection& configuredHere);

// The name a settings file is saved under: its extension replaced by ".BouLinkSetting", or
// that extension added when it has none.
QString BouLinkSettingFileName(const QString& chosen);
