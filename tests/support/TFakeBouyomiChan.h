#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QTcpServer;
class QTcpSocket;

// A stand-in for the text-to-speech program 棒読みちゃん on 127.0.0.1: a TCP port that takes
// talk commands, one per connection, and an HTTP port that takes GET /talk. It writes down what
// arrives. Silent, its HTTP port accepts a request and never answers.
class TFakeBouyomiChan : public QObject {
    Q_OBJECT
public:
    // One talk command as it arrived, and its fields as the speech program reads them.
    struct TTalk {
        QByteArray raw;
        int command = 0;
        int speed = 0;
        int tone = 0;
        int volume = 0;
        int voice = 0;
        int charCode = 0;
        qint32 length = 0;
        QString text;
        bool wellFormed = false; // header, length bytes of text and CR LF, nothing more
    };

    explicit TFakeBouyomiChan(QObject* parent = nullptr);
    ~TFakeBouyomiChan() override;

    // Listens on free ports of 127.0.0.1 within the range the link's port boxes take.
    bool listen();
    quint16 talkPort() const;
    quint16 httpPort() const;
    void setSilent(bool silent) { m_silent = silent; }

    // Talk commands of the connections that have closed, in order.
    const QList<TTalk>& talks() const { return m_talks; }
    // The request target ("/talk?text=…") of every HTTP request, in order.
    const QStringList& httpTargets() const { return m_httpTargets; }
    // The texts spoken so far over both ports, in arrival order.
    const QStringList& spoken() const { return m_spoken; }
    int httpConnections() const { return m_httpConnections; }

    static TTalk ParseTalk(const QByteArray& raw);

private:
    void takeTalk();
    void takeHttp();
    void readHttp(QTcpSocket* socket);

    QTcpServer* m_talkServer = nullptr;
    QTcpServer* m_httpServer = nullptr;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    QList<QPointer<QTcpSocket>> m_held;
    QList<TTalk> m_talks;
    QStringList m_httpTargets;
    QStringList m_spoken;
    int m_httpConnections = 0;
    bool m_silent = false;
};
