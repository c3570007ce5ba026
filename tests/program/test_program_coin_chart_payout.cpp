// The coin-difference chart, the coin chart window and the payout count window inside the whole
// program: a generated play with BIG, REG and ART stretches reaches them through the engine, the
// main window's chart grows game by game with every bonus state on its own line, the chart window
// copies it, the model's payout ratios label both charts' menus and the payout count tabs fill.
#include "capture/TForm_DataCapture.h"
#include "core/CaptureRecords.h"
#include "core/CaptureState.h"
#include "core/ui/StartupProgress.h"
#include "historywindows/TPayoutCountBook.h"
#include "historywindows/ui/TFPCoinChart.h"
#include "historywindows/ui/TFPPayoutCountCalcGrid.h"
#include "historywindows/ui/TForm_CoinChart.h"
#include "historywindows/ui/TForm_CoinChart_Setting.h"
#include "historywindows/ui/TForm_PayoutCount.h"
#include "historywindows/ui/TForm_PayoutCountSetting.h"
#include "mainwindow/ui/TFPCoinPayoutLog.h"
#include "mainwindow/ui/TFPSlumpGraph.h"
#include "mainwindow/ui/TForm_Main.h"
#include "mainwindow/ui/TLayerItem.h"
#include "program/TProgram.h"
#include "tests/program/TProgramRig.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TEngineHarness.h"
#include "tests/support/TSampleStreamBuilder.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

namespace {
TXMLMachineConfigSetting ModelWithRatios() {
    TXMLMachineConfigSetting c = MakeTestMachineConfig();
    const float ratios[6] = {97.5f, 99.0f, 101.0f, 104.0f, 107.0f, 110.0f};
    for (int i = 0; i < 6; ++i)
        c.RatioSetting[i] = {ratios[i], i != 5};
    return c;
}

// Normal play loses three coins a game with a small payout now and then.
void NormalGames(TSampleStreamBuilder& play, int count) {
    for (int i = 0; i < count; ++i)
        play.game(3, i % 5 == 0 ? 8 : i % 3 == 0 ? 2 : 0);
}

QSet<int> BonusBitsOnLine(const TFPCoinChart& chart, TCoinChartLine line) {
    QSet<int> bits;
    for (const TCoinChartSeries::Point& p : chart.Model().Series(line).Points())
        if (!TCoinChartSeries::IsNull(p))
            bits << (GamesLogData[p.x].BonusFlag.EndOfGame & 15);
    return bits;
}
} // namespace

