#include "core/AppStatusLine.h"
#include "core/ui/TModalAnswerHook.h"
#include "mainwindow/ui/ILayoutLinks.h"
#include "mainwindow/ui/TFPCounter.h"
#include "mainwindow/ui/TForm_Main.h"
#include "mainwindow/ui/TLayerItem.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {
class TRecordingLayoutEditor : public ILayoutEditorLink {
public:
    void LayoutReset() override {}
    void Action_File_LoadLayoutFile() override {}
    void SetWindowClientSizeBoxes(int width, int height) override { boxes << QSize(width, height); }
    void ShowLayoutEditor() override {}
    void ShowLayoutItemSwitch() override {}
    QList<QSize> boxes;
};

void clickMenuBar(TForm_Main& w, int times) {
    QMenuBar* bar = w.menuBar();
    for (int i = 0; i < times; ++i)
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 5, bar->height() / 2));
}
} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void startsWithTheDefaultClientArea() {
        TForm_Main w;
        w.show();
        QCOMPARE(w.size(), QSize(760, 500));
        QCOMPARE(w.clientAreaSize(), QSize(760, 476));
        QCOMPARE(w.windowTitle(), QStringLiteral("Reelwick-Next"));
        QVERIFY(w.Layout_LoadLayoutSplash->isVisible());
    }

    void layersStackBackToFrontAndHoldTheirCounters() {
        TForm_Main w;
        QVERIFY(w.Layout_Layer99_BackGround->zValue() < w.Layout_Layer7_ScenePicture->zValue());
        QVERIFY(w.Layout_Layer2_Games->zValue() < w.Layout_Layer0_LayerSetting->zValue());
        QCOMPARE(w.Counter_Games_TotalGames->parentItem(), w.Layout_Layer2_Games);
        QCOMPARE(w.Counter_SubCounterRatio[7]->parentItem(), w.Layout_Layer6_SubCounter);
        // The first item of a layer lies in front of the next.
        QVERIFY(w.Counter_Games_AllStartGames->zValue() > w.Counter_Games_TotalGames->zValue());
        QCOMPARE(w.DisplayItems().size(), 47);
        QCOMPARE(w.Counter_Games_AllStartGames->CounterValueType(), cvtText);
        QCOMPARE(w.Counter_Games_TotalGames->CounterValueType(), cvtImage);
        QCOMPARE(w.Counter_Coins_PayoutRatio->Settings().workRatioCounterFormatType, rcftRatioPercent);
        QCOMPARE(w.Counter_Bonus_Bonus3_Ratio->Settings().workRatioCounterFormatType, rcftRatioFraction);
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
        w.SetNewFormClientSize(800, 600);
        QCOMPARE(w.size(), QSize(800, 624));
        QCOMPARE(w.clientAreaSize(), QSize(800, 600));

        QWidget* grip = w.findChild<QWidget*>(QStringLiteral("SizeGrip_FormMain"));
        QVERIFY(grip);
        const QPoint start(5, 5);
        QTest::mousePress(grip, Qt::LeftButton, {}, start);
        QVERIFY(w.NowSizeGripResizing());
        QMouseEvent move(QEvent::MouseMove, QPointF(start + QPoint(40, 30)), grip->mapToGlobal(QPointF(start + QPoint(40, 30))),
                         Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(grip, &move);
        QCOMPARE(w.clientAreaSize(), QSize(840, 630));
        QCOMPARE(editor.boxes.last(), QSize(840, 630));
        // While the grip is held, a size from elsewhere is ignored.
        w.SetNewFormClientSize(300, 300);
        QCOMPARE(w.clientAreaSize(), QSize(840, 630));
        QTest::mouseRelease(grip, Qt::LeftButton, {}, start + QPoint(40, 30));
        QVERIFY(!w.NowSizeGripResizing());
    }

    void extraMenu_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<bool>("leaveBetween");
        QTest::addColumn<int>("after");
        QTest::addColumn<bool>("unlocked");
        QTest::newRow("nine, leave, one") << 9 << true << 1 << false;
        QTest::newRow("nine, one") << 9 << false << 1 << true;
        QTest::newRow("ten, leave, more") << 10 << true << 3 << true;
    }
    void extraMenu() {
        QFETCH(int, before);
        QFETCH(bool, leaveBetween);
        QFETCH(int, after);
        QFETCH(bool, unlocked);
        TForm_Main w;
        w.show();
        clickMenuBar(w, before);
        if (leaveBetween) {
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(w.menuBar(), &leave);
        }
        clickMenuBar(w, after);
        QCOMPARE(w.ExtraMenuUnlocked(), unlocked);
        QCOMPARE(w.MenuItem_Help_ExtraMenu->menuAction()->isVisible(), unlocked);
    }

    void statusLineAndIndicator() {
        TForm_Main w;
        SetAppStatusView(&w);
        SetDataCaptureStatus(1, QString());
        QCOMPARE(w.Label_AppStatus_DataCapture_Running_Value->text(), QStringLiteral("取得中"));
        QCOMPARE(w.Rectangle_AppStatus_DataCapture_Running->palette().color(QPalette::Window).rgba(), 0xFFADD8E6u);
        QVERIFY(w.Label_AppStatsu_AppInfoText->text().endsWith(QStringLiteral("データ取得開始")));
        SetAppStatusView(nullptr);
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
