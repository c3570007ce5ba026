#include "capture/TFtdiDriverLibftdi.h"

#include <QTest>

// No FTDI device is connected where the tests run (and USB may not be reachable at all): every
// call must fail cleanly, never crash or hang.
class TestFt245rlLibftdiDriver : public QObject {
    Q_OBJECT
private slots:
    void withoutADeviceEveryCallFailsCleanly() {
        TFtdiDriverLibftdi driver;
        QVERIFY(!driver.LibraryVersion().isEmpty());
        driver.IsAvailable(); // either answer is fine; it must not throw or crash
        QList<TFtdiDeviceEntry> devices{{QStringLiteral("stale"), QStringLiteral("stale")}};
        driver.ListDevices(devices); // an empty list, or a failed listing
        QVERIFY(devices.isEmpty());
        QVERIFY(!driver.OpenBySerialNumber(QStringLiteral("A9XK3LQ2")));
        QVERIFY(!driver.OpenBySerialNumber(QString()));
        QVERIFY(!driver.ResetDevice());
        QVERIFY(!driver.SetBitBangAllInputs());
        QVERIFY(!driver.SetBaudRate(9600));
        QVERIFY(!driver.SetTimeouts(3000, 3000));
        int waiting = 7;
        QVERIFY(!driver.GetQueueStatus(waiting));
        QCOMPARE(waiting, 0);
        std::uint8_t buf[16];
        QCOMPARE(driver.Read(buf, 16), -1);
        driver.Close();
        driver.Close();
    }
};

QTEST_GUILESS_MAIN(TestFt245rlLibftdiDriver)
#include "test_ft245rl_libftdi_driver.moc"
