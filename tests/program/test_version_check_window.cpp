// The update window and the two checks, against a server the test runs on 127.0.0.1, alone and
// as the program wires them: the start-up check at the first show, the check from the about box.
#include "capture/TDateTimeNow.h"
#include "core/AppStatusLine.h"
#include "core/SharedTypes.h"
#include "core/TAppStatusHistory.h"
#include "core/TIniFile.h"
#include "core/ui/StartupProgress.h"
#include "core/ui/TDialog_MyDialog.h"
#include "mainwindow/TUpdateFetchProcess.h"
#include "mainwindow/TVersionChecker.h"
#include "mainwindow/VersionCheckRules.h"
#include "mainwindow/ui/TForm_Help.h"
#include "mainwindow/ui/TForm_Main.h"
#include "mainwindow/ui/TForm_VersionCheck.h"
#include "program/TProgram.h"
#include "tests/support/AppStatusLines.h"
#include "tests/support/TFakeFtdiDriver.h"
#include "tests/support/TLocalHttpServer.h"
#include "tests/support/TTempAppPath.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <optional>

namespace {
// The two files the checker asks for, each with a HEAD and then a GET, version first.
const QString kVersionPath = QStringLiteral("/program/win_rwk_next/version.txt");
const QString kLogPath = QStringLiteral("/program/win_rwk_next/update.txt");
const QString kCaption = QStringLiteral("アップデートを確認");
// Upper bound for every wait on a check or callback; reaching it fails the wait.
constexpr int kNeverMs = 60000;
constexpr int kAnswerWithinMs = 20000;
// Short time-out for the silent-server cases, so the failure answer comes quickly.
constexpr int kSilentTimeoutMs = 200;

// Tests queue answers on these hooks for the update window and the message dialog, and read back
// what each would have shown.
auto& windowHook() { return TForm_VersionCheck::answerHook(); }
auto& dialogHook() { return TDialog_MyDialog::answerHook(); }

// A local update server, a program folder and the update window pointed at them.
struct TCheckRig {
    TTempAppPath app;
    TLocalHttpServer server;
    TForm_VersionCheck window;
    bool settingOn = true;
    // Counts calls of the home-page link that the window is given.
    int homePageOpened = 0;

    // The window starts with an empty address, and its checker is pointed at the local server. A
    // failed QVERIFY here only records the failure and leaves the constructor.
    TCheckRig() : window(QUrl()) {
        QVERIFY(server.listen());
        window.Checker().setUpdateServer(server.baseUrl());
        // Generous, so a slow machine never turns an answer into a time-out; the silent-server
        // cases shorten it.
        window.SetTimeoutMs(kAnswerWithinMs);
        // The first link reports settingOn, which gates the start-up check, as
        // startupCheckOffAsksNobody shows. The second link counts home-page openings.
        window.SetLinks({[this] { return settingOn; }, [this] { ++homePageOpened; }});
        // Clears earlier status lines so newestStatusLine reads only this test's own.
        ClearAppStatusMessages();
    }
    // Both files answer 200; the default change log has one line.
    void serve(const QByteArray& version, const QByteArray& log = "・不具合を修正しました。\n") {
        server.setAnswer(kVersionPath, 200, version);
        server.setAnswer(kLogPath, 200, log);
    }
    // True once the window stops checking, false if kNeverMs passes first.
    bool waitIdle() {
        return QTest::qWaitFor([&] { return !window.isChecking(); }, kNeverMs);
    }
};

// The program as a user starts it, without the start-up check, asking the rig's server.
struct TProgramOnDemand {
    // The driver is declared before the program, so it is built before Options hands its address
    // to the program and destroyed after the program.
    TFakeFtdiDriver driver;
    TProgram program;
    explicit TProgramOnDemand(const TCheckRig& rig) : program(Options(rig)) {
        program.Create();
        program.Form_Main->show();
    }

private:
    TProgram::TOptions Options(const TCheckRig& rig) {
        TProgram::TOptions options;
        options.ftdiDriver = &driver;
        // The empty function replaces the start-up check, so showing the main window asks the
        // server nothing.
        options.versionCheck = [] {};
        options.updateServer = rig.server.baseUrl();
        return options;
    }
};

// Drops everything up to the first space found from position 9 on. If there is no space, indexOf
// gives -1 and the whole line is returned.
QString newestStatusLine() {
    const QString line = AppStatusHistory().entry(0);
    return line.mid(line.indexOf(QLatin1Char(' '), 9) + 1);
}
} // namespace

