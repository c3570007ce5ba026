#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

// How often each payout size occurred in the games of one bonus state, split by coins bet: the
// counts behind one tab of the payout count window, with every text the tab shows.
class TPayoutCountTable {
public:
    // Payout sizes 0..16, and 17 for seventeen coins or more.
    static constexpr int kEntryCount = 18;
    static constexpr int kLastEntry = 17;
    // Every row but the zero-payout row.
    static constexpr std::uint32_t kDefaultShowItemFlag = 0x3FFFEu;
    static constexpr std::uint32_t kAllShowItemFlag = 0x3FFFFu;

    struct Entry {
        int Count = 0;
        // Games by coins bet: none, 1, 2, 3, and 4 or more.
        int Bet0 = 0, Bet1 = 0, Bet2 = 0, Bet3 = 0, Bet4 = 0;
        bool operator==(const Entry&) const = default;
    };

    // A game of this table paid CountItemIdx coins with CoinBetCount bet; a game that paid
    // nothing is not counted here (the zero row is what is left of the mode games).
    void AddPayoutCount(int CountItemIdx, int CoinBetCount);
    void IncCalcBaseGames() { ++CalcBaseGames; }
    void IncCalcModeGames() { ++CalcModeGames; }
    void PayoutCountReset();

    void SetShowItemFlag(std::uint32_t NewFlag) { workShowItemFlagBit = NewFlag; }
    std::uint32_t ShowItemFlag() const { return workShowItemFlagBit; }
    // The rows shown: one per set bit from indexStart to 17.
    int ShownRowCount() const;

    // The shown rows' four cells ("払出し枚数", "発生回数", "確率", "投入枚数別"), after entry 0 is
    // derived again from the others.
    QList<QStringList> PayoutCountReCalc();

    // The four labels above the grid.
    struct Labels {
        QString BaseGames, ModeGames, ModeRatio, PayoutCountRatio;
    };
    Labels CalcBonusModeRatio() const;

    const Entry& PayoutCount(int size) const { return m_entries[std::size_t(size)]; }

    // Games counted as base, games in this table's state, and those of them that paid anything.
    int CalcBaseGames = 0;
    int CalcModeGames = 0;
    int CalcPayoutGames = 0;
    int indexStart = 0;

private:
    std::array<Entry, kEntryCount> m_entries{};
    std::uint32_t workShowItemFlagBit = kDefaultShowItemFlag;
};

// The x of "1/x" odds of count games among n (count above 0): floor(n / count × 1000) / 1000 with
// three decimals, computed exactly (290 among 100 reads 2.900, never 2.899).
QString PayoutCountOddsText(int n, int count);
// floor(part / whole × 1000) / 10 as a percentage in its shortest form ("33.3%", "50%"), or
// "---" when whole is 0 or less. Exact like the odds.
QString PayoutCountPercentText(int part, int whole);
