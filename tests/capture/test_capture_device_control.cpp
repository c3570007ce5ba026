// Capture start, stop and device errors through the device control, with the real FT245RL
// logic over the fake driver and the real engine.

#include "capture/TSampleBuffer.h"
#include "capture/ThreadFT245RLRead.h"
#include "core/CaptureRecords.h"
#include "core/CaptureState.h"
#include "tests/support/SampleBytes.h"
#include "tests/support/TCaptureControlRig.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// Timeout in milliseconds for the QTRY wait on the engine's own timer to notice a failed reader
// tick.
constexpr int kWait = 10000;
// Serial number of the FT245RL the rig lists; it must come back as the opened device, the running
// status's reason and the key of every backup call.
const QString kSerial = QStringLiteral("A9XK3LQ2");
} // namespace

class TestCaptureDeviceControl : public QObject {
    Q_OBJECT
private slots:
    // Capture starts by itself only with exactly one listed device and openListEveryTime off; two
    // devices, none, or forced listing ask for the selection window instead.
    void autoStartOnTheOnlyDevice_data() {
        QTest::addColumn<QStringList>("devices");
        QTest::addColumn<bool>("openEveryTime");
        QTest::addColumn<bool>("started");
        QTest::newRow("one FT245RL") << QStringList{kSerial} << false << true;
        QTest::newRow("two FT245RLs") << QStringList{kSerial, QStringLiteral("B7")} << false << false;
        QTest::newRow("none") << QStringList{} << false << false;
        QTest::newRow("one, list every time") << QStringList{kSerial} << true << false;
    }
    void autoStartOnTheOnlyDevice() {
        QFETCH(QStringList, devices);
        QFETCH(bool, openEveryTime);
        QFETCH(bool, started);
        TCaptureControlRig r(devices);
        r.h.settings.openListEveryTime = openEveryTime;
        // Counts how often the control asks for the device selection window; each row that does
        // not start expects exactly one request.
        QSignalSpy window(&r.control, &TCaptureDeviceControl::deviceSelectWindowRequested);
        r.h.engine->DataCapture_Start();

        // The devices are listed in every row, whether or not capture then starts.
        QCOMPARE(r.control.DeviceList().size(), devices.size());
        QCOMPARE(r.control.isWorkingDataReadThread(), started);
        QCOMPARE(r.h.engine->NowDataCaptureRunning(), started);
        QCOMPARE(r.driver.isOpen(), started);
        QCOMPARE(r.h.engine->Timer_DataProcessMain.isActive(), started);
        QCOMPARE(window.size(), started ? 0 : 1);
        if (!started) {
            // A start that ends in the selection window reports no capture state at all.
            QVERIFY(r.h.prompt.captureStatus.isEmpty());
            return;
        }
        QCOMPARE(r.driver.openSerialNumber(), kSerial);
        QCOMPARE(r.control.workTargetDataDeviceType(), dtFT245);
        QCOMPARE(r.control.workTargetDeviceSerialNumber(), kSerial);
        // A successful start reports dcsRunning once, with the serial as reason, and plays a
        // single beep of type 0.
        QCOMPARE(r.h.prompt.captureStatus, QList<TDataCaptureStatus>{dcsRunning});
        QCOMPARE(r.h.prompt.captureStatusReasons, QStringList{kSerial});
        QCOMPARE(r.h.prompt.beeps, QList<int>{0});
        QVERIFY(r.h.tools.calls.contains(QStringLiteral("SignalCheckStart")));
        QCOMPARE(r.h.tools.skipCountText, QString());
        QCOMPARE(r.h.settings.reflectCount, 1);
    }

