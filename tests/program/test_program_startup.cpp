// The program comes up and goes down as a whole: creation order, the splash, the first show and
// the close query.
#include "capture/TForm_DataCapture.h"
#include "core/AppStatusLine.h"
#include "core/TAppStatusHistory.h"
#include "core/ui/FormPlacement.h"
#include "core/ui/EditorDialogs.h"
#include "core/ui/StartupProgress.h"
#include "core/ui/TDialog_MyDialog.h"
#include "extras/ui/TForm_SubCounterSetting.h"
#include "layouteditor/ui/TFPLE_SettingPageBase.h"
#include "layouteditor/ui/TFPLE_SubFrameBase.h"
#include "layouteditor/ui/TForm_LayoutEditor.h"
#include "layouteditor/ui/TForm_SegImageSelect.h"
#include "mainwindow/ui/ILayoutLinks.h"
#include "mainwindow/ui/TForm_EnvironmentalSetting.h"
#include "mainwindow/ui/TForm_Help.h"
#include "mainwindow/ui/TForm_Main.h"
#include "mainwindow/ui/TForm_ProgramClose.h"
#include "modeleditor/ui/TForm_ConvertMachineConfig.h"
#include "modeleditor/ui/TForm_MachineConfigEditor.h"
#include "playdata/ui/TDialog_DataFolderRename.h"
#include "playdata/ui/TForm_DataExportCSV.h"
#include "playdata/ui/TForm_DataFileManager.h"
#include "program/TProgram.h"
#include "tests/program/TProgramRig.h"
#include "tests/support/TFakeFtdiDriver.h"
#include "tests/support/TTempAppPath.h"

#include <QAction>
#include <QApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>

namespace {
class TRecordingLayout : public ILayoutEditorLink, public ILayoutFileLink {
public:
    explicit TRecordingLayout(QStringList* trace) : m_trace(trace) {}
    void LayoutReset() override { *m_trace << QStringLiteral("default layout applied"); }
    void Action_File_LoadLayoutFile() override {}
    void SetWindowClientSizeBoxes(int, int) override {}
    void ShowLayoutEditor() override {}
    void ShowLayoutItemSwitch() override {}
    TLayoutFileResult LoadLayoutFromFile(const QString& file) override {
        *m_trace << QStringLiteral("layout file ") + file.section(QLatin1Char('/'), -1);
        return {};
    }
    TLayoutFileResult LoadAppDefaultLayout() override { return {}; }
    TLayoutFileResult SaveLayout(const QString&) override { return {}; }

private:
    QStringList* m_trace;
};

QByteArray SettingsDocument(const QString& layout, const QString& model, bool startCapture) {
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<EnvironmentalSetting>\r\n"
                          "  <LoadingOnStartup>\r\n"
                          "    <LoadingOnStartup Name=\"LayoutFile\">%1</LoadingOnStartup>\r\n"
                          "    <LoadingOnStartup Name=\"MachineConfig\">%2</LoadingOnStartup>\r\n"
                          "    <LoadingOnStartup Name=\"LoadWithStartDataCapture\">%3</LoadingOnStartup>\r\n"
                          "  </LoadingOnStartup>\r\n</EnvironmentalSetting>\r\n")
        .arg(layout, model, startCapture ? QStringLiteral("True") : QStringLiteral("False"))
        .toUtf8();
}
} // namespace

