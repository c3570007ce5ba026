// The coin chart window and its settings window: the copy of the main chart with its status line,
// the defaults the settings window puts into the chart, the reload timer, the document read at
// creation and written at destruction, and user files.
#include "core/AppPaths.h"
#include "core/CaptureRecords.h"
#include "core/CaptureState.h"
#include "core/ui/TColorButton.h"
#include "core/ui/TDialog_MyDialog.h"
#include "core/ui/TFileDialogs.h"
#include "historywindows/ui/TFPCoinChart.h"
#include "historywindows/ui/TForm_CoinChart.h"
#include "historywindows/ui/TForm_CoinChart_Setting.h"
#include "tests/support/TTempAppPath.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QSpinBox>
#include <QTest>

#include <memory>

namespace {
// The settings window is created on the window and then linked with SetSettingWindow. From then on
// it is the chart's view owner.
struct TWindows {
    TFPCoinChart main;
    std::unique_ptr<TForm_CoinChart> window;
    std::unique_ptr<TForm_CoinChart_Setting> setting;
    TWindows() {
        main.ChartDataReset();
        window = std::make_unique<TForm_CoinChart>(&main);
        setting = std::make_unique<TForm_CoinChart_Setting>(window.get());
        window->SetSettingWindow(setting.get());
    }
    // The settings window is destroyed before the window it was built on. The window's destruction
    // writes its settings document.
    ~TWindows() {
        setting.reset();
        window.reset();
    }
    // This is the window's own chart, not the main chart it copies from.
    TFPCoinChart& chart() { return *window->FPCoinChart1; }
};

// The document uses CRLF line ends. The colour is a signed decimal, and the interval is an index
// into the reload interval list.
QByteArray CoinChartDocument(const QByteArray& form, const QByteArray& lineColorBIG, const QByteArray& interval) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<FormSetting_CoinChart>\r\n  <Form>\r\n" + form +
           "  </Form>\r\n  <CoinsLineColorSetting>\r\n    <CoinsLineColorSetting Name=\"LineColor_BIG\">" +
           lineColorBIG +
           "</CoinsLineColorSetting>\r\n  </CoinsLineColorSetting>\r\n  <AutoDataReload>\r\n"
           "    <AutoDataReload Name=\"TimerInterval\">" +
           interval + "</AutoDataReload>\r\n  </AutoDataReload>\r\n</FormSetting_CoinChart>\r\n";
}
} // namespace

class TestCoinChartWindows : public QObject {
    Q_OBJECT
private slots:
    // The answer hooks are cleared after each test so that queued answers and recorded requests do
    // not carry into the next one.
    void cleanup() {
        TFileDialogs::answerHook().reset();
        TDialog_MyDialog::answerHook().reset();
    }

    void theSettingsWindowPutsItsDefaultsIntoTheChart() {
        TWindows w;
        TFPCoinChart& c = w.chart();
        QCOMPARE(c.SynchronizeLayoutSettingFrame, static_cast<ICoinChartViewOwner*>(w.setting.get()));
        QCOMPARE(c.ChartBGColor(), 0xFFFFFFFFu);
        QCOMPARE(c.ChartGridLineColor(), 0xFFD3D3D3u);
        QCOMPARE(c.CoinsLineColor(cclTotalCoins), 0xFFD3D3D3u);
        QCOMPARE(c.CoinsLineColor(cclBonus_BIG), 0xFFFF0000u);
        QCOMPARE(c.CoinsLineColor(cclBonus_ART), 0xFFADD8E6u);
        QCOMPARE(c.CoinsLineColor(cclExpectation), 0xFF0000FFu);
        QCOMPARE(c.HighLowColorBG_ColorZero(), 0xFF4B004Bu);
        QVERIFY(!c.UseHighLowColorBG());
        QVERIFY(w.window->Timer_AutoDataReload.isActive());
        // The default reload interval is three minutes, and the timer is already running.
        QCOMPARE(w.window->Timer_AutoDataReload.interval(), 3 * 60000);

        // A change applies at once; the reset leaves the view choices alone.
        w.setting->PopupBox_ChartLineWidth[1]->setCurrentIndex(3);
        QCOMPARE(c.ChartLineWidth(cclBonus_BIG), 4);
        // The opacity box is in percent, so 40 becomes 0.4.
        w.setting->NumberBox_CoinChart_HighLowColorBG_Opacity->setValue(40);
        QCOMPARE(c.HighLowColorBG_Opacity(), 0.4);
        // Games range index 2 is 3000, and coins range index 1 is MaxMin.
        w.setting->PopupBox_CoinChart_DataView_ViewGamesRange->setCurrentIndex(2);
        w.setting->PopupBox_CoinChart_DataView_ViewCoinsRange->setCurrentIndex(1);
        QCOMPARE(c.Model().ViewGamesRange(), 3000);
        QVERIFY(c.MenuItem_ViewGamesRange_3000->isChecked());
        // The reset restores widths and opacity but keeps both view popups and what they set in
        // the chart.
        w.setting->MenuItem_Reset_Exec->trigger();
        QCOMPARE(c.ChartLineWidth(cclBonus_BIG), 1);
        QCOMPARE(c.HighLowColorBG_Opacity(), 1.0);
        QCOMPARE(w.setting->PopupBox_CoinChart_DataView_ViewGamesRange->currentIndex(), 2);
        QCOMPARE(c.Model().CoinsRange(), ccrMaxMin);
    }

