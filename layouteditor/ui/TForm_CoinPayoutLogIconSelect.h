#pragma once

#include "mainwindow/PayoutLogIcons.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class QFrame;
class QPushButton;
class TFPLE_Sub_CoinPayoutLogSetting_Sub_IconSelect;
class TPayoutLogIconView;

// The small window that opens under a cell of a payout icon grid and chooses the icon of that
// bonus state and payout: the number, a bar, a blank colour, the nine symbols, or one of the ten
// user icons (those without a picture cannot be chosen). "決定" writes the choice into the icon
// table; "キャンセル" or a click anywhere else closes it and changes nothing. One for the run,
// created at start-up, shown and hidden.
class TForm_CoinPayoutLogIconSelect : public QWidget {
    Q_OBJECT
public:
    explicit TForm_CoinPayoutLogIconSelect(QWidget* parent = nullptr);
    ~TForm_CoinPayoutLogIconSelect() override;

    // Opens for the cell of the grid, the cell's payout (its tag) in that bonus state, with its
    // top-left corner just below the cell.
    void showIcon(TFPLE_Sub_CoinPayoutLogSetting_Sub_IconSelect* TargetIconList, TPayoutLogIconView* TargetImageObject,
                  TPayoutLogIcon_BonusSignalTypeIndex BonusSignalType);

    TPayoutLogIcon_BonusSignalTypeIndex NowSignalType = plibstNormal;
    int NowSelectedPayoutCount = 0;
    int NowSelectedIndex = pliiNumber;
    TFPLE_Sub_CoinPayoutLogSetting_Sub_IconSelect* NowTargetIconList() const;

    // The choice of that icon type (nullptr for a type without one).
    TPayoutLogIconView* Choice(int iconType) const;
    // The rectangle that marks the chosen icon.
    QFrame* Rectangle_SelectedFrame = nullptr;
    QPushButton* Button_OK = nullptr;
    QPushButton* Button_Cancel = nullptr;

    // A click on a choice (one that can be chosen).
    void ChoiceClick(TPayoutLogIconView* choice);
    void Button_OKClick();
    void Button_CancelClick();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    TPayoutLogIconView* AddChoice(const QString& name, int tag, int x, int y);
    void MarkChoice(TPayoutLogIconView* choice);

    std::vector<TPayoutLogIconView*> m_choices;
    QPointer<TFPLE_Sub_CoinPayoutLogSetting_Sub_IconSelect> m_target;
};

// The picker of the run (nullptr until it is created).
extern TForm_CoinPayoutLogIconSelect* Form_CoinPayoutLogIconSelect;