class TestProgramStartup : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { SetShiftKeyDownOverride(std::nullopt); }

    void windowsComeUpInOrderAndStepTheSplash() {
        TProgramRig rig;
        TProgram& program = rig.create();
        QCOMPARE(program.CreationOrder(), (QStringList{"TForm_Main",
                                                       "TForm_TextInfomation",
                                                       "TForm_ProgramClose",
                                                       "TForm_SoundUnit",
                                                       "TForm_BouLink_MessageSendLog",
                                                       "TForm_CoinPayoutLogIconSelect",
                                                       "TForm_SignalCheckGames",
                                                       "TForm_LayoutEditor",
                                                       "TForm_CoinChart",
                                                       "TForm_CoinChart_Setting",
                                                       "TForm_PlayMemo",
                                                       "TForm_MakeBackupData_Splash",
                                                       "TForm_ConvertMachineConfig",
                                                       "TForm_DataCapture",
                                                       "TCaptureDeviceControl",
                                                       "TForm_FT245RLDeviceTypeCheck",
                                                       "TForm_FT245RL",
                                                       "TForm_ComPortDataNoReceive",
                                                       "TForm_GamesLog",
                                                       "TForm_BonusLog",
                                                       "TForm_GamesLogSetting",
                                                       "TForm_BonusLogSetting",
                                                       "TForm_PayoutCount",
                                                       "TForm_PayoutCountSetting",
                                                       "TForm_SubCounter",
                                                       "TForm_SubCounterSetting",
                                                       "TForm_PinMonitor",
                                                       "TForm_PinStateChangeLog",
                                                       "TForm_VirtualBalance",
                                                       "TForm_VersionCheck",
                                                       "TForm_EnvironmentalSetting",
                                                       "TForm_DataFileManager",
                                                       "TForm_MachineConfigEditor",
                                                       "TForm_LayoutFileManager",
                                                       "TForm_LayoutItemSwitch",
                                                       "TForm_BouLink_Setting",
                                                       "TForm_ExSetting_CounterValueChange"}));
        // The main window, the about box, the CSV export, the coin chart window and its settings,
        // the memo window, the model-file converter, the engine, the device window, the games log and its settings, the
        // bonus log and its settings, the payout count window and its settings, the sub counters and their settings,
        // the pin monitor, the pin-state-change log, the virtual balance, the program settings, the data-file manager,
        // the model-definition editor, the layout editor, the digit-image picker, the layout file manager and the
        // speech link's settings step it; the about box, the CSV export and the picker, made on first use, step it
        // in their places all the same.
        QCOMPARE(StartupProgressCount(), 27);
        QVERIFY(!program.Form_Help && !program.Form_DataExportCSV && !program.Form_SegImageSelect);
        QVERIFY(SplashExists());
        QVERIFY(AppStatusHistory().entry(0).endsWith(QStringLiteral("プログラム起動")));
        CloseSplash();
    }

    // The windows that neither show at start-up nor take counting events are made where they are
    // first needed, bound as at start-up, and join the creation order then.
    void windowsMadeOnFirstUse_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("about box, from the help menu") << QStringLiteral("TForm_Help");
        QTest::newRow("CSV export, from the data-file manager") << QStringLiteral("TForm_DataExportCSV");
        QTest::newRow("digit-image picker, from a counter page") << QStringLiteral("TForm_SegImageSelect");
    }
    void windowsMadeOnFirstUse() {
        QFETCH(QString, window);
        TProgramRig rig;
        TProgram& program = rig.create();
        CloseSplash();
        program.Form_Main->show();
        const QStringList atStartup = program.CreationOrder();
        QWidget* made = nullptr;
        if (window == QLatin1String("TForm_Help")) {
            QVERIFY(!program.Form_Help);
            program.Form_Main->Action_Help_About->trigger();
            made = program.Form_Help;
            QVERIFY(made && made->isVisible());
        } else if (window == QLatin1String("TForm_DataExportCSV")) {
            QVERIFY(!program.Form_DataExportCSV);
            program.Form_DataFileManager->ShowDataExportCSV();
            made = program.Form_DataExportCSV;
            QVERIFY(made && made->isVisible());
        } else {
            QVERIFY(!program.Form_SegImageSelect);
            // What a counter page asks for when its picture button is pressed.
            made = Form_SegImageSelect();
            QCOMPARE(made, program.Form_SegImageSelect);
        }
        QVERIFY(made);
        QCOMPARE(program.CreationOrder(), atStartup + QStringList{window});
        // Needed again, the same window.
        if (window == QLatin1String("TForm_Help")) {
            program.Form_Main->Action_Help_About->trigger();
            QCOMPARE(program.Form_Help, made);
        } else if (window == QLatin1String("TForm_SegImageSelect")) {
            QCOMPARE(Form_SegImageSelect(), made);
        }
        QCOMPARE(program.CreationOrder().size(), atStartup.size() + 1);
    }

    // The editors' colour and font dialogs and the data-folder rename dialog are made when first
    // opened, not at start-up.
    void dialogsAreMadeOnFirstOpen() {
        const char* const dialogs[] = {"TDialog_ColorChoice", "TDialog_FontSelect", "TDialog_FontSelect_FontOnly",
                                       "TDialog_DataFolderRename"};
        const auto existing = [](const char* className) {
            int n = 0;
            for (QWidget* w : QApplication::topLevelWidgets())
                n += w->inherits(className) ? 1 : 0;
            return n;
        };
        // Those an earlier test of this run made go first.
        for (QWidget* w : QApplication::topLevelWidgets())
            for (const char* d : dialogs)
                if (w->inherits(d))
                    delete w;
        TProgramRig rig;
        rig.create();
        CloseSplash();
        for (const char* d : dialogs)
            QVERIFY2(existing(d) == 0, d);
        QVERIFY(Dialog_ColorChoice() && Dialog_FontSelect() && Dialog_FontSelect_FontOnly() && Dialog_DataFolderRename());
        for (const char* d : dialogs)
            QVERIFY2(existing(d) == 1, d);
    }

    // At shutdown each window takes its turn in reverse order of the fixed order, a window made
    // on first use at its place: the notice steps as often whether or not those were ever made.
    void shutdownStepsTheNoticeOnceForEveryWindowWithAShutdownStep_data() {
        QTest::addColumn<bool>("openEverything");
        QTest::newRow("windows made on first use never made") << false;
        QTest::newRow("windows made on first use made") << true;
    }
    void shutdownStepsTheNoticeOnceForEveryWindowWithAShutdownStep() {
        QFETCH(bool, openEverything);
        TProgramRig rig;
        TProgram& program = rig.create();
        CloseSplash();
        if (openEverything) {
            QVERIFY(program.HelpWindow() && program.DataExportCSVWindow() && program.SegImageSelectWindow());
            QCOMPARE(Form_SegImageSelect(), program.Form_SegImageSelect);
        }
        int steps = 0;
        connect(program.Form_ProgramClose->ProgressBar1, &QProgressBar::valueChanged, this, [&steps] { ++steps; });
        rig.program.reset();
        QCOMPARE(steps, 24);
        // The program is gone: a counter page asking for the picker now gets one of its own.
        TForm_SegImageSelect* plain = Form_SegImageSelect();
        QVERIFY(plain);
        delete plain;
    }

    void theToolsMenuOpensTheModelEditor() {
        TProgramRig rig;
        rig.app.writeFile(QStringLiteral("AppSetting/VersionCheck.data"),
                          "[VersionCheck]\r\nWebSite=https://maker.example.net\r\n");
        TProgram& program = rig.create();
        CloseSplash();
        TForm_MachineConfigEditor* editor = program.Form_MachineConfigEditor;
        QVERIFY(!editor->isVisible());
        program.Form_Main->Action_Tools_MachineConfigEditor->trigger();
        QVERIFY(editor->isVisible());
        QVERIFY(editor->Layout_FirstMessage->isVisible());
        // The uploader page lies on the configured web site.
        QList<QUrl> opened;
        editor->OpenUrl = [&](const QUrl& url) { opened << url; };
        editor->Action_Uploder_GoUploder->trigger();
        QCOMPARE(opened, QList<QUrl>{QUrl(QStringLiteral("https://maker.example.net/uploader/RWK-Next/"))});
        // The converter entry shows the program's one converter window, which writes into this editor.
        QVERIFY(editor->Action_Convert_ShowMachineConfigConvert->isEnabled());
        QVERIFY(!program.Form_ConvertMachineConfig->isVisible());
        editor->Action_Convert_ShowMachineConfigConvert->trigger();
        QVERIFY(program.Form_ConvertMachineConfig->isVisible());
        QCOMPARE(program.Form_ConvertMachineConfig->CurrentPage(), int(TForm_ConvertMachineConfig::P00));
    }

    // After start-up, with the main window up, the windows that build their pages at first use
    // have none yet: that is where the idle program's memory stays low. Their menus build them.
    void hiddenWindowsBuildTheirPagesWhenFirstUsed() {
        TProgramRig rig;
        TProgram& program = rig.create();
        program.Form_Main->show();
        QVERIFY(!program.Form_MachineConfigEditor->PagesBuilt());
        QVERIFY(!program.Form_ConvertMachineConfig->PagesBuilt());
        QVERIFY(!program.Form_SubCounterSetting->PagesBuilt());
        program.Form_Main->Action_Tools_SubCounterSetting->trigger();
        QVERIFY(program.Form_SubCounterSetting->isVisible());
        QVERIFY(program.Form_SubCounterSetting->PagesBuilt());
    }

    // The layout editor's pages and the tabs they choose, and the data-file manager's menu, are
    // not polished or laid out while their windows stay hidden (laying them out would measure
    // hundreds of captions at start-up, the bold ones loading a bold CJK face); shown, the editor
    // brings the chosen page forward with the tabs its page chose at creation.
    void hiddenPagesAreLaidOutWhenFirstShown() {
        TProgramRig rig;
        TProgram& program = rig.create();
        program.Form_Main->show();
        QCoreApplication::processEvents();
        const auto nothingPolishedIn = [](const QWidget* w) {
            const QList<QWidget*> inside = w->findChildren<QWidget*>();
            return std::none_of(inside.begin(), inside.end(),
                                [](const QWidget* c) { return c->testAttribute(Qt::WA_WState_Polished); });
        };
        TForm_LayoutEditor* editor = program.Form_LayoutEditor;
        for (TFPLE_SettingPageBase* page : editor->Pages())
            QVERIFY2(!page->isVisibleTo(editor) && !page->testAttribute(Qt::WA_WState_Polished),
                     qPrintable(page->objectName()));
        QVERIFY(nothingPolishedIn(program.Form_DataFileManager->TabItem_MainMenu1_MainMenu));

        editor->ShowLayoutEditor();
        TFPLE_SettingPageBase* first = editor->Pages().value(0);
        QVERIFY(first->isVisible());
        editor->TreeView_Menu->setCurrentItem(editor->TreeView_Menu->topLevelItem(3));
        TFPLE_SettingPageBase* bonus = editor->Pages().value(3);
        QVERIFY(bonus->isVisible());
        QCOMPARE(bonus->TabControl_Main->currentWidget(), bonus->Tab(QStringLiteral("TabItem01_LayerBasePanel")));
        // Once shown, a tab is chosen at once.
        bonus->ShowTab(QStringLiteral("TabItem_BonusCount_Bonus1"));
        QVERIFY(bonus->Tab(QStringLiteral("TabItem_BonusCount_Bonus1"))->isVisible());
    }

    void firstShowRunsInOrderAndClosesTheSplash() {
        TProgramRig rig;
        rig.app.writeFile(QStringLiteral("Layout/start.RWKT_Layout"), "layout");
        rig.app.writeFile(QStringLiteral("AppSetting/Environmental.Setting"),
                          SettingsDocument(QStringLiteral("start.RWKT_Layout"), QString(), false));
        QStringList trace;
        TRecordingLayout layout(&trace);
        rig.options.layoutEditor = &layout;
        rig.options.layoutFile = &layout;
        rig.options.trace = [&](const QString& step) { trace << step; };
        rig.options.versionCheck = [&] { trace << (SplashExists() ? "splash still up" : "splash closed"); };
        TProgram& program = rig.create();
        program.Form_Main->show();
        QCOMPARE(trace, (QStringList{"LayoutReset", "default layout applied", "LoadingOnStartup_LoadLayoutFile",
                                     "layout file start.RWKT_Layout", "LoadingOnStartup_LoadBouLinkSetting",
                                     "CloseSplash", "CheckAppNewVersionOnStarting", "splash closed",
                                     "LoadingOnStartup_LoadMachineConfigFile"}));
        // A second show runs no start-up step again.
        program.Form_Main->hide();
        program.Form_Main->show();
        QCOMPARE(trace.size(), 9);
    }

    void aStartupModelThatFailsStillClosesTheSplash() {
        TProgramRig rig;
        rig.app.writeFile(QStringLiteral("MachineConfig/broken.rwktmc"), "this is not a model");
        rig.app.writeFile(QStringLiteral("AppSetting/Environmental.Setting"),
                          SettingsDocument(QString(), QStringLiteral("broken.rwktmc"), true));
        TProgram& program = rig.create();
        program.Form_Main->show();
        QVERIFY(!SplashExists());
        QVERIFY(!program.Form_DataCapture->DataCaptureMachineConfig.UsableMachineConfigFile);
        QVERIFY(!program.Form_DataCapture->NowDataCaptureRunning());
        QVERIFY(AppStatusHistory().hint().contains(QStringLiteral("起動時機種定義ファイルを読み込めませんでした")));
        // Capture stays unavailable without a usable model.
        QVERIFY(!program.Form_Main->Action_DataCapture_Start->isEnabled());
    }

    void closeQuery() {
        TProgramRig rig;
        TProgram& program = rig.create();
        auto& hook = TDialog_MyDialog::answerHook();
        hook.takeRequests();
        // While the splash is up closing is refused, without a question.
        QVERIFY(!program.MainFormCloseQuery());
        QVERIFY(hook.takeRequests().isEmpty());
        CloseSplash();

        program.Form_DataCapture->UnsavedGamesDataLog = true;
        hook.setNextAnswer(mrNo);
        QVERIFY(!program.MainFormCloseQuery());
        const auto asked = hook.takeRequests();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].caption, QStringLiteral("プログラム終了の確認"));
        QCOMPARE(asked[0].text, QStringLiteral("ゲーム情報が保存されていませんが、プログラムを終了しますか？"));
        QVERIFY(!program.Form_ProgramClose->isVisible());

        program.Form_DataCapture->UnsavedGamesDataLog = false;
        hook.setNextAnswer(mrYes);
        QVERIFY(program.MainFormCloseQuery());
        QCOMPARE(hook.takeRequests()[0].text, QStringLiteral("プログラムを終了しますか？"));
        QVERIFY(program.Form_ProgramClose->isVisible());
    }

    void aBrokenPlacementDocumentIsStillSaidOnTheStatusLine() {
        TProgramRig rig;
        rig.app.writeFile(QStringLiteral("AppSetting/FormMain.Setting"), "<FormSetting_MainForm><Form>");
        SetShiftKeyDownOverride(false);
        rig.create();
        // The start of the status line must not wipe what the main window found meanwhile.
        QVERIFY(AppStatusHistory().hint().contains(
            QStringLiteral("メインフォームの位置情報(FormMain.Setting)が壊れているため、画面中央に表示します。")));
        QVERIFY(AppStatusHistory().hint().contains(QStringLiteral("プログラム起動")));
        CloseSplash();
    }

    void positionResetCentresTheMainWindow() {
        TProgramRig rig;
        TProgram& program = rig.create();
        CloseSplash();
        TForm_Main* main = program.Form_Main;
        main->move(3, 5);
        program.Form_EnvironmentalSetting->Button_FormPos_ResetAllFormPos->click();
        const QSize frame = main->frameGeometry().size();
        QCOMPARE(main->pos(), CalcCenteredFormPos(frame.width(), frame.height()));
    }

    void closingTheMainWindowEndsTheRunWhateverElseIsOpen() {
        TProgramRig rig;
        TProgram& program = rig.create();
        program.Form_Main->show();
        program.Form_EnvironmentalSetting->show();
        TDialog_MyDialog::answerHook().setNextAnswer(mrYes);
        QTimer::singleShot(0, program.Form_Main, &QWidget::close);
        // Reached only by a run that goes on after its main window has closed.
        QTimer hung;
        hung.setSingleShot(true);
        connect(&hung, &QTimer::timeout, this, [] { QCoreApplication::exit(1); });
        hung.start(10000);
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!program.Form_Main->isVisible());
        TDialog_MyDialog::answerHook().takeRequests();
    }
};

QTEST_MAIN(TestProgramStartup)
#include "test_program_startup.moc"
