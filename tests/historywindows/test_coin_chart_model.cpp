// The coin-difference chart's data: the total and bonus lines with their null gaps, the skip
// count, the scale limits that grow in steps of 1000, both coin-range modes, the games range and
// the expectation line of a machine setting.
#include "historywindows/TCoinChartModel.h"

#include <QTest>

namespace {
using Point = TCoinChartSeries::Point;
constexpr int N = TCoinChartSeries::kNullY;

QList<QPair<int, int>> Points(const TCoinChartModel& m, TCoinChartLine line) {
    QList<QPair<int, int>> out;
    for (const Point& p : m.Series(line).Points())
        out << qMakePair(p.x, p.y);
    return out;
}

// A fresh chart as after a data reset, every game a point.
TCoinChartModel EveryGame() {
    TCoinChartModel m;
    m.ChartDataReset();
    m.SetCoinChartDataSkipCount(1);
    return m;
}
} // namespace

class TestCoinChartModel : public QObject {
    Q_OBJECT
private slots:
    void everyBonusStateHasItsOwnLineBrokenWhereTheStateEnds() {
        TCoinChartModel m = EveryGame();
        // Games 1..14: normal, BIG, BIG, normal, REG, ART, ART, BIG+ART, ART, OPT, OPT, REG, normal,
        // normal; game i leaves a difference of 10 × i.
        const Word modes[] = {0, 1, 1, 0, 2, 4, 4, 5, 4, 8, 8, 2, 0, 0};
        for (int i = 1; i <= 14; ++i)
            m.ChartAddData(modes[i - 1], i, 100, 100 + 10 * i);

        QCOMPARE(m.Series(cclTotalCoins).Count(), 14);
        // The game of BIG and ART together belongs to neither line and ends neither stretch: the
        // ART line goes on across it, and the BIG bit ends only with the game after it.
        QCOMPARE(Points(m, cclBonus_BIG), (QList<QPair<int, int>>{{2, 20}, {3, 30}, {4, N}, {9, N}}));
        QCOMPARE(Points(m, cclBonus_ART), (QList<QPair<int, int>>{{6, 60}, {7, 70}, {9, 90}, {10, N}}));
        QCOMPARE(Points(m, cclBonus_REG), (QList<QPair<int, int>>{{5, 50}, {6, N}, {12, 120}, {13, N}}));
        QCOMPARE(Points(m, cclBonus_OPT), (QList<QPair<int, int>>{{10, 100}, {11, 110}, {12, N}}));
        QCOMPARE(m.LastBonusFlag(), 0);
        QVERIFY(m.Series(cclExpectation).IsEmpty());
    }

    void aChangeFromBigToBigAndArtAddsNoNullPoint() {
        TCoinChartModel m = EveryGame();
        m.ChartAddData(1, 1, 0, 0);
        m.ChartAddData(5, 2, 0, 0);
        m.ChartAddData(1, 3, 0, 0);
        QCOMPARE(Points(m, cclBonus_BIG), (QList<QPair<int, int>>{{1, 0}, {3, 0}}));
        // The ART bit of the double game ends with the next one: a break on a line without points.
        QCOMPARE(Points(m, cclBonus_ART), (QList<QPair<int, int>>{{3, N}}));
    }

    void oddGamesAddNoPointsButGrowTheLimits() {
        TCoinChartModel m;
        m.ChartDataReset();
        QCOMPARE(m.CoinChartDataSkipCount(), 2);
        m.ChartAddData(1, 2001, 0, 1500);
        QVERIFY(m.Series(cclTotalCoins).IsEmpty());
        QVERIFY(m.Series(cclBonus_BIG).IsEmpty());
        QCOMPARE(m.GetChartGamesMax(), 3000);
        QCOMPARE(m.GetChartCoinMax(), 2000);
        QCOMPARE(m.GetChartCoinRealMax(), 1500);
        // The bonus bits of an unplotted game are not remembered either.
        QCOMPARE(m.LastBonusFlag(), 0);
        m.ChartAddData(0, 2002, 0, 1500);
        QCOMPARE(Points(m, cclTotalCoins), (QList<QPair<int, int>>{{2002, 1500}}));
        QVERIFY(m.Series(cclBonus_BIG).IsEmpty());
    }

    void aSkipCountBelowOneIsRefused() {
        TCoinChartModel m;
        m.ChartDataReset();
        QVERIFY(!m.SetCoinChartDataSkipCount(0));
        QVERIFY(!m.SetCoinChartDataSkipCount(-3));
        QCOMPARE(m.CoinChartDataSkipCount(), 2);
        m.ChartAddData(0, 7, 0, 0); // no division by zero
        QVERIFY(m.SetCoinChartDataSkipCount(10));
        QCOMPARE(m.CoinChartDataSkipCount(), 10);
    }

