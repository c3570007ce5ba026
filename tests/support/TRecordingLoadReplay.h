#pragma once

#include "playdata/IPlayDataLoadReplay.h"
#include "playdata/IPlayDataProgress.h"

#include <QList>
#include <QStringList>

// Records what a play-data load refills (the coin chart, the payout counts, the bonus-hit zones)
// and the progress texts the writer and reader show.
class TRecordingLoadReplay : public IPlayDataLoadReplay, public IPlayDataProgress {
public:
    struct TChartPoint {
        Word gamesMode;
        int gamesIndex;
        int totalCoinIn;
        int totalCoinOut;
    };

    QStringList calls; // every call but the per-game ones, in order
    QList<TChartPoint> chartPoints;
    QList<int> skipCounts;
    QList<int> payoutCountAdded;
    QList<int> baseGamesCounted;
    QList<int> hitZoneNowGames;
    QStringList progressTexts;

    void clear();

    void CoinChart_ChartCoinNowUpdating(bool UpdateStart) override;
    void CoinChart_SetCoinChartDataSkipCount(int NewValue) override;
    void CoinChart_ChartAddData(Word GamesMode, int GamesIndex, int TotalCoinIn, int TotalCoinOut) override;
    void PayoutCount_PayoutCountAddData(int LogDataIndex) override;
    void PayoutCount_IncCalcBaseGames(int LogDataIndex, bool ReCalc) override;
    void PayoutCount_ReCalcDataAll() override;
    void BonusHitDataReset() override;
    void BonusHitZoneNowGames(int NowGames1st) override;
    void ShowPoint(const QString& text) override;
};
