/*
 * Runs an update fetch in a child process and hands its result back on the caller's thread. Fetch
 * starts the program set by SetFetchProgram, or this program if none is set, with the fetch
 * argument, the address, the time-out and the body limit. In the child, IsFetchCall detects that
 * argument and RunFetch does the fetch, writing "ok" or "failed" and a newline, then the body or
 * the reason, to standard output. The parent gathers that output under a size cap, parses it when
 * the child exits and reports through `done` once. Each object runs one fetch at a time.
 */
#include "mainwindow/TUpdateFetchProcess.h"

#include <QCoreApplication>
#include <QProcess>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/prctl.h>
#include <unistd.h>

namespace {
// The first argument of a fetching process; the address, the time-out in ms and the body limit
// in bytes follow.
constexpr char kFetchArgument[] = "--update-fetch";
// The answer is a line "ok" and the body, or a line "failed" and why. The line and the reason
// take little room beside the body.
constexpr qint64 kAnswerHeadroom = 4096;

// Shared by every instance; when it is empty, Fetch starts this program's own executable.
QString& FetchProgram() {
    static QString program;
    return program;
}

bool WriteAll(int fd, const QByteArray& bytes) {
    const char* p = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        // Partial writes advance the pointer, an interrupted write is retried, and a zero or
        // failed write ends with false.
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        left -= n;
    }
    return true;
}
} // namespace

TUpdateFetchProcess::TUpdateFetchProcess(QObject* parent) : QObject(parent) {
    m_deadline.setSingleShot(true);
    // A child that is still running when the deadline passes is killed, and the result is a
    // "time-out" failure.
    connect(&m_deadline, &QTimer::timeout, this, [this] { finish({false, {}, QStringLiteral("time-out")}); });
}

TUpdateFetchProcess::~TUpdateFetchProcess() {
    // Clearing the callback first means a fetch still running at destruction is never reported.
    m_done = nullptr;
    dropProcess();
}

void TUpdateFetchProcess::SetFetchProgram(const QString& path) { FetchProgram() = path; }

void TUpdateFetchProcess::Fetch(const QUrl& url, Done done) {
    // Any earlier fetch is abandoned, and its callback is dropped without being called.
    m_done = nullptr;
    dropProcess();
    m_done = std::move(done);
    m_answer.clear();
    m_process = new QProcess(this);
    const QString program = FetchProgram();
    m_process->setProgram(program.isEmpty() ? QCoreApplication::applicationFilePath() : program);
    m_process->setArguments({QString::fromLatin1(kFetchArgument), url.toString(QUrl::FullyEncoded),
                             QString::number(m_timeoutMs), QString::number(m_bodyLimit)});
    // Only standard output is read, so the child gets no input and its errors are discarded.
    m_process->setStandardInputFile(QProcess::nullDevice());
    m_process->setStandardErrorFile(QProcess::nullDevice());
    connect(m_process, &QProcess::readyReadStandardOutput, this, &TUpdateFetchProcess::readAnswer);
    connect(m_process, &QProcess::finished, this, &TUpdateFetchProcess::processFinished);
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // Other errors, such as a crash, reach processFinished through `finished`, which reports
        // them there.
        if (error == QProcess::FailedToStart)
            finish({false, {}, QStringLiteral("the fetch could not start: ") + m_process->errorString()});
    });
    // The deadline starts before the process, so a slow start counts against the time-out too.
    m_deadline.start(m_timeoutMs);
    m_process->start();
}

void TUpdateFetchProcess::readAnswer() {
    if (!m_process)
        return;
    m_answer += m_process->readAllStandardOutput();
    // Example: with a 1 MiB body limit, up to 1048576 + 4096 bytes are accepted before the child
    // is killed.
    if (m_answer.size() > m_bodyLimit + kAnswerHeadroom)
        finish({false, {}, QStringLiteral("body too long")});
}