    void coinLimitsGrowOneStepPerGame_data() {
        QTest::addColumn<QList<int>>("diffs");
        QTest::addColumn<int>("coinMax");
        QTest::addColumn<int>("coinMin");
        QTest::addColumn<int>("axisMin");
        QTest::addColumn<int>("axisMax");
        QTest::newRow("zero") << QList<int>{0} << 1000 << -1000 << -1000 << 1000;
        QTest::newRow("exactly 1000 stays") << QList<int>{1000} << 1000 << -1000 << -1000 << 1000;
        QTest::newRow("exactly -1000 grows") << QList<int>{-1000} << 1000 << -2000 << -2000 << 2000;
        QTest::newRow("1001 grows") << QList<int>{1001} << 2000 << -1000 << -2000 << 2000;
        // A jump of 3500 catches up one step per game.
        QTest::newRow("jump, one game") << QList<int>{3500} << 2000 << -1000 << -2000 << 2000;
        QTest::newRow("jump, three games") << QList<int>{3500, 3500, 3500} << 4000 << -1000 << -4000 << 4000;
    }
    void coinLimitsGrowOneStepPerGame() {
        QFETCH(QList<int>, diffs);
        TCoinChartModel m;
        m.ChartDataReset();
        int game = 0;
        for (int d : diffs)
            m.ChartAddData(0, game += 2, 0, d);
        QFETCH(int, coinMax);
        QFETCH(int, coinMin);
        QFETCH(int, axisMin);
        QFETCH(int, axisMax);
        QCOMPARE(m.GetChartCoinMax(), coinMax);
        QCOMPARE(m.GetChartCoinMin(), coinMin);
        QCOMPARE(m.LeftMin(), axisMin);
        QCOMPARE(m.LeftMax(), axisMax);
    }

    void highestAndLowestModeWidensTheRealRangeToThousands_data() {
        QTest::addColumn<int>("lowest");
        QTest::addColumn<int>("highest");
        QTest::addColumn<int>("axisMin");
        QTest::addColumn<int>("axisMax");
        QTest::newRow("both 0") << 0 << 0 << -1000 << 1000;
        QTest::newRow("-2500 and 1500") << -2500 << 1500 << -3000 << 2000;
        QTest::newRow("-999 and 999") << -999 << 999 << -1000 << 1000;
        QTest::newRow("-1000 and 1000") << -1000 << 1000 << -2000 << 2000;
    }
    void highestAndLowestModeWidensTheRealRangeToThousands() {
        QFETCH(int, lowest);
        QFETCH(int, highest);
        TCoinChartModel m;
        m.ChartDataReset();
        m.ChartAddData(0, 2, 0, lowest);
        m.ChartAddData(0, 4, 0, highest);
        m.SetCoinsRange(ccrMaxMin);
        m.CoinAxisRefresh();
        QTEST(m.LeftMin(), "axisMin");
        QTEST(m.LeftMax(), "axisMax");
    }

    void gamesRangeShowsTheLastGames() {
        TCoinChartModel m;
        m.ChartDataReset();
        QCOMPARE(std::pair(m.BottomMin(), m.BottomMax()), std::pair(0, 2000));
        for (int g = 2; g <= 4600; g += 2)
            m.ChartAddData(0, g, 0, 0);
        QCOMPARE(m.GetChartGamesMax(), 5000);
        m.SetViewGamesRange(2000);
        QCOMPARE(std::pair(m.BottomMin(), m.BottomMax()), std::pair(3000, 5000));
        // The games axis grows with the range kept.
        for (int g = 4602; g <= 5000; g += 2)
            m.ChartAddData(0, g, 0, 0);
        QCOMPARE(std::pair(m.BottomMin(), m.BottomMax()), std::pair(4000, 6000));
        m.SetViewGamesRange(10000);
        QCOMPARE(std::pair(m.BottomMin(), m.BottomMax()), std::pair(0, 10000));
        m.SetViewGamesRange(0); // only stored
        QCOMPARE(std::pair(m.BottomMin(), m.BottomMax()), std::pair(0, 10000));
        m.SetViewGamesRange(-1);
        QCOMPARE(std::pair(m.BottomMin(), m.BottomMax()), std::pair(0, 6000));
        // The reset returns to every game.
        m.SetViewGamesRange(3000);
        m.ChartDataReset();
        QCOMPARE(m.ViewGamesRange(), -1);
        QCOMPARE(std::pair(m.BottomMin(), m.BottomMax()), std::pair(0, 2000));
    }

    void aRangeLongerThanThePlayShowsTheRangeFromZero() {
        TCoinChartModel m; // not reset: the games limit grows from 0
        m.ChartAddData(0, 0, 0, 0);
        QCOMPARE(m.GetChartGamesMax(), 1000);
        m.SetViewGamesRange(2000);
        QCOMPARE(std::pair(m.BottomMin(), m.BottomMax()), std::pair(0, 2000));
    }

