// A generated play with bonuses of every signal reaches the bonus log window of the running
// program through the engine: coloured rows, joined lanes of consecutive bonuses, a double click
// that lands on the bonus's game in the games log, and the CSV export writing the window's rows.
#include "capture/TForm_DataCapture.h"
#include "core/CaptureRecords.h"
#include "core/CaptureState.h"
#include "core/ui/StartupProgress.h"
#include "historywindows/BonusLogColumns.h"
#include "historywindows/BonusLogImages.h"
#include "historywindows/ui/TForm_BonusLog.h"
#include "historywindows/ui/TForm_BonusLogSetting.h"
#include "historywindows/ui/TForm_GamesLog.h"
#include "mainwindow/ui/TForm_Main.h"
#include "playdata/ui/TForm_DataExportCSV.h"
#include "program/TProgram.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TEngineHarness.h"
#include "tests/support/TFakeFtdiDriver.h"
#include "tests/support/TSampleStreamBuilder.h"
#include "tests/support/TTempAppPath.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

namespace {
// The test model, with the virtual OPT signal from payouts outside the other bonuses.
TXMLMachineConfigSetting EverySignalConfig() {
    TXMLMachineConfigSetting cfg = MakeTestMachineConfig();
    cfg.BonusCounter.CounterSetting[1].CounterContentTypeIndex = 4;  // REG
    cfg.BonusCounter.CounterSetting[2].CounterContentTypeIndex = 13; // CZ
    cfg.BonusPinUseExpertMode = true;
    cfg.BonusPinUseOPTDetect = true;
    cfg.BonusPinOPTDetectSetting = {true, true, true, 0, 0, 3, 3, 5, 2};
    return cfg;
}

// Two BIGs a game apart, a REG with an ART inside it, then OPT from paying games.
void PlayEverySignal(TSampleStreamBuilder& p) {
    p.games(3, 3, 0);
    p.lampOn(PinBit::Pin3).games(3, 3, 15).lampOff(PinBit::Pin3).game(3, 0);
    p.lampOn(PinBit::Pin3).games(3, 3, 15).lampOff(PinBit::Pin3).games(2, 3, 0);
    p.lampOn(PinBit::Pin4).games(2, 3, 15).lampOn(PinBit::Pin5).games(2, 3, 10);
    p.lampOff(PinBit::Pin5).games(1, 3, 15).lampOff(PinBit::Pin4).games(2, 3, 0);
    p.games(4, 3, 2).insertCoins(1).wait(50);
    p.wait(1200).games(5, 3, 0).insertCoins(1).wait(50).wait(1200).games(2, 3, 0);
}

QString Cell(TForm_BonusLog& log, int row, int tag) {
    QAbstractItemModel* model = log.Grid_RefineBonusLog->model();
    return model->data(model->index(row, tag)).toString();
}
} // namespace

