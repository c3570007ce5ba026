/*
 * Tallies games by payout size and coins bet, then turns the tallies into grid rows and ratio
 * labels. AddPayoutCount never feeds entry 0. PayoutCountReCalc rebuilds entry 0 from the mode
 * games, so it must run before entry 0 is read. All texts use integer floor division, so shown
 * figures are cut and never rounded up.
 */
#include "historywindows/TPayoutCountTable.h"

#include <algorithm>

namespace {
// floor(a / b) for b above 0.
long long FloorDiv(long long a, long long b) {
    const long long q = a / b;
    // Division truncates toward zero, so -7 / 2 gives -3 with remainder -1, and the quotient steps
    // down to -4.
    return (a % b != 0 && a < 0) ? q - 1 : q;
}
long long FloorMod(long long a, long long b) { return a - FloorDiv(a, b) * b; }
} // namespace

QString PayoutCountOddsText(int n, int count) {
    // Widening to long long keeps 1000 × n from overflowing int. count must be above 0, which the
    // odds lambda in PayoutCountReCalc checks. With n = 290 and count = 100 this gives 2900,
    // printed "2.900".
    const long long thousandths = FloorDiv(1000LL * n, count);
    return QString::asprintf("%lld.%03lld", FloorDiv(thousandths, 1000), FloorMod(thousandths, 1000));
}

QString PayoutCountPercentText(int part, int whole) {
    if (whole <= 0)
        return QStringLiteral("---");
    // Part 1 of whole 3 gives 333 tenths, shown "33.3%"; part 1 of whole 2 gives 500, shown "50%".
    const long long tenths = FloorDiv(1000LL * part, whole);
    // The general number format: no decimals when there are none to show.
    const QString text =
        tenths % 10 == 0 ? QString::number(tenths / 10) : QString::asprintf("%.1f", double(tenths) / 10.0);
    return text + QLatin1Char('%');
}

void TPayoutCountTable::AddPayoutCount(int CountItemIdx, int CoinBetCount) {
    if (CountItemIdx <= 0)
        return;
    // Payouts above 17 share entry 17, so a 25-coin payout counts there.
    Entry& e = m_entries[std::size_t(std::min(CountItemIdx, kLastEntry))];
    ++e.Count;
    // A negative bet counts as Bet0 and a bet of 5 as Bet4.
    const int bet = std::clamp(CoinBetCount, 0, 4);
    int* bets[] = {&e.Bet0, &e.Bet1, &e.Bet2, &e.Bet3, &e.Bet4};
    ++*bets[bet];
    ++CalcPayoutGames;
}

void TPayoutCountTable::PayoutCountReset() {
    CalcBaseGames = CalcModeGames = CalcPayoutGames = 0;
    m_entries.fill(Entry{});
}

int TPayoutCountTable::ShownRowCount() const {
    int rows = 0;
    for (int i = std::max(indexStart, 0); i <= kLastEntry; ++i)
        if (workShowItemFlagBit & (1u << i))
            ++rows;
    return rows;
}

QList<QStringList> TPayoutCountTable::PayoutCountReCalc() {
    const int n = std::max(CalcModeGames - 1, 0);

    Entry sum;
    for (int i = 1; i <= kLastEntry; ++i) {
        const Entry& e = m_entries[std::size_t(i)];
        sum.Count += e.Count;
        sum.Bet0 += e.Bet0;
        sum.Bet1 += e.Bet1;
        sum.Bet2 += e.Bet2;
        sum.Bet3 += e.Bet3;
        sum.Bet4 += e.Bet4;
    }
    // The zero row: the mode games that paid nothing.
    sum.Count = n > 0 ? n - sum.Count + 1 : 0;
    m_entries[0] = sum;

    const auto odds = [n](int count, bool nothingToDivide) {
        return QStringLiteral("1/") +
               (count <= 0 || nothingToDivide ? QStringLiteral("---") : PayoutCountOddsText(n, count));
    };
    const auto bets = [](const Entry& e) { return QString::asprintf("%d / %d / %d", e.Bet1, e.Bet2, e.Bet3); };

    QList<QStringList> rows;
    for (int i = std::max(indexStart, 0); i < kLastEntry; ++i) {
        if (!(workShowItemFlagBit & (1u << i)))
            continue;
        const Entry& e = m_entries[std::size_t(i)];
        rows << QStringList{QString::number(i) + QStringLiteral("枚"), QString::number(e.Count) + QStringLiteral("回"),
                            odds(e.Count, n <= 0), i == 0 ? QString() : bets(e)};
    }
    if (workShowItemFlagBit & (1u << kLastEntry)) {
        const Entry& e = m_entries[kLastEntry];
        rows << QStringList{QStringLiteral("17枚以上"), QString::number(e.Count) + QStringLiteral("回"),
                            odds(e.Count, CalcModeGames <= 0), bets(e)};
    }
    return rows;
}

TPayoutCountTable::Labels TPayoutCountTable::CalcBonusModeRatio() const {
    Labels l;
    l.BaseGames = QString::number(CalcBaseGames);
    l.ModeGames = QString::number(CalcModeGames);
    l.ModeRatio = PayoutCountPercentText(CalcModeGames, CalcBaseGames) +
                  QStringLiteral(" (%1G/%2G)").arg(CalcModeGames).arg(CalcBaseGames);
    l.PayoutCountRatio = PayoutCountPercentText(CalcPayoutGames, CalcModeGames) +
                         QStringLiteral(" (%1G/%2G)").arg(CalcPayoutGames).arg(std::max(CalcModeGames, 0));
    return l;
}
