// Sample intake: debounce, raw line events, forced signals, the run guard and device errors.

#include "capture/TSampleBuffer.h"
#include "core/CaptureRecords.h"
#include "core/CaptureState.h"
#include "tests/support/TEngineHarness.h"

#include <QTest>

class TestEngineSamples : public QObject {
    Q_OBJECT
private slots:
    void debounceTakesAChangeOnlyAfterElevenSamples_data() {
        QTest::addColumn<int>("onSamples");
        QTest::addColumn<int>("chatterSamples");
        QTest::addColumn<int>("coinsCounted");
        QTest::newRow("10 samples ON is noise") << 10 << 0 << 0;
        QTest::newRow("11 samples ON is a coin") << 11 << 0 << 1;
        QTest::newRow("a real coin pulse") << TSampleStreamBuilder::kCoinOnSamples << 0 << 1;
        QTest::newRow("contact bounce never counts") << 0 << 400 << 0;
    }
    void debounceTakesAChangeOnlyAfterElevenSamples() {
        QFETCH(int, onSamples);
        QFETCH(int, chatterSamples);
        QFETCH(int, coinsCounted);
        TEngineHarness h;
        h.play.wait(50).chatter(PinBit::CoinIn, chatterSamples).wait(50);
        if (onSamples > 0)
            h.play.pulse(PinBit::CoinIn, onSamples, 50);
        h.feed();
        QCOMPARE(NowCoinsStatus.TotalCoinIn, coinsCounted);
        QCOMPARE(NowGamesStatus.Total_AllStartGames, coinsCounted);
    }

    // The debounce count stops at 8192, so a threshold at or above it is never exceeded; an
    // expert delay index too large for 16 bits saturates instead of wrapping round.
    void debounceCapAndThresholdClamp_data() {
        QTest::addColumn<int>("coinInDelayIndex");
        QTest::addColumn<int>("holdSamples");
        QTest::addColumn<int>("expectedThreshold");
        QTest::addColumn<int>("coinsCounted");
        QTest::newRow("8190 is exceeded") << 2045 << 9000 << 8190 << 1;
        QTest::newRow("8194 is never exceeded") << 2046 << 20000 << 8194 << 0;
        QTest::newRow("80010 saturates at 65535") << 20000 << 20000 << 65535 << 0;
    }
    void debounceCapAndThresholdClamp() {
        QFETCH(int, coinInDelayIndex);
        QFETCH(int, holdSamples);
        QFETCH(int, expectedThreshold);
        QFETCH(int, coinsCounted);
        TEngineHarness h;
        TXMLMachineConfigSetting cfg = MakeTestMachineConfig();
        cfg.BonusPinUseExpertMode = true;
        cfg.SignalDetectTimingSetting.UseSignalDetectTimingSetting = true;
        cfg.SignalDetectTimingSetting.GamesStartDetect_CoinInDetectDelayIndex = coinInDelayIndex;
        QVERIFY(h.apply(cfg));
        QCOMPARE(int(h.engine->PinDataDelayChangeCount[0].OnThreshold), expectedThreshold);
        h.play.lineOn(PinBit::CoinIn).wait(holdSamples);
        h.feed();
        QCOMPARE(NowCoinsStatus.TotalCoinIn, coinsCounted);
        QVERIFY(h.engine->PinDataDelayChangeCount[0].Count <= 8192);
    }

    // Raw events of lines 3..8 are logged against the previous raw sample; before the first
    // sample every line counts as OFF. A sample with every line ON is a real sample: it is not
    // taken for "no sample yet" again.
    void rawLineEvents_data() {
        QTest::addColumn<QByteArray>("samples");
        QTest::addColumn<QList<Word>>("codes");
        QTest::newRow("all OFF from the start: nothing") << QByteArray(30, char(0xFF)) << QList<Word>{};
        // Then the debounced coin lines count a coin in and a coin out, each logged once.
        QTest::newRow("all ON from the start: six ON events once")
            << QByteArray(30, char(0x00))
            << QList<Word>{0x9003, 0x9004, 0x9005, 0x9006, 0x9007, 0x9008, 0x1001, 0x1002};
        QTest::newRow("PIN4 ON then OFF; coin lines never log")
            << (QByteArray(5, char(0xFF)) + QByteArray(5, char(0xF4)) + QByteArray(5, char(0xFF)))
            << QList<Word>{0x9004, 0xA004};
    }
    void rawLineEvents() {
        QFETCH(QByteArray, samples);
        QFETCH(QList<Word>, codes);
        TEngineHarness h;
        for (char c : samples)
            h.play.raw(std::uint8_t(c));
        h.feed();
        QCOMPARE(h.tools.pinEventCodes(), codes);
    }

    void forcedSignalReadsOnWhateverTheLineDoes() {
        TEngineHarness h;
        QVERIFY(h.apply(MakeTestMachineConfig())); // BIG on PIN3
        h.engine->SetBonusFlagForcedON(SignalBit::BIG);
        h.play.wait(20);
        h.feed();
        QCOMPARE(h.engine->LastPinData & PinBit::Pin3, 0);
        // The pin reads ON: one raw ON event, and BIG starts.
        QCOMPARE(h.tools.pinEventCodes(), (QList<Word>{0x9003, 0x1010}));
        QCOMPARE(NowBonusFlag & SignalBit::BIG, SignalBit::BIG);
        QCOMPARE(h.tools.originalWords.last(), Word((0xFF & ~PinBit::Pin3) | PinBit::ForcedBIG));
        // The raw display follows every sample while a signal is forced.
        QVERIFY(h.tools.originalWords.size() >= 20);

        h.engine->SetBonusFlagForcedON(0);
        h.play.wait(20);
        h.feed();
        QCOMPARE(h.engine->LastPinData & PinBit::Pin3, PinBit::Pin3);
        QCOMPARE(h.tools.pinEventCodes(), (QList<Word>{0x9003, 0x1010, 0xA003, 0x2010}));
        QCOMPARE(NowBonusFlag & SignalBit::AnyBonus, 0);
    }

    void aTickDuringARunOnlyCountsTheSkip() {
        TEngineHarness h;
        h.engine->DataCaptureMainIsWorked = true;
        for (int i = 0; i < 120; ++i)
            h.engine->Timer_DataProcessMainTimer();
        QCOMPARE(h.engine->DataCaptureMainSkip, 99);
        QCOMPARE(h.tools.skipCountText, QStringLiteral("99"));
        QCOMPARE(h.tools.calls.count(QStringLiteral("PinMonitor_SetDataCaptureSkipCountText")), 117);

        h.engine->DataCaptureMainIsWorked = false;
        h.play.insertCoins(1);
        SharedSampleBuffer().Append(h.play.samples().data(), h.play.size());
        h.engine->Timer_DataProcessMainTimer();
        QCOMPARE(h.engine->DataCaptureMainSkip, 0);
        QCOMPARE(NowCoinsStatus.TotalCoinIn, 1);
        QVERIFY(!h.engine->DataCaptureMainIsWorked);
    }

    void aDeviceErrorStopsCaptureAndCountsNothing() {
        TEngineHarness h;
        SharedSampleBuffer().SetError(kBufferErrorOverflow);
        h.engine->DataCaptureMain();
        QCOMPARE(h.device.calls, QStringList{QStringLiteral("DataCapture_Error")});
        QVERIFY(!h.engine->DataCaptureMainIsWorked);
        SharedSampleBuffer().Reset();
    }
};

QTEST_GUILESS_MAIN(TestEngineSamples)
#include "test_engine_samples.moc"
