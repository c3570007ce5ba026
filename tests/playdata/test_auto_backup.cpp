// Automatic backups of the live play into two slot folders per device, and the rebuild of a
// play-data archive from a slot: which slot and which blocks each backup writes, what a failed
// backup leaves behind, that a rebuilt archive loads complete, and what the slot clearing removes.

#include "capture/DeviceIdToken.h"
#include "capture/IAutoBackup.h"
#include "capture/TSampleBuffer.h"
#include "core/AppPaths.h"
#include "core/FileHelpers.h"
#include "playdata/AutoBackupInfo.h"
#include "playdata/PlayDataArchiveFormat.h"
#include "playdata/TAutoBackup.h"
#include "playdata/TAutoBackupRebuild.h"
#include "playdata/TPlayDataArchiveReader.h"
#include "playdata/TPlayDataZipReader.h"
#include "tests/playdata/PlayDataTestPlay.h"
#include "tests/support/PlantedFiles.h"
#include "tests/support/TTempAppPath.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <QTest>

#include <cstddef>
#include <cstring>
#include <ctime>
#include <limits>
#include <memory>
#include <vector>

#include <utime.h>

using namespace PlayDataArchive;

namespace {
// The device ID behind every slot in these tests; it keeps a plain folder name, "FT0ABC12_<slot>",
// as the folder-name rows below expect.
const QString kId = QStringLiteral("FT0ABC12");

// The folder of slot 0 or 1 for that device, as the backup itself names it.
QString Slot(int slot) { return AutoBackupFiles::SlotFolder(kId, slot); }
QString InSlot(int slot, const QString& name) { return Slot(slot) + QLatin1Char('/') + name; }
// A backup writes the info file last, so a slot with the file finished its last backup; a failed
// backup leaves the slot without it.
bool HasInfo(int slot) { return QFileInfo::exists(InSlot(slot, QString::fromLatin1(AutoBackupFiles::kInfoFileName))); }

// Keeps the names that start with the prefix, in their order, and reads the rest of each name as a
// block number; a tail that is not a number reads as 0.
QList<int> BlocksIn(const QStringList& names, const char* prefix) {
    QList<int> blocks;
    for (const QString& n : names)
        if (n.startsWith(QLatin1String(prefix)))
            blocks << n.mid(int(std::strlen(prefix))).toInt();
    return blocks;
}

// A play of that many games, bonus records and pin events written straight into the logs (the
// engine's counting is not what these tests are about): every record says which it is.
void FillPlay(int games, int bonus, int pins) {
    // The count is the last record's index: records 0 to games are written, games + 1 in all.
    GamesLogDataCount = games;
    for (int i = 0; i <= games; ++i) {
        TGamesLogData_New_d1& r = GamesLogData[i];
        // The whole record is zeroed first, so every field not set below is zero.
        std::memset(static_cast<void*>(&r), 0, sizeof r);
        // Records lie one second apart, since a day counts 1.0 and a second 1/86400 of it.
        r.DateTime = 45000.0 + i / 86400.0;
        // Each record's counts equal its index, so a load can be checked by looking at any record,
        // e.g. record 17 must say 17.
        r.GamesCount.Total_AllStartGames = i;
        r.GamesCount.Total_TotalGames = i;
        r.CoinsCount_RealTime.TotalCoinIn = 3 * i;
        r.PinData = PinBit::AllOff;
    }
    // The current status is the last record's, as after a game that just ended.
    NowGamesStatus = GamesLogData[games].GamesCount;
    NowCoinsStatus = GamesLogData[games].CoinsCount_RealTime;
    BonusLogDataCount = bonus;
    // Bonus records past the log's slots are not written; the count may still be larger, as in the
    // 25000-record play below.
    for (int i = 0; i <= bonus && i < kBonusLogSlots; ++i) {
        TBonusLogData& b = BonusLogData[i];
        std::memset(static_cast<void*>(&b), 0, sizeof b);
        b.BonusLogIndex = i;
    }
    PinStateChangeLog.Reset();
    // One event per number from 1 to pins, each with code 0x0001.
    for (int i = 1; i <= pins; ++i)
        PinStateChangeLog.Add(i, i, 0x0001);
}

// The backup of a harness's engine with recording neighbours, in a program folder of its own.
struct TBackupRig {
    // Declared first, so the program folder exists before the harness and backup are made, and is
    // removed only after they are gone.
    TTempAppPath app;
    // Held by pointer so a rebuild test can swap in a fresh engine to load into.
    std::unique_ptr<TEngineHarness> h = std::make_unique<TEngineHarness>();
    TArchiveRig rig;
    std::unique_ptr<TAutoBackup> backup;
    QStringList written; // every file a backup wrote, in order

    // The backup is made after the model is applied, from links to this harness's engine and
    // prompt.
    TBackupRig() {
        h->apply(PlayDataTestModel(true));
        backup = std::make_unique<TAutoBackup>(rig.links(*h));
        // Every write is allowed and its name recorded; tests replace this to make one named part
        // fail.
        backup->WriteFault = [this](const QString& name) {
            written << name;
            return true;
        };
    }
    // The start of a capture: both slots emptied and written whole.
    void startCapture() {
        for (int slot = 0; slot < 2; ++slot) {
            backup->ClearAutoBackupFolder(kId, slot);
            backup->WriteAutoBackupFull(kId, slot);
        }
        written.clear();
    }
    // The names of one timer backup, or the single name "<not written>" when it fails, so a
    // comparison shows the failure instead of an empty list.
    QStringList incremental() {
        written.clear();
        if (!backup->WriteAutoBackup(kId))
            return {QStringLiteral("<not written>")};
        return written;
    }
    // Rebuilds the slot's archive and loads it into a fresh engine; the load's result.
    int rebuildAndLoad(int slot, QString* fileName = nullptr) {
        TAutoBackupRebuild rebuild(nullptr, 2);
        // -1 stands for a rebuild that wrote no archive; the load is not tried then.
        if (rebuild.MakeDataLogFileFromAutoBackup(Slot(slot)) != TAutoBackupRebuild::kWritten)
            return -1;
        if (fileName)
            *fileName = rebuild.FileName();
        // The play is loaded into a new harness, not into the engine that played it.
        h = std::make_unique<TEngineHarness>();
        TPlayDataArchiveReader reader(rig.links(*h));
        // The reader's result, which the tests compare with kLoadComplete.
        return reader.LoadDataLogFile(rebuild.FileName());
    }
};

// False when the file cannot be opened; out is left as it was then.
bool ReadAll(const QString& path, QByteArray& out) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    out = file.readAll();
    return true;
}

