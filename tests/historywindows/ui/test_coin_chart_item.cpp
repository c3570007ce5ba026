// The coin-difference chart item: what it draws, how its context menu keeps and passes on the view
// choices, the expectation menu labels, and a chart without height.
#include "historywindows/ICoinChartViewOwner.h"
#include "historywindows/ui/TFPCoinChart.h"
#include "tests/support/Screenshot.h"

#include <QAction>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTest>

namespace {
class TRecordingOwner : public ICoinChartViewOwner {
public:
    QStringList calls;
    TFPCoinChart* chart = nullptr;
    void SetViewGamesRangeIndex(int index) override {
        calls << QStringLiteral("range %1").arg(index);
        chart->SetViewGamesRange(CoinChartViewGamesRangeOfIndex(index));
    }
    void SetViewCoinsRangeIndex(int index) override {
        calls << QStringLiteral("coins %1").arg(index);
        chart->SetViewCoinsRange(index);
    }
    void SetShowMachinePayoutRatioLineIndex(int index) override {
        calls << QStringLiteral("expectation %1").arg(index);
        chart->ChangeMachinePayoutRatioIndex(index - 1);
    }
};

QImage Render(TFPCoinChart& chart, QSize size) {
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    QStyleOptionGraphicsItem option;
    chart.paint(&p, &option, nullptr);
    return image;
}

// A game as the engine reports it: a live chart plots every second game.
void AddGames(TFPCoinChart& chart, int from, int to, Word mode, int step) {
    // Each game is wrapped in a ChartCoinNowUpdating(true)/(false) pair. The third value is 3 * g,
    // and the fourth drifts from it by step per game since from. For example, from = 1, step = -1
    // and g = 3 give 9 and 7.
    for (int g = from; g <= to; ++g) {
        chart.ChartCoinNowUpdating(true);
        chart.ChartAddData(mode, g, 3 * g, 3 * g + step * (g - from));
        chart.ChartCoinNowUpdating(false);
    }
}

// Only the RGB bits are compared, with alpha masked off. Colour 0 therefore also matches the
// transparent fill 0x00000000, which the zero-height test relies on.
int CountColor(const QImage& image, QRgb color) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF))
                ++n;
    return n;
}
} // namespace

class TestCoinChartItem : public QObject {
    Q_OBJECT
private slots:
    // The five stretches alternate mode 0 with a 200-game mode 1 run and a 100-game mode 2 run, so
    // the green threshold is lower than the red one.
    void drawsEachStateInItsColour() {
        TFPCoinChart chart;
        chart.SetSize(QSizeF(400, 200));
        chart.ChartDataReset();
        chart.SetChartBGColor(0xFFFFFFFFu);
        chart.SetCoinsLineColor(cclTotalCoins, 0xFF808080u);
        chart.SetCoinsLineColor(cclBonus_BIG, 0xFFFF0000u);
        chart.SetCoinsLineColor(cclBonus_REG, 0xFF00FF00u);
        // With width 3 the lines cover enough pixels for the colour counts to pass.
        for (int line = 0; line < kCoinChartLineCount; ++line)
            chart.SetChartLineWidth(TCoinChartLine(line), 3);
        AddGames(chart, 1, 300, 0, -1);
        AddGames(chart, 301, 500, 1, 2);
        AddGames(chart, 501, 700, 0, -1);
        AddGames(chart, 701, 800, 2, 3);
        AddGames(chart, 801, 1000, 0, -1);
        const QImage image = Render(chart, QSize(400, 200));
        SaveScreenshot(image, QStringLiteral("coin_chart_item_states"));
        QVERIFY(CountColor(image, 0xFFFF0000u) > 50);
        QVERIFY(CountColor(image, 0xFF00FF00u) > 30);
        QVERIFY(CountColor(image, 0xFF808080u) > 50);
        // The painter got a few points per pixel column, not every game.
        const QRectF plot = chart.PlotRect();
        QVERIFY(plot.width() > 300);
        // The decimated line may hold at most four points per pixel column, plus two columns of
        // slack. With a plot over 300 pixels wide, that cap is above 1200 points.
        QVERIFY(int(chart.DecimatedLine(cclTotalCoins).points.size()) <= 4 * int(plot.width() + 2));
    }

