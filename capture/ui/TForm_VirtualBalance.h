#pragma once

#include "capture/TVirtualBalance.h"

#include <QWidget>

class QComboBox;
class QLabel;

// "仮想収支計算": the machine's coin counts turned into a hall's money. The engine reports every coin
// in and out; after a data reset and after a load the figures are recomputed from the engine's
// totals. The labels are redrawn only while the window is open; they catch up when it is shown.
// Its settings document (placement, lending and exchange rate) is read and written by the program
// right after its creation and right before its destruction.
class TForm_VirtualBalance : public QWidget {
    Q_OBJECT
public:
    explicit TForm_VirtualBalance(QWidget* parent = nullptr);
    ~TForm_VirtualBalance() override;

    // The engine's coin events: (1, 0) a coin in, (0, 1) a coin out.
    void CalcVirtualBalance(int CoinIn, int CoinOut);
    // Every money and coin figure := 0 (the data reset calls it before VirtualBalanceReCalc).
    void VirtualBalanceReset();
    // Rebuilds the exchange list for the chosen lending rate (its first item selected) and
    // recomputes from the engine's totals.
    void VirtualBalanceReCalc();
    // Redraws the figures; only while the window is open.
    void VirtualBalanceShow();

    const TVirtualBalance& Balance() const { return m_balance; }
    bool FormNowShowing() const { return workFormNowShowing; }

    QComboBox* PopupBox_LendingRate = nullptr;
    QComboBox* ComboBox_ExchangePrize_ExchangeRate = nullptr;
    // Machine figures.
    QLabel* Label_Machine_TotalCoinOut = nullptr;
    QLabel* Label_Machine_TotalCoinIn = nullptr;
    QLabel* Label_Machine_TotalCoins = nullptr;
    // Coins in hand.
    QLabel* Label_HaveCoins_AdditionaCoins = nullptr;
    QLabel* Label_HaveCoins_TotalCoins = nullptr;
    QLabel* Label_HaveCoins_NowHaveCoins = nullptr;
    QLabel* Label_HaveCoins_Investment = nullptr;
    // Prizes.
    QLabel* Label_ExchangePrize_NowHaveCoins = nullptr;
    QLabel* Label_ExchangePrize_Large = nullptr;
    QLabel* Label_ExchangePrize_Middle = nullptr;
    QLabel* Label_ExchangePrize_Small = nullptr;
    QLabel* Label_ExchangePrize_Remainder = nullptr;
    // Totals.
    QLabel* Label_Balance_Investment = nullptr;
    QLabel* Label_Balance_WonBack = nullptr;
    QLabel* Label_Balance_Final = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void PopupBox_LendingRateChange();
    void ComboBox_ExchangePrize_ExchangeRateChange();
    void Draw();

    TVirtualBalance m_balance;
    bool workFormNowShowing = false;
};
