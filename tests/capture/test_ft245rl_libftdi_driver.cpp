#include "capture/TFtdiDriverLibftdi.h"
#include "capture/TFtdiReceiveQueue.h"
#include "capture/TSampleBuffer.h"
#include "capture/ThreadFT245RLRead.h"
#include "tests/support/SampleBytes.h"

#include <QTest>

#include <vector>

namespace {
// The reader's view of the libftdi driver: the queue and nothing else.
class TQueueOnlyDriver final : public IFtdiDriver {
public:
    TFtdiReceiveQueue queue;
    bool IsAvailable() override { return true; }
    QString LibraryVersion() override { return {}; }
    bool ListDevices(QList<TFtdiDeviceEntry>&) override { return false; }
    bool OpenBySerialNumber(const QString&) override { return false; }
    bool ResetDevice() override { return false; }
    bool SetBitBangAllInputs() override { return false; }
    bool SetBaudRate(int) override { return false; }
    bool SetTimeouts(int, int) override { return false; }
    bool GetQueueStatus(int& bytesWaiting) override { return queue.status(bytesWaiting); }
    int Read(std::uint8_t* buffer, int size) override { return queue.read(buffer, size); }
    void Close() override {}
};
} // namespace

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

    // The device is unplugged while bytes wait in the driver: the reader still gets every whole
    // group of them, and then the failure, even when a short rest is left that no byte will ever
    // complete.
    void anUnpluggedDeviceIsReportedAfterItsLastSamples_data() {
        QTest::addColumn<int>("received");
        QTest::addColumn<int>("samples");
        QTest::newRow("nothing waiting") << 0 << 0;
        QTest::newRow("a short rest only") << 15 << 0;
        QTest::newRow("whole groups") << 48 << 3;
        QTest::newRow("groups and a rest") << 40 << 2;
        QTest::newRow("more than one read") << ThreadFT245RLRead::kReadLimit + 40 << 4098;
    }
    void anUnpluggedDeviceIsReportedAfterItsLastSamples() {
        QFETCH(int, received);
        QFETCH(int, samples);
        TQueueOnlyDriver driver;
        TSampleBuffer buffer;
        std::vector<std::uint8_t> work(ThreadFT245RLRead::kReadLimit);
        const QByteArray bytes = CountingBytes(received);
        driver.queue.push(reinterpret_cast<const std::uint8_t*>(bytes.constData()), int(bytes.size()));
        driver.queue.setFailed(true);
        QByteArray taken;
        int ticks = 0;
        while (buffer.Count() >= 0 && ticks < 10) {
            ThreadFT245RLRead::ReadTick(driver, buffer, work.data());
            ++ticks;
            taken += TakeSamples(buffer); // the engine's take between ticks
        }
        QCOMPARE(buffer.Count(), kBufferErrorQueueStatus);
        QCOMPARE(int(taken.size()), samples);
        for (int i = 0; i < samples; ++i)
            QCOMPARE(quint8(taken[i]), quint8(bytes[i * ThreadFT245RLRead::kDecimation]));
    }
};

QTEST_GUILESS_MAIN(TestFt245rlLibftdiDriver)
#include "test_ft245rl_libftdi_driver.moc"
