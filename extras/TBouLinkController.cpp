/*
 * Runs the speech link. Messages from the builder's sink and the start announcement land in a
 * bounded queue, and a repeating timer takes one message per tick. StartSend hands that message to
 * the background sender, whose finished signal comes back to SenderFinished. At most one send is
 * under way, with at most one test send held behind it. A session counter decides whether a
 * failure still counts, and a failure switches the link off.
 */
#include "extras/TBouLinkController.h"

#include "core/AppStatusLine.h"
#include "extras/BouLinkRequests.h"
#include "extras/IBouLinkView.h"
#include "extras/TBouLinkSender.h"

#include <QUrl>

#include <algorithm>

namespace {
const QString kLinkFailed = QStringLiteral("棒読みちゃんとの連携に失敗しました。");
} // namespace

TBouLinkController::TBouLinkController(IBouLinkView* view, QObject* parent)
    : QObject(parent), m_view(view), m_sender(new TBouLinkSender(this)) {
    // Whatever the builder produces passes the queue's five-message limit instead of going
    // straight to the sender.
    m_messages.SetSink([this](const QString& text) { BouLink_MessageQueueAdd(text); });
    connect(m_sender, &TBouLinkSender::finished, this, &TBouLinkController::SenderFinished);
    m_messages.BouLink_CountReset();
    SetBouLinkEnabled(false);
    Timer_BouLinkMessageSend.setInterval(kBouLinkSendIntervalMs);
    connect(&Timer_BouLinkMessageSend, &QTimer::timeout, this, &TBouLinkController::Timer_BouLinkMessageSendTimer);
    // The timer runs from construction whether the link is on or off, so a queue filled while off
    // still drains.
    Timer_BouLinkMessageSend.start();
}

TBouLinkController::~TBouLinkController() {
    // The timer stops first, so no tick starts a new send while the sender is told to abort.
    Timer_BouLinkMessageSend.stop();
    m_queue.clear();
    m_sender->Abort();
}

void TBouLinkController::SetBouLinkEnabled(bool value) {
    workBouLinkEnabled = value;
    // Switching on starts a new session so that a late failure from an earlier one is ignored;
    // switching off drops the held send, though one already under way still finishes.
    if (value)
        ++m_linkSession;
    else
        m_waiting.reset();
    m_view->ShowBouLinkEnabled(value);
    m_view->SetBouLinkStatusText(value ? QStringLiteral("連携中") : QStringLiteral("連携停止"));
    m_view->BouLink_SetActionLog(value ? QStringLiteral("棒読みちゃんとの連携を開始。")
                                       : QStringLiteral("棒読みちゃんとの連携を停止。"));
}

void TBouLinkController::Button_BouLink_LinkStartEndClick() {
    SetBouLinkEnabled(!workBouLinkEnabled);
    if (!workBouLinkEnabled)
        return;
    // The announcement goes through the queue like any other message.
    BouLink_MessageQueueAdd(m_view->BouLinkConnection().LinkType == bllHttp
                                ? QStringLiteral("棒読みちゃんとHTTP連携を開始します。")
                                : QStringLiteral("棒読みちゃんとソケット連携を開始します。"));
}

void TBouLinkController::BouLink_MessageQueueAdd(const QString& Msg) {
    if (m_queue.size() < kBouLinkQueueLimit)
        m_queue.append(Msg);
}

void TBouLinkController::Timer_BouLinkMessageSendTimer() {
    if (m_queue.isEmpty())
        return;
    // While off, one message is discarded per tick, so a full queue empties in five ticks.
    if (!workBouLinkEnabled) {
        m_queue.removeFirst();
        return;
    }
    if (SendInFlight())
        return;
    const QString text = m_queue.takeFirst();
    // Any link type other than HTTP is sent over the socket.
    StartSend({m_view->BouLinkConnection().LinkType == bllHttp ? bllHttp : bllSocket, text});
}

bool TBouLinkController::SendInFlight() const { return m_inFlight.has_value() || m_waiting.has_value(); }

void TBouLinkController::BouLink_SendMessage_Socket(const QString& text) { Send(bllSocket, text); }

void TBouLinkController::BouLink_SendMessage_HTTP(const QString& text) { Send(bllHttp, text); }

void TBouLinkController::Send(TBouLinkLinkType kind, const QString& text) {
    if (!workBouLinkEnabled)
        return;
    if (m_inFlight) {
        m_waiting = TPendingSend{kind, text};
        return;
    }
    StartSend({kind, text});
}

void TBouLinkController::StartSend(const TPendingSend& send) {
    const TBouLinkConnection link = m_view->BouLinkConnection();
    const bool http = send.kind == bllHttp;
    const QString host = (http ? link.LinkHost_HTTP : link.LinkHost).trimmed();
    // The host is trimmed and the port clamped, so an out-of-range port on the page goes to the
    // nearest bound instead of being rejected.
    const int port = std::clamp(http ? link.LinkPort_HTTP : link.LinkPort, kBouLinkPortMin, kBouLinkPortMax);
    // A bad host fails at once without reaching the sender, and it also switches the link off.
    if (!IsValidBouLinkHost(host)) {
        SendFailed(host.isEmpty() ? QStringLiteral("連携先のホストが指定されていません")
                                  : QStringLiteral("連携先のホスト名「%1」が正しくありません").arg(host));
        return;
    }
    m_inFlight = send;
    // The session is noted so that SenderFinished can tell this link's failure from that of a link
    // the user has since stopped.
    m_inFlightSession = m_linkSession;
    if (http)
        m_sender->SendHttp(BouLinkTalkUrl(host, port, send.text, link.VoiceID, link.Volume));
    else
        m_sender->SendSocket(host, quint16(port), BouLinkTalkCommand(send.text, link.Volume, link.VoiceID));
}

void TBouLinkController::SenderFinished(bool done, const QString& reason) {
    if (!m_inFlight)
        return;
    const TPendingSend sent = *m_inFlight;
    m_inFlight.reset();
    // Success is logged whatever the link's state; a failure is reported only while the same
    // session is still on.
    if (done)
        m_view->SendMessageLogAdd(sent.text);
    else if (workBouLinkEnabled && m_inFlightSession == m_linkSession)
        SendFailed(reason);
    emit sendFinished(sent.text, done);
    // If the failure above switched the link off, SetBouLinkEnabled(false) has already dropped the
    // held send.
    if (m_waiting && workBouLinkEnabled) {
        const TPendingSend next = *m_waiting;
        m_waiting.reset();
        StartSend(next);
    }
}

void TBouLinkController::SendFailed(const QString& reason) {
    SetBouLinkEnabled(false);
    // This overwrites the stopped status that SetBouLinkEnabled just wrote.
    m_view->SetBouLinkStatusText(QStringLiteral("連携失敗(連携停止)"));
    // The reason is wrapped in full-width parentheses only when there is one.
    const QString why = reason.isEmpty() ? QString() : QStringLiteral("（%1）").arg(reason);
    m_view->BouLink_SetActionLog(kLinkFailed + why);
    AddAppStatusMessage(kLinkFailed + why);
    m_view->ShowSendFailure(QStringLiteral("棒読みちゃん連携失敗"),
                            kLinkFailed + QStringLiteral("\r\n(連携停止)") +
                                (reason.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + reason));
}
