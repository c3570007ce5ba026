// Applying a model definition: pins, judgment tables, captions, and what a failed load keeps.

#include "core/CaptureRecords.h"
#include "core/CaptureState.h"
#include "tests/support/TEngineHarness.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <climits>

namespace {
// Test reader that returns the file's exact bytes in raw and swaps in the test model under a
// distinctive machine name, so a test can tell that the engine adopted what the reader produced;
// it fails only when the file cannot be opened for reading.
bool ReadTestModel(const QString& fileName, TXMLMachineConfigSetting& setting, QString*, QByteArray* raw) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *raw = file.readAll();
    setting = MakeTestMachineConfig();
    setting.MachineName = QStringLiteral("読み込んだ機種");
    return true;
}
// Refusal case: the reader flags the setting unusable and returns false without writing any bytes
// to raw.
bool RefuseModel(const QString&, TXMLMachineConfigSetting& setting, QString*, QByteArray*) {
    setting.UsableMachineConfigFile = false;
    return false;
}
// Returns true with bytes but flags the setting unusable; the failed-load test expects the engine
// to reject this too, so a true return alone does not make a load succeed.
bool ReadUnusableModel(const QString&, TXMLMachineConfigSetting& setting, QString*, QByteArray* raw) {
    *raw = "unusable bytes";
    setting = MakeTestMachineConfig();
    setting.UsableMachineConfigFile = false;
    return true;
}
} // namespace

class TestEngineModel : public QObject {
    Q_OBJECT
private slots:
    // Rows map REG's UsePinIndex to the expected line mask and bit number; for real lines the mask
    // is 1 << bitNumber (index 3 gives bit 6, 0x40), while "not used" and both out-of-range
    // indexes give mask 0 with bit number 9.
    void signalPins_data() {
        QTest::addColumn<int>("pinIndex");
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("bitNumber");
        QTest::newRow("PIN3") << 0 << 0x04 << 2;
        QTest::newRow("PIN7") << 3 << 0x40 << 6;
        QTest::newRow("PIN8") << 4 << 0x80 << 7;
        QTest::newRow("not used") << 5 << 0 << 9;
        QTest::newRow("external input") << 6 << 0x20 << 5;
        QTest::newRow("out of range below") << -1 << 0 << 9;
        QTest::newRow("out of range above") << 7 << 0 << 9;
    }
    void signalPins() {
        QFETCH(int, pinIndex);
        QFETCH(int, mask);
        QFETCH(int, bitNumber);
        TEngineHarness h;
        TXMLMachineConfigSetting cfg = MakeTestMachineConfig();
        // Only REG's pin changes, so every other signal mask comes from the test model unchanged.
        cfg.BonusPinSetting[1].UsePinIndex = pinIndex; // REG
        QVERIFY(h.apply(cfg));
        QCOMPARE(int(h.engine->SignalCheckPinBit.bitREG), mask);
        QCOMPARE(h.engine->SignalCheckPinBit.PinNoIdxREG, bitNumber);
        // OPT keeps 0x100, one bit above the eight line bits, whichever line REG uses.
        QCOMPARE(int(h.engine->SignalCheckPinBit.bitOPT), 0x100);
        // The mask handed to the tools is the OR of every signal's bit; for the PIN7 row that is
        // 0x04 | 0x40 | 0x10 | 0x100 = 0x154, and for the PIN3 row REG's 0x04 merges with the
        // existing 0x04.
        QCOMPARE(int(h.tools.signalBitMask), 0x04 | mask | 0x10 | 0x100);
    }

