#pragma once

// The windows a play-data load refills from the loaded games and bonus logs: the main window's
// coin-difference chart, the payout count window and the bonus-hit zones. The program
// implements it over the real items and windows; tests use a recording fake.

#include "core/CaptureTypes.h"

class IPlayDataLoadReplay {
public:
    virtual ~IPlayDataLoadReplay() = default;

    // Coin-difference chart of the main window (Info_CoinChart).
    virtual void CoinChart_ChartCoinNowUpdating(bool UpdateStart) = 0;
    virtual void CoinChart_SetCoinChartDataSkipCount(int NewValue) = 0;
    virtual void CoinChart_ChartAddData(Word GamesMode, int GamesIndex, int TotalCoinIn, int TotalCoinOut) = 0;

    // Payout count window.
    virtual void PayoutCount_PayoutCountAddData(int LogDataIndex) = 0;
    virtual void PayoutCount_IncCalcBaseGames(int LogDataIndex, bool ReCalc) = 0;
    virtual void PayoutCount_ReCalcDataAll() = 0;

    // Bonus-hit zones of the main window (Info_BonusHitGameZone).
    virtual void BonusHitDataReset() = 0;
    virtual void BonusHitZoneNowGames(int NowGames1st) = 0;
};