    void aChartWithoutHeightDrawsNothing() {
        TFPCoinChart chart;
        chart.ChartDataReset();
        AddGames(chart, 1, 50, 1, 5);
        chart.SetUseHighLowColorBG(true);
        chart.SetSize(QSizeF(300, 0));
        // At zero height the high/low zero offset reports -1.0 rather than a fraction of the
        // height.
        QCOMPARE(chart.HighLowZeroOffset(), -1.0);
        // The image is 10 pixels tall although the chart has no height, so any stray drawing would
        // leave pixels.
        QImage image(300, 10, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter p(&image);
        QStyleOptionGraphicsItem option;
        chart.paint(&p, &option, nullptr);
        // The painter is ended before the pixels are read.
        p.end();
        QCOMPARE(CountColor(image, 0), image.width() * image.height());
        QCOMPARE(qAlpha(image.pixel(5, 5)), 0);
        // Back to a height, the gradient's zero sits on the zero line (the middle here).
        chart.SetFrameHeight(200);
        QVERIFY(qAbs(chart.HighLowZeroOffset() - 0.5) < 0.1);
    }

    void theGamesRangeChoiceIsKeptOverTheNextGames() {
        // Without a settings owner the chart takes the choice itself.
        TFPCoinChart chart;
        chart.SetSize(QSizeF(300, 150));
        chart.ChartDataReset();
        AddGames(chart, 1, 4000, 0, 1);
        // Menu items are triggered directly; no popup is shown.
        chart.MenuItem_ViewGamesRange_3000->trigger();
        QCOMPARE(chart.Model().ViewGamesRange(), 3000);
        AddGames(chart, 4001, 4010, 0, 1);
        QCOMPARE(chart.Model().ViewGamesRange(), 3000);
        QVERIFY(chart.MenuItem_ViewGamesRange_3000->isChecked());
        // After 4010 games with a 3000-game range, the bottom axis spans 2000 to 5000, which is
        // exactly the range width.
        QCOMPARE(std::pair(chart.Model().BottomMin(), chart.Model().BottomMax()), std::pair(2000, 5000));

        // With an owner the menu sets the owner's popup, whose handler sets the chart; the next
        // batch of games asks the owner again for the ticked item.
        TRecordingOwner owner;
        owner.chart = &chart;
        // Once SynchronizeLayoutSettingFrame is set, menu choices go through the owner instead of
        // straight to the chart.
        chart.SynchronizeLayoutSettingFrame = &owner;
        chart.MenuItem_ViewGamesRange_10000->trigger();
        AddGames(chart, 4011, 4011, 0, 1);
        // There are two calls: one from the menu trigger and one from the next game asking the
        // owner for the ticked item again. Index 4 is the 10000 item.
        QCOMPARE(owner.calls, (QStringList{"range 4", "range 4"}));
        QCOMPARE(chart.Model().ViewGamesRange(), 10000);
        // A range set by the owner's popup ticks the menu too.
        chart.SetViewGamesRange(2000);
        QVERIFY(chart.MenuItem_ViewGamesRange_2000->isChecked());
        // The data reset goes back to all games.
        chart.ChartDataReset();
        QVERIFY(chart.MenuItem_ViewGamesRange_All->isChecked());
    }

    void coinRangeAndExpectationItemsReachTheOwner() {
        TFPCoinChart chart;
        chart.ChartDataReset();
        TRecordingOwner owner;
        owner.chart = &chart;
        chart.SynchronizeLayoutSettingFrame = &owner;
        for (int i = 0; i < 6; ++i)
            chart.SetMachinePayoutRatioValue(i, i < 3 ? 97.5f + i : -1.0f);
        QCOMPARE(chart.MenuItem_MachinePayoutSetting_Setting[1]->text(), QStringLiteral("設定2: 98.5%"));
        QVERIFY(chart.MenuItem_MachinePayoutSetting_Setting[2]->isEnabled());
        QVERIFY(!chart.MenuItem_MachinePayoutSetting_Setting[3]->isEnabled());
        QCOMPARE(chart.MenuItem_MachinePayoutSetting_Setting[3]->text(), QStringLiteral("設定4:未使用"));

        chart.MenuItem_ViewCoinsRange_MaxMin->trigger();
        chart.MenuItem_ViewCoinsRange_ZeroCenter->trigger();
        chart.MenuItem_MachinePayoutSetting_Setting[2]->trigger();
        chart.MenuItem_MachinePayoutSetting_NotUse->trigger();
        // MaxMin reaches the owner as 1 and ZeroCenter as 0. Setting[2] arrives as 3 and NotUse as
        // 0, so the owner's index is the setting index plus one.
        QCOMPARE(owner.calls, (QStringList{"coins 1", "coins 0", "expectation 3", "expectation 0"}));
        QCOMPARE(chart.Model().CoinsRange(), ccrZeroCenter);
        QCOMPARE(chart.Model().MachinePayoutRatioIndex(), -1);
        QVERIFY(chart.MenuItem_MachinePayoutSetting_NotUse->isChecked());
    }

    // The copy takes the source's series and payout values; the 101.0% label comes from the
    // source. It keeps its own line colour and coins range.
    void aCopyShowsTheSourcesLinesInItsOwnLook() {
        TFPCoinChart source;
        source.ChartDataReset();
        source.SetMachinePayoutRatioValue(0, 101.0f);
        AddGames(source, 1, 600, 4, 1);
        TFPCoinChart copy;
        copy.ChartDataReset();
        copy.SetCoinsLineColor(cclBonus_ART, 0xFF123456u);
        copy.SetViewCoinsRange(1);
        copy.ChartDataCopy(source);
        QCOMPARE(copy.Model().Series(cclBonus_ART), source.Model().Series(cclBonus_ART));
        QCOMPARE(copy.CoinsLineColor(cclBonus_ART), 0xFF123456u);
        QCOMPARE(copy.MenuItem_MachinePayoutSetting_Setting[0]->text(), QStringLiteral("設定1: 101.0%"));
        QVERIFY(copy.MenuItem_ViewCoinsRange_MaxMin->isChecked());
        QCOMPARE(copy.Model().CoinsRange(), ccrMaxMin);
    }

    void skipCountBelowOneIsRefused() {
        TFPCoinChart chart;
        chart.ChartDataReset();
        // A skip count of 0 returns false and leaves the count at 2.
        QVERIFY(!chart.SetCoinChartDataSkipCount(0));
        QCOMPARE(chart.Model().CoinChartDataSkipCount(), 2);
    }
};

QTEST_MAIN(TestCoinChartItem)
#include "test_coin_chart_item.moc"
