// The data-file manager window as a user moves through it: each menu button opens its page, the
// inner pages step with "次へ" and decide with "決定", the confirm labels follow the choices, the
// resume button follows the last save, and a history entry's state decides whether it can load.
#include "core/AppPaths.h"
#include "playdata/DataFileManagerRules.h"
#include "playdata/DataLogSaveHistory.h"
#include "playdata/ui/TForm_DataFileManager.h"
#include "tests/support/TTempAppPath.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using ButtonOf = QPushButton* TForm_DataFileManager::*;
using PageOf = QWidget* TForm_DataFileManager::*;
// The two member-pointer types are registered so that a data row can name which button to click
// and which page should open.
Q_DECLARE_METATYPE(ButtonOf)
Q_DECLARE_METATYPE(PageOf)

class TestDataFileManagerWindow : public QObject {
    Q_OBJECT
private slots:
    // Seven rows, one for each menu button and the main-menu tab it should bring up.
    void menuButtonsOpenTheirPages_data() {
        QTest::addColumn<ButtonOf>("button");
        QTest::addColumn<PageOf>("page");
        QTest::newRow("new play") << &TForm_DataFileManager::Button_Menu_GoDataNew
                                  << &TForm_DataFileManager::TabItem_MainMenu2_DataNew;
        QTest::newRow("load") << &TForm_DataFileManager::Button_Menu_GoDataLoad
                              << &TForm_DataFileManager::TabItem_MainMenu3_DataLoad;
        QTest::newRow("save") << &TForm_DataFileManager::Button_Menu_GoDataSave
                              << &TForm_DataFileManager::TabItem_MainMenu4_DataSave;
        QTest::newRow("model change") << &TForm_DataFileManager::Button_Menu_GoMachineConfigChange
                                      << &TForm_DataFileManager::TabItem_MainMenu5_MachineConfigChange;
        QTest::newRow("data only") << &TForm_DataFileManager::Button_Menu_GoDataLoadOnly
                                   << &TForm_DataFileManager::TabItem_MainMenu6_DataLogLoadOnly;
        QTest::newRow("history") << &TForm_DataFileManager::Button_Menu_GoLoadFromSaveHistory
                                 << &TForm_DataFileManager::TabItem_MainMenu7_DataLogLoad_LoadFromSaveHistroy;
        QTest::newRow("recovery") << &TForm_DataFileManager::Button_Menu_GoDataBackupRebuild
                                  << &TForm_DataFileManager::TabItem_MainMenu8_DataBackupRebuild;
    }
    void menuButtonsOpenTheirPages() {
        QFETCH(ButtonOf, button);
        QFETCH(PageOf, page);
        TTempAppPath app;
        TForm_DataFileManager form;
        // Replaces the form's MachineConfigUsable callback with one that always returns true, so
        // no model file is needed for the pages to open.
        form.MachineConfigUsable = [] { return true; };
        form.ShowManagerMenu();
        // Buttons that start disabled are enabled as a load would enable them.
        (form.*button)->setEnabled(true);
        (form.*button)->click();
        QCOMPARE(form.TabControl_MainMenu->currentWidget(), form.*page);
        QVERIFY((form.*page)->isVisible());
        // Once a page is open, the menu tab is no longer visible.
        QVERIFY(!form.TabItem_MainMenu1_MainMenu->isVisible());
        // Every page's return button leads back to the menu.
        const QList<QPushButton*> buttons =
            (form.*page)->findChildren<QPushButton*>(QStringLiteral("Button_ReturnMenu"));
        // Each page must hold exactly one child named Button_ReturnMenu.
        QCOMPARE(buttons.size(), 1);
        buttons[0]->click();
        QCOMPARE(form.TabControl_MainMenu->currentWidget(), form.TabItem_MainMenu1_MainMenu);
    }

