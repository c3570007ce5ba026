// The coin-in/out signal watchdog: it warns one interval after the last game start or payout.
#include "capture/ui/TForm_SignalCheckGames.h"

#include <QCheckBox>
#include <QTest>

namespace {
// A watchdog on a clock moved by hand, its check timer stepped by hand.
struct TWatchdogRig {
    // Both the clock and the sound are injected below, so the test depends neither on wall time
    // nor on audio output.
    TForm_SignalCheckGames w;
    QDateTime now = QDateTime(QDate(2026, 12, 13), QTime(10, 0));
    int beeps = 0;
    TWatchdogRig(int intervalSeconds, int soundType, bool enabled) {
        w.Now = [this] { return now; };
        w.PlayWarningSound = [this] { ++beeps; };
        w.SetUpdateConfirmationInterval(intervalSeconds);
        w.SetUpdateConfirmationFormShowPlaySoundType(soundType);
        w.UpdateConfirmationEnabled = enabled;
        // Starts checking, counting from the rig's clock.
        w.SignalCheckStart();
    }
    // Moves the clock on in the 5-second steps of the check timer.
    void pass(int seconds) {
        // Each tick moves the clock 5 seconds before firing the check. A length that is not a
        // multiple of 5 rounds up, so pass(7) gives two ticks.
        for (int t = 0; t < seconds; t += 5) {
            now = now.addSecs(5);
            w.Timer_CheckGamesCountTimer();
        }
    }
};
} // namespace

class TestSignalCheckGames : public QObject {
    Q_OBJECT
private slots:
    void warnsOneIntervalAfterTheLastEvent() {
        TWatchdogRig r(10, 1, true);
        // After 5 seconds of a 10-second interval it stays closed. It opens on the tick at 10
        // seconds, with one beep.
        r.pass(5);
        QVERIFY(!r.w.isVisible());
        r.pass(5);
        QVERIFY(r.w.isVisible());
        QCOMPARE(r.beeps, 1);
    }

    void paymentsEveryFewSecondsKeepItClosed() {
        TWatchdogRig r(10, 1, true);
        // An update every 5 seconds resets the last-event time, so 10 seconds never pass without
        // an event.
        for (int i = 0; i < 20; ++i) {
            r.pass(5);
            r.w.SignalCheckValueUpdate();
        }
        QVERIFY(!r.w.isVisible());
        QCOMPARE(r.beeps, 0);
    }

    // Type 0 never beeps, type 1 beeps once per opening, and type 2 gives three beeps over 30
    // seconds of a 10-second interval. When disabled, the window never opens.
    void sounds_data() {
        QTest::addColumn<int>("soundType");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<int>("beepsAfterThreeIntervals");
        QTest::newRow("silent") << 0 << true << true << 0;
        QTest::newRow("once per opening") << 1 << true << true << 1;
        QTest::newRow("at every check") << 2 << true << true << 3;
        QTest::newRow("not wanted") << 2 << false << false << 0;
    }
    void sounds() {
        QFETCH(int, soundType);
        QFETCH(bool, enabled);
        QFETCH(bool, opens);
        QFETCH(int, beepsAfterThreeIntervals);
        TWatchdogRig r(10, soundType, enabled);
        // The beep box is turned off first, so the type 2 row shows that the opening turns it back
        // on.
        r.w.CheckBox_PlayBeep->setChecked(false); // type 2 turns it on again at the opening
        r.pass(30);
        QCOMPARE(r.w.isVisible(), opens);
        QCOMPARE(r.beeps, beepsAfterThreeIntervals);
        // The beep box is visible only for sound type 2.
        QCOMPARE(r.w.CheckBox_PlayBeep->isVisibleTo(&r.w), soundType == 2);
    }

    void stopLeavesTheWarningOpenAndTheNextStartClosesIt() {
        TWatchdogRig r(10, 0, true);
        r.pass(10);
        QVERIFY(r.w.isVisible());
        // Ending the check stops it but leaves the warning on screen. Only a new start closes it.
        r.w.SignalCheckEnd();
        QVERIFY(!r.w.isChecking());
        QVERIFY(r.w.isVisible());
        r.w.SignalCheckStart();
        QVERIFY(!r.w.isVisible());
    }
};

QTEST_MAIN(TestSignalCheckGames)
#include "test_signal_check_games.moc"
