// The payout count tables: sizes and bets counted, the zero row and the odds derived from the mode
// games, the two ratio labels, the rows shown, the six tabs a game lands in, and the tables a
// generated play gives through the engine.
#include "core/CaptureRecords.h"
#include "core/CaptureState.h"
#include "historywindows/TPayoutCountBook.h"
#include "tests/support/TEngineHarness.h"

#include <QTest>

namespace {
// Builds a table that shows every row, counts modeGames games as both base and mode games, then
// adds each (payout, bet) pair.
TPayoutCountTable TableWith(int modeGames, const QList<std::pair<int, int>>& payoutsAndBets) {
    TPayoutCountTable t;
    t.SetShowItemFlag(TPayoutCountTable::kAllShowItemFlag);
    for (int i = 0; i < modeGames; ++i) {
        t.IncCalcBaseGames();
        t.IncCalcModeGames();
    }
    for (auto [payout, bet] : payoutsAndBets)
        t.AddPayoutCount(payout, bet);
    return t;
}

// A games log of a few records for the book.
struct TLog {
    QList<TGamesLogData_New_d1> records;
    // Returns the log itself so records can be chained; index i in records is record i of the log.
    TLog& add(Word startFlags, int payout, int bet) {
        TGamesLogData_New_d1 r{};
        r.BonusFlag.StartOfGame = startFlags;
        r.CoinsCount_RealTime.InGame_PayoutCoinsFixed = payout;
        r.CoinsCount_RealTime.InGame_InsertCoins = bet;
        records << r;
        return *this;
    }
    TPayoutCountBook::TRecordOf source() const {
        // The lambda captures this, so the TLog must outlive and stay in place for as long as the
        // book calls it; indexes outside the list give nullptr.
        return [this](int i) { return i >= 0 && i < records.size() ? &records[i] : nullptr; };
    }
};
} // namespace

class TestPayoutCountTables : public QObject {
    Q_OBJECT
private slots:
    void sizesAndBetsAreCounted() {
        // For payout 8 the bets are 0, 6 and 2, so the expected entry is a count of 3 with a 1 in
        // the slots for bet 0, bet 2 and four-or-more.
        TPayoutCountTable t = TableWith(10, {{20, 3}, {17, 3}, {8, 0}, {8, 6}, {8, 2}, {0, 3}});
        QCOMPARE(t.PayoutCount(17).Count, 2); // 20 coins count as "17枚以上"
        QCOMPARE(t.PayoutCount(8), (TPayoutCountTable::Entry{3, 1, 0, 1, 0, 1}));
        // A game that paid nothing is no payout game.
        QCOMPARE(t.CalcPayoutGames, 5);
        // Odds divide n = 10 - 1 = 9 mode games by the count: 9 / 3 gives 1/3.000 for the 8 row
        // and 9 / 2 gives 1/4.500 for the 17 row.
        const QList<QStringList> rows = t.PayoutCountReCalc();
        // Bets of none and of four or more are counted but not listed.
        QCOMPARE(rows[8], (QStringList{"8枚", "3回", "1/3.000", "0 / 1 / 0"}));
        // The seventeen-or-more row gets its bet column like every other row.
        QCOMPARE(rows[17], (QStringList{"17枚以上", "2回", "1/4.500", "0 / 0 / 2"}));
    }

    void theZeroRowIsWhatTheModeGamesLeft() {
        TPayoutCountTable t = TableWith(10, {{1, 3}, {2, 3}, {15, 3}, {15, 3}});
        const QList<QStringList> rows = t.PayoutCountReCalc();
        // n = 10 - 1 = 9 mode games to divide: 9 - 4 + 1 = 6 games without a payout, 1 in 9 / 6.
        QCOMPARE(rows[0], (QStringList{"0枚", "6回", "1/1.500", ""}));
        // The bet column lists bets 1 / 2 / 3; the zero row has an empty bet column, and a row
        // with a count of 0 shows 1/---.
        QCOMPARE(rows[15], (QStringList{"15枚", "2回", "1/4.500", "0 / 0 / 2"}));
        QCOMPARE(rows[3], (QStringList{"3枚", "0回", "1/---", "0 / 0 / 0"}));
        QCOMPARE(t.PayoutCount(0).Count, 6);
    }

