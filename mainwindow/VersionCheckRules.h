#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

// The rules of the update check and of the addresses the about box opens: the sites, the
// version file, the change log, the texts shown and the postponement kept in
// AppSetting\VersionCheck.data. No network and no widgets here.

// Each exchange with the update server (HEAD and GET of one file) ends within this time.
inline constexpr int kUpdateCheckTimeoutMs = 10000;
// A longer answer is not a version file or a change log of ours; it is dropped unread.
inline constexpr qint64 kUpdateBodyLimitBytes = 256 * 1024;

// The answer of CheckToHP_AppNewVersion.
enum TVersionCheckResult { vcrUnknown = -1, vcrNoNewer = 0, vcrNewer = 1 };

// The update server, the web site of the home page and the manual, and the site of the
// model-file uploader, each "scheme://host[:port]"; the paths below them are fixed.
struct TUpdateSites {
    QUrl updateServer;
    QUrl webSite;
    QUrl uploaderSite;
};
TUpdateSites DefaultUpdateSites();
// A site as a setting names it. Only https is taken, or plain http to this machine (a local
// mirror, the tests); user names, paths, queries and fragments are dropped. nullopt for anything
// else, so that a mistyped setting never sends the check or the browser somewhere unchecked.
std::optional<QUrl> SiteFromSetting(const QString& text);
// The sites from VersionCheck.data ([VersionCheck] "UpdateServer", "WebSite" and
// "UploaderSite"); a missing file, a missing key or an unusable address gives that site's
// default, the web site's for the uploader.
TUpdateSites ReadUpdateSites(const QString& fileName);

QUrl VersionFileUrl(const QUrl& updateServer);
QUrl UpdateLogUrl(const QUrl& updateServer);
QUrl HomePageUrl(const QUrl& webSite);
QUrl OnlineManualUrl(const QUrl& webSite);
// The model-file uploader page the model-definition editor opens.
QUrl UploaderPageUrl(const QUrl& uploaderSite);

// AppPath + "AppSetting/VersionCheck.data".
QString VersionCheckFileName();
// The stored day before which the start-up check does not ask (a TDateTime: days since
// 30 December 1899, the time as the fraction); 0 for a missing or unreadable file or key.
double ReadNextVersionCheckDay(const QString& fileName);
// Stores the day, keeping every other entry of the file.
bool WriteNextVersionCheckDay(const QString& fileName, double nextCheckDay, QString* errorText = nullptr);
// Whether the start-up check asks the server: the setting is on and the stored day has come.
bool StartupVersionCheckDue(bool checkOnStarting, double nextCheckDay, double now);

// The newest build a version file announces: line 1 + line 2 x 0.1, a missing or non-numeric
// line counting as 0.
double NewestBuildFromVersionFile(const QByteArray& body);
// vcrNewer when the newest build is above the running one, else vcrNoNewer.
TVersionCheckResult CompareBuilds(double buildNow, double buildNewest);
// "現在:build 20250720.0 / 最新:build 20250720.1" (the update window's version line).
QString VersionLabelText(double buildNow, double buildNewest);
// The check on demand's answer when there is nothing newer.
QString NoUpdateMessageText(double buildNow, double buildNewest);
// The start-up check's status-line message for a result.
QString VersionCheckStatusMessage(int result);
// The change log as the update window shows it (UTF-8, line ends made uniform).
QString UpdateLogText(const QByteArray& body);
// What the change log's place shows when it could not be fetched.
QString UpdateLogFailedText();