    // With auto backup on, the start makes four backup calls keyed by serial, a Clear then a Full
    // for slot 0 and again for slot 1; with deviceIdInCaption the serial is appended in brackets
    // to the caption.
    void startAndStopWithBackupAndCaption_data() {
        QTest::addColumn<bool>("autoBackup");
        QTest::addColumn<bool>("idInCaption");
        QTest::addColumn<QStringList>("startBackups");
        QTest::addColumn<QString>("caption");
        const QStringList full = {"Clear:" + kSerial + "/0", "Full:" + kSerial + "/0", "Clear:" + kSerial + "/1",
                                  "Full:" + kSerial + "/1"};
        QTest::newRow("backup on, ID in caption") << true << true << full << "Reelwick-Next [" + kSerial + "]";
        QTest::newRow("backup off") << false << false << QStringList{} << QStringLiteral("Reelwick-Next");
    }
    void startAndStopWithBackupAndCaption() {
        QFETCH(bool, autoBackup);
        QFETCH(bool, idInCaption);
        QFETCH(QStringList, startBackups);
        QFETCH(QString, caption);
        TCaptureControlRig r({kSerial});
        r.h.settings.autoBackup = autoBackup;
        r.h.settings.deviceIdInCaption = idInCaption;
        // Starting by serial skips the listing and the selection window.
        r.control.DataCapture_FT245_Start(kSerial);
        QVERIFY(r.control.isWorkingDataReadThread());
        QCOMPARE(r.h.backup.calls, startBackups);
        QCOMPARE(r.h.caption.captions, QStringList{caption});
        QCOMPARE(r.h.engine->Timer_AutoBackup.isActive(), autoBackup);

        // Only the calls made by the stop are compared below.
        r.h.backup.calls.clear();
        r.h.engine->DataCapture_Stop();
        QVERIFY(!r.control.isWorkingDataReadThread());
        QVERIFY(!r.control.ft245().isReading());
        QVERIFY(!r.driver.isOpen());
        QVERIFY(!r.h.engine->Timer_DataProcessMain.isActive());
        QVERIFY(!r.h.engine->Timer_AutoBackup.isActive());
        // The stop writes exactly one backup, and only when auto backup is on.
        QCOMPARE(r.h.backup.calls, autoBackup ? QStringList{"Write:" + kSerial} : QStringList{});
        QCOMPARE(r.h.prompt.captureStatus.last(), dcsStopped);
        QCOMPARE(r.h.prompt.captureStatusReasons.last(), kSerial);
        QVERIFY(r.h.tools.calls.contains(QStringLiteral("SignalCheckEnd")));
        QVERIFY(r.control.workTargetDeviceSerialNumber().isEmpty());
    }

    // The samples the reader delivered since the last tick are counted by the stop.
    void stopCountsWhatStillWaits() {
        TCaptureControlRig r({kSerial});
        r.control.DataCapture_FT245_Start(kSerial);
        // Four games of 3 in and 7 out plus 2 inserted coins give 14 in and 28 out; the inserted
        // coins count as one more game start, so five games.
        r.h.play.games(4, 3, 7).insertCoins(2);
        QVERIFY(r.sendFromFt245(r.h.play.samples()));
        // The reader has already put every sample into the shared buffer, but the engine's
        // processing tick has not consumed any.
        QCOMPARE(SharedSampleBuffer().Count(), r.h.play.size());
        QCOMPARE(NowGamesStatus.Total_AllStartGames, 0); // no tick has run
        r.h.engine->DataCapture_Stop();
        QCOMPARE(SharedSampleBuffer().Count(), 0);
        // The stop itself drains the buffer through the engine, so all five games are counted.
        QCOMPARE(NowGamesStatus.Total_AllStartGames, 5);
        QCOMPARE(NowCoinsStatus.TotalCoinIn, 14);
        QCOMPARE(NowCoinsStatus.TotalCoinOut, 28);
    }

