#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class TUpdateFetchProcess;

// Asks the update server whether a newer build exists and fetches the change log, without
// blocking: each call returns at once and its `done` runs from the event loop, within the
// time-out. One question at a time; a call while one runs is refused (returns false and `done`
// never runs). The exchanges run in a short-lived process of their own (TUpdateFetchProcess).
class TVersionChecker : public QObject {
    Q_OBJECT
public:
    explicit TVersionChecker(const QUrl& updateServer, QObject* parent = nullptr);
    ~TVersionChecker() override;

    void setUpdateServer(const QUrl& server) { m_server = server; }
    const QUrl& updateServer() const { return m_server; }
    // The time-out of each exchange (the version file, the change log).
    void setTimeoutMs(int ms);

    // The running build and the newest one the server announced (0 until it has answered).
    double build_Now;
    double build_Newest = 0;

    // vcrUnknown when the server did not answer, or not with 200 to both requests; otherwise
    // vcrNewer or vcrNoNewer from the version file.
    bool CheckToHP_AppNewVersion(std::function<void(int result)> done);
    // The change log as text, or the failure line when it could not be fetched.
    bool GetUpdateLog(std::function<void(const QString& text)> done);

    bool isBusy() const;

private:
    TUpdateFetchProcess* m_fetcher;
    QUrl m_server;
};
