// Archives from the fixtures of tests/data/playdata (made by make_fixtures.py there): older
// generations load and convert, and damaged or hostile archives load nothing they should not,
// name the part at fault and never read outside a buffer.

#include "core/CaptureRecords.h"
#include "playdata/TPlayDataArchiveReader.h"
#include "tests/playdata/PlayDataTestPlay.h"

#include <QTest>

namespace {
QString ReaderFixture(const QString& name) { return QStringLiteral(PC_TEST_DATA_DIR "/playdata/") + name; }

constexpr Word kAll = PlayDataReadFlag::Complete;
constexpr Word kNoGamesLog = kAll & ~(PlayDataReadFlag::GamesHeader | PlayDataReadFlag::GamesBlocks);
constexpr Word kNoBonusLog = kAll & ~(PlayDataReadFlag::BonusHeader | PlayDataReadFlag::BonusBlocks);
constexpr Word kNoPinLog = kAll & ~(PlayDataReadFlag::PinHeader | PlayDataReadFlag::PinBlocks);

// A live play that a load must either replace or leave alone.
void LiveSomething() {
    GamesLogDataCount = 7;
    NowGamesStatus.Total_AllStartGames = 7;
    GamesMemo.set(2, QStringLiteral("今のプレイ"));
    for (int i : {0, 10000, 15000, 20000, 25000})
        GamesLogData[i].GamesCount.Total_AllStartGames = -9;
    // Left from an earlier play in the slot an oldest-generation archive has no record for.
    GamesLogData[25].CoinsCount_RealTime.InGame_InsertCoins = 99;
}
} // namespace

class TestPlayDataArchiveReader : public QObject {
    Q_OBJECT
private slots:
    void init() { PinStateChangeLog.Reset(); }

    void damagedArchives_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("unreadable");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("part"); // named in the problems

