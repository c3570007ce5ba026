#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QNetworkAccessManager;
class QNetworkReply;
class QTcpSocket;
class QUrl;

// Sends one message to 棒読みちゃん at a time, without ever waiting on the user-interface thread:
// the talk command over a fresh TCP connection, or an HTTP GET. Whatever happens, every send
// ends in exactly one finished() within the time-out: done when the command was written to the
// connection or when the HTTP reply (of any status) came back; otherwise failed, with the reason
// in the program's words. A peer that accepts and never answers costs the time-out and no more.
class TBouLinkSender : public QObject {
    Q_OBJECT
public:
    explicit TBouLinkSender(QObject* parent = nullptr);
    ~TBouLinkSender() override;

    void SetTimeoutMs(int ms) { m_timeout.setInterval(ms); }
    int TimeoutMs() const { return m_timeout.interval(); }
    // A send is under way; a new one must wait for finished().
    bool Busy() const { return m_busy; }

    // host: a checked host name or address. Ignored while Busy().
    void SendSocket(const QString& host, quint16 port, const QByteArray& command);
    void SendHttp(const QUrl& url);
    // Gives up the send under way without a finished().
    void Abort();

signals:
    void finished(bool done, const QString& reason);

private:
    void Finish(bool done, const QString& reason);
    void SocketBytesWritten(qint64 bytes);
    void SocketFailed();
    void ReplyFinished();
    void TimedOut();
    void Release();

    QTimer m_timeout;
    QNetworkAccessManager* m_network = nullptr;
    QPointer<QTcpSocket> m_socket;
    QPointer<QNetworkReply> m_reply;
    QByteArray m_command;
    qint64 m_written = 0;
    bool m_busy = false;
};
