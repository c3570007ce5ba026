/*
 * Drives the FT245RL capture device through a scripted fake FTDI driver and a temporary
 * application folder. It checks how measured sample rates pick a baud speed, how calibration
 * results are stored in and read back from the device list file, and how capture start, stop and
 * device listing behave. Each Rig builds a driver, a sample buffer and a device that share one
 * fake, scripts the bytes delivered at each of the three baud rates and makes each calibration
 * step wait until those bytes are taken. Tests then read the driver's call log, the emitted
 * signals and the INI file to see which steps ran and in what order.
 */
#include "capture/DeviceIdToken.h"
#include "capture/TDeviceListFile.h"
#include "capture/TFT245RLDevice.h"
#include "capture/TSampleBuffer.h"
#include "capture/ThreadFT245RLRead.h"
#include "core/TIniFile.h"
#include "tests/support/TFakeFtdiDriver.h"
#include "tests/support/TTempAppPath.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace {
using Rates = std::array<int, 3>;
// The serial each Rig registers by default; it is plain upper-case letters and digits, so the
// round-trip test expects it stored under its own key.
const QString kCalibratedSerial = QStringLiteral("A9XK3LQ2");

// Bytes that, read during one calibration step, give that many samples a second (the count
// of the step divided by three).
QByteArray bytesForRate(int rate) { return QByteArray(rate * 3 * ThreadFT245RLRead::kDecimation, '\xFF'); }

// A device under test: the fake driver delivers the scripted bytes when a baud rate is set,
// and a calibration step lasts until the reader has taken them, not a fixed time.
struct Rig {
    // Declared first so the device list file lives in a fresh temporary folder for each rig; the
    // calibration test relies on the file not existing yet.
    TTempAppPath app;
    TFakeFtdiDriver driver;
    TSampleBuffer buffer;
    // Built after driver and buffer, which it is given and keeps using, so the order of these
    // members matters.
    TFT245RLDevice device{driver, buffer};
    explicit Rig(const Rates& rates = {0, 0, 0}, const QString& serial = kCalibratedSerial) {
        driver.setDevices({{serial, QStringLiteral("FT245R USB FIFO")}});
        // Calibration sets these bauds in this order, so rates[0] scripts the 2400 step, rates[1]
        // the 4800 step and rates[2] the 9600 step.
        const int bauds[3] = {2400, 4800, 9600};
        for (int i = 0; i < 3; ++i)
            driver.setBytesOnBaudRate(bauds[i], bytesForRate(rates[std::size_t(i)]));
        // A small read interval, so the reader takes the scripted bytes without long pauses
        // between ticks.
        device.setReadInterval(2);
        // Replaces the step's wait with one that returns once the reader has drained the bytes
        // scripted for the current baud, with a limit of 10000; how long a step takes in time no
        // longer matters.
        device.setCalibrationWait([this](int) { driver.waitUntilTaken(10000); });
    }
    // Only the baud-setting entries of the driver's call log, in call order, so a test can see
    // which speeds were tried.
    QStringList bauds() const { return driver.calls().filter(QStringLiteral("Baud:")); }
};
} // namespace

class TestFt245rlCalibration : public QObject {
    Q_OBJECT
private slots:
    // The rows pin the speed window: a rate fits from 1041 to 1269 inclusive, since 1041 and 1269
    // fit while 1040 and 1270 do not. The rates are for 2400, 4800 and 9600 in that order. When
    // more than one fits, the later one is chosen: {600, 1150, 1200} fits both 4800 and 9600 and
    // yields 9600.
    void speedTypeFromRates_data() {
        QTest::addColumn<Rates>("rates");
        QTest::addColumn<int>("speedType");
        QTest::newRow("only 2400 fits") << Rates{1100, 2200, 4400} << int(DeviceSpeedType_2400);
        QTest::newRow("the last fitting speed wins") << Rates{600, 1150, 1200} << int(DeviceSpeedType_9600);
        QTest::newRow("only 4800 fits") << Rates{550, 1170, 2340} << int(DeviceSpeedType_4800);
        QTest::newRow("window edges inside") << Rates{1041, 0, 1269} << int(DeviceSpeedType_9600);
        QTest::newRow("window edges outside") << Rates{1040, 1270, 0} << int(DeviceSpeedType_Unknow);
        QTest::newRow("no device") << Rates{0, 0, 0} << int(DeviceSpeedType_Unknow);
    }
    void speedTypeFromRates() {
        QFETCH(Rates, rates);
        QFETCH(int, speedType);
        // SpeedTypeFromRates is static, so the rule is checked without a driver or a device.
        QCOMPARE(int(TFT245RLDevice::SpeedTypeFromRates(rates)), speedType);
    }

