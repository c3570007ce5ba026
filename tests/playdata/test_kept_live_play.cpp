// A play set aside before a load comes back whole when the load fails: logs, counters, the
// model in use and the unsaved mark.
#include "core/AppPaths.h"
#include "core/CaptureRecords.h"
#include "core/CaptureState.h"
#include "playdata/TKeptLivePlay.h"
#include "tests/playdata/PlayDataTestPlay.h"
#include "tests/support/TTempAppPath.h"

#include <QDir>
#include <QFile>
#include <QTest>

class TestKeptLivePlay : public QObject {
    Q_OBJECT
private slots:
    // Sets aside 120 generated games played on one model, clears them and loads a second model,
    // then restores and checks that the games count, the counters, the model name and the unsaved
    // mark come back.
    void aKeptPlayComesBackAfterAnotherModelAndAReset() {
        TTempAppPath app;
        TEngineHarness h;
        TXMLMachineConfigSetting model = PlayDataTestModel(true);
        model.MachineName = QStringLiteral("前の機種");
        QVERIFY(h.apply(model));
        PlayGeneratedGames(h, 120);
        // The unsaved mark is set by hand so its return after the reset is checked against a known
        // true value.
        h.engine->UnsavedGamesDataLog = true;
        const int games = GamesLogDataCount;
        const TGamesValue status = NowGamesStatus;
        QVERIFY(games > 100);

        TArchiveRig rig;
        TKeptLivePlay kept(rig.links(h));
        QString why;
        QVERIFY2(kept.Keep(&why), qPrintable(why));
        QVERIFY(QFile::exists(AppPath() + "AppSetting/KeptLivePlay.qxjpz"));

        h.engine->DataReset(false);
        TXMLMachineConfigSetting other = MakeTestMachineConfig();
        other.MachineName = QStringLiteral("次の機種");
        QVERIFY(h.apply(other));
        // A zero count proves that the reset and the model switch cleared the live games before
        // the restore, so the later equality cannot come from leftover state.
        QCOMPARE(GamesLogDataCount, 0);

        QVERIFY(kept.Restore());
        QCOMPARE(GamesLogDataCount, games);
        QCOMPARE(NowGamesStatus.Total_TotalGames, status.Total_TotalGames);
        QCOMPARE(NowGamesStatus.NowGames_Games1st, status.NowGames_Games1st);
        QCOMPARE(h.engine->DataCaptureMachineConfig.MachineName, QStringLiteral("前の機種"));
        QVERIFY(h.engine->UnsavedGamesDataLog);
        QVERIFY(!kept.isKept());
        // A successful restore consumes the copy: nothing is held any more and the file on disk is
        // gone.
        QVERIFY(!QFile::exists(AppPath() + "AppSetting/KeptLivePlay.qxjpz"));
    }

    void aCopyThatCannotBeWrittenIsSaid() {
        TTempAppPath app;
        TEngineHarness h;
        QVERIFY(QDir(AppPath() + "AppSetting").removeRecursively());
        // A file where the folder should be: nothing can be written below it.
        app.writeFile("AppSetting", "x");
        TArchiveRig rig;
        TKeptLivePlay kept(rig.links(h));
        QString why;
        QVERIFY(!kept.Keep(&why));
        QVERIFY(!why.isEmpty());
        QVERIFY(!kept.isKept());
        // After a failed Keep nothing is held, so Restore has nothing to bring back and returns
        // false.
        QVERIFY(!kept.Restore());
    }
};

QTEST_GUILESS_MAIN(TestKeptLivePlay)
#include "test_kept_live_play.moc"
