#pragma once

#include "mainwindow/ui/ISystemAwakeRequest.h"

#include <QDBusUnixFileDescriptor>
#include <QObject>

// Keeps the machine and the display awake through the desktop's D-Bus services: sleep through
// systemd-logind's inhibitor lock (held as a file descriptor) or, where there is none, the
// session's power-management inhibit; the display through the session's screen-saver inhibit.
// Calls are asynchronous, so a slow bus never holds up the window; without a bus or a service
// nothing happens. Everything held is given back when the object goes (and by the bus itself
// should the program end without that).
class TDBusAwakeRequest : public QObject, public ISystemAwakeRequest {
    Q_OBJECT
public:
    explicit TDBusAwakeRequest(QObject* parent = nullptr);
    ~TDBusAwakeRequest() override;

    void HoldSystemAwake() override;
    void ReleaseSystemAwake() override;
    void RequestDisplayOn() override;
    void ReleaseDisplayOn() override;

private:
    // A session-bus inhibit that answers with a cookie and is withdrawn with it.
    struct TCookieInhibit {
        const char* service;
        const char* path;
        const char* interface;
        bool wanted = false;
        bool pending = false;
        bool held = false;
        uint cookie = 0;
    };
    // Nothing when the service is not there to ask.
    void holdCookie(TCookieInhibit& inhibit);
    void releaseCookie(TCookieInhibit& inhibit);
    void holdSleepThroughLogind();

    bool m_sleepWanted = false;
    bool m_sleepPending = false;
    QDBusUnixFileDescriptor m_sleepLock;
    TCookieInhibit m_powerManagement;
    TCookieInhibit m_screenSaver;
};
