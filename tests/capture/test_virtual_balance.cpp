// The virtual balance's arithmetic: lending when the hand runs out, the recompute from the totals,
// and the prizes the coins in hand buy.
#include "capture/TVirtualBalance.h"
#include "core/CaptureRecords.h"

#include <QTest>

#include <algorithm>

namespace {
// A play as a string of coin events ('i' in, 'o' out), counted live; the totals the engine would
// hold after it.
struct TLivePlay {
    // Counts the play event by event, as the live capture does.
    TVirtualBalance live;
    // Value-initialised, so Result_CoinsLowestCount starts at 0 and only goes below it.
    TCoinsValue_New_d1 totals{};
    explicit TLivePlay(int lendingIndex) { live.SetLendingRate(lendingIndex); }
    void run(char event, int count) {
        for (int k = 0; k < count; ++k) {
            if (event == 'i') {
                live.CalcVirtualBalance(1, 0);
                ++totals.TotalCoinIn;
            } else {
                live.CalcVirtualBalance(0, 1);
                ++totals.TotalCoinOut;
            }
            // Tracks the lowest value of out minus in reached so far, which is how far the play
            // went down and what ReCalc lends from.
            totals.Result_CoinsLowestCount =
                std::min(totals.Result_CoinsLowestCount, totals.TotalCoinOut - totals.TotalCoinIn);
        }
    }
};
} // namespace

class TestVirtualBalance : public QObject {
    Q_OBJECT
private slots:
    void firstCoinLendsAndTheHandRunsOutExactly() {
        TVirtualBalance b;
        b.SetLendingRate(0);
        b.CalcVirtualBalance(1, 0);
        // Lending index 0 lends 50 coins for 1000 yen; the first coin in lends them at once, and
        // that coin leaves 49 in hand.
        QCOMPARE(b.workNowHaveCoins, 49);
        QCOMPARE(b.workAdditionaInvestment, 1000);
        QCOMPARE(b.workAdditionaCoins, 50);
        for (int i = 0; i < 49; ++i)
            b.CalcVirtualBalance(1, 0);
        // The 49 further coins empty the hand, but reaching 0 does not lend; only the next coin in
        // does.
        QCOMPARE(b.workNowHaveCoins, 0);
        QCOMPARE(b.workAdditionaInvestment, 1000);
        b.CalcVirtualBalance(1, 0);
        QCOMPARE(b.workNowHaveCoins, 49);
        // The 51st coin lends again: 2000 yen in total and 49 in hand.
        QCOMPARE(b.workAdditionaInvestment, 2000);
        QCOMPARE(b.workTotalCoinIn, 51);
    }

    // The recompute after a reset or a load lends as often as the live events of the same play did,
    // also when the lowest difference is an exact multiple of the lending unit.
    void recomputeMatchesTheLiveCount_data() {
        QTest::addColumn<int>("lendingIndex");
        QTest::addColumn<int>("down"); // coins in before any payout
        QTest::addColumn<int>("lendings");
        // Each play goes "down" coins in, 30 out and 10 in, so its lowest difference is -down. The
        // 30 out and 10 in never empty the hand again.
        QTest::newRow("-49 at 50") << 0 << 49 << 1;
        // 50 coins use up exactly one lending of 50, leaving a hand of 0, and the hand then
        // refills from payouts, so -50 lends once, not twice.
        QTest::newRow("-50 at 50: one lending, not two") << 0 << 50 << 1;
        // The 51st coin meets an empty hand and lends again: -51 needs two lendings.
        QTest::newRow("-51 at 50") << 0 << 51 << 2;
        QTest::newRow("-100 at 50") << 0 << 100 << 2;
        QTest::newRow("-120 at 50") << 0 << 120 << 3;
        // Index 1 lends 47 coins per 1000 yen, and index 4 lends 200.
        QTest::newRow("-47 at 47") << 1 << 47 << 1;
        QTest::newRow("-94 at 47") << 1 << 94 << 2;
        QTest::newRow("-200 at 200") << 4 << 200 << 1;
        QTest::newRow("-201 at 200") << 4 << 201 << 2;
    }
    void recomputeMatchesTheLiveCount() {
        QFETCH(int, lendingIndex);
        QFETCH(int, down);
        QFETCH(int, lendings);
        TLivePlay play(lendingIndex);
        play.run('i', down);
        play.run('o', 30);
        play.run('i', 10);
        QCOMPARE(play.live.workAdditionaInvestment, 1000 * lendings);

        TVirtualBalance again;
        again.SetLendingRate(lendingIndex);
        // ReCalc sees only the totals and the lowest difference, yet it must reach the same
        // lendings and hand as the live count.
        again.ReCalc(play.totals);
        QCOMPARE(again.workAdditionaInvestment, 1000 * lendings);
        QCOMPARE(again.workAdditionaCoins, play.live.workAdditionaCoins);
        QCOMPARE(again.workNowHaveCoins, play.live.workNowHaveCoins);
        QCOMPARE(again.workTotalCoinIn, play.totals.TotalCoinIn);
        QCOMPARE(again.workTotalCoinOut, play.totals.TotalCoinOut);
    }

