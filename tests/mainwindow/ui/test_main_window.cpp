/*
 * Checks the main form through its public members and simulated input: its default size and title,
 * how the layers and their items stack, the starting state of the capture actions, the client size
 * and the size grip, the entries of the Tools menu, the extra menu that repeated clicks on the
 * menu bar unlock, and the status line. Each test builds its own TForm_Main. The layout editor
 * link and the status view are attached only where a test needs them, and the status view is
 * detached again afterwards. clickMenuBar sends the clicks at three paces so that the unlock can
 * be tested against single clicks, double clicks and menus that grab the mouse.
 */
#include "core/AppStatusLine.h"
#include "core/ui/TModalAnswerHook.h"
#include "mainwindow/ui/ILayoutLinks.h"
#include "mainwindow/ui/TFPBackGround.h"
#include "mainwindow/ui/TFPCaptionLabel.h"
#include "mainwindow/ui/TFPCounter.h"
#include "mainwindow/ui/TFPLayerBasePanel.h"
#include "mainwindow/ui/TFPScenePicture.h"
#include "mainwindow/ui/TFPTextInfomation.h"
#include "mainwindow/ui/TForm_Main.h"
#include "mainwindow/ui/TLayerItem.h"

#include <QAction>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {
// Editor link that records each client size sent to its boxes; every other call does nothing.
class TRecordingLayoutEditor : public ILayoutEditorLink {
public:
    void LayoutReset() override {}
    void Action_File_LoadLayoutFile() override {}
    void SetWindowClientSizeBoxes(int width, int height) override { boxes << QSize(width, height); }
    void ShowLayoutEditor() override {}
    void ShowLayoutItemSwitch() override {}
    QList<QSize> boxes;
};

// How the clicks reach the bar: one by one; quickly, so that every second one arrives as the
// second click of a double click; or each opening a menu, which takes the mouse and tells the
// bar it has been left while the pointer is still on it.
enum TClickPace { ClickSlowly, ClickQuickly, ClickOpeningMenus };

