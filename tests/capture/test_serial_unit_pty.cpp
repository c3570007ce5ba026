/*
 * Runs TSerialSignalUnit against an emulated serial unit on a pseudo-terminal pair, checking the
 * start handshake, byte streaming into TSampleBuffer, stop, unplug and the no-data watchdog. Each
 * test builds a TPtyRig whose emulator answers on the pty side while the program opens the slave
 * path. A start sends "/Stop" and "/DeviceName", checks the name reply, and only then sends
 * "/EmuFT245" and begins capturing. Received bytes go into the rig's buffer, where the tests
 * compare them with the stream sent.
 */
#include "capture/TSampleBuffer.h"
#include "capture/TSerialSignalUnit.h"
#include "tests/support/SampleBytes.h"
#include "tests/support/TPtyPair.h"
#include "tests/support/TSerialUnitEmulator.h"
#include "tests/support/TSerialUnitOnPty.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// Used as the timeout for every QTRY and wait in this file, in milliseconds.
constexpr int kPtyWait = 10000; // bound of every wait for the other side; never reached when well

// A stream whose neighbouring bytes differ, so a lost or doubled byte shows.
QByteArray patternBytes(int n) { return CountingBytes(n, 7, 3); }

// The unit on a pseudo-terminal, and the program's side opening it by its path.
struct TPtyRig {
    TPtyPair pty;
    // Declared after pty so the emulator is built on an existing pty pair.
    TSerialUnitEmulator unit{pty};
    TSampleBuffer buffer;
    // Built after buffer because it is given that buffer; member order fixes the construction
    // order.
    TSerialSignalUnit serial{buffer};
    // Emulated timings are set before any start so that the handshake waits suit the emulator.
    TPtyRig() { serial.setTimings(EmulatedUnitTimings()); }
    TDeviceStartResult start() { return serial.DataCapture_ComPort_Start(pty.slavePath()); }
};
} // namespace

class TestSerialUnitPty : public QObject {
    Q_OBJECT
private slots:
    void startChecksTheUnitFirst_data() {
        QTest::addColumn<int>("pieces");
        QTest::newRow("name in one read") << 1;
        QTest::newRow("name in three reads") << 3;
        // 12 pieces means one read per byte of the 12-byte name, so the reply must be joined
        // across reads.
        QTest::newRow("name byte by byte") << 12;
    }
    void startChecksTheUnitFirst() {
        QFETCH(int, pieces);
        TPtyRig r;
        QVERIFY(r.pty.isValid());
        r.unit.setNameReply("TQ-PulseLink", pieces, 15);
        QCOMPARE(r.start(), TDeviceStartResult::Started);
        QVERIFY(r.serial.isCapturing());
        QCOMPARE(r.serial.capturingPortName(), r.pty.slavePath());
        QVERIFY(r.serial.isWatchdogActive());
        QVERIFY(r.unit.waitForCommand("/EmuFT245", kPtyWait));
        // The commands reach the unit in this order: a stop, the name query, then the stream
        // request only after the name matched.
        QCOMPARE(r.unit.commands(), QList<QByteArray>({"/Stop", "/DeviceName", "/EmuFT245"}));
        // A second start on a running capture reports AlreadyRunning rather than reopening the
        // port.
        QCOMPARE(r.serial.DataCapture_ComPort_Start(r.pty.slavePath()), TDeviceStartResult::AlreadyRunning);
    }