    // With no coins in, ReCalc leaves the hand and the investment as they were.
    void recomputeWithoutCoinsInKeepsTheFigures() {
        TVirtualBalance b;
        b.workNowHaveCoins = 7;
        b.workAdditionaInvestment = 3000;
        TCoinsValue_New_d1 none{};
        b.ReCalc(none);
        QCOMPARE(b.workNowHaveCoins, 7);
        QCOMPARE(b.workAdditionaInvestment, 3000);
    }

    void prizes_data() {
        QTest::addColumn<int>("lendingIndex");
        QTest::addColumn<int>("exchangeIndex");
        QTest::addColumn<int>("hand");
        QTest::addColumn<int>("investment");
        QTest::addColumn<QList<int>>("expected"); // large, middle, small, used, remainder, won back, balance
        // At 5.0 a hand of 1234 buys 4 large, 4 middle and 1 small prize for 1225 coins, with 9
        // left. 1225 coins are won back as 24500 yen, and 24500 - 30000 gives -5500.
        QTest::newRow("1,234 at 5.0") << 0 << 0 << 1234 << 30000 << QList<int>{4, 4, 1, 1225, 9, 24500, -5500};
        // At 5.1 coins the 51 coins buy one middle prize worth 1000 yen, which makes the balance
        // exactly 0.
        QTest::newRow("51 at 5.1") << 0 << 1 << 51 << 1000 << QList<int>{0, 1, 0, 51, 0, 1000, 0};
        // 24 coins buy no prize, so all of them remain, and the balance is minus the investment.
        QTest::newRow("under one 500-yen prize") << 0 << 0 << 24 << 1000 << QList<int>{0, 0, 0, 0, 24, 0, -1000};
        // Lending index 3 makes 10 coins per 100 yen, so 1000 coins are worth 10000 yen, taken as
        // 2 large prizes.
        QTest::newRow("10 coins per 100 yen") << 3 << 0 << 1000 << 0 << QList<int>{2, 0, 0, 1000, 0, 10000, 10000};
        // A negative hand buys nothing and stays as the remainder.
        QTest::newRow("a hand below 0 buys nothing") << 0 << 0 << -5 << 0 << QList<int>{0, 0, 0, 0, -5, 0, 0};
    }
    void prizes() {
        QFETCH(int, lendingIndex);
        QFETCH(int, exchangeIndex);
        QFETCH(int, hand);
        QFETCH(int, investment);
        QFETCH(QList<int>, expected);
        TVirtualBalance b;
        b.SetLendingRate(lendingIndex);
        b.workNowHaveCoins = hand;
        b.workAdditionaInvestment = investment;
        const TVirtualBalancePrizes p = b.Prizes(exchangeIndex);
        QCOMPARE((QList<int>{p.large, p.middle, p.small, p.coinsUsed, p.remainder, p.wonBack, p.balance}), expected);
    }

    void exchangeListFollowsTheLendingRate() {
        QStringList l = TVirtualBalance::ExchangeRateTexts(0);
        // At index 0 the list runs from 5 to 10 in steps of 0.1, which gives 51 entries.
        QCOMPARE(l.size(), 51);
        QCOMPARE(l.first(), QStringLiteral("5枚交換"));
        QCOMPARE(l[1], QStringLiteral("5.1枚交換"));
        QCOMPARE(l.last(), QStringLiteral("10枚交換"));
        l = TVirtualBalance::ExchangeRateTexts(3);
        QCOMPARE(l.first(), QStringLiteral("10枚交換"));
        // At index 3 the range is 10 to 20 in steps of 0.2, and at index 4 it is 20 to 40 in steps
        // of 0.4.
        QCOMPARE(l[1], QStringLiteral("10.2枚交換"));
        QCOMPARE(l.last(), QStringLiteral("20枚交換"));
        l = TVirtualBalance::ExchangeRateTexts(4);
        QCOMPARE(l[1], QStringLiteral("20.4枚交換"));
        QCOMPARE(l.last(), QStringLiteral("40枚交換"));
    }

    void texts() {
        // The texts use thousands separators and keep the minus sign in front.
        QCOMPARE(TVirtualBalance::YenText(-24500), QStringLiteral("-24,500円"));
        QCOMPARE(TVirtualBalance::CoinsText(1234), QStringLiteral("1,234枚"));
        QCOMPARE(TVirtualBalance::CountText(4), QStringLiteral("4個"));
    }
};

QTEST_MAIN(TestVirtualBalance)
#include "test_virtual_balance.moc"