    // A first check of an unknown serial runs a full calibration of three steps, one per baud, and
    // saves the result; a second check then reads it from the file instead of measuring again.
    void calibrationMeasuresAndStores() {
        Rig r({1100, 2200, 4400});
        QSignalSpy steps(&r.device, &TFT245RLDevice::calibrationStep);
        QSignalSpy finished(&r.device, &TFT245RLDevice::calibrationFinished);
        QVERIFY(!TDeviceListFile::Exists());
        // With {1100, 2200, 4400} only the 2400 step's rate lies in the window, so the check
        // returns DeviceSpeedType_2400, which is stored below as "1".
        QCOMPARE(r.device.FT245RL_DeviceSpeedTypeCheck(kCalibratedSerial), DeviceSpeedType_2400);
        QCOMPARE(steps.size(), 3);
        // The step signal's argument counts from one, so the third step carries 3.
        QCOMPARE(steps.at(2).at(0).toInt(), 3);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(r.bauds(), QStringList({"Baud:2400", "Baud:4800", "Baud:9600"}));
        // Calibration sets 3000/3000 timeouts on the driver; a plain start of a known device does
        // not, as the exact call list in startRunsAtTheStoredSpeed shows.
        QVERIFY(r.driver.calls().contains(QStringLiteral("Timeouts:3000/3000")));
        // After calibrating, the device is closed and the reader stopped, so a later start opens
        // the device afresh.
        QVERIFY(!r.driver.isOpen());
        QVERIFY(!r.device.isReading());
        // The calibration's samples are not left for the counting.
        QCOMPARE(r.buffer.Count(), 0);

        const TIniFile ini(TDeviceListFile::FilePath());
        // The speed type sits under the serial's own key in the FT245RL section, and the three
        // measured rates sit under that key plus "_Count", comma-separated in baud order.
        QCOMPARE(ini.readString(QStringLiteral("FT245RL"), kCalibratedSerial), QStringLiteral("1"));
        QCOMPARE(ini.readString(QStringLiteral("FT245RL"), kCalibratedSerial + QStringLiteral("_Count")),
                 QStringLiteral("1100,2200,4400"));
        // Known now: no second calibration.
        QCOMPARE(r.device.FT245RL_DeviceSpeedTypeCheck(kCalibratedSerial), DeviceSpeedType_2400);
        // The step count is unchanged, which shows the second check measured nothing.
        QCOMPARE(steps.size(), 3);
    }