// Clicks 5 px inside the right end of the bar, halfway down.
void clickMenuBar(TForm_Main& w, int times, TClickPace pace = ClickSlowly) {
    QMenuBar* bar = w.menuBar();
    const QPoint at(bar->width() - 5, bar->height() / 2);
    for (int i = 0; i < times; ++i) {
        // At the quick pace, each odd-numbered click is sent as a double-click event followed by a
        // release, which is how Qt delivers a second fast click.
        if (pace == ClickQuickly && i % 2 == 1) {
            QMouseEvent second(QEvent::MouseButtonDblClick, QPointF(at), bar->mapToGlobal(QPointF(at)), Qt::LeftButton,
                               Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(bar, &second);
            QTest::mouseRelease(bar, Qt::LeftButton, {}, at);
        } else {
            QTest::mouseClick(bar, Qt::LeftButton, {}, at);
        }
        // The real cursor is moved onto the bar before the Leave event, so the bar is told it was
        // left while the pointer is still over it.
        if (pace == ClickOpeningMenus) {
            QCursor::setPos(bar->mapToGlobal(at));
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(bar, &leave);
        }
    }
}
} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void startsWithTheDefaultClientArea() {
        TForm_Main w;
        w.show();
        // 24 px of the window height lie outside the client area, the same difference as 600 → 624
        // in clientSizeAndSizeGrip.
        QCOMPARE(w.size(), QSize(760, 500));
        QCOMPARE(w.clientAreaSize(), QSize(760, 476));
        QCOMPARE(w.windowTitle(), QStringLiteral("Reelwick-Next"));
        QVERIFY(w.Layout_LoadLayoutSplash->isVisible());
    }

    void layersStackBackToFrontAndHoldTheirCounters() {
        TForm_Main w;
        // A lower z value lies further back.
        QVERIFY(w.Layout_Layer99_BackGround->zValue() < w.Layout_Layer7_ScenePicture->zValue());
        QVERIFY(w.Layout_Layer2_Games->zValue() < w.Layout_Layer0_LayerSetting->zValue());
        QCOMPARE(w.Counter_Games_TotalGames->parentItem(), w.Layout_Layer2_Games);
        QCOMPARE(w.Counter_SubCounterRatio[7]->parentItem(), w.Layout_Layer6_SubCounter);
        // The first item of a layer lies in front of the next.
        QVERIFY(w.Counter_Games_AllStartGames->zValue() > w.Counter_Games_TotalGames->zValue());
        // 47 counters, 33 captions, 4 base panels, 13 backgrounds and masks, the scene picture, the
        // text information box, the slump graph, the coin payout log and the bonus-hit zones.
        QCOMPARE(w.DisplayItems().size(), 102);
        QCOMPARE(w.CaptionLabel_Bonus_Bonus3_Caption->parentItem(), w.Layout_Layer3_Bonus);
        QCOMPARE(w.CaptionLabel_Coins_TotalCoin->CaptionText(), QStringLiteral("差枚数"));
        QCOMPARE(w.CaptionLabel_SubCounter[7]->CaptionText(), QStringLiteral("項目８"));
        QCOMPARE(w.ScenePicture->parentItem(), w.Layout_Layer7_ScenePicture);
        QCOMPARE(w.Info_TextInfomation->parentItem(), w.Layout_Layer5_Infomation);
        QCOMPARE(w.ObjectMask_Mask[0]->parentItem(), w.Layout_Layer1_ItemMask);
        QCOMPARE(w.BackGround_BG[5]->parentItem(), w.Layout_Layer99_BackGround);
        // The form background's z is added to its parent's z, and the sum must lie behind the
        // background layer.
        QVERIFY(w.MainFormBackGround->zValue() + w.MainFormBackGround->parentItem()->zValue() <
                w.Layout_Layer99_BackGround->zValue());
        // A caption lies in front of its counter, the base panel behind both; Mask1 in front of
        // Mask2, BG1 in front of BG2.
        QVERIFY(w.CaptionLabel_Bonus_Bonus1_Caption->zValue() > w.Counter_Bonus_Bonus1_Value->zValue());
        QVERIFY(w.Counter_Bonus_Bonus1_Value->zValue() > w.Counter_Bonus_Bonus1_Ratio->zValue());
        QVERIFY(w.LayerBasePanel_Layer3_Bonus->zValue() < w.Counter_Bonus_BonusChain_BestChainCount_Value->zValue());
        QVERIFY(w.ObjectMask_Mask[0]->zValue() > w.ObjectMask_Mask[1]->zValue());
        QVERIFY(w.BackGround_BG[0]->zValue() > w.BackGround_BG[1]->zValue());
        QCOMPARE(w.Counter_Games_AllStartGames->CounterValueType(), cvtText);
        QCOMPARE(w.Counter_Games_TotalGames->CounterValueType(), cvtImage);
        QCOMPARE(w.Counter_Coins_PayoutRatio->Settings().workRatioCounterFormatType, rcftRatioPercent);
        QCOMPARE(w.Counter_Bonus_Bonus3_Ratio->Settings().workRatioCounterFormatType, rcftRatioFraction);
        // BonusValueCounter counts from 0, so 5 gives Bonus6 and 6 is out of range and returns
        // null.
        QCOMPARE(w.BonusValueCounter(5), w.Counter_Bonus_Bonus6_Value);
        QCOMPARE(w.BonusValueCounter(6), nullptr);
    }

    void captureEntriesStartDisabled() {
        TForm_Main w;
        QVERIFY(!w.Action_DataCapture_Start->isEnabled());
        QVERIFY(!w.Action_DataCapture_Stop->isEnabled());
        QVERIFY(w.Action_DataCapture_DataReset->isEnabled());
    }

    void clientSizeAndSizeGrip() {
        TForm_Main w;
        TRecordingLayoutEditor editor;
        w.SetLayoutEditorLink(&editor);
        w.show();
        // A client area of 800x600 gives a window of 800x624.
        w.SetNewFormClientSize(800, 600);
        QCOMPARE(w.size(), QSize(800, 624));
        QCOMPARE(w.clientAreaSize(), QSize(800, 600));

        QWidget* grip = w.findChild<QWidget*>(QStringLiteral("SizeGrip_FormMain"));
        QVERIFY(grip);
        const QPoint start(5, 5);
        // Pressing on the grip puts the form into its resizing state until the release.
        QTest::mousePress(grip, Qt::LeftButton, {}, start);
        QVERIFY(w.NowSizeGripResizing());
        QMouseEvent move(QEvent::MouseMove, QPointF(start + QPoint(40, 30)),
                         grip->mapToGlobal(QPointF(start + QPoint(40, 30))), Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
        // Moving by (40, 30) grows the client area by exactly that amount, and each new size is
        // reported to the editor's boxes.
        QCoreApplication::sendEvent(grip, &move);
        QCOMPARE(w.clientAreaSize(), QSize(840, 630));
        QCOMPARE(editor.boxes.last(), QSize(840, 630));
        // While the grip is held, a size from elsewhere is ignored.
        w.SetNewFormClientSize(300, 300);
        QCOMPARE(w.clientAreaSize(), QSize(840, 630));
        // Dragged far up and left, it stops at the smallest size the page's boxes take.
        QMouseEvent shrink(QEvent::MouseMove, QPointF(start + QPoint(-2000, -2000)),
                           grip->mapToGlobal(QPointF(start + QPoint(-2000, -2000))), Qt::LeftButton, Qt::LeftButton,
                           Qt::NoModifier);
        QCoreApplication::sendEvent(grip, &shrink);
        // 220x100 is the smallest client size the grip allows.
        QCOMPARE(w.clientAreaSize(), QSize(220, 100));
        QCOMPARE(editor.boxes.last(), QSize(220, 100));
        QTest::mouseRelease(grip, Qt::LeftButton, {}, start + QPoint(40, 30));
        QVERIFY(!w.NowSizeGripResizing());
    }

    // "機種定義ファイル設定", "サブカウンタ" and "PIN情報" run their first action on a click of their
    // own and close the menus; another entry with a submenu only opens it.
    void submenuEntriesWithAClickOfTheirOwn_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("runs");
        QTest::newRow("model file") << QStringLiteral("機種定義ファイル設定")
                                    << QStringLiteral("Action_Tools_MachineConfigEditor");
        QTest::newRow("sub counters") << QStringLiteral("サブカウンタ") << QStringLiteral("Action_Tools_SubCounter");
        QTest::newRow("pins") << QStringLiteral("PIN情報") << QStringLiteral("Action_Tools_PinStatusMonitor");
        QTest::newRow("layout: submenu only") << QStringLiteral("レイアウト設定") << QString();
    }
    void submenuEntriesWithAClickOfTheirOwn() {
        QFETCH(QString, entry);
        QFETCH(QString, runs);
        TForm_Main w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QMenu* tools = nullptr;
        for (QAction* a : w.menuBar()->actions())
            if (a->text() == QStringLiteral("ツール"))
                tools = a->menu();
        QVERIFY(tools);
        QAction* item = nullptr;
        for (QAction* a : tools->actions())
            if (a->text() == entry)
                item = a;
        QVERIFY(item && item->menu());
        QList<QAction*> actions = w.findChildren<QAction*>();
        QList<int> triggered(actions.size(), 0);
        // Counts triggers per action by index, so any action that runs shows up, not only the
        // expected one.
        for (int i = 0; i < actions.size(); ++i)
            connect(actions[i], &QAction::triggered, this, [&triggered, i] { ++triggered[i]; });

        tools->popup(w.mapToGlobal(QPoint(20, 20)));
        QVERIFY(QTest::qWaitForWindowExposed(tools));
        QTest::mouseClick(tools, Qt::LeftButton, {}, tools->actionGeometry(item).center());
        // The wait lets the triggers and the closing of the menus take place before the counts are
        // read.
        QTest::qWait(50);
        QStringList ran;
        for (int i = 0; i < actions.size(); ++i)
            for (int n = 0; n < triggered[i]; ++n)
                ran << actions[i]->objectName();
        // Either exactly the entry's first action ran once, or nothing ran.
        QCOMPARE(ran, runs.isEmpty() ? QStringList() : QStringList{runs});
        // The menu stays open only when the entry just opens its submenu.
        QCOMPARE(tools->isVisible(), runs.isEmpty());
        tools->hide();
    }

    void extraMenu_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<bool>("leaveBetween");
        QTest::addColumn<int>("after");
        QTest::addColumn<bool>("unlocked");
        QTest::addColumn<int>("pace");
        // The columns are: clicks before, whether the pointer leaves in between, clicks after,
        // whether the menu ends unlocked, and the pace. A real leave after nine clicks resets the
        // run, while ten clicks in a row unlock. Quick second clicks count as clicks, and a leave
        // sent while a menu holds the mouse resets nothing.
        QTest::newRow("nine, leave, one") << 9 << true << 1 << false << int(ClickSlowly);
        QTest::newRow("nine, one") << 9 << false << 1 << true << int(ClickSlowly);
        QTest::newRow("ten, leave, more") << 10 << true << 3 << true << int(ClickSlowly);
        QTest::newRow("ten quick clicks") << 10 << false << 0 << true << int(ClickQuickly);
        QTest::newRow("nine quick clicks") << 9 << false << 0 << false << int(ClickQuickly);
        QTest::newRow("ten clicks opening menus") << 10 << false << 0 << true << int(ClickOpeningMenus);
        QTest::newRow("nine opening menus, leave, one") << 9 << true << 1 << false << int(ClickOpeningMenus);
    }
    void extraMenu() {
        QFETCH(int, before);
        QFETCH(bool, leaveBetween);
        QFETCH(int, after);
        QFETCH(bool, unlocked);
        QFETCH(int, pace);
        TForm_Main w;
        w.show();
        clickMenuBar(w, before, TClickPace(pace));
        if (leaveBetween) {
            // Moves the pointer off the bar, to three times its height below its top, before
            // sending Leave.
            QCursor::setPos(w.menuBar()->mapToGlobal(QPoint(w.menuBar()->width() / 2, w.menuBar()->height() * 3)));
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(w.menuBar(), &leave);
        }
        clickMenuBar(w, after, TClickPace(pace));
        QCOMPARE(w.ExtraMenuUnlocked(), unlocked);
        // The extra menu's entry is visible exactly when the menu is unlocked.
        QCOMPARE(w.MenuItem_Help_ExtraMenu->menuAction()->isVisible(), unlocked);
    }

    void statusLineAndIndicator() {
        TForm_Main w;
        // Routes status updates to this window; they are routed away again at the end, because w
        // is local.
        SetAppStatusView(&w);
        // Capture status 1 shows "取得中" on a light blue box, and the info text ends with the
        // capture start message.
        SetDataCaptureStatus(1, QString());
        QCOMPARE(w.Label_AppStatus_DataCapture_Running_Value->text(), QStringLiteral("取得中"));
        QCOMPARE(w.Rectangle_AppStatus_DataCapture_Running->palette().color(QPalette::Window).rgba(), 0xFFADD8E6u);
        QVERIFY(w.Label_AppStatsu_AppInfoText->text().endsWith(QStringLiteral("データ取得開始")));
        SetAppStatusView(nullptr);
    }
};

// Creates the application and runs each private slot; the moc include is needed for the Q_OBJECT
// class defined here.
QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
