/*
 * Runs a two-request exchange over QNetworkAccessManager. Fetch resets the state and starts one
 * deadline; startRequest sends HEAD, and replyFinished, on a clean 200, sends GET to the same URL
 * and then hands the body to finish. replyMetaData and readBody watch the GET's size and abort it
 * after recording a reason in m_abortReason, which replyFinished reports ahead of the reply's own
 * error. m_reply, m_done and m_deadline are shared by every step, and dropReply detaches and
 * deletes a reply.
 */
#include "mainwindow/TUpdateFetcher.h"

#include "core/AppVersion.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

TUpdateFetcher::TUpdateFetcher(QObject* parent) : QObject(parent) {
    m_deadline.setSingleShot(true);
    // The reason is set before the abort, so when the aborted reply finishes, replyFinished
    // reports "time-out" and not the cancellation error.
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        m_abortReason = QStringLiteral("time-out");
        if (m_reply)
            m_reply->abort();
    });
}

TUpdateFetcher::~TUpdateFetcher() {
    m_done = nullptr;
    dropReply();
}

void TUpdateFetcher::Fetch(const QUrl& url, Done done) {
    // The old `done` is cleared before its reply is dropped, so a replaced fetch never reports.
    // dropReply also disconnects that reply, so its late signals cannot reach the new exchange.
    m_done = nullptr;
    dropReply();
    m_url = url;
    m_done = std::move(done);
    // A reason left over from the last fetch would otherwise fail this one at its first reply.
    m_abortReason.clear();
    // Started once for both stages, so HEAD and GET together must end within the time-out.
    m_deadline.start(m_timeoutMs);
    startRequest(Stage::Head);
}

void TUpdateFetcher::startRequest(Stage stage) {
    m_stage = stage;
    m_body.clear();
    QNetworkRequest request(m_url);
    // A redirect may lead elsewhere on https, never down to plain http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // Uncompressed, so the size limit counts what really arrives.
    request.setRawHeader("Accept-Encoding", "identity");
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QStringLiteral("Reelwick-Next/build%1.%2").arg(kAppBuildDate).arg(kAppBuildSub));
    // The network stack (and with it the TLS libraries) is set up by the first fetch, not at
    // start-up: most starts never check.
    if (!m_nam)
        m_nam = new QNetworkAccessManager(this);
    // m_reply is a QPointer, so it reads null once the reply object is gone.
    QNetworkReply* reply = stage == Stage::Head ? m_nam->head(request) : m_nam->get(request);
    m_reply = reply;
    connect(reply, &QNetworkReply::metaDataChanged, this, &TUpdateFetcher::replyMetaData);
    connect(reply, &QIODevice::readyRead, this, &TUpdateFetcher::readBody);
    connect(reply, &QNetworkReply::finished, this, &TUpdateFetcher::replyFinished);
}

void TUpdateFetcher::replyMetaData() {
    // Only the GET's announced length is checked. With the default limit of 262144, a
    // Content-Length of 300000 aborts before any body arrives.
    if (!m_reply || m_stage != Stage::Get)
        return;
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > m_bodyLimit) {
        m_abortReason = QStringLiteral("body too long");
        m_reply->abort();
    }
}

void TUpdateFetcher::readBody() {
    if (!m_reply)
        return;
    // Taken as it arrives, so the limit holds however long the server goes on sending.
    m_body += m_reply->read(m_bodyLimit + 1 - m_body.size());
    if (m_body.size() > m_bodyLimit) {
        m_abortReason = QStringLiteral("body too long");
        m_reply->abort();
    }
}

void TUpdateFetcher::replyFinished() {
    QNetworkReply* reply = m_reply;
    // Only the current reply's finished signal counts.
    if (!reply || sender() != reply)
        return;
    // Takes the bytes still buffered; after an abort the body is discarded anyway.
    if (m_abortReason.isEmpty())
        readBody();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    TFetchResult result;
    // Precedence: a recorded abort reason, then a network error, then a status other than 200. Any
    // failure at HEAD ends the exchange without a GET.
    if (!m_abortReason.isEmpty())
        result.failure = m_abortReason;
    else if (reply->error() != QNetworkReply::NoError)
        result.failure = reply->errorString();
    else if (status != 200)
        result.failure = QStringLiteral("HTTP status %1").arg(status);
    // Dropped before the GET starts, so startRequest can take m_reply for the new reply.
    dropReply();
    if (!result.failure.isEmpty()) {
        finish(result);
        return;
    }
    if (m_stage == Stage::Head) {
        startRequest(Stage::Get);
        return;
    }
    result.ok = true;
    result.body = std::exchange(m_body, {});
    finish(result);
}

void TUpdateFetcher::finish(TFetchResult result) {
    m_deadline.stop();
    // Taking `done` out makes finish report at most once per fetch; a later call finds it empty.
    Done done = std::exchange(m_done, nullptr);
    if (!done)
        return;
    // Queued, so `done` may call Fetch again without running inside the network signal that led
    // here.
    QMetaObject::invokeMethod(
        this, [done = std::move(done), result = std::move(result)] { done(result); }, Qt::QueuedConnection);
}

void TUpdateFetcher::dropReply() {
    if (!m_reply)
        return;
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    // Disconnected before the abort, so the finished signal the abort can raise never reaches
    // replyFinished.
    reply->disconnect(this);
    if (reply->isRunning())
        reply->abort();
    reply->deleteLater();
}
