/*
 * Puts two questions to the update server through TUpdateFetchProcess. Each call is refused while
 * a fetch runs; otherwise it builds the URL from m_server and turns the TFetchResult into a result
 * code or a text inside the callback.
 */
#include "mainwindow/TVersionChecker.h"

#include "core/AppVersion.h"
#include "mainwindow/TUpdateFetchProcess.h"
#include "mainwindow/VersionCheckRules.h"

TVersionChecker::TVersionChecker(const QUrl& updateServer, QObject* parent)
    : QObject(parent), build_Now(kAppBuildNumber), m_fetcher(new TUpdateFetchProcess(this)), m_server(updateServer) {
    m_fetcher->setTimeoutMs(kUpdateCheckTimeoutMs);
    m_fetcher->setBodyLimitBytes(kUpdateBodyLimitBytes);
}

TVersionChecker::~TVersionChecker() = default;

void TVersionChecker::setTimeoutMs(int ms) { m_fetcher->setTimeoutMs(ms); }

bool TVersionChecker::isBusy() const { return m_fetcher->isBusy(); }

bool TVersionChecker::CheckToHP_AppNewVersion(std::function<void(int)> done) {
    // Refusing keeps the running fetch, because Fetch itself would drop it without calling its
    // `done`.
    if (isBusy())
        return false;
    m_fetcher->Fetch(VersionFileUrl(m_server), [this, done = std::move(done)](const TFetchResult& r) {
        if (!r.ok) {
            done(vcrUnknown);
            return;
        }
        // build_Newest changes only on success, so a failed check leaves the last announced build
        // in place.
        build_Now = kAppBuildNumber;
        build_Newest = NewestBuildFromVersionFile(r.body);
        done(CompareBuilds(build_Now, build_Newest));
    });
    return true;
}

bool TVersionChecker::GetUpdateLog(std::function<void(const QString&)> done) {
    if (isBusy())
        return false;
    m_fetcher->Fetch(UpdateLogUrl(m_server), [done = std::move(done)](const TFetchResult& r) {
        done(r.ok ? UpdateLogText(r.body) : UpdateLogFailedText());
    });
    return true;
}
