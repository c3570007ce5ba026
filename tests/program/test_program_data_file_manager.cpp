// The data-file manager in the program, as a user works it: a new play on a model file, a
// generated play fed through the engine, saved through the save page, the play reset and loaded
// back through the load page; a broken archive chosen on the load page; an archive of the oldest
// generation picked on the data-only page and opened; and a play saved, the
// program closed and started again, and the last save resumed from the menu, its games log and
// text information showing what they showed at the save.
#include "capture/MachineConfigFile.h"
#include "capture/TForm_DataCapture.h"
#include "core/AppPaths.h"
#include "core/CaptureRecords.h"
#include "core/CaptureState.h"
#include "core/SharedTypes.h"
#include "core/ui/StartupProgress.h"
#include "core/ui/TDialog_MyDialog.h"
#include "historywindows/ui/TForm_GamesLog.h"
#include "historywindows/ui/TForm_TextInfomation.h"
#include "mainwindow/ui/TFPTextInfomation.h"
#include "mainwindow/ui/TForm_Main.h"
#include "playdata/ui/TFPDataLogFileSelect.h"
#include "playdata/ui/TForm_DataFileManager.h"
#include "tests/playdata/PlayDataTestPlay.h"
#include "tests/program/TProgramRig.h"
#include "tests/support/TSampleStreamBuilder.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace {

// The play's figures compared before a save and after the load. The defaulted == lets one QCOMPARE
// check all five fields, and toString below gives QTest the text to print on a mismatch.
struct TFigures {
    int games = 0;
    int totalGames = 0;
    int games1st = 0;
    int coinIn = 0;
    int coinOut = 0;
    bool operator==(const TFigures&) const = default;
};

// Reads the engine's global records (GamesLogDataCount, NowGamesStatus, NowCoinsStatus) rather
// than any window, so it reflects whatever the engine last counted.
TFigures Figures() {
    return {GamesLogDataCount, NowGamesStatus.Total_TotalGames, NowGamesStatus.NowGames_Games1st,
            NowCoinsStatus.TotalCoinIn, NowCoinsStatus.TotalCoinOut};
}

// QTest prints a failing QCOMPARE of TFigures through this overload and frees the qstrdup copy
// with delete[]. For example, it prints "games 121 total 121 1st 30 in 2 out 0".
char* toString(const TFigures& f) {
    return qstrdup(QStringLiteral("games %1 total %2 1st %3 in %4 out %5")
                       .arg(f.games)
                       .arg(f.totalGames)
                       .arg(f.games1st)
                       .arg(f.coinIn)
                       .arg(f.coinOut)
                       .toUtf8()
                       .constData());
}

// Drains the dialog requests recorded by the answer hook since the last take. A bare call clears
// earlier dialogs so that a step's own dialogs can be counted afterwards.
QList<TMsgDialogRequest> Dialogs() { return TDialog_MyDialog::answerHook().takeRequests(); }

// What the games log and the text information box and window show of the play.
struct TShownPlay {
    // Row count of the games log grid's model, not of painted rows.
    int gamesLogRows = 0;
    QStringList gamesLogStatus;
    QStringList textInfomationBox;
    QStringList textInfomationWindow;
    bool operator==(const TShownPlay&) const = default;
};

// Collects text as it stands on screen: the eight games log status labels in a fixed order, each
// value of the main window's text information rows, and the value labels of the text information
// window by index from 0 up to TextInfomationValueLabelCount.
TShownPlay Shown(const TProgram& program) {
    TShownPlay shown;
    const TForm_GamesLog& log = *program.Form_GamesLog;
    shown.gamesLogRows = log.Grid_GamesLog->model()->rowCount();
    for (const QLabel* label :
         {log.Label_AllStartGames_Value, log.Label_TotalGames_Value, log.Label_NowGames1st_Value,
          log.Label_NowGames2nd_Value, log.Label_TotalCoins_Value, log.Label_InGameInsertCoins_Caption_Value,
          log.Label_InGamePayoutCoinsFixed_Value, log.Label_BonusStatus_Value})
        shown.gamesLogStatus << label->text();
    for (const TInfoItem& row : program.Form_Main->Info_TextInfomation->Rows().InfoItem)
        shown.textInfomationBox << row.ValueText;
    for (int i = 0; i < TextInfomationValueLabelCount; ++i)
        shown.textInfomationWindow << program.Form_TextInfomation->ValueLabel(TTextInfomationValueLabel(i))->text();
    return shown;
}

