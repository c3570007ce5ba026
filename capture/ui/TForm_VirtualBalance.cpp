/*
 * Builds the virtual balance window: a lending-rate list, an exchange-rate list and four groups of
 * caption/value labels, all fed from a TVirtualBalance that does the arithmetic. Coin events go to
 * CalcVirtualBalance. A lending-rate change rebuilds the exchange list and recomputes from
 * NowCoinsStatus; an exchange-rate change only redraws. Draw runs only while workFormNowShowing is
 * set. showEvent sets it and hideEvent clears it unless the window is minimised, so a hidden
 * window catches up when shown.
 */
#include "capture/ui/TForm_VirtualBalance.h"

#include "core/CaptureState.h"
#include "core/ui/FormPlacement.h"
#include "core/ui/StartupProgress.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Fixed client size in pixels; the layout below is fitted to it.
constexpr int kClientWidth = 353;
constexpr int kClientHeight = 303;
constexpr int kFontPixels = 12;

// A group box of caption / value rows; returns the value labels in order.
QGroupBox* FigureGroup(QWidget* parent, const QString& title, const QStringList& captions, QList<QLabel*>& values,
                       QWidget* firstRowControl = nullptr) {
    // The value labels are appended to values in caption order; callers index them by that order.
    auto* box = new QGroupBox(title, parent);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(6, 2, 6, 4);
    grid->setVerticalSpacing(1);
    grid->setHorizontalSpacing(4);
    int row = 0;
    if (firstRowControl) {
        // An optional control spans both columns of the first row, pushing the caption rows down
        // by one.
        grid->addWidget(firstRowControl, row++, 0, 1, 2);
    }
    for (const QString& caption : captions) {
        auto* name = new QLabel(caption, box);
        auto* value = new QLabel(box);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Plain text, so figure strings are never read as markup.
        value->setTextFormat(Qt::PlainText);
        grid->addWidget(name, row, 0);
        grid->addWidget(value, row, 1);
        values << value;
        ++row;
    }
    // The value column takes the spare width, so values line up at the right edge.
    grid->setColumnStretch(1, 1);
    return box;
}
} // namespace

