#pragma once

#include "historywindows/TPayoutCountBook.h"

#include <QMainWindow>

#include <array>
#include <cstdint>

class QAction;
class QTabWidget;
class TFPPayoutCountCalcGrid;

// "コイン払出しカウント": how often each payout size occurred, per bonus state on six tabs, fed by
// the counting engine game by game and by the play-data loader in one replay. Counts only grow;
// the data reset empties them.
class TForm_PayoutCount : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm_PayoutCount(QWidget* parent = nullptr);
    ~TForm_PayoutCount() override;

    // Counts the fixed payout of games-log record LogDataIndex (nothing below 1).
    void PayoutCountAddData(int LogDataIndex);
    // Counts games-log record LogDataIndex as a base and mode game (nothing below 1); ReCalc
    // redraws the ratio labels at once (the loader leaves them to ReCalcDataAll).
    void IncCalcBaseGames(int LogDataIndex, bool ReCalc);
    void ReCalcDataAll();
    void PayoutCountReset();
    std::uint32_t ShowItemFlag_ModeNormal() const { return workShowItemFlag_ModeNormal; }
    void SetShowItemFlag_ModeNormal(std::uint32_t Value);
    // With True the grids lose their selection whenever the window loses focus.
    void SetWindowDeactivedClearSelect(bool NewValue);
    bool WindowDeactivedClearSelect() const { return workWindowDeactivedClearSelectedRow; }
    // The settings window the menu shows (created after this window).
    void SetSettingWindow(QWidget* window) { m_settingWindow = window; }

    TPayoutCountBook& Book() { return m_book; }
    TFPPayoutCountCalcGrid* Grid(int tab) const { return m_grids[std::size_t(tab)]; }

    QTabWidget* TabControl1 = nullptr;
    TFPPayoutCountCalcGrid* FPPayoutCountCalcGrid_All = nullptr;
    TFPPayoutCountCalcGrid* FPPayoutCountCalcGrid_Normal = nullptr;
    TFPPayoutCountCalcGrid* FPPayoutCountCalcGrid_Bonus_BIG = nullptr;
    TFPPayoutCountCalcGrid* FPPayoutCountCalcGrid_Bonus_REG = nullptr;
    TFPPayoutCountCalcGrid* FPPayoutCountCalcGrid_Bonus_ART = nullptr;
    TFPPayoutCountCalcGrid* FPPayoutCountCalcGrid_Bonus_OPT = nullptr;
    QAction* MenuItem1_Sub_ShowSetting = nullptr;

protected:
    void changeEvent(QEvent* event) override;

private:
    void clearSelections();

    TPayoutCountBook m_book;
    std::array<TFPPayoutCountCalcGrid*, kPayoutCountTabCount> m_grids{};
    std::uint32_t workShowItemFlag_ModeNormal = 0;
    bool workWindowDeactivedClearSelectedRow = false;
    QWidget* m_settingWindow = nullptr;
};
