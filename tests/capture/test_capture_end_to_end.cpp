// The whole path of a play: the serial unit streams it over a pseudo-terminal, the port puts it
// into the shared buffer, the engine's own timer counts it, and the counts are those of the
// play. Unplugging the unit mid-play stops capture and keeps what was counted.

#include "capture/TSampleBuffer.h"
#include "core/CaptureRecords.h"
#include "core/CaptureState.h"
#include "tests/support/SampleBytes.h"
#include "tests/support/TCaptureControlRig.h"
#include "tests/support/TSerialUnitOnPty.h"

#include <QTest>

#include <cstring>

namespace {
// Milliseconds.
constexpr int kEndToEndWait = 20000; // bound of every wait for the other side; never reached when well

// Snapshot of the global game, coin and bonus counters and the two log counts, used to compare a
// streamed run with the same play fed directly.
struct TCounted {
    TGamesValue games;
    TCoinsValue_New_d1 coins;
    TBonusValue bonus;
    int gamesLogCount;
    int bonusLogCount;
    static TCounted now() {
        return {NowGamesStatus, NowCoinsStatus, NowBonusStatus, GamesLogDataCount, BonusLogDataCount};
    }
    // The value structs are compared byte for byte with memcmp, so padding bytes must match as
    // well as the fields.
    bool operator==(const TCounted& o) const {
        return std::memcmp(&games, &o.games, sizeof games) == 0 && std::memcmp(&coins, &o.coins, sizeof coins) == 0 &&
               std::memcmp(&bonus, &o.bonus, sizeof bonus) == 0 && gamesLogCount == o.gamesLogCount &&
               bonusLogCount == o.bonusLogCount;
    }
};

// The serial unit on a pseudo-terminal next to the rig.
struct TSerialRig : TCaptureControlRig {
    // The base rig is built first, so the control's serial unit exists here; pty and unit are
    // references into onPty and must stay declared after it.
    TSerialUnitOnPty onPty{control.serialUnit()};
    TPtyPair& pty = onPty.pty;
    TSerialUnitEmulator& unit = onPty.unit;
    // What the engine counts from these samples when it is fed them directly.
    TCounted countedDirectly(const std::vector<std::uint8_t>& samples) {
        // Feeds the engine in chunks of kTickSamples, as its timer would, with no device or buffer
        // involved.
        TSampleStreamBuilder::feedRange(*h.engine, samples.data(), samples.size(), TSampleStreamBuilder::kTickSamples);
        const TCounted counted = TCounted::now();
        // Resets the counts so the streamed run starts from zero; the check that the game total is
        // 0 shows this.
        h.engine->DataReset(false);
        return counted;
    }
    bool bufferDrained() const { return SharedSampleBuffer().Count() == 0; }
};
} // namespace

class TestCaptureEndToEnd : public QObject {
    Q_OBJECT
private slots:
    void aStreamedPlayIsCountedExactly() {
        TSerialRig r;
        QVERIFY(r.pty.isValid());
        // Games 5 + 1 + 2 + 2 give 10; coins in 5×3 + 3 + 2×3 + 2×3 = 30; coins out 5×8 + 2×15 =
        // 70; the pin 3 lamp gives one BIG and two bonus log records, start and end.
        r.h.play.games(5, 3, 8).game(3, 0).lampOn(PinBit::Pin3).wait(60).games(2, 3, 15);
        r.h.play.lampOff(PinBit::Pin3).wait(60).games(2, 3, 0);
        const TCounted expected = r.countedDirectly(r.h.play.samples());
        QCOMPARE(expected.games.Total_AllStartGames, 10);
        QCOMPARE(expected.coins.TotalCoinIn, 30);
        QCOMPARE(expected.coins.TotalCoinOut, 70);
        QCOMPARE(expected.bonus.BonusCount[0], 1);
        QCOMPARE(expected.bonusLogCount, 2);
        QCOMPARE(NowGamesStatus.Total_AllStartGames, 0);

        r.unit.setStream(DeviceBytes(r.h.play.samples()), 0);
        // Capture is opened on the pseudo-terminal's slave side, which becomes the running
        // status's reason.
        r.control.DataCapture_ComPort_Start(r.pty.slavePath());
        QVERIFY(r.control.isWorkingDataReadThread());
        QCOMPARE(r.control.workTargetDataDeviceType(), dtComPort);
        QCOMPARE(r.h.prompt.captureStatusReasons, QStringList{r.pty.slavePath()});
        QVERIFY(r.h.engine->Timer_DataProcessMain.isActive());
        // Waits until the emulated unit has written every byte of the play.
        QTRY_COMPARE_WITH_TIMEOUT(r.unit.bytesStreamed(), r.h.play.size(), kEndToEndWait);
        // The counts must match the direct feed exactly and the shared buffer must be empty, so no
        // sample was lost or counted twice.
        QTRY_VERIFY_WITH_TIMEOUT(TCounted::now() == expected && r.bufferDrained(), kEndToEndWait);

        r.h.engine->DataCapture_Stop();
        // Stopping sends the unit a /StopOutput command, and the counts stay as they were.
        QVERIFY(r.unit.waitForCommand("/StopOutput", kEndToEndWait));
        QVERIFY(!r.control.isWorkingDataReadThread());
        QVERIFY(!r.control.serialUnit().isPortOpen());
        QVERIFY(TCounted::now() == expected);
        QCOMPARE(r.h.prompt.captureStatus, (QList<TDataCaptureStatus>{dcsRunning, dcsStopped}));
        QVERIFY(r.h.prompt.dialogs.isEmpty());
    }

