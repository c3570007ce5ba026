/*
 * Keeps the system and the display awake through D-Bus inhibitors. Sleep is held through logind's
 * descriptor lock, or through the session power-management cookie if logind is unavailable or
 * refuses. The display is held through the screen-saver cookie. Each route records whether it is
 * wanted, pending and held, and every call is asynchronous. When an answer arrives after the
 * request was withdrawn, the lock or cookie is given back at once, so the calls can come in any
 * order.
 */
#include "mainwindow/ui/TDBusAwakeRequest.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {
const QString kLogind = QStringLiteral("org.freedesktop.login1");

// Falls back to a fixed name when the application sets none, so the inhibitor always names who
// holds it.
QString applicationName() {
    const QString name = QCoreApplication::applicationName();
    return name.isEmpty() ? QStringLiteral("Reelwick-Next") : name;
}
const QString kReason = QStringLiteral("データ取得中");

// Blocks on the bus's registration query. It gives false when the bus is not connected, has no
// interface, or the query fails or says no.
bool serviceThere(const QDBusConnection& bus, const QString& service) {
    if (!bus.isConnected() || !bus.interface())
        return false;
    const QDBusReply<bool> registered = bus.interface()->isServiceRegistered(service);
    return registered.isValid() && registered.value();
}

// The watcher is parented to owner, and owner is the slot's context, so the callback never runs
// after owner is destroyed. Each watcher is deleted once its answer has been handled.
template <typename Done> void whenAnswered(QObject* owner, const QDBusPendingCall& call, Done done) {
    auto* watcher = new QDBusPendingCallWatcher(call, owner);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, owner, [watcher, done] {
        done(*watcher);
        watcher->deleteLater();
    });
}
} // namespace

// Fills in the service, path and interface of the two cookie routes; their flags start cleared.
TDBusAwakeRequest::TDBusAwakeRequest(QObject* parent)
    : QObject(parent), m_powerManagement{"org.freedesktop.PowerManagement", "/org/freedesktop/PowerManagement/Inhibit",
                                         "org.freedesktop.PowerManagement.Inhibit"},
      m_screenSaver{"org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver"} {}

// Gives back whatever is held. Watchers still waiting are children of this object and are
// destroyed with it.
TDBusAwakeRequest::~TDBusAwakeRequest() {
    ReleaseDisplayOn();
    ReleaseSystemAwake();
}

// m_sleepWanted is set first so that a logind answer still in flight keeps its lock. The early
// return stops repeated calls from stacking a second request on any route. logind is used only
// when the bus can pass file descriptors, because its lock comes back as one.
void TDBusAwakeRequest::HoldSystemAwake() {
    m_sleepWanted = true;
    if (m_sleepPending || m_sleepLock.isValid() || m_powerManagement.held || m_powerManagement.pending)
        return;
    const QDBusConnection system = QDBusConnection::systemBus();
    if (serviceThere(system, kLogind) &&
        system.connectionCapabilities().testFlag(QDBusConnection::UnixFileDescriptorPassing)) {
        holdSleepThroughLogind();
        return;
    }
    m_powerManagement.wanted = true;
    holdCookie(m_powerManagement);
}

// Asks logind to block sleep and names who asks and why. On an error the session's power
// management is tried if sleep is still wanted. On success the descriptor is kept, or dropped (and
// so closed) at once if release came while the call was pending.
void TDBusAwakeRequest::holdSleepThroughLogind() {
    QDBusMessage call =
        QDBusMessage::createMethodCall(kLogind, QStringLiteral("/org/freedesktop/login1"),
                                       QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
    call << QStringLiteral("sleep") << applicationName() << kReason << QStringLiteral("block");
    m_sleepPending = true;
    whenAnswered(this, QDBusConnection::systemBus().asyncCall(call), [this](QDBusPendingCallWatcher& answer) {
        m_sleepPending = false;
        const QDBusPendingReply<QDBusUnixFileDescriptor> reply = answer;
        if (reply.isError()) {
            // Refused (policy) or gone: the session's power management may still do it.
            if (m_sleepWanted) {
                m_powerManagement.wanted = true;
                holdCookie(m_powerManagement);
            }
            return;
        }
        m_sleepLock = reply.value();
        if (!m_sleepWanted)
            m_sleepLock = QDBusUnixFileDescriptor();
    });
}

// Clears both sleep routes. A power-management cookie that is still pending sees wanted false when
// its answer arrives and is withdrawn then.
void TDBusAwakeRequest::ReleaseSystemAwake() {
    m_sleepWanted = false;
    // Closing our copy of the descriptor ends logind's inhibitor lock.
    m_sleepLock = QDBusUnixFileDescriptor();
    m_powerManagement.wanted = false;
    releaseCookie(m_powerManagement);
}

// Calling this again while a request is held or pending does nothing more, because holdCookie
// returns early.
void TDBusAwakeRequest::RequestDisplayOn() {
    m_screenSaver.wanted = true;
    holdCookie(m_screenSaver);
}

void TDBusAwakeRequest::ReleaseDisplayOn() {
    m_screenSaver.wanted = false;
    releaseCookie(m_screenSaver);
}

// Does nothing while this route is held or pending, or when its service is missing from the
// session bus. pending is set before the call goes out so a second request cannot overlap. target
// points into this object and the callback runs only while this object lives. On an error the
// route stays not held; on success the cookie is stored and withdrawn at once if it is no longer
// wanted.
void TDBusAwakeRequest::holdCookie(TCookieInhibit& inhibit) {
    if (inhibit.held || inhibit.pending)
        return;
    const QDBusConnection session = QDBusConnection::sessionBus();
    const QString service = QString::fromLatin1(inhibit.service);
    if (!serviceThere(session, service))
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(
        service, QString::fromLatin1(inhibit.path), QString::fromLatin1(inhibit.interface), QStringLiteral("Inhibit"));
    call << applicationName() << kReason;
    inhibit.pending = true;
    TCookieInhibit* target = &inhibit;
    whenAnswered(this, session.asyncCall(call), [this, target](QDBusPendingCallWatcher& answer) {
        target->pending = false;
        const QDBusPendingReply<uint> reply = answer;
        if (reply.isError())
            return;
        target->cookie = reply.value();
        target->held = true;
        if (!target->wanted)
            releaseCookie(*target);
    });
}

// held is cleared before sending, so a second release does nothing. UnInhibit is sent without
// waiting for a reply.
void TDBusAwakeRequest::releaseCookie(TCookieInhibit& inhibit) {
    if (!inhibit.held)
        return; // a pending answer gives it back on arrival
    inhibit.held = false;
    QDBusMessage call =
        QDBusMessage::createMethodCall(QString::fromLatin1(inhibit.service), QString::fromLatin1(inhibit.path),
                                       QString::fromLatin1(inhibit.interface), QStringLiteral("UnInhibit"));
    call << inhibit.cookie;
    QDBusConnection::sessionBus().send(call);
}
