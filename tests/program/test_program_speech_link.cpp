// The speech link inside the whole program, against a fake 棒読みちゃん on 127.0.0.1: the start-up
// file switches it on, a generated play's announcements arrive in order and the send-log window
// shows them, and the main window's menu opens both windows.
#include "capture/TForm_DataCapture.h"
#include "core/AppStatusLine.h"
#include "core/CaptureRecords.h"
#include "core/CaptureState.h"
#include "core/ui/StartupProgress.h"
#include "extras/BouLinkAnnounceState.h"
#include "extras/TBouLinkSettingDocument.h"
#include "extras/ui/TForm_BouLink_MessageSendLog.h"
#include "extras/ui/TForm_BouLink_Setting.h"
#include "mainwindow/ui/TForm_Main.h"
#include "program/TProgram.h"
#include "tests/support/AppStatusLines.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TEngineHarness.h"
#include "tests/support/TFakeBouyomiChan.h"
#include "tests/support/TFakeFtdiDriver.h"
#include "tests/support/TSampleStreamBuilder.h"
#include "tests/support/TTempAppPath.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

namespace {
// Members are destroyed in reverse declaration order, so the program goes first, while the fake
// driver and peer it points at still exist.
struct TSpeechLinkRig {
    TTempAppPath app;
    TFakeFtdiDriver driver;
    TFakeBouyomiChan peer;
    std::unique_ptr<TProgram> program;
    // Without a listening peer no test in this file can work, so qFatal ends the whole run.
    TSpeechLinkRig() {
        if (!peer.listen())
            qFatal("the fake speech program cannot listen");
    }
    // Call startWith before create so start-up finds the files. The version check is an empty
    // lambda, so start-up does nothing there, and the driver pointer refers to the rig's own
    // member.
    TProgram& create() {
        TProgram::TOptions options;
        options.ftdiDriver = &driver;
        options.versionCheck = [] {};
        program = std::make_unique<TProgram>(options);
        program->Create();
        return *program;
    }
    // The settings the user keeps in ExternalAppConfig\, pointing at the fake speech program.
    TBouLinkSettingValues settings() const {
        // Socket and HTTP share the loopback host; both ports come from the fake peer.
        TBouLinkSettingValues v;
        v.Link.LinkHost = v.Link.LinkHost_HTTP = QStringLiteral("127.0.0.1");
        v.Link.LinkPort = peer.talkPort();
        v.Link.LinkPort_HTTP = peer.httpPort();
        return v;
    }
    // Writes the link settings file and an environment document that names it and asks start-up to
    // switch the link on.
    void startWith(const TBouLinkSettingValues& v) {
        app.writeFile(QStringLiteral("ExternalAppConfig/start.BouLinkSetting"), TBouLinkSettingDocument::ToBytes(v));
        app.writeFile(QStringLiteral("AppSetting/Environmental.Setting"),
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<EnvironmentalSetting>\r\n"
                      "  <LoadingOnStartup>\r\n"
                      "    <LoadingOnStartup Name=\"BouLinkSetting\">start.BouLinkSetting</LoadingOnStartup>\r\n"
                      "    <LoadingOnStartup Name=\"BouLinkStart\">True</LoadingOnStartup>\r\n"
                      "  </LoadingOnStartup>\r\n</EnvironmentalSetting>\r\n");
    }
};

// Every announcement the Parts name, switched on with its default template; the lists hold
// thresholds a short play reaches.
TBouLinkSettingValues Announcing(TBouLinkSettingValues v) {
    TBouLinkMessageSettings& s = v.Messages;
    s.BonusStartMessage_Counter[0].SendEnabled = true;
    s.BonusEndMessage_Counter[0].SendEnabled = true;
    s.GamesMessageBase.SendEnabled = true;
    s.ArriveGamesMessage.SendEnabled = true;
    // Game-count announcements every 500 games, which a 511-game play reaches once.
    s.ArriveGamesMessage.SendCycle = blagc500G;
    s.RemainGamesMessage.RemainSendEnabled = true;
    s.RemainGamesMessage.RemainSend50G = true;
    s.RemainGamesMessage.LastSendEnabled = true;
    // With the 50-remaining option on, 510 puts that message after game 460, between the 400th-
    // and 500th-game messages in the expected list, and the last-game message at game 510.
    s.RemainGamesMessage.RemainGamesValue = 510;
    s.UpdateCoinsMessage[0].UpdateCoinsSendEnabled = true;
    // Clearing the item first drops any default entries; the loop then sets thresholds of 10, 20,
    // 30, 40 and 50 coins.
    s.MessageItem_Coin[0] = {};
    s.MessageItem_Coin[0].ItemCount = 5;
    for (int i = 0; i < 5; ++i)
        s.MessageItem_Coin[0].SendItem[std::size_t(i)].CoinsValue = (i + 1) * 10;
    s.UpdateLimitTotalCoinIn.CycleSendEnabled = true;
    s.UpdateLimitTotalCoinIn.CycleCountIndex = 0;
    return v;
}

} // namespace

