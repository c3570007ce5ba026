/*
 * Turns settings and server answers into the update check's addresses, its start-up timing and its
 * texts. Sites are read from the VersionCheck section of a settings file and filtered by
 * SiteFromSetting, and a site that is missing or refused keeps its default. The URL helpers then
 * put a fixed path onto a site with withPath. The next-check day is stored as a floating-point day
 * number in the same section, and StartupVersionCheckDue compares it with the present day. A
 * fetched version file is decoded into a build number, compared with the running build, and the
 * result becomes the label and status texts.
 */
#include "mainwindow/VersionCheckRules.h"

#include "core/AppPaths.h"
#include "core/TIniFile.h"

#include <QHostAddress>
#include <QStringDecoder>

#include <cmath>

namespace {
// The section and the key names, shared by ReadUpdateSites and the next-check-day reader and
// writer, so the day and the sites sit in one section of one file.
const QString kSection = QStringLiteral("VersionCheck");
const QString kNextCheckDayKey = QStringLiteral("NextCheckDay");
const QString kUpdateServerKey = QStringLiteral("UpdateServer");
const QString kWebSiteKey = QStringLiteral("WebSite");
const QString kUploaderSiteKey = QStringLiteral("UploaderSite");

// Both folders end in a slash, so the home page and uploader page are directory URLs and file
// names can be appended directly.
const QString kProgramFolder = QStringLiteral("/program/win_rwk_next/");
const QString kUploaderFolder = QStringLiteral("/uploader/RWK-Next/");

// No server of this program's maker is known here: the reserved ".example" name never resolves,
// so an unconfigured program asks nobody and says so on its status line.
const QString kDefaultSite = QStringLiteral("https://www.reelwick-next.example");

QUrl withPath(const QUrl& site, const QString& path) {
    QUrl url = site;
    url.setPath(path);
    return url;
}

bool isLoopbackHost(const QString& host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// Decodes the body as UTF-8 and turns line ends into "\n". CRLF is replaced before lone CR, so
// "a\r\nb\rc" becomes "a\nb\nc" rather than getting an empty line after "a".
QString decodeUtf8(const QByteArray& body) {
    // The decoder drops a leading byte-order mark, as the original's text loading does.
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(body);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// Returns 0 for a line past the end or one that is not a whole integer after trimming, so " 7 "
// gives 7, but "7.5" or "" gives 0.
int lineValue(const QStringList& lines, int index) {
    if (index >= lines.size())
        return 0;
    bool ok = false;
    const int value = lines[index].trimmed().toInt(&ok);
    return ok ? value : 0;
}
} // namespace

// All three sites start from the same default address.
TUpdateSites DefaultUpdateSites() { return {QUrl(kDefaultSite), QUrl(kDefaultSite), QUrl(kDefaultSite)}; }

std::optional<QUrl> SiteFromSetting(const QString& text) {
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("https") && !(scheme == QLatin1String("http") && isLoopbackHost(url.host())))
        return std::nullopt;
    QUrl site;
    site.setScheme(scheme);
    site.setHost(url.host());
    // port() is -1 when the text names none, and then the scheme's own port applies.
    if (url.port() != -1)
        site.setPort(url.port());
    return site;
}

// Each key is checked on its own, so one bad entry resets only that site to its default.
TUpdateSites ReadUpdateSites(const QString& fileName) {
    const TIniFile ini(fileName);
    TUpdateSites sites = DefaultUpdateSites();
    if (const auto server = SiteFromSetting(ini.readString(kSection, kUpdateServerKey)))
        sites.updateServer = *server;
    if (const auto site = SiteFromSetting(ini.readString(kSection, kWebSiteKey)))
        sites.webSite = *site;
    // The uploader lives on the maker's web site unless a site of its own is named.
    sites.uploaderSite = sites.webSite;
    // The uploader copies the web site already chosen above, so a valid WebSite also moves the
    // uploader unless UploaderSite names a valid site of its own.
    if (const auto site = SiteFromSetting(ini.readString(kSection, kUploaderSiteKey)))
        sites.uploaderSite = *site;
    return sites;
}

QUrl VersionFileUrl(const QUrl& updateServer) { return withPath(updateServer, kProgramFolder + "version.txt"); }
QUrl UpdateLogUrl(const QUrl& updateServer) { return withPath(updateServer, kProgramFolder + "update.txt"); }
QUrl HomePageUrl(const QUrl& webSite) { return withPath(webSite, kProgramFolder); }
QUrl OnlineManualUrl(const QUrl& webSite) { return withPath(webSite, kProgramFolder + "manual/"); }
QUrl UploaderPageUrl(const QUrl& uploaderSite) { return withPath(uploaderSite, kUploaderFolder); }

QString VersionCheckFileName() { return AppPath() + QStringLiteral("AppSetting/VersionCheck.data"); }

// Accepts a decimal comma, so "45123,5" reads as 45123.5. Text that does not parse, infinity and
// NaN all give 0.0, and 0.0 makes the start-up check due.
double ReadNextVersionCheckDay(const QString& fileName) {
    const TIniFile ini(fileName);
    QString text = ini.readString(kSection, kNextCheckDayKey).trimmed();
    // A Windows that writes decimal commas leaves them in the file.
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double day = text.toDouble(&ok);
    return ok && std::isfinite(day) ? day : 0.0;
}

// Writes 15 significant digits with 'g', so 45123.75 is written as "45123.75". The result and the
// error text come from TIniFile::save.
bool WriteNextVersionCheckDay(const QString& fileName, double nextCheckDay, QString* errorText) {
    TIniFile ini(fileName);
    // Fifteen significant digits, as the platform's float-to-text conversion writes a date.
    ini.writeString(kSection, kNextCheckDayKey, QString::number(nextCheckDay, 'g', 15));
    return ini.save(fileName, errorText);
}

// Written as a negated greater-than, so the check is due when the stored day equals now and also
// when nextCheckDay is NaN, because every comparison with NaN is false.
bool StartupVersionCheckDue(bool checkOnStarting, double nextCheckDay, double now) {
    return checkOnStarting && !(nextCheckDay > now);
}

double NewestBuildFromVersionFile(const QByteArray& body) {
    const QStringList lines = decodeUtf8(body).split(QLatin1Char('\n'));
    return lineValue(lines, 0) + lineValue(lines, 1) * 0.1;
}

// Only a strictly higher newest build counts, so equal builds give vcrNoNewer.
TVersionCheckResult CompareBuilds(double buildNow, double buildNewest) {
    return buildNewest > buildNow ? vcrNewer : vcrNoNewer;
}

// %8.1f pads to eight characters with one decimal, so 12 becomes "    12.0", while an eight-digit
// build such as 20250720.1 is wider than that and gets no padding.
QString VersionLabelText(double buildNow, double buildNewest) {
    return QString::asprintf("現在:build %8.1f / 最新:build %8.1f", buildNow, buildNewest);
}

// The two lines are joined with CRLF, and this text uses full-width colons, unlike
// VersionLabelText.
QString NoUpdateMessageText(double buildNow, double buildNewest) {
    return QStringLiteral("アップデートはありません。\r\n") +
           QString::asprintf("現在：build %8.1f / 最新：build %8.1f", buildNow, buildNewest);
}

// Takes an int so that any value other than vcrNoNewer or vcrNewer, vcrUnknown included, falls
// through to the failure text. The fixed prefix goes before every message.
QString VersionCheckStatusMessage(int result) {
    QString text;
    switch (result) {
    case vcrNoNewer: text = QStringLiteral("アップデートはありません。"); break;
    case vcrNewer: text = QStringLiteral("新しいバージョンがあります。"); break;
    default: text = QStringLiteral("情報取得に失敗しました。"); break;
    }
    return QStringLiteral("アップデートを確認:") + text;
}

// The change log gets the same decoding and line-end handling as the version file.
QString UpdateLogText(const QByteArray& body) { return decodeUtf8(body); }

QString UpdateLogFailedText() { return QStringLiteral("更新履歴取得失敗"); }
