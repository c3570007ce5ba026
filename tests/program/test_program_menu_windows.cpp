// A window that a menu entry or a button opens comes back when the entry is chosen again while the
// window lies minimised: un-minimised, maximised still if it was before, raised and active. The
// entries are the running program's own, as the user chooses them.
#include "capture/TForm_DataCapture.h"
#include "capture/ui/TForm_FT245RL.h"
#include "core/AppStatusLine.h"
#include "core/ui/StartupProgress.h"
#include "core/ui/TDialog_MyDialog.h"
#include "extras/ui/TForm_SubCounter.h"
#include "extras/ui/TForm_SubCounterSetting.h"
#include "historywindows/ui/TForm_BonusLog.h"
#include "historywindows/ui/TForm_BonusLogSetting.h"
#include "historywindows/ui/TForm_CoinChart.h"
#include "historywindows/ui/TForm_CoinChart_Setting.h"
#include "historywindows/ui/TForm_GamesLog.h"
#include "historywindows/ui/TForm_GamesLogSetting.h"
#include "historywindows/ui/TForm_PayoutCount.h"
#include "historywindows/ui/TForm_PayoutCountSetting.h"
#include "layouteditor/ui/TForm_LayoutEditor.h"
#include "layouteditor/ui/TForm_LayoutItemSwitch.h"
#include "mainwindow/ui/TForm_Main.h"
#include "modeleditor/ui/TForm_ConvertMachineConfig.h"
#include "modeleditor/ui/TForm_MachineConfigEditor.h"
#include "playdata/ui/TForm_DataExportCSV.h"
#include "playdata/ui/TForm_DataFileManager.h"
#include "tests/program/TProgramRig.h"
#include "tests/support/TEngineHarness.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {
// A window, the entry that opens it, and what the entry needs before it can be chosen.
struct TMenuWindow {
    // Row name in the data table and the key FindMenuWindow matches on; it must be unique because
    // the lookup returns the first entry with that name.
    QString name;
    // Chooses the entry the way a user would, by trigger() on a QAction or click() on a button;
    // each test row calls it twice, once to open the window and once to bring it back.
    std::function<void(TProgram&)> choose;
    // Reads the program's pointer to the window after choose has run; the test fails the row if
    // that pointer is null.
    std::function<QWidget*(TProgram&)> window;
    // Empty by default; the test calls it only when it is set, and before the first choose.
    std::function<void(TProgram&)> prepare = {};
};

// A function-local static built on first call, so the data function and the test function share
// one list and FindMenuWindow can hand out pointers into it that stay valid for the whole run.
const QList<TMenuWindow>& MenuWindows() {
    static const QList<TMenuWindow> windows = {
        {QStringLiteral("layout editor"), [](TProgram& p) { p.Form_Main->Action_Tools_LayoutEditor->trigger(); },
         [](TProgram& p) -> QWidget* { return p.Form_LayoutEditor; }},
        {QStringLiteral("games log"), [](TProgram& p) { p.Form_Main->Action_ViewLog_ShowGamesLog->trigger(); },
         [](TProgram& p) -> QWidget* { return p.Form_GamesLog; }},
        {QStringLiteral("bonus log"), [](TProgram& p) { p.Form_Main->Action_ViewLog_ShowBonusLog->trigger(); },
         [](TProgram& p) -> QWidget* { return p.Form_BonusLog; }},
        {QStringLiteral("layout item switch"),
         [](TProgram& p) { p.Form_Main->Action_Tools_LayoutItemSwitch->trigger(); },
         [](TProgram& p) -> QWidget* { return p.Form_LayoutItemSwitch; }},
        {QStringLiteral("data-file manager"),
         [](TProgram& p) { p.Form_Main->Action_File_ShowDataFileManager->trigger(); },
         [](TProgram& p) -> QWidget* { return p.Form_DataFileManager; }},
        // No device to start on: the start asks which.
        {QStringLiteral("device selection"), [](TProgram& p) { p.Form_Main->Action_DataCapture_Start->trigger(); },
         [](TProgram& p) -> QWidget* { return p.Form_FT245RL; },
         [](TProgram& p) {
             // The start entry stays disabled without a usable model; applying one and refreshing
             // the menu enables it. A failing QVERIFY here returns only from this lambda, so the
             // test checks currentTestFailed after calling prepare.
             p.Form_DataCapture->ApplyMachineConfig(MakeTestMachineConfig(), QByteArrayLiteral("model"));
             RefreshDataCaptureMenu();
             QVERIFY(p.Form_Main->Action_DataCapture_Start->isEnabled());
         }},
        {QStringLiteral("games log settings"), [](TProgram& p) { p.Form_GamesLog->Action_ShowSetting->trigger(); },
         [](TProgram& p) -> QWidget* { return p.Form_GamesLogSetting; }},
        {QStringLiteral("bonus log settings"), [](TProgram& p) { p.Form_BonusLog->Action_ShowSetting->trigger(); },
         [](TProgram& p) -> QWidget* { return p.Form_BonusLogSetting; }},
        {QStringLiteral("coin chart settings"),
         [](TProgram& p) { p.Form_CoinChart->MenuItem_Setting_FormSetting->trigger(); },
         [](TProgram& p) -> QWidget* { return p.Form_CoinChart_Setting; }},
        {QStringLiteral("payout count settings"),
         [](TProgram& p) { p.Form_PayoutCount->MenuItem1_Sub_ShowSetting->trigger(); },
         [](TProgram& p) -> QWidget* { return p.Form_PayoutCountSetting; }},
        {QStringLiteral("sub counter, from its settings"),
         [](TProgram& p) { p.Form_SubCounterSetting->Action_ShowSubCounter->trigger(); },
         [](TProgram& p) -> QWidget* { return p.Form_SubCounter; }},
        {QStringLiteral("sub-counter settings, from the sub counter"),
         [](TProgram& p) { p.Form_SubCounter->Action_ShowSubCounterSetting->trigger(); },
         [](TProgram& p) -> QWidget* { return p.Form_SubCounterSetting; }},
        {QStringLiteral("CSV export, from the data-file manager"),
         [](TProgram& p) { p.Form_DataFileManager->Button_Menu_GoDataExportCSV->click(); },
         [](TProgram& p) -> QWidget* { return p.Form_DataExportCSV; }},
        {QStringLiteral("model converter, from the model editor"),
         [](TProgram& p) { p.Form_MachineConfigEditor->Action_Convert_ShowMachineConfigConvert->trigger(); },
         [](TProgram& p) -> QWidget* { return p.Form_ConvertMachineConfig; }},
    };
    // The same static list is returned on every call.
    return windows;
}

