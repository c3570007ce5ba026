/*
 * Plays the speech program for the link tests. listen opens a talk server and an HTTP server on
 * loopback, and each incoming connection's bytes are buffered per socket. A talk connection is
 * parsed only once it closes, while an HTTP request is parsed as soon as its header ends. Both add
 * their text to one spoken list in arrival order. In silent mode HTTP sockets are kept open
 * without an answer, and the destructor aborts those still alive.
 */
#include "tests/support/TFakeBouyomiChan.h"

#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>
#include <QtEndian>

namespace {
// The link's port boxes take 49152..65535 only, above most systems' own choice of free ports.
bool ListenInLinkRange(QTcpServer* server) {
    // Ports are tried from a random start with a stride of 7919, which is odd and so shares no
    // factor with the span of 16384; the 500 tries therefore hit distinct ports. From start 0 they
    // are 49152, 57071, 64990, then 56525.
    const int span = 65535 - 49152 + 1;
    const int start = int(QRandomGenerator::global()->bounded(span));
    for (int i = 0; i < 500; ++i)
        if (server->listen(QHostAddress::LocalHost, quint16(49152 + (start + i * 7919) % span)))
            return true;
    return false;
}
} // namespace

TFakeBouyomiChan::TFakeBouyomiChan(QObject* parent) : QObject(parent) {}

TFakeBouyomiChan::~TFakeBouyomiChan() {
    // QPointer turns null once a held socket has been deleted, so only live sockets are aborted.
    for (const QPointer<QTcpSocket>& s : m_held)
        if (s)
            s->abort();
}

bool TFakeBouyomiChan::listen() {
    m_talkServer = new QTcpServer(this);
    m_httpServer = new QTcpServer(this);
    connect(m_talkServer, &QTcpServer::newConnection, this, &TFakeBouyomiChan::takeTalk);
    connect(m_httpServer, &QTcpServer::newConnection, this, &TFakeBouyomiChan::takeHttp);
    // If the talk server finds no port, the HTTP server is never tried and listen returns false.
    return ListenInLinkRange(m_talkServer) && ListenInLinkRange(m_httpServer);
}

// Both ports read 0 before listen has run.
quint16 TFakeBouyomiChan::talkPort() const { return m_talkServer ? m_talkServer->serverPort() : 0; }
quint16 TFakeBouyomiChan::httpPort() const { return m_httpServer ? m_httpServer->serverPort() : 0; }

TFakeBouyomiChan::TTalk TFakeBouyomiChan::ParseTalk(const QByteArray& raw) {
    TTalk t;
    t.raw = raw;
    // The header is 15 bytes: five 16-bit little-endian fields, one character-code byte and a
    // 32-bit length. Shorter input yields a TTalk with only raw set.
    if (raw.size() < 15)
        return t;
    const auto* p = reinterpret_cast<const uchar*>(raw.constData());
    t.command = qFromLittleEndian<qint16>(p);
    t.speed = qFromLittleEndian<qint16>(p + 2);
    t.tone = qFromLittleEndian<qint16>(p + 4);
    t.volume = qFromLittleEndian<qint16>(p + 6);
    t.voice = qFromLittleEndian<qint16>(p + 8);
    t.charCode = p[10];
    t.length = qFromLittleEndian<qint32>(p + 11);
    // Text is read only when the length is non-negative and all its bytes arrived. For a length of
    // 3, only a raw size of exactly 20 that ends in CR LF counts as well formed.
    if (t.length >= 0 && raw.size() >= 15 + t.length) {
        t.text = QString::fromUtf8(raw.mid(15, t.length));
        t.wellFormed = raw.size() == 15 + t.length + 2 && raw.endsWith("\r\n");
    }
    return t;
}

void TFakeBouyomiChan::takeTalk() {
    while (QTcpSocket* socket = m_talkServer->nextPendingConnection()) {
        // A talk may arrive in several reads, so its bytes pile up until the peer closes.
        connect(socket, &QIODevice::readyRead, this, [this, socket] { m_buffers[socket] += socket->readAll(); });
        connect(socket, &QAbstractSocket::disconnected, this, [this, socket] {
            // Bytes still unread at disconnect are added first; take also removes the socket's
            // buffer.
            m_buffers[socket] += socket->readAll();
            const TTalk talk = ParseTalk(m_buffers.take(socket));
            m_talks << talk;
            m_spoken << talk.text;
            socket->deleteLater();
        });
    }
}

void TFakeBouyomiChan::takeHttp() {
    while (QTcpSocket* socket = m_httpServer->nextPendingConnection()) {
        // Counted on accept, even when the client never sends a request.
        ++m_httpConnections;
        connect(socket, &QIODevice::readyRead, this, [this, socket] { readHttp(socket); });
        connect(socket, &QAbstractSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void TFakeBouyomiChan::readHttp(QTcpSocket* socket) {
    QByteArray& buffer = m_buffers[socket];
    buffer += socket->readAll();
    // Nothing is parsed until the blank line that ends the header; any body is ignored.
    if (buffer.indexOf("\r\n\r\n") < 0)
        return;
    // The target is the request line's second space-separated word; if it is missing, the target
    // is empty.
    const QList<QByteArray> requestLine = buffer.left(buffer.indexOf("\r\n")).split(' ');
    buffer.clear();
    const QString target = QString::fromLatin1(requestLine.value(1));
    m_httpTargets << target;
    // The prefix makes the relative target a full URL so QUrlQuery can read it; a missing text
    // parameter adds an empty string to spoken.
    const QUrl url(QStringLiteral("http://127.0.0.1") + target);
    m_spoken << QUrlQuery(url).queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded);
    if (m_silent) {
        // A held socket stays open and unanswered until the client or the destructor ends it.
        m_held << socket;
        return;
    }
    socket->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    socket->disconnectFromHost();
}
