// The device selection window, the calibration notice and the serial unit's no-data warning,
// over the real device control with the fake FTDI driver and a serial unit on a pty.

#include "capture/TSampleBuffer.h"
#include "capture/ui/TForm_ComPortDataNoReceive.h"
#include "capture/ui/TForm_FT245RL.h"
#include "capture/ui/TForm_FT245RLDeviceTypeCheck.h"
#include "tests/support/TCaptureControlRig.h"
#include "tests/support/TSerialUnitOnPty.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>

namespace {
// The timeout in milliseconds for the waits on the pty unit and the shared buffer.
constexpr int kWait = 10000;

// Makes n serial numbers "FT0001", "FT0002" and so on, zero-padded to four digits.
QStringList serials(int n) {
    QStringList s;
    for (int i = 0; i < n; ++i)
        s << QStringLiteral("FT%1").arg(i + 1, 4, 10, QLatin1Char('0'));
    return s;
}

// Clicks the centre of the row's first cell, as a user would, so the form's own click handling
// runs.
void clickRow(QTableWidget* grid, int row) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(row, 0)).center());
}

QStringList column(const QTableWidget* grid, int col) {
    QStringList texts;
    for (int r = 0; r < grid->rowCount(); ++r)
        texts << grid->item(r, col)->text();
    return texts;
}

// The serial unit on a pty, listed as one port row.
struct TUnitOnPty : TSerialUnitOnPty {
    // Puts the emulated unit on the serial unit owned by the given device control.
    explicit TUnitOnPty(TCaptureDeviceControl& control) : TSerialUnitOnPty(control.serialUnit()) {}
    QList<TComPortRow> rows() const { return {{pty.slavePath(), QStringLiteral("pty : 疑似端末 (pty)")}}; }
};
} // namespace

class TestCaptureDeviceWindows : public QObject {
    Q_OBJECT
private slots:
    // The sample buffer is shared by all tests, so it is reset after each one to keep leftover
    // samples or errors from carrying over.
    void cleanup() { SharedSampleBuffer().Reset(); }

    void listsTheConnectedDevices_data() {
        QTest::addColumn<int>("connected");
        QTest::addColumn<int>("listed");
        QTest::newRow("two") << 2 << 2;
        // The list shows at most 15 devices, so 17 connected give 15 rows.
        QTest::newRow("seventeen show fifteen") << 17 << 15;
    }
    void listsTheConnectedDevices() {
        QFETCH(int, connected);
        QFETCH(int, listed);
        TCaptureControlRig r(serials(connected));
        QVERIFY(r.h.engine->FTD2XX_DLL_Check());
        TForm_FT245RL w(r.control);
        r.h.engine->DataCapture_Start();
        QVERIFY(w.isVisible());
        // Opening the list does not start reading; a device starts only after OK.
        QVERIFY(!r.control.isWorkingDataReadThread());
        QCOMPARE(w.StringGrid_DeviceList->rowCount(), listed);
        QCOMPARE(w.Label_FindDeviceCount->text(), QString::number(listed));
        QCOMPARE(column(w.StringGrid_DeviceList, 2), serials(listed));
        QCOMPARE(w.StringGrid_DeviceList->item(0, 0)->text(), QStringLiteral("1"));
        QCOMPARE(w.StringGrid_DeviceList->item(0, 1)->text(), QStringLiteral("FT245R USB FIFO"));
        QVERIFY(!w.Button_SelectOK->isEnabled());
        // Without useComPort the kind box has only the FTDI entry and stays hidden.
        QVERIFY(w.ComboBox_DeviceSelect->isHidden()); // the serial unit is not offered
        QCOMPARE(w.ComboBox_DeviceSelect->count(), 1);
    }

    void withoutTheDriverTheListStaysEmpty() {
        TCaptureControlRig r(serials(2));
        r.driver.setAvailable(false);
        TForm_FT245RL w(r.control);
        r.h.engine->DataCapture_Start();
        QVERIFY(w.isVisible());
        QCOMPARE(w.ComboBox_DeviceSelect->itemText(0), QStringLiteral("FTDIデバイス使用不可"));
        QCOMPARE(w.StringGrid_DeviceList->rowCount(), 0);
        // The form shows the driver failure in its kind box, and one dialog reports it.
        QCOMPARE(r.h.prompt.dialogs.size(), 1); // the driver failure was told
    }

