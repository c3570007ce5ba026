// The capture tools and the CSV export in the running program: the engine's calls reach the real
// windows during a generated play, the main window's menus open them, and the virtual balance keeps
// its settings from one run to the next.
#include "capture/TForm_DataCapture.h"
#include "capture/ui/TForm_ExSetting_CounterValueChange.h"
#include "capture/ui/TForm_SignalCheckGames.h"
#include "capture/ui/TForm_VirtualBalance.h"
#include "core/CaptureRecords.h"
#include "core/CaptureState.h"
#include "core/ui/StartupProgress.h"
#include "core/ui/TDialog_MyDialog.h"
#include "core/ui/TFileDialogs.h"
#include "extras/ui/TFPSubCounter.h"
#include "extras/ui/TFPSubCounter_Setting.h"
#include "extras/ui/TForm_SubCounter.h"
#include "extras/ui/TForm_SubCounterSetting.h"
#include "extras/ui/TSubCounterArchiveParts.h"
#include "layouteditor/ui/TForm_LayoutEditor.h"
#include "layouteditor/ui/TForm_LayoutItemSwitch.h"
#include "layoutfile/ui/TForm_LayoutFileManager.h"
#include "mainwindow/ui/TFPCaptionLabel.h"
#include "mainwindow/ui/TFPCounter.h"
#include "mainwindow/ui/TFPLayerBasePanel.h"
#include "mainwindow/ui/TForm_Main.h"
#include "playdata/ui/TForm_DataExportCSV.h"
#include "playdata/ui/TForm_DataFileManager.h"
#include "program/TProgram.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TEngineHarness.h"
#include "tests/support/TFakeFtdiDriver.h"
#include "tests/support/TStrictCsvReader.h"
#include "tests/support/TTempAppPath.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

namespace {
// The program over a temporary folder, shown, with a model and a generated play fed through its engine.
struct TToolsProgram {
    // Declared first, so the temporary folder is made before the program and destroyed after it;
    // file paths are built by appending names straight onto path().
    TTempAppPath app;
    // The program keeps this driver's address through its options, so the driver is declared
    // before the program and outlives it.
    TFakeFtdiDriver driver;
    std::unique_ptr<TProgram> program;
    // A member rather than a local, so the watchdog test can add games to the same builder after
    // playSome and feed it again.
    TSampleStreamBuilder play;

    TToolsProgram() {
        // Clearing both hooks before the program exists keeps answers queued by an earlier test
        // from answering this program's dialogs.
        TDialog_MyDialog::answerHook().reset();
        TFileDialogs::answerHook().reset();
        TProgram::TOptions options;
        options.ftdiDriver = &driver;
        program = std::make_unique<TProgram>(options);
        program->Create();
        program->Form_Main->show();
        // Applied before any play is fed, so every generated game is read under the test machine's
        // settings.
        program->Form_DataCapture->ApplyMachineConfig(MakeTestMachineConfig(), QByteArrayLiteral("model"));
    }
    ~TToolsProgram() {
        // The program goes first, while the hooks still hold whatever it might ask during
        // shutdown; only then are the hooks emptied for the next test.
        program.reset();
        TDialog_MyDialog::answerHook().reset();
        TFileDialogs::answerHook().reset();
    }
    // A play with a BIG: 30 games of 3, the BIG's 6 paying 15 each.
    void playSome() {
        // Trace of the coin difference: twelve games of 3 reach -36, the BIG's first bet reaches
        // -39, six games of +12 reach +36, and twelve more of 3 end at 0, with 90 in and 90 out.
        play.games(12, 3, 0).lampOn(PinBit::Pin3).games(6, 3, 15).lampOff(PinBit::Pin3).games(12, 3, 0);
        play.feedTo(*program->Form_DataCapture);
    }
    // Waiting for exposure makes the screenshot show the drawn window; every file name gets the
    // "program_" prefix.
    void save(QWidget* w, const char* name) {
        QVERIFY(QTest::qWaitForWindowExposed(w));
        SaveScreenshot(w, QStringLiteral("program_%1").arg(QLatin1String(name)));
    }
};
} // namespace