    void judgmentTablesSortLargestFirst() {
        TEngineHarness h;
        TXMLMachineConfigSetting cfg = MakeTestMachineConfig();
        // Aliases BIG's coin-count thresholds, which feed the BIG coin-count judgment table read
        // below.
        TCounterUpThresholdItem* coins = cfg.BonusPinSetting[0].CounterUp_CheckCoinCount_Setting;
        coins[0] = {300, true};
        coins[1] = {100, true};
        coins[2] = {200, false};
        // The test expects the table sorted by threshold, largest first: the four 100000 entries
        // (counters 2 to 5, the disabled 200 among them) keep counter order ahead of 300 (counter
        // 0) and then 100 (counter 1).
        QVERIFY(h.apply(cfg));
        const TBonusTypeJudgmentItem* table = h.engine->BonusTypeJudgmentTable_BIG_CoinCount;
        QList<int> counters, thresholds;
        for (int i = 0; i < 6; ++i) {
            counters << table[i].CounterIndex;
            thresholds << table[i].Threshold;
        }
        QCOMPARE(counters, (QList<int>{2, 3, 4, 5, 0, 1}));
        QCOMPARE(thresholds, (QList<int>{100000, 100000, 100000, 100000, 300, 100}));
        // Entry 4 is the enabled 300 threshold; entry 0 is the disabled counter 2.
        QVERIFY(table[4].Enabled && !table[0].Enabled);
    }

    void captionsAndChartFromTheModel() {
        TEngineHarness h;
        TXMLMachineConfigSetting cfg = MakeTestMachineConfig();
        cfg.BonusPinSetting[1].Job_BonusStart_ShowCoinCountType = bcaac_PayoutCountOnly;
        cfg.BonusPinSetting[2].Job_BonusStart_TotalCoinsChangeCaption_Default = QStringLiteral("純増");
        cfg.RatioSetting[2] = {104.5f, true};
        QVERIFY(h.apply(cfg));
        // Captions are keyed by label id and bonus mode; value() returns an empty string for a
        // missing key, so an absent caption fails the comparison rather than crashing.
        const auto text = [&](TCaptionLabelId id, TCaptionLabelTextBonusMode mode) {
            return h.display.captionDefaultText.value({id, int(mode)});
        };
        constexpr auto total = TCaptionLabelId::CaptionLabel_Coins_TotalCoin;
        QCOMPARE(text(total, cltbmNormal), QStringLiteral("差枚数"));
        QCOMPARE(text(total, cltbmBIG), QStringLiteral("獲得枚数(BIG)"));
        // REG set to show the payout count only switches its total-coins caption to the payout
        // wording.
        QCOMPARE(text(total, cltbmREG), QStringLiteral("払出枚数(REG)"));
        // ART's own default caption replaces the generated one in ART mode.
        QCOMPARE(text(total, cltbmART), QStringLiteral("純増"));
        QCOMPARE(text(TCaptionLabelId::CaptionLabel_Coins_BonusGetCoins, cltbmOPT), QStringLiteral("獲得枚数(OPT)"));
        QCOMPARE(text(TCaptionLabelId::CaptionLabel_Games_NowGames1st, cltbmNormal), QStringLiteral("ゲーム数"));
        QCOMPARE(text(TCaptionLabelId::CaptionLabel_Bonus_Bonus2_Caption, cltbmNormal), QStringLiteral("REG"));
        QCOMPARE(h.display.chartPayoutRatios, (QList<float>{-1, -1, 104.5f, -1, -1, -1}));
        QCOMPARE(h.display.chartPayoutRatioIndex, -1);
    }

