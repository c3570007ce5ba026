/*
 * Shows one bonus state's payout icons as a grid of clickable cells, each labelled with its
 * payout, and keeps them in step with the shared icon tables. The constructor builds the cells and
 * wires each click to CellClick, which opens the icon picker for that cell and then re-reads every
 * icon through RefreshIcons. The state's background colour lives in the shared
 * PayoutLogIconBGColors table, which SetIconBGColor updates before the cells and the log. The
 * destructor clears this frame out of PayoutLogIconSelectFrames.
 */
#include "layouteditor/ui/TFPLE_Sub_CoinPayoutLogSetting_Sub_IconSelect.h"

#include "layouteditor/ui/TForm_CoinPayoutLogIconSelect.h"
#include "layouteditor/ui/TPayoutLogIconView.h"

#include <QLabel>

namespace {
constexpr int kPitch = 42;
constexpr int kPerRow = 10;
} // namespace

TFPLE_Sub_CoinPayoutLogSetting_Sub_IconSelect::TFPLE_Sub_CoinPayoutLogSetting_Sub_IconSelect(
    TPayoutLogIcon_BonusSignalTypeIndex state, QWidget* parent)
    : QFrame(parent), m_state(state) {
    setFixedSize(449, 130);
    for (int k = 0; k < kCellCount; ++k) {
        // Ten cells per row, 42 px apart, with rows 62 px apart. For k = 13, x = 8 + 3*42 = 134
        // and y = 4 + 62 = 66, so the label sits at (130, 66) and the cell below it at (134, 84).
        const int x = 8 + (k % kPerRow) * kPitch;
        const int y = 4 + (k / kPerRow) * 62;
        auto* label = new QLabel(QStringLiteral("%1枚").arg(k), this);
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(x - 4, y, TPayoutLogIconView::kCellSize + 10, 16);
        auto* cell = new TPayoutLogIconView(this);
        // Two-digit zero-padded names: k = 5 gives Rectangle_PayoutIcon05.
        cell->setObjectName(QStringLiteral("Rectangle_PayoutIcon%1").arg(k, 2, 10, QLatin1Char('0')));
        cell->SetTag(k);
        cell->SetShowChecker(true);
        cell->move(x, y + 18);
        cell->Cell().SetCountValueType(cvtImage);
        cell->Cell().SetIconBGColor(PayoutLogIconBGColors[state]);
        // k is captured by value, so each cell reports its own payout.
        connect(cell, &TPayoutLogIconView::clicked, this, [this, k] { CellClick(k); });
        m_cells[size_t(k)] = cell;
    }
}

TFPLE_Sub_CoinPayoutLogSetting_Sub_IconSelect::~TFPLE_Sub_CoinPayoutLogSetting_Sub_IconSelect() {
    // Any slot of the shared frame table that still points here is cleared, so the table holds no
    // pointer to a destroyed frame.
    for (IPayoutLogIconSelectFrame*& frame : PayoutLogIconSelectFrames)
        if (frame == this)
            frame = nullptr;
}

TPayoutLogIconView* TFPLE_Sub_CoinPayoutLogSetting_Sub_IconSelect::Cell(int payout) const {
    // Out-of-range payouts, negative ones included, give nullptr; CellClick relies on that.
    return payout >= 0 && payout < kCellCount ? m_cells[size_t(payout)] : nullptr;
}

void TFPLE_Sub_CoinPayoutLogSetting_Sub_IconSelect::RefreshIcons() {
    if (!CoinPayoutLogFrame)
        return;
    for (int k = 0; k < kCellCount; ++k) {
        m_cells[size_t(k)]->Cell().SetIconBitmap(PayoutLogIconImage(m_state, k));
        m_cells[size_t(k)]->Changed();
    }
}

void TFPLE_Sub_CoinPayoutLogSetting_Sub_IconSelect::SetIconBGColor(QRgb NewColor) {
    PayoutLogIconBGColors[m_state] = NewColor;
    for (TPayoutLogIconView* cell : m_cells) {
        cell->Cell().SetIconBGColor(NewColor);
        cell->Changed();
    }
    if (CoinPayoutLogFrame)
        CoinPayoutLogFrame->RefreshPayoutCoinLog();
}

void TFPLE_Sub_CoinPayoutLogSetting_Sub_IconSelect::SetFrameBGColor(QRgb NewColor) {
    for (TPayoutLogIconView* cell : m_cells)
        cell->SetFrameBGColor(NewColor);
}

void TFPLE_Sub_CoinPayoutLogSetting_Sub_IconSelect::CellClick(int payout) {
    TPayoutLogIconView* cell = Cell(payout);
    if (!cell)
        return;
    if (Form_CoinPayoutLogIconSelect)
        Form_CoinPayoutLogIconSelect->showIcon(this, cell, m_state);
    // Runs after showIcon returns, so whatever the picker wrote into the icon table shows in every
    // cell.
    RefreshIcons();
}