class TestProgramTools : public QObject {
    Q_OBJECT
private slots:
    void virtualBalanceFollowsThePlayAndOpensFromItsMenu() {
        TToolsProgram p;
        p.playSome();
        TForm_VirtualBalance* vb = p.program->Form_VirtualBalance;
        // The balance takes its totals from the global coin status the engine filled, not from a
        // count of its own.
        QCOMPARE(vb->Balance().workTotalCoinIn, NowCoinsStatus.TotalCoinIn);
        QCOMPARE(vb->Balance().workTotalCoinOut, NowCoinsStatus.TotalCoinOut);
        // The lowest difference, -39 (before the BIG's first payout), needed one lending.
        QCOMPARE(NowCoinsStatus.Result_CoinsLowestCount, -39);
        // At the default lending rate, the single lending shows as 1000 of additional investment.
        QCOMPARE(vb->Balance().workAdditionaInvestment, 1000);
        // The balance follows the play while hidden; only the menu shows it.
        QVERIFY(!vb->isVisible());
        p.program->Form_Main->Action_Tools_VirtualBalance->trigger();
        QVERIFY(vb->isVisible());
        // The expected label is formatted by the same CoinsText helper, so the check does not
        // depend on the text format.
        QCOMPARE(vb->Label_Machine_TotalCoinOut->text(), TVirtualBalance::CoinsText(NowCoinsStatus.TotalCoinOut));
        p.save(vb, "virtual_balance");

        // The menu's data reset recomputes it from the emptied totals.
        TDialog_MyDialog::answerHook().setNextAnswer(mrYes);
        // The reset asks for confirmation first; the queued yes answers it.
        p.program->Form_Main->Action_DataCapture_DataReset->trigger();
        QCOMPARE(vb->Balance().workTotalCoinIn, 0);
        // With the totals emptied, the investment label reads zero in yen.
        QCOMPARE(vb->Label_HaveCoins_Investment->text(), QStringLiteral("0円"));
    }

    // Two programs run one after the other over the same folder and driver; the first is in its
    // own scope, so its destructor runs before the second is created.
    void virtualBalanceRatesComeBackInTheNextRun() {
        TTempAppPath app;
        TFakeFtdiDriver driver;
        TProgram::TOptions options;
        options.ftdiDriver = &driver;
        {
            TProgram program(options);
            program.Create();
            CloseSplash();
            // The indexes are arbitrary non-default choices; the second run must bring back these
            // exact ones.
            program.Form_VirtualBalance->PopupBox_LendingRate->setCurrentIndex(3);
            program.Form_VirtualBalance->ComboBox_ExchangePrize_ExchangeRate->setCurrentIndex(5);
        }
        TProgram program(options);
        program.Create();
        CloseSplash();
        QCOMPARE(program.Form_VirtualBalance->PopupBox_LendingRate->currentIndex(), 3);
        // The exchange rate is checked by its text, which ties index 5 to that entry of the list.
        QCOMPARE(program.Form_VirtualBalance->ComboBox_ExchangePrize_ExchangeRate->currentText(),
                 QStringLiteral("11枚交換"));
    }

    void counterCorrectionFromTheExtraMenuReachesTheMainWindow() {
        TToolsProgram p;
        p.playSome();
        TForm_ExSetting_CounterValueChange* c = p.program->Form_ExSetting_CounterValueChange;
        p.program->Form_Main->Action_Help_ExMenu_CounterValueChange->trigger();
        QVERIFY(c->isVisible());
        // On opening, the window is filled from the current global counts: all games started, and
        // one BIG from playSome.
        QCOMPARE(c->Edit_GamesAllStart->text(), QString::number(NowGamesStatus.Total_AllStartGames));
        QCOMPARE(c->NumberBox_Bonus[0]->value(), 1);
        p.save(c, "counter_value_change");
        c->NumberBox_Bonus[0]->setValue(7);
        c->NumberBox_Games1st->setValue(4);
        // The change runs only with the window's own check code entered, followed by a yes to the
        // confirmation.
        c->Edit_CheckCode->setText(QString::number(c->ChangeCheckPass));
        TDialog_MyDialog::answerHook().setNextAnswer(mrYes);
        c->Button_ChangeValueExecute->click();
        // The execute button writes into the global bonus status, and the main window's counters
        // are redrawn from it at once.
        QCOMPARE(NowBonusStatus.BonusCount[0], 7);
        QCOMPARE(p.program->Form_Main->Counter_Bonus_Bonus1_Value->CounterTextValue(), QStringLiteral("7"));
        QCOMPARE(p.program->Form_Main->Counter_Games_NowGames1st->CounterTextValue(), QStringLiteral("4"));
    }

