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
// the data reset empties them. A counted game changes the tables at once (constant time) and the
// tabs it changed redraw with the next frame, so a replayed log costs one pass.
class TForm_PayoutCount : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm_PayoutCount(QWidget* parent = nullptr);
    ~TForm_PayoutCount() override;

    // Counts the fixed payout of games-log record LogDataIndex (nothing below 1).
    void PayoutCountAddData(int LogDataIndex);
    // Counts games-log record LogDataIndex as a base and mode game (nothing below 1); ReCalc
    // redraws the ratio labels with the next frame (the loader leaves them to ReCalcDataAll).
    void IncCalcBaseGames(int LogDataIndex, bool ReCalc);
    // Redraws every tab's labels and rows now.
    void ReCalcDataAll();
    void PayoutCountReset();
    // Draws every tab's redraw that waits for the next frame now.
    void DrawOwed();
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