TForm_VirtualBalance::TForm_VirtualBalance(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                          Qt::CustomizeWindowHint) {
    // Paired with StepProgramCloseProgress in the destructor.
    StepStartupProgress();
    setObjectName(QStringLiteral("TForm_VirtualBalance"));
    setWindowTitle(QStringLiteral("仮想収支計算"));
    QFont f = font();
    f.setPixelSize(kFontPixels);
    setFont(f);

    PopupBox_LendingRate = new QComboBox(this);
    PopupBox_LendingRate->setObjectName(QStringLiteral("PopupBox_LendingRate"));
    // Item i is lending-rate index i; VirtualBalanceReCalc passes currentIndex straight to
    // SetLendingRate.
    for (int i = 0; i < TVirtualBalance::kLendingRateCount; ++i)
        PopupBox_LendingRate->addItem(TVirtualBalance::LendingRateText(i));
    // Left empty here; VirtualBalanceReCalc fills it for the chosen lending rate.
    ComboBox_ExchangePrize_ExchangeRate = new QComboBox(this);
    ComboBox_ExchangePrize_ExchangeRate->setObjectName(QStringLiteral("ComboBox_ExchangePrize_ExchangeRate"));

    auto* lendingBox = new QGroupBox(QStringLiteral("コイン貸出枚数設定"), this);
    auto* lendingRow = new QHBoxLayout(lendingBox);
    lendingRow->setContentsMargins(6, 2, 6, 4);
    lendingRow->addWidget(PopupBox_LendingRate);

    // FigureGroup fills these lists in caption order; the assignments below rely on that order.
    QList<QLabel*> machine, hand, prize, total;
    QGroupBox* machineBox = FigureGroup(
        this, QStringLiteral("台単体枚数収支"),
        {QStringLiteral("累計払出枚数"), QStringLiteral("累計投入枚数"), QStringLiteral("差枚数")}, machine);
    QGroupBox* handBox = FigureGroup(this, QStringLiteral("手持ちコイン枚数"),
                                     {QStringLiteral("貸出枚数"), QStringLiteral("差枚数"),
                                      QStringLiteral("手持ち枚数"), QStringLiteral("投資金額")},
                                     hand);
    auto* rateRow = new QWidget(this);
    auto* rateLayout = new QHBoxLayout(rateRow);
    rateLayout->setContentsMargins(0, 0, 0, 0);
    rateLayout->addWidget(new QLabel(QStringLiteral("交換レート"), rateRow));
    rateLayout->addWidget(ComboBox_ExchangePrize_ExchangeRate, 1);
    // The exchange-rate row sits above the prize captions as the box's first row.
    QGroupBox* prizeBox =
        FigureGroup(this, QStringLiteral("景品交換"),
                    {QStringLiteral("手持ち枚数"), QStringLiteral("景品(大)：5000"), QStringLiteral("景品(中)：1000"),
                     QStringLiteral("景品(小)：500"), QStringLiteral("余り枚数")},
                    prize, rateRow);
    QGroupBox* totalBox =
        FigureGroup(this, QStringLiteral("収支合計"),
                    {QStringLiteral("投資金額"), QStringLiteral("回収金額"), QStringLiteral("最終収支")}, total);
    Label_Machine_TotalCoinOut = machine[0];
    Label_Machine_TotalCoinIn = machine[1];
    Label_Machine_TotalCoins = machine[2];
    // hand[1] shows the machine difference, the same value as Label_Machine_TotalCoins.
    Label_HaveCoins_AdditionaCoins = hand[0];
    Label_HaveCoins_TotalCoins = hand[1];
    Label_HaveCoins_NowHaveCoins = hand[2];
    Label_HaveCoins_Investment = hand[3];
    Label_ExchangePrize_NowHaveCoins = prize[0];
    Label_ExchangePrize_Large = prize[1];
    Label_ExchangePrize_Middle = prize[2];
    Label_ExchangePrize_Small = prize[3];
    Label_ExchangePrize_Remainder = prize[4];
    Label_Balance_Investment = total[0];
    Label_Balance_WonBack = total[1];
    Label_Balance_Final = total[2];
    QFont bold = f;
    bold.setBold(true);
    Label_Balance_Final->setFont(bold);

    auto* left = new QVBoxLayout;
    left->addWidget(machineBox);
    left->addWidget(handBox);
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(prizeBox);
    right->addWidget(totalBox);
    right->addStretch(1);
    auto* columns = new QHBoxLayout;
    // The left and right columns share the width 9 to 11.
    columns->addLayout(left, 9);
    columns->addLayout(right, 11);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(6, 6, 6, 6);
    page->setSpacing(4);
    page->addWidget(lendingBox);
    page->addLayout(columns, 1);
    setFixedSize(kClientWidth, kClientHeight);

    // Items are added before these connects, so selecting the first item while filling the lists
    // calls no handler.
    connect(PopupBox_LendingRate, &QComboBox::currentIndexChanged, this,
            &TForm_VirtualBalance::PopupBox_LendingRateChange);
    connect(ComboBox_ExchangePrize_ExchangeRate, &QComboBox::currentIndexChanged, this,
            &TForm_VirtualBalance::ComboBox_ExchangePrize_ExchangeRateChange);

    // Reset, then lending rate 0 and a recompute, which also fills the exchange list.
    VirtualBalanceReset();
    m_balance.SetLendingRate(0);
    VirtualBalanceReCalc();
    // Drawn once as if shown, so the window never opens on empty labels.
    Draw();
    CenterFormOnScreen(this);
}

TForm_VirtualBalance::~TForm_VirtualBalance() { StepProgramCloseProgress(); }

void TForm_VirtualBalance::CalcVirtualBalance(int CoinIn, int CoinOut) {
    // Redraws only if the window is open.
    m_balance.CalcVirtualBalance(CoinIn, CoinOut);
    VirtualBalanceShow();
}

void TForm_VirtualBalance::VirtualBalanceReset() { m_balance.Reset(); }