    // The bytes the device sent after the reader's last tick are still in the driver at the
    // stop: they are counted too, not closed away with the device.
    void stopCountsWhatTheDriverStillHolds() {
        TCaptureControlRig r({kSerial});
        // One hour in milliseconds, so the reader's timer cannot fire during the test and the
        // bytes stay in the driver.
        r.control.ft245().setReadInterval(3600000); // the reader never ticks before the stop
        r.control.DataCapture_FT245_Start(kSerial);
        r.h.play.games(2, 3, 5).insertCoins(1);
        // The bytes are queued in the form the device sends, using the reader's kDecimation, not
        // as ready samples.
        r.driver.queueBytes(DeviceBytes(r.h.play.samples(), ThreadFT245RLRead::kDecimation));
        r.h.engine->DataCapture_Stop();
        QVERIFY(!r.driver.isOpen());
        // The stop reads the driver's queue empty before closing the device.
        QCOMPARE(r.driver.queuedBytes(), 0);
        QCOMPARE(SharedSampleBuffer().Count(), 0);
        // Two games of 3 in and 5 out plus 1 inserted coin: three game starts, 7 in and 10 out.
        QCOMPARE(NowGamesStatus.Total_AllStartGames, 3);
        QCOMPARE(NowCoinsStatus.TotalCoinIn, 7);
        QCOMPARE(NowCoinsStatus.TotalCoinOut, 10);
    }

    // A capture stopped while the engine's processing is held leaves its last samples waiting
    // for the release; a capture started before the release must not throw them away.
    void aStartDuringAHoldKeepsTheSamplesOfTheCaptureBefore_data() {
        QTest::addColumn<QString>("next");
        QTest::addColumn<bool>("started");
        QTest::newRow("the same device again") << kSerial << true;
        // A device never seen is calibrated first, which reads through the shared buffer.
        QTest::newRow("a new device that fails its calibration") << QStringLiteral("NEW1") << false;
    }
    void aStartDuringAHoldKeepsTheSamplesOfTheCaptureBefore() {
        QFETCH(QString, next);
        QFETCH(bool, started);
        TCaptureControlRig r({kSerial});
        // Both serials are listed with the same FT245R USB FIFO description, so the second start
        // can find either one.
        r.driver.setDevices({{kSerial, QStringLiteral("FT245R USB FIFO")}, {next, QStringLiteral("FT245R USB FIFO")}});
        r.control.DataCapture_FT245_Start(kSerial);
        {
            // The hold lasts until the end of this block; while it exists the engine counts
            // nothing, and its destruction releases the samples left waiting.
            const TForm_DataCapture::TProcessingHold hold = r.h.engine->HoldDataProcessing();
            r.h.play.games(4, 3, 7).insertCoins(2);
            QVERIFY(r.sendFromFt245(r.h.play.samples()));
            r.h.engine->DataCapture_Stop();
            // The stop under the hold leaves every sample of the first capture in the shared
            // buffer.
            QCOMPARE(SharedSampleBuffer().Count(), r.h.play.size());
            // The second start happens while the first capture's samples still wait; for the new
            // device it runs a calibration that fails.
            r.control.DataCapture_FT245_Start(next);
            QCOMPARE(r.control.isWorkingDataReadThread(), started);
            // Nothing is counted before the hold is released, whichever row runs.
            QCOMPARE(NowGamesStatus.Total_AllStartGames, 0);
        }
        // Once the hold ends, the first capture's five games, 14 in and 28 out are counted, so the
        // second start did not clear the buffer.
        QCOMPARE(NowGamesStatus.Total_AllStartGames, 5);
        QCOMPARE(NowCoinsStatus.TotalCoinIn, 14);
        QCOMPARE(NowCoinsStatus.TotalCoinOut, 28);
        // Ends the second capture in the row where it started; in the failing row nothing is
        // running.
        r.h.engine->DataCapture_Stop();
    }

