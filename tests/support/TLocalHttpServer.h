#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>

class QTcpServer;
class QTcpSocket;

// A small HTTP server on 127.0.0.1 for the tests of the program's HTTP clients. Each path gets
// a scripted answer; every request is written down. With listenTls it speaks HTTPS with the
// test certificate of tests/data/tls, which no client that verifies certificates accepts.
class TLocalHttpServer : public QObject {
    Q_OBJECT
public:
    enum class Behaviour {
        Answer, // the status and body below, then the connection closes
        Silent, // takes the request and never answers
        Garbage // bytes that are not HTTP, then the connection closes
    };
    struct TRoute {
        int status = 200;
        QByteArray body;
        Behaviour behaviour = Behaviour::Answer;
        // Without a Content-Length the body runs until the connection closes.
        bool sendLength = true;
    };

    explicit TLocalHttpServer(QObject* parent = nullptr);
    ~TLocalHttpServer() override;

    // Listens on 127.0.0.1 on a free port.
    bool listen();
    bool listenTls(const QString& certificateFile, const QString& keyFile);
    quint16 port() const;
    // "http://127.0.0.1:<port>" (https with TLS).
    QUrl baseUrl() const;

    // Paths without a route answer 404.
    void setRoute(const QString& path, const TRoute& route);
    void setAnswer(const QString& path, int status, const QByteArray& body) { setRoute(path, {status, body}); }

    // "METHOD /path" of every request read, in order.
    const QStringList& requests() const { return m_requests; }
    // Connections accepted (for TLS: handshakes begun).
    int connectionCount() const { return m_connections; }

private:
    void takeConnections();
    void readRequest(QTcpSocket* socket);

    QTcpServer* m_server = nullptr;
    bool m_tls = false;
    QHash<QString, TRoute> m_routes;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    QList<QPointer<QTcpSocket>> m_silent;
    QStringList m_requests;
    int m_connections = 0;
};
