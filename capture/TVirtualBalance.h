#pragma once

// The money a player would have spent and won in a hall for the coins counted: coins are lent in
// units of 1,000 yen whenever the player's coins run out, the coins in hand are kept, and at the
// end they are exchanged for prizes of 5,000, 1,000 and 500 yen at a chosen exchange rate.

#include "core/CaptureTypes.h"

#include <QString>
#include <QStringList>

// What the coins in hand buy at an exchange rate.
struct TVirtualBalancePrizes {
    int units = 0;     // 100-yen units the coins in hand are worth
    int large = 0;     // prizes of 5,000 yen
    int middle = 0;    // of 1,000 yen
    int small = 0;     // of 500 yen
    int coinsUsed = 0; // coins the prizes take
    int remainder = 0; // coins left over
    int wonBack = 0;   // yen of the prizes ("回収金額")
    int balance = 0;   // yen won back less the investment ("最終収支")
};

class TVirtualBalance {
public:
    static constexpr int kLendingRateCount = 5;
    static constexpr int kExchangeRateCount = 51;
    static constexpr int kYenPerLending = 1000;

    // The lending rates: item text, coins per 1,000 yen, exchange multiplier.
    static QString LendingRateText(int index);
    static int LendingRateCoins(int index);
    static int ExchangeMultiplier(int index);
    // The 51 exchange-rate items for a lending rate: (5 + 0.1 k) x multiplier coins per 100 yen.
    static QStringList ExchangeRateTexts(int lendingIndex);
    // The rate of an exchange item for a lending rate in tenths of a coin per 100 yen (51 is 5.1).
    static int ExchangeRateTenths(int lendingIndex, int exchangeIndex);

    // Every money and coin figure back to 0.
    void Reset();
    // Takes the lending rate (clamped to the list); the figures are not recomputed.
    void SetLendingRate(int index);
    // The engine's coin events: each coin in takes a coin from the hand, lending when none is left;
    // each coin out goes into the hand.
    void CalcVirtualBalance(int coinIn, int coinOut);
    // Recomputes from the engine's totals (after a data reset or a load): as many lendings as the
    // lowest coin difference needed, ceil(-lowest / coins per lending) and at least one. With no
    // coin in yet the figures stay.
    void ReCalc(const TCoinsValue_New_d1& now);
    // What the coins in hand buy at an exchange item. Worked out in tenths of a coin, so a rate such
    // as 5.1 takes exactly 51 coins for 1,000 yen (a binary fraction of 5.1 would leave one over).
    TVirtualBalancePrizes Prizes(int exchangeIndex) const;

    int workSlotTypeIndex = 0;
    int workBaseCoins = 50;
    int workAdditionaInvestment = 0;
    int workAdditionaCoins = 0;
    int workTotalCoinIn = 0;
    int workTotalCoinOut = 0;
    int workNowHaveCoins = 0;

    // The window's texts: coins end in "枚", counts in "個", money in "円".
    static QString CoinsText(int coins);
    static QString CountText(int count);
    static QString YenText(int yen);
};