        QTest::newRow("complete") << "d1_complete.qxjpz" << 4 << false << int(kAll) << "";
        QTest::newRow("middle block of another save")
            << "d1_middle_block_time.qxjpz" << 5 << false << int(kAll & ~PlayDataReadFlag::GamesBlocks)
            << "Data_GamesLog/GamesLog.data.001";
        QTest::newRow("the same in a rebuilt archive")
            << "d1_middle_block_time_rebuilt.qxjpz" << 4 << false << int(kAll) << "";
        QTest::newRow("middle block with another index")
            << "d1_middle_block_index.qxjpz" << 5 << false << int(kAll & ~PlayDataReadFlag::GamesBlocks)
            << "Data_GamesLog/GamesLog.data.001";
        QTest::newRow("middle block with an unknown tag")
            << "d1_middle_block_tag.qxjpz" << 5 << false << int(kAll & ~PlayDataReadFlag::GamesBlocks)
            << "Data_GamesLog/GamesLog.data.001";
        QTest::newRow("missing block") << "d1_missing_last_block.qxjpz" << 5 << false
                                       << int(kAll & ~PlayDataReadFlag::GamesBlocks)
                                       << "Data_GamesLog/GamesLog.data.002";
        // A refused header leaves its log empty, and the snapshot, which names the stored
        // counts, no longer agrees with it.
        QTest::newRow("games count beyond the log")
            << "d1_hostile_games_count.qxjpz" << 5 << false << int(kNoGamesLog & ~PlayDataReadFlag::Status)
            << "GamesLog.Manager";
        QTest::newRow("games blocks beyond the log")
            << "d1_hostile_games_blocks.qxjpz" << 5 << false << int(kNoGamesLog & ~PlayDataReadFlag::Status)
            << "GamesLog.Manager";
        QTest::newRow("bonus count beyond the log")
            << "d1_hostile_bonus_count.qxjpz" << 5 << false << int(kNoBonusLog & ~PlayDataReadFlag::Status)
            << "BonusLog.Manager";
        QTest::newRow("bonus start index beyond the count")
            << "d1_hostile_bonus_start.qxjpz" << 5 << false << int(kNoBonusLog & ~PlayDataReadFlag::Status)
            << "BonusLog.Manager";
        QTest::newRow("header of the wrong size") << "d1_wrong_size_header.qxjpz" << 5 << false
                                                  << int(kNoBonusLog & ~PlayDataReadFlag::Status) << "BonusLog.Manager";
        QTest::newRow("pin count beyond the log")
            << "d1_hostile_pin_count.qxjpz" << 5 << false << int(kNoPinLog) << "PinStateChange.Manager";
        QTest::newRow("snapshot counts disagree with the logs")
            << "d1_status_counts_disagree.qxjpz" << 5 << false << int(kAll & ~PlayDataReadFlag::Status)
            << "LastStatus.data";
        QTest::newRow("malformed sub-counter settings")
            << "d1_malformed_subcounter.qxjpz" << 5 << false << int(kAll & ~PlayDataReadFlag::SubCounter)
            << "SubCounter.data";
        QTest::newRow("malformed window document")
            << "d1_malformed_window_document.qxjpz" << 4 << false << int(kAll) << "FormGamesLog.Setting";
        QTest::newRow("old pin log count beyond the log")
            << "old_a5_pin_count_too_large.qxjpz" << 5 << false << int(kNoPinLog) << "PinStateChange.data";
        // The archive's test fails: nothing is read.
        QTest::newRow("flipped byte") << "d1_flipped_byte.qxjpz" << 5 << true << 0 << "Data_GamesLog/GamesLog.data.001";
        QTest::newRow("truncated") << "d1_truncated.qxjpz" << 5 << true << 0 << "";
        QTest::newRow("block one byte too large")
            << "d1_oversized_block.qxjpz" << 5 << true << 0 << "Data_GamesLog/GamesLog.data.000";
        QTest::newRow("deflate bomb") << "d1_zip_bomb.qxjpz" << 5 << true << 0 << "MachineConfigBackup.data";
        QTest::newRow("entry named ../x") << "d1_entry_dotdot.qxjpz" << 5 << true << 0 << "../x";
        QTest::newRow("absolute entry name") << "d1_entry_absolute.qxjpz" << 5 << true << 0 << "/tmp/x";
        // The ZIP library refuses such an archive before its names can be listed.
        QTest::newRow("duplicate names") << "d1_duplicate_names.qxjpz" << 5 << true << 0 << "";
        QTest::newRow("not a ZIP") << "not_a_zip.qxjpz" << 5 << true << 0 << "";
        QTest::newRow("no such file") << "missing.qxjpz" << 5 << true << 0 << "";
    }
    void damagedArchives() {
        QFETCH(QString, file);
        QFETCH(int, result);
        QFETCH(bool, unreadable);
        QFETCH(int, flags);
        QFETCH(QString, part);
        TEngineHarness h;
        LiveSomething();
        h.history.calls.clear();
        TArchiveRig rig;
        TPlayDataArchiveReader reader(rig.links(h));
        QCOMPARE(reader.LoadDataLogFile(ReaderFixture(file)), result);
        const TPlayDataLoadResult& r = reader.LastResult();
        QCOMPARE(r.result, result);
        QCOMPARE(int(r.readFlags), flags);
        QCOMPARE(r.archiveUnreadable, unreadable);
        const QString problems = r.problems.join(QLatin1Char('\n'));
        if (result == 5)
            QVERIFY(!r.problems.isEmpty());
        if (!part.isEmpty())
            QVERIFY2(problems.contains(part + QStringLiteral("：")), qPrintable(problems));
        if (!r.problems.isEmpty())
            QCOMPARE(h.prompt.statusMessages.first(), r.problems.first());
        if (file == QStringLiteral("d1_duplicate_names.qxjpz"))
            QVERIFY2(problems.contains(QStringLiteral("同じ名前のエントリが複数あります")), qPrintable(problems));
        // A damaged block is found when it is read: the play is reset then.
        const bool kept = unreadable && file != QStringLiteral("d1_flipped_byte.qxjpz");
        QCOMPARE(r.livePlayKept, kept);
        if (unreadable)
            QVERIFY(rig.parts.applied.isEmpty());
        if (kept) {
            // The live play is as it was: not even reset.
            QCOMPARE(GamesLogDataCount, 7);
            QCOMPARE(NowGamesStatus.Total_AllStartGames, 7);
            QCOMPARE(GamesMemo[2], QStringLiteral("今のプレイ"));
            QVERIFY(!h.history.calls.contains(QStringLiteral("GamesLog_DataReset_DataRowHide")));
        } else {
            QVERIFY(h.history.calls.contains(QStringLiteral("GamesLog_DataReset_DataRowHide")));
            QVERIFY(GamesMemo[2].isEmpty());
            if (unreadable) {
                QCOMPARE(GamesLogDataCount, 0);
                QCOMPARE(PinStateChangeLog.Count(), 0u);
            }
        }
    }

    // A block passed over in the middle keeps the log incomplete although the blocks after it
    // were read; its slots keep what the reset left.
    void skippedMiddleBlockIsIncomplete() {
        TEngineHarness h;
        LiveSomething();
        // Block 2 lands in place with its header over the end of block 1's last record, whose
        // bytes are put back.
        GamesLogData[19999].BonusStatus_InGames.TypeOPT = 0x7777;
        TArchiveRig rig;
        TPlayDataArchiveReader reader(rig.links(h));
        QCOMPARE(reader.LoadDataLogFile(ReaderFixture(QStringLiteral("d1_middle_block_time.qxjpz"))), 5);
        QCOMPARE(GamesLogDataCount, 25000);
        QCOMPARE(GamesLogData[10000 - 500].GamesCount.Total_AllStartGames, 9500);
        QCOMPARE(GamesLogData[15000].GamesCount.Total_AllStartGames, -9);
        QCOMPARE(GamesLogData[20000].GamesCount.Total_AllStartGames, 20000);
        QCOMPARE(GamesLogData[25000].GamesCount.Total_AllStartGames, 25000);
        QCOMPARE(GamesLogData[19999].BonusStatus_InGames.TypeOPT, Word(0x7777));
        QVERIFY(rig.replay.chartPoints.isEmpty()); // the chart is rebuilt from complete logs only
    }

    void blocksBeforeAMissingOneStayLoaded() {
        TEngineHarness h;
        LiveSomething();
        TArchiveRig rig;
        TPlayDataArchiveReader reader(rig.links(h));
        QCOMPARE(reader.LoadDataLogFile(ReaderFixture(QStringLiteral("d1_missing_last_block.qxjpz"))), 5);
        QCOMPARE(GamesLogData[15000].GamesCount.Total_AllStartGames, 15000);
        QCOMPARE(GamesLogData[20000].GamesCount.Total_AllStartGames, -9);
    }

    void malformedDocumentsLeaveTheirWindowsAlone() {
        TEngineHarness h;
        TArchiveRig rig;
        TPlayDataArchiveReader reader(rig.links(h));
        QCOMPARE(reader.LoadDataLogFile(ReaderFixture(QStringLiteral("d1_malformed_subcounter.qxjpz"))), 5);
        QVERIFY(!rig.parts.applied.contains(QStringLiteral("SubCounter.data")));
        QVERIFY(!rig.parts.applied.contains(QStringLiteral("SubCounterStatus.data")));
        // The rest of the archive was read.
        QVERIFY(rig.parts.applied.contains(QStringLiteral("FormGamesLog.Setting")));
        QCOMPARE(GamesMemo[5], QStringLiteral("d1のメモ"));
        QCOMPARE(PinStateChangeLog.Count(), 5u);
    }

    void olderGenerationsLoad_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("singleParts");
        QTest::newRow("a5") << "old_a5.qxjpz" << true;
        QTest::newRow("b1") << "old_b1.qxjpz" << false;
        QTest::newRow("c1") << "old_c1.qxjpz" << false;
    }
    void olderGenerationsLoad() {
        QFETCH(QString, file);
        QFETCH(bool, singleParts);
        TEngineHarness h;
        QVERIFY(h.apply(PlayDataTestModel(false))); // BIG on PIN3, its coins from its first game
        LiveSomething();
        TArchiveRig rig;
        TPlayDataArchiveReader reader(rig.links(h));
        // An a5 archive has no games header, so no block loop runs for it: complete.
        QCOMPARE(reader.LoadDataLogFile(ReaderFixture(file)), 4);
        QVERIFY2(reader.LastResult().problems.isEmpty(), qPrintable(reader.LastResult().problems.join('\n')));
        QCOMPARE(reader.LastResult().readFlags, kAll);

        QCOMPARE(GamesLogDataCount, 25);
        QCOMPARE(BonusLogDataCount, 4);
        const TGamesLogData_New_d1& g13 = GamesLogData[13];
        QCOMPARE(g13.GamesCount.Total_AllStartGames, 13);
        QCOMPARE(g13.DateTime, 45000 + 13 / 1440.0);
        QCOMPARE(g13.CoinsCount_RealTime.TotalCoinIn, 39);
        QCOMPARE(g13.CoinsCount_RealTime.TotalCoinOut, 8 + 5 + 45 + 8); // games 3, 8, 10, 11..13
        QCOMPARE(GamesLogData[10].PinSignalChangeCount.ChangeCount_BIG, Word(1));
        QCOMPARE(GamesLogData[5].CoinsContinuousTotal.AuthorizeAddCoins, true);
        QCOMPARE(GamesLogData[5].CoinsContinuousTotal.GmaesCount, 5);
        // The attributed figures the older records lacked were recomputed.
        QCOMPARE(GamesLogData[10].CoinsCount_Fixed.Fixed_InBonus_GetCoins_BIG, 5);
        QCOMPARE(GamesLogData[11].CoinsCount_Fixed.Fixed_InBonus_GetCoins_BIG, 17);
        QCOMPARE(GamesLogData[13].CoinsCount_Fixed.Fixed_InBonus_GetCoins_BIG, 41);
        QCOMPARE(GamesLogData[13].CoinsCount_Fixed.Fixed_InBonus_GetCoins_NowBonus, 41);
        QCOMPARE(GamesLogData[24].CoinsCount_Fixed.Fixed_TotalCoinIn, 72);
        // The game in progress: stored by block archives, carried on from game 24 otherwise.
        QCOMPARE(GamesLogData[25].GamesCount.Total_AllStartGames, singleParts ? 0 : 25);
        QCOMPARE(GamesLogData[25].CoinsCount_Fixed.Fixed_TotalCoinIn, singleParts ? 72 : 75);

        const TBonusLogData& b2 = BonusLogData[2];
        QCOMPARE(b2.BonusLogIndex, 2);
        QCOMPARE(b2.GamesLogIndex, 12);
        QCOMPARE(b2.StartRecordFlag, Byte(1));
        QCOMPARE(b2.BonusCoinsCount.TotalCoinOut, 202);
        QCOMPARE(b2.BonusCoinsCount.InBonus_GetCoins_BIG, 9);
        QCOMPARE(b2.GamesLog.GamesCount.Total_AllStartGames, 12);
        QCOMPARE(b2.PinData, Word(0x1FF));
        QCOMPARE(b2.LastPinData, Word(0x1FF));
        QCOMPARE(b2.BonusCounterStatus, Word(0x1020));
        QCOMPARE(BonusLog_StartIndex.BonusBIG_StartIndex, -1);

        // The snapshot: its own words, and the counts of its game record.
        QCOMPARE(h.engine->LastPinData, Word(0x1FB));
        QCOMPARE(NowBonusFlag, Word(0x1000));
        QCOMPARE(NowGamesStatus.Total_AllStartGames, 25);
        QCOMPARE(NowBonusStatus.BonusCount[0], 1); // the snapshot's, over the bonus header's 2
        QCOMPARE(NowSectionOfBonusModeLog.GamesSection[20], Word(8));

        // Memos: trimmed, cut to 256 characters, the last slot (1,000,000) read, bad lines skipped.
        QCOMPARE(GamesMemo.usedIndexes(), (QList<int>{3, 12, 20, 1000000}));
        QCOMPARE(GamesMemo[12], QStringLiteral("前後に空白"));
        QCOMPARE(GamesMemo[20], QString(256, QChar(0x3042)));
        QCOMPARE(GamesMemo[1000000], QStringLiteral("最後の枠"));

        // The pin log: the count follows the 8-byte tag of the old whole-log part.
        QCOMPARE(PinStateChangeLog.Count(), 5u);
        QCOMPARE(PinStateChangeLog.At(0).AllStartGames, -1);
        QCOMPARE(PinStateChangeLog.At(3).AllStartGames, 21);
        QCOMPARE(PinStateChangeLog.At(3).ChangePinStatus, Word(0x1001));
        QCOMPARE(PinStateChangeLog.At(4).ChangePinStatus, Word(0x0002));

        // The chart and payout counts were rebuilt once (not once more for the oldest log).
        QCOMPARE(rig.replay.chartPoints.size(), 25);
        QCOMPARE(rig.replay.chartPoints[13].totalCoinOut, 66);
        QCOMPARE(rig.replay.chartPoints[12].gamesMode, Word(1));
        QCOMPARE(rig.replay.payoutCountAdded, (QList<int>{3, 8, 10, 11, 12, 13, 18, 23}));
        QCOMPARE(rig.replay.baseGamesCounted.size(), 25);
        QCOMPARE(rig.replay.skipCounts, (QList<int>{2, 2}));
        QCOMPARE(rig.replay.calls.count(QStringLiteral("ReCalcDataAll")), 1);
        QVERIFY(rig.replay.calls.contains(QStringLiteral("BonusHitDataReset")));
        QCOMPARE(rig.replay.hitZoneNowGames.last(), 25);
        QCOMPARE(rig.parts.applied.value(QStringLiteral("SubCounterStatus.data")),
                 QByteArray("SubCounter1Value=4\r\nSubCounter1AutoCountEnabled=False\r\n"));
    }

    // A log whose older blocks are followed by today's: the attributed figures the older records
    // lack are worked out, while today's records keep the engine's own.
    void mixedGenerationsKeepTheNewerRecordsFigures_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("b1 then d1") << "mixed_b1_d1.qxjpz";
        QTest::newRow("c1 then d1") << "mixed_c1_d1.qxjpz";
    }
    void mixedGenerationsKeepTheNewerRecordsFigures() {
        QFETCH(QString, file);
        TEngineHarness h;
        QVERIFY(h.apply(PlayDataTestModel(false)));
        TArchiveRig rig;
        TPlayDataArchiveReader reader(rig.links(h));
        QCOMPARE(reader.LoadDataLogFile(ReaderFixture(file)), 4);
        QCOMPARE(GamesLogDataCount, 10025);
        QCOMPARE(GamesLogData[13].CoinsCount_Fixed.Fixed_InBonus_GetCoins_BIG, 41);
        QCOMPARE(GamesLogData[25].CoinsCount_Fixed.Fixed_TotalCoinIn, 75);
        QCOMPARE(GamesLogData[9999].CoinsCount_Fixed.Fixed_TotalCoinIn, 75);
        for (int i : {10000, 10001, 10024, 10025}) {
            QCOMPARE(GamesLogData[i].GamesCount.Total_AllStartGames, i);
            QCOMPARE(GamesLogData[i].CoinsCount_Fixed.Fixed_TotalCoinIn, 800000 + i);
            QCOMPARE(GamesLogData[i].CoinsCount_Fixed.Fixed_TotalCoinOut, 800000 + i);
        }
    }

    void fileMemo() {
        QCOMPARE(TPlayDataArchiveReader::ReadDataLogFileMemo(ReaderFixture(QStringLiteral("d1_complete.qxjpz"))),
                 QStringLiteral("d1の保存\r\n"));
        QCOMPARE(TPlayDataArchiveReader::ReadDataLogFileMemo(ReaderFixture(QStringLiteral("old_c1.qxjpz"))), QString());
        QCOMPARE(TPlayDataArchiveReader::ReadDataLogFileMemo(ReaderFixture(QStringLiteral("not_a_zip.qxjpz"))),
                 QString());
    }
};

QTEST_GUILESS_MAIN(TestPlayDataArchiveReader)
#include "test_play_data_archive_reader.moc"