class TestProgramCoinChartPayout : public QObject {
    Q_OBJECT
private slots:
    void generatedPlayFillsTheChartsAndThePayoutCounts() {
        TProgramRig rig;
        TProgram& program = rig.create();
        TForm_Main& main = *program.Form_Main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        TFPCoinChart& chart = *main.Info_CoinChart;
        QCOMPARE(chart.parentItem(), main.Layout_Layer5_Infomation);
        QVERIFY(chart.isVisible());
        QVERIFY(chart.Size().height() > 100);

        TForm_DataCapture& engine = *program.Form_DataCapture;
        QVERIFY(engine.ApplyMachineConfig(ModelWithRatios(), QByteArrayLiteral("model")));
        // Loading a model labels the expectation menus of both charts.
        QCOMPARE(chart.MenuItem_MachinePayoutSetting_Setting[0]->text(), QStringLiteral("設定1: 97.5%"));
        QCOMPARE(program.Form_CoinChart->FPCoinChart1->MenuItem_MachinePayoutSetting_Setting[5]->text(),
                 QStringLiteral("設定6:未使用"));
        QVERIFY(!chart.MenuItem_MachinePayoutSetting_Setting[5]->isEnabled());

        // Game by game: every second closed game becomes a point of the total line, the first one
        // the empty record before the first game, closed by its first coin.
        TSampleStreamBuilder play;
        QList<int> points;
        for (int i = 0; i < 6; ++i) {
            play.game(3, 0);
            play.feedTo(engine);
            points << chart.Model().Series(cclTotalCoins).Count();
        }
        QCOMPARE(GamesLogDataCount, 6);
        QCOMPARE(points, (QList<int>{1, 1, 2, 2, 3, 3}));

        // BIG, normal, REG, normal, ART, normal.
        const QImage graphBefore = main.Info_SlumpGraph->SlumpGraphImage();
        NormalGames(play, 24);
        play.lampOn(PinBit::Pin3).wait(60).games(24, 3, 15).lampOff(PinBit::Pin3).wait(60);
        NormalGames(play, 30);
        play.lampOn(PinBit::Pin4).wait(60).games(12, 3, 15).lampOff(PinBit::Pin4).wait(60);
        NormalGames(play, 30);
        play.lampOn(PinBit::Pin5).wait(60);
        for (int i = 0; i < 30; ++i)
            play.game(3, i % 2 ? 8 : 0);
        play.lampOff(PinBit::Pin5).wait(60);
        NormalGames(play, 30);
        play.feedTo(engine);
        const int games = GamesLogDataCount - 1;
        QVERIFY(games > 180);
        // The main window's slump graph and payout strip follow the same engine.
        QVERIFY(main.Info_SlumpGraph->SlumpGraphImage() != graphBefore);
        QCOMPARE(main.Info_CoinPayoutLog->StartLogIndex(), games);

        // Each bonus line holds only games of its own state and breaks where the state ends.
        QCOMPARE(BonusBitsOnLine(chart, cclBonus_BIG), QSet<int>{1});
        QCOMPARE(BonusBitsOnLine(chart, cclBonus_REG), QSet<int>{2});
        QCOMPARE(BonusBitsOnLine(chart, cclBonus_ART), QSet<int>{4});
        QVERIFY(chart.Model().Series(cclBonus_OPT).IsEmpty());
        for (TCoinChartLine line : {cclBonus_BIG, cclBonus_REG, cclBonus_ART})
            QVERIFY(TCoinChartSeries::IsNull(chart.Model().Series(line).Points().back()));
        // The real lowest and highest are those of the closed games.
        int lowest = 0, highest = 0;
        for (int i = 0; i < GamesLogDataCount; ++i) {
            const TCoinsValue_New_d1& c = GamesLogData[i].CoinsCount_RealTime;
            lowest = std::min(lowest, c.TotalCoinOut - c.TotalCoinIn);
            highest = std::max(highest, c.TotalCoinOut - c.TotalCoinIn);
        }
        QCOMPARE(chart.GetChartCoinRealMin(), lowest);
        QCOMPARE(chart.GetChartCoinRealMax(), highest);

        // The main chart's own menu picks setting 1's expectation line (no settings page yet).
        chart.MenuItem_MachinePayoutSetting_Setting[0]->trigger();
        QVERIFY(chart.Model().ExpectationActive());
        QCOMPARE(chart.Model().Series(cclExpectation).Count(), chart.Model().Series(cclTotalCoins).Count());
        // The range menu keeps its choice over the next games.
        chart.MenuItem_ViewGamesRange_2000->trigger();
        play.games(4, 3, 0);
        play.feedTo(engine);
        QVERIFY(chart.MenuItem_ViewGamesRange_2000->isChecked());
        QCOMPARE(chart.Model().ViewGamesRange(), 2000);
        chart.MenuItem_ViewGamesRange_All->trigger();

        // The payout count tabs, fed by the engine.
        TForm_PayoutCount& payout = *program.Form_PayoutCount;
        main.Action_ViewLog_ShowPayoutCount->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(&payout));
        const TPayoutCountTable& all = payout.Book().Table(pctAll);
        QCOMPARE(all.CalcBaseGames, GamesLogDataCount - 1);
        QCOMPARE(all.CalcModeGames, all.CalcBaseGames);
        int modeGames = 0;
        for (int t = pctNormal; t <= pctBonus_OPT; ++t)
            modeGames += payout.Book().Table(t).CalcModeGames;
        QCOMPARE(modeGames, all.CalcModeGames);
        QVERIFY(payout.Book().Table(pctBonus_BIG).PayoutCount(15).Count >= 20);
        QVERIFY(payout.Book().Table(pctBonus_REG).PayoutCount(15).Count >= 10);
        QVERIFY(payout.Book().Table(pctBonus_ART).PayoutCount(8).Count >= 10);
        QCOMPARE(payout.Book().Table(pctBonus_OPT).CalcModeGames, 0);
        QCOMPARE(payout.FPPayoutCountCalcGrid_All->Label_BaseGames_Value->text(), QString::number(all.CalcBaseGames));
        QTableWidget* bigGrid = payout.FPPayoutCountCalcGrid_Bonus_BIG->StringGrid_PayoutCount;
        QCOMPARE(bigGrid->rowCount(), 18);
        QCOMPARE(bigGrid->item(15, 0)->text(), QStringLiteral("15枚"));
        QCOMPARE(bigGrid->item(15, 1)->text(),
                 QString::number(payout.Book().Table(pctBonus_BIG).PayoutCount(15).Count) + QStringLiteral("回"));

