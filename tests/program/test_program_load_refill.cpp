// A generated play of 20,000 games counted live by the program, saved through the data-file
// manager, the play reset and loaded back through its load page: the payout count tables, the
// coin-difference charts, the slump graph and the text information come back as the live count
// left them. The load replays the whole log into the windows in one pass; this holds it to the
// same result as the engine's game-by-game count.
#include "capture/MachineConfigFile.h"
#include "capture/TForm_DataCapture.h"
#include "core/AppPaths.h"
#include "core/CaptureState.h"
#include "core/SharedTypes.h"
#include "core/ui/StartupProgress.h"
#include "core/ui/TDialog_MyDialog.h"
#include "core/ui/TFrameDrawQueue.h"
#include "historywindows/TPayoutCountBook.h"
#include "historywindows/ui/TFPCoinChart.h"
#include "historywindows/ui/TFPPayoutCountCalcGrid.h"
#include "historywindows/ui/TForm_CoinChart.h"
#include "historywindows/ui/TForm_PayoutCount.h"
#include "historywindows/ui/TForm_TextInfomation.h"
#include "mainwindow/ui/TFPSlumpGraph.h"
#include "mainwindow/ui/TFPTextInfomation.h"
#include "mainwindow/ui/TForm_Main.h"
#include "playdata/ui/TForm_DataFileManager.h"
#include "tests/program/TProgramRig.h"
#include "tests/playdata/PlayDataTestPlay.h"
#include "tests/support/TSampleStreamBuilder.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {
// 20,000 games, enough to reach every payout count tab and both bonus lines of the charts.
constexpr int kGames = 20000;

// What the windows the load refills show.
struct TShown {
    // One table per payout count tab, taken from the window's book in tab order.
    QList<TPayoutCountTable> payoutTables;
    QList<QStringList> payoutTexts; // per tab: the four labels, then every cell
    // One series per coin chart line. The main window's chart and the chart window's chart are
    // kept apart so both can be checked.
    QList<TCoinChartSeries> mainChart;
    QList<TCoinChartSeries> windowChart;
    // The slump graph as drawn pixels, compared whole.
    QImage slumpGraph;
    QStringList textBox;
    QStringList textWindow;
};

// Flushes pending work before reading. The text information timer is ticked, queued events are
// processed, and the frame queue is drawn, so the live and loaded readings both see fully drawn
// windows.
TShown Shown(TProgram& program) {
    // The engine's one-second timer pushes its records to the text information window, and the
    // frame draws what waits for it.
    program.Form_DataCapture->Timer_TextInfomationRenewTimer();
    QCoreApplication::processEvents();
    TFrameDrawQueue::DrawAll();
    TShown s;
    TForm_PayoutCount& payout = *program.Form_PayoutCount;
    // Each tab's entry holds the four labels first, then each cell row by row.
    for (int t = 0; t < kPayoutCountTabCount; ++t) {
        s.payoutTables << payout.Book().Table(t);
        const TFPPayoutCountCalcGrid* grid = payout.Grid(t);
        QStringList texts{grid->Label_BaseGames_Value->text(), grid->Label_ModeGames_Value->text(),
                          grid->Label_ModeRatio_Value->text(), grid->Label_PayoutCountRatio_Value->text()};
        const QTableWidget* cells = grid->StringGrid_PayoutCount;
        for (int r = 0; r < cells->rowCount(); ++r)
            for (int c = 0; c < cells->columnCount(); ++c)
                texts << (cells->item(r, c) ? cells->item(r, c)->text() : QString());
        s.payoutTexts << texts;
    }
    const TForm_Main& main = *program.Form_Main;
    for (int line = 0; line < kCoinChartLineCount; ++line) {
        s.mainChart << main.Info_CoinChart->Model().Series(TCoinChartLine(line));
        s.windowChart << program.Form_CoinChart->FPCoinChart1->Model().Series(TCoinChartLine(line));
    }
    s.slumpGraph = main.Info_SlumpGraph->SlumpGraphImage();
    for (const TInfoItem& row : main.Info_TextInfomation->Rows().InfoItem)
        s.textBox << row.ValueText;
    for (int i = 0; i < TextInfomationValueLabelCount; ++i)
        s.textWindow << program.Form_TextInfomation->ValueLabel(TTextInfomationValueLabel(i))->text();
    return s;
}

// Two tables match when their three calc counts match and each of their kEntryCount payout entries
// compares equal.
bool SameTable(const TPayoutCountTable& a, const TPayoutCountTable& b) {
    if (a.CalcBaseGames != b.CalcBaseGames || a.CalcModeGames != b.CalcModeGames ||
        a.CalcPayoutGames != b.CalcPayoutGames)
        return false;
    for (int size = 0; size < TPayoutCountTable::kEntryCount; ++size)
        if (!(a.PayoutCount(size) == b.PayoutCount(size)))
            return false;
    return true;
}
} // namespace

// One test compares what the windows show after the live count with what they show after the same
// play is saved, reset and loaded back.
class TestProgramLoadRefill : public QObject {
    Q_OBJECT