    void oneModeGameGivesNoOddsButTheSeventeenRow() {
        // n = 1 - 1 = 0, so the zero row is 0 - 1 + 1 = 0 games and shows 1/---, while the 17 row
        // with a count of 1 shows 0 / 1 = 1/0.000.
        TPayoutCountTable t = TableWith(1, {{18, 3}});
        const QList<QStringList> rows = t.PayoutCountReCalc();
        for (int i = 0; i < 17; ++i)
            QCOMPARE(rows[i][2], QStringLiteral("1/---"));
        QCOMPARE(rows[17][2], QStringLiteral("1/0.000"));
    }

    void oddsAreExact_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("odds");
        // Digits past the third decimal are cut, not rounded: 2/3 is 0.666 and 1000000/7 is
        // 142857.142, while 290/100 must come out as 2.900 and not 2.899.
        QTest::newRow("9/6") << 9 << 6 << QStringLiteral("1.500");
        QTest::newRow("10/3") << 10 << 3 << QStringLiteral("3.333");
        QTest::newRow("2/3") << 2 << 3 << QStringLiteral("0.666");
        QTest::newRow("290/100") << 290 << 100 << QStringLiteral("2.900");
        QTest::newRow("big") << 1000000 << 7 << QStringLiteral("142857.142");
    }
    void oddsAreExact() {
        QFETCH(int, n);
        QFETCH(int, count);
        QTEST(PayoutCountOddsText(n, count), "odds");
    }

    void ratioLabels_data() {
        QTest::addColumn<int>("base");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("payouts");
        QTest::addColumn<QString>("modeRatio");
        QTest::addColumn<QString>("payoutRatio");
        // A zero denominator shows ---; a whole percentage has no decimals (100%, 29%), and any
        // other keeps one (33.3%).
        QTest::newRow("nothing yet") << 0 << 0 << 0 << QStringLiteral("--- (0G/0G)") << QStringLiteral("--- (0G/0G)");
        QTest::newRow("a third") << 3 << 1 << 1 << QStringLiteral("33.3% (1G/3G)") << QStringLiteral("100% (1G/1G)");
        QTest::newRow("29 of 100") << 100 << 100 << 29 << QStringLiteral("100% (100G/100G)")
                                   << QStringLiteral("29% (29G/100G)");
        QTest::newRow("base only") << 5 << 0 << 0 << QStringLiteral("0% (0G/5G)") << QStringLiteral("--- (0G/0G)");
    }
    void ratioLabels() {
        QFETCH(int, base);
        QFETCH(int, mode);
        QFETCH(int, payouts);
        TPayoutCountTable t;
        // The counters are set directly so that base, mode and payout games can be chosen
        // independently of one another.
        t.CalcBaseGames = base;
        t.CalcModeGames = mode;
        for (int i = 0; i < payouts; ++i)
            t.AddPayoutCount(1, 3);
        const TPayoutCountTable::Labels l = t.CalcBonusModeRatio();
        QCOMPARE(l.BaseGames, QString::number(base));
        QCOMPARE(l.ModeGames, QString::number(mode));
        QTEST(l.ModeRatio, "modeRatio");
        QTEST(l.PayoutCountRatio, "payoutRatio");
    }

    void shownRowsFollowTheRowSet() {
        TPayoutCountTable t = TableWith(4, {{2, 3}});
        QCOMPARE(t.ShowItemFlag(), TPayoutCountTable::kAllShowItemFlag);
        // Bit i of the flag shows row i, and the rows come back in ascending order, so bits 2 and
        // 17 give the 2 row followed by the 17 row.
        t.SetShowItemFlag((1u << 2) | (1u << 17));
        QCOMPARE(t.ShownRowCount(), 2);
        const QList<QStringList> rows = t.PayoutCountReCalc();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0][0], QStringLiteral("2枚"));
        QCOMPARE(rows[1][0], QStringLiteral("17枚以上"));
        t.SetShowItemFlag(0);
        QCOMPARE(t.ShownRowCount(), 0);
        QVERIFY(t.PayoutCountReCalc().isEmpty());
        // A new table hides the zero row.
        QCOMPARE(TPayoutCountTable().ShownRowCount(), 17);
        // The reset clears the game counters and the payout counts.
        t.PayoutCountReset();
        QCOMPARE(t.CalcModeGames, 0);
        QCOMPARE(t.PayoutCount(2).Count, 0);
    }

    void gamesLandInTheTabOfTheStateTheyBeganIn_data() {
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("tab");
        QTest::newRow("none") << 0 << int(pctNormal);
        // Flag bits are 1 BIG, 2 REG, 4 ART, 8 OPT: BIG wins over ART and REG wins over OPT, and
        // judging flag 0x10 alone counts as normal play.
        QTest::newRow("BIG") << 1 << int(pctBonus_BIG);
        QTest::newRow("BIG and ART") << 5 << int(pctBonus_BIG);
        QTest::newRow("REG and OPT") << 10 << int(pctBonus_REG);
        QTest::newRow("ART") << 4 << int(pctBonus_ART);
        QTest::newRow("OPT") << 8 << int(pctBonus_OPT);
        QTest::newRow("judging only") << 0x10 << int(pctNormal);
    }
    void gamesLandInTheTabOfTheStateTheyBeganIn() {
        QFETCH(int, flags);
        QTEST(int(PayoutCountTabOfGame(Word(flags))), "tab");
    }

    void aGameCountsInTheTabOfItsOwnRecord() {
        // Record 1 began in BIG, record 2 (right after the BIG) in normal play.
        TLog log;
        // Each add sets the start flags, the payout and the bet: record 1 starts in BIG and pays
        // 15, and record 2 starts in normal play and pays 8.
        log.add(0, 0, 0).add(1, 15, 3).add(0, 8, 3);
        TPayoutCountBook book;
        book.SetRecordOf(log.source());
        // Index 0 is passed to both calls as well, to show that it counts nothing.
        for (int i = 0; i <= 2; ++i) {
            book.IncCalcBaseGames(i);
            book.PayoutCountAddData(i);
        }
        // Index 0, the empty record before the first game, is no game.
        QCOMPARE(book.Table(pctAll).CalcBaseGames, 2);
        QCOMPARE(book.Table(pctBonus_BIG).CalcModeGames, 1);
        QCOMPARE(book.Table(pctBonus_BIG).PayoutCount(15).Count, 1);
        QCOMPARE(book.Table(pctNormal).CalcModeGames, 1);
        QCOMPARE(book.Table(pctNormal).PayoutCount(8).Count, 1);
        // Base games go to every tab, but mode games and payouts go only to the tab the record
        // began in.
        QCOMPARE(book.Table(pctNormal).CalcBaseGames, 2);
        QCOMPARE(book.Table(pctAll).CalcPayoutGames, 2);
        // Indexes outside the log count nothing.
        QCOMPARE(book.IncCalcBaseGames(-1), 0u);
        QCOMPARE(book.PayoutCountAddData(7), 0u);
    }

    void aGeneratedPlayFillsEveryTab() {
        TEngineHarness h;
        QVERIFY(h.apply(MakeTestMachineConfig()));
        // Normal games with small payouts, a BIG paying 15, a REG with bets of 1 and 2, an ART.
        h.play.games(10, 3, 0).games(5, 3, 8);
        h.play.lampOn(PinBit::Pin3).wait(60).games(20, 3, 15).lampOff(PinBit::Pin3).wait(60).games(10, 3, 0);
        h.play.lampOn(PinBit::Pin4).wait(60).games(4, 1, 15).games(4, 2, 15).lampOff(PinBit::Pin4).wait(60);
        h.play.games(6, 3, 2).lampOn(PinBit::Pin5).wait(60).games(12, 3, 8).lampOff(PinBit::Pin5).wait(60);
        h.play.games(9, 3, 0);
        h.feed();
        // Record count is the game still in progress, so only count - 1 games are closed.
        const int closed = GamesLogDataCount - 1;

        TPayoutCountBook book;
        // The book receives the same index calls the history made during the feed.
        for (int i : h.history.baseGamesCounted)
            book.IncCalcBaseGames(i);
        for (int i : h.history.payoutCountAdded)
            book.PayoutCountAddData(i);

        const TPayoutCountTable& all = book.Table(pctAll);
        QCOMPARE(all.CalcBaseGames, closed);
        QCOMPARE(all.CalcModeGames, closed);
        int modeGames = 0, payoutGames = 0;
        for (int t = pctNormal; t <= pctBonus_OPT; ++t) {
            QCOMPARE(book.Table(t).CalcBaseGames, closed);
            modeGames += book.Table(t).CalcModeGames;
            payoutGames += book.Table(t).CalcPayoutGames;
        }
        // Every closed game lands in exactly one of the five state tabs, so their mode games and
        // payout games add up to the "all" tab's.
        QCOMPARE(modeGames, closed);
        QCOMPARE(payoutGames, all.CalcPayoutGames);

        const TPayoutCountTable& big = book.Table(pctBonus_BIG);
        QCOMPARE(big.PayoutCount(15).Count, big.CalcPayoutGames);
        // The bound is a minimum rather than exactly 20, because games at the edges of the lamp
        // span may be counted outside BIG.
        QVERIFY(big.PayoutCount(15).Count >= 19);
        const TPayoutCountTable& reg = book.Table(pctBonus_REG);
        QCOMPARE(reg.PayoutCount(15).Bet1 + reg.PayoutCount(15).Bet2, reg.PayoutCount(15).Count);
        QVERIFY(reg.PayoutCount(15).Bet1 >= 3);
        QVERIFY(book.Table(pctBonus_ART).PayoutCount(8).Count >= 11);
        // No OPT game was played, so that tab has no mode games.
        QCOMPARE(book.Table(pctBonus_OPT).CalcModeGames, 0);
        QCOMPARE(book.Table(pctNormal).PayoutCount(8).Count, 5);
        QCOMPARE(book.Table(pctNormal).PayoutCount(2).Count, 6);

        // The two ratios and the odds of the "all" tab from the same counts.
        TPayoutCountTable allCopy = all;
        allCopy.SetShowItemFlag(TPayoutCountTable::kAllShowItemFlag);
        const QList<QStringList> rows = allCopy.PayoutCountReCalc();
        QCOMPARE(rows[8][1], QString::number(all.PayoutCount(8).Count) + QStringLiteral("回"));
        // The odds of the "all" tab use closed - 1 as n, the same rule as the mode games minus one
        // in the tables above.
        QCOMPARE(rows[8][2], QStringLiteral("1/") + PayoutCountOddsText(closed - 1, all.PayoutCount(8).Count));
        const TPayoutCountTable::Labels l = big.CalcBonusModeRatio();
        QCOMPARE(l.ModeRatio, PayoutCountPercentText(big.CalcModeGames, closed) +
                                  QStringLiteral(" (%1G/%2G)").arg(big.CalcModeGames).arg(closed));
        // The payout ratio divides by the mode games, so the same number fills both places in the
        // label.
        QCOMPARE(l.PayoutCountRatio, PayoutCountPercentText(big.CalcPayoutGames, big.CalcModeGames) +
                                         QStringLiteral(" (%1G/%1G)").arg(big.CalcModeGames));
    }
};

// Runs without any application object, since these tables need neither a GUI nor an event loop.
QTEST_APPLESS_MAIN(TestPayoutCountTables)
#include "test_payout_count_tables.moc"
