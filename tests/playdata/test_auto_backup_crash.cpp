// The crash the automatic backups are for, end to end: a program captures a generated play that
// the serial unit streams over a pseudo-terminal, backing up every fraction of a second, and is
// killed (SIGKILL) in the middle of the play. A play-data archive rebuilt from what it left in
// DataAutoBackup/ loads complete and holds every game counted up to its last backup, exactly as
// the same samples count.

#include "core/AppPaths.h"
#include "core/CaptureRecords.h"
#include "playdata/TAutoBackupRebuild.h"
#include "playdata/TDataBackupList.h"
#include "playdata/TPlayDataArchiveReader.h"
#include "tests/playdata/PlayDataTestPlay.h"
#include "tests/support/TTempAppPath.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTest>

#include <cstring>
#include <memory>
#include <vector>

namespace {
constexpr int kGames = 600;              // far more than are played before the kill
constexpr int kSamplesPerSecond = 30000; // about twenty games a second
constexpr int kBackupIntervalMs = 300;
constexpr int kBackupsBeforeKill = 4;
constexpr int kWaitMs = 60000; // bound of every wait; never reached when well

struct TReportedBackup {
    int slot = 0;
    int gamesLogCount = 0;
    int allStartGames = 0;
};
} // namespace

class TestAutoBackupCrash : public QObject {
    Q_OBJECT
private slots:
    void aKilledCaptureLeavesABackupOfEveryCountedGame() {
        TTempAppPath app;
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QStringLiteral(PC_CRASH_CHILD), {app.path(), QString::number(kBackupIntervalMs),
                                                     QString::number(kGames), QString::number(kSamplesPerSecond)});
        QVERIFY(child.waitForStarted(kWaitMs));

        QList<TReportedBackup> backups;
        QByteArray pending;
        const auto readLines = [&] {
            pending += child.readAllStandardOutput();
            qsizetype end;
            while ((end = pending.indexOf('\n')) >= 0) {
                const QList<QByteArray> words = pending.left(end).split(' ');
                pending.remove(0, end + 1);
                if (words.size() == 4 && words[0] == "backup")
                    backups.append({words[1].toInt(), words[2].toInt(), words[3].toInt()});
                else
                    QVERIFY2(words.value(0) == "started", words.join(' ').constData());
            }
        };
        const QDeadlineTimer deadline(kWaitMs);
        while (backups.size() < kBackupsBeforeKill && !deadline.hasExpired() && child.state() == QProcess::Running) {
            child.waitForReadyRead(200);
            readLines();
        }
        QCOMPARE(child.state(), QProcess::Running);
        QVERIFY(backups.size() >= kBackupsBeforeKill);
        child.kill(); // SIGKILL: nothing of the program runs after this
        QVERIFY(child.waitForFinished(kWaitMs));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        readLines();
        const TReportedBackup last = backups.last();
        // The kill came in the middle of the play.
        QVERIFY(last.allStartGames > 0 && last.allStartGames < kGames);
        QCOMPARE(backups[0].slot, 0);
        QCOMPARE(backups[1].slot, 1);

        // What the same samples count, game by game.
        std::vector<TGamesLogData_New_d1> expected;
        {
            TEngineHarness reference;
            reference.apply(PlayDataTestModel(true));
            WriteGeneratedGames(reference.play, kGames);
            reference.feed();
            expected.assign(GamesLogData, GamesLogData + GamesLogDataCount + 1);
        }

        // Rebuild every complete backup the program left and keep the newest play.
        TDataBackupList list;
        list.MakeBackupDataList();
        QVERIFY(list.Count() >= 1);
        int bestGames = -1;
        QString bestFile;
        for (const TDataBackupInfo& backup : list.Rows()) {
            TAutoBackupRebuild rebuild(nullptr, 2);
            QCOMPARE(rebuild.MakeDataLogFileFromAutoBackup(backup.DataFolderName), TAutoBackupRebuild::kWritten);
            TEngineHarness h;
            TArchiveRig rig;
            TPlayDataArchiveReader reader(rig.links(h));
            QCOMPARE(reader.LoadDataLogFile(rebuild.FileName()), TPlayDataArchiveReader::kLoadComplete);
            if (GamesLogDataCount > bestGames) {
                bestGames = GamesLogDataCount;
                bestFile = rebuild.FileName();
            }
        }

        TEngineHarness h;
        TArchiveRig rig;
        TPlayDataArchiveReader reader(rig.links(h));
        QCOMPARE(reader.LoadDataLogFile(bestFile), TPlayDataArchiveReader::kLoadComplete);
        QVERIFY(GamesLogDataCount >= last.gamesLogCount);
        QVERIFY(NowGamesStatus.Total_AllStartGames >= last.allStartGames);
        // Every game closed before the backup's game in progress is as the samples count it (the
        // one before may still take a late payout, so it is left out).
        for (int i = 1; i + 2 <= GamesLogDataCount; ++i) {
            const TGamesLogData_New_d1& got = GamesLogData[i];
            const TGamesLogData_New_d1& want = expected[size_t(i)];
            QVERIFY2(std::memcmp(&got.GamesCount, &want.GamesCount, sizeof got.GamesCount) == 0 &&
                         std::memcmp(&got.CoinsCount_RealTime, &want.CoinsCount_RealTime,
                                     sizeof got.CoinsCount_RealTime) == 0 &&
                         std::memcmp(&got.CoinsCount_Fixed, &want.CoinsCount_Fixed, sizeof got.CoinsCount_Fixed) == 0 &&
                         std::memcmp(&got.BonusCount, &want.BonusCount, sizeof got.BonusCount) == 0,
                     qPrintable(QStringLiteral("game %1").arg(i)));
        }
        qInfo("%d backups reported before the kill, the last into slot %d at %d games (%d starts); the rebuilt "
              "play holds %d games (%d starts) of the %d the samples hold",
              int(backups.size()), last.slot, last.gamesLogCount, last.allStartGames, GamesLogDataCount,
              NowGamesStatus.Total_AllStartGames, int(expected.size()) - 1);
    }
};

QTEST_GUILESS_MAIN(TestAutoBackupCrash)
#include "test_auto_backup_crash.moc"