    void okStartsTheChosenDevice() {
        TCaptureControlRig r(serials(2));
        TForm_FT245RL w(r.control);
        r.h.engine->DataCapture_Start();
        QVERIFY(w.isVisible());
        clickRow(w.StringGrid_DeviceList, 1);
        QVERIFY(w.Button_SelectOK->isEnabled());
        QTest::mouseClick(w.Button_SelectOK, Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QVERIFY(r.control.isWorkingDataReadThread());
        QCOMPARE(r.driver.openSerialNumber(), serials(2)[1]);
        QCOMPARE(r.control.workTargetDeviceSerialNumber(), serials(2)[1]);
        QCOMPARE(r.control.workLastUseDevice, dtFT245);
        r.h.engine->DataCapture_Stop();
        QVERIFY(!r.control.isWorkingDataReadThread());
    }

    void okWithoutARowStartsNothing() {
        TCaptureControlRig r(serials(1));
        r.h.settings.openListEveryTime = true;
        TForm_FT245RL w(r.control);
        r.h.engine->DataCapture_Start();
        QVERIFY(w.isVisible());
        // The slot is called directly, which acts as a click beside the rows: no device is chosen,
        // so OK stays disabled.
        w.StringGrid_DeviceListCellClick(); // a click beside the rows: a kind, no device
        QVERIFY(!w.Button_SelectOK->isEnabled());
        w.Button_SelectOKClick();
        QVERIFY(!w.isVisible());
        QVERIFY(!r.control.isWorkingDataReadThread());
        // OK with no row closes the window without opening any device.
        QCOMPARE(r.driver.openCount(), 0);
    }

    void cancelHides() {
        TCaptureControlRig r(serials(2));
        TForm_FT245RL w(r.control);
        r.h.engine->DataCapture_Start();
        QTest::mouseClick(w.Button_Cancel, Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QVERIFY(!r.control.isWorkingDataReadThread());
    }

    // With the serial unit offered, the kind box chooses the page; a port row and OK start the
    // unit on that port, and the next opening begins on the port page.
    void portRowStartsTheSerialUnit() {
        TCaptureControlRig r(serials(1));
        TUnitOnPty unit(r.control);
        QVERIFY(unit.pty.isValid());
        r.h.settings.useComPort = true;
        TForm_FT245RL w(r.control);
        // The lister is replaced so the port page lists only the pty row.
        w.setComPortLister([&unit] { return unit.rows(); });
        r.h.engine->DataCapture_Start();
        QVERIFY(w.isVisible());
        QVERIFY(w.ComboBox_DeviceSelect->isVisible());
        QCOMPARE(w.ComboBox_DeviceSelect->count(), 2);
        QCOMPARE(w.TabControl_Device->currentWidget(), w.TabItem1_FT);
        QCOMPARE(w.StringGrid_DeviceList->rowCount(), 1);

        w.ComboBox_DeviceSelect->setCurrentIndex(1);
        QCOMPARE(w.TabControl_Device->currentWidget(), w.TabItem2_COM);
        QCOMPARE(column(w.StringGrid_ComPort, 0), QStringList{unit.rows()[0].text});
        QVERIFY(!w.Button_SelectOK->isEnabled());
        clickRow(w.StringGrid_ComPort, 0);
        QTest::mouseClick(w.Button_SelectOK, Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QVERIFY(r.control.isWorkingDataReadThread());
        QCOMPARE(r.control.workTargetDataDeviceType(), dtComPort);
        QCOMPARE(r.control.workTargetDeviceSerialNumber(), unit.pty.slavePath());
        // Waits until the unit has received the stream request, which proves the serial start went
        // through its handshake.
        QVERIFY(unit.unit.waitForCommand("/EmuFT245", kWait));
        QCOMPARE(r.control.workLastUseDevice, dtComPort);

        r.h.engine->DataCapture_Stop();
        QVERIFY(!r.control.isWorkingDataReadThread());
        // Reopening the form starts on the port page, because workLastUseDevice is now dtComPort.
        w.show();
        QCOMPARE(w.ComboBox_DeviceSelect->currentIndex(), 1);
        QCOMPARE(w.TabControl_Device->currentWidget(), w.TabItem2_COM);
        QCOMPARE(w.StringGrid_ComPort->rowCount(), 1);
    }

    // Quiet periods show the warning (with its sound while the box is checked); data hides it;
    // its stop button ends the capture.
    void noDataWarning() {
        TCaptureControlRig r;
        TUnitOnPty unit(r.control);
        QWidget mainWindow;
        mainWindow.setGeometry(100, 100, 760, 500);
        TForm_ComPortDataNoReceive warning(r.control, &mainWindow);
        QCOMPARE(warning.windowTitle(), QStringLiteral("TQ-PulseLink通信エラー"));
        r.control.DataCapture_ComPort_Start(unit.pty.slavePath());
        QVERIFY(r.control.isWorkingDataReadThread());
        // Counts the beep calls recorded by the test rig.
        const auto beeps = [&r] { return r.h.extras.calls.count(QStringLiteral("SoundUnit_PlaySEBeep02")); };

        TSerialSignalUnit& serial = r.control.serialUnit();
        serial.Timer_ComPortDataReceiveCheckTimer();
        QVERIFY(warning.isVisible());
        QCOMPARE(beeps(), 1);
        serial.Timer_ComPortDataReceiveCheckTimer();
        // A second quiet period while the warning is showing plays no further beep.
        QCOMPARE(beeps(), 1); // already showing

        QTest::mouseClick(warning.Button_Close, Qt::LeftButton);
        QVERIFY(!warning.isVisible());
        // With the box unchecked, the warning shows again but silently.
        warning.CheckBox_PlayBeep->setChecked(false);
        serial.Timer_ComPortDataReceiveCheckTimer();
        QVERIFY(warning.isVisible());
        QCOMPARE(beeps(), 1);

        unit.unit.setStream(QByteArray(50, '\xFF'), 0);
        // After the unplug the unit sends no more bytes, so the stop button must work on a dead
        // port.
        unit.unit.unplug(); // nothing more arrives; the stop below must still work
        QTest::mouseClick(warning.Button_DataCaptureStop, Qt::LeftButton);
        QVERIFY(!warning.isVisible());
        QVERIFY(!r.control.isWorkingDataReadThread());
        QVERIFY(!serial.isPortOpen());
        QCOMPARE(r.h.prompt.captureStatus.last(), dcsStopped);
    }

    void dataAgainHidesTheWarning() {
        TCaptureControlRig r;
        TUnitOnPty unit(r.control);
        TForm_ComPortDataNoReceive warning(r.control);
        unit.unit.setStream(QByteArray(100, '\xFF'), 0);
        r.control.DataCapture_ComPort_Start(unit.pty.slavePath());
        // With the processing timer stopped, the engine leaves the received bytes in the buffer,
        // so their arrival can be awaited.
        r.h.engine->Timer_DataProcessMain.stop(); // keep the bytes in the buffer to see them come
        QTRY_COMPARE_WITH_TIMEOUT(SharedSampleBuffer().Count(), 100, kWait);
        warning.show(); // from an earlier quiet period
        // The period after bytes arrived hides the warning, and the next quiet period shows it
        // again.
        r.control.serialUnit().Timer_ComPortDataReceiveCheckTimer();
        QVERIFY(!warning.isVisible());
        r.control.serialUnit().Timer_ComPortDataReceiveCheckTimer();
        QVERIFY(warning.isVisible()); // quiet again
        r.h.engine->DataCapture_Stop();
        QVERIFY(!warning.isVisible()); // the stop hides it
    }

    void calibrationNoticeFollowsTheSteps() {
        TCaptureControlRig r;
        r.driver.setDevices({{QStringLiteral("NEW1"), QStringLiteral("FT245R USB FIFO")}});
        TForm_FT245RLDeviceTypeCheck notice(r.control.ft245());
        QCOMPARE(notice.Label_Message->text(), QStringLiteral("----"));
        QStringList seen;
        // The calibration wait is replaced by a hook that records, at each step, whether the
        // notice is shown and its label.
        r.control.ft245().setCalibrationWait([&](int) {
            seen << (notice.isVisible() ? QStringLiteral("shown ") : QStringLiteral("hidden ")) +
                        notice.Label_Message->text();
        });
        r.control.ft245().FT245RL_NewDeviceAddToList(QStringLiteral("NEW1"));
        QCOMPARE(seen, (QStringList{"shown ステップ1/3", "shown ステップ2/3", "shown ステップ3/3"}));
        // After the third step the notice is hidden again.
        QVERIFY(!notice.isVisible());
    }
};

QTEST_MAIN(TestCaptureDeviceWindows)
#include "test_capture_device_windows.moc"