    void theExpectationLineFollowsTheLogsCoinsIn() {
        TCoinChartModel m = EveryGame();
        m.SetCoinInOfGame([](int game) { return 3 * game; });
        for (int g = 1; g <= 4; ++g)
            m.ChartAddData(0, g, 3 * g, 0);
        m.SetMachinePayoutRatioValue(0, 97.5f);
        m.SetMachinePayoutRatioValue(1, -1);
        m.SetMachinePayoutRatioValue(2, 0);

        // A setting not in use (negative or 0) draws nothing and leaves -1.
        for (int unused : {1, 2, 6, -1}) {
            m.ChangeMachinePayoutRatioIndex(unused);
            QCOMPARE(m.MachinePayoutRatioIndex(), -1);
            QVERIFY(!m.ExpectationActive());
            QVERIFY(m.Series(cclExpectation).IsEmpty());
        }

        // floor(c × 97.5 / 100) - c at every plotted game: c = 3, 6, 9, 12.
        m.ChangeMachinePayoutRatioIndex(0);
        QVERIFY(m.ExpectationActive());
        QCOMPARE(Points(m, cclExpectation), (QList<QPair<int, int>>{{1, -1}, {2, -1}, {3, -1}, {4, -1}}));
        // Live games turn it into a line from the origin at every second plotted game.
        m.ChartAddData(0, 5, 1000, 0);
        QCOMPARE(m.Series(cclExpectation).Count(), 4);
        m.ChartAddData(0, 6, 1000, 0);
        QCOMPARE(Points(m, cclExpectation), (QList<QPair<int, int>>{{0, 0}, {6, -25}}));
    }

    void aCopyTakesTheDataAndKeepsItsOwnChoices() {
        TCoinChartModel source = EveryGame();
        source.SetCoinInOfGame([](int game) { return 10 * game; });
        source.SetMachinePayoutRatioValue(3, 110.0f);
        for (int g = 1; g <= 2500; ++g)
            source.ChartAddData(g % 100 < 10 ? 1 : 0, g, 10 * g, 9 * g);
        source.ChangeMachinePayoutRatioIndex(3);

        TCoinChartModel copy;
        copy.SetCoinInOfGame([](int game) { return 10 * game; });
        copy.ChartDataReset();
        copy.SetViewGamesRange(2000);
        copy.SetCoinsRange(ccrMaxMin);
        copy.ChartDataCopy(source);

        for (TCoinChartLine line : {cclTotalCoins, cclBonus_BIG, cclBonus_REG, cclBonus_ART, cclBonus_OPT})
            QCOMPARE(copy.Series(line), source.Series(line));
        QCOMPARE(copy.GetChartGamesMax(), source.GetChartGamesMax());
        QCOMPARE(copy.GetChartCoinRealMin(), source.GetChartCoinRealMin());
        QCOMPARE(copy.GetMachinePayoutRatioValue(3), 110.0f);
        // Its own choices stay: skip count, games range, coin range, no expectation line.
        QCOMPARE(copy.CoinChartDataSkipCount(), 2);
        QCOMPARE(copy.ViewGamesRange(), 2000);
        QCOMPARE(std::pair(copy.BottomMin(), copy.BottomMax()), std::pair(1000, 3000));
        QCOMPARE(copy.CoinsRange(), ccrMaxMin);
        QCOMPARE(std::pair(copy.LeftMin(), copy.LeftMax()), std::pair(-3000, 1000));
        QCOMPARE(copy.MachinePayoutRatioIndex(), -1);
        QVERIFY(copy.Series(cclExpectation).IsEmpty());
        // Choosing the same setting on the copy follows the log like the source's line.
        copy.ChangeMachinePayoutRatioIndex(3);
        QCOMPARE(copy.Series(cclExpectation), source.Series(cclExpectation));
    }

    void expectationMenuCaptions_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<float>("ratio");
        QTest::addColumn<QString>("caption");
        QTest::newRow("97.5") << 0 << 97.5f << QStringLiteral("設定1: 97.5%");
        QTest::newRow("110") << 5 << 110.0f << QStringLiteral("設定6: 110.0%");
        QTest::newRow("not in use") << 2 << -1.0f << QStringLiteral("設定3:未使用");
    }
    void expectationMenuCaptions() {
        QFETCH(int, index);
        QFETCH(float, ratio);
        QTEST(CoinChartMachinePayoutCaption(index, ratio), "caption");
    }

    void statusLineAndRangeItems() {
        QCOMPARE(CoinChartStatusText(0, 0, 0, 0, QString()),
                 QStringLiteral("累計スタート:0 差枚数:0 最高差枚:0 最低差枚:0 []"));
        QCOMPARE(CoinChartStatusText(812, -150, 420, -300, QStringLiteral("9:05:07")),
                 QStringLiteral("累計スタート:812 差枚数:-150 最高差枚:420 最低差枚:-300 [9:05:07]"));
        QCOMPARE(CoinChartViewGamesRangeOfIndex(0), -1);
        QCOMPARE(CoinChartViewGamesRangeOfIndex(4), 10000);
        QCOMPARE(CoinChartIndexOfViewGamesRange(5000), 3);
        QCOMPARE(CoinChartIndexOfViewGamesRange(-1), 0);
    }
};

QTEST_APPLESS_MAIN(TestCoinChartModel)
#include "test_coin_chart_model.moc"
