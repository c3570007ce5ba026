#pragma once

#include <QWidget>

#include <cstdint>

class QLabel;
class QTableWidget;
class TPayoutCountTable;

// One tab of the payout count window: the four ratio labels over a read-only grid of the payout
// sizes with their counts, odds and bet split. It shows a table the window keeps (one per bonus
// state). A counting call changes the table at once and redraws what it changed with the next
// frame (TFrameDrawQueue), so that a burst of games, or a whole log replayed by a load, redraws
// the tab once per frame; the explicit redraws (CalcBonusModeRatio, PayoutCountReCalc) draw at
// once.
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
    // Redraws with the next frame: the rows, or the labels and then the rows.
    void OweRows();
    void OweLabels();
    // Draws what waits for the next frame now.
    void DrawOwed();
    bool RedrawOwed() const { return m_rowsOwed || m_labelsOwed; }
    // No row selected.
    void GridSelectedClear();

    const TPayoutCountTable& Table() const { return m_table; }

    QTableWidget* StringGrid_PayoutCount = nullptr;
    QLabel* Label_BaseGames_Value = nullptr;
    QLabel* Label_ModeGames_Value = nullptr;
    QLabel* Label_ModeRatio_Value = nullptr;
    QLabel* Label_PayoutCountRatio_Value = nullptr;

private:
    void queue();

    TPayoutCountTable& m_table;
    bool m_rowsOwed = false;
    bool m_labelsOwed = false;
    bool m_queued = false;
};
