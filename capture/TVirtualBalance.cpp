/*
 * Holds the lending and exchange arithmetic. The rate tables map a clamped index to its coins per
 * lending and its exchange multiplier. CalcVirtualBalance follows coin events one at a time, while
 * ReCalc rebuilds the same figures from the engine's totals. Prizes turns the coins in hand into
 * prizes.
 */
#include "capture/TVirtualBalance.h"

#include "core/CaptureRecords.h"

#include <QLocale>

#include <algorithm>

namespace {
struct TLendingRate {
    const char16_t* text;
    int coins;
    int multiplier;
};
const TLendingRate kLendingRates[TVirtualBalance::kLendingRateCount] = {
    {u"1000円 / 50枚貸出 (20スロ)", 50, 1},  {u"1000円 / 47枚貸出 (20スロ)", 47, 1},
    {u"1000円 / 46枚貸出 (20スロ)", 46, 1},  {u"1000円 / 100枚貸出 (10スロ)", 100, 2},
    {u"1000円 / 200枚貸出 (5スロ)", 200, 4},
};

const TLendingRate& Lending(int index) {
    return kLendingRates[std::clamp(index, 0, TVirtualBalance::kLendingRateCount - 1)];
}

QString Grouped(int value) { return QLocale(QLocale::Japanese, QLocale::Japan).toString(value); }
} // namespace

QString TVirtualBalance::LendingRateText(int index) { return QString::fromUtf16(Lending(index).text); }
int TVirtualBalance::LendingRateCoins(int index) { return Lending(index).coins; }
int TVirtualBalance::ExchangeMultiplier(int index) { return Lending(index).multiplier; }

QStringList TVirtualBalance::ExchangeRateTexts(int lendingIndex) {
    QStringList texts;
    for (int k = 0; k < kExchangeRateCount; ++k) {
        // In tenths of a coin, so the text is the shortest decimal of the rate.
        const int tenths = ExchangeRateTenths(lendingIndex, k);
        QString text = QString::number(tenths / 10);
        if (tenths % 10)
            text += QLatin1Char('.') + QString::number(tenths % 10);
        texts << text + QStringLiteral("枚交換");
    }
    return texts;
}

int TVirtualBalance::ExchangeRateTenths(int lendingIndex, int exchangeIndex) {
    // Rates start at 5.0 coins per 100 yen and rise in steps of 0.1. Item 10 at the 10-slot rate
    // is (50 + 10) x 2 = 120 tenths, which is 12 coins.
    return (50 + std::clamp(exchangeIndex, 0, kExchangeRateCount - 1)) * ExchangeMultiplier(lendingIndex);
}

void TVirtualBalance::Reset() {
    workAdditionaInvestment = 0;
    workAdditionaCoins = 0;
    workTotalCoinIn = 0;
    workTotalCoinOut = 0;
    workNowHaveCoins = 0;
}

void TVirtualBalance::SetLendingRate(int index) {
    workSlotTypeIndex = std::clamp(index, 0, kLendingRateCount - 1);
    workBaseCoins = LendingRateCoins(workSlotTypeIndex);
}

void TVirtualBalance::CalcVirtualBalance(int coinIn, int coinOut) {
    for (int i = 0; i < coinIn; ++i) {
        --workNowHaveCoins;
        // A lending happens only when a coin is needed and the hand is empty. From 0, one coin in
        // at 50 per lending leaves 49 in hand and adds 1,000 yen.
        if (workNowHaveCoins < 0) {
            workNowHaveCoins += workBaseCoins;
            workAdditionaInvestment += kYenPerLending;
            workAdditionaCoins += workBaseCoins;
        }
    }
    workNowHaveCoins += coinOut;
    workTotalCoinIn += coinIn;
    workTotalCoinOut += coinOut;
}

void TVirtualBalance::ReCalc(const TCoinsValue_New_d1& now) {
    workTotalCoinIn = now.TotalCoinIn;
    workTotalCoinOut = now.TotalCoinOut;
    if (workTotalCoinIn <= 0)
        return;
    // The live events lend again only when the hand would go below 0, so the lowest coin difference
    // reached needs exactly ceil(-lowest / unit) lendings: a difference of exactly -50 at 50 coins
    // a lending took one, not two.
    const long long lowest = now.Result_CoinsLowestCount;
    const long long unit = std::max(workBaseCoins, 1);
    const long long needed = lowest < 0 ? (-lowest + unit - 1) / unit : 0;
    // At least one lending is counted, as the first coin in from an empty hand lends in
    // CalcVirtualBalance. A lowest difference of -120 at 50 per lending gives ceil(120 / 50) = 3.
    const int lendings = int(std::clamp<long long>(needed, 1, 2000000));
    // The hand is coins out plus coins lent less coins in: 300 out plus 3 x 50 lent less 400 in
    // leaves 50.
    workNowHaveCoins = workTotalCoinOut + workBaseCoins * lendings - workTotalCoinIn;
    workAdditionaInvestment = kYenPerLending * lendings;
    workAdditionaCoins = workBaseCoins * lendings;
}

TVirtualBalancePrizes TVirtualBalance::Prizes(int exchangeIndex) const {
    TVirtualBalancePrizes p;
    const long long tenths = ExchangeRateTenths(workSlotTypeIndex, exchangeIndex);
    // A hand below 0 (figures of a damaged play file) buys nothing.
    p.units = workNowHaveCoins > 0 ? int(10LL * workNowHaveCoins / tenths) : 0;
    // 50 units make a 5,000-yen prize, 10 a 1,000-yen one and 5 a 500-yen one. For 67 units that
    // is 1, 1 and 1, and the 2 leftover units buy nothing.
    p.large = p.units / 50;
    p.middle = p.units % 50 / 10;
    p.small = p.units % 10 / 5;
    // These are the coins the prizes take, counted in whole 5-unit steps. 50 units at 51 tenths is
    // 5 x 10 x 51 / 10 = 255 coins, leaving 5 of 260.
    p.coinsUsed = int(5LL * (p.units / 5) * tenths / 10);
    p.remainder = workNowHaveCoins - p.coinsUsed;
    p.wonBack = p.large * 5000 + p.middle * 1000 + p.small * 500;
    p.balance = p.wonBack - workAdditionaInvestment;
    return p;
}

QString TVirtualBalance::CoinsText(int coins) { return Grouped(coins) + QStringLiteral("枚"); }
QString TVirtualBalance::CountText(int count) { return Grouped(count) + QStringLiteral("個"); }
QString TVirtualBalance::YenText(int yen) { return Grouped(yen) + QStringLiteral("円"); }