class TestBonusLogPlay : public QObject {
    Q_OBJECT
private slots:
    void thePlayFillsTheBonusLog() {
        TTempAppPath app;
        TFakeFtdiDriver driver;
        TProgram::TOptions options;
        options.ftdiDriver = &driver;
        options.versionCheck = [] {};
        TProgram program(options);
        program.Create();
        CloseSplash();
        QVERIFY(program.CreationOrder().indexOf(QStringLiteral("TForm_BonusLog")) ==
                program.CreationOrder().indexOf(QStringLiteral("TForm_GamesLog")) + 1);
        QVERIFY(program.CreationOrder().indexOf(QStringLiteral("TForm_BonusLogSetting")) >
                program.CreationOrder().indexOf(QStringLiteral("TForm_BonusLog")));
        TForm_DataCapture& engine = *program.Form_DataCapture;
        TForm_BonusLog& log = *program.Form_BonusLog;
        TForm_GamesLog& games = *program.Form_GamesLog;
        QVERIFY(engine.ApplyMachineConfig(EverySignalConfig(), QByteArrayLiteral("model")));
        // The model load reached the settings window.
        QCOMPARE(program.Form_BonusLogSetting->Label_ShowBonusItem_BonusType[2]->text(), QStringLiteral("CZ"));
        QCOMPARE(program.Form_BonusLogSetting->Label_ShowBonusItem_CounterName[0]->text(), QStringLiteral("BIG"));

        // The main window's menu opens the window.
        program.Form_Main->Action_ViewLog_ShowBonusLog->trigger();
        QVERIFY(log.isVisible());
        QCOMPARE(log.Grid_RefineBonusLog->model()->rowCount(), 0);

        TSampleStreamBuilder play;
        PlayEverySignal(play);
        play.feedTo(engine);
        // The engine asked for a rebuild at every bonus start and end; the window's tick does it.
        QVERIFY(log.GridRenewFlag());
        log.Timer1Timer();
        games.Timer1Timer();
        const int rows = log.Grid_RefineBonusLog->model()->rowCount();
        QCOMPARE(rows, log.RefineBonusLogDataCount());
        Word seen = 0;
        QStringList kinds;
        for (int r = 0; r < rows; ++r) {
            seen |= log.RefineBonusLog()[r].SignalTypeFlag;
            kinds << Cell(log, r, BonusLogTag::SignalType);
        }
        QCOMPARE(int(seen), int(SignalBit::AnyBonus));
        QVERIFY2(kinds.contains(QStringLiteral("OPT")) && kinds.contains(QStringLiteral("ART")) &&
                     kinds.contains(QStringLiteral("REG終了")) && kinds.contains(QStringLiteral("REG開始")),
                 qPrintable(kinds.join(QLatin1Char(','))));

        // The two BIGs a game apart: their lanes join.
        const TBonusLogRows list{log.RefineBonusLogData(), rows};
        const TBonusLogCellSource source = TBonusLogCellSource::Live(&engine.DataCaptureMachineConfig, nullptr);
        int joins = 0;
        for (int r = 0; r + 1 < rows; ++r) {
            if (BonusLogConnectsDown(list, r, source, log.BonusConnectedLine())) {
                ++joins;
                QCOMPARE(int(log.RefineBonusLog()[r].SignalTypeFlag), int(SignalBit::BIG));
                QVERIFY(BonusLogSignalLanes(list, r, source, true).bottom & SignalBit::BIG);
                QVERIFY(BonusLogSignalLanes(list, r + 1, source, true).top & SignalBit::BIG);
            }
        }
        QCOMPARE(joins, 1);

        // The CSV export, made now, writes the window's own list.
        QCOMPARE(program.DataExportCSVWindow()->RefineBonusLogSource(), &log.RefineBonusLog());

        // Look at it as a user would.
        log.resize(900, 330);
        QVERIFY(QTest::qWaitForWindowExposed(&log));
        SaveScreenshot(&log, QStringLiteral("bonus_log_after_play"));
        log.Grid_RefineBonusLog->horizontalScrollBar()->setValue(
            log.Grid_RefineBonusLog->horizontalHeader()->sectionPosition(BonusLogTag::BonusName));
        SaveScreenshot(&log, QStringLiteral("bonus_log_after_play_lanes"));
        log.Grid_RefineBonusLog->horizontalScrollBar()->setValue(0);
        log.SetBonusTypeColor_BGColorMode(sgbtbgcmBonusDetail);
        log.Grid_RefineBonusLog->viewport()->repaint();
        SaveScreenshot(&log, QStringLiteral("bonus_log_after_play_detail"));
        log.SetBonusTypeColor_BGColorMode(sgbtbgcmBonusSignal);

        // A double click on the REG's end row lands on its game in the games log, which comes up.
        int regEnd = kinds.indexOf(QStringLiteral("REG終了"));
        QTableView* grid = log.Grid_RefineBonusLog;
        const QRect cell = grid->visualRect(grid->model()->index(regEnd, BonusLogTag::BonusName));
        // A real double click is a click followed by the double-click event; the view only reports
        // a double click on the item its press landed on.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        const int g = log.RefineBonusLog()[regEnd].GamesLog.GamesCount.Total_AllStartGames;
        QVERIFY(games.isVisible());
        const int selected = games.SelectedGridRow();
        QCOMPARE(selected, games.Grid_GamesLog->model()->rowCount() - g);
        QCOMPARE(games.Grid_GamesLog->model()->index(selected, 0).data().toString(), QString::number(g));
        QVERIFY(QTest::qWaitForWindowExposed(&games));
        SaveScreenshot(&games, QStringLiteral("games_log_after_bonus_double_click"));

        program.Form_BonusLogSetting->show();
        QVERIFY(QTest::qWaitForWindowExposed(program.Form_BonusLogSetting));
        const QStringList pages = {"header", "cell", "items"};
        for (int p = 0; p < 3; ++p) {
            program.Form_BonusLogSetting->TabControl_SettingBase->setCurrentIndex(p);
            SaveScreenshot(program.Form_BonusLogSetting, QStringLiteral("bonus_log_setting_%1").arg(pages[p]));
        }
        program.Form_BonusLogSetting->TabControl_SettingBase->setCurrentIndex(1);
        for (int mode : {1, 2}) {
            program.Form_BonusLogSetting->PopupBox_CellColor_BGColorMode->setCurrentIndex(mode);
            SaveScreenshot(program.Form_BonusLogSetting, QStringLiteral("bonus_log_setting_cell_%1").arg(mode));
        }
    }
};

QTEST_MAIN(TestBonusLogPlay)
#include "test_bonus_log_play.moc"
