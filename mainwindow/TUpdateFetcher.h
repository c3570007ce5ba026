#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

// What one fetch brought: the body when the server answered 200 to both requests, or why not.
struct TFetchResult {
    bool ok = false;
    QByteArray body;
    QString failure; // for the developer's log; the user sees the program's own message
};

// Fetches one small file from the update server as the check asks it: HEAD first, then GET,
// each to be answered 200. Asynchronous: Fetch returns at once and `done` runs later from the
// event loop, so a slow or silent server never holds the window. The whole exchange ends
// within the time-out; a body above the size limit is dropped while it arrives; TLS
// certificates are verified and redirects never go from https to http.
class TUpdateFetcher : public QObject {
    Q_OBJECT
public:
    explicit TUpdateFetcher(QObject* parent = nullptr);
    // A fetch still running is dropped without calling its `done`.
    ~TUpdateFetcher() override;

    void setTimeoutMs(int ms) { m_timeoutMs = ms; }
    int timeoutMs() const { return m_timeoutMs; }
    void setBodyLimitBytes(qint64 bytes) { m_bodyLimit = bytes; }

    using Done = std::function<void(const TFetchResult&)>;
    // Starts the exchange; a fetch still running is dropped first (its `done` is not called).
    void Fetch(const QUrl& url, Done done);
    bool isBusy() const { return m_done != nullptr; }

private:
    enum class Stage { Head, Get };
    void startRequest(Stage stage);
    void readBody();
    void replyMetaData();
    void replyFinished();
    // Ends the exchange: `done` runs from the event loop, never inside a network signal.
    void finish(TFetchResult result);
    void dropReply();

    QNetworkAccessManager* m_nam = nullptr;
    QPointer<QNetworkReply> m_reply;
    QTimer m_deadline;
    QUrl m_url;
    Stage m_stage = Stage::Head;
    QByteArray m_body;
    QString m_abortReason;
    Done m_done;
    int m_timeoutMs = 10000;
    qint64 m_bodyLimit = 256 * 1024;
};