    void loadTakesTheFileBytes() {
        TEngineHarness h;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("機種.rwktmc"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<MachineConfig>model A</MachineConfig>");
        // Closing flushes the bytes to disk before the engine opens the file.
        file.close();
        h.engine->setMachineConfigReader(ReadTestModel);
        QVERIFY(h.engine->LoadDataCaptureMachineConfig(path));
        // The backup holds the file's raw bytes exactly as the reader returned them, next to the
        // setting the reader produced.
        QCOMPARE(h.engine->BackupMachineConfigFile, QByteArray("<MachineConfig>model A</MachineConfig>"));
        QCOMPARE(h.engine->DataCaptureMachineConfig.MachineName, QStringLiteral("読み込んだ機種"));
    }

    // No reader is set here, so this runs with the reader the harness-built engine already has,
    // reading real model files from the test data directory.
    void loadsAModelFileWithTheFileReader() {
        TEngineHarness h;
        const QString path = QStringLiteral(PC_TEST_DATA_DIR "/machineconfig/complete.rwktmc");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(h.engine->LoadDataCaptureMachineConfig(path));
        // The file was opened before the load, so readAll() gives the whole file to compare with
        // the backup.
        QCOMPARE(h.engine->BackupMachineConfigFile, file.readAll());
        QVERIFY(h.engine->LastMachineConfigLoadError().isEmpty());
        QVERIFY(
            !h.engine->LoadDataCaptureMachineConfig(QStringLiteral(PC_TEST_DATA_DIR "/machineconfig/not_xml.rwktmc")));
        // A failed parse leaves a non-empty error, while the successful load above left it empty.
        QVERIFY(!h.engine->LastMachineConfigLoadError().isEmpty());
    }

    // A load that fails keeps the model in use with its raw bytes (which the next save and
    // backup store) and everything derived from it.
    void failedLoadKeepsTheModelInUse_data() {
        QTest::addColumn<bool>("fileExists");
        // Index into the readers array below: 0 none, 1 ReadTestModel, 2 RefuseModel, 3
        // ReadUnusableModel.
        QTest::addColumn<int>("reader");
        // ReadTestModel fails here only because the file cannot be opened.
        QTest::newRow("missing file") << false << 1;
        QTest::newRow("reader refuses the file") << true << 2;
        QTest::newRow("reader marks it unusable") << true << 3;
        QTest::newRow("no reader wired") << true << 0;
    }
    void failedLoadKeepsTheModelInUse() {
        QFETCH(bool, fileExists);
        QFETCH(int, reader);
        TEngineHarness h;
        TXMLMachineConfigSetting model = MakeTestMachineConfig();
        model.MachineName = QStringLiteral("使用中");
        // BIG on pin index 4, which gives mask 0x80 (PIN8 in the pin table above); the check on
        // bitBIG later proves that state derived from the model survives the failed load.
        model.BonusPinSetting[0].UsePinIndex = 4;
        QVERIFY(h.engine->ApplyMachineConfig(model, QByteArrayLiteral("bytes in use")));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("broken.rwktmc"));
        // The QFile closes when this block ends, so the bytes are on disk before the load.
        if (fileExists) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a model");
        }
        const TMachineConfigReader readers[4] = {nullptr, ReadTestModel, RefuseModel, ReadUnusableModel};
        h.engine->setMachineConfigReader(readers[reader]);
        // Clearing the recorded calls leaves only those made by the failed load.
        h.display.calls.clear();