    void unplugStopsCaptureAndKeepsTheCounts() {
        TSerialRig r;
        r.h.settings.autoBackup = true;
        // Three full games plus the game(3, 0) give four games; the pin 4 lamp is never turned
        // off, so the unplug happens during the bonus counted in BonusCount[1].
        r.h.play.games(3, 3, 8).lampOn(PinBit::Pin4).wait(60).game(3, 0);
        const TCounted expected = r.countedDirectly(r.h.play.samples());
        QCOMPARE(expected.games.Total_AllStartGames, 4);
        QCOMPARE(expected.bonus.BonusCount[1], 1);

        r.unit.setStream(DeviceBytes(r.h.play.samples()), 0);
        r.control.DataCapture_ComPort_Start(r.pty.slavePath());
        QVERIFY(r.control.isWorkingDataReadThread());
        QTRY_VERIFY_WITH_TIMEOUT(TCounted::now() == expected && r.bufferDrained(), kEndToEndWait);
        // Only the backup made by the error stop is compared below.
        r.h.backup.calls.clear();
        r.unit.unplug();
        // The unplug is noticed on the capture side, which stops capture without any call from the
        // test.
        QTRY_VERIFY_WITH_TIMEOUT(!r.control.isWorkingDataReadThread(), kEndToEndWait);

        QVERIFY(TCounted::now() == expected);
        QVERIFY(!r.control.serialUnit().isPortOpen());
        // The error stop also ends the serial unit's watchdog and the engine's timer.
        QVERIFY(!r.control.serialUnit().isWatchdogActive());
        QVERIFY(!r.h.engine->Timer_DataProcessMain.isActive());
        QCOMPARE(r.h.prompt.captureStatus, (QList<TDataCaptureStatus>{dcsRunning, dcsStopped, dcsError}));
        QCOMPARE(r.h.prompt.dialogs.size(), 1);
        QCOMPARE(r.h.prompt.dialogs[0].type, mmdtError);
        QCOMPARE(r.h.prompt.dialogs[0].caption, QStringLiteral("デバイスエラー"));
        QCOMPARE(r.h.prompt.dialogs[0].text,
                 QStringLiteral("データ取得時にエラーが発生しました。\r\nデバイスとの接続等を確認してください。"));
        // The one backup write is keyed by the port path, as a serial number keys it for the
        // FT245RL.
        QCOMPARE(r.h.backup.calls, QStringList{"Write:" + r.pty.slavePath()});
        QVERIFY(r.h.tools.calls.contains(QStringLiteral("SignalCheckEnd")));
    }

    void aUnitThatDoesNotAnswerIsTold() {
        TSerialRig r;
        // An empty name reply makes the start's check of the unit fail, so the port never starts
        // capturing.
        r.unit.setNameReply(QByteArray());
        r.control.DataCapture_ComPort_Start(r.pty.slavePath());
        QVERIFY(!r.control.isWorkingDataReadThread());
        QVERIFY(!r.h.engine->Timer_DataProcessMain.isActive());
        QCOMPARE(r.h.prompt.statusMessages, QStringList{QStringLiteral("TQ-PulseLinkとの通信に失敗")});
        QCOMPARE(r.h.prompt.dialogs.size(), 1);
        QCOMPARE(r.h.prompt.dialogs[0].caption, QStringLiteral("TQ-PulseLinkエラー"));
        QCOMPARE(r.h.prompt.dialogs[0].text, QStringLiteral("TQ-PulseLinkとの通信に失敗しました。"));
    }
};

QTEST_GUILESS_MAIN(TestCaptureEndToEnd)
#include "test_capture_end_to_end.moc"