void TUpdateFetchProcess::processFinished() {
    if (!m_process)
        return;
    // Collects output that arrived with the exit. The check after it is needed because an
    // oversized answer makes readAnswer finish the fetch, which clears m_process.
    readAnswer();
    if (!m_process)
        return;
    TFetchResult result;
    // Only the first newline splits head from body; with no newline the head never matches, so the
    // result is "no answer". Example: "failed\nhost not found" gives the failure "host not found".
    const qsizetype eol = m_answer.indexOf('\n');
    const QByteArray head = m_answer.left(eol);
    // A non-zero exit code covers the child's own codes: 2 for bad arguments, 1 for a failed
    // write.
    if (m_process->exitStatus() != QProcess::NormalExit || m_process->exitCode() != 0)
        result.failure = QStringLiteral("the fetch ended abnormally (exit code %1)").arg(m_process->exitCode());
    else if (eol >= 0 && head == "ok") {
        result.ok = true;
        result.body = m_answer.mid(eol + 1);
    } else if (eol >= 0 && head == "failed")
        result.failure = QString::fromUtf8(m_answer.mid(eol + 1));
    else
        result.failure = QStringLiteral("the fetch gave no answer");
    finish(std::move(result));
}

void TUpdateFetchProcess::finish(TFetchResult result) {
    m_deadline.stop();
    dropProcess();
    // Taking the callback makes a second finish, such as a time-out racing the exit, report
    // nothing.
    Done done = std::exchange(m_done, nullptr);
    if (!done)
        return;
    // The callback runs after the current signal returns, so it may start another Fetch on this
    // object.
    QMetaObject::invokeMethod(
        this, [done = std::move(done), result = std::move(result)] { done(result); }, Qt::QueuedConnection);
}

void TUpdateFetchProcess::dropProcess() {
    if (!m_process)
        return;
    QProcess* process = std::exchange(m_process, nullptr);
    // Disconnecting first keeps the killed process's `finished` and errors from reaching this
    // object again.
    process->disconnect(this);
    if (process->state() != QProcess::NotRunning)
        process->kill();
    // Deleting it waits for the killed process, so nothing is left behind; later, since this may
    // run inside one of its signals.
    process->deleteLater();
}

bool TUpdateFetchProcess::IsFetchCall(int argc, char** argv) {
    // Only the first argument is checked; RunFetch validates the rest.
    return argc >= 2 && std::strcmp(argv[1], kFetchArgument) == 0;
}

int TUpdateFetchProcess::RunFetch(int argc, char** argv) {
    // Nothing the starting program had open is the fetch's business (its pipes, its devices).
    ::close_range(STDERR_FILENO + 1, ~0U, 0);
    // A fetch outlives no program: it ends with the one that started it.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // Any argument count or value that cannot be parsed ends the child with exit code 2 and no
    // answer.
    if (argc != 5)
        return 2;
    QCoreApplication app(argc, argv);
    const QUrl url(QString::fromUtf8(argv[2]), QUrl::StrictMode);
    bool timeoutOk = false;
    bool limitOk = false;
    const int timeoutMs = QByteArray(argv[3]).toInt(&timeoutOk);
    const qint64 limit = QByteArray(argv[4]).toLongLong(&limitOk);
    if (!url.isValid() || !timeoutOk || !limitOk || timeoutMs <= 0 || limit < 0)
        return 2;
    TUpdateFetcher fetcher;
    fetcher.setTimeoutMs(timeoutMs);
    fetcher.setBodyLimitBytes(limit);
    int rc = 0;
    fetcher.Fetch(url, [&rc](const TFetchResult& r) {
        // The answer has the shape processFinished parses: a head line, then the body or the
        // reason.
        const QByteArray answer = r.ok ? QByteArrayLiteral("ok\n") + r.body : "failed\n" + r.failure.toUtf8();
        rc = WriteAll(STDOUT_FILENO, answer) ? 0 : 1;
        QCoreApplication::quit();
    });
    const int loop = app.exec();
    // A non-zero result from the event loop takes precedence; otherwise the exit code reports
    // whether the answer was written.
    return loop != 0 ? loop : rc;
}