        QVERIFY(!h.engine->LoadDataCaptureMachineConfig(path));
        QCOMPARE(h.engine->BackupMachineConfigFile, QByteArrayLiteral("bytes in use"));
        QCOMPARE(h.engine->DataCaptureMachineConfig.MachineName, QStringLiteral("使用中"));
        QCOMPARE(int(h.engine->SignalCheckPinBit.bitBIG), 0x80);
        // The steps that always run still run with the model in use.
        QVERIFY(h.display.calls.contains(QStringLiteral("SetDisabledSlumpGraphSeparator")));
        // The failed load never re-applies default captions.
        QVERIFY(!h.display.calls.contains(QStringLiteral("SetDefaultText")));
    }

    void expertTimingSetsTheWaits() {
        TEngineHarness h;
        TXMLMachineConfigSetting cfg = MakeTestMachineConfig();
        cfg.BonusPinUseExpertMode = true;
        TSignalDetectTimingSetting& t = cfg.SignalDetectTimingSetting;
        t.UseSignalDetectTimingSetting = true;
        t.GamesStartDetect_DetectIndex = 2;
        t.SignalBIG_ON_DetectIndex = 1;
        t.SignalREG_OFF_DetectIndex = 14;
        QVERIFY(h.apply(cfg));
        // With expert mode the game-start index sets the wait: index 2 gives 2340, where index 0
        // gives 1170.
        QCOMPARE(h.engine->DetectLimit_NextGameStart, 2340);
        QCOMPARE(int(h.engine->PinDataDelayChangeCount[0].OnThreshold), 10);
        // BIG's ON index 1 gives 595 and REG's OFF index 14 gives 8200, both equal to 10 + 585 ×
        // index; entries without a timing index keep 10.
        QCOMPARE(int(h.engine->PinDataDelayChangeCount[2].OnThreshold), 595);
        QCOMPARE(int(h.engine->PinDataDelayChangeCount[2].OffThreshold), 10);
        QCOMPARE(int(h.engine->PinDataDelayChangeCount[3].OffThreshold), 8200);
        // Without the expert switch the same timing is not used.
        cfg.BonusPinUseExpertMode = false;
        // Applying again recomputes every wait from the setting, so nothing set by the expert pass
        // carries over.
        QVERIFY(h.apply(cfg));
        QCOMPARE(h.engine->DetectLimit_NextGameStart, 1170);
        QCOMPARE(int(h.engine->PinDataDelayChangeCount[3].OffThreshold), 10);
    }

    // Timing indexes from a damaged or hand-written file never make a wait negative (no game
    // would start again, no payout would close) nor overflow: games and payouts go on counting.
    void expertWaitsOutOfRangeKeepCounting_data() {
        QTest::addColumn<int>("gamesStartIndex");
        QTest::addColumn<int>("payoutEndIndex");
        QTest::addColumn<int>("detectLimit");
        QTest::addColumn<int>("games");
        // Index -3 drops the wait to 0, so each of the three coins in each of the three games
        // starts a game: 9 games.
        QTest::newRow("game-start wait below zero") << -3 << 0 << 0 << 9; // every coin-in starts a game
        QTest::newRow("payout wait below zero") << 0 << -3 << 1170 << 3;
        // A wait too large for 32 bits saturates at INT_MAX, so only the first game ever starts.
        QTest::newRow("game-start wait beyond 32 bits") << 4000000 << 0 << INT_MAX << 1;
    }
    void expertWaitsOutOfRangeKeepCounting() {
        QFETCH(int, gamesStartIndex);
        QFETCH(int, payoutEndIndex);
        QFETCH(int, detectLimit);
        QFETCH(int, games);
        TEngineHarness h;
        TXMLMachineConfigSetting cfg = MakeTestMachineConfig();
        cfg.BonusPinUseExpertMode = true;
        TSignalDetectTimingSetting& t = cfg.SignalDetectTimingSetting;
        t.UseSignalDetectTimingSetting = true;
        t.GamesStartDetect_DetectIndex = gamesStartIndex;
        t.PayoutEndCheck_AddWaitTimeIndex = payoutEndIndex;
        QVERIFY(h.apply(cfg));
        QCOMPARE(h.engine->DetectLimit_NextGameStart, detectLimit);

        // Three games whose payouts total 6, 2 per game.
        h.play.games(3, 3, 2);
        h.feed();
        QCOMPARE(NowGamesStatus.Total_AllStartGames, games);
        QCOMPARE(NowCoinsStatus.TotalCoinOut, 6);
        // Every payout has closed and each game kept its own.
        QCOMPARE(PayoutEndWaitCount, 0);
        // Per-game payouts are checked only when three games were counted; log entries are read
        // from index 1.
        if (games == 3)
            for (int k = 1; k <= 3; ++k)
                QCOMPARE(GamesLogData[k].CoinsCount_Fixed.Fixed_InGame_PayoutCoins, 2);
    }
};

QTEST_GUILESS_MAIN(TestEngineModel)
#include "test_engine_model.moc"