class TestProgramSpeechLink : public QObject {
    Q_OBJECT
private slots:
    // The status lines are cleared so the count of exactly one matching line sees only this test's
    // start-up.
    void init() { ClearAppStatusMessages(); }

    void startupFileSwitchesTheLinkOn() {
        TSpeechLinkRig rig;
        rig.startWith(rig.settings());
        TProgram& program = rig.create();
        program.Form_Main->show();
        TForm_BouLink_Setting& link = *program.Form_BouLink_Setting;
        QVERIFY(link.BouLinkEnabled());
        QCOMPARE(link.Edit_BouLink_Socket_LinkHost->text(), QStringLiteral("127.0.0.1"));
        QCOMPARE(AppStatusLinesContaining(
                     QStringLiteral("起動時棒読みちゃん連携設定ファイル読み込み : start.BouLinkSetting")),
                 1);
        // The link's own timer sends the start message.
        QTRY_COMPARE_WITH_TIMEOUT(rig.peer.spoken(), QStringList{"棒読みちゃんとソケット連携を開始します。"}, 10000);
        QTRY_COMPARE(program.Form_BouLink_MessageSendLog->LogCount(), 1);

        // The menu opens both windows.
        program.Form_Main->Action_Tools_BouLink->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(&link));
        program.Form_Main->Action_Tools_BouLink_MessageSendLog->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(program.Form_BouLink_MessageSendLog));
    }

    void generatedPlayIsAnnouncedInOrder() {
        TSpeechLinkRig rig;
        rig.startWith(Announcing(rig.settings()));
        TProgram& program = rig.create();
        program.Form_Main->show();
        TForm_BouLink_Setting& link = *program.Form_BouLink_Setting;
        QVERIFY(link.BouLinkEnabled());
        // The test takes the link's ticks, one after another send.
        link.Link().SendTimer().stop();
        auto drain = [&] {
            while (!link.Link().BouSendMessageQueueList().isEmpty()) {
                link.Link().Timer_BouLinkMessageSendTimer();
                if (!QTest::qWaitFor([&] { return !link.Link().SendInFlight(); }, 10000))
                    return false;
            }
            return true;
        };
        // This first drain sends what start-up queued, the start message.
        QVERIFY(drain());

        TForm_DataCapture& engine = *program.Form_DataCapture;
        QVERIFY(engine.ApplyMachineConfig(MakeTestMachineConfig(), QByteArrayLiteral("model")));
        // Two games, a BIG of five games paying 15 each, then games to the 510th.
        TSampleStreamBuilder play;
        // 2 + 5 + 504 = 511 games, the total checked after feeding.
        play.games(2, 3, 0).lampOn(PinBit::Pin3).games(5, 3, 15).lampOff(PinBit::Pin3).wait(1200);
        play.games(504, 3, 0);
        const std::vector<std::uint8_t>& samples = play.samples();
        // Feeds the play one tick's samples at a time and drains after each chunk, so each
        // announcement is sent before later games can queue more. The last chunk can be shorter: n
        // takes the smaller of kTickSamples and what remains.
        for (std::size_t at = 0; at < samples.size(); at += TSampleStreamBuilder::kTickSamples) {
            const std::size_t n = std::min<std::size_t>(TSampleStreamBuilder::kTickSamples, samples.size() - at);
            TSampleStreamBuilder::feedRange(engine, samples.data() + at, n, TSampleStreamBuilder::kTickSamples);
            QVERIFY(drain());
        }
        QCOMPARE(NowGamesStatus.Total_TotalGames, 511);

        const QStringList expected{
            "棒読みちゃんとソケット連携を開始します。",
            "1回目のBIG、スタ'ートです。",
            "最高差枚数が10枚を超えました。",
            "最高差枚数が20枚を超えました。",
            "最高差枚数が30枚を超えました。",
            "最高差枚数が40枚を超えました。",
            "最高差枚数が50枚を超えました。",
            "BIG終了しました。",
            "現在100ゲーム目。",
            "現在200ゲーム目。",
            "現在300ゲーム目。",
            "投入枚数が1000枚を超えました。",
            "現在400ゲーム目。",
            "残り50ゲームです。",
            "現在500ゲーム目。",
            "現在トータル500ゲーム目です。",
            "このゲームが最終ゲームです。",
        };
        // QTRY_COMPARE because the peer receives over the socket asynchronously.
        QTRY_COMPARE(rig.peer.spoken(), expected);
        for (const TFakeBouyomiChan::TTalk& t : rig.peer.talks())
            QVERIFY(t.wellFormed);
        // The send log shows them, newest on top.
        TForm_BouLink_MessageSendLog& log = *program.Form_BouLink_MessageSendLog;
        // The log lists newest first, so row 0 holds the last expected message and row i holds
        // expected[size - 1 - i].
        QCOMPARE(log.LogCount(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(log.LogMessage(i), expected[expected.size() - 1 - i]);

        // A data reset reaches the link: the next games start from scratch.
        engine.DataReset(false);
        // After the reset the link's remembered total of games is back to 0.
        QCOMPARE(link.Link().Messages().State().BouLastGamesCount.Total_TotalGames, 0);

        // Look at them as a user would.
        log.show();
        QVERIFY(QTest::qWaitForWindowExposed(&log));
        SaveScreenshot(&log, QStringLiteral("boulink_send_log"));
        link.show();
        QVERIFY(QTest::qWaitForWindowExposed(&link));
        // Each page is a top tab index on TabControl_BouLink plus an optional inner tab; seven
        // pages give screenshots numbered 1 to 7.
        const struct {
            int top;
            QTabWidget* sub;
            int subIndex;
        } pages[] = {{0, nullptr, 0},
                     {1, link.TabControl_GameCount, 0},
                     {1, link.TabControl_GameCount, 1},
                     {2, link.TabControl_BonusStartEnd, 0},
                     {2, link.TabControl_BonusStartEnd, 1},
                     {3, link.TabControl_CoinCount, 0},
                     {3, link.TabControl_CoinCount, 3}};
        int shot = 1;
        for (const auto& p : pages) {
            link.TabControl_BouLink->setCurrentIndex(p.top);
            if (p.sub)
                p.sub->setCurrentIndex(p.subIndex);
            // The short wait lets the switched tabs paint before the screenshot.
            QTest::qWait(20);
            SaveScreenshot(&link, QStringLiteral("boulink_setting_%1").arg(shot++));
        }
        CloseSplash();
    }
};

QTEST_MAIN(TestProgramSpeechLink)
#include "test_program_speech_link.moc"