void TForm_VirtualBalance::VirtualBalanceReCalc() {
    m_balance.SetLendingRate(PopupBox_LendingRate->currentIndex());
    {
        // Clearing, adding and selecting would each emit currentIndexChanged (index -1 after
        // clear) and redraw mid-rebuild. Blocked here, one redraw follows at the end.
        const QSignalBlocker block(ComboBox_ExchangePrize_ExchangeRate);
        ComboBox_ExchangePrize_ExchangeRate->clear();
        // The item list depends on the balance's workSlotTypeIndex; the rebuild always returns to
        // item 0.
        ComboBox_ExchangePrize_ExchangeRate->addItems(TVirtualBalance::ExchangeRateTexts(m_balance.workSlotTypeIndex));
        ComboBox_ExchangePrize_ExchangeRate->setCurrentIndex(0);
    }
    // Runs after the list rebuild, with the lending rate set from the list.
    m_balance.ReCalc(NowCoinsStatus);
    VirtualBalanceShow();
}

void TForm_VirtualBalance::VirtualBalanceShow() {
    if (workFormNowShowing)
        Draw();
}

void TForm_VirtualBalance::Draw() {
    const TVirtualBalance& b = m_balance;
    // Example: 150 out, 200 in gives -50. It is shown in both the machine and the coins-in-hand
    // groups.
    const int machineDiff = b.workTotalCoinOut - b.workTotalCoinIn;
    Label_Machine_TotalCoinOut->setText(TVirtualBalance::CoinsText(b.workTotalCoinOut));
    Label_Machine_TotalCoinIn->setText(TVirtualBalance::CoinsText(b.workTotalCoinIn));
    Label_Machine_TotalCoins->setText(TVirtualBalance::CoinsText(machineDiff));
    Label_HaveCoins_AdditionaCoins->setText(TVirtualBalance::CoinsText(b.workAdditionaCoins));
    Label_HaveCoins_TotalCoins->setText(TVirtualBalance::CoinsText(machineDiff));
    Label_HaveCoins_NowHaveCoins->setText(TVirtualBalance::CoinsText(b.workNowHaveCoins));
    Label_HaveCoins_Investment->setText(TVirtualBalance::YenText(b.workAdditionaInvestment));

    // Prize counts are computed at draw time for the chosen exchange item; nothing is stored.
    const TVirtualBalancePrizes p = b.Prizes(ComboBox_ExchangePrize_ExchangeRate->currentIndex());
    // Prize counts read as "×3" and so on.
    const QString times = QStringLiteral("×");
    Label_ExchangePrize_NowHaveCoins->setText(TVirtualBalance::CoinsText(b.workNowHaveCoins));
    Label_ExchangePrize_Large->setText(times + TVirtualBalance::CountText(p.large));
    Label_ExchangePrize_Middle->setText(times + TVirtualBalance::CountText(p.middle));
    Label_ExchangePrize_Small->setText(times + TVirtualBalance::CountText(p.small));
    Label_ExchangePrize_Remainder->setText(TVirtualBalance::CoinsText(p.remainder));
    Label_Balance_Investment->setText(TVirtualBalance::YenText(b.workAdditionaInvestment));
    Label_Balance_WonBack->setText(TVirtualBalance::YenText(p.wonBack));
    Label_Balance_Final->setText(TVirtualBalance::YenText(p.balance));
}

void TForm_VirtualBalance::PopupBox_LendingRateChange() { VirtualBalanceReCalc(); }

// The prizes depend only on the list index and are computed in Draw, so a redraw is enough.
void TForm_VirtualBalance::ComboBox_ExchangePrize_ExchangeRateChange() { VirtualBalanceShow(); }

void TForm_VirtualBalance::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Set before the draw so figures missed while hidden are shown now.
    workFormNowShowing = true;
    VirtualBalanceShow();
    // The window opens with no child holding keyboard focus.
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
}

void TForm_VirtualBalance::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // A minimised window stays open; only a real close stops the redraws.
    if (!isMinimized())
        workFormNowShowing = false;
}