// Linear search by name; returns null for a name with no entry, which the test turns into a
// failure with QVERIFY(entry).
const TMenuWindow* FindMenuWindow(const QString& name) {
    for (const TMenuWindow& w : MenuWindows())
        if (w.name == name)
            return &w;
    return nullptr;
}
} // namespace

class TestProgramMenuWindows : public QObject {
    Q_OBJECT
private slots:
    // The answer hook is reset before and after each row so requests left by another row cannot
    // reach this row's final check that nothing was asked.
    void init() { TDialog_MyDialog::answerHook().reset(); }
    void cleanup() { TDialog_MyDialog::answerHook().reset(); }

    // Each entry gets one plain row named after it. The extra rows reuse entry names, so those
    // strings must match names in MenuWindows exactly or FindMenuWindow returns null.
    void theEntryBringsTheMinimisedWindowBack_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("maximised");
        QTest::addColumn<bool>("closed");
        for (const TMenuWindow& w : MenuWindows())
            QTest::newRow(qPrintable(w.name)) << w.name << false << false;
        // The windows a user can make as large as the screen come back as large.
        QTest::newRow("layout editor, maximised") << QStringLiteral("layout editor") << true << false;
        QTest::newRow("games log, maximised") << QStringLiteral("games log") << true << false;
        // Closed from the task bar while minimised, the window keeps that state while hidden.
        QTest::newRow("games log, closed while minimised") << QStringLiteral("games log") << false << true;
        QTest::newRow("layout editor, maximised, closed while minimised")
            << QStringLiteral("layout editor") << true << true;
    }
    void theEntryBringsTheMinimisedWindowBack() {
        QFETCH(QString, window);
        QFETCH(bool, maximised);
        QFETCH(bool, closed);
        // The name comes from the row's window column.
        const TMenuWindow* entry = FindMenuWindow(window);
        QVERIFY(entry);
        TProgramRig rig;
        TProgram& program = rig.create();
        CloseSplash();
        program.Form_Main->show();
        QVERIFY(QTest::qWaitForWindowExposed(program.Form_Main));
        // Only the device-selection entry sets prepare; the others go straight to the first
        // choose.
        if (entry->prepare)
            entry->prepare(program);
        // Stops the row before the first choose rather than choosing an entry that prepare could
        // not enable.
        if (QTest::currentTestFailed())
            return;

        entry->choose(program);
        QWidget* shown = entry->window(program);
        QVERIFY(shown);
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        // QTRY_VERIFY polls because the window system applies state changes asynchronously; a
        // plain QVERIFY could read the old state.
        if (maximised) {
            shown->showMaximized();
            QTRY_VERIFY(shown->windowState() & Qt::WindowMaximized);
        }
        shown->showMinimized();
        QTRY_VERIFY(shown->windowState() & Qt::WindowMinimized);
        // Closing hides the window while its state still carries the minimised flag, and the
        // maximised one too in the maximised rows.
        if (closed) {
            shown->close();
            QVERIFY(!shown->isVisible());
        }
        // The user works in the main window meanwhile.
        program.Form_Main->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), program.Form_Main);

        // Second choice of the same entry; the pointer comparison shows it reused the window
        // instead of making another.
        entry->choose(program);
        QCOMPARE(entry->window(program), shown);
        QVERIFY(shown->isVisible());
        QVERIFY(!(shown->windowState() & Qt::WindowMinimized));
        // A maximised row expects true and a plain row false, so coming back neither drops nor
        // adds maximisation.
        QCOMPARE(bool(shown->windowState() & Qt::WindowMaximized), maximised);
        QTRY_COMPARE(QApplication::activeWindow(), shown);
        // Nothing else was asked on the way.
        QVERIFY(TDialog_MyDialog::answerHook().takeRequests().isEmpty());
    }
};

// QTEST_MAIN supplies main() and runs every private slot, with the data rows for the data-driven
// one.
QTEST_MAIN(TestProgramMenuWindows)
#include "test_program_menu_windows.moc"
