// The pin-state-change log window over its store, and the pin monitor window: its lamps, its
// forcing panel with the engine, and its settings document at creation and destruction.
#include "capture/TForm_DataCapture.h"
#include "capture/ui/TForm_PinMonitor.h"
#include "capture/ui/TForm_PinStateChangeLog.h"
#include "capture/ui/TPinMonitorLamp.h"
#include "core/AppStatusLine.h"
#include "core/TAppStatusHistory.h"
#include "core/TPinStateChangeLog.h"
#include "core/ui/TDialog_MyDialog.h"
#include "tests/support/TTempAppPath.h"

#include <QCheckBox>
#include <QColor>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

namespace {
// Reads a cell through the model rather than the view, optionally for a role other than display,
// such as the background colour.
QVariant Cell(QTableView* grid, int row, int column, int role = Qt::DisplayRole) {
    return grid->model()->data(grid->model()->index(row, column), role);
}

// Lines end in CRLF and the form entry marks it as not the first run. The caller's Setting lines
// are placed inside the Setting element.
QByteArray PinMonitorDocument(const QByteArray& settingKeys) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<FormSetting_PinMonitor>\r\n  <Form>\r\n"
           "    <Form Name=\"FirstTime\">False</Form>\r\n  </Form>\r\n  <Setting>\r\n" +
           settingKeys + "  </Setting>\r\n</FormSetting_PinMonitor>\r\n";
}
// The indentation and CRLF must match byte for byte what the form writes, because the destruction
// test searches the written file for concatenations of these lines.
QByteArray SettingKey(const char* name, const char* value) {
    return QByteArray("    <Setting Name=\"") + name + "\">" + value + "</Setting>\r\n";
}
QByteArray ReadFile(const QString& path) {
    QFile f(path);
    // An unopenable file reads as a fixed marker, so later searches or parses fail instead of
    // matching an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}
} // namespace

