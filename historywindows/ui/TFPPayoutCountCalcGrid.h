#pragma once

#include <QWidget>

#include <cstdint>

class QLabel;
class QTableWidget;
class TPayoutCountTable;

// One tab of the payout count window: the four ratio labels over a read-only grid of the payout
// sizes with their counts, odds and bet split. It shows a table the window keeps (one per bonus
// state); every counting call redraws what it changed.
class TFPPayoutCountCalcGrid : public QWidget {
    Q_OBJECT
public:
    TFPPayoutCountCalcGrid(TPayoutCountTable& table, QWidget* parent = nullptr);

    void AddPayoutCount(int CountItemIdx, int CoinBetCount);
    void IncCalcBaseGames(bool ReCalc);
    void IncCalcModeGames(bool ReCalc);
    // Redraws the labels, then the rows.
    void CalcBonusModeRatio();
    // Redraws the rows.
    void PayoutCountReCalc();
    void PayoutCountReset();
    void SetShowItemFlag(std::uint32_t NewFlag);
    // No row selected.
    void GridSelectedClear();

    const TPayoutCountTable& Table() const { return m_table; }

    QTableWidget* StringGrid_PayoutCount = nullptr;
    QLabel* Label_BaseGames_Value = nullptr;
    QLabel* Label_ModeGames_Value = nullptr;
    QLabel* Label_ModeRatio_Value = nullptr;
    QLabel* Label_PayoutCountRatio_Value = nullptr;

private:
    TPayoutCountTable& m_table;
};
