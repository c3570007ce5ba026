// A generated play reaches the games log window of the running program through the engine:
// the window fills row by row, bonus games in their colours, bonus texts in the memos.
#include "capture/TForm_DataCapture.h"
#include "core/CaptureRecords.h"
#include "core/CaptureState.h"
#include "core/ui/StartupProgress.h"
#include "historywindows/ui/TForm_GamesLog.h"
#include "mainwindow/ui/TForm_Main.h"
#include "program/TProgram.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TEngineHarness.h"
#include "tests/support/TFakeFtdiDriver.h"
#include "tests/support/TSampleStreamBuilder.h"
#include "tests/support/TTempAppPath.h"

#include <QAbstractItemModel>
#include <QColor>
#include <QLabel>
#include <QTableView>
#include <QTest>

namespace {
QVariant Data(TForm_GamesLog& form, int row, int tag, int role = Qt::DisplayRole) {
    QAbstractItemModel* model = form.Grid_GamesLog->model();
    return model->data(model->index(row, tag), role);
}
int Rows(TForm_GamesLog& form) { return form.Grid_GamesLog->model()->rowCount(); }
} // namespace

class TestGamesLogPlay : public QObject {
    Q_OBJECT
private slots:
    void thePlayFillsTheGamesLog() {
        TTempAppPath app;
        TFakeFtdiDriver driver;
        TProgram::TOptions options;
        options.ftdiDriver = &driver;
        TProgram program(options);
        program.Create();
        CloseSplash();
        TForm_DataCapture& engine = *program.Form_DataCapture;
        TForm_GamesLog& log = *program.Form_GamesLog;
        QVERIFY(engine.ApplyMachineConfig(MakeTestMachineConfig(), QByteArrayLiteral("model")));

        // The main window's menu opens the window.
        program.Form_Main->Action_ViewLog_ShowGamesLog->trigger();
        QVERIFY(log.isVisible());

        // Game by game the rows grow at the window's tick.
        TSampleStreamBuilder play;
        for (int game = 1; game <= 4; ++game) {
            play.game(3, game == 2 ? 10 : 0);
            play.feedTo(engine);
            log.Timer1Timer();
            // The first coin-in opens game 1; each later one closes a game.
            QCOMPARE(log.NowAllStartGames(), game);
            QCOMPARE(Rows(log), game - 1);
        }
        // The engine reads the window's switches for its bonus texts.
        QVERIFY(log.BonusAddText.BonusAddText_BonusStart_AddItem_NowGames1st_Enabled);
        log.BonusAddText.BonusAddText_BonusStart_AddItem_NowGames1st_Enabled = false;
        // A BIG over three games paying 15 each, then REG for one, then quiet games.
        play.lampOn(PinBit::Pin3).games(3, 3, 15).lampOff(PinBit::Pin3).wait(1200);
        play.games(2, 3, 0);
        play.lampOn(PinBit::Pin4).game(3, 15).lampOff(PinBit::Pin4).wait(1200);
        play.games(3, 3, 1).game(3, 0);
        play.feedTo(engine);
        log.Timer1Timer();
        const int count = NowGamesStatus.Total_AllStartGames;
        QCOMPARE(log.NowAllStartGames(), count);
        QCOMPARE(Rows(log), count - 1);
        QCOMPARE(log.Label_AllStartGames_Value->text(), QString::number(count));

        // Row r is game count - 1 - r, with that game's own figures.
        for (int row = 0; row < Rows(log); ++row) {
            const int g = count - 1 - row;
            QCOMPARE(Data(log, row, 0).toString(), QString::number(g));
            QCOMPARE(Data(log, row, 13).toString(), QString::number(GamesLogData[g].CoinsCount_RealTime.TotalCoinIn));
        }
        // Bonus games are drawn in the signal colours, ordinary ones in the normal pair.
        int bigRows = 0, regRows = 0, memoRows = 0;
        for (int row = 0; row < Rows(log); ++row) {
            const QColor background = Data(log, row, 1, Qt::BackgroundRole).value<QColor>();
            if (background == QColor(0xFF, 0x00, 0x00)) {
                ++bigRows;
                QCOMPARE(Data(log, row, 4).toString(), QStringLiteral("BIG"));
            } else if (background == QColor(0x90, 0xEE, 0x90)) {
                ++regRows;
            } else {
                QCOMPARE(background, QColor(Qt::white));
            }
            if (!Data(log, row, 57).toString().isEmpty())
                ++memoRows;
        }
        QVERIFY(bigRows >= 2);
        QVERIFY(regRows >= 1);
        // The engine wrote its bonus texts into the memos, and the grid shows them.
        QVERIFY(memoRows >= 2);
        QStringList memos;
        for (int g : GamesMemo.usedIndexes())
            memos << GamesMemo[g];
        QVERIFY2(memos.join(QLatin1Char('|')).contains(QStringLiteral("BIG")), qPrintable(memos.join('|')));
        QVERIFY2(!memos.join(QLatin1Char('|')).contains(QStringLiteral("ボーナス間1")), qPrintable(memos.join('|')));

        // Look at it as a user would.
        log.resize(1093, 674);
        QVERIFY(QTest::qWaitForWindowExposed(&log));
        // The editor points at the game in progress, even after the grid took the focus.
        QCOMPARE(log.Label_GamesMemo_IndexNo_Value->text(), QString::number(count));
        SaveScreenshot(&log, QStringLiteral("games_log_after_play"));
        log.Grid_GamesLog->scrollTo(log.Grid_GamesLog->model()->index(0, 60));
        SaveScreenshot(&log, QStringLiteral("games_log_after_play_memos"));
    }
};

QTEST_MAIN(TestGamesLogPlay)
#include "test_games_log_play.moc"
