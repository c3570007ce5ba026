/*
 * Serves scripted HTTP answers on the loopback address from Qt's event loop. listen or listenTls
 * creates the server. takeConnections wires each accepted socket to readRequest. readRequest
 * gathers bytes until the blank line that ends the headers, logs the request line, answers
 * according to the route's behaviour and closes the connection. Each socket's partial request sits
 * in m_buffers until the socket disconnects, and silent sockets are kept in m_silent so the
 * destructor can abort them.
 */
#include "tests/support/TLocalHttpServer.h"

#include <QFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>

TLocalHttpServer::TLocalHttpServer(QObject* parent) : QObject(parent) {}

TLocalHttpServer::~TLocalHttpServer() {
    // The server never closes silent connections itself, so they are aborted here. QPointer skips
    // any socket that has already been deleted after a disconnect.
    for (const QPointer<QTcpSocket>& s : m_silent)
        if (s)
            s->abort();
}

bool TLocalHttpServer::listen() {
    m_server = new QTcpServer(this);
    connect(m_server, &QTcpServer::newConnection, this, &TLocalHttpServer::takeConnections);
    return m_server->listen(QHostAddress::LocalHost);
}

bool TLocalHttpServer::listenTls(const QString& certificateFile, const QString& keyFile) {
    QFile cert(certificateFile);
    QFile key(keyFile);
    if (!cert.open(QIODevice::ReadOnly) || !key.open(QIODevice::ReadOnly))
        return false;
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setLocalCertificate(QSslCertificate(&cert, QSsl::Pem));
    config.setPrivateKey(QSslKey(&key, QSsl::Rsa, QSsl::Pem));
    // The server asks nothing of the client's certificate, so any client can connect; only the
    // client side decides whether to accept the server's certificate.
    config.setPeerVerifyMode(QSslSocket::VerifyNone);
    auto* server = new QSslServer(this);
    server->setSslConfiguration(config);
    // Under TLS a socket becomes a pending connection only after its handshake, so a client that
    // rejects the certificate would never be counted in takeConnections. Counting when the
    // handshake starts counts it too, which is why takeConnections counts only plain connections.
    connect(server, &QSslServer::startedEncryptionHandshake, this, [this] { ++m_connections; });
    connect(server, &QTcpServer::pendingConnectionAvailable, this, &TLocalHttpServer::takeConnections);
    m_server = server;
    m_tls = true;
    return m_server->listen(QHostAddress::LocalHost);
}

// Gives 0 before listen or listenTls has been called.
quint16 TLocalHttpServer::port() const { return m_server ? m_server->serverPort() : 0; }

QUrl TLocalHttpServer::baseUrl() const {
    return QUrl(QStringLiteral("%1://127.0.0.1:%2").arg(m_tls ? "https" : "http").arg(port()));
}

void TLocalHttpServer::setRoute(const QString& path, const TRoute& route) { m_routes.insert(path, route); }

void TLocalHttpServer::takeConnections() {
    // Drains every pending connection, because one signal can stand for several accepted sockets.
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        if (!m_tls)
            ++m_connections;
        connect(socket, &QIODevice::readyRead, this, [this, socket] { readRequest(socket); });
        connect(socket, &QAbstractSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            socket->deleteLater();
        });
        // Bytes can arrive before readyRead is connected, and no readyRead may follow for them, so
        // anything already buffered is read now.
        if (socket->bytesAvailable() > 0)
            readRequest(socket);
    }
}

void TLocalHttpServer::readRequest(QTcpSocket* socket) {
    // operator[] creates an empty buffer on a socket's first chunk, so a request that arrives in
    // pieces accumulates until the header terminator shows up.
    QByteArray& buffer = m_buffers[socket];
    buffer += socket->readAll();
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    // Only the request line is parsed, and headers and any request body are dropped. For example,
    // "GET /a HTTP/1.1" splits into "GET", "/a" and "HTTP/1.1". value() yields empty arrays for a
    // short line, so it logs as " ".
    const QList<QByteArray> requestLine = buffer.left(buffer.indexOf("\r\n")).split(' ');
    buffer.clear();
    const QByteArray method = requestLine.value(0);
    const QString path = QString::fromLatin1(requestLine.value(1));
    m_requests << QString::fromLatin1(method) + QLatin1Char(' ') + path;

    // An unknown path falls back to status 404 with body "not found", using the default Answer
    // behaviour with a Content-Length.
    const TRoute route = m_routes.value(path, TRoute{404, QByteArrayLiteral("not found")});
    switch (route.behaviour) {
    // Returns before disconnectFromHost, so the connection stays open with no reply.
    case Behaviour::Silent: m_silent << socket; return;
    case Behaviour::Garbage: socket->write("this is not an HTTP answer\r\n\r\n"); break;
    case Behaviour::Answer: {
        QByteArray answer =
            "HTTP/1.1 " + QByteArray::number(route.status) + " Scripted\r\n" +
            "Content-Type: text/plain; charset=utf-8\r\n" +
            (route.sendLength ? "Content-Length: " + QByteArray::number(route.body.size()) + "\r\n" : QByteArray()) +
            "Connection: close\r\n\r\n";
        // A HEAD request gets the headers, including the body's Content-Length, but not the body.
        if (method != "HEAD")
            answer += route.body;
        socket->write(answer);
        break;
    }
    }
    // Every answered request ends the connection, matching the Connection: close header. When
    // sendLength is false, this close is what marks the end of the body.
    socket->disconnectFromHost();
}
