#pragma once

#include "mainwindow/PayoutLogIcons.h"

#include <QFrame>

#include <array>

class QLabel;
class TPayoutLogIconView;

// The payout icons of one bonus state: 17 cells for payouts of 0 to 16 coins, in two rows, each
// showing what the coin payout log shows for that payout in that state. A click on a cell opens
// the icon picker under it.
class TFPLE_Sub_CoinPayoutLogSetting_Sub_IconSelect : public QFrame, public IPayoutLogIconSelectFrame {
    Q_OBJECT
public:
    static constexpr int kCellCount = PayoutLogIconMaxShownValue + 1;

    TFPLE_Sub_CoinPayoutLogSetting_Sub_IconSelect(TPayoutLogIcon_BonusSignalTypeIndex state, QWidget* parent = nullptr);
    ~TFPLE_Sub_CoinPayoutLogSetting_Sub_IconSelect() override;

    TPayoutLogIcon_BonusSignalTypeIndex PayoutLogIcon_BonusSignalTypeIndex() const { return m_state; }

    // The cells show the icon table's entries of this state (nothing while the main window has
    // no coin payout log).
    void RefreshIcons() override;
    // The state's cell background: into the shared table, the 17 cells and the log.
    void SetIconBGColor(QRgb NewColor);
    // What shows through the cells: the log's own background.
    void SetFrameBGColor(QRgb NewColor);

    TPayoutLogIconView* Cell(int payout) const;
    // The picker opens under the cell (the cell's click).
    void CellClick(int payout);

private:
    TPayoutLogIcon_BonusSignalTypeIndex m_state;
    std::array<TPayoutLogIconView*, kCellCount> m_cells{};
};