    std::unique_ptr<TProgramRig> m_rig;
    TForm_DataFileManager& manager() { return *m_rig->program->Form_DataFileManager; }

private slots:
    // The answer hook is reset and enabled before the rig starts, and the model file is written
    // before create so the new-play page can use it.
    void init() {
        TDialog_MyDialog::answerHook().reset();
        TDialog_MyDialog::answerHook().setEnabled(true);
        m_rig = std::make_unique<TProgramRig>();
        QVERIFY(SaveMachineConfigFile(AppPath() + QStringLiteral("MachineConfig/test.xml"), PlayDataTestModel(true)));
        m_rig->create();
        CloseSplash();
    }
    void cleanup() {
        m_rig.reset();
        TDialog_MyDialog::answerHook().reset();
    }

    void aLoadedPlayShowsWhatTheLiveCountShowed() {
        TProgram& program = *m_rig->program;
        TForm_DataCapture& engine = *program.Form_DataCapture;

        // A new play on the model, counted live.
        manager().ShowManagerMenu();
        manager().Button_Menu_GoDataNew->click();
        manager().Label_DataNew_MachineConfig_FolderName->setText(QStringLiteral("MachineConfig\\"));
        manager().Edit_DataNew_MachineConfig_FileName->setText(QStringLiteral("test.xml"));
        manager().Switch_DataNew_StartDataCapture->setChecked(false);
        TDialog_MyDialog::answerHook().setNextAnswer(mrOk);
        manager().Button_DataNew_GameStart->click();
        QVERIFY(engine.DataCaptureMachineConfig.UsableMachineConfigFile);
        TSampleStreamBuilder play;
        WriteGeneratedGames(play, kGames);
        // The whole stream is fed at once, and the engine counts it game by game.
        play.feedTo(engine);
        QCOMPARE(GamesLogDataCount, kGames);
        const TShown live = Shown(program);
        // The play really reached every tab and both charts.
        QCOMPARE(live.payoutTables[pctAll].CalcBaseGames, kGames - 1);
        QVERIFY(live.payoutTables[pctBonus_BIG].CalcPayoutGames > 0);
        QVERIFY(live.payoutTables[pctBonus_REG].CalcPayoutGames > 0);
        // More than a third of the games put a point on the total coins line.
        QVERIFY(live.mainChart[cclTotalCoins].Count() > kGames / 3);
        QVERIFY(live.mainChart[cclBonus_BIG].Count() > 0);

        // Saved, reset, loaded back through the load page.
        manager().ShowManagerMenu();
        manager().Button_Menu_GoDataSave->click();
        manager().Edit_DataSave_DataLog_FileName->setText(QStringLiteral("play20k"));
        TDialog_MyDialog::answerHook().setNextAnswer(mrOk);
        manager().Button_DataSave_SaveToFile->click();
        QVERIFY(!engine.UnsavedGamesDataLog);
        // After the reset, the all tab reads 0 base games, so matching figures after the load come
        // from the load alone.
        engine.DataReset(false);
        QCOMPARE(Shown(program).payoutTables[pctAll].CalcBaseGames, 0);

        manager().ShowManagerMenu();
        manager().Button_Menu_GoDataLoad->click();
        manager().Label_DataLoad1_MachineConfig_FolderName->setText(QStringLiteral("MachineConfig\\"));
        manager().Edit_DataLoad1_MachineConfig_FileName->setText(QStringLiteral("test.xml"));
        manager().Button_DataLoad_NextActionButton->click();
        manager().Label_DataLoad2_DataLog_FolderName->setText(QStringLiteral("GamesLog\\"));
        // The archive is named with the extension that the save appended to "play20k".
        manager().Edit_DataLoad2_DataLog_FileName->setText(QStringLiteral("play20k.qxjpz"));
        manager().Button_DataLoad_NextActionButton->click();
        manager().Switch_DataLoad_StartDataCapture->setChecked(false);
        TDialog_MyDialog::answerHook().setNextAnswer(mrOk);
        // mrOk is queued for the load's result dialog. The manager must close, and all 20,000
        // games must be back.
        manager().Button_DataLoad_NextActionButton->click();
        QVERIFY(!manager().isVisible());
        QCOMPARE(GamesLogDataCount, kGames);
        const TShown loaded = Shown(program);

        // Each tab is compared by its table and by every label and cell text. A tab's index names
        // it in a failure.
        for (int t = 0; t < kPayoutCountTabCount; ++t) {
            QVERIFY2(SameTable(loaded.payoutTables[t], live.payoutTables[t]), qPrintable(QString::number(t)));
            QCOMPARE(loaded.payoutTexts[t], live.payoutTexts[t]);
        }
        for (int line = 0; line < kCoinChartLineCount; ++line) {
            QVERIFY2(loaded.mainChart[line] == live.mainChart[line], qPrintable(QString::number(line)));
            // The chart window copies the main window's chart.
            QVERIFY2(loaded.windowChart[line] == live.mainChart[line], qPrintable(QString::number(line)));
        }
        // The slump graph must match pixel for pixel, so the load must draw the same image the
        // live count drew.
        QCOMPARE(loaded.slumpGraph, live.slumpGraph);
        QCOMPARE(loaded.textBox, live.textBox);
        QCOMPARE(loaded.textWindow, live.textWindow);
    }
};

QTEST_MAIN(TestProgramLoadRefill)
#include "test_program_load_refill.moc"