QStringList ArchivesIn(const QString& folder) {
    // Only files ending in .qxjpz, sorted by name, so temporaries and other files in the folder
    // are not counted as archives.
    return QDir(folder).entryList({QStringLiteral("*.qxjpz")}, QDir::Files, QDir::Name);
}
} // namespace

class TestAutoBackup : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function; the pin-state-change log is a global that FillPlay and the
    // generated plays refill.
    void init() { PinStateChangeLog.Reset(); }

    // After the start of a capture the counter is 0; each timer backup writes the counter's slot
    // and then turns it, so three backups go to slots 0, 1, 0 and leave it at 1, 0, 1.
    void incrementalBackupsTakeTheSlotsInTurn() {
        TBackupRig r;
        PlayGeneratedGames(*r.h, 12);
        r.startCapture();
        QVERIFY(HasInfo(0) && HasInfo(1));
        QCOMPARE(r.backup->AutoBackupSlotCounter(), 0);
        r.h->prompt.statusMessages.clear();
        for (int expected : {0, 1, 0}) {
            QVERIFY(r.backup->WriteAutoBackup(kId));
            QCOMPARE(r.h->prompt.statusMessages.last(),
                     QStringLiteral("自動バックアップ実施：%1_%2").arg(kId).arg(expected));
            QCOMPARE(r.backup->AutoBackupSlotCounter(), 1 - expected);
        }
        // An empty problem list means the slot is complete.
        QVERIFY(CheckAutoBackupSlot(Slot(0)).isEmpty());
        QVERIFY(CheckAutoBackupSlot(Slot(1)).isEmpty());

        // The info file names the device and the model's machine, and its memo holds the totals at
        // the time of the backup, the difference being coins out minus coins in.
        TDataBackupInfo info;
        QVERIFY(ReadAutoBackupInfo(InSlot(0, QStringLiteral("#AutoBackupData")), info));
        QCOMPARE(info.DeviceID, kId);
        QCOMPARE(info.MachineName, QStringLiteral("テスト機"));
        QCOMPARE(info.Memo, QStringLiteral("累計スタート数：%1 総回転数：%2 差枚：%3")
                                .arg(NowGamesStatus.Total_AllStartGames)
                                .arg(NowGamesStatus.Total_TotalGames)
                                .arg(NowCoinsStatus.TotalCoinOut - NowCoinsStatus.TotalCoinIn));
        QVERIFY(QDateTime::fromString(info.TimeStamp, QStringLiteral("yyyy/MM/dd HH:mm:ss")).isValid());
    }

    void aBackupWritesItsBlocksThenItsHeaderAndTheInfoLast() {
        TBackupRig r;
        // A play of 25000 games reaches games block 2, as the test's rows fit blocks of 10000
        // records by index; 3 bonus records and 10 pin events fit in block 0 each.
        FillPlay(25000, 3, 10);
        r.backup->ClearAutoBackupFolder(kId, 0);
        r.written.clear();
        r.backup->WriteAutoBackupFull(kId, 0);
        const QStringList full = r.written;
        // The full backup ends with the info file and writes no version part; the timer's backup
        // below begins with it.
        QCOMPARE(full.last(), QStringLiteral("#AutoBackupData"));
        QVERIFY(!full.contains(QStringLiteral("AppVersion")));
        QCOMPARE(BlocksIn(full, kGamesBlockPrefix), (QList<int>{0, 1, 2}));
        // Each log's header is written after its last block, here the games header after block 2.
        QVERIFY(full.indexOf(QStringLiteral("GamesLog.Manager")) >
                full.indexOf(QStringLiteral("Data_GamesLog/GamesLog.data.002")));
        QVERIFY(full.indexOf(QStringLiteral("BonusLog.Manager")) >
                full.indexOf(QStringLiteral("Data_BonusLog/BonusLog.data.000")));
        QVERIFY(full.indexOf(QStringLiteral("PinStateChange.Manager")) >
                full.indexOf(QStringLiteral("Data_PinStateChangeLog/PinStateChange.data.000")));
        for (const char* part :
             {"GamesMemo.data", "LastStatus.data", "SubCounter.data", "SubCounterStatus.data", "BouLink.data",
              "Memo_PlayMemo.data", "GamesLogFileMemo.data", "FormMain.Setting", "FormPinMonitor.Setting"})
            QVERIFY2(full.contains(QLatin1String(part)), part);
        // Nothing is left under a temporary name, in the slot nor in its log folders.
        QStringList temporaries;
        // Hidden files and the log folders are searched as well, so no temporary name is missed.
        for (QDirIterator it(Slot(0), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
             it.hasNext();)
            if (IsSavingTemporaryName(QFileInfo(it.next()).fileName()))
                temporaries << it.filePath();
        QCOMPARE(temporaries, QStringList());

        const QStringList incremental = r.incremental();
        QCOMPARE(incremental.first(), QStringLiteral("AppVersion"));
        QCOMPARE(incremental.last(), QStringLiteral("#AutoBackupData"));
        // The file memo of a backup says where it comes from.
        QFile memo(InSlot(0, QStringLiteral("GamesLogFileMemo.data")));
        QVERIFY(memo.open(QIODevice::ReadOnly));
        // The memo is a UTF-8 byte order mark followed by the line and CRLF.
        QCOMPARE(memo.readAll(), QByteArray("\xEF\xBB\xBF"
                                            "AutoBackupData\r\n"));
    }

    // In the rows a full backup holds gamesAtFull games and the timer's backup then meets
    // gamesNow: the newest two blocks are written, and further back down to the block the slot
    // last ended in, e.g. 10500 to 45000 writes blocks 1 to 4; a play inside block 0 writes only
    // block 0, and an emptied slot gets every block.
    void incrementalBackupsWriteTheBlocksThatChanged_data() {
        QTest::addColumn<int>("gamesAtFull"); // -1: the slot was emptied and never written
        QTest::addColumn<int>("gamesNow");
        QTest::addColumn<QList<int>>("blocks");
        QTest::newRow("within the first block") << 500 << 9999 << QList<int>{0};
        QTest::newRow("same block count") << 25000 << 25500 << QList<int>{1, 2};
        QTest::newRow("one block further") << 19999 << 20001 << QList<int>{1, 2};
        QTest::newRow("the slot missed blocks") << 10500 << 45000 << QList<int>{1, 2, 3, 4};
        QTest::newRow("emptied slot") << -1 << 25000 << QList<int>{0, 1, 2};
    }
    void incrementalBackupsWriteTheBlocksThatChanged() {
        QFETCH(int, gamesAtFull);
        QFETCH(int, gamesNow);
        QFETCH(QList<int>, blocks);
        TBackupRig r;
        // The emptied row still needs a play to clear and skip, so it starts from 0 games.
        FillPlay(std::max(gamesAtFull, 0), 0, 0);
        r.backup->ClearAutoBackupFolder(kId, 0);
        // With -1 the slot stays emptied, without any earlier backup in it.
        if (gamesAtFull >= 0)
            r.backup->WriteAutoBackupFull(kId, 0);
        FillPlay(gamesNow, 0, 0);
        const QStringList written = r.incremental();
        QCOMPARE(BlocksIn(written, kGamesBlockPrefix), blocks);
        // Each row has no bonus records beyond record 0, so only bonus block 0 is written.
        QCOMPARE(BlocksIn(written, kBonusBlockPrefix), QList<int>{0});
        QVERIFY(CheckAutoBackupSlot(Slot(0)).isEmpty());
    }

    void everyLogTakesItsOwnNewestBlocks() {
        TBackupRig r;
        // Each log counts its own blocks: 5000 games stay in block 0, while 25000 bonus records
        // and 450000 pin events both reach a block 2, so those two logs write blocks 1 and 2.
        FillPlay(5000, 25000, 450000);
        r.startCapture();
        const QStringList written = r.incremental();
        QCOMPARE(BlocksIn(written, kGamesBlockPrefix), QList<int>{0});
        QCOMPARE(BlocksIn(written, kBonusBlockPrefix), (QList<int>{1, 2}));
        QCOMPARE(BlocksIn(written, kPinBlockPrefix), (QList<int>{1, 2}));
    }

    // Without the marker folder a backup writes nothing, makes no slot folder and leaves the
    // counter as it was.
    void withoutTheMarkerFolderNothingIsWritten() {
        TBackupRig r;
        QVERIFY(QDir(AutoBackupFiles::MarkerFolder()).removeRecursively());
        QVERIFY(!r.backup->WriteAutoBackup(kId));
        QVERIFY(!QFileInfo::exists(Slot(0)));
        QCOMPARE(r.backup->AutoBackupSlotCounter(), 0);
        QVERIFY(r.written.isEmpty());
        // Clearing a slot brings the marker folder back.
        r.backup->ClearAutoBackupFolder(kId, 0);
        QVERIFY(QFileInfo(AutoBackupFiles::MarkerFolder()).isDir());
    }

    // Each row names the one part whose write fails, from the first file the timer's backup writes
    // to its last.
    void aFailedIncrementalBackupLeavesTheOtherSlotLoadable_data() {
        QTest::addColumn<QString>("failingPart");
        QTest::newRow("first file") << "AppVersion";
        QTest::newRow("a games block") << "Data_GamesLog/GamesLog.data.000";
        QTest::newRow("the games header") << "GamesLog.Manager";
        QTest::newRow("a window document") << "FormPinMonitor.Setting";
        QTest::newRow("the info file") << "#AutoBackupData";
    }
    void aFailedIncrementalBackupLeavesTheOtherSlotLoadable() {
        QFETCH(QString, failingPart);
        TBackupRig r;
        PlayGeneratedGames(*r.h, 20);
        r.startCapture();
        // After two timer backups the counter is back at 0, so the failing backup below goes to
        // slot 0 and slot 1 keeps the play as it is now.
        QVERIFY(r.backup->WriteAutoBackup(kId)); // slot 0
        QVERIFY(r.backup->WriteAutoBackup(kId)); // slot 1
        const int gamesInSlot1 = GamesLogDataCount;
        const TGamesValue statusInSlot1 = NowGamesStatus;
        // More games, so that the failing backup would have held more than slot 1 does.
        WriteGeneratedGames(r.h->play, 15);
        r.h->feed();
        QVERIFY(GamesLogDataCount > gamesInSlot1);

        // Only the named part fails; every other write goes through.
        r.backup->WriteFault = [&](const QString& name) { return name != failingPart; };
        r.h->prompt.statusMessages.clear();
        // The failure is reported once, naming the device and slot 0, and the error text names the
        // failed part.
        QVERIFY(!r.backup->WriteAutoBackup(kId));
        QVERIFY(r.backup->LastError().contains(failingPart));
        QCOMPARE(r.h->prompt.statusMessages.size(), 1);
        QVERIFY(r.h->prompt.statusMessages[0].startsWith(
            QStringLiteral("自動バックアップに失敗しました（%1_0）").arg(kId)));
        // The next backup tries the broken slot again; the complete one is left alone.
        QCOMPARE(r.backup->AutoBackupSlotCounter(), 0);
        // Slot 0 lacks its info file now, and the check finds it incomplete.
        QVERIFY(!HasInfo(0));
        QVERIFY(!CheckAutoBackupSlot(Slot(0)).isEmpty());
        QVERIFY(HasInfo(1));
        QVERIFY(CheckAutoBackupSlot(Slot(1)).isEmpty());

        // A rebuild of the broken slot writes no archive, and its first problem names the missing
        // info file.
        TAutoBackupRebuild broken;
        QCOMPARE(broken.MakeDataLogFileFromAutoBackup(Slot(0)), TAutoBackupRebuild::kIncomplete);
        QVERIFY(broken.Problems().first().startsWith(QStringLiteral("#AutoBackupData")));
        QVERIFY(ArchivesIn(TAutoBackupRebuild::RebuildFolder()).isEmpty());

        // Slot 1 rebuilds and loads the play exactly as it was at the second backup, down to every
        // byte of the games status.
        QCOMPARE(r.rebuildAndLoad(1), TPlayDataArchiveReader::kLoadComplete);
        QCOMPARE(GamesLogDataCount, gamesInSlot1);
        QCOMPARE(std::memcmp(&NowGamesStatus, &statusInSlot1, sizeof statusInSlot1), 0);
    }

    void theSameSlotIsWrittenAgainAfterAFailure() {
        TBackupRig r;
        PlayGeneratedGames(*r.h, 10);
        r.startCapture();
        // The backup fails at LastStatus.data, after which the hook is emptied and writes go
        // through without it.
        r.backup->WriteFault = [](const QString& name) { return name != QLatin1String("LastStatus.data"); };
        QVERIFY(!r.backup->WriteAutoBackup(kId));
        r.backup->WriteFault = {};
        QVERIFY(r.backup->WriteAutoBackup(kId));
        // The failed backup did not turn the counter, so the next one wrote slot 0 again and only
        // then moved on to 1.
        QCOMPARE(r.backup->AutoBackupSlotCounter(), 1);
        QVERIFY(HasInfo(0));
        QVERIFY(CheckAutoBackupSlot(Slot(0)).isEmpty());
    }

    void aRebuiltArchiveLoadsComplete() {
        TBackupRig r;
        // 120 games before the start of the capture and 30 after it, with one coin into a game in
        // progress, so the backup has blocks of both times.
        PlayGeneratedGames(*r.h, 120);
        r.startCapture();
        WriteGeneratedGames(r.h->play, 30);
        r.h->play.insertCoins(1);
        r.h->feed();
        GamesMemo.set(7, QStringLiteral("バックアップ前のメモ"));
        QVERIFY(r.backup->WriteAutoBackup(kId));
        const int games = GamesLogDataCount;
        const int bonus = BonusLogDataCount;
        QVERIFY(bonus >= 4);
        // Copies of records 0 to the count, to compare byte for byte after the load.
        const std::vector<TGamesLogData_New_d1> gamesLog(GamesLogData, GamesLogData + games + 1);
        const std::vector<TBonusLogData> bonusLog(BonusLogData, BonusLogData + bonus + 1);
        const TCoinsValue_New_d1 coins = NowCoinsStatus;
        const TBonusValue bonusStatus = NowBonusStatus;
        const QList<int> memos = GamesMemo.usedIndexes();
        QVERIFY(!memos.isEmpty());

        QString fileName;
        QCOMPARE(r.rebuildAndLoad(0, &fileName), TPlayDataArchiveReader::kLoadComplete);
        // The rebuilt archive is named BackupData… with the .qxjpz ending, in the rebuild folder.
        QVERIFY(fileName.startsWith(TAutoBackupRebuild::RebuildFolder() + QStringLiteral("BackupData")));
        QVERIFY(fileName.endsWith(QStringLiteral(".qxjpz")));
        QCOMPARE(GamesLogDataCount, games);
        QCOMPARE(BonusLogDataCount, bonus);
        QCOMPARE(std::memcmp(GamesLogData, gamesLog.data(), gamesLog.size() * sizeof(TGamesLogData_New_d1)), 0);
        QCOMPARE(std::memcmp(BonusLogData, bonusLog.data(), bonusLog.size() * sizeof(TBonusLogData)), 0);
        QCOMPARE(std::memcmp(&NowCoinsStatus, &coins, sizeof coins), 0);
        QCOMPARE(std::memcmp(&NowBonusStatus, &bonusStatus, sizeof bonusStatus), 0);
        QCOMPARE(GamesMemo.usedIndexes(), memos);

        const QStringList names = EntryNames(fileName);
        // The archive's last entry is AutoBackupData, while the slot's own info file is kept as an
        // entry of its own.
        QCOMPARE(names.last(), QStringLiteral("AutoBackupData"));
        QVERIFY(names.contains(QStringLiteral("#AutoBackupData")));
        QVERIFY(names.contains(QStringLiteral("Data_GamesLog/GamesLog.data.000")));
        QVERIFY(names.contains(QStringLiteral("Data_BonusLog/BonusLog.data.000")));
        QVERIFY(names.contains(QStringLiteral("Data_PinStateChangeLog/PinStateChange.data.000")));
    }

    void olderBlocksOfASlotKeepTheirTimesAndStillLoad() {
        TBackupRig r;
        FillPlay(25000, 2, 5);
        r.startCapture();
        // The wait gives the timer's backup a later save time than the full one.
        QTest::qWait(5); // a later save time for the incremental backup
        FillPlay(25100, 2, 5);
        // 100 more games stay in block 2, so blocks 1 and 2 are written and block 0 keeps the full
        // backup's save time.
        QCOMPARE(BlocksIn(r.incremental(), kGamesBlockPrefix), (QList<int>{1, 2}));
        QByteArray first, header;
        QVERIFY(ReadAll(InSlot(0, QStringLiteral("Data_GamesLog/GamesLog.data.000")), first));
        QVERIFY(ReadAll(InSlot(0, QStringLiteral("GamesLog.Manager")), header));
        TBlockHeader block;
        QVERIFY(ReadBlockHeader(first, block));
        TGamesLogManager manager;
        QCOMPARE(ParseGamesLogManager(header, manager, nullptr), THeaderRead::Read);
        // Block 0 is older than the games header, and the slot still loads whole.
        QVERIFY(block.saveTime < manager.saveTime);
        QCOMPARE(r.rebuildAndLoad(0), TPlayDataArchiveReader::kLoadComplete);
        QCOMPARE(GamesLogDataCount, 25100);
        // Spot checks of the first and the newest record, each holding its own index as FillPlay
        // wrote it.
        QCOMPARE(GamesLogData[17].GamesCount.Total_AllStartGames, 17);
        QCOMPARE(GamesLogData[25100].GamesCount.Total_AllStartGames, 25100);
    }

    void aSlotWithAMissingOrShortPartIsIncomplete_data() {
        QTest::addColumn<QString>("part");
        // Each row removes its part, or else cuts its last byte, and names the end of the problem
        // text the check gives.
        QTest::addColumn<bool>("remove"); // else cut short
        QTest::addColumn<QString>("problem");
        QTest::newRow("missing block") << "Data_GamesLog/GamesLog.data.001" << true << "がありません";
        QTest::newRow("short block") << "Data_BonusLog/BonusLog.data.000" << false << "の大きさが正しくありません";
        QTest::newRow("missing header") << "PinStateChange.Manager" << true << "がありません";
        QTest::newRow("short status") << "LastStatus.data" << false << "の大きさまたは内容が正しくありません";
        QTest::newRow("missing memos") << "GamesMemo.data" << true << "がありません";
        QTest::newRow("missing info") << "#AutoBackupData" << true << "がありません（バックアップが完了していません）";
    }
    void aSlotWithAMissingOrShortPartIsIncomplete() {
        QFETCH(QString, part);
        QFETCH(bool, remove);
        QFETCH(QString, problem);
        TBackupRig r;
        FillPlay(12000, 2, 5);
        r.startCapture();
        QFile file(InSlot(0, part));
        // The change is made to slot 0 only; slot 1 keeps its full backup.
        if (remove)
            QVERIFY(file.remove());
        else
            QVERIFY(file.resize(file.size() - 1));
        // Exactly one problem: the part's name, a space and the row's text.
        QCOMPARE(CheckAutoBackupSlot(Slot(0)), QStringList{part + QLatin1Char(' ') + problem});
        TAutoBackupRebuild rebuild;
        QCOMPARE(rebuild.MakeDataLogFileFromAutoBackup(Slot(0)), TAutoBackupRebuild::kIncomplete);
        QVERIFY(ArchivesIn(TAutoBackupRebuild::RebuildFolder()).isEmpty());
        // The untouched slot 1 still rebuilds.
        QCOMPARE(rebuild.MakeDataLogFileFromAutoBackup(Slot(1)), TAutoBackupRebuild::kWritten);
    }

    // A slot the loader would not read whole is not offered as sound: the check looks at what
    // the load looks at, and nothing is written.
    void aSlotTheLoaderWouldRefuseIsIncomplete_data() {
        QTest::addColumn<QString>("part");
        QTest::addColumn<int>("change");
        QTest::addColumn<QString>("problem");
        // 0: the games header's save time a day later than its blocks; 1: the newest pin block a
        // day later than its header; 2: the sub-counter document cut short; 3: the snapshot's
        // games count not the header's; 4: a record whose coin count lies beyond any play.
        QTest::newRow("header time")
            << "GamesLog.Manager" << 0
            << "Data_GamesLog/GamesLog.data.001 の保存時刻が見出し GamesLog.Manager と合いません";
        QTest::newRow("newest block of another save")
            << "Data_PinStateChangeLog/PinStateChange.data.000" << 1
            << "Data_PinStateChangeLog/PinStateChange.data.000 の保存時刻が見出し PinStateChange.Manager と合いません";
        QTest::newRow("sub-counter document cut short")
            << "SubCounter.data" << 2 << "SubCounter.data の内容が正しくありません（途中で切れているか壊れています）";
        QTest::newRow("snapshot count") << "LastStatus.data" << 3 << "LastStatus.data の記録数が履歴と合いません";
        QTest::newRow("record beyond any play")
            << "Data_GamesLog/GamesLog.data.000" << 4
            << "Data_GamesLog/GamesLog.data.000 のゲーム 7 の枚数またはゲーム数が範囲外です";
    }
    void aSlotTheLoaderWouldRefuseIsIncomplete() {
        QFETCH(QString, part);
        QFETCH(int, change);
        QFETCH(QString, problem);
        TBackupRig r;
        FillPlay(12000, 2, 5);
        r.startCapture();
        QFile file(InSlot(0, part));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        // Reads the save time at that offset, adds one day, which is 1.0 in a TDateTime, and
        // writes it back.
        const auto addDay = [&bytes](qsizetype at) {
            TDateTime time;
            std::memcpy(&time, bytes.constData() + at, sizeof time);
            time += 1;
            std::memcpy(bytes.data() + at, &time, sizeof time);
        };
        switch (change) {
        case 0:
        case 1: addDay(8); break; // the save time follows the tag in headers and blocks alike
        case 2: bytes.truncate(bytes.size() / 2); break;
        case 3: {
            // Where the snapshot's games count lies after its tag; it is set to 11999 while the
            // log holds 12000 games.
            const qsizetype at = kTagSize + qsizetype(offsetof(TDataCaptureNowStatus_NEW_d1, GamesLogDataCount));
            const std::int32_t count = 11999;
            std::memcpy(bytes.data() + at, &count, sizeof count);
            break;
        }
        case 4: {
            // The first four bytes of record 7's coin counts, past the block header, set to the
            // smallest 32-bit value.
            const qsizetype at = kBlockHeaderSize + 7 * qsizetype(sizeof(TGamesLogData_New_d1)) +
                                 qsizetype(offsetof(TGamesLogData_New_d1, CoinsCount_RealTime));
            const std::int32_t coinsIn = std::numeric_limits<std::int32_t>::min();
            std::memcpy(bytes.data() + at, &coinsIn, sizeof coinsIn);
            break;
        }
        }
        // The file is emptied and written from the start, so a shortened content leaves no old
        // bytes behind it.
        QVERIFY(file.resize(0));
        QVERIFY(file.seek(0));
        QCOMPARE(file.write(bytes), bytes.size());
        file.close();
        // The check gives the row's problem and nothing else, and the rebuild refuses with the
        // same text.
        QCOMPARE(CheckAutoBackupSlot(Slot(0)), QStringList{problem});
        TAutoBackupRebuild rebuild;
        QCOMPARE(rebuild.MakeDataLogFileFromAutoBackup(Slot(0)), TAutoBackupRebuild::kIncomplete);
        QCOMPARE(rebuild.Problems(), QStringList{problem});
        QVERIFY(ArchivesIn(TAutoBackupRebuild::RebuildFolder()).isEmpty());
        // The other slot is sound and loads whole.
        QCOMPARE(r.rebuildAndLoad(1), TPlayDataArchiveReader::kLoadComplete);
    }

    // Nothing of a slot is read through a link: a log folder, a file or the slot folder itself
    // planted as a link elsewhere makes the slot incomplete, and no archive takes what the link
    // points to.
    void aLinkInsideASlotIsNeverFollowed_data() {
        // An empty row links the slot folder itself; it lists no problems because the rebuild then
        // reports the folder as missing.
        QTest::addColumn<QString>("linked"); // the part (or folder) replaced by a link to a copy
        QTest::addColumn<QStringList>("problems");
        QTest::newRow("log folder") << "Data_GamesLog"
                                    << QStringList{"Data_GamesLog/GamesLog.data.000 がありません",
                                                   "Data_GamesLog/GamesLog.data.001 がありません"};
        QTest::newRow("memo file") << "GamesMemo.data" << QStringList{"GamesMemo.data がありません"};
        QTest::newRow("header file") << "BonusLog.Manager" << QStringList{"BonusLog.Manager がありません"};
        QTest::newRow("slot folder") << QString() << QStringList{};
    }
    void aLinkInsideASlotIsNeverFollowed() {
        QFETCH(QString, linked);
        QFETCH(QStringList, problems);
        TBackupRig r;
        FillPlay(12000, 2, 5);
        r.startCapture();
        // The real content moves elsewhere; a link in its place points to it.
        const QString elsewhere = r.app.path() + QStringLiteral("elsewhere");
        const QString from = linked.isEmpty() ? Slot(0) : InSlot(0, linked);
        // The real part moves out of the slot, and a link with its old name points to it.
        QVERIFY(QDir().rename(from, elsewhere));
        QVERIFY(QFile::link(elsewhere, from));
        TAutoBackupRebuild rebuild;
        if (linked.isEmpty()) {
            // A slot folder that is a link counts as no slot folder at all.
            QCOMPARE(rebuild.MakeDataLogFileFromAutoBackup(Slot(0)), TAutoBackupRebuild::kFolderMissing);
        } else {
            QCOMPARE(CheckAutoBackupSlot(Slot(0)), problems);
            QCOMPARE(rebuild.MakeDataLogFileFromAutoBackup(Slot(0)), TAutoBackupRebuild::kIncomplete);
        }
        // In every row the rebuild folder holds no archive afterwards.
        QVERIFY(ArchivesIn(TAutoBackupRebuild::RebuildFolder()).isEmpty());
    }

    // The files a user keeps in a slot, beside a part every backup writes or among a log's blocks,
    // survive the backups, whatever their names; so do the temporaries of backups still running.
    // Only a temporary the program's own backup left behind, old and unlocked, goes.
    void backupsLeaveEveryFileButTheirOwnStaleTemporaries_data() {
        AddPlantedFileRows(QStringLiteral("LastStatus.data"));
    }
    void backupsLeaveEveryFileButTheirOwnStaleTemporaries() {
        // Each row plants a file of some name in the slot folder and in the games log folder, and
        // says whether a backup may remove it.
        const TPlantedRow row = FetchPlantedRow();
        TBackupRig r;
        FillPlay(100, 0, 0);
        r.startCapture();
        // Each slot once through the timer's backup, which adds the version part the full one
        // leaves out: the backup below leaves the slot with the names it has.
        QVERIFY(r.backup->WriteAutoBackup(kId) && r.backup->WriteAutoBackup(kId));
        // The slot folder and one of its log folders, each listed with the planted file in it.
        const QStringList folders{Slot(0), InSlot(0, QStringLiteral("Data_GamesLog"))};
        TPlantedFile planted[2];
        QList<QStringList> expected;
        for (int i = 0; i < 2; ++i) {
            planted[i].plant(folders[i], row);
            expected << PlantedFolderFileNames(folders[i]);
        }
        // The third timer backup writes slot 0 again and turns the counter to 1.
        QVERIFY(r.backup->WriteAutoBackup(kId));
        QCOMPARE(r.backup->AutoBackupSlotCounter(), 1);
        for (int i = 0; i < 2; ++i) {
            // The planted file is gone only when the row says so; every other name is still there.
            planted[i].check(row.removed);
            if (row.removed)
                expected[i].removeOne(row.name);
            QCOMPARE(PlantedFolderFileNames(folders[i]), expected[i]);
        }
        QVERIFY(CheckAutoBackupSlot(Slot(0)).isEmpty());
    }

    // The files a user keeps among the rebuilt archives, whatever their names, survive the
    // rebuilds; so do the temporaries of rebuilds still running. Only a temporary the program's own
    // rebuild left behind, old and unlocked, goes.
    void rebuildsLeaveEveryFileButTheirOwnStaleTemporaries_data() { AddPlantedFileRows(QStringLiteral("BackupData")); }
    void rebuildsLeaveEveryFileButTheirOwnStaleTemporaries() {
        const TPlantedRow row = FetchPlantedRow();
        TBackupRig r;
        FillPlay(100, 0, 0);
        r.startCapture();
        // The rebuild folder, made beforehand so a file can be planted in it before any rebuild.
        const QString folder = TAutoBackupRebuild::RebuildFolder();
        QVERIFY(QDir().mkpath(folder));
        TPlantedFile planted;
        planted.plant(folder, row);
        QStringList expected = PlantedFolderFileNames(folder);
        TAutoBackupRebuild rebuild;
        QCOMPARE(rebuild.MakeDataLogFileFromAutoBackup(Slot(0)), TAutoBackupRebuild::kWritten);
        planted.check(row.removed);
        if (row.removed)
            expected.removeOne(row.name);
        // The new archive joins the expected names, sorted to match the listing's order.
        expected << QFileInfo(rebuild.FileName()).fileName();
        expected.sort();
        QCOMPARE(PlantedFolderFileNames(folder), expected);
    }

    // A rebuild killed before its rename left its temporary: the next rebuild takes it away once
    // it is a minute old.
    void theNextRebuildRemovesStaleTemporaries() {
        TBackupRig r;
        FillPlay(100, 0, 0);
        r.startCapture();
        const QString folder = TAutoBackupRebuild::RebuildFolder();
        QVERIFY(QDir().mkpath(folder));
        // Three hidden temporaries named like a rebuild's and one without the leading dot.
        const QStringList names = {QStringLiteral(".BackupData.saving-AbCdEf"),
                                   QStringLiteral(".BackupData.saving-GhIjKl"), QStringLiteral(".BackupData.saving-x"),
                                   QStringLiteral("BackupData.saving-MnOpQr")};
        for (const QString& name : names) {
            QFile f(folder + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("partial");
        }
        // Two minutes ago, older than the minute a temporary is given.
        const std::time_t then = std::time(nullptr) - 120;
        utimbuf old{};
        old.actime = old.modtime = then;
        // names[1] stays fresh; the other three are made old.
        for (const QString& name : {names[0], names[2], names[3]})
            QVERIFY(::utime(QFile::encodeName(folder + name).constData(), &old) == 0);
        TAutoBackupRebuild rebuild;
        QCOMPARE(rebuild.MakeDataLogFileFromAutoBackup(Slot(0)), TAutoBackupRebuild::kWritten);
        QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        // Only names[0] is removed: names[1] is fresh, and names[2] and names[3], although old,
        // stay as the test expects.
        QStringList kept{names[1], names[2], names[3], QFileInfo(rebuild.FileName()).fileName()};
        left.sort();
        kept.sort();
        QCOMPARE(left, kept);
    }

    void aRebuildNeverReplacesAnArchive() {
        TBackupRig r;
        FillPlay(100, 0, 0);
        r.startCapture();
        // The names of the next seconds are taken already.
        const QString folder = TAutoBackupRebuild::RebuildFolder();
        QVERIFY(QDir().mkpath(folder));
        const QDateTime now = QDateTime::currentDateTime();
        QStringList taken;
        // Empty files take the archive names of this second and the next four.
        for (int s = 0; s < 5; ++s) {
            const QString name =
                QStringLiteral("BackupData%1.qxjpz").arg(now.addSecs(s).toString(QStringLiteral("yyyyMMdd_HHmmss")));
            QFile f(folder + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            taken << name;
        }
        TAutoBackupRebuild rebuild;
        QCOMPARE(rebuild.MakeDataLogFileFromAutoBackup(Slot(0)), TAutoBackupRebuild::kWritten);
        const QString name = QFileInfo(rebuild.FileName()).fileName();
        // The rebuild takes a name with a number after it instead of any taken one; the test
        // expects _2.
        QVERIFY2(name.endsWith(QStringLiteral("_2.qxjpz")), qPrintable(name));
        // Every taken archive is still empty, so none was written over.
        for (const QString& t : taken)
            QCOMPARE(QFileInfo(folder + t).size(), 0);
        // A second rebuild of the same slot gets yet another name.
        QCOMPARE(rebuild.MakeDataLogFileFromAutoBackup(Slot(0)), TAutoBackupRebuild::kWritten);
        QVERIFY(rebuild.FileName() != folder + name);
        // A slot folder that does not exist gives kFolderMissing.
        QCOMPARE(rebuild.MakeDataLogFileFromAutoBackup(AutoBackupFiles::AutoBackupRoot() + QStringLiteral("gone_0")),
                 TAutoBackupRebuild::kFolderMissing);
    }

    void clearingASlotEmptiesIt() {
        TBackupRig r;
        FillPlay(100, 0, 0);
        r.startCapture();
        // An old folder named by the device ID alone, beside its slot folders.
        QVERIFY(QDir().mkpath(AutoBackupFiles::AutoBackupRoot() + kId + QStringLiteral("/old")));
        r.backup->ClearAutoBackupFolder(kId, 0);
        QVERIFY(QFileInfo(Slot(0)).isDir());
        QCOMPARE(QDir(Slot(0)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
        // Clearing slot 0 empties it but keeps it, removes the device's old folder and leaves slot
        // 1 complete.
        QVERIFY(!QFileInfo::exists(AutoBackupFiles::AutoBackupRoot() + kId));
        QVERIFY(HasInfo(1));
        // A slot folder that does not exist is not made here.
        r.backup->ClearAutoBackupFolder(QStringLiteral("OTHER"), 1);
        QVERIFY(!QFileInfo::exists(AutoBackupFiles::SlotFolder(QStringLiteral("OTHER"), 1)));
    }

    void clearingNeverFollowsALinkNorLeavesItsFolder() {
        TBackupRig r;
        const QString outside = r.app.path() + QStringLiteral("precious/");
        r.app.writeFile(QStringLiteral("precious/keep.txt"), "keep");
        QVERIFY(QDir().mkpath(AutoBackupFiles::AutoBackupRoot()));
        // The slot folder itself a link, the device's old folder a link, a link inside a slot.
        QVERIFY(QFile::link(outside, Slot(0)));
        QVERIFY(QFile::link(outside, AutoBackupFiles::AutoBackupRoot() + kId));
        QVERIFY(QDir().mkpath(Slot(1)));
        // Inside slot 1, a link to the outside file and one to the outside folder.
        QVERIFY(QFile::link(outside + QStringLiteral("keep.txt"), InSlot(1, QStringLiteral("evil"))));
        QVERIFY(QFile::link(outside, InSlot(1, QStringLiteral("evil-folder"))));
        r.backup->ClearAutoBackupFolder(kId, 0);
        r.backup->ClearAutoBackupFolder(kId, 1);
        // After clearing, slot 0 is a real folder and the device's old folder is no longer a link.
        QVERIFY(QFileInfo(Slot(0)).isDir() && !QFileInfo(Slot(0)).isSymLink());
        QVERIFY(!QFileInfo(AutoBackupFiles::AutoBackupRoot() + kId).isSymLink());
        QCOMPARE(QDir(Slot(1)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), QStringList());
        // The file the links pointed to is still there with its content.
        QFile keep(outside + QStringLiteral("keep.txt"));
        QVERIFY(keep.open(QIODevice::ReadOnly));
        QCOMPARE(keep.readAll(), QByteArray("keep"));

        // A device ID that looks like a path names a folder inside DataAutoBackup/ all the same.
        r.app.writeFile(QStringLiteral("x_0/keep.txt"), "keep");
        for (const QString& id : {QStringLiteral("../x"), QStringLiteral("../../x"), QStringLiteral("/tmp/x")}) {
            // Each ID with path parts maps to a hex- folder under the backup root, so clearing it
            // cannot reach x_0 in the program folder.
            QVERIFY(AutoBackupFiles::SlotFolder(id, 0).startsWith(AutoBackupFiles::AutoBackupRoot() + "hex-"));
            r.backup->ClearAutoBackupFolder(id, 0);
        }
        QVERIFY(QFileInfo::exists(r.app.path() + QStringLiteral("x_0/keep.txt")));
    }

    // Clearing the slots of one device leaves every folder of another alone, also when one ID
    // is the other's slot folder name; ordinary IDs keep the folder names they always had.
    void devicesWhoseNamesOverlapKeepTheirSlotsApart_data() {
        QTest::addColumn<QString>("cleared");
        QTest::addColumn<QString>("kept");
        // In each pair one ID followed by _0 or _1 would look like a slot folder of the other.
        QTest::newRow("DEV_0 and DEV") << "DEV_0"
                                       << "DEV";
        QTest::newRow("DEV and DEV_0") << "DEV"
                                       << "DEV_0";
        QTest::newRow("ttyUSB0_1 and ttyUSB0") << "ttyUSB0_1"
                                               << "ttyUSB0";
        QTest::newRow("ttyUSB0 and ttyUSB0_1") << "ttyUSB0"
                                               << "ttyUSB0_1";
        QTest::newRow("A_1_0 and A_1") << "A_1_0"
                                       << "A_1";
        QTest::newRow("A_1 and A_1_0") << "A_1"
                                       << "A_1_0";
    }
    void devicesWhoseNamesOverlapKeepTheirSlotsApart() {
        QFETCH(QString, cleared);
        QFETCH(QString, kept);
        TTempAppPath app;
        QSet<QString> folders;
        for (const QString& id : {cleared, kept})
            for (int slot = 0; slot < 2; ++slot) {
                const QString folder = AutoBackupFiles::SlotFolder(id, slot);
                QVERIFY(QDir().mkpath(folder));
                QFile mark(folder + QStringLiteral("/mark"));
                QVERIFY(mark.open(QIODevice::WriteOnly));
                folders.insert(folder);
            }
        // Both IDs' two slots make four distinct folders.
        QCOMPARE(folders.size(), 4);
        // A backup without any links, since only clearing is used.
        TAutoBackup backup{TPlayDataArchiveLinks{}};
        backup.ClearAutoBackupFolder(cleared, 0);
        backup.ClearAutoBackupFolder(cleared, 1);
        for (int slot = 0; slot < 2; ++slot) {
            QVERIFY(!QFileInfo::exists(AutoBackupFiles::SlotFolder(cleared, slot) + QStringLiteral("/mark")));
            QVERIFY(QFileInfo::exists(AutoBackupFiles::SlotFolder(kept, slot) + QStringLiteral("/mark")));
        }
    }

    void ordinaryDeviceIdsKeepTheirFolderNames_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("folder");
        // Most IDs keep "<id>_<slot>"; an underscore followed by one digit, as in DEV_0, or a
        // space, as in COM 3, sends the ID to a hex- folder.
        QTest::newRow("FTDI serial") << "FT0ABC12"
                                     << "FT0ABC12_1";
        QTest::newRow("port") << "ttyUSB0"
                              << "ttyUSB0_1";
        QTest::newRow("inner underscore") << "A_B"
                                          << "A_B_1";
        QTest::newRow("underscore and letter") << "DEV_x"
                                               << "DEV_x_1";
        QTest::newRow("underscore and number") << "DEV_10"
                                               << "DEV_10_1";
        QTest::newRow("underscore and digit") << "DEV_0"
                                              << "hex-4445565f30_1";
        QTest::newRow("encoded anyway") << "COM 3"
                                        << "hex-434f4d2033_1";
    }
    void ordinaryDeviceIdsKeepTheirFolderNames() {
        QFETCH(QString, id);
        QFETCH(QString, folder);
        QCOMPARE(AutoBackupSlotFolderName(id, 1), folder);
    }

    // With an empty ID clearing changes nothing under the backup root, and does not even bring the
    // marker folder back.
    void anEmptyDeviceIdChangesNothing() {
        TBackupRig r;
        QVERIFY(QDir(AutoBackupFiles::MarkerFolder()).removeRecursively());
        const QStringList before =
            QDir(AutoBackupFiles::AutoBackupRoot()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        r.backup->ClearAutoBackupFolder(QString(), 0);
        QCOMPARE(QDir(AutoBackupFiles::AutoBackupRoot()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    }

    void theBackupHoldsTheEngineAndCountsWhatWaited() {
        TBackupRig r;
        PlayGeneratedGames(*r.h, 5);
        r.startCapture();
        // Samples arrive while the backup copies the play: they wait and are counted at its end.
        TSampleStreamBuilder more;
        more.wait(TSampleStreamBuilder::kMinGameSamples);
        WriteGeneratedGames(more, 3);
        more.insertCoins(1);
        const int before = NowGamesStatus.Total_AllStartGames;
        bool heldDuringWrite = false;
        r.backup->WriteFault = [&](const QString& name) {
            // AppVersion is the timer backup's first write, so the samples arrive and a tick fires
            // while the backup is copying.
            if (name == QLatin1String("AppVersion")) {
                SharedSampleBuffer().Append(more.samples().data(), more.size());
                r.h->engine->Timer_DataProcessMainTimer(); // a tick that fires meanwhile
                // The engine is held during the copy and has counted none of the new samples.
                heldDuringWrite = r.h->engine->isDataProcessingHeld() && NowGamesStatus.Total_AllStartGames == before;
            }
            return true;
        };
        QVERIFY(r.backup->WriteAutoBackup(kId));
        QVERIFY(heldDuringWrite);
        QVERIFY(!r.h->engine->isDataProcessingHeld());
        // Once the backup ends, the waiting samples are counted: three games and the started one
        // make four more starts, and the buffer is empty.
        QCOMPARE(NowGamesStatus.Total_AllStartGames, before + 4);
        QCOMPARE(SharedSampleBuffer().Count(), 0);
    }
};

// Runs every test slot of the class without a GUI.
QTEST_GUILESS_MAIN(TestAutoBackup)
#include "test_auto_backup.moc"
