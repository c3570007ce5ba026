/*
 * Checks the FT245RL read step and its thread against the fake FTDI driver. Each tick reads only
 * whole groups of sixteen bytes, keeps the first byte of each group as a sample in the shared
 * buffer and leaves any shorter rest queued in the driver. An error is reported both as the tick's
 * return value and as a negative Count on the buffer, and it shows only after the samples already
 * waiting have been taken. The thread tests run the same tick over and over until the reader is
 * stopped.
 */
#include "capture/TSampleBuffer.h"
#include "capture/ThreadFT245RLRead.h"
#include "tests/support/SampleBytes.h"
#include "tests/support/TFakeFtdiDriver.h"

#include <QTest>
#include <vector>

namespace {

// Opens the fake device once so ticks can read its queue; the work vector is sized to kReadLimit,
// the most one tick reads.
struct TReadTickRig {
    TFakeFtdiDriver driver;
    TSampleBuffer buffer;
    std::vector<std::uint8_t> work = std::vector<std::uint8_t>(ThreadFT245RLRead::kReadLimit);
    TReadTickRig() {
        driver.setDevices({{QStringLiteral("FT1"), QStringLiteral("FT245R USB FIFO")}});
        driver.OpenBySerialNumber(QStringLiteral("FT1"));
    }
    int tick() { return ThreadFT245RLRead::ReadTick(driver, buffer, work.data()); }
};
} // namespace

class TestFt245rlReadTick : public QObject {
    Q_OBJECT
private slots:
    void keepsEverySixteenthByte_data() {
        QTest::addColumn<int>("queued");
        QTest::addColumn<QByteArray>("samples");
        QTest::addColumn<int>("leftInDriver");
        // CountingBytes gives byte i the value i mod 256, so each kept sample shows its stream
        // position: 40 bytes give 0x00 and 0x10, and the 8 bytes left after two groups stay
        // queued.
        QTest::newRow("40 bytes keep bytes 0 and 16") << 40 << QByteArray("\x00\x10", 2) << 8;
        QTest::newRow("15 bytes keep none") << 15 << QByteArray() << 15;
        QTest::newRow("exactly one group") << 16 << QByteArray("\x00", 1) << 0;
        QTest::newRow("nothing waiting") << 0 << QByteArray() << 0;
        // At most 65,536 bytes a tick; the rest waits for the next one.
        QByteArray big;
        // Sample i of the 65,536 bytes read is stream byte i*16, whose value wraps every 256.
        for (int i = 0; i < 4096; ++i)
            big.append(char((i * 16) & 0xFF));
        QTest::newRow("more than one read") << 65536 + 40 << big << 40;
    }
    void keepsEverySixteenthByte() {
        QFETCH(int, queued);
        QFETCH(QByteArray, samples);
        QFETCH(int, leftInDriver);
        TReadTickRig r;
        r.driver.queueBytes(CountingBytes(queued));
        QCOMPARE(r.tick(), 0);
        QCOMPARE(r.buffer.Count(), int(samples.size()));
        QCOMPARE(TakeSamples(r.buffer), samples);
        QCOMPARE(r.driver.queuedBytes(), leftInDriver);
    }

    // Bytes arrive at any moment, not in groups of sixteen: the samples must still be every
    // sixteenth byte of the device's stream, with no gap or shift between ticks.
    void samplesStayEvenAcrossTicks() {
        TReadTickRig r;
        // 104 bytes arrive as 40, 24, 7 and 33. The ticks read 32, then 8+24=32, then nothing
        // because 7 is under a group, then 7+33=40 cut down to 32: 96 bytes in all, leaving 8.
        const QByteArray stream = CountingBytes(40 + 24 + 7 + 33);
        int at = 0;
        for (int part : {40, 24, 7, 33}) {
            r.driver.queueBytes(stream.mid(at, part));
            at += part;
            QCOMPARE(r.tick(), 0);
        }
        QCOMPARE(TakeSamples(r.buffer), QByteArray("\x00\x10\x20\x30\x40\x50", 6));
        QCOMPARE(r.driver.queuedBytes(), 104 - 96);
    }

