// A play saved into a play-data archive and loaded back, also after the program was started
// again: every record, count and memo comes back, and the main window shows the same counters.

#include "core/AppPaths.h"
#include "core/FileHelpers.h"
#include "core/TSaveTemporary.h"
#include "playdata/PlayDataArchiveFormat.h"
#include "playdata/TPlayDataArchiveReader.h"
#include "playdata/TPlayDataArchiveWriter.h"
#include "playdata/TPlayDataZipReader.h"
#include "tests/playdata/PlayDataTestPlay.h"
#include "tests/support/PlantedFiles.h"
#include "tests/support/TTempAppPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <limits>

#include <sys/resource.h>
#include <utime.h>

#include <csignal>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

using namespace PlayDataArchive;

namespace {
// Everything a load must bring back, taken from the live play.
struct TSavedPlay {
    // Each game slot from 0 up to and including the count, so the game in progress is compared as
    // well as the finished ones.
    std::vector<TGamesLogData_New_d1> games;
    std::vector<TBonusLogData> bonus;
    std::vector<TPinStateChangeLogData> pins;
    // Pairs of memo index and text, in the order usedIndexes gives them.
    QList<std::pair<int, QString>> memos;
    int gamesCount = 0;
    int bonusCount = 0;
    // The pin count as the log reports it; the copy in pins holds one entry more than this.
    quint32 pinCount = 0;
    int lastAllStartGames = 0;
    TGamesValue gamesStatus{};
    TCoinsValue_New_d1 coinsStatus{};
    TBonusValue bonusStatus{};
    TBonusLog_StartIndexs startIndex{};
    TBonusModeLog100Games sections{};
    Word nowBonusFlag = 0;
    Word lastPinData = 0;
    Word lastFixedSignalData = 0;
    Word lastBonusFlag = 0;