    void theLoadPagesStepAndDecide() {
        TTempAppPath app;
        TForm_DataFileManager form;
        form.ShowManagerMenu();
        form.Button_Menu_GoDataLoad->click();
        QCOMPARE(form.TabControl_DataLoad->currentIndex(), 0);
        QCOMPARE(form.Label_DataLoad3_MachineConfig_FileName->text(),
                 QStringLiteral("機種定義ファイルが指定されていません"));
        QCOMPARE(form.Label_DataLoad3_DataLog_FileName->text(),
                 QStringLiteral("データログファイルが指定されていません"));
        QCOMPARE(form.Button_DataLoad_NextActionButton->text(), QStringLiteral("次へ"));
        // Setting the folder label and file edit updates the confirm label at once, with no click.
        form.Label_DataLoad1_MachineConfig_FolderName->setText(QStringLiteral("MachineConfig\\a\\"));
        form.Edit_DataLoad1_MachineConfig_FileName->setText(QStringLiteral("m.xml"));
        QCOMPARE(form.Label_DataLoad3_MachineConfig_FileName->text(),
                 DataFileManagerRules::ConfirmModelText(QStringLiteral("MachineConfig\\a\\"), QStringLiteral("m.xml")));
        form.Button_DataLoad_NextActionButton->click();
        // After one click the second page is shown and the caption is still 次へ; only the third
        // page (index 2) shows 決定.
        QCOMPARE(form.Button_DataLoad_NextActionButton->text(), QStringLiteral("次へ"));
        form.Button_DataLoad_NextActionButton->click();
        QCOMPARE(form.TabControl_DataLoad->currentIndex(), 2);
        QCOMPARE(form.Button_DataLoad_NextActionButton->text(), QStringLiteral("決定"));
        // A click on a header goes back and the caption follows.
        form.TabControl_DataLoad->setCurrentIndex(0);
        QCOMPARE(form.Button_DataLoad_NextActionButton->text(), QStringLiteral("次へ"));

        form.ReturnToMainMenu();
        form.Button_Menu_GoDataLoadOnly->setEnabled(true);
        form.Button_Menu_GoDataLoadOnly->click();
        QCOMPARE(form.Label_DataLogLoadOnly2_DataLog_FileName->text(),
                 QStringLiteral("データログファイルが指定されていません"));
        // The data-only pages number two, so one click reaches the last page and the caption turns
        // to 決定.
        form.Button_DataLogLoadOnly_NextActionButton->click();
        QCOMPARE(form.TabControl_DataLogLoadOnly->currentIndex(), 1);
        QCOMPARE(form.Button_DataLogLoadOnly_NextActionButton->text(), QStringLiteral("決定"));
    }

    void theStartSwitchPresetsThePages() {
        // TTempAppPath keeps the setting written by the first form inside the temporary folder.
        TTempAppPath app;
        {
            // The inner scope destroys this form before the second one is created.
            TForm_DataFileManager form;
            QVERIFY(!form.Switch_DataLoadWithDataCaptureStart->isChecked());
            form.Switch_DataLoadWithDataCaptureStart->setChecked(true);
            // The form's workDataLoadWithDataCaptureStart follows the switch as soon as it is
            // checked.
            QVERIFY(form.workDataLoadWithDataCaptureStart);
        }
        // Kept at exit, read at the next creation.
        TForm_DataFileManager form;
        QVERIFY(form.Switch_DataLoadWithDataCaptureStart->isChecked());
        form.Button_Menu_GoDataNew->click();
        // The stored switch presets the start switches of both the new-play page and the load
        // page.
        QVERIFY(form.Switch_DataNew_StartDataCapture->isChecked());
        form.ReturnToMainMenu();
        form.Button_Menu_GoDataLoad->click();
        QVERIFY(form.Switch_DataLoad_StartDataCapture->isChecked());
    }

    void theResumeButtonFollowsTheLastSave_data() {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("archive");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("both there") << "MachineConfig\\m.xml"
                                    << "GamesLog\\p.qxjpz" << true;
        // Leading and trailing blanks are trimmed before the files are looked up, and the label
        // shows the trimmed archive name.
        QTest::newRow("blanks around") << "  MachineConfig\\m.xml "
                                       << " GamesLog\\p.qxjpz  " << true;
        QTest::newRow("archive gone") << "MachineConfig\\m.xml"
                                      << "GamesLog\\gone.qxjpz" << false;
        QTest::newRow("model gone") << "MachineConfig\\gone.xml"
                                    << "GamesLog\\p.qxjpz" << false;
        // With nothing saved, neither path exists and the button stays disabled.
        QTest::newRow("nothing saved") << ""
                                       << "" << false;
    }
    void theResumeButtonFollowsTheLastSave() {
        QFETCH(QString, model);
        QFETCH(QString, archive);
        QFETCH(bool, enabled);
        TTempAppPath app;
        app.writeFile("MachineConfig/m.xml", "x");
        app.writeFile("GamesLog/p.qxjpz", "x");
        // The last-save file is written before the form is created, so the form reads these paths
        // when its menu is shown.
        QVERIFY(DataFileManagerRules::WriteLastSaveFile(AppPath() + "AppSetting/DataLogFileManager.Setting",
                                                        {model, archive}));
        TForm_DataFileManager form;
        form.ShowManagerMenu();
        QCOMPARE(form.Button_Menu_UseLastSaveData->isEnabled(), enabled);
        QCOMPARE(form.Label_Menu_DataLoad_LastSaveData_DataLogFile->text(), archive.trimmed());
    }