    void wrongOrMissingNameFailsTheStart_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("pieces");
        QTest::newRow("wrong name") << QByteArray("TQ-PulseLinK") << 1;
        // Any bytes after the name, even a line end, make the name check fail.
        QTest::newRow("name with a line end") << QByteArray("TQ-PulseLink\r\n") << 2;
        QTest::newRow("part of the name") << QByteArray("TQ-Pulse") << 1;
        QTest::newRow("silent") << QByteArray() << 1;
    }
    void wrongOrMissingNameFailsTheStart() {
        QFETCH(QByteArray, reply);
        QFETCH(int, pieces);
        TPtyRig r;
        r.unit.setNameReply(reply, pieces, 15);
        // A failed check leaves the port closed, the watchdog off and the stream never requested.
        QCOMPARE(r.start(), TDeviceStartResult::UnitCheckFailed);
        QVERIFY(!r.serial.isCapturing());
        QVERIFY(!r.serial.isPortOpen());
        QVERIFY(!r.serial.isWatchdogActive());
        QVERIFY(!r.unit.commands().contains("/EmuFT245"));
    }

    void portThatDoesNotOpen() {
        TSampleBuffer buffer;
        TSerialSignalUnit serial(buffer);
        QCOMPARE(serial.DataCapture_ComPort_Start(QStringLiteral("/dev/no-such-port")),
                 TDeviceStartResult::ComPortOpenFailed);
        // An empty path fails the same way as a missing device.
        QCOMPARE(serial.DataCapture_ComPort_Start(QString()), TDeviceStartResult::ComPortOpenFailed);
        QVERIFY(!serial.isPortOpen());
    }

    void streamedBytesArriveExactly_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("rate");
        // Rate 0 streams as fast as the pty carries. 50000 bytes test bulk transfer, and 600 bytes
        // at kUnitRate test the unit's own pace.
        QTest::newRow("as fast as the port goes") << 50000 << 0;
        QTest::newRow("at the unit's pace") << 600 << TSerialUnitEmulator::kUnitRate;
    }
    void streamedBytesArriveExactly() {
        QFETCH(int, count);
        QFETCH(int, rate);
        TPtyRig r;
        const QByteArray stream = patternBytes(count);
        r.unit.setStream(stream, rate);
        QCOMPARE(r.start(), TDeviceStartResult::Started);
        QTRY_COMPARE_WITH_TIMEOUT(r.buffer.Count(), count, kPtyWait);
        // TakeSamples must return exactly the bytes sent; the pattern would show any loss,
        // doubling or reordering.
        QCOMPARE(TakeSamples(r.buffer), stream);
    }

    void stopEndsTheStreamAndKeepsTheSamples() {
        TPtyRig r;
        const QByteArray stream = patternBytes(1000);
        r.unit.setStream(stream, 0);
        QCOMPARE(r.start(), TDeviceStartResult::Started);
        QTRY_COMPARE_WITH_TIMEOUT(r.buffer.Count(), 1000, kPtyWait);
        r.serial.DataCapture_ComPort_Stop();
        // Stop sends "/StopOutput" to the unit, then closes the port and ends the watchdog.
        QVERIFY(r.unit.waitForCommand("/StopOutput", kPtyWait));
        QVERIFY(!r.serial.isCapturing());
        QVERIFY(!r.serial.isPortOpen());
        QVERIFY(!r.serial.isWatchdogActive());
        // Stopping does not clear the buffer: all 1000 samples are still there to take.
        QCOMPARE(TakeSamples(r.buffer), stream);
    }

    void unplugReportsAnErrorAndKeepsWhatArrived() {
        TPtyRig r;
        QSignalSpy errors(&r.serial, &TSerialSignalUnit::deviceError);
        const QByteArray stream = patternBytes(3000);
        r.unit.setStream(stream, 0);
        QCOMPARE(r.start(), TDeviceStartResult::Started);
        QTRY_COMPARE_WITH_TIMEOUT(r.buffer.Count(), 3000, kPtyWait);
        r.unit.unplug();
        QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 1, kPtyWait);
        QVERIFY(!r.serial.isPortOpen());
        QVERIFY(!r.serial.isWatchdogActive());
        // After the unplug the port and watchdog are closed, but capture stays on until
        // DataCapture_ComPort_Stop is called.
        QVERIFY(r.serial.isCapturing()); // the stop is still owed
        QCOMPARE(r.buffer.Count(), 3000);
        r.serial.DataCapture_ComPort_Stop();
        QVERIFY(!r.serial.isCapturing());
        QCOMPARE(TakeSamples(r.buffer), stream);
        // The later stop raises no second deviceError.
        QCOMPARE(errors.size(), 1);
    }

    void unplugWhileBytesFlow() {
        TPtyRig r;
        QSignalSpy errors(&r.serial, &TSerialSignalUnit::deviceError);
        // 2,000,000 bytes at 20000 keeps the stream running long enough that the unplug comes
        // mid-stream.
        const QByteArray stream = patternBytes(2000000);
        r.unit.setStream(stream, 20000);
        QCOMPARE(r.start(), TDeviceStartResult::Started);
        QTRY_VERIFY_WITH_TIMEOUT(r.buffer.Count() > 1000, kPtyWait);
        r.unit.unplug();
        QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 1, kPtyWait);
        const QByteArray got = TakeSamples(r.buffer);
        QVERIFY(got.size() > 1000);
        QVERIFY(got.size() <= r.unit.bytesStreamed());
        // What arrived is a clean prefix of the stream, no longer than what the emulator wrote.
        QCOMPARE(got, stream.left(got.size()));
    }

    void watchdogWarnsWhileNothingArrives() {
        TPtyRig r;
        QSignalSpy warnings(&r.serial, &TSerialSignalUnit::noDataWarning);
        QSignalSpy resumed(&r.serial, &TSerialSignalUnit::dataReceiveResumed);
        r.unit.setStream(patternBytes(100), 0);
        QCOMPARE(r.start(), TDeviceStartResult::Started);
        QTRY_COMPARE_WITH_TIMEOUT(r.buffer.Count(), 100, kPtyWait);
        // The watchdog slot is called by hand. The first period after bytes came in reports
        // dataReceiveResumed, not a warning.
        r.serial.Timer_ComPortDataReceiveCheckTimer();
        QCOMPARE(resumed.size(), 1);
        QCOMPARE(warnings.size(), 0);
        // The stream has ended: every later period warns again until bytes flow.
        r.serial.Timer_ComPortDataReceiveCheckTimer();
        r.serial.Timer_ComPortDataReceiveCheckTimer();
        // Two quiet periods give two warnings, and resumed stays at 1.
        QCOMPARE(warnings.size(), 2);
        QCOMPARE(resumed.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestSerialUnitPty)
#include "test_serial_unit_pty.moc"