    void overflowLatchesAndStays() {
        TReadTickRig r;
        // Fills all but two places. The tick refuses the whole batch, so Count stays at
        // kPortDataBufferSize - 2 below instead of growing by one.
        std::vector<std::uint8_t> nearlyFull(kPortDataBufferSize - 2, 0xFF);
        QVERIFY(r.buffer.Append(nearlyFull.data(), int(nearlyFull.size())));
        r.driver.queueBytes(CountingBytes(32)); // two samples: one too many
        QCOMPARE(r.tick(), kBufferErrorOverflow);
        // The samples already waiting are handed out first; then the error shows.
        QCOMPARE(r.buffer.Count(), kPortDataBufferSize - 2);
        QCOMPARE(TakeSamples(r.buffer).size(), kPortDataBufferSize - 2);
        QCOMPARE(r.buffer.Count(), kBufferErrorOverflow);
        // Later ticks neither append nor clear it; only the consumer's reset does.
        r.driver.queueBytes(CountingBytes(16));
        QCOMPARE(r.tick(), kBufferErrorOverflow);
        QCOMPARE(r.buffer.Count(), kBufferErrorOverflow);
    }

    void driverFailuresBecomeErrorCounts_data() {
        QTest::addColumn<int>("failingCall");
        QTest::addColumn<int>("status");
        // A failed queue status and a failed read map to different error counts. Either way,
        // samples appended earlier are still handed out before the error shows.
        QTest::newRow("queue status") << int(TFakeFtdiDriver::Call::QueueStatus) << kBufferErrorQueueStatus;
        QTest::newRow("read") << int(TFakeFtdiDriver::Call::Read) << kBufferErrorOverflow;
    }
    void driverFailuresBecomeErrorCounts() {
        QFETCH(int, failingCall);
        QFETCH(int, status);
        TReadTickRig r;
        const std::uint8_t earlier[3] = {1, 2, 3};
        r.buffer.Append(earlier, 3);
        r.driver.queueBytes(CountingBytes(64));
        r.driver.setFailing(TFakeFtdiDriver::Call(failingCall), true);
        QCOMPARE(r.tick(), status);
        QCOMPARE(TakeSamples(r.buffer), QByteArray("\x01\x02\x03", 3));
        QCOMPARE(r.buffer.Count(), status);
    }

    void threadMovesSamplesUntilStopped() {
        TFakeFtdiDriver driver;
        driver.setDevices({{QStringLiteral("FT1"), QStringLiteral("FT245R USB FIFO")}});
        QVERIFY(driver.OpenBySerialNumber(QStringLiteral("FT1")));
        TSampleBuffer buffer;
        const std::uint8_t stale[2] = {9, 9};
        buffer.Append(stale, 2);
        ThreadFT245RLRead reader(driver, buffer, 5);
        reader.Start();
        QCOMPARE(buffer.Count(), 0); // a start begins with an empty buffer
        driver.queueBytes(CountingBytes(48));
        // Returns once the thread has taken the 48 queued bytes, three groups and so three
        // samples.
        QVERIFY(driver.waitUntilTaken(10000));
        reader.Stop();
        QVERIFY(!reader.isRunning());
        // A stop after a clean run leaves status 0, not an error.
        QCOMPARE(reader.DataBufferStatus(), 0);
        QCOMPARE(TakeSamples(buffer), QByteArray("\x00\x10\x20", 3));
        // Nothing is read after the stop.
        driver.queueBytes(CountingBytes(16));
        QCOMPARE(driver.queuedBytes(), 16);
    }

    void threadLatchesAnUnreadableDevice() {
        // With no device opened the fake's queue status fails, so the thread's first tick latches
        // kBufferErrorQueueStatus.
        TFakeFtdiDriver driver; // nothing open: the queue status fails
        TSampleBuffer buffer;
        ThreadFT245RLRead reader(driver, buffer, 5);
        reader.Start();
        // Retries the comparison while the thread runs, failing after 10000 ms.
        QTRY_COMPARE_WITH_TIMEOUT(buffer.Count(), kBufferErrorQueueStatus, 10000);
        reader.Stop();
        QCOMPARE(reader.DataBufferStatus(), kBufferErrorQueueStatus);
    }
};

QTEST_GUILESS_MAIN(TestFt245rlReadTick)
#include "test_ft245rl_read_tick.moc"