class TestVersionCheckWindow : public QObject {
    Q_OBJECT
private slots:
    // Every test fetches through the helper child process; theProgramItselfFetches swaps it and
    // then restores it.
    void initTestCase() { TUpdateFetchProcess::SetFetchProgram(QStringLiteral(PC_UPDATE_FETCH_CHILD)); }

    void init() {
        // Each test starts with empty, enabled hooks.
        windowHook().reset();
        dialogHook().reset();
        windowHook().setEnabled(true);
        dialogHook().setEnabled(true);
    }
    void cleanup() {
        // Every answer a test queued must have been used by a shown window or dialog.
        QCOMPARE(windowHook().pendingAnswers(), 0);
        QCOMPARE(dialogHook().pendingAnswers(), 0);
    }

    void onDemandNewerBuildShowsTheWindowAndYesOpensTheHomePage() {
        TCheckRig rig;
        // A second line of 1 gives a newest build one revision past the current one. The change
        // log has CRLF line ends and a link in it.
        rig.serve("20250720\n1\n", "・<a href=\"https://elsewhere.example\">ここ</a>を修正\r\n");
        windowHook().setNextAnswer(TVersionCheckAnswer::Yes);
        rig.window.CheckAppNewVersion();
        QVERIFY(rig.window.isChecking());
        QVERIFY(rig.waitIdle());
        const auto shown = windowHook().takeRequests();
        QCOMPARE(shown.size(), 1);
        // The version text pairs the current build with the newest, and the revision appears after
        // the point.
        QCOMPARE(shown[0].version, QStringLiteral("現在:build 20250720.0 / 最新:build 20250720.1"));
        // Shown as it came, as text: the link in it is nothing to click.
        QCOMPARE(shown[0].log, QStringLiteral("・<a href=\"https://elsewhere.example\">ここ</a>を修正\n"));
        // A check on demand offers no postpone button.
        QVERIFY(!shown[0].postponeButton);
        QCOMPARE(rig.homePageOpened, 1);
        QVERIFY(dialogHook().takeRequests().isEmpty());
        // The change log is fetched only after the version file, and only because the build is
        // newer.
        QCOMPARE(rig.server.requests(),
                 (QStringList{"HEAD " + kVersionPath, "GET " + kVersionPath, "HEAD " + kLogPath, "GET " + kLogPath}));
    }

