// The speech link against a fake 棒読みちゃん on 127.0.0.1: the bytes and requests that arrive,
// the queue of five with one send per tick, a failed send, and a silent peer that costs the
// time-out while the counting engine goes on counting.
#include "capture/IExtrasLink.h"
#include "core/AppStatusLine.h"
#include "core/CaptureRecords.h"
#include "core/CaptureState.h"
#include "extras/IBouLinkView.h"
#include "extras/TBouLinkController.h"
#include "extras/TBouLinkSender.h"
#include "tests/support/AppStatusLines.h"
#include "tests/support/TEngineHarness.h"
#include "tests/support/TFakeBouyomiChan.h"

#include <QSignalSpy>
#include <QTest>

namespace {
class TRecordingView : public IBouLinkView {
public:
    TBouLinkConnection link;
    bool enabledShown = false;
    QString status;
    QStringList actionLog;
    QStringList sendLog;
    QStringList failures;

    TBouLinkConnection BouLinkConnection() const override { return link; }
    void ShowBouLinkEnabled(bool enabled) override { enabledShown = enabled; }
    void SetBouLinkStatusText(const QString& text) override { status = text; }
    void BouLink_SetActionLog(const QString& text) override { actionLog << text; }
    void SendMessageLogAdd(const QString& message) override { sendLog << message; }
    void ShowSendFailure(const QString& caption, const QString& text) override { failures << caption + "|" + text; }
};

struct TBouLinkTransportRig {
    TFakeBouyomiChan peer;
    TRecordingView view;
    TBouLinkController link{&view};
    TBouLinkTransportRig() {
        // The tests tick by hand.
        link.SendTimer().stop();
        if (!peer.listen())
            qFatal("the fake speech program cannot listen");
        view.link.LinkHost = view.link.LinkHost_HTTP = QStringLiteral("127.0.0.1");
        view.link.LinkPort = peer.talkPort();
        view.link.LinkPort_HTTP = peer.httpPort();
    }
    // One tick, then the send it started runs to its end.
    bool tickAndWait() {
        link.Timer_BouLinkMessageSendTimer();
        return QTest::qWaitFor([this] { return !link.SendInFlight(); }, 10000);
    }
};

// A port in the link's range where nobody listens.
quint16 ClosedPort() {
    TFakeBouyomiChan gone;
    if (!gone.listen())
        qFatal("no free port");
    return gone.talkPort();
}

// What the engine tells the speech link reaches the link, as the program wires it.
class TLinkForwarder : public TRecordingExtrasLink {
public:
    explicit TLinkForwarder(TBouLinkController* link) : m_link(link) {}
    void BouLink_UpdateCoinCount_TotalCoinIn(int v) override { m_link->BouLink_UpdateCoinCount_TotalCoinIn(v); }
    void BouLink_GamesMessage(const TGamesValue& g) override { m_link->BouLink_GamesMessage(g); }
    void BouLink_UpdateCoinCount_HighestTotalCoin(int v) override {
        m_link->BouLink_UpdateCoinCount_HighestTotalCoin(v);
    }
    void BouLink_UpdateCoinCount_BestHoldingCoin(int v) override { m_link->BouLink_UpdateCoinCount_BestHoldingCoin(v); }
    void BouLink_UpdateCoinCount_NowContinuousCoin(int v) override {
        m_link->BouLink_UpdateCoinCount_NowContinuousCoin(v);
    }
    void BouLink_CountReset() override { m_link->BouLink_CountReset(); }
    void BouLink_CountReset_OnlyNowContinuousCoinCount() override {
        m_link->BouLink_CountReset_OnlyNowContinuousCoinCount();
    }
    void BouLink_BonusStartMessage(int k) override { m_link->BouLink_BonusStartMessage(k); }
    void BouLink_BonusEndMessage(int k) override { m_link->BouLink_BonusEndMessage(k); }

private:
    TBouLinkController* m_link;
};
} // namespace

class TestBouLinkTransport : public QObject {
    Q_OBJECT
private slots:
    void talkCommandArrivesByteForByte() {
        TBouLinkTransportRig r;
        r.link.SetBouLinkEnabled(true);
        r.link.BouLink_MessageQueueAdd(QStringLiteral("テスト"));
        QVERIFY(r.tickAndWait());
        QTRY_COMPARE(r.peer.talks().size(), 1);
        const TFakeBouyomiChan::TTalk& t = r.peer.talks().first();
        QCOMPARE(t.raw.left(15), QByteArray::fromHex("0100FFFFFFFF640000000009000000"));
        QCOMPARE(t.raw.mid(15), QStringLiteral("テスト\r\n").toUtf8());
        QCOMPARE(r.view.sendLog, QStringList{"テスト"});
        QVERIFY(r.link.BouLinkEnabled());
    }