    void theReloadTimerFollowsItsSwitch() {
        TWindows w;
        QTimer& timer = w.window->Timer_AutoDataReload;
        // While the switch is off, changing the interval does not start the timer.
        w.setting->Switch_AutoDataReload->setChecked(false);
        QVERIFY(!timer.isActive());
        w.setting->ComboBox_AutoReloadInterval->setCurrentIndex(5);
        QVERIFY(!timer.isActive());
        w.setting->Switch_AutoDataReload->setChecked(true);
        QVERIFY(timer.isActive());
        // Interval index 5 is ten minutes and index 0 is one minute.
        QCOMPARE(timer.interval(), 10 * 60000);
        w.setting->ComboBox_AutoReloadInterval->setCurrentIndex(0);
        QCOMPARE(timer.interval(), 60000);
    }

    void theWindowCopiesTheMainChart() {
        TWindows w;
        // Before the first game the status shows zeros and no time.
        w.window->CoinChartCopyFromMain();
        QCOMPARE(w.window->Label_Status->text(), QStringLiteral("累計スタート:0 差枚数:0 最高差枚:0 最低差枚:0 []"));

        for (int g = 1; g <= 40; ++g)
            w.main.ChartAddData(g > 20 ? 2 : 0, g, 3 * g, 2 * g);
        // These are global status records that the status line reads. They are cleared at the end
        // so later tests start from zero.
        NowGamesStatus.Total_AllStartGames = 41;
        NowCoinsStatus.TotalCoinIn = 123;
        NowCoinsStatus.TotalCoinOut = 80;
        NowCoinsStatus.Result_CoinsHighestCount = 5;
        NowCoinsStatus.Result_CoinsLowestCount = -43;
        // A 1 ms interval makes the reload fire quickly for QTRY_COMPARE.
        w.window->Timer_AutoDataReload.setInterval(1);
        w.window->Timer_AutoDataReload.start();
        QTRY_COMPARE(w.chart().Model().Series(cclBonus_REG).Count(), 10);
        QCOMPARE(w.chart().Model().Series(cclTotalCoins), w.main.Model().Series(cclTotalCoins));
        // The coin difference is 80 - 123 = -43. Only the text before the bracketed time is
        // checked.
        QVERIFY(w.window->Label_Status->text().startsWith(
            QStringLiteral("累計スタート:41 差枚数:-43 最高差枚:5 最低差枚:-43 [")));
        QCOMPARE(w.window->Label_Status->toolTip(), w.window->Label_Status->text());
        NowGamesStatus = {};
        NowCoinsStatus = {};
    }