    void subCounterSettingsDriveTheCountersOfThePlay() {
        TToolsProgram p;
        TForm_SubCounterSetting* settings = p.program->Form_SubCounterSetting;
        QVERIFY(!settings->isVisible());
        // Two routes open the same settings window: the main window's menu and the sub-counter
        // window's own action.
        p.program->Form_Main->Action_Tools_SubCounterSetting->trigger();
        QVERIFY(settings->isVisible());
        settings->hide();
        p.program->Form_SubCounter->Action_ShowSubCounterSetting->trigger();
        QVERIFY(settings->isVisible());

        // Counter 1 counts the BIG's 15-coin payouts under its new name, on the main window too.
        TFPSubCounter_Setting* page = settings->SettingSub_SubCounter(0);
        page->Edit_CounterCaption->setText(QStringLiteral("15枚"));
        // The trigger-type enum value is used directly as the list index, so the list follows the
        // enum's order.
        page->PopupBox_TriggerType->setCurrentIndex(scttPayoutCount);
        // Index 14 selects a trigger of 15 coins, the list starting at 1.
        page->PopupBox_PayoutCount_TriggerValue->setCurrentIndex(14);
        // Writing the page applies it immediately; the main window's caption changes before any
        // play.
        page->Button_SettingWrite->click();
        QCOMPARE(p.program->Form_Main->CaptionLabel_SubCounter[0]->CaptionText(), QStringLiteral("15枚"));
        p.save(settings, "sub_counter_setting");
        p.playSome();
        // Each of the BIG's six games paid 15, so the counter reaches 6.
        QCOMPARE(p.program->Form_SubCounter->SubCounter(0)->ValueText(), QStringLiteral("6"));
        QCOMPARE(p.program->Form_Main->Counter_SubCounterValue[0]->CounterTextValue(), QStringLiteral("6"));

        // What the archive and the backups take from the program.
        QByteArray status;
        QVERIFY(p.program->SubCounterArchiveParts().SubCounterStatus_WriteToStream(status));
        // The stream opens with the UTF-8 byte-order mark, then counter 1's value as a CRLF-ended
        // key=value line.
        QVERIFY(status.startsWith("\xEF\xBB\xBFSubCounter1Value=6\r\n"));
    }