// The multi-argument arg fills %2 to %4 in one pass, so a "%1" inside a label's joined text is
// left as it is.
char* toString(const TShownPlay& s) {
    return qstrdup(
        QStringLiteral("rows %1 | status %2 | box %3 | window %4")
            .arg(s.gamesLogRows)
            .arg(s.gamesLogStatus.join(u' '), s.textInfomationBox.join(u' '), s.textInfomationWindow.join(u' '))
            .toUtf8()
            .constData());
}

} // namespace

// Each test gets a fresh rig from init, with the model file test.xml written before the program
// starts, and drops it in cleanup.
class TestProgramDataFileManager : public QObject {
    Q_OBJECT

    std::unique_ptr<TProgramRig> m_rig;

    // Goes through m_rig->program on every call, so after a restart it reaches the new program's
    // windows, not the destroyed ones.
    TForm_DataFileManager& manager() { return *m_rig->program->Form_DataFileManager; }
    TForm_DataCapture& engine() { return *m_rig->program->Form_DataCapture; }

    // Used by init and again after program.reset() to stand for a restart of the program.
    void startProgram() {
        m_rig->create();
        CloseSplash();
    }

    // The menu opens the manager on its menu page.
    void openManager() {
        // Triggering the main window's menu action is the user's path into the manager; the checks
        // below require it to land on the menu page.
        m_rig->program->Form_Main->Action_File_ShowDataFileManager->trigger();
        QVERIFY(manager().isVisible());
        QCOMPARE(manager().TabControl_MainMenu->currentWidget(), manager().TabItem_MainMenu1_MainMenu);
    }

    // The start button stays disabled until a model file is named. The capture switch is turned
    // off before starting, and mrOk is queued for the dialog the start raises. The manager must
    // then be hidden, the model usable, and no load or save left in progress.
    void newPlay() {
        openManager();
        manager().Button_Menu_GoDataNew->click();
        QCOMPARE(manager().TabControl_MainMenu->currentWidget(), manager().TabItem_MainMenu2_DataNew);
        QVERIFY(!manager().Button_DataNew_GameStart->isEnabled());
        manager().Label_DataNew_MachineConfig_FolderName->setText(QStringLiteral("MachineConfig\\"));
        manager().Edit_DataNew_MachineConfig_FileName->setText(QStringLiteral("test.xml"));
        QVERIFY(manager().Button_DataNew_GameStart->isEnabled());
        manager().Switch_DataNew_StartDataCapture->setChecked(false);
        TDialog_MyDialog::answerHook().setNextAnswer(mrOk);
        manager().Button_DataNew_GameStart->click();
        QVERIFY(!manager().isVisible());
        QVERIFY(engine().DataCaptureMachineConfig.UsableMachineConfigFile);
        QVERIFY(!manager().NowDataLoadSaveing());
    }

    // Appends two coins and a wait after the generated games, then feeds the whole stream to the
    // engine at once.
    void feedPlay(int games) {
        TSampleStreamBuilder play;
        WriteGeneratedGames(play, games);
        play.insertCoins(2).wait(50);
        play.feedTo(engine());
    }

    // The save page opens on the GamesLog folder with a memo prefilled from the total games and
    // games1st figures. The typed name gets ".qxjpz" appended on disk, and a successful save
    // clears the engine's unsaved flag.
    void saveAs(const QString& name) {
        openManager();
        manager().Button_Menu_GoDataSave->click();
        QCOMPARE(manager().TabControl_MainMenu->currentWidget(), manager().TabItem_MainMenu4_DataSave);
        QCOMPARE(manager().Label_DataSave_DataLog_FolderName->text(), QStringLiteral("GamesLog\\"));
        QCOMPARE(manager().Edit_DataSave_DataLogFile_Memo->text(), QStringLiteral("総ゲーム数：%1 ボーナス間：%2 ")
                                                                       .arg(NowGamesStatus.Total_TotalGames)
                                                                       .arg(NowGamesStatus.NowGames_Games1st));
        manager().Edit_DataSave_DataLog_FileName->setText(name);
        TDialog_MyDialog::answerHook().setNextAnswer(mrOk);
        manager().Button_DataSave_SaveToFile->click();
        QVERIFY(!manager().isVisible());
        QVERIFY(QFile::exists(AppPath() + QStringLiteral("GamesLog/") + name + QStringLiteral(".qxjpz")));
        QVERIFY(!engine().UnsavedGamesDataLog);
    }