    // A driver probe that fails while an FT245RL captures no longer keeps the stop from ending
    // the reader and closing the device.
    void stopAfterAFailedProbeStopsTheReader() {
        TCaptureControlRig r({kSerial});
        r.control.DataCapture_FT245_Start(kSerial);
        QVERIFY(r.control.ft245().isReading());
        // Makes the driver look unavailable, so the engine's driver check below fails while the
        // reader still runs.
        r.driver.setAvailable(false);
        QVERIFY(!r.h.engine->FTD2XX_DLL_Check());
        // The failed check alone reports no new capture state.
        QCOMPARE(r.h.prompt.captureStatus, QList<TDataCaptureStatus>{dcsRunning}); // still running
        r.h.engine->DataCapture_Stop();
        QVERIFY(!r.control.ft245().isReading());
        QVERIFY(!r.control.isWorkingDataReadThread());
        QVERIFY(!r.driver.isOpen());
        QCOMPARE(r.h.prompt.captureStatus.last(), dcsStopped);
    }

    // The device fails in the reader's tick: the engine's next tick stops capture and tells the
    // user; everything delivered before the failure is counted.
    void aTickErrorStopsCaptureAndKeepsTheCounts() {
        TCaptureControlRig r({kSerial});
        r.h.settings.autoBackup = true;
        r.control.DataCapture_FT245_Start(kSerial);
        r.h.backup.calls.clear();
        // Three games of 3 in and 10 out plus 3 inserted coins give four game starts, 12 in and 30
        // out; the lamp on pin 3 held for 60 adds one count to BonusCount[0].
        r.h.play.games(3, 3, 10).insertCoins(3).lampOn(PinBit::Pin3).wait(60);
        QVERIFY(r.sendFromFt245(r.h.play.samples()));
        // From now on the driver's queue status call fails, so the reader's next tick fails.
        r.driver.setFailing(TFakeFtdiDriver::Call::QueueStatus, true);
        // Waits for the engine's own tick to see the reader's failure and stop capture.
        QTRY_VERIFY_WITH_TIMEOUT(!r.control.isWorkingDataReadThread(), kWait);

        QCOMPARE(NowGamesStatus.Total_AllStartGames, 4);
        QCOMPARE(NowCoinsStatus.TotalCoinIn, 12);
        QCOMPARE(NowCoinsStatus.TotalCoinOut, 30);
        QCOMPARE(NowBonusStatus.BonusCount[0], 1);
        QVERIFY(!r.driver.isOpen());
        QVERIFY(!r.h.engine->Timer_DataProcessMain.isActive());
        // The error path reports a normal stop first, then dcsError.
        QCOMPARE(r.h.prompt.captureStatus, (QList<TDataCaptureStatus>{dcsRunning, dcsStopped, dcsError}));
        QCOMPARE(r.h.prompt.dialogs.size(), 1);
        QCOMPARE(r.h.prompt.dialogs[0].caption, QStringLiteral("デバイスエラー"));
        QCOMPARE(r.h.prompt.dialogs[0].text,
                 QStringLiteral("データ取得時にエラーが発生しました。\r\nデバイスとの接続等を確認してください。"));
        // The error stop still writes its one backup.
        QCOMPARE(r.h.backup.calls, QStringList{"Write:" + kSerial});
        QVERIFY(r.control.workTargetDeviceSerialNumber().isEmpty());
        QCOMPARE(SharedSampleBuffer().Count(), kBufferErrorQueueStatus); // cleared by the next start
    }