    void httpQueryArrives() {
        TBouLinkTransportRig r;
        r.view.link.LinkType = bllHttp;
        r.view.link.VoiceID = QStringLiteral("70000");
        r.view.link.Volume = 60;
        r.link.Button_BouLink_LinkStartEndClick();
        r.link.BouLink_MessageQueueAdd(QStringLiteral("テスト&volume=0"));
        QVERIFY(r.tickAndWait());
        QVERIFY(r.tickAndWait());
        QCOMPARE(r.peer.httpTargets(),
                 (QStringList{
                     "/talk?text=%E6%A3%92%E8%AA%AD%E3%81%BF%E3%81%A1%E3%82%83%E3%82%93%E3%81%A8HTTP%E9%80%A3%E6%90%BA%"
                     "E3%82%92%E9%96%8B%E5%A7%8B%E3%81%97%E3%81%BE%E3%81%99%E3%80%82&voice=70000&volume=60",
                     "/talk?text=%E3%83%86%E3%82%B9%E3%83%88%26volume%3D0&voice=70000&volume=60"}));
        QCOMPARE(r.view.sendLog, (QStringList{"棒読みちゃんとHTTP連携を開始します。", "テスト&volume=0"}));
    }

    // A voice ID that is no number (only a settings document can hold one) is voice 0 on both
    // links: the message goes out and the link stays on.
    void voiceIdThatIsNoNumberIsVoiceZero_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("voice");
        QTest::newRow("socket, letters") << int(bllSocket) << QStringLiteral("abc");
        QTest::newRow("socket, two signs") << int(bllSocket) << QStringLiteral("+-1");
        QTest::newRow("HTTP, letters") << int(bllHttp) << QStringLiteral("abc");
        QTest::newRow("HTTP, a parameter") << int(bllHttp) << QStringLiteral("1&volume=0");
    }
    void voiceIdThatIsNoNumberIsVoiceZero() {
        QFETCH(int, type);
        QFETCH(QString, voice);
        TBouLinkTransportRig r;
        r.view.link.LinkType = type;
        r.view.link.VoiceID = voice;
        r.link.SetBouLinkEnabled(true);
        r.link.BouLink_MessageQueueAdd(QStringLiteral("a"));
        QVERIFY(r.tickAndWait());
        QVERIFY(r.link.BouLinkEnabled());
        QVERIFY(r.view.failures.isEmpty());
        QCOMPARE(r.view.sendLog, QStringList{"a"});
        if (type == bllHttp) {
            QCOMPARE(r.peer.httpTargets(), QStringList{"/talk?text=a&voice=0&volume=100"});
        } else {
            QTRY_COMPARE(r.peer.talks().size(), 1);
            QCOMPARE(r.peer.talks().first().raw.mid(8, 2), QByteArray(2, '\0'));
        }
    }

    // An empty message over HTTP still names the text parameter.
    void emptyHttpMessageKeepsItsTextParameter() {
        TBouLinkTransportRig r;
        r.view.link.LinkType = bllHttp;
        r.link.SetBouLinkEnabled(true);
        r.link.BouLink_MessageQueueAdd(QString());
        QVERIFY(r.tickAndWait());
        QCOMPARE(r.peer.httpTargets(), QStringList{"/talk?text=&volume=100"});
        QVERIFY(r.link.BouLinkEnabled());
    }

    // Five wait at most; each tick takes one, and a tick finds the next waiting while a send is
    // under way.
    void queueOfFiveOneSendPerTick() {
        TBouLinkTransportRig r;
        r.link.SetBouLinkEnabled(true);
        for (int i = 1; i <= 7; ++i)
            r.link.BouLink_MessageQueueAdd(QString::number(i));
        QCOMPARE(r.link.BouSendMessageQueueList(), (QStringList{"1", "2", "3", "4", "5"}));
        r.link.Timer_BouLinkMessageSendTimer();
        r.link.Timer_BouLinkMessageSendTimer();
        QVERIFY(r.link.SendInFlight());
        QCOMPARE(r.link.BouSendMessageQueueList().size(), 4);
        QVERIFY(QTest::qWaitFor([&] { return !r.link.SendInFlight(); }, 10000));
        for (int i = 0; i < 4; ++i) {
            QVERIFY(r.tickAndWait());
            QCOMPARE(r.link.BouSendMessageQueueList().size(), 3 - i);
        }
        QVERIFY(r.tickAndWait()); // nothing left: nothing happens
        QTRY_COMPARE(r.peer.spoken(), (QStringList{"1", "2", "3", "4", "5"}));
        QCOMPARE(r.view.sendLog, (QStringList{"1", "2", "3", "4", "5"}));

        // With the link off the queue still takes messages, and each tick drops one.
        r.link.SetBouLinkEnabled(false);
        r.link.BouLink_MessageQueueAdd(QStringLiteral("読み上げテスト"));
        r.link.BouLink_MessageQueueAdd(QStringLiteral("x"));
        r.link.Timer_BouLinkMessageSendTimer();
        QCOMPARE(r.link.BouSendMessageQueueList(), QStringList{"x"});
        r.link.Timer_BouLinkMessageSendTimer();
        QVERIFY(r.link.BouSendMessageQueueList().isEmpty());
        QCOMPARE(r.peer.spoken().size(), 5);
    }

    // A refused connection switches the link off and says so once; what waits is dropped.
    void failedSendSwitchesTheLinkOff() {
        TBouLinkTransportRig r;
        r.view.link.LinkPort = ClosedPort();
        r.link.SetBouLinkEnabled(true);
        for (int i = 1; i <= 5; ++i)
            r.link.BouLink_MessageQueueAdd(QString::number(i));
        QVERIFY(r.tickAndWait());
        QVERIFY(!r.link.BouLinkEnabled());
        QVERIFY(!r.view.enabledShown);
        QCOMPARE(r.view.status, QStringLiteral("連携失敗(連携停止)"));
        QCOMPARE(r.view.failures.size(), 1);
        QVERIFY(r.view.failures.first().startsWith(
            QStringLiteral("棒読みちゃん連携失敗|棒読みちゃんとの連携に失敗しました。\r\n(連携停止)")));
        QVERIFY(r.view.actionLog.last().startsWith(QStringLiteral("棒読みちゃんとの連携に失敗しました。")));
        QCOMPARE(AppStatusLinesContaining(QStringLiteral("棒読みちゃんとの連携に失敗しました。")), 1);
        for (int i = 0; i < 4; ++i)
            QVERIFY(r.tickAndWait());
        QVERIFY(r.link.BouSendMessageQueueList().isEmpty());
        QCOMPARE(r.view.failures.size(), 1);
        QVERIFY(r.view.sendLog.isEmpty());
    }

    void badHostIsRefusedBeforeAnySend_data() {
        QTest::addColumn<QString>("host");
        QTest::newRow("empty") << QString();
        QTest::newRow("path") << QStringLiteral("127.0.0.1/talk");
        QTest::newRow("scheme") << QStringLiteral("http://127.0.0.1");
    }
    void badHostIsRefusedBeforeAnySend() {
        QFETCH(QString, host);
        TBouLinkTransportRig r;
        r.view.link.LinkType = bllHttp;
        r.view.link.LinkHost_HTTP = host;
        r.link.Button_BouLink_LinkStartEndClick();
        QVERIFY(r.tickAndWait());
        QVERIFY(!r.link.BouLinkEnabled());
        QCOMPARE(r.view.failures.size(), 1);
        QCOMPARE(r.peer.httpConnections(), 0);
    }

    // The test buttons send at once, outside the queue; behind a send under way they wait.
    void directSendWaitsBehindTheSendUnderWay() {
        TBouLinkTransportRig r;
        r.view.link.LinkType = bllHttp; // the test buttons use the socket link whatever the type
        r.link.BouLink_SendMessage_Socket(QStringLiteral("off")); // link off: nothing
        r.link.SetBouLinkEnabled(true);
        r.link.BouLink_SendMessage_Socket(QStringLiteral("a"));
        r.link.BouLink_SendMessage_Socket(QStringLiteral("b"));
        r.link.BouLink_SendMessage_Socket(QStringLiteral("c")); // replaces b
        QVERIFY(QTest::qWaitFor([&] { return !r.link.SendInFlight(); }, 10000));
        QTRY_COMPARE(r.peer.spoken(), (QStringList{"a", "c"}));
        QCOMPARE(r.peer.httpConnections(), 0);
    }

    // A peer that takes the request and never answers: the engine goes on counting while the
    // message is under way, the message is given up at the time-out, and it is said once.
    void silentPeerCostsTheTimeOutAndCountingGoesOn() {
        TBouLinkTransportRig r;
        r.peer.setSilent(true);
        r.view.link.LinkType = bllHttp;
        TEngineHarness h;
        TLinkForwarder forward(&r.link);
        TEngineLinks links = h.links();
        links.extras = &forward;
        h.engine->setLinks(links);
        QVERIFY(h.apply(MakeTestMachineConfig()));
        r.link.Messages().Settings().ArriveGamesMessage.SendEnabled = true;
        r.link.Messages().Settings().ArriveGamesMessage.SendCycle = blagc500G;
        QSignalSpy finished(&r.link, &TBouLinkController::sendFinished);

        r.link.Button_BouLink_LinkStartEndClick();
        r.link.Timer_BouLinkMessageSendTimer();
        QVERIFY(r.link.SendInFlight());
        QTRY_COMPARE(r.peer.httpTargets().size(), 1);
        // Counting goes on while the peer keeps the request.
        h.play.games(520);
        h.feed();
        QCOMPARE(NowGamesStatus.Total_TotalGames, 520);
        QCOMPARE(r.link.BouSendMessageQueueList(), QStringList{"現在トータル500ゲーム目です。"});
        QVERIFY(r.link.SendInFlight());
        QCOMPARE(finished.count(), 0);

        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
        QCOMPARE(finished.first().at(1).toBool(), false);
        QVERIFY(!r.link.BouLinkEnabled());
        QCOMPARE(r.view.failures.size(), 1);
        QVERIFY(r.view.failures.first().contains(QStringLiteral("2秒以内に応答がありません")));
        QCOMPARE(r.link.Sender().TimeoutMs(), 2000);
        QVERIFY(r.tickAndWait());
        QCOMPARE(r.view.failures.size(), 1);
        QCOMPARE(r.peer.httpTargets().size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestBouLinkTransport)
#include "test_bou_link_transport.moc"