    // The load page: the model, the archive, the confirm page, then "決定".
    void loadThroughPage(const QString& archive) {
        openManager();
        manager().Button_Menu_GoDataLoad->click();
        QCOMPARE(manager().TabControl_MainMenu->currentWidget(), manager().TabItem_MainMenu3_DataLoad);
        QCOMPARE(manager().Button_DataLoad_NextActionButton->text(), QStringLiteral("次へ"));
        manager().Label_DataLoad1_MachineConfig_FolderName->setText(QStringLiteral("MachineConfig\\"));
        manager().Edit_DataLoad1_MachineConfig_FileName->setText(QStringLiteral("test.xml"));
        manager().Button_DataLoad_NextActionButton->click();
        // Tab index 1 of the load pages is the archive step, reached only after the model step
        // accepted test.xml.
        QCOMPARE(manager().TabControl_DataLoad->currentIndex(), 1);
        manager().Label_DataLoad2_DataLog_FolderName->setText(QStringLiteral("GamesLog\\"));
        manager().Edit_DataLoad2_DataLog_FileName->setText(archive);
        manager().Button_DataLoad_NextActionButton->click();
        QCOMPARE(manager().TabControl_DataLoad->currentIndex(), 2);
        // The next button's caption changes on the last step, which shows the archive as folder
        // and file name joined, here "GamesLog\\play1.qxjpz".
        QCOMPARE(manager().Button_DataLoad_NextActionButton->text(), QStringLiteral("決定"));
        QCOMPARE(manager().Label_DataLoad3_DataLog_FileName->text(), QStringLiteral("GamesLog\\") + archive);
        // The capture switch is cleared before the final click so the load does not start capture.
        manager().Switch_DataLoad_StartDataCapture->setChecked(false);
        manager().Button_DataLoad_NextActionButton->click();
    }

private slots:
    // The hook is reset and enabled before the rig exists, so every dialog the program raises
    // takes a queued answer instead of blocking. The model file must exist before startProgram.
    void init() {
        TDialog_MyDialog::answerHook().reset();
        TDialog_MyDialog::answerHook().setEnabled(true);
        m_rig = std::make_unique<TProgramRig>();
        QVERIFY(SaveMachineConfigFile(AppPath() + QStringLiteral("MachineConfig/test.xml"), PlayDataTestModel(true)));
        startProgram();
    }
    // The rig goes first so that any dialogs raised while the program is torn down still meet the
    // hook's state from the test.
    void cleanup() {
        m_rig.reset();
        TDialog_MyDialog::answerHook().reset();
    }

    void aSavedPlayLoadsBackThroughTheLoadPage() {
        newPlay();
        feedPlay(120);
        const TFigures played = Figures();
        QVERIFY(played.games > 100);
        saveAs(QStringLiteral("play1"));
        // Clears the save's dialogs so that the count below holds only the load's dialogs.
        Dialogs();

        // After the reset the games log is empty, so equal figures after the load can only come
        // from the archive.
        engine().DataReset(false);
        QCOMPARE(GamesLogDataCount, 0);
        // mrOk answers the success dialog that the load raises.
        TDialog_MyDialog::answerHook().setNextAnswer(mrOk);
        loadThroughPage(QStringLiteral("play1.qxjpz"));
        QVERIFY(!manager().isVisible());
        QCOMPARE(Figures(), played);
        // The manager remembers the loaded archive as folder plus file name with a backslash
        // separator.
        QCOMPARE(manager().LastLoadGamesLogFile(), QStringLiteral("GamesLog\\play1.qxjpz"));
        const QList<TMsgDialogRequest> dialogs = Dialogs();
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs[0].caption, QStringLiteral("データログファイル読み込み成功"));