    // The first row registers the device but fails its open; the second only lists the device, so
    // its first start calibrates it, and that calibration fails.
    void startFailuresAreTold_data() {
        QTest::addColumn<bool>("calibrated");
        QTest::addColumn<int>("failingCall"); // -1: none
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("text");
        QTest::newRow("device does not open")
            << true << int(TFakeFtdiDriver::Call::Open) << QStringLiteral("デバイスのオープンに失敗")
            << QStringLiteral("デバイスのオープンに失敗しました。");
        QTest::newRow("no usable speed") << false << -1 << QStringLiteral("デバイスタイプの取得に失敗")
                                         << QStringLiteral("デバイスタイプの取得に失敗しました。");
    }
    void startFailuresAreTold() {
        QFETCH(bool, calibrated);
        QFETCH(int, failingCall);
        QFETCH(QString, status);
        QFETCH(QString, text);
        TCaptureControlRig r;
        // connectDevices makes the device known before the start; setDevices only lists it.
        if (calibrated)
            r.connectDevices({kSerial});
        else
            r.driver.setDevices({{kSerial, QStringLiteral("FT245R USB FIFO")}});
        if (failingCall >= 0)
            r.driver.setFailing(TFakeFtdiDriver::Call(failingCall), true);
        r.control.DataCapture_FT245_Start(kSerial);
        QVERIFY(!r.control.isWorkingDataReadThread());
        QVERIFY(!r.h.engine->Timer_DataProcessMain.isActive());
        // Each failure puts exactly one line on the status bar and shows exactly one error dialog.
        QCOMPARE(r.h.prompt.statusMessages, QStringList{status});
        QCOMPARE(r.h.prompt.dialogs.size(), 1);
        QCOMPARE(r.h.prompt.dialogs[0].caption, QStringLiteral("デバイスエラー"));
        QCOMPARE(r.h.prompt.dialogs[0].text, text);
        // A start that fails never reports a capture state.
        QVERIFY(r.h.prompt.captureStatus.isEmpty());
    }

    // While a capture runs, it stays the device in use: another start, a re-listing or a new
    // choice change nothing, and stops of the other kind leave it running.
    void theRunningCaptureKeepsItsDevice() {
        TCaptureControlRig r({kSerial, QStringLiteral("B7")});
        r.control.DataCapture_FT245_Start(kSerial);
        // Neither a second FT245RL start nor a COM port start takes effect: the driver opens only
        // once and the serial port stays closed.
        r.control.DataCapture_FT245_Start(QStringLiteral("B7"));
        r.control.DataCapture_ComPort_Start(QStringLiteral("/dev/null"));
        QCOMPARE(r.driver.openCount(), 1);
        QVERIFY(!r.control.serialUnit().isPortOpen());
        // Listing again still counts both devices without disturbing the running capture.
        QCOMPARE(r.control.GetCanUseDeviceCount(), 2);
        r.control.setTargetDataDeviceType(dtComPort);
        r.control.setTargetDataDeviceSerialNumber(QStringLiteral("ttyUSB0"));
        // A new target type and serial, then a COM port stop, leave the FT245RL capture and the
        // engine's timer running.
        r.control.DataCapture_ComPort_Stop(true);
        QCOMPARE(r.control.workTargetDataDeviceType(), dtFT245);
        QCOMPARE(r.control.workTargetDeviceSerialNumber(), kSerial);
        QVERIFY(r.control.ft245().isReading());
        QVERIFY(r.h.engine->Timer_DataProcessMain.isActive());
        r.h.engine->DataCapture_Stop();
        QVERIFY(!r.control.isWorkingDataReadThread());
    }

    void destructionStopsTheCapture() {
        TCaptureControlRig r({kSerial});
        // A second control built on the rig's engine registers itself as the engine's device link.
        auto control = std::make_unique<TCaptureDeviceControl>(*r.h.engine, r.driver, SharedSampleBuffer());
        QCOMPARE(r.h.engine->links().device, control.get());
        control->DataCapture_FT245_Start(kSerial);
        QVERIFY(r.driver.isOpen());
        // Destroying the control while it captures stops the capture and closes the device, then
        // clears the engine's device link.
        control.reset();
        QVERIFY(!r.driver.isOpen());
        QCOMPARE(r.h.prompt.captureStatus.last(), dcsStopped);
        QCOMPARE(r.h.engine->links().device, nullptr);
    }
};

// Runs the test object under QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestCaptureDeviceControl)
#include "test_capture_device_control.moc"