    void aHistoryEntryLoadsOnlyWithBothFiles() {
        TTempAppPath app;
        app.writeFile("MachineConfig/m.xml", "x");
        app.writeFile("GamesLog/p.qxjpz", "x");
        DataLogSaveHistoryFile::TEntries history{};
        // The first entry names an archive that was never written.
        DataLogSaveHistoryFile::Add(history, "GamesLog\\gone.qxjpz", "MachineConfig\\m.xml");
        DataLogSaveHistoryFile::Add(history, "GamesLog\\p.qxjpz", "MachineConfig\\m.xml");
        QVERIFY(DataLogSaveHistoryFile::Save(AppPath() + "AppSetting/DataLogSaveHistory.Data", history));
        TForm_DataFileManager form;
        form.ShowManagerMenu();
        form.Button_Menu_GoLoadFromSaveHistory->click();
        // No entry is checked yet: the load button is off and the edit shows the not-specified
        // text.
        QVERIFY(!form.Button_LoadFromHistory_NextActionButton->isEnabled());
        QCOMPARE(form.Edit_LoadFromSaveHistory_UseDataLogFile_FileName->text(),
                 QStringLiteral("データログファイルが指定されていません。"));
        // Index 0 enables loading, so it is the entry with both files, the one added last. The
        // later Add therefore lands at index 0.
        form.DataLogSaveHistory_ItemCheck(0);
        QVERIFY(form.Button_LoadFromHistory_NextActionButton->isEnabled());
        // A check icon appears once a loadable entry is chosen.
        QVERIFY(!form.Image_LoadFromSaveHistory_LoadConfirm_DataLog_CheckIcon->pixmap().isNull());
        form.DataLogSaveHistory_ItemCheck(1);
        // Index 1 is the entry whose archive is missing, so loading is disabled again.
        QVERIFY(!form.Button_LoadFromHistory_NextActionButton->isEnabled());
        // The confirm labels copy the picker's edits.
        form.Edit_LoadFromSaveHistory_UseDataLogFile_FileName->setText(QStringLiteral("GamesLog\\p.qxjpz"));
        QCOMPARE(form.Label_LoadFromSaveHistory_LoadConfirm_DataLogFileName->text(),
                 QStringLiteral("GamesLog\\p.qxjpz"));
    }

    void theCautionPageLeadsToTheBackupList() {
        TTempAppPath app;
        TForm_DataFileManager form;
        form.ShowManagerMenu();
        form.Button_Menu_GoDataBackupRebuild->click();
        QCOMPARE(form.TabControl_DataBackupRebuild->currentIndex(), 0);
        QVERIFY(form.Memo_DataBackupRebuild->toPlainText().startsWith(QStringLiteral("＝取得データの復旧について＝")));
        // The memo holds 17 lines when split on newlines, beginning with its heading.
        QCOMPARE(form.Memo_DataBackupRebuild->toPlainText().split('\n').size(), 17);
        form.Button_DataBackupRebuild_Next1->click();
        QCOMPARE(form.TabControl_DataBackupRebuild->currentIndex(), 1);
    }

    // Not a check: each page as PNG under $PC_SCREENSHOT_DIR for a look.
    void screenshots() {
        const QString dir = qEnvironmentVariable("PC_SCREENSHOT_DIR");
        // With no directory set, the test is skipped rather than failed.
        if (dir.isEmpty())
            QSKIP("PC_SCREENSHOT_DIR not set");
        TTempAppPath app;
        TForm_DataFileManager form;
        form.MachineConfigUsable = [] { return true; };
        form.ShowManagerMenu();
        // A null button stands for the menu page itself.
        const QList<QPair<QString, QPushButton*>> pages = {
            {"1menu", nullptr},
            {"2new", form.Button_Menu_GoDataNew},
            {"3load", form.Button_Menu_GoDataLoad},
            {"4save", form.Button_Menu_GoDataSave},
            {"5change", form.Button_Menu_GoMachineConfigChange},
            {"6only", form.Button_Menu_GoDataLoadOnly},
            {"7history", form.Button_Menu_GoLoadFromSaveHistory},
            {"8rebuild", form.Button_Menu_GoDataBackupRebuild},
        };
        for (const auto& [name, button] : pages) {
            // Each page is reached from the menu, so every click starts from the same state.
            form.ReturnToMainMenu();
            if (button) {
                // Some menu buttons start disabled, so each is enabled before its click.
                button->setEnabled(true);
                button->click();
            }
            // The 20 ms wait lets the event loop run before the form is grabbed.
            QTest::qWait(20);
            form.grab().save(dir + "/manager_" + name + ".png");
        }
        // The load page's confirm tab (index 2) and the loading overlay are saved as two more
        // images.
        form.Button_Menu_GoDataLoad->click();
        form.TabControl_DataLoad->setCurrentIndex(2);
        form.grab().save(dir + "/manager_3load_confirm.png");
        form.ShowLoading(QStringLiteral("＝データログファイル読み込み＝"),
                         QStringLiteral("データログファイルの処理を行っています。"));
        form.grab().save(dir + "/manager_overlay.png");
    }
};

// QTEST_MAIN supplies main(). The .moc include is needed for the Q_OBJECT class in this .cpp.
QTEST_MAIN(TestDataFileManagerWindow)
#include "test_data_file_manager_window.moc"
