// The update check against a server the test runs on 127.0.0.1: what each answer means, the
// time-out, the size limit, TLS verification, and the postponement and address settings kept in
// VersionCheck.data.
#include "core/AppVersion.h"
#include "core/TIniFile.h"
#include "mainwindow/TUpdateFetchProcess.h"
#include "mainwindow/TVersionChecker.h"
#include "mainwindow/VersionCheckRules.h"
#include "tests/support/TLocalHttpServer.h"
#include "tests/support/TTempAppPath.h"

#include <QDir>
#include <QFile>
#include <QSslSocket>
#include <QTcpServer>
#include <QTest>

#include <optional>

namespace {
// These are the paths the checker requests from the server; the request lists are compared against
// them.
const QString kVersionPath = QStringLiteral("/program/win_rwk_next/version.txt");
const QString kLogPath = QStringLiteral("/program/win_rwk_next/update.txt");
// Far above any time-out the tests set: reached only when a check never ends.
constexpr int kNeverMs = 60000;

// Starts a version check and pumps the event loop until its callback fills result. It returns
// nullopt if the checker refuses to start or if no answer comes within kNeverMs.
std::optional<int> runCheck(TVersionChecker& checker) {
    std::optional<int> result;
    if (!checker.CheckToHP_AppNewVersion([&](int r) { result = r; }))
        return std::nullopt;
    if (!QTest::qWaitFor([&] { return result.has_value(); }, kNeverMs))
        return std::nullopt;
    return result;
}

// Same as runCheck, but for the update log, whose callback gives text instead of a result code.
std::optional<QString> runLog(TVersionChecker& checker) {
    std::optional<QString> text;
    if (!checker.GetUpdateLog([&](const QString& t) { text = t; }))
        return std::nullopt;
    if (!QTest::qWaitFor([&] { return text.has_value(); }, kNeverMs))
        return std::nullopt;
    return text;
}

// One byte over kUpdateBodyLimitBytes, so every size check must refuse it.
QByteArray oversized() { return QByteArray(int(kUpdateBodyLimitBytes) + 1, '1'); }

// The processes this test started that are still there, ended or not.
int fetchProcessesLeft() {
    // Scans /proc, which exists only on Linux, for entries whose parent pid is this test's pid. A
    // child that has ended but not been reaped still has a stat entry and is counted.
    const QByteArray self = QByteArray::number(qint64(QCoreApplication::applicationPid()));
    int count = 0;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ...": the name may hold spaces, the fields after it do not.
        const QByteArray line = stat.readAll();
        // The field after ") " is the state and the next is the parent pid, so value(1) is the
        // parent. value() returns an empty array on a short line instead of indexing out of range.
        const QList<QByteArray> after = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (after.value(1) == self)
            ++count;
    }
    return count;
}
} // namespace

// Runs the checker against a local test server and checks the result codes, the request sequence,
// the limits, TLS refusal and the settings helpers in VersionCheckRules.
class TestVersionCheck : public QObject {
    Q_OBJECT
private slots:
    // Points the fetching process at the helper built for the tests.
    // aFetchThatCannotStartIsUnknown swaps this path and puts it back.
    void initTestCase() { TUpdateFetchProcess::SetFetchProgram(QStringLiteral(PC_UPDATE_FETCH_CHILD)); }

