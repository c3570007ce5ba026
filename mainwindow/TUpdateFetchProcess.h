#pragma once

#include "mainwindow/TUpdateFetcher.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

class QProcess;

// Fetches one small file from the update server as TUpdateFetcher does (HEAD, then GET, both
// answered 200, the body within the limit), but in a short-lived process of this program's own
// executable. The network stack and the TLS libraries (about 5 MB once loaded) are then loaded
// there and leave with it, instead of staying in the counter for a whole day's play after a
// check made once at start-up.
//
// Asynchronous like TUpdateFetcher: Fetch returns at once and `done` runs later from the event
// loop. The whole exchange, the process's start included, ends within the time-out: a process
// still running then is killed. An answer longer than the body limit is dropped as it arrives.
class TUpdateFetchProcess : public QObject {
    Q_OBJECT
public:
    explicit TUpdateFetchProcess(QObject* parent = nullptr);
    // A fetch still running is dropped without calling its `done`, and its process killed.
    ~TUpdateFetchProcess() override;

    void setTimeoutMs(int ms) { m_timeoutMs = ms; }
    int timeoutMs() const { return m_timeoutMs; }
    void setBodyLimitBytes(qint64 bytes) { m_bodyLimit = bytes; }

    using Done = TUpdateFetcher::Done;
    // Starts the exchange; a fetch still running is dropped first (its `done` is not called).
    void Fetch(const QUrl& url, Done done);
    bool isBusy() const { return m_done != nullptr; }

    // ---- The fetching process ----
    // The program's main hands its arguments here before anything else: true when this process
    // was started as another's fetch. RunFetch then does it, writes the answer to the standard
    // output and returns the exit code.
    static bool IsFetchCall(int argc, char** argv);
    static int RunFetch(int argc, char** argv);
    // The executable started for a fetch: this program's own unless set (a test's helper that
    // runs RunFetch, since a test program is not this program).
    static void SetFetchProgram(const QString& path);

private:
    void readAnswer();
    void processFinished();
    void finish(TFetchResult result);
    void dropProcess();

    QProcess* m_process = nullptr;
    QTimer m_deadline;
    QByteArray m_answer;
    Done m_done;
    int m_timeoutMs = 10000;
    qint64 m_bodyLimit = 256 * 1024;
};