    void onDemandAnswersByMessage_data() {
        QTest::addColumn<int>("behaviour");
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::newRow("same build")
            << int(TLocalHttpServer::Behaviour::Answer) << QByteArray("20250720\n0\n") << int(mmdtInfomation)
            << QStringLiteral("アップデートはありません。\r\n現在：build 20250720.0 / 最新：build 20250720.0");
        // A body that does not parse gives a newest build of zero, so the answer is "no update"
        // and not an error.
        QTest::newRow("garbage") << int(TLocalHttpServer::Behaviour::Answer) << QByteArray("<html>oops</html>")
                                 << int(mmdtInfomation)
                                 << QStringLiteral(
                                        "アップデートはありません。\r\n現在：build 20250720.0 / 最新：build      0.0");
        // A reply that is not HTTP, no reply before the time-out, and a body twice
        // kUpdateBodyLimitBytes long all give the error dialog.
        QTest::newRow("not HTTP") << int(TLocalHttpServer::Behaviour::Garbage) << QByteArray() << int(mmdtError)
                                  << QStringLiteral("情報取得に失敗しました。");
        QTest::newRow("silent") << int(TLocalHttpServer::Behaviour::Silent) << QByteArray() << int(mmdtError)
                                << QStringLiteral("情報取得に失敗しました。");
        QTest::newRow("oversized") << int(TLocalHttpServer::Behaviour::Answer)
                                   << QByteArray(int(kUpdateBodyLimitBytes) * 2, '9') << int(mmdtError)
                                   << QStringLiteral("情報取得に失敗しました。");
    }
    void onDemandAnswersByMessage() {
        QFETCH(int, behaviour);
        QFETCH(QByteArray, version);
        QFETCH(int, type);
        QFETCH(QString, text);
        TCheckRig rig;
        // Only the silent row needs the short time-out.
        if (TLocalHttpServer::Behaviour(behaviour) == TLocalHttpServer::Behaviour::Silent)
            rig.window.SetTimeoutMs(kSilentTimeoutMs);
        rig.server.setRoute(kVersionPath, {200, version, TLocalHttpServer::Behaviour(behaviour)});
        // Each row expects exactly one dialog, with the update caption, and no update window.
        dialogHook().setNextAnswer(mrOk);
        rig.window.CheckAppNewVersion();
        QVERIFY(rig.waitIdle());
        const auto asked = dialogHook().takeRequests();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].type, type);
        QCOMPARE(asked[0].caption, kCaption);
        QCOMPARE(asked[0].text, text);
        QVERIFY(windowHook().takeRequests().isEmpty());
    }

    void aChangeLogThatFailsStillShowsTheWindow() {
        TCheckRig rig;
        // Only the version file is served, with no revision line. The build still counts as newer,
        // and the change-log fetch fails.
        rig.server.setAnswer(kVersionPath, 200, "20250721");
        windowHook().setNextAnswer(TVersionCheckAnswer::No);
        rig.window.CheckAppNewVersion();
        QVERIFY(rig.waitIdle());
        // The window still shows, with a fixed failure text in place of the log.
        QCOMPARE(windowHook().takeRequests().value(0).log, QStringLiteral("更新履歴取得失敗"));
        // The answer No leaves the home page closed.
        QCOMPARE(rig.homePageOpened, 0);
    }

    void startupCheckIsSilentButForTheStatusLine_data() {
        QTest::addColumn<int>("behaviour");
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<QString>("status");
        QTest::newRow("same build") << int(TLocalHttpServer::Behaviour::Answer) << QByteArray("20250720")
                                    << QStringLiteral("アップデートを確認:アップデートはありません。");
        QTest::newRow("silent") << int(TLocalHttpServer::Behaviour::Silent) << QByteArray()
                                << QStringLiteral("アップデートを確認:情報取得に失敗しました。");
    }
    void startupCheckIsSilentButForTheStatusLine() {
        QFETCH(int, behaviour);
        QFETCH(QByteArray, version);
        QFETCH(QString, status);
        TCheckRig rig;
        if (TLocalHttpServer::Behaviour(behaviour) == TLocalHttpServer::Behaviour::Silent)
            rig.window.SetTimeoutMs(kSilentTimeoutMs);
        rig.server.setRoute(kVersionPath, {200, version, TLocalHttpServer::Behaviour(behaviour)});
        bool done = false;
        // The check runs asynchronously: done is still false just after the call, and the callback
        // sets it when the check ends.
        rig.window.CheckAppNewVersionOnStarting([&] { done = true; });
        QVERIFY(!done);
        QVERIFY(QTest::qWaitFor([&] { return done; }, kNeverMs));
        // The start-up check reports only on the status line, with no dialog and no window.
        QCOMPARE(newestStatusLine(), status);
        QVERIFY(dialogHook().takeRequests().isEmpty());
        QVERIFY(windowHook().takeRequests().isEmpty());
    }

    void startupNewerBuildCanBePostponedTenDays() {
        TCheckRig rig;
        rig.serve("20250720\n1\n");
        // Next10Days postpones the next start-up check.
        windowHook().setNextAnswer(TVersionCheckAnswer::Next10Days);
        bool done = false;
        const double before = TDateTimeNow();
        rig.window.CheckAppNewVersionOnStarting([&] { done = true; });
        QVERIFY(QTest::qWaitFor([&] { return done; }, kNeverMs));
        const double after = TDateTimeNow();
        QCOMPARE(newestStatusLine(), QStringLiteral("アップデートを確認:新しいバージョンがあります。"));
        QVERIFY(windowHook().takeRequests().value(0).postponeButton);
        const double next = rig.window.GetNextVersionCheckDay();
        // The next check day lies ten days, in TDateTimeNow's units, after a moment between the
        // call and the answer.
        QVERIFY(next >= before + 10 && next <= after + 10);
        QCOMPARE(rig.homePageOpened, 0);

        // The next start-up asks nobody and says nothing; the check on demand still asks.
        const int requests = int(rig.server.requests().size());
        ClearAppStatusMessages();
        done = false;
        // With the day not yet reached, the callback runs before the call returns, and no request
        // and no status line is made.
        rig.window.CheckAppNewVersionOnStarting([&] { done = true; });
        QVERIFY(done);
        QCOMPARE(int(rig.server.requests().size()), requests);
        QVERIFY(AppStatusHistory().entry(0).isEmpty());
        windowHook().setNextAnswer(TVersionCheckAnswer::No);
        rig.window.CheckAppNewVersion();
        QVERIFY(rig.waitIdle());
        // A check on demand ignores the postponement and makes the full four requests. Its window
        // has no postpone button.
        QCOMPARE(int(rig.server.requests().size()), requests + 4);
        QVERIFY(!windowHook().takeRequests().value(0).postponeButton);
    }

    void startupCheckOffAsksNobody() {
        TCheckRig rig;
        rig.serve("20990101");
        rig.settingOn = false;
        bool done = false;
        // With the setting off, the callback runs at once, and 50 ms later the server has had no
        // connection.
        rig.window.CheckAppNewVersionOnStarting([&] { done = true; });
        QVERIFY(done);
        QTest::qWait(50);
        QVERIFY(rig.server.requests().isEmpty());
        QCOMPARE(rig.server.connectionCount(), 0);
    }

    // ---- As the program wires it ----

    void theProgramChecksAtStartUpBeforeTheStartupModel() {
        TCheckRig rig;
        rig.serve("20250720\n0\n");
        TFakeFtdiDriver driver;
        TProgram::TOptions options;
        options.ftdiDriver = &driver;
        options.updateServer = rig.server.baseUrl();
        QStringList trace;
        // The trace notes how many requests the server has had when the machine configuration
        // starts loading.
        options.trace = [&](const QString& step) {
            trace << step;
            if (step == QLatin1String("LoadingOnStartup_LoadMachineConfigFile"))
                trace << QStringLiteral("server asked %1 times").arg(rig.server.requests().size());
        };
        TProgram program(options);
        program.Create();
        program.Form_Main->show();
        QVERIFY(!SplashExists());
        QVERIFY(QTest::qWaitFor([&] { return trace.contains("LoadingOnStartup_LoadMachineConfigFile"); }, kNeverMs));
        // Loading comes right after the start-up check, once the server has answered the version
        // HEAD and GET. With the same build, no change log is fetched.
        QCOMPARE(trace.mid(trace.indexOf("CheckAppNewVersionOnStarting")),
                 (QStringList{"CheckAppNewVersionOnStarting", "LoadingOnStartup_LoadMachineConfigFile",
                              "server asked 2 times"}));
        // The start-up result stays in the status history hint.
        QVERIFY(AppStatusHistory().hint().contains(QStringLiteral("アップデートを確認:アップデートはありません。")));
    }

    // The program's own executable is the fetching process the checks start.
    void theProgramItselfFetches() {
#ifndef PC_PROGRAM_PATH
        QSKIP("the program is not built here");
#else
        TCheckRig rig;
        rig.serve("20250720\n1\n");
        // The real executable fetches here. The helper is restored before any QVERIFY, because a
        // failed QVERIFY returns early and would leave later tests on the wrong program.
        TUpdateFetchProcess::SetFetchProgram(QStringLiteral(PC_PROGRAM_PATH));
        TVersionChecker checker(rig.server.baseUrl());
        std::optional<int> result;
        // The call reports whether the check started; the result arrives through the callback.
        QVERIFY(checker.CheckToHP_AppNewVersion([&](int r) { result = r; }));
        const bool answered = QTest::qWaitFor([&] { return result.has_value(); }, kNeverMs);
        TUpdateFetchProcess::SetFetchProgram(QStringLiteral(PC_UPDATE_FETCH_CHILD));
        QVERIFY(answered);
        QCOMPARE(*result, int(vcrNewer));
        // The newest build joins the version file's two lines as build.revision.
        QCOMPARE(checker.build_Newest, 20250720.1);
#endif
    }

    void theProgramSkipsThePostponedCheck() {
        TCheckRig rig;
        rig.serve("20990101");
        TIniFile ini;
        // A next-check day ten days ahead, written with 15 significant digits so the fraction
        // survives, makes the start-up skip the check.
        ini.writeString("VersionCheck", "NextCheckDay", QString::number(TDateTimeNow() + 10, 'g', 15));
        QVERIFY(ini.save(VersionCheckFileName()));
        TFakeFtdiDriver driver;
        TProgram::TOptions options;
        options.ftdiDriver = &driver;
        options.updateServer = rig.server.baseUrl();
        QStringList trace;
        options.trace = [&](const QString& step) { trace << step; };
        TProgram program(options);
        program.Create();
        program.Form_Main->show();
        // Nothing to wait for: the start-up goes straight on.
        QVERIFY(trace.contains("LoadingOnStartup_LoadMachineConfigFile"));
        QTest::qWait(50);
        QCOMPARE(rig.server.connectionCount(), 0);
        // No status line names the update check.
        QVERIFY(!AppStatusHistory().hint().contains(kCaption));
    }

    void theAboutBoxChecksOnDemand() {
        TCheckRig rig;
        rig.serve("20250720\n1\n");
        TProgramOnDemand run(rig);
        TProgram& program = run.program;
        QList<QUrl> opened;
        // URL openings are recorded instead of starting a browser, and each is reported as a
        // success.
        program.HelpWindow()->OpenUrl = [&](const QUrl& url) {
            opened << url;
            return true;
        };

        program.Form_Main->Action_Help_About->trigger();
        QVERIFY(program.Form_Help->isVisible());
        windowHook().setNextAnswer(TVersionCheckAnswer::Yes);
        program.Form_Help->Button_About_CheckNewVersion->click();
        // The button waits while the check runs.
        QVERIFY(!program.Form_Help->Button_About_CheckNewVersion->isEnabled());
        QVERIFY(QTest::qWaitFor([&] { return !windowHook().takeRequests().isEmpty(); }, kNeverMs));
        QVERIFY(program.Form_Help->Button_About_CheckNewVersion->isEnabled());
        // "はい" opens the configured home page, nothing the server named.
        QCOMPARE(opened, QList<QUrl>{program.Form_Help->HomePageAddress()});

        // The menu's manual entry opens the manual of the same site.
        program.Form_Main->Action_Help_OnlineManual->trigger();
        // The main menu entry and the box's link both open the manual address.
        QCOMPARE(opened.value(1), program.Form_Help->OnlineManualAddress());
        program.Form_Help->Button_Link_OnlineManual->click();
        QCOMPARE(opened.value(2), program.Form_Help->OnlineManualAddress());
        CloseSplash();
    }

    // Without a browser the main menu's manual entry says so, once, on the main window's status
    // line; the about box's manual button, bound to the same entry, says it in the box.
    void theManualWithoutABrowserIsSaid_data() {
        QTest::addColumn<bool>("fromTheBox");
        QTest::newRow("main menu") << false;
        QTest::newRow("about box") << true;
    }
    void theManualWithoutABrowserIsSaid() {
        QFETCH(bool, fromTheBox);
        TCheckRig rig;
        TProgramOnDemand run(rig);
        TProgram& program = run.program;
        int tries = 0;
        // Every open fails and is counted; each path must try exactly once.
        program.HelpWindow()->OpenUrl = [&](const QUrl&) {
            ++tries;
            return false;
        };
        const QString said = QStringLiteral("ブラウザを起動できないため、オンラインマニュアルを開けませんでした：") +
                             program.HelpWindow()->OnlineManualAddress().toString();
        if (fromTheBox) {
            program.Form_Main->Action_Help_About->trigger();
            QVERIFY(QTest::qWaitForWindowActive(program.Form_Help));
            program.Form_Help->Button_Link_OnlineManual->click();
        } else {
            program.Form_Main->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(program.Form_Main));
            program.Form_Main->Action_Help_OnlineManual->trigger();
        }
        QCOMPARE(tries, 1);
        // Only the main menu path writes the failure to the status line; the box shows it in its
        // own label.
        QCOMPARE(AppStatusLinesContaining(said), fromTheBox ? 0 : 1);
        QCOMPARE(program.Form_Main->Label_AppStatsu_AppInfoText->text().endsWith(said), !fromTheBox);
        QCOMPARE(program.HelpWindow()->Label_OpenFailure->isVisible(), fromTheBox);
        CloseSplash();
    }

    // The about box is made when first opened: opened while the start-up check still runs, its
    // update button waits for that check as it would have had the box been there all along.
    void anAboutBoxFirstOpenedDuringTheStartupCheckWaitsForIt() {
        TCheckRig rig;
        // The silent version file keeps the start-up check running, and
        // options.updateCheckTimeoutMs sets its time-out to kSilentTimeoutMs.
        rig.server.setRoute(kVersionPath, {200, QByteArray(), TLocalHttpServer::Behaviour::Silent});
        TFakeFtdiDriver driver;
        TProgram::TOptions options;
        options.ftdiDriver = &driver;
        options.updateServer = rig.server.baseUrl();
        options.updateCheckTimeoutMs = kSilentTimeoutMs;
        TProgram program(options);
        program.Create();
        program.Form_Main->show();
        QVERIFY(program.Form_VersionCheck->isChecking());
        // The about box does not exist until the menu opens it.
        QVERIFY(!program.Form_Help);
        program.Form_Main->Action_Help_About->trigger();
        QVERIFY(program.Form_Help && program.Form_Help->isVisible());
        // The new box's update button starts disabled because a check is already running, and it
        // is enabled when that check ends.
        QVERIFY(!program.Form_Help->Button_About_CheckNewVersion->isEnabled());
        QVERIFY(QTest::qWaitFor([&] { return !program.Form_VersionCheck->isChecking(); }, kNeverMs));
        QVERIFY(program.Form_Help->Button_About_CheckNewVersion->isEnabled());
    }
};

QTEST_MAIN(TestVersionCheckWindow)
#include "test_version_check_window.moc"