    // No main-window menu leads to the CSV export: the data-file manager opens it, first made then,
    // after the play; its public show is what the manager's button calls.
    void csvExportOfTheRunningProgram() {
        TToolsProgram p;
        p.playSome();
        // The CSV window is not created with the program; the null pointer shows it appears only
        // when the manager first asks for it.
        QVERIFY(!p.program->Form_DataExportCSV);
        p.program->Form_DataFileManager->ShowDataExportCSV();
        TForm_DataExportCSV* csv = p.program->Form_DataExportCSV;
        QVERIFY(csv && csv->isVisible());
        // Hidden and shown again through its own public show, the same call the manager's button
        // makes.
        csv->hide();
        csv->ShowDataExportCSV();
        QVERIFY(csv->isVisible());
        p.save(csv, "data_export_csv");
        // The file-dialog hook supplies the save path, so no dialog waits for a user.
        TFileDialogs::answerHook().setNextAnswer(p.app.path() + QStringLiteral("DataExport/bonus.csv"));
        QVERIFY(csv->DataExportCSV_BonusLog());
        QFile file(p.app.path() + QStringLiteral("DataExport/bonus.csv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        TStrictCsvReader reader;
        // The export is read as ANSI text by a strict parser; a parse error fails the test with
        // the reader's message.
        QVERIFY2(reader.parseAnsi(file.readAll()), qPrintable(reader.error()));
        // One BIG, started and ended with nothing between: one whole-bonus row.
        QCOMPARE(reader.rows().size(), 2);
        // The bonus-column enum is offset by one, because the row's fields start one column past
        // it.
        QCOMPARE(reader.rows()[1][1 + bcSignalType], QStringLiteral("BIG"));
    }

    void watchdogWarnsDuringThePlay() {
        TToolsProgram p;
        p.playSome();
        TForm_SignalCheckGames* w = p.program->Form_SignalCheckGames;
        QDateTime now = QDateTime::currentDateTime();
        // Time is read through a replaceable function; the lambda returns a local the test moves
        // by hand.
        w->Now = [&now] { return now; };
        int beeps = 0;
        // The beep is replaced by a counter, so the warning is checked without the sound unit.
        w->PlayWarningSound = [&beeps] { ++beeps; };
        w->UpdateConfirmationEnabled = true;
        // Twenty is below the 25 the clock is moved later, so one timer tick finds the limit
        // passed.
        w->SetUpdateConfirmationInterval(20);
        w->SignalCheckStart();
        // The engine re-arms it at every game start.
        p.play.games(2, 3, 0);
        p.play.feedTo(*p.program->Form_DataCapture);
        now = now.addSecs(25);
        // The timer slot is called directly instead of waiting for a real timer.
        w->Timer_CheckGamesCountTimer();
        QVERIFY(w->isVisible());
        QCOMPARE(beeps, 1);
        p.save(w, "signal_check_games");
        // A single new game start is enough to close the warning.
        p.play.games(1, 3, 0);
        p.play.feedTo(*p.program->Form_DataCapture);
        QVERIFY(!w->isVisible());
        w->SignalCheckEnd();
    }
    // Both menus open the item show/hide window; what it hides is in the layout the program saves
    // and comes back with it.
    void itemSwitchWindowOpensFromBothMenusAndItsChangesAreSaved() {
        TToolsProgram p;
        TProgram& program = *p.program;
        TForm_LayoutItemSwitch* window = program.Form_LayoutItemSwitch;
        TFPCaptionLabel* caption = program.Form_Main->CaptionLabel_Bonus_Bonus1_Caption;
        QVERIFY(!window->isVisible());
        program.Form_Main->Action_Tools_LayoutItemSwitch->trigger();
        QVERIFY(window->isVisible());
        // Each switch is looked up by its object name.
        QCheckBox* bonus1 = window->ItemSwitch(QStringLiteral("Switch_Bonus_Bonus1_Value"));
        // On opening, every switch mirrors the current visibility of its item.
        QCOMPARE(bonus1->isChecked(), program.Form_Main->Counter_Bonus_Bonus1_Value->isVisible());
        QVERIFY(caption->isVisible());
        window->Switch_withCaption->setChecked(true);
        // Setting true and then false makes the box change state whatever it started at, since the
        // toggle fires only on a change.
        bonus1->setChecked(true);
        bonus1->setChecked(false);
        // With the caption option on, clearing the value's switch hides the caption as well.
        QVERIFY(!caption->isVisible());
        p.save(window, "layout_item_switch");
        window->close();
        QVERIFY(!window->isVisible());

        const QString file = p.app.path() + QStringLiteral("switched.RWKT_Layout");
        QVERIFY(program.Form_LayoutFileManager->SaveLayout(file));
        // Loading the default layout shows the caption again, which proves the hidden state below
        // comes from the saved file.
        QVERIFY(program.Form_LayoutFileManager->LoadAppDefaultLayout());
        QVERIFY(caption->isVisible());
        QVERIFY(program.Form_LayoutFileManager->LoadLayoutFromFile(file));
        QVERIFY(!caption->isVisible());

        // The editor's menu "表示切替" opens it too, with the switches read afresh; "名称も切替"
        // kept its state.
        QVERIFY(window->Switch_withCaption->isChecked());
        // Cleared so the later check does not depend on the caption option.
        window->Switch_withCaption->setChecked(false);
        // The panel is hidden directly on the main window, bypassing the switch window, to show
        // that it reads its switches afresh when the editor opens it.
        program.Form_Main->LayerBasePanel_Layer3_Bonus->setVisible(false);
        program.Form_LayoutEditor->Action_ItemView_ViewSwitch->trigger();
        QVERIFY(window->isVisible());
        QVERIFY(!window->ItemSwitch(QStringLiteral("Switch_Bonus_LayerBasePanel"))->isChecked());
    }
};

QTEST_MAIN(TestProgramTools)
#include "test_program_tools.moc"
