#include "extras/TBouLinkSender.h"

#include "extras/BouLinkTypes.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpSocket>
#include <QUrl>

namespace {
QString SocketFailureReason(QAbstractSocket::SocketError error) {
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError: return QStringLiteral("接続を拒否されました");
    case QAbstractSocket::HostNotFoundError: return QStringLiteral("ホストが見つかりません");
    case QAbstractSocket::RemoteHostClosedError: return QStringLiteral("送信中に接続が切断されました");
    case QAbstractSocket::NetworkError: return QStringLiteral("ネットワークに接続できません");
    default: return QStringLiteral("通信エラーが発生しました");
    }
}
} // namespace

TBouLinkSender::TBouLinkSender(QObject* parent) : QObject(parent) {
    m_timeout.setSingleShot(true);
    m_timeout.setInterval(kBouLinkSendTimeoutMs);
    connect(&m_timeout, &QTimer::timeout, this, &TBouLinkSender::TimedOut);
}

TBouLinkSender::~TBouLinkSender() { Release(); }

void TBouLinkSender::SendSocket(const QString& host, quint16 port, const QByteArray& command) {
    if (m_busy)
        return;
    m_busy = true;
    m_command = command;
    m_written = 0;
    // A fresh connection for every message, as the speech program expects.
    m_socket = new QTcpSocket(this);
    m_socket->setProxy(QNetworkProxy::NoProxy);
    connect(m_socket, &QTcpSocket::connected, this, [this] { m_socket->write(m_command); });
    connect(m_socket, &QTcpSocket::bytesWritten, this, &TBouLinkSender::SocketBytesWritten);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &TBouLinkSender::SocketFailed);
    m_timeout.start();
    m_socket->connectToHost(host, port);
}

void TBouLinkSender::SocketBytesWritten(qint64 bytes) {
    m_written += bytes;
    if (m_written >= m_command.size())
        Finish(true, QString());
}

void TBouLinkSender::SocketFailed() {
    if (m_socket)
        Finish(false, SocketFailureReason(m_socket->error()));
}

void TBouLinkSender::SendHttp(const QUrl& url) {
    if (m_busy)
        return;
    m_busy = true;
    if (!m_network) {
        m_network = new QNetworkAccessManager(this);
        // The speech program is on this computer or the local network: never through a proxy.
        m_network->setProxy(QNetworkProxy::NoProxy);
    }
    QNetworkRequest request(url);
    // The reply's content is of no interest, and a redirection would lead the text elsewhere.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    m_reply = m_network->get(request);
    // The body is not kept: it is read away as it comes.
    connect(m_reply, &QNetworkReply::readyRead, this, [this] { m_reply->skip(m_reply->bytesAvailable()); });
    connect(m_reply, &QNetworkReply::finished, this, &TBouLinkSender::ReplyFinished);
    m_timeout.start();
}

void TBouLinkSender::ReplyFinished() {
    if (!m_reply)
        return;
    // Any HTTP status counts as done; only no reply at all is a failure.
    if (m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()) {
        Finish(true, QString());
        return;
    }
    switch (m_reply->error()) {
    case QNetworkReply::ConnectionRefusedError: Finish(false, QStringLiteral("接続を拒否されました")); break;
    case QNetworkReply::HostNotFoundError: Finish(false, QStringLiteral("ホストが見つかりません")); break;
    default: Finish(false, QStringLiteral("HTTPの応答がありません")); break;
    }
}

void TBouLinkSender::TimedOut() {
    if (m_busy)
        Finish(false, QStringLiteral("%1秒以内に応答がありません").arg(m_timeout.interval() / 1000.0));
}

void TBouLinkSender::Release() {
    m_timeout.stop();
    if (QTcpSocket* socket = m_socket) {
        m_socket = nullptr;
        socket->disconnect(this);
        // What was written goes out before the connection closes; a failed one just closes.
        if (socket->state() == QAbstractSocket::ConnectedState)
            socket->disconnectFromHost();
        else
            socket->abort();
        socket->deleteLater();
    }
    if (QNetworkReply* reply = m_reply) {
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    m_command.clear();
    m_busy = false;
}

void TBouLinkSender::Abort() { Release(); }

void TBouLinkSender::Finish(bool done, const QString& reason) {
    if (!m_busy)
        return;
    Release();
    emit finished(done, reason);
}