    void versionFileAnswers_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("result");
        QTest::addColumn<double>("newest");
        QTest::newRow("sub-build above") << QByteArray("20250720\n1\n") << 1 << 20250720.1;
        QTest::newRow("later day, CR LF") << QByteArray("20250801\r\n0\r\n") << 1 << 20250801.0;
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF"
                                                       "20250721")
                                         << 1 << 20250721.0;
        QTest::newRow("same build") << QByteArray("20250720\n0\n") << 0 << 20250720.0;
        QTest::newRow("one line") << QByteArray("20250720") << 0 << 20250720.0;
        QTest::newRow("older build") << QByteArray("20240101\n9") << 0 << 20240101.9;
        QTest::newRow("first line not a number") << QByteArray("build\n5") << 0 << 0.5;
        QTest::newRow("empty") << QByteArray() << 0 << 0.0;
        QTest::newRow("an html page") << QByteArray("<html><body>20990101</body></html>") << 0 << 0.0;
        QTest::newRow("binary") << QByteArray("\x00\xFF\xFE\x80garbage", 11) << 0 << 0.0;
        QTest::newRow("number too large") << QByteArray("99999999999999\n0") << 0 << 0.0;
    }
    void versionFileAnswers() {
        QFETCH(QByteArray, body);
        QFETCH(int, result);
        QFETCH(double, newest);
        TLocalHttpServer server;
        QVERIFY(server.listen());
        server.setAnswer(kVersionPath, 200, body);
        TVersionChecker checker(server.baseUrl());
        QCOMPARE(runCheck(checker), result);
        // build_Now is always the running build, whatever the server sends.
        QCOMPARE(checker.build_Now, kAppBuildNumber);
        QCOMPARE(checker.build_Newest, newest);
        // HEAD first, then GET, as the check is defined.
        QCOMPARE(server.requests(), (QStringList{"HEAD " + kVersionPath, "GET " + kVersionPath}));
    }

    // Every way the server can fail to answer ends in "unknown", never in "no update".
    void failuresAreUnknown_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("behaviour");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("sendLength");
        const int answer = int(TLocalHttpServer::Behaviour::Answer);
        QTest::newRow("not found") << 404 << answer << QByteArray("20990101") << true;
        QTest::newRow("server error") << 500 << answer << QByteArray("20990101") << true;
        QTest::newRow("not HTTP") << 200 << int(TLocalHttpServer::Behaviour::Garbage) << QByteArray() << true;
        QTest::newRow("oversized, length announced") << 200 << answer << oversized() << true;
        QTest::newRow("oversized, length not announced") << 200 << answer << oversized() << false;
    }
    // Garbage answers with bytes that are not HTTP. Without sendLength no length header is sent,
    // so the size limit must also hold while the body is read. Each case must end in vcrUnknown
    // with build_Newest left at 0.
    void failuresAreUnknown() {
        QFETCH(int, status);
        QFETCH(int, behaviour);
        QFETCH(QByteArray, body);
        QFETCH(bool, sendLength);
        TLocalHttpServer server;
        QVERIFY(server.listen());
        TLocalHttpServer::TRoute route;
        route.status = status;
        route.body = body;
        route.behaviour = TLocalHttpServer::Behaviour(behaviour);
        route.sendLength = sendLength;
        server.setRoute(kVersionPath, route);
        TVersionChecker checker(server.baseUrl());
        QCOMPARE(runCheck(checker), int(vcrUnknown));
        QCOMPARE(checker.build_Newest, 0.0);
    }

    // Silent accepts the request and never answers, so only the HEAD is logged before the time-out
    // ends the check.
    void aSilentServerEndsAtTheTimeOut() {
        TLocalHttpServer server;
        QVERIFY(server.listen());
        server.setRoute(kVersionPath, {200, QByteArray(), TLocalHttpServer::Behaviour::Silent});
        TVersionChecker checker(server.baseUrl());
        // The time-out counts from the start of the fetching process: long enough for it to
        // start and ask, even under the sanitizers.
        checker.setTimeoutMs(3000);
        QCOMPARE(runCheck(checker), int(vcrUnknown));
        QCOMPARE(server.requests(), QStringList{"HEAD " + kVersionPath});
        // The checker is free again for the next question, and the process is gone.
        QVERIFY(!checker.isBusy());
        // QTRY_COMPARE polls, because the fetching process may take a moment to be reaped after
        // the check ends.
        QTRY_COMPARE(fetchProcessesLeft(), 0);
    }

    // The probe takes a free port and then closes it when its scope ends. Connecting to that port
    // is refused at once.
    void aServerThatIsNotThereIsUnknown() {
        quint16 port = 0;
        {
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost));
            port = probe.serverPort();
        }
        TVersionChecker checker(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)));
        QCOMPARE(runCheck(checker), int(vcrUnknown));
    }

    // The fetching process cannot start (the executable gone after an update, say): unknown, at
    // once.
    void aFetchThatCannotStartIsUnknown() {
        TLocalHttpServer server;
        QVERIFY(server.listen());
        server.setAnswer(kVersionPath, 200, "20990101\n0\n");
        // A path that does not exist stops the process from starting, so the server must see no
        // connection. The path is put back before the QCOMPARE, because a failing compare returns
        // at once and would otherwise leave later tests broken.
        TUpdateFetchProcess::SetFetchProgram(QStringLiteral(PC_UPDATE_FETCH_CHILD ".gone"));
        TVersionChecker checker(server.baseUrl());
        const std::optional<int> result = runCheck(checker);
        TUpdateFetchProcess::SetFetchProgram(QStringLiteral(PC_UPDATE_FETCH_CHILD));
        QCOMPARE(result, int(vcrUnknown));
        QCOMPARE(server.connectionCount(), 0);
    }

    // A certificate no one vouches for is refused: the newer build it would announce is never read.
    void anUntrustedCertificateIsRefused() {
        // The server's certificate comes from the test data and is not vouched for, so the
        // handshake fails. A connection is counted, but no request is ever parsed.
        if (!QSslSocket::supportsSsl())
            QSKIP("no TLS backend");
        TLocalHttpServer server;
        QVERIFY(server.listenTls(QStringLiteral(PC_TEST_DATA_DIR "/tls/test-server.crt"),
                                 QStringLiteral(PC_TEST_DATA_DIR "/tls/test-server.key")));
        server.setAnswer(kVersionPath, 200, "20990101\n0\n");
        TVersionChecker checker(server.baseUrl());
        QCOMPARE(runCheck(checker), int(vcrUnknown));
        QVERIFY(server.connectionCount() >= 1);
        QVERIFY(server.requests().isEmpty());
    }

    // While a check runs, both start calls return false and their callbacks must never run. The
    // first check ends by its 200 ms time-out against the silent server.
    void oneQuestionAtATime() {
        TLocalHttpServer server;
        QVERIFY(server.listen());
        server.setRoute(kVersionPath, {200, QByteArray(), TLocalHttpServer::Behaviour::Silent});
        TVersionChecker checker(server.baseUrl());
        checker.setTimeoutMs(200);
        bool firstDone = false;
        QVERIFY(checker.CheckToHP_AppNewVersion([&](int) { firstDone = true; }));
        QVERIFY(!checker.CheckToHP_AppNewVersion([](int) { QFAIL("a second question ran"); }));
        QVERIFY(!checker.GetUpdateLog([](const QString&) { QFAIL("a second question ran"); }));
        QVERIFY(QTest::qWaitFor([&] { return firstDone; }, kNeverMs));
    }

    // The wait for a logged request makes sure the check is under way before the checker is
    // destroyed. qWait(100) then gives any stray callback time to run, and the fetching process
    // must be gone.
    void aCheckerThatGoesAwayCallsNothing() {
        TLocalHttpServer server;
        QVERIFY(server.listen());
        server.setRoute(kVersionPath, {200, QByteArray(), TLocalHttpServer::Behaviour::Silent});
        bool called = false;
        {
            TVersionChecker checker(server.baseUrl());
            // Long enough that only the checker's going away can end the question, even on a
            // busy machine.
            checker.setTimeoutMs(60000);
            QVERIFY(checker.CheckToHP_AppNewVersion([&](int) { called = true; }));
            QVERIFY(QTest::qWaitFor([&] { return !server.requests().isEmpty(); }, kNeverMs));
        }
        QTest::qWait(100);
        QVERIFY(!called);
        QTRY_COMPARE(fetchProcessesLeft(), 0);
    }

    // The byte-order mark is stripped, CR LF becomes LF, and markup stays as plain text. Both a
    // 404 and an oversized body give the same failure text.
    void changeLog_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("text");
        QTest::newRow("text") << 200 << QByteArray("\xEF\xBB\xBF・不具合を修正\r\n・<b>太字</b>にしない\r\n")
                              << QStringLiteral("・不具合を修正\n・<b>太字</b>にしない\n");
        QTest::newRow("not found") << 404 << QByteArray("x") << QStringLiteral("更新履歴取得失敗");
        QTest::newRow("oversized") << 200 << oversized() << QStringLiteral("更新履歴取得失敗");
    }
    void changeLog() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, text);
        TLocalHttpServer server;
        QVERIFY(server.listen());
        server.setAnswer(kLogPath, status, body);
        TVersionChecker checker(server.baseUrl());
        QCOMPARE(runLog(checker), text);
    }

    // NoUpdateMessageText pads the newest build to a fixed width, so 0.5 shows as "     0.5".
    // VersionCheckStatusMessage maps -1, 0 and 1 to its three messages.
    void texts() {
        QCOMPARE(VersionLabelText(20250720.0, 20250720.1),
                 QStringLiteral("現在:build 20250720.0 / 最新:build 20250720.1"));
        QCOMPARE(NoUpdateMessageText(20250720.0, 0.5),
                 QStringLiteral("アップデートはありません。\r\n現在：build 20250720.0 / 最新：build      0.5"));
        QCOMPARE(VersionCheckStatusMessage(-1), QStringLiteral("アップデートを確認:情報取得に失敗しました。"));
        QCOMPARE(VersionCheckStatusMessage(0), QStringLiteral("アップデートを確認:アップデートはありません。"));
        QCOMPARE(VersionCheckStatusMessage(1), QStringLiteral("アップデートを確認:新しいバージョンがあります。"));
    }

    // Accepted settings are https to any host and http only to this machine. They are cut down to
    // scheme, lower-cased host and port. User info, other schemes, a missing scheme and empty text
    // are all refused.
    void sitesFromSettings_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("site"); // empty: refused
        QTest::newRow("https") << "https://updates.example.org"
                               << "https://updates.example.org";
        QTest::newRow("https, port and path dropped") << "HTTPS://Updates.example.org:8443/some/path?q=1#f"
                                                      << "https://updates.example.org:8443";
        QTest::newRow("http to this machine") << "http://127.0.0.1:8080"
                                              << "http://127.0.0.1:8080";
        QTest::newRow("http to localhost") << "http://localhost"
                                           << "http://localhost";
        QTest::newRow("http elsewhere") << "http://updates.example.org"
                                        << "";
        QTest::newRow("user name") << "https://user:pw@updates.example.org"
                                   << "";
        QTest::newRow("file") << "file:///etc/passwd"
                              << "";
        QTest::newRow("javascript") << "javascript:alert(1)"
                                    << "";
        QTest::newRow("no scheme") << "updates.example.org"
                                   << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void sitesFromSettings() {
        QFETCH(QString, setting);
        QFETCH(QString, site);
        const std::optional<QUrl> got = SiteFromSetting(setting);
        QCOMPARE(got ? got->toString() : QString(), site);
    }

    // Without a settings file, the defaults are used and the update server is https. Once the file
    // exists, a loopback UpdateServer is accepted and the version and log paths are added to it.
    void sitesComeFromTheFileOrTheDefaults() {
        TTempAppPath app;
        const QString file = VersionCheckFileName();
        TUpdateSites sites = ReadUpdateSites(file);
        QCOMPARE(sites.updateServer.scheme(), QStringLiteral("https"));
        QCOMPARE(HomePageUrl(sites.webSite).path(), QStringLiteral("/program/win_rwk_next/"));
        QCOMPARE(OnlineManualUrl(sites.webSite).path(), QStringLiteral("/program/win_rwk_next/manual/"));

        app.writeFile(QStringLiteral("AppSetting/VersionCheck.data"),
                      "[VersionCheck]\r\nUpdateServer=http://127.0.0.1:4321\r\nWebSite=http://example.org\r\n");
        sites = ReadUpdateSites(file);
        QCOMPARE(VersionFileUrl(sites.updateServer).toString(),
                 QStringLiteral("http://127.0.0.1:4321/program/win_rwk_next/version.txt"));
        QCOMPARE(UpdateLogUrl(sites.updateServer).toString(),
                 QStringLiteral("http://127.0.0.1:4321/program/win_rwk_next/update.txt"));
        // A plain-http site elsewhere is refused: the default stays.
        QCOMPARE(sites.webSite, DefaultUpdateSites().webSite);
    }

    // The uploader page is /uploader/RWK-Next/ on uploaderSite. Without UploaderSite, the web site
    // is used, and a named site keeps only its scheme, host and port.
    void uploaderPageIsOnTheWebSiteUnlessNamed() {
        TTempAppPath app;
        const QString file = VersionCheckFileName();
        app.writeFile(QStringLiteral("AppSetting/VersionCheck.data"),
                      "[VersionCheck]\r\nWebSite=https://maker.example.net\r\n");
        QCOMPARE(UploaderPageUrl(ReadUpdateSites(file).uploaderSite).toString(),
                 QStringLiteral("https://maker.example.net/uploader/RWK-Next/"));
        app.writeFile(QStringLiteral("AppSetting/VersionCheck.data"),
                      "[VersionCheck]\r\nWebSite=https://maker.example.net\r\n"
                      "UploaderSite=https://files.example.net:8443/elsewhere?x=1\r\n");
        QCOMPARE(UploaderPageUrl(ReadUpdateSites(file).uploaderSite).toString(),
                 QStringLiteral("https://files.example.net:8443/uploader/RWK-Next/"));
        // An address the checks refuse falls back to the web site.
        app.writeFile(QStringLiteral("AppSetting/VersionCheck.data"),
                      "[VersionCheck]\r\nWebSite=https://maker.example.net\r\nUploaderSite=ftp://files.example.net\r\n");
        QCOMPARE(ReadUpdateSites(file).uploaderSite.toString(), QStringLiteral("https://maker.example.net"));
    }

    // A missing or unreadable NextCheckDay reads as 0. Writing keeps every digit shown and leaves
    // other keys in place. A comma decimal also reads, so 45871,5 gives 45871.5.
    void postponement() {
        TTempAppPath app;
        const QString file = VersionCheckFileName();
        QCOMPARE(ReadNextVersionCheckDay(file), 0.0);
        app.writeFile(QStringLiteral("AppSetting/VersionCheck.data"),
                      "[VersionCheck]\r\nUpdateServer=http://127.0.0.1:4321\r\nNextCheckDay=not a day\r\n");
        QCOMPARE(ReadNextVersionCheckDay(file), 0.0);
        QVERIFY(WriteNextVersionCheckDay(file, 45871.5234837963));
        QCOMPARE(TIniFile(file).readString("VersionCheck", "NextCheckDay"), QStringLiteral("45871.5234837963"));
        QCOMPARE(ReadNextVersionCheckDay(file), 45871.5234837963);
        // The address setting beside it stays.
        QCOMPARE(TIniFile(file).readString("VersionCheck", "UpdateServer"), QStringLiteral("http://127.0.0.1:4321"));
        app.writeFile(QStringLiteral("AppSetting/VersionCheck.data"), "[VersionCheck]\r\nNextCheckDay=45871,5\r\n");
        QCOMPARE(ReadNextVersionCheckDay(file), 45871.5);
    }

    // A check is due when the setting is on and nextDay is not after now, so 0 (never postponed)
    // and a day equal to now both count as due. With the setting off it is never due.
    void startupCheckDue_data() {
        QTest::addColumn<bool>("setting");
        QTest::addColumn<double>("nextDay");
        QTest::addColumn<bool>("due");
        const double now = 45871.5;
        QTest::newRow("never postponed") << true << 0.0 << true;
        QTest::newRow("postponement over") << true << now - 1 << true;
        QTest::newRow("postponed to now") << true << now << true;
        QTest::newRow("postponed") << true << now + 10 << false;
        QTest::newRow("setting off") << false << 0.0 << false;
    }
    void startupCheckDue() {
        QFETCH(bool, setting);
        QFETCH(double, nextDay);
        QFETCH(bool, due);
        QCOMPARE(StartupVersionCheckDue(setting, nextDay, 45871.5), due);
    }
};

QTEST_MAIN(TestVersionCheck)
#include "test_version_check.moc"