class TestPinWindows : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function, so answers or requests left by a previous test are dropped.
    void init() { TDialog_MyDialog::answerHook().reset(); }

    void logWindowAfterAReset() {
        TPinStateChangeLog store;
        // This entry goes in before the window exists. Creating the window empties the store, so
        // the count is 0 right after.
        store.Add(1, 1, 0x1001);
        TForm_PinStateChangeLog form(&store);
        QCOMPARE(form.windowTitle(), QStringLiteral("PIN状態変化ログ"));
        QCOMPARE(store.Count(), 0u); // the window starts with an empty log
        // Even an empty log is shown as page 1 of 1 with the first page's range.
        form.Timer1Timer();
        QCOMPARE(form.Grid_PinStateChangeLog_Newest100->model()->rowCount(), 0);
        QCOMPARE(form.Label_OldLog_PageIndex->text(), QStringLiteral("1/1"));
        QCOMPARE(form.Label_OldLog_ShowDataRange->text(), QStringLiteral("1～10000"));
        QCOMPARE(form.Grid_PinStateChangeLog_Newest100->model()->headerData(1, Qt::Horizontal),
                 QVariant(QStringLiteral("累計スタート数")));
    }

    void gridsFollowTheLog() {
        TPinStateChangeLog store;
        TForm_PinStateChangeLog form(&store);
        // 12345 entries. The first two values are i/10, and every tenth entry gets mask 0x1001
        // while the rest get 0x0001.
        for (int i = 1; i <= 12345; ++i)
            store.Add(i / 10, i / 10, Word(i % 10 == 0 ? 0x1001 : 0x0001));
        QTableView* newest = form.Grid_PinStateChangeLog_Newest100;
        QTableView* history = form.Grid_PinStateChange_OldLog;
        // Adding to the store does not redraw. The grids refresh only on a timer tick.
        QCOMPARE(newest->model()->rowCount(), 0); // drawn at the next tick
        form.Timer1Timer();
        // The newest grid shows the last 100 entries, newest first: row 0 is entry 12345 and row
        // 99 is 12345 - 99 = 12246.
        QCOMPARE(newest->model()->rowCount(), 100);
        QCOMPARE(Cell(newest, 0, 0).toInt(), 12345);
        QCOMPARE(Cell(newest, 99, 0).toInt(), 12246);
        QCOMPARE(Cell(newest, 0, 1).toInt(), 1234);
        // Row 5 is entry 12345 - 5 = 12340, a multiple of ten, so it carries mask 0x1001.
        QCOMPARE(Cell(newest, 5, 3).toString(), QStringLiteral("CoinIN (START)")); // slot 12340
        // The history grid pages 10000 entries oldest first, so 12345 entries make two pages.
        QCOMPARE(history->model()->rowCount(), 10000);
        QCOMPARE(form.Label_OldLog_PageIndex->text(), QStringLiteral("1/2"));

        // The last page holds 12345 - 10000 = 2345 rows, entries 10001 to 12345. Its range label
        // still spans the whole page, up to 20000.
        form.Button_OldLog_Last->click();
        QCOMPARE(form.Label_OldLog_PageIndex->text(), QStringLiteral("2/2"));
        QCOMPARE(form.Label_OldLog_ShowDataRange->text(), QStringLiteral("10001～20000"));
        QCOMPARE(history->model()->rowCount(), 2345);
        QCOMPARE(Cell(history, 0, 0).toInt(), 10001);
        QCOMPARE(Cell(history, 2344, 0).toInt(), 12345);
        form.Button_OldLog_Prev->click();
        QCOMPARE(form.Label_OldLog_PageIndex->text(), QStringLiteral("1/2"));
        QCOMPARE(Cell(history, 0, 0).toInt(), 1);

        // A payout of an older game logged late: a purple row.
        store.Add(1000, 1000, 0x0002);
        form.Timer1Timer();
        QCOMPARE(Cell(newest, 0, 0).toInt(), 12346);
        QCOMPARE(Cell(newest, 0, 0, Qt::BackgroundRole).value<QColor>().rgba(), 0xFFE6CCE6u);
        QCOMPARE(store.LastAllStartGames(), 1234);
    }

    void clearActionAsksFirst() {
        TPinStateChangeLog store;
        TForm_PinStateChangeLog form(&store);
        store.Add(1, 1, 0x1001);
        form.Timer1Timer();
        // A No leaves the log untouched. A Yes empties both the store and the grid at once,
        // without waiting for a tick.
        TDialog_MyDialog::answerHook().setNextAnswer(mrNo);
        form.Action_LogData_Clear->trigger();
        QCOMPARE(store.Count(), 1u);
        TDialog_MyDialog::answerHook().setNextAnswer(mrYes);
        form.Action_LogData_Clear->trigger();
        QCOMPARE(store.Count(), 0u);
        QCOMPARE(form.Grid_PinStateChangeLog_Newest100->model()->rowCount(), 0);
        // Both confirmations were recorded, in order, and they share the caption checked on the
        // first.
        const QList<TMsgDialogRequest> asked = TDialog_MyDialog::answerHook().takeRequests();
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked.at(0).caption, QStringLiteral("PIN状態変化ログのクリア"));
    }

    void monitorLampsAndTheCoinSignalIndicator() {
        TTempAppPath app;
        TForm_PinMonitor form;
        QList<TAlphaColor> indicator;
        // Collects every indicator colour in order, so the assertion also proves no extra colour
        // was sent.
        form.OnSignalCheckColor = [&](TAlphaColor c) { indicator << c; };
        form.SetSignalBitMask(PinBit::Pin3);
        // Two fixed-pin snapshots followed by two refresh ticks give exactly two indicator
        // colours, red and then white.
        form.ShowPinData_Fixed(PinBit::AllOff & ~PinBit::CoinOut);
        form.ShowPinData_Fixed(PinBit::AllOff);
        form.ShowPinData_Original(0xFF & ~PinBit::Pin5);
        form.Timer_PinStatusRefreshTimer();
        form.Timer_PinStatusRefreshTimer();
        QCOMPARE(indicator, (QList<TAlphaColor>{0xFFFF0000, 0xFFFFFFFF}));
        // Lamps of used pins that are off show white, while unused pins show grey.
        QCOMPARE(form.FixedLamp[1]->color(), 0xFFFFFFFFu);
        QCOMPARE(form.FixedLamp[2]->color(), 0xFFFFFFFFu); // used, off
        QCOMPARE(form.FixedLamp[3]->color(), 0xFFC0C0C0u); // not used
        // With Pin5's bit cleared in the original byte, OriginalLamp[4] is expected red.
        QCOMPARE(form.OriginalLamp[4]->color(), 0xFFFF0000u);
        // The lamp is also reachable by its object name, so that name must stay as it is.
        QCOMPARE(form.findChild<TPinMonitorLamp*>(QStringLiteral("Rectangle_PINEX_Original")), form.OriginalLamp[5]);
    }

    void forcingPanel() {
        TTempAppPath app;
        TForm_DataCapture engine;
        TForm_PinMonitor form(&engine);
        // The width is fixed. Disabling the panel must restore exactly the lamp-only height.
        QCOMPARE(form.width(), 377);
        const int lampOnly = form.height();
        form.ForcedChangeBonusSignalChangePanel_Enabled();
        QVERIFY(form.height() > lampOnly);
        QVERIFY(form.Rectangle_BonusSignalChange->isVisibleTo(&form));
        form.ForcedChangeBonusSignalChangePanel_Disabled();
        QCOMPARE(form.height(), lampOnly);

        // Arming REG with auto-clear after 2 games sets the engine's forced flag. While armed, the
        // switch is locked and the status shows the remaining games.
        form.Switch_BonusSignalChange_AutoClear[pmfREG]->setChecked(true);
        form.NumberBox_BonusSignalChange_AutoClear_ClearGame[pmfREG]->setValue(2);
        form.Rectangle_BonusSignalChange_ButtonBase[pmfREG]->click();
        QCOMPARE(engine.workBonusFlagForcedOn, SignalBit::REG);
        QCOMPARE(form.Rectangle_BonusSignalChange_ButtonBase[pmfREG]->text(), QStringLiteral("解除"));
        QVERIFY(!form.Switch_BonusSignalChange_AutoClear[pmfREG]->isEnabled());
        QCOMPARE(form.Label_BonusSignalChange_Status[pmfREG]->text(), QStringLiteral("自動解除2G後"));
        // BIG has no auto-clear, so its bit is ORed into the forced flags and its status shows it
        // is forced on without a countdown.
        form.Rectangle_BonusSignalChange_ButtonBase[pmfBIG]->click();
        QCOMPARE(engine.workBonusFlagForcedOn, Word(SignalBit::BIG | SignalBit::REG));
        QCOMPARE(form.Label_BonusSignalChange_Status[pmfBIG]->text(), QStringLiteral("強制ON中"));

        // Each countdown call takes one game off. At zero only REG's bit is cleared from the
        // engine, and its button, switch and status return to their idle state while BIG stays
        // forced.
        form.AutoClearCountDown();
        QCOMPARE(form.Label_BonusSignalChange_Status[pmfREG]->text(), QStringLiteral("自動解除1G後"));
        form.AutoClearCountDown();
        QCOMPARE(engine.workBonusFlagForcedOn, SignalBit::BIG);
        QCOMPARE(form.Rectangle_BonusSignalChange_ButtonBase[pmfREG]->text(), QStringLiteral("強制ON"));
        QVERIFY(form.Switch_BonusSignalChange_AutoClear[pmfREG]->isEnabled());
        QCOMPARE(form.Label_BonusSignalChange_Status[pmfREG]->text(), QStringLiteral("-------"));
    }

    // The document is read at creation, but a restart never keeps a forcing armed: the
    // switches go off and the counts back to 5. At destruction the counts are written as 5.
    void documentAtCreationAndDestruction() {
        TTempAppPath app;
        // The document arms BIG auto-clear with a count of 0, which makes it visible both that
        // creation ignores the armed state and how 0 is shown.
        const QString file = app.writeFile(
            "AppSetting/FormPinMonitor.Setting",
            PinMonitorDocument(SettingKey("AutoClearBIG", "True") + SettingKey("AutoClearBIGCount", "0")));
        // Built on the heap so that deleting it, which writes the document, happens at a chosen
        // point.
        auto* form = new TForm_PinMonitor;
        QVERIFY(!form->Switch_BonusSignalChange_AutoClear[pmfBIG]->isChecked());
        QCOMPARE(form->NumberBox_BonusSignalChange_AutoClear_ClearGame[pmfBIG]->value(), 5);

        // Read again (as a play-data load does): the count 0 shows as 1.
        QVERIFY(form->FormSettingStreamToDetail(ReadFile(file), false));
        QVERIFY(form->Switch_BonusSignalChange_AutoClear[pmfBIG]->isChecked());
        QCOMPARE(form->NumberBox_BonusSignalChange_AutoClear_ClearGame[pmfBIG]->value(), 1);

        form->Switch_BonusSignalChange_AutoClear[pmfBIG]->setChecked(false);
        form->Switch_BonusSignalChange_AutoClear[pmfART]->setChecked(true);
        form->NumberBox_BonusSignalChange_AutoClear_ClearGame[pmfART]->setValue(30);
        // Deleting writes the switches as they stand but every count as 5, so the 30 set for ART
        // is not kept.
        delete form;
        const QByteArray written = ReadFile(file);
        // One contains() over the concatenation also checks the key order BIG, REG, ART and that
        // the lines are adjacent.
        QVERIFY(written.contains(SettingKey("AutoClearBIG", "False") + SettingKey("AutoClearBIGCount", "5") +
                                 SettingKey("AutoClearREG", "False") + SettingKey("AutoClearREGCount", "5") +
                                 SettingKey("AutoClearART", "True") + SettingKey("AutoClearARTCount", "5")));
    }

    void brokenDocumentIsSaidAndTheWindowStillComesUp() {
        TTempAppPath app;
        // A truncated document. Clearing the status messages first makes entry 0 come from this
        // construction.
        app.writeFile("AppSetting/FormPinMonitor.Setting", "<FormSetting_PinMonitor><Form>");
        ClearAppStatusMessages();
        TForm_PinMonitor form;
        QVERIFY(AppStatusHistory().entry(0).contains(
            QStringLiteral("簡易PINモニターの設定ファイル(FormPinMonitor.Setting)が壊れているため")));
        // The defaults still apply when the document cannot be parsed.
        QCOMPARE(form.NumberBox_BonusSignalChange_AutoClear_ClearGame[pmfART]->value(), 5);
    }
};

QTEST_MAIN(TestPinWindows)
#include "test_pin_windows.moc"