    // The calibration notice lets pending clicks through between its steps: a start asked for
    // then is refused, and the calibration under way measures every speed undisturbed.
    void aStartDuringACalibrationIsRefused() {
        // Only the 2400 step gives a usable rate, so the capture that follows the calibration runs
        // at 2400, seen as the fourth Baud entry below.
        Rig r({1100, 0, 0});
        bool asked = false;
        QList<int> nested;
        // Runs inside each calibration step. The first step issues a nested start and a nested
        // calibration request; later steps only check that the reader is running.
        connect(&r.device, &TFT245RLDevice::calibrationStep, this, [&](int) {
            QVERIFY(r.device.isReading());
            if (asked)
                return;
            // Set before the nested calls, so a step signal emitted during them returns at once
            // instead of nesting again.
            asked = true;
            nested << int(r.device.DataCapture_FT245_Start(kCalibratedSerial));
            nested << int(r.device.FT245RL_NewDeviceAddToList(kCalibratedSerial));
        });
        // The outer start has no stored entry, so it calibrates first and then captures, and still
        // reports Started despite the nested calls.
        QCOMPARE(r.device.DataCapture_FT245_Start(kCalibratedSerial), TDeviceStartResult::Started);
        // Inside the step, the nested start sees the calibration under way and returns
        // AlreadyRunning, and the nested calibration returns Unknown without measuring.
        QCOMPARE(nested, (QList<int>{int(TDeviceStartResult::AlreadyRunning), int(DeviceSpeedType_Unknow)}));
        // Exactly three calibration bauds and one capture baud: neither nested call changed the
        // driver's speed.
        QCOMPARE(r.bauds(), QStringList({"Baud:2400", "Baud:4800", "Baud:9600", "Baud:2400"}));
        QCOMPARE(TDeviceListFile::ReadSpeedType(kCalibratedSerial, -1), int(DeviceSpeedType_2400));
        QCOMPARE(TDeviceListFile::ReadRates(kCalibratedSerial), (Rates{1100, 0, 0}));
        QVERIFY(r.device.isCapturing());
        // Nor is a calibration run while capturing: it would store zeros over the good entry.
        QCOMPARE(r.device.FT245RL_NewDeviceAddToList(kCalibratedSerial), DeviceSpeedType_Unknow);
        QCOMPARE(TDeviceListFile::ReadSpeedType(kCalibratedSerial, -1), int(DeviceSpeedType_2400));
        r.device.DataCapture_FT245_Stop();
        QVERIFY(!r.device.isReading());
    }

    // CreateIfMissing writes a file holding only the UTF-8 byte order mark and reports true; once
    // the file exists it reports false.
    void missingFileStartsEmpty() {
        TTempAppPath app;
        QVERIFY(TDeviceListFile::CreateIfMissing());
        QFile f(TDeviceListFile::FilePath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("\xEF\xBB\xBF"));
        QVERIFY(!TDeviceListFile::CreateIfMissing());
    }

    void deviceListRoundTrip_data() {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("storedKey");
        // A plain serial maps to itself. The other rows show the "hex-" form made of the
        // lower-case hex of the serial's bytes: "../../x" becomes hex-2e2e2f2e2e2f78 and "ab12",
        // having lower case, becomes hex-61623132.
        QTest::newRow("plain serial is its own key") << kCalibratedSerial << kCalibratedSerial;
        QTest::newRow("hostile serial stored under its token")
            << QStringLiteral("../../x") << QStringLiteral("hex-2e2e2f2e2e2f78");
        QTest::newRow("lower case stored under its encoded form")
            << QStringLiteral("ab12") << QStringLiteral("hex-61623132");
        // Carriage return, line feed, brackets and '=' are INI syntax; the expected key is taken
        // from DeviceIdToken itself.
        QTest::newRow("key syntax in a serial") << QStringLiteral("A=1\r\n[X]") << DeviceIdToken("A=1\r\n[X]");
    }
    void deviceListRoundTrip() {
        QFETCH(QString, serial);
        QFETCH(QString, storedKey);
        TTempAppPath app;
        QVERIFY(TDeviceListFile::WriteCalibration(serial, 3, {600, 1150, 1200}));
        // A second device written after the first checks that writing one entry leaves the other
        // one readable.
        QVERIFY(TDeviceListFile::WriteCalibration(QStringLiteral("OTHER1"), 2, {1, 2, 3}));
        QCOMPARE(TDeviceListFile::ReadSpeedType(serial, -1), 3);
        QCOMPARE(TDeviceListFile::ReadRates(serial), (Rates{600, 1150, 1200}));
        QCOMPARE(TDeviceListFile::ReadSpeedType(QStringLiteral("OTHER1"), -1), 2);
        const TIniFile ini(TDeviceListFile::FilePath());
        QCOMPARE(ini.sections(), QStringList{QStringLiteral("FT245RL")});
        // Keys keep their write order, and each device has exactly two: its key, and that key plus
        // "_Count".
        QCOMPARE(ini.keys(QStringLiteral("FT245RL")),
                 QStringList({storedKey, storedKey + "_Count", "OTHER1", "OTHER1_Count"}));
    }