        // The chart window copies the main chart when it is shown.
        TForm_CoinChart& window = *program.Form_CoinChart;
        main.Action_ViewLog_ShowCoinChartWindow->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.resize(640, 360);
        QCOMPARE(window.FPCoinChart1->Model().Series(cclTotalCoins), chart.Model().Series(cclTotalCoins));
        QCOMPARE(window.FPCoinChart1->Model().Series(cclBonus_BIG), chart.Model().Series(cclBonus_BIG));
        QVERIFY(
            window.Label_Status->text().startsWith(QStringLiteral("累計スタート:%1 差枚数:%2 ")
                                                       .arg(NowGamesStatus.Total_AllStartGames)
                                                       .arg(NowCoinsStatus.TotalCoinOut - NowCoinsStatus.TotalCoinIn)));
        // Its context menu drives its settings window's popups.
        window.FPCoinChart1->MenuItem_ViewCoinsRange_MaxMin->trigger();
        QCOMPARE(program.Form_CoinChart_Setting->PopupBox_CoinChart_DataView_ViewCoinsRange->currentIndex(), 1);
        QCOMPARE(window.FPCoinChart1->Model().CoinsRange(), ccrMaxMin);

        // Look at them as a user would.
        QTest::qWait(50);
        SaveScreenshot(&main, QStringLiteral("main_window_coin_chart_after_play"));
        SaveScreenshot(&window, QStringLiteral("coin_chart_window_after_play"));
        payout.TabControl1->setCurrentIndex(pctBonus_BIG);
        SaveScreenshot(&payout, QStringLiteral("payout_count_big_after_play"));
        payout.TabControl1->setCurrentIndex(pctAll);
        SaveScreenshot(&payout, QStringLiteral("payout_count_all_after_play"));
        window.MenuItem_Setting_FormSetting->trigger();
        QVERIFY(program.Form_CoinChart_Setting->isVisible());
        SaveScreenshot(program.Form_CoinChart_Setting, QStringLiteral("coin_chart_setting_window"));
        program.Form_CoinChart_Setting->Switch_CoinChart_UseHighLowColorBG->setChecked(true);
        program.Form_CoinChart_Setting->NumberBox_CoinChart_HighLowColorBG_Opacity->setValue(35);
        QVERIFY(window.FPCoinChart1->UseHighLowColorBG());
        SaveScreenshot(&window, QStringLiteral("coin_chart_window_gradient"));
        payout.MenuItem1_Sub_ShowSetting->trigger();
        QVERIFY(program.Form_PayoutCountSetting->isVisible());
        SaveScreenshot(program.Form_PayoutCountSetting, QStringLiteral("payout_count_setting_window"));
        CloseSplash();
    }
};

QTEST_MAIN(TestProgramCoinChartPayout)
#include "test_program_coin_chart_payout.moc"