        // The save page starts on the archive just loaded.
        manager().Button_Menu_GoDataSave->click();
        // The save page is prefilled with the loaded archive's name, extension included, and can
        // save straight away.
        QCOMPARE(manager().Edit_DataSave_DataLog_FileName->text(), QStringLiteral("play1.qxjpz"));
        QVERIFY(manager().Button_DataSave_SaveToFile->isEnabled());
    }

    // A failed load must leave the fed play's figures, its unsaved flag and the manager's page as
    // they were, and must report an error dialog.
    void aBrokenArchiveLeavesThePlayAsItWasAndSaysWhy() {
        newPlay();
        feedPlay(60);
        const TFigures played = Figures();
        QFile bad(AppPath() + QStringLiteral("GamesLog/broken.qxjpz"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        // A short file that is not a valid archive, written under the GamesLog folder where the
        // load page looks.
        bad.write(QByteArray("PK\x03\x04 not really an archive", 30));
        bad.close();
        Dialogs();

        // The play is unsaved: the reset asks first.
        TDialog_MyDialog::answerHook().setNextAnswer(mrYes);
        // Answers are queued in order. The first, mrYes, goes to the reset's question and the
        // second, mrOk, to the error dialog.
        TDialog_MyDialog::answerHook().setNextAnswer(mrOk);
        loadThroughPage(QStringLiteral("broken.qxjpz"));
        // On failure the manager stays open and the loading layout is hidden, so the user can pick
        // another archive.
        QVERIFY(manager().isVisible());
        QCOMPARE(Figures(), played);
        QVERIFY(engine().UnsavedGamesDataLog);
        QVERIFY(!manager().NowDataLoadSaveing());
        QVERIFY(!manager().Layout_NowLoading->isVisible());
        const QList<TMsgDialogRequest> dialogs = Dialogs();
        QVERIFY(!dialogs.isEmpty());
        QCOMPARE(dialogs.last().type, int(mmdtError));
        QCOMPARE(dialogs.last().caption, QStringLiteral("データログファイル読み込み失敗"));
        // A failed load leaves no kept copy of the live play in AppSetting.
        QVERIFY(!QFile::exists(AppPath() + QStringLiteral("AppSetting/KeptLivePlay.qxjpz")));
    }

    // An archive of the oldest generation (its games log in one part, no memo) is listed by the
    // picker of the data-only page and opens.
    void anOldestGenerationArchiveIsPickedAndOpened() {
        // A play is started first so the data-only page has a model to load the archive into.
        newPlay();
        QVERIFY(QFile::copy(QStringLiteral(PC_TEST_DATA_DIR "/playdata/old_a5.qxjpz"),
                            AppPath() + QStringLiteral("GamesLog/oldest.qxjpz")));
        openManager();
        manager().Button_Menu_GoDataLoadOnly->click();
        QCOMPARE(manager().TabControl_MainMenu->currentWidget(), manager().TabItem_MainMenu6_DataLogLoadOnly);
        TFPDataLogFileSelect& picker = *manager().FPDataLogFileSelect_DataLogLoadOnly;
        const QAbstractItemModel* rows = picker.Grid_DataLogFile->model();
        // The picker lists only the copied archive. Column 0 shows its name without the extension,
        // and column 2 is empty because the archive has no memo.
        QCOMPARE(rows->rowCount(), 1);
        QCOMPARE(rows->index(0, 0).data().toString(), QStringLiteral("oldest"));
        QCOMPARE(rows->index(0, 2).data().toString(), QString());
        // Selecting the row fills the file name edit with the full name, extension included.
        picker.GridSelectCell(0);
        QCOMPARE(manager().Edit_DataLogLoadOnly1_DataLog_FileName->text(), QStringLiteral("oldest.qxjpz"));
        manager().Switch_DataLogLoadOnly_StartDataCapture->setChecked(false);
        Dialogs();
        TDialog_MyDialog::answerHook().setNextAnswer(mrOk);
        // The first click moves to the confirm tab (index 1), and the second one loads. mrOk is
        // queued for the success dialog.
        manager().Button_DataLogLoadOnly_NextActionButton->click();
        QCOMPARE(manager().TabControl_DataLogLoadOnly->currentIndex(), 1);
        manager().Button_DataLogLoadOnly_NextActionButton->click();
        QVERIFY(!manager().isVisible());
        // The archive holds 25 games, and all of them land in the games log.
        QCOMPARE(GamesLogDataCount, 25);
        const QList<TMsgDialogRequest> dialogs = Dialogs();
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs[0].caption, QStringLiteral("データログファイル読み込み成功"));
    }

    // The last save is remembered across a restart, but nothing is loaded at start-up until the
    // menu's last-save button is used.
    void aPlaySavedBeforeARestartResumesFromTheMenu() {
        newPlay();
        feedPlay(80);
        const TFigures played = Figures();
        saveAs(QStringLiteral("evening"));

        // The program closes and starts again: nothing is loaded at start-up.
        m_rig->program.reset();
        startProgram();
        QCOMPARE(GamesLogDataCount, 0);
        openManager();
        // The menu shows the last save's archive and model as folder plus file paths.
        QVERIFY(manager().Button_Menu_UseLastSaveData->isEnabled());
        QCOMPARE(manager().Label_Menu_DataLoad_LastSaveData_DataLogFile->text(),
                 QStringLiteral("GamesLog\\evening.qxjpz"));
        QCOMPARE(manager().Label_Menu_DataLoad_LastSaveData_MachineConfig->text(),
                 QStringLiteral("MachineConfig\\test.xml"));
        Dialogs();
        // mrYes goes to the question raised when the last save is used, and mrOk goes to the
        // load's result dialog.
        TDialog_MyDialog::answerHook().setNextAnswer(mrYes);
        TDialog_MyDialog::answerHook().setNextAnswer(mrOk);
        manager().Button_Menu_UseLastSaveData->click();
        QVERIFY(!manager().isVisible());
        QCOMPARE(Figures(), played);
        QVERIFY(engine().DataCaptureMachineConfig.UsableMachineConfigFile);
        // After resuming, the model is usable and the model-change button is enabled.
        QVERIFY(manager().Button_Menu_GoMachineConfigChange->isEnabled());
    }

    // The windows show the resumed play at once, before the next game: the games log its rows and
    // status panel, the text information box and window their totals and coin difference.
    void aResumedPlayShowsTheGamesLogAndTheTextInfomationAsSaved() {
        // 400 games so the games log fills 400 rows.
        newPlay();
        feedPlay(400);
        // Running both timers by hand makes the games log and the text information show the fed
        // play before the reading below.
        m_rig->program->Form_GamesLog->Timer1Timer();
        engine().Timer_TextInfomationRenewTimer();
        const TShownPlay saved = Shown(*m_rig->program);
        QCOMPARE(saved.gamesLogRows, 400);
        // Fewer than half of the box values are "0", which shows the play's figures actually
        // reached the box.
        QVERIFY(saved.textInfomationBox.count(QStringLiteral("0")) < saved.textInfomationBox.size() / 2);
        saveAs(QStringLiteral("night"));

        m_rig->program.reset();
        startProgram();
        // A freshly started program shows an empty games log.
        QCOMPARE(Shown(*m_rig->program).gamesLogRows, 0);
        openManager();
        Dialogs();
        TDialog_MyDialog::answerHook().setNextAnswer(mrYes);
        TDialog_MyDialog::answerHook().setNextAnswer(mrOk);
        manager().Button_Menu_UseLastSaveData->click();
        QVERIFY(!manager().isVisible());
        // The games log draws at its own tick; nothing else runs in between.
        m_rig->program->Form_GamesLog->Timer1Timer();
        QCOMPARE(Shown(*m_rig->program), saved);
    }

    // A data reset from the main window's menu clears the manager's memory of the last archive.
    void theMainWindowsDataResetForgetsTheLastArchive() {
        newPlay();
        feedPlay(10);
        saveAs(QStringLiteral("short"));
        QVERIFY(!manager().LastLoadGamesLogFile().isEmpty());
        // mrYes is queued for any question the reset asks, so the reset goes through.
        TDialog_MyDialog::answerHook().setNextAnswer(mrYes);
        m_rig->program->Form_Main->Action_DataCapture_DataReset->trigger();
        QVERIFY(manager().LastLoadGamesLogFile().isEmpty());
    }
};

// QTEST_MAIN builds the application object that the program's widgets need and runs each private
// slot with init and cleanup around it.
QTEST_MAIN(TestProgramDataFileManager)
#include "test_program_data_file_manager.moc"