    // INI keys ignore case and the rates key is the device's key + "_Count": two devices never
    // share a key, and what is written for one reads back for it after the other is written.
    void deviceListKeysNeverCollide_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("second is the first's rates key")
            << kCalibratedSerial << kCalibratedSerial + QStringLiteral("_Count");
        QTest::newRow("first is the second's rates key")
            << kCalibratedSerial + QStringLiteral("_Count") << kCalibratedSerial;
        QTest::newRow("rates key in other case") << kCalibratedSerial << kCalibratedSerial + QStringLiteral("_COUNT");
        QTest::newRow("differ only in case") << QStringLiteral("abc123") << QStringLiteral("ABC123");
        // "." is stored in encoded form, and a plain serial spelt like that form in another case
        // must not land on the same case-insensitive key.
        QTest::newRow("plain ID like an encoded one") << QStringLiteral("HEX-2E") << QStringLiteral(".");
    }
    void deviceListKeysNeverCollide() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        TTempAppPath app;
        // Distinct rates for each device make any overwrite visible: 1100 and 1200 mark which
        // entry was read back.
        QVERIFY(TDeviceListFile::WriteCalibration(first, 1, {1100, 2, 3}));
        QVERIFY(TDeviceListFile::WriteCalibration(second, 3, {4, 5, 1200}));
        QCOMPARE(TDeviceListFile::ReadSpeedType(first, -1), 1);
        QCOMPARE(TDeviceListFile::ReadRates(first), (Rates{1100, 2, 3}));
        QCOMPARE(TDeviceListFile::ReadSpeedType(second, -1), 3);
        QCOMPARE(TDeviceListFile::ReadRates(second), (Rates{4, 5, 1200}));
        // Two devices with two keys each: four distinct keys means nothing collided.
        QCOMPARE(TIniFile(TDeviceListFile::FilePath()).keys(QStringLiteral("FT245RL")).size(), 4);
    }

    // A serial made only of blanks: the write reports success and creates the file, but stores no
    // key.
    void blankSerialIsNotStored() {
        TTempAppPath app;
        QVERIFY(TDeviceListFile::WriteCalibration(QStringLiteral("  "), 1, {1100, 0, 0}));
        QVERIFY(TDeviceListFile::Exists());
        QVERIFY(TIniFile(TDeviceListFile::FilePath()).keys(QStringLiteral("FT245RL")).isEmpty());
    }

    void startRunsAtTheStoredSpeed_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("baud");
        QTest::newRow("9600") << 3 << "Baud:9600";
        QTest::newRow("4800") << 2 << "Baud:4800";
        QTest::newRow("2400") << 1 << "Baud:2400";
    }
    // A known device is opened, reset, put in bit-bang mode and set to its stored baud, in that
    // order, with no calibration and no other driver call.
    void startRunsAtTheStoredSpeed() {
        QFETCH(int, stored);
        QFETCH(QString, baud);
        Rig r;
        // The zero rates do not matter here: the stored speed type alone picks the baud.
        QVERIFY(TDeviceListFile::WriteCalibration(kCalibratedSerial, stored, {0, 0, 0}));
        QCOMPARE(r.device.DataCapture_FT245_Start(kCalibratedSerial), TDeviceStartResult::Started);
        QCOMPARE(r.driver.calls(), QStringList({"Open:" + kCalibratedSerial, "Reset", "BitBang", baud}));
        QVERIFY(r.device.isCapturing());
        QCOMPARE(r.device.capturingSerialNumber(), kCalibratedSerial);
        // A second start while capturing is refused without reopening the device, so the open
        // count stays at one.
        QCOMPARE(r.device.DataCapture_FT245_Start(kCalibratedSerial), TDeviceStartResult::AlreadyRunning);
        QCOMPARE(r.driver.openCount(), 1);
        r.device.DataCapture_FT245_Stop();
        QVERIFY(!r.device.isCapturing());
        QVERIFY(!r.device.isReading());
        QVERIFY(!r.driver.isOpen());
        QVERIFY(r.device.capturingSerialNumber().isEmpty());
    }

    // A stored speed type of 0 counts as no usable entry. The start calibrates, picks 4800 from
    // {550, 1170, 2340} because only 1170 is in the window, and overwrites the entry with 2.
    void unusableEntryIsCalibratedAgainAtStart() {
        Rig r({550, 1170, 2340});
        QVERIFY(TDeviceListFile::WriteCalibration(kCalibratedSerial, 0, {0, 0, 0}));
        QCOMPARE(r.device.DataCapture_FT245_Start(kCalibratedSerial), TDeviceStartResult::Started);
        QCOMPARE(r.driver.baudRate(), 4800);
        QCOMPARE(TDeviceListFile::ReadSpeedType(kCalibratedSerial, -1), 2);
        r.device.DataCapture_FT245_Stop();
    }

    void startFailures_data() {
        QTest::addColumn<Rates>("rates");
        QTest::addColumn<int>("failingCall"); // -1: none
        QTest::addColumn<int>("result");
        // For a device with no stored entry, each of these rows ends as SpeedTypeUnknown: either
        // no measured rate fits, or a driver call the calibration needs fails.
        QTest::newRow("no usable speed") << Rates{0, 0, 0} << -1 << int(TDeviceStartResult::SpeedTypeUnknown);
        QTest::newRow("device does not open")
            << Rates{1100, 0, 0} << int(TFakeFtdiDriver::Call::Open) << int(TDeviceStartResult::SpeedTypeUnknown);
        QTest::newRow("bit-bang refused")
            << Rates{1100, 0, 0} << int(TFakeFtdiDriver::Call::BitBang) << int(TDeviceStartResult::SpeedTypeUnknown);
    }
    void startFailures() {
        QFETCH(Rates, rates);
        QFETCH(int, failingCall);
        QFETCH(int, result);
        Rig r(rates);
        if (failingCall >= 0)
            r.driver.setFailing(TFakeFtdiDriver::Call(failingCall), true);
        // Whatever the cause, a failed start leaves no capture, no reader and no open device, and
        // each result has a non-empty message for the user.
        QCOMPARE(int(r.device.DataCapture_FT245_Start(kCalibratedSerial)), result);
        QVERIFY(!r.device.isCapturing());
        QVERIFY(!r.device.isReading());
        QVERIFY(!r.driver.isOpen());
        QVERIFY(!DeviceStartFailureMessage(TDeviceStartResult(result)).text.isEmpty());
    }

    // A device calibrated before, refusing to open or to take its settings now.
    void openFailureOfAKnownDevice_data() {
        QTest::addColumn<int>("failingCall");
        QTest::newRow("open") << int(TFakeFtdiDriver::Call::Open);
        QTest::newRow("reset") << int(TFakeFtdiDriver::Call::Reset);
        QTest::newRow("baud rate") << int(TFakeFtdiDriver::Call::BaudRate);
    }
    void openFailureOfAKnownDevice() {
        QFETCH(int, failingCall);
        Rig r;
        // Speed type 3 is stored, so the start skips calibration and goes straight to opening the
        // device at 9600.
        QVERIFY(TDeviceListFile::WriteCalibration(kCalibratedSerial, 3, {0, 0, 1170}));
        r.driver.setFailing(TFakeFtdiDriver::Call(failingCall), true);
        // On a known device, a failing open, reset or baud-rate call gives DeviceOpenFailed rather
        // than SpeedTypeUnknown.
        QCOMPARE(r.device.DataCapture_FT245_Start(kCalibratedSerial), TDeviceStartResult::DeviceOpenFailed);
        QVERIFY(!r.driver.isOpen());
        QVERIFY(!r.device.isReading());
        // The message text for this result is fixed and compared literally.
        QCOMPARE(DeviceStartFailureMessage(TDeviceStartResult::DeviceOpenFailed).text,
                 QStringLiteral("デバイスのオープンに失敗しました。"));
    }

    void stopWhileIdleDoesNothing() {
        Rig r;
        // Stopping with nothing running makes no driver call at all, not even a close.
        r.device.DataCapture_FT245_Stop();
        QVERIFY(r.driver.calls().isEmpty());
    }

    void listing_data() {
        QTest::addColumn<int>("connected");
        QTest::addColumn<int>("listed");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("one") << 1 << 1;
        // The listing stops at fifteen devices and keeps the first ones in driver order, so the
        // last one listed is SER14.
        QTest::newRow("seventeen show fifteen") << 17 << 15;
    }
    void listing() {
        QFETCH(int, connected);
        QFETCH(int, listed);
        TFakeFtdiDriver driver;
        TSampleBuffer buffer;
        TFT245RLDevice device(driver, buffer);
        QList<TFtdiDeviceEntry> devices;
        for (int i = 0; i < connected; ++i)
            devices.append({QStringLiteral("SER%1").arg(i), QStringLiteral("FT245R USB FIFO")});
        driver.setDevices(devices);
        const QList<TDeviceInfo> found = device.ListUsableDevices();
        QCOMPARE(found.size(), listed);
        if (listed > 0) {
            QCOMPARE(found.last().DeviceSerialNumber, QStringLiteral("SER%1").arg(listed - 1));
            QCOMPARE(found.last().DeviceType, QStringLiteral("FT245R USB FIFO"));
        }
    }

    void listingSkipsDevicesWithoutBothStrings() {
        TFakeFtdiDriver driver;
        TSampleBuffer buffer;
        TFT245RLDevice device(driver, buffer);
        // Entries missing the serial or the description are dropped; over-long strings are cut,
        // not dropped.
        driver.setDevices({{QString(), QStringLiteral("no serial")},
                           {QStringLiteral("NODESC"), QString()},
                           {QStringLiteral("0123456789ABCDEFGH"), QString(70, QLatin1Char('d'))},
                           {QStringLiteral("GOOD"), QStringLiteral("FT245R")}});
        const QList<TDeviceInfo> found = device.ListUsableDevices();
        QCOMPARE(found.size(), 2);
        // The serial is cut to 16 characters and the description to 64.
        QCOMPARE(found[0].DeviceSerialNumber, QStringLiteral("0123456789ABCDEF"));
        QCOMPARE(found[0].DeviceType.size(), 64);
        QCOMPARE(found[1].DeviceSerialNumber, QStringLiteral("GOOD"));
        // A failed driver listing yields an empty list rather than an error.
        driver.setFailing(TFakeFtdiDriver::Call::List, true);
        QVERIFY(device.ListUsableDevices().isEmpty());
    }

    void autoSelect_data() {
        QTest::addColumn<int>("devices");
        QTest::addColumn<bool>("openEveryTime");
        QTest::addColumn<bool>("useComPort");
        QTest::addColumn<QString>("selected");
        // A serial is auto-selected only with exactly one device and both options off; every other
        // row gets an empty string. Each TDeviceInfo here is built as {type, serial}.
        QTest::newRow("one device, options off") << 1 << false << false << "SER0";
        QTest::newRow("list every time") << 1 << true << false << "";
        QTest::newRow("serial unit offered") << 1 << false << true << "";
        QTest::newRow("two devices") << 2 << false << false << "";
        QTest::newRow("none") << 0 << false << false << "";
    }
    void autoSelect() {
        QFETCH(int, devices);
        QFETCH(bool, openEveryTime);
        QFETCH(bool, useComPort);
        QFETCH(QString, selected);
        QList<TDeviceInfo> list;
        for (int i = 0; i < devices; ++i)
            list.append({QStringLiteral("FT245R"), QStringLiteral("SER%1").arg(i)});
        QCOMPARE(TFT245RLDevice::AutoSelectedSerialNumber(list, openEveryTime, useComPort), selected);
    }
};

QTEST_GUILESS_MAIN(TestFt245rlCalibration)
#include "test_ft245rl_calibration.moc"