    void theDocumentIsReadAtCreationAndWrittenAtDestruction() {
        TTempAppPath app;
        app.writeFile(
            QStringLiteral("AppSetting/FormCoinChart.Setting"),
            CoinChartDocument("    <Form Name=\"Top\">140</Form>\r\n    <Form Name=\"Left\">150</Form>\r\n"
                              "    <Form Name=\"Width\">520</Form>\r\n    <Form Name=\"Height\">310</Form>\r\n"
                              "    <Form Name=\"FirstTime\">False</Form>\r\n",
                              "-16744448", "9"));
        {
            TWindows w;
            // Left gives x and Top gives y, so Top 140 and Left 150 give pos (150, 140).
            QCOMPARE(w.window->size(), QSize(520, 310));
            QCOMPARE(w.window->pos(), QPoint(150, 140));
            // -16744448 is 0xFF008000 read as a signed 32-bit value.
            QCOMPARE(w.chart().CoinsLineColor(cclBonus_BIG), 0xFF008000u);
            // An interval past the list takes its last item: ten minutes.
            QCOMPARE(w.setting->ComboBox_AutoReloadInterval->currentIndex(), 5);
            QCOMPARE(w.window->Timer_AutoDataReload.interval(), 10 * 60000);
            // Button 2 is the REG colour. Leaving the block destroys the windows, which writes the
            // file.
            w.setting->ColorButton_CoinChart_CoinsLineColor[2]->setColor(0xFF112233u);
        }
        QFile file(app.path() + QStringLiteral("AppSetting/FormCoinChart.Setting"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        // 0xFF112233 as a signed 32-bit value is -15654349.
        QVERIFY(written.contains("<CoinsLineColorSetting Name=\"LineColor_REG\">-15654349</CoinsLineColorSetting>"));
        // The stored index 9 was clamped to 5 on reading, and 5 is what gets written back.
        QVERIFY(written.contains("<AutoDataReload Name=\"TimerInterval\">5</AutoDataReload>"));
        QVERIFY(written.contains("<Form Name=\"FirstTime\">False</Form>"));
    }

    void userFilesKeepThePlacementAndTheViewChoices() {
        TTempAppPath app;
        TWindows w;
        // The placement is set before loading, and the load does not move the window to the file's
        // 500, 500.
        w.window->move(60, 70);
        // Index 1 is the 2000-game range, and loading the file keeps it.
        w.setting->PopupBox_CoinChart_DataView_ViewGamesRange->setCurrentIndex(1);
        const QString file = app.writeFile(
            QStringLiteral("FormSetting/FormCoinChart/mine.CoinChartSetting"),
            CoinChartDocument("    <Form Name=\"Top\">500</Form>\r\n    <Form Name=\"Left\">500</Form>\r\n"
                              "    <Form Name=\"FirstTime\">False</Form>\r\n",
                              "-256", "1"));
        // The hook answers the next file dialog with this path and records the request.
        TFileDialogs::answerHook().setNextAnswer(file);
        w.setting->Action_FileLoad->trigger();
        const QList<TFileDialogRequest> asked = TFileDialogs::answerHook().takeRequests();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].folder, app.path() + QStringLiteral("FormSetting/FormCoinChart/"));
        QCOMPARE(asked[0].filter, QStringLiteral("差枚数ウィンドウ表示設定 (*.CoinChartSetting)"));
        // -256 is 0xFFFFFF00, and interval index 1 is two minutes.
        QCOMPARE(w.chart().CoinsLineColor(cclBonus_BIG), 0xFFFFFF00u);
        QCOMPARE(w.window->Timer_AutoDataReload.interval(), 2 * 60000);
        QCOMPARE(w.window->pos(), QPoint(60, 70));
        QCOMPARE(w.chart().Model().ViewGamesRange(), 2000);

        // A file that is no document is said and changes nothing.
        const QString broken =
            app.writeFile(QStringLiteral("FormSetting/FormCoinChart/broken.CoinChartSetting"), "<FormSetting_Coin");
        TFileDialogs::answerHook().setNextAnswer(broken);
        // This answers the error message that the broken file brings up.
        TDialog_MyDialog::answerHook().setNextAnswer(1);
        w.setting->Action_FileLoad->trigger();
        const QList<TMsgDialogRequest> said = TDialog_MyDialog::answerHook().takeRequests();
        QCOMPARE(said.size(), 1);
        QCOMPARE(said[0].caption, QStringLiteral("差枚数ウィンドウ表示設定の読み込み"));
        QVERIFY(said[0].text.contains(QStringLiteral("壊れています")));
        QCOMPARE(w.chart().CoinsLineColor(cclBonus_BIG), 0xFFFFFF00u);

        // Saving adds the extension and writes what loads back.
        TFileDialogs::answerHook().setNextAnswer(app.path() + QStringLiteral("FormSetting/FormCoinChart/saved"));
        w.setting->Action_FileSave->trigger();
        QFile saved(app.path() + QStringLiteral("FormSetting/FormCoinChart/saved.CoinChartSetting"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // BIG is still the -256 loaded from the user file.
        QVERIFY(saved.readAll().contains("<CoinsLineColorSetting Name=\"LineColor_BIG\">-256</CoinsLineColorSetting>"));
    }
};

QTEST_MAIN(TestCoinChartWindows)
#include "test_coin_chart_windows.moc"
