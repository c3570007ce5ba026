#include "mainwindow/ui/TDBusAwakeRequest.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
// An inhibit service of the desktop as the test's own bus peer: answers Inhibit with a new
// cookie and writes down every call.
class TFakeInhibitService : public QDBusVirtualObject {
public:
    explicit TFakeInhibitService(QString interface) : m_interface(std::move(interface)) {}
    QStringList calls;

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.interface() != m_interface)
            return false;
        if (message.member() == QLatin1String("Inhibit")) {
            calls << QStringLiteral("Inhibit");
            connection.send(message.createReply(QVariant::fromValue(uint(m_next++))));
        } else if (message.member() == QLatin1String("UnInhibit")) {
            calls << QStringLiteral("UnInhibit(%1)").arg(message.arguments().value(0).toUInt());
            connection.send(message.createReply());
        } else {
            return false;
        }
        return true;
    }

private:
    QString m_interface;
    int m_next = 41;
};
} // namespace

class TestDBusAwakeRequest : public QObject {
    Q_OBJECT
private slots:
    // A private session bus for this test; there is no system bus, so sleep is held through
    // the session's power management.
    void initTestCase() {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty())
            QSKIP("dbus-daemon is not installed");
        // Its socket and its runtime folder go into the test's own folder, not into the system's
        // temporary folder that the session configuration names (a short name: a socket's path
        // has room for about a hundred characters).
        QVERIFY(m_busFolder.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_busFolder.path());
        m_daemon.setProcessEnvironment(environment);
        m_daemon.start(daemon,
                       {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address"),
                        QStringLiteral("--address=unix:dir=") + m_busFolder.path()});
        QVERIFY(m_daemon.waitForStarted());
        while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead()) {
        }
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        QVERIFY(!m_address.isEmpty());
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/system_bus_socket");
        QVERIFY(QDBusConnection::sessionBus().isConnected());
        QVERIFY(!QDBusConnection::systemBus().isConnected());
    }

    void cleanupTestCase() {
        if (m_daemon.state() != QProcess::NotRunning) {
            m_daemon.terminate();
            m_daemon.waitForFinished();
        }
    }

    void withoutServicesNothingHappens() {
        TDBusAwakeRequest awake;
        awake.HoldSystemAwake();
        awake.RequestDisplayOn();
        awake.ReleaseDisplayOn();
        awake.ReleaseSystemAwake();
    }

    void holdsAndGivesBackThroughTheServices() {
        QDBusConnection peer = QDBusConnection::connectToBus(m_address, QStringLiteral("fake-desktop"));
        QVERIFY(peer.isConnected());
        TFakeInhibitService power(QStringLiteral("org.freedesktop.PowerManagement.Inhibit"));
        TFakeInhibitService screen(QStringLiteral("org.freedesktop.ScreenSaver"));
        QVERIFY(peer.registerVirtualObject(QStringLiteral("/org/freedesktop/PowerManagement/Inhibit"), &power));
        QVERIFY(peer.registerVirtualObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &screen));
        QVERIFY(peer.registerService(QStringLiteral("org.freedesktop.PowerManagement")));
        QVERIFY(peer.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));
        {
            TDBusAwakeRequest awake;
            awake.HoldSystemAwake();
            QTRY_COMPARE(power.calls, QStringList{"Inhibit"});

            awake.RequestDisplayOn();
            QTRY_COMPARE(screen.calls, QStringList{"Inhibit"});
            awake.RequestDisplayOn(); // held already: not asked again
            awake.ReleaseDisplayOn();
            QTRY_COMPARE(screen.calls, (QStringList{"Inhibit", "UnInhibit(41)"}));

            // Given back before the answer came: the cookie goes back on arrival.
            awake.RequestDisplayOn();
            awake.ReleaseDisplayOn();
            QTRY_COMPARE(screen.calls, (QStringList{"Inhibit", "UnInhibit(41)", "Inhibit", "UnInhibit(42)"}));
        }
        QTRY_COMPARE(power.calls, (QStringList{"Inhibit", "UnInhibit(41)"}));
        peer.unregisterService(QStringLiteral("org.freedesktop.PowerManagement"));
        peer.unregisterService(QStringLiteral("org.freedesktop.ScreenSaver"));
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-desktop"));
    }

private:
    // The bus's socket path must fit the 108 bytes a socket address holds: a checkout deep in
    // the file system puts the test's temporary folder too far down, and the system's own
    // temporary folder serves instead (the folder goes with the test all the same).
    static QString BusFolderTemplate() {
        const QString own = QDir::tempPath() + QStringLiteral("/bus-XXXXXX");
        return own.size() <= 72 ? own : QStringLiteral("/tmp/pc-bus-XXXXXX");
    }
    QTemporaryDir m_busFolder{BusFolderTemplate()};
    QProcess m_daemon;
    QString m_address;
};

QTEST_MAIN(TestDBusAwakeRequest)
#include "test_dbus_awake_request.moc"