    // Reads the log globals and status structs directly, and takes from the engine only the three
    // fields kept on it; call it after the play and before the save so that it holds what the
    // archive should bring back.
    static TSavedPlay Take(const TForm_DataCapture& engine) {
        TSavedPlay s;
        s.gamesCount = GamesLogDataCount;
        s.bonusCount = BonusLogDataCount;
        // Count + 1 records: with 120 games played this copies slots 0 to 120, the last being the
        // game in progress.
        s.games.assign(GamesLogData, GamesLogData + GamesLogDataCount + 1);
        // Capped at kBonusLogSlots so that a full bonus log, whose count + 1 reaches the array's
        // end, is never copied past it.
        s.bonus.assign(BonusLogData, BonusLogData + std::min(BonusLogDataCount + 1, kBonusLogSlots));
        s.pinCount = PinStateChangeLog.Count();
        // As with the games, the slot after the last pin change is taken too.
        s.pins.assign(PinStateChangeLog.Slots(), PinStateChangeLog.Slots() + s.pinCount + 1);
        s.lastAllStartGames = PinStateChangeLog.LastAllStartGames();
        for (int i : GamesMemo.usedIndexes())
            s.memos.append({i, GamesMemo[i]});
        s.gamesStatus = NowGamesStatus;
        s.coinsStatus = NowCoinsStatus;
        s.bonusStatus = NowBonusStatus;
        s.startIndex = BonusLog_StartIndex;
        s.sections = NowSectionOfBonusModeLog;
        s.nowBonusFlag = NowBonusFlag;
        s.lastPinData = engine.LastPinData;
        s.lastFixedSignalData = engine.LastFixedSignalData;
        s.lastBonusFlag = engine.LastBonusFlag;
        return s;
    }
};

// Compares raw object bytes, padding included, so a load must put every record back byte for byte
// and not just field for field.
template <typename T> bool SameBytes(const T& a, const T& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Overwrites the logs and counts, so that only a load can bring them back.
void Scribble(int games, int bonus) {
    // Fills ten records past the saved ones with a byte pattern, so any slot a load does not write
    // reads differently from the saved copy.
    std::memset(static_cast<void*>(GamesLogData), 0xA5, size_t(games + 10) * sizeof(TGamesLogData_New_d1));
    std::memset(static_cast<void*>(BonusLogData), 0x5A, size_t(bonus + 10) * sizeof(TBonusLogData));
    // Adds 49 pin changes with game -5, which a load has to replace before the pin count and
    // entries can match again.
    for (int i = 1; i < 50; ++i)
        PinStateChangeLog.Add(-5, -5, 0x9003);
    // A memo the saved play never had; after the load only the saved indexes may be used.
    GamesMemo.set(11, QStringLiteral("前のプレイのメモ"));
    // Wrong counts on purpose: only the archive's own counts can make the comparisons after the
    // load pass.
    GamesLogDataCount = 3;
    BonusLogDataCount = 2;
}

// AppPath() is joined with no separator, so it has to end in one; an empty name gives the GamesLog
// folder itself with a trailing slash, which callers use as a prefix.
QString GamesLogPath(const QString& name) { return AppPath() + QStringLiteral("GamesLog/") + name; }

// Sets the file's modification time that many seconds back.
void AgeFile(const QString& path, int seconds) {
    // Zero seconds stamps the file as modified now; a positive value ages it.
    const std::time_t then = std::time(nullptr) - seconds;
    // Access and modification times are both set to the same moment.
    utimbuf times{};
    times.actime = times.modtime = then;
    // A failure here leaves only this helper; the calling test keeps running.
    QVERIFY(::utime(QFile::encodeName(path).constData(), &times) == 0);
}

// Reads one entry through the program's own ZIP reader and returns an empty array if the archive
// cannot be opened.
QByteArray EntryBytes(const QString& path, const char* name) {
    TPlayDataZipReader zip;
    if (!zip.Open(path, nullptr))
        return {};
    QByteArray out;
    // The read is capped at 2^30 bytes, enough for the largest block these tests write.
    zip.ReadToBuffer(*zip.NewThreadState(), zip.Find(QByteArray(name)), std::uint64_t(1) << 30, out, nullptr);
    return out;
}

// The arguments are the index of the last block of each log, not block counts: ExpectedNames(0, 0,
// 0) lists one block of each.
QStringList ExpectedNames(int gamesBlocks, int bonusBlocks, int pinBlocks) {
    // The order of this list is the order the writer is expected to put the entries into the
    // archive.
    QStringList n{"AppVersion", "MachineConfigBackup.data", "GamesLog.Manager"};
    for (int b = 0; b <= gamesBlocks; ++b)
        n << QString::fromLatin1(BlockEntryName(kGamesBlockPrefix, b));
    n << "GamesMemo.data"
      << "BonusLog.Manager";
    for (int b = 0; b <= bonusBlocks; ++b)
        n << QString::fromLatin1(BlockEntryName(kBonusBlockPrefix, b));
    n << "LastStatus.data"
      << "SubCounter.data"
      << "SubCounterStatus.data"
      << "BouLink.data"
      << "PinStateChange.Manager";
    for (int b = 0; b <= pinBlocks; ++b)
        n << QString::fromLatin1(BlockEntryName(kPinBlockPrefix, b));
    n << "Memo_PlayMemo.data"
      << "FormMain.Setting"
      << "FormGamesLog.Setting"
      << "FormBonusLog.Setting"
      << "FormPayoutCount.Setting"
      << "GamesLogFileMemo.data"
      << "FormPlayMemo.Setting"
      << "FormCoinChart.Setting"
      << "FormSubCounter.Setting"
      << "FormVirtualBalance.Setting"
      << "FormPinMonitor.Setting";
    return n;
}

// Every file of a folder (to see that no temporary file was left behind).
QStringList FilesIn(const QString& folder) {
    // Hidden and system files are listed too, so dot-named temporaries of a save would show up;
    // the names come sorted.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}
} // namespace

class TestPlayDataArchiveRoundTrip : public QObject {
    Q_OBJECT
private slots:
    // The pin log is a global that outlives every test, so each test starts from an empty one.
    void init() { PinStateChangeLog.Reset(); }

    // The same round trip is run with the writer and reader given one thread and three threads.
    void savedPlayLoadsBackAfterARestart_data() {
        QTest::addColumn<int>("threads");
        QTest::newRow("one thread") << 1;
        QTest::newRow("three threads") << 3;
    }
    // The inner scope plays, saves and destroys its harness before a second harness loads, which
    // stands in for ending the program and starting it again.
    void savedPlayLoadsBackAfterARestart() {
        QFETCH(int, threads);
        TTempAppPath app;
        const QString file = GamesLogPath(QStringLiteral("プレイ.qxjpz"));
        const TXMLMachineConfigSetting model = PlayDataTestModel(true);
        TSavedPlay saved;
        QHash<TCounterId, int> shownInt;
        QHash<TCounterId, float> shownRatio;
        {
            TEngineHarness h;
            QVERIFY(h.apply(model));
            // 120 generated games are enough for the check below that at least eight bonus records
            // exist.
            PlayGeneratedGames(h, 120);
            QVERIFY(BonusLogDataCount >= 8);
            GamesMemo.set(3, QStringLiteral("ＢＩＧ 当選"));
            // A leading-blank memo and a blanks-only memo test the trimming seen after the load.
            GamesMemo.set(7, QStringLiteral("  前に空白"));
            GamesMemo.set(9, QStringLiteral(" \t "));
            GamesMemo.set(40, QStringLiteral("設定６っぽい"));
            // The counters are pushed to the recording display now, so the same push after the
            // load can be compared with them.
            h.engine->CounterValueAllRenew();
            shownInt = h.display.counterInt;
            shownRatio = h.display.counterRatio;
            // Taken before the save, so what the save itself does to the live play cannot change
            // the reference.
            saved = TSavedPlay::Take(*h.engine);

            TArchiveRig rig;
            TPlayDataArchiveWriter writer(rig.links(h, threads));
            QCOMPARE(writer.SaveDataLogFile(file, QStringLiteral("朝一から")), TPlayDataArchiveWriter::kSaveDone);
            QVERIFY(writer.LastError().isEmpty());
            // The writer reports progress per block; these two texts show that the first games
            // block and the first pin block were written.
            QVERIFY(rig.replay.progressTexts.contains(QStringLiteral("ゲーム履歴(STEP2) [0 / 10000 ]")));
            QVERIFY(rig.replay.progressTexts.contains(QStringLiteral("PIN履歴(STEP2) [0 / 200000 ]")));
        }
        // The program ends and starts again: a new engine over whatever memory the logs hold.
        Scribble(saved.gamesCount, saved.bonusCount);
        TEngineHarness h;
        QVERIFY(h.apply(model));
        TArchiveRig rig;
        // Asks the parts to restore the windows' saved positions, which the restorePositions check
        // below expects for every form document.
        rig.parts.useSavedFormPos = true;
        TPlayDataArchiveReader reader(rig.links(h, threads));
        QCOMPARE(reader.LoadDataLogFile(file), TPlayDataArchiveReader::kLoadComplete);
        QCOMPARE(reader.LastResult().readFlags, PlayDataReadFlag::Complete);
        QVERIFY2(reader.LastResult().problems.isEmpty(), qPrintable(reader.LastResult().problems.join('\n')));

        QCOMPARE(GamesLogDataCount, saved.gamesCount);
        QCOMPARE(BonusLogDataCount, saved.bonusCount);
        // Inclusive bound: the game in progress has to come back as well.
        for (int i = 0; i <= saved.gamesCount; ++i)
            QVERIFY2(SameBytes(GamesLogData[i], saved.games[size_t(i)]), qPrintable(QString::number(i)));
        // saved.bonus already holds count + 1 records, capped at the slot count.
        for (size_t i = 0; i < saved.bonus.size(); ++i)
            QVERIFY2(SameBytes(BonusLogData[i], saved.bonus[i]), qPrintable(QString::number(i)));
        QCOMPARE(PinStateChangeLog.Count(), saved.pinCount);
        QCOMPARE(PinStateChangeLog.LastAllStartGames(), saved.lastAllStartGames);
        // The pin slot after the last entry is compared too.
        for (quint32 i = 0; i <= saved.pinCount; ++i)
            QVERIFY(SameBytes(PinStateChangeLog.At(int(i)), saved.pins[i]));
        QVERIFY(SameBytes(NowGamesStatus, saved.gamesStatus));
        QVERIFY(SameBytes(NowCoinsStatus, saved.coinsStatus));
        QVERIFY(SameBytes(NowBonusStatus, saved.bonusStatus));
        QVERIFY(SameBytes(BonusLog_StartIndex, saved.startIndex));
        QVERIFY(SameBytes(NowSectionOfBonusModeLog, saved.sections));
        QCOMPARE(NowBonusFlag, saved.nowBonusFlag);
        QCOMPARE(h.engine->LastPinData, saved.lastPinData);
        QCOMPARE(h.engine->LastFixedSignalData, saved.lastFixedSignalData);
        QCOMPARE(h.engine->LastBonusFlag, saved.lastBonusFlag);

        // Memos come back trimmed; one of blanks only was not stored; the earlier play's is gone.
        QCOMPARE(GamesMemo.usedIndexes(), (QList<int>{3, 7, 40}));
        QCOMPARE(GamesMemo[3], QStringLiteral("ＢＩＧ 当選"));
        QCOMPARE(GamesMemo[7], QStringLiteral("前に空白"));
        QCOMPARE(GamesMemo[40], QStringLiteral("設定６っぽい"));
        // The file memo comes back with a CRLF after the text given to the save.
        QCOMPARE(TPlayDataArchiveReader::ReadDataLogFileMemo(file), QStringLiteral("朝一から\r\n"));

        // The windows got their documents back, positions as the program setting says.
        TRecordingArchiveParts original;
        for (auto it = original.toSave.cbegin(); it != original.toSave.cend(); ++it)
            QCOMPARE(rig.parts.applied.value(it.key()), it.value());
        QCOMPARE(rig.parts.restorePositions, QList<bool>(kArchiveFormDocumentCount, true));

        // The chart and payout counts were refilled from the games log, once.
        QCOMPARE(rig.replay.chartPoints.size(), saved.gamesCount);
        QCOMPARE(rig.replay.baseGamesCounted.size(), saved.gamesCount);
        // A payout count entry is expected for each finished game whose fixed payout is above
        // zero.
        int paying = 0;
        for (int i = 0; i < saved.gamesCount; ++i)
            paying += saved.games[size_t(i)].CoinsCount_RealTime.InGame_PayoutCoinsFixed > 0 ? 1 : 0;
        QCOMPARE(rig.replay.payoutCountAdded.size(), paying);
        QCOMPARE(rig.replay.skipCounts, (QList<int>{2, 2}));

        // Pushed to the main window, the counters read as they did before the save.
        h.display.counterInt.clear();
        h.display.counterRatio.clear();
        h.engine->CounterValueAllRenew();
        QCOMPARE(h.display.counterInt, shownInt);
        QCOMPARE(h.display.counterRatio, shownRatio);
        // Guards against both maps being empty or trivially equal: after 120 games the
        // started-game counter is above 100.
        QVERIFY(h.display.counterInt.value(TCounterId::Counter_Games_AllStartGames) > 100);
    }

    // With no play at all the writer still writes block 0 of each log, at full block size, and the
    // reader loads it as complete.
    void emptyPlayHasOneBlockOfEachLog() {
        TTempAppPath app;
        TEngineHarness h;
        TArchiveRig rig;
        const QString file = GamesLogPath(QStringLiteral("empty.qxjpz"));
        QCOMPARE(TPlayDataArchiveWriter(rig.links(h)).SaveDataLogFile(file, QString()),
                 TPlayDataArchiveWriter::kSaveDone);
        // The entry names come back in writing order and have to match the list exactly.
        QCOMPARE(EntryNames(file), ExpectedNames(0, 0, 0));
        // No memos means an empty memo entry rather than a missing one.
        QCOMPARE(EntryBytes(file, kGamesMemo), QByteArray());
        QCOMPARE(EntryBytes(file, kAppVersion), QByteArray("\xEF\xBB\xBF"
                                                           "20250720.0\r\n"));
        QCOMPARE(EntryBytes(file, kFileMemo), QByteArray("\xEF\xBB\xBF\r\n"));
        // Block sizes are fixed whatever the log holds.
        QCOMPARE(EntryBytes(file, "Data_GamesLog/GamesLog.data.000").size(), 3440020);
        QCOMPARE(EntryBytes(file, "Data_BonusLog/BonusLog.data.000").size(), 6400020);
        QCOMPARE(EntryBytes(file, "Data_PinStateChangeLog/PinStateChange.data.000").size(), 2400020);
        // The header entries have fixed sizes as well.
        QCOMPARE(EntryBytes(file, kGamesLogManager).size(), 188);
        QCOMPARE(EntryBytes(file, kBonusLogManager).size(), 80);
        QCOMPARE(EntryBytes(file, kPinStateChangeManager).size(), 28);
        QCOMPARE(EntryBytes(file, kLastStatus).left(8), QByteArray("QXJDCSd1"));
        QCOMPARE(EntryBytes(file, kLastStatus).size(), 512);

        TArchiveRig back;
        // A new rig, so the reader's applied parts are not mixed with the writer's.
        TPlayDataArchiveReader reader(back.links(h));
        QCOMPARE(reader.LoadDataLogFile(file), TPlayDataArchiveReader::kLoadComplete);
    }

    // The files a user keeps beside an archive, whatever their names, survive its saves; so do the
    // temporaries of saves still running. Only a temporary the program's own save left behind,
    // old and unlocked, goes.
    void savesLeaveEveryFileButTheirOwnStaleTemporaries_data() { AddPlantedFileRows(QStringLiteral("today.qxjpz")); }
    // The folder's listing before the save, plus the new archive, is what should be there
    // afterwards, minus only the planted file that the row marks for removal.
    void savesLeaveEveryFileButTheirOwnStaleTemporaries() {
        const TPlantedRow row = FetchPlantedRow();
        TTempAppPath app;
        TEngineHarness h;
        TArchiveRig rig;
        const QString folder = GamesLogPath(QString());
        TPlantedFile planted;
        planted.plant(folder, row);
        QStringList expected = PlantedFolderFileNames(folder) << QStringLiteral("today.qxjpz");
        QCOMPARE(TPlayDataArchiveWriter(rig.links(h))
                     .SaveDataLogFile(GamesLogPath(QStringLiteral("today.qxjpz")), QString()),
                 TPlayDataArchiveWriter::kSaveDone);
        // The row says whether the planted file had to be removed or kept; check verifies that it
        // was.
        planted.check(row.removed);
        if (row.removed)
            expected.removeOne(row.name);
        expected.sort();
        QCOMPARE(PlantedFolderFileNames(folder), expected);
    }

    // A save stopped between writing its temporary and the rename (where a kill would stop it)
    // leaves the temporary; the next save into the folder removes every such file a minute old,
    // but not a fresh one, one that a save is still writing (locked), a link, nor other names.
    void theNextSaveRemovesTheTemporariesOfInterruptedSaves() {
        TTempAppPath app;
        TEngineHarness h;
        TArchiveRig rig;
        const QString folder = GamesLogPath(QString());
        // The pattern matches dot-named temporaries ending in ".saving-" plus six characters; the
        // names come back sorted.
        const auto temporaries = [&] {
            QStringList names = QDir(folder).entryList({QStringLiteral(".*.qxjpz.saving-??????")},
                                                       QDir::Files | QDir::Hidden | QDir::System);
            names.sort();
            return names;
        };
        // A hundred interrupted saves into seven names, so several temporaries stand beside each
        // target name.
        for (int i = 0; i < 100; ++i) {
            TPlayDataArchiveWriter writer(rig.links(h));
            QString stoppedAt;
            // Returning false stops the save just before the rename, which leaves the temporary
            // behind and makes the save fail.
            writer.BeforePutInPlace = [&stoppedAt](const QString& temporary) {
                stoppedAt = temporary;
                return false;
            };
            const QString file = GamesLogPath(QStringLiteral("play%1.qxjpz").arg(i % 7));
            QCOMPARE(writer.SaveDataLogFile(file, QString()), TPlayDataArchiveWriter::kSaveFailed);
            QVERIFY(!QFileInfo::exists(file));
            // The temporary was fully written, so an interrupted save leaves a real, non-empty
            // file.
            QVERIFY(QFileInfo(stoppedAt).size() > 0);
            // However slow the saves, the temporaries stay younger than a minute here.
            for (const QString& name : temporaries())
                AgeFile(folder + name, 0);
        }
        // Each left its temporary; the saves after them took none of them away (none a minute old).
        QStringList left = temporaries();
        // All hundred temporaries remain, one per interrupted save.
        QCOMPARE(left.size(), 100);
        for (const QString& name : left) {
            QVERIFY2(IsSavingTemporaryName(name), qPrintable(name));
            // Two minutes back makes each of them old enough to be removed.
            AgeFile(folder + name, 120);
        }
        // A fresh one, one a save is writing now, a link with a temporary's name, other names.
        const QString fresh = QStringLiteral(".fresh.qxjpz.saving-AbCdEf");
        const QString writing = QStringLiteral(".writing.qxjpz.saving-GhIjKl");
        const QString link = QStringLiteral(".link.qxjpz.saving-MnOpQr");
        // Each of these misses the pattern one way: another middle part, no leading dot, and a
        // three-character suffix.
        const QStringList others = {QStringLiteral(".notes.txt.AbCdEf"), QStringLiteral("plain.qxjpz.saving-AbCdEf"),
                                    QStringLiteral(".short.qxjpz.saving-AbC")};
        // Every name but the fresh one is aged, so only its name or state can keep it.
        for (const QString& name : QStringList{fresh, writing} + others) {
            QFile f(folder + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            if (name != fresh)
                AgeFile(folder + name, 120);
        }
        app.writeFile(QStringLiteral("outside.bin"), "keep");
        // A symbolic link with a temporary's name pointing outside the folder; the file it points
        // at must keep its four bytes.
        QVERIFY(QFile::link(app.path() + QStringLiteral("outside.bin"), folder + link));
        QFile held(folder + writing);
        QVERIFY(held.open(QIODevice::ReadOnly));
        // The lock that a running save holds on its temporary; while it lasts the file must stay.
        QVERIFY(TSaveTemporary::LockWhileWriting(int(held.handle())));

        const QString file = GamesLogPath(QStringLiteral("play0.qxjpz"));
        QCOMPARE(TPlayDataArchiveWriter(rig.links(h)).SaveDataLogFile(file, QString()),
                 TPlayDataArchiveWriter::kSaveDone);
        // The hundred aged temporaries are gone; the fresh one, the link and the locked one
        // remain, in sorted order.
        QCOMPARE(temporaries(), (QStringList{fresh, link, writing}));
        for (const QString& name : others)
            QVERIFY2(QFileInfo::exists(folder + name), qPrintable(name));
        QCOMPARE(QFileInfo(app.path() + QStringLiteral("outside.bin")).size(), 4);
        // The save that cleaned up has to have written an archive that loads completely.
        TPlayDataArchiveReader reader(rig.links(h));
        QCOMPARE(reader.LoadDataLogFile(file), TPlayDataArchiveReader::kLoadComplete);

        // Once the writing save is gone (a kill drops its lock), its temporary goes too.
        held.close();
        QCOMPARE(TPlayDataArchiveWriter(rig.links(h))
                     .SaveDataLogFile(GamesLogPath(QStringLiteral("play1.qxjpz")), QString()),
                 TPlayDataArchiveWriter::kSaveDone);
        QCOMPARE(temporaries(), (QStringList{fresh, link}));
    }

    // Counts no play comes near, written into a record by hand, would overflow the coin figures
    // the windows work out from it: such an archive is not loaded.
    void recordsWithCountsBeyondAnyPlayAreRefused_data() {
        // The row picks which record field gets an out-of-range value.
        QTest::addColumn<int>("field");
        QTest::newRow("coins in") << 0;
        QTest::newRow("fixed coins out") << 1;
        QTest::newRow("games") << 2;
    }
    void recordsWithCountsBeyondAnyPlayAreRefused() {
        QFETCH(int, field);
        TTempAppPath app;
        TEngineHarness h;
        PlayGeneratedGames(h, 30);
        // Record 7 of a 30-game play is edited in place in the global log.
        TGamesLogData_New_d1& r = GamesLogData[7];
        // The log outlives the test: the record is put back whatever the outcome.
        struct TPutBack {
            TGamesLogData_New_d1& record;
            TGamesLogData_New_d1 saved;
            ~TPutBack() { record = saved; }
        } putBack{r, r};
        if (field == 0)
            r.CoinsCount_RealTime.TotalCoinIn = std::numeric_limits<std::int32_t>::min();
        else if (field == 1)
            r.CoinsCount_Fixed.Fixed_TotalCoinOut = std::numeric_limits<std::int32_t>::max();
        else
            r.GamesCount.Total_TotalGames = 2'000'000'000;
        const QString file = GamesLogPath(QStringLiteral("hostile.qxjpz"));
        TArchiveRig rig;
        QCOMPARE(TPlayDataArchiveWriter(rig.links(h)).SaveDataLogFile(file, QString()),
                 TPlayDataArchiveWriter::kSaveDone);
        TPlayDataArchiveReader reader(rig.links(h));
        // The reader refuses the whole archive: the load is incomplete, the archive is marked
        // unreadable, and the problem names game 7.
        QCOMPARE(reader.LoadDataLogFile(file), TPlayDataArchiveReader::kLoadIncomplete);
        QVERIFY(reader.LastResult().archiveUnreadable);
        QVERIFY(reader.LastResult().problems.join(' ').contains(
            QStringLiteral("ゲーム 7 の枚数またはゲーム数が範囲外です")));
        // Nothing was loaded, so the games log stays empty.
        QCOMPARE(GamesLogDataCount, 0);
    }

    // The game in progress always lies in the last block.
    void blocksCoverTheGameInProgress_data() {
        // 9,999 games use slots 0 to 9,999 and fit in one block; 10,000 games put the game in
        // progress into slot 10,000 and need a second.
        QTest::addColumn<int>("games");
        QTest::addColumn<int>("blocks");
        QTest::newRow("9,999") << 9999 << 1;
        QTest::newRow("10,000") << 10000 << 2;
    }
    void blocksCoverTheGameInProgress() {
        QFETCH(int, games);
        QFETCH(int, blocks);
        TTempAppPath app;
        TEngineHarness h;
        // Each slot up to and including the count is numbered with its own game.
        for (int i = 0; i <= games; ++i)
            GamesLogData[i].GamesCount.Total_AllStartGames = i;
        GamesLogDataCount = games;
        NowGamesStatus.Total_AllStartGames = games;
        // The pin log across a block boundary too.
        for (int i = 0; i < games * 25; ++i)
            PinStateChangeLog.Add(i / 25, i / 25, Word(1 + i % 3));
        // The pin slots are kept with one entry past the count, compared byte for byte after the
        // load.
        const std::vector<TPinStateChangeLogData> pins(PinStateChangeLog.Slots(),
                                                       PinStateChangeLog.Slots() + PinStateChangeLog.Count() + 1);
        const QString file = GamesLogPath(QStringLiteral("boundary.qxjpz"));
        TArchiveRig rig;
        QCOMPARE(TPlayDataArchiveWriter(rig.links(h)).SaveDataLogFile(file, QString()),
                 TPlayDataArchiveWriter::kSaveDone);
        // One entry per games block is expected.
        QStringList names = EntryNames(file).filter(QStringLiteral("Data_GamesLog/"));
        QCOMPARE(names.size(), blocks);

        // The last game slot, slot 9,999 and both first pin blocks are overwritten, so only the
        // archive can restore them.
        GamesLogData[games].GamesCount.Total_AllStartGames = -1;
        GamesLogData[9999].GamesCount.Total_AllStartGames = -1;
        for (int b = 0; b < 2; ++b)
            std::memset(PinStateChangeLog.MutableBlockData(b), 0x3C, size_t(kPinStateChangeLogBlockBytes));
        TPlayDataArchiveReader reader(rig.links(h));
        QCOMPARE(reader.LoadDataLogFile(file), TPlayDataArchiveReader::kLoadComplete);
        QCOMPARE(GamesLogDataCount, games);
        QCOMPARE(GamesLogData[games].GamesCount.Total_AllStartGames, games);
        QCOMPARE(GamesLogData[9999].GamesCount.Total_AllStartGames, 9999);
        // The copy holds count + 1 entries, so one less gives the count.
        QCOMPARE(PinStateChangeLog.Count(), quint32(pins.size() - 1));
        QVERIFY(std::memcmp(PinStateChangeLog.Slots(), pins.data(), pins.size() * sizeof pins[0]) == 0);
        // The progress text of the last games block, e.g. "[ 10000 / 20000 ]" when there are two
        // blocks.
        QVERIFY(rig.replay.progressTexts.contains(
            QStringLiteral("ゲーム履歴(STEP2) [ %1 / %2 ]").arg((blocks - 1) * 10000).arg(blocks * 10000)));
    }

    void everyPartCarriesTheSameSaveTime() {
        TTempAppPath app;
        TEngineHarness h;
        // 10,000 games and 250,000 pin changes make the writer emit two games blocks and two pin
        // blocks.
        GamesLogDataCount = 10000;
        for (int i = 0; i < 250000; ++i)
            PinStateChangeLog.Add(i, i, 1);
        const QString file = GamesLogPath(QStringLiteral("time.qxjpz"));
        TArchiveRig rig;
        QCOMPARE(TPlayDataArchiveWriter(rig.links(h)).SaveDataLogFile(file, QString()),
                 TPlayDataArchiveWriter::kSaveDone);
        QSet<double> times;
        int timed = 0;
        for (const QString& name : EntryNames(file)) {
            const QByteArray part = EntryBytes(file, name.toLatin1().constData());
            // Only parts starting with "QXJ" carry a save time; the status snapshot, which starts
            // with "QXJDCS", is skipped.
            if (!part.startsWith("QXJ") || part.startsWith("QXJDCS"))
                continue;
            double t = 0;
            // The save time is a double eight bytes into each header.
            std::memcpy(&t, part.constData() + 8, 8);
            times.insert(t);
            ++timed;
        }
        QCOMPARE(timed, 3 + 2 + 1 + 2); // three headers, two games blocks, one bonus, two pin blocks
        QCOMPARE(times.size(), 1);
        // A value above 45000.0 shows that a real time was written rather than zero.
        QVERIFY(*times.begin() > 45000.0);
    }

    // A full bonus log (260,000 records) makes its last block reach past the log's 260,001
    // slots: those records go out as zeros and are not read back into memory.
    void fullBonusLogLoadsBack() {
        TTempAppPath app;
        TEngineHarness h;
        // Every slot, including the one after the last record, gets its own index so misplaced
        // records show.
        for (int i = 0; i < kBonusLogSlots; ++i)
            BonusLogData[i].BonusLogIndex = i;
        BonusLogDataCount = kBonusLogMaxRecords;
        const QString file = GamesLogPath(QStringLiteral("bonusfull.qxjpz"));
        TArchiveRig rig;
        QCOMPARE(TPlayDataArchiveWriter(rig.links(h)).SaveDataLogFile(file, QString()),
                 TPlayDataArchiveWriter::kSaveDone);
        // Block 26, the last of the full bonus log.
        const QByteArray last = EntryBytes(file, "Data_BonusLog/BonusLog.data.026");
        QCOMPARE(last.size(), 6400020);
        std::int32_t first = 0;
        // The first record after the block header is slot 260,000.
        std::memcpy(&first, last.constData() + kBlockHeaderSize, 4);
        QCOMPARE(first, 260000);
        // Everything after the first 640 bytes of records is zeros: the part that reaches beyond
        // the log's slots.
        QCOMPARE(last.mid(kBlockHeaderSize + 640).count('\0'), last.size() - kBlockHeaderSize - 640);

        // Overwritten so that the values seen after the load come from the archive.
        for (int i = 0; i < kBonusLogSlots; ++i)
            BonusLogData[i].BonusLogIndex = -7;
        TPlayDataArchiveReader reader(rig.links(h));
        QCOMPARE(reader.LoadDataLogFile(file), TPlayDataArchiveReader::kLoadComplete);
        QCOMPARE(BonusLogDataCount, kBonusLogMaxRecords);
        QCOMPARE(BonusLogData[0].BonusLogIndex, 0);
        QCOMPARE(BonusLogData[259999].BonusLogIndex, 259999);
        // The last slot is restored, and the zero records beyond it were not written past the
        // array.
        QCOMPARE(BonusLogData[260000].BonusLogIndex, 260000);
    }

    void overwriteKeepsOneOlderGeneration_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("result");
        // "Yes" to the overwrite prompt saves; "No" declines and leaves both files.
        QTest::newRow("yes") << int(mrYes) << TPlayDataArchiveWriter::kSaveDone;
        QTest::newRow("no") << int(mrNo) << TPlayDataArchiveWriter::kSaveDeclined;
    }
    void overwriteKeepsOneOlderGeneration() {
        QFETCH(int, answer);
        QFETCH(int, result);
        TTempAppPath app;
        TEngineHarness h;
        const QString file = GamesLogPath(QStringLiteral("p.qxjpz"));
        // Plain text stands in for the previous archive and its older copy; only their bytes are
        // compared.
        app.writeFile(QStringLiteral("GamesLog/p.qxjpz"), "previous archive");
        app.writeFile(QStringLiteral("GamesLog/p.qxjpz.old"), "the one before");
        h.prompt.nextAnswer = answer;
        TArchiveRig rig;
        QCOMPARE(TPlayDataArchiveWriter(rig.links(h)).SaveDataLogFile(file, QString()), result);
        // Exactly one overwrite question is asked, with this caption and text.
        QCOMPARE(h.prompt.dialogs.size(), 1);
        QCOMPARE(h.prompt.dialogs[0].caption, QStringLiteral("同名ファイルが存在"));
        QCOMPARE(h.prompt.dialogs[0].text,
                 QStringLiteral("既に同名ファイルが存在します。\r\nデータログファイルを上書きしますか？"));
        QFile old(file + QStringLiteral(".old"));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QFile now(file);
        QVERIFY(now.open(QIODevice::ReadOnly));
        if (answer == mrYes) {
            QCOMPARE(old.readAll(), QByteArray("previous archive"));
            // The new file is a ZIP archive, which starts with "PK".
            QCOMPARE(now.read(2), QByteArray("PK"));
        } else {
            QCOMPARE(old.readAll(), QByteArray("the one before"));
            QCOMPARE(now.readAll(), QByteArray("previous archive"));
        }
        // No temporary or third generation is left in the folder.
        QCOMPARE(FilesIn(AppPath() + QStringLiteral("GamesLog")), (QStringList{"p.qxjpz", "p.qxjpz.old"}));
    }

    // The older generation is replaced in one rename: at every step of putting the new archive
    // in place (where a kill could stop the save) "<name>.old" holds one whole generation, and
    // nothing of the save's own is left beside the two files at the end.
    void olderGenerationIsNeverMissing() {
        TTempAppPath app;
        TEngineHarness h;
        const QString file = GamesLogPath(QStringLiteral("p.qxjpz"));
        app.writeFile(QStringLiteral("GamesLog/p.qxjpz"), "previous archive");
        app.writeFile(QStringLiteral("GamesLog/p.qxjpz.old"), "the one before");
        h.prompt.nextAnswer = mrYes;
        TArchiveRig rig;
        TPlayDataArchiveWriter writer(rig.links(h));
        QStringList steps;
        // Called after each step of putting the archive in place; at every step ".old" must hold
        // exactly one of the two whole earlier files.
        writer.AfterPutInPlaceStep = [&](const QString& step) {
            steps << step;
            QFile old(file + QStringLiteral(".old"));
            QVERIFY2(old.open(QIODevice::ReadOnly), qPrintable(step));
            const QByteArray held = old.readAll();
            QVERIFY2(held == "the one before" || held == "previous archive", qPrintable(step));
        };
        QCOMPARE(writer.SaveDataLogFile(file, QString()), TPlayDataArchiveWriter::kSaveDone);
        // At least two steps ran, so the check above saw the state in between.
        QVERIFY(steps.size() >= 2);
        QFile old(file + QStringLiteral(".old"));
        QVERIFY(old.open(QIODevice::ReadOnly));
        // At the end the previous archive has become the older copy.
        QCOMPARE(old.readAll(), QByteArray("previous archive"));
        QCOMPARE(FilesIn(AppPath() + QStringLiteral("GamesLog")), (QStringList{"p.qxjpz", "p.qxjpz.old"}));
    }

    // A save that fails on the way, whether a window cannot give its document or the disk
    // refuses the archive half-written, leaves the previous archive and its older copy alone.
    void failedSaveLeavesThePreviousArchive_data() {
        QTest::addColumn<bool>("diskFull");
        QTest::newRow("a window's document") << false;
        QTest::newRow("the disk, mid-archive") << true;
    }
    void failedSaveLeavesThePreviousArchive() {
        QFETCH(bool, diskFull);
        TTempAppPath app;
        TEngineHarness h;
        PlayGeneratedGames(h, 30);
        const QString file = GamesLogPath(QStringLiteral("p.qxjpz"));
        app.writeFile(QStringLiteral("GamesLog/p.qxjpz"), "previous archive");
        app.writeFile(QStringLiteral("GamesLog/p.qxjpz.old"), "the one before");
        TArchiveRig rig;
        // Makes one window fail to give its document partway through the save.
        if (!diskFull)
            rig.parts.failingWriter = QStringLiteral("FormCoinChart.Setting");
        TPlayDataArchiveWriter writer(rig.links(h));

        // The file-size limit is saved so it can be put back.
        rlimit before{};
        getrlimit(RLIMIT_FSIZE, &before);
        if (diskFull) {
            // Without ignoring SIGXFSZ the process would be killed when a write passes the limit;
            // ignored, the write fails with an error the writer can report.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit small = before;
            // An 8 KiB limit stops the archive partway through being written.
            small.rlim_cur = 8 * 1024;
            setrlimit(RLIMIT_FSIZE, &small);
        }
        const int result = writer.SaveDataLogFile(file, QString());
        // Restored straight after the save, before any check can return, so later writes in the
        // test run are not limited.
        setrlimit(RLIMIT_FSIZE, &before);

        QCOMPARE(result, TPlayDataArchiveWriter::kSaveFailed);
        if (!diskFull)
            QVERIFY2(writer.LastError().contains(QStringLiteral("FormCoinChart.Setting")),
                     qPrintable(writer.LastError()));
        // The system's reason, in the program's words (the size limit stands in for a full disk).
        if (diskFull)
            QVERIFY2(writer.LastError().endsWith(QStringLiteral("：ファイルが大きすぎます")),
                     qPrintable(writer.LastError()));
        QVERIFY(!writer.LastError().isEmpty());
        QFile now(file);
        QVERIFY(now.open(QIODevice::ReadOnly));
        QCOMPARE(now.readAll(), QByteArray("previous archive"));
        QFile old(file + QStringLiteral(".old"));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("the one before"));
        // The failed save left no temporary beside the two files.
        QCOMPARE(FilesIn(AppPath() + QStringLiteral("GamesLog")), (QStringList{"p.qxjpz", "p.qxjpz.old"}));
    }

    // The memos go out in the ANSI code page; a character it cannot hold is said so.
    void memoCharacterTheCodePageCannotHold() {
        TTempAppPath app;
        TEngineHarness h;
        // An emoji outside the ANSI code page the memos are written in.
        GamesMemo.set(1, QStringLiteral("当たり\U0001F600"));
        TArchiveRig rig;
        const QString file = GamesLogPath(QStringLiteral("emoji.qxjpz"));
        QCOMPARE(TPlayDataArchiveWriter(rig.links(h)).SaveDataLogFile(file, QString()),
                 TPlayDataArchiveWriter::kSaveDone);
        // The save still completes but reports one status message, which shows the replacement
        // character in brackets.
        QCOMPARE(h.prompt.statusMessages.size(), 1);
        QVERIFY(h.prompt.statusMessages[0].contains(QStringLiteral("「?」")));
        TPlayDataArchiveReader reader(rig.links(h));
        QCOMPARE(reader.LoadDataLogFile(file), TPlayDataArchiveReader::kLoadComplete);
        // The character that could not be encoded comes back as "?".
        QCOMPARE(GamesMemo[1], QStringLiteral("当たり?"));
    }

    void saveIntoAMissingFolderFails() {
        TTempAppPath app;
        TEngineHarness h;
        TArchiveRig rig;
        TPlayDataArchiveWriter writer(rig.links(h));
        // The folder named in the path does not exist, so the archive cannot be created and the
        // save fails.
        QCOMPARE(writer.SaveDataLogFile(AppPath() + QStringLiteral("nowhere/p.qxjpz"), QString()),
                 TPlayDataArchiveWriter::kSaveFailed);
        // The error joins the program's message and the system's reason with a full-width colon.
        QCOMPARE(writer.LastError(),
                 QStringLiteral("データログファイルを作成できません：ファイルまたはフォルダが見つかりません"));
    }
};

QTEST_GUILESS_MAIN(TestPlayDataArchiveRoundTrip)
#include "test_play_data_archive_roundtrip.moc"
