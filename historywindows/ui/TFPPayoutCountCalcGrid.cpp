/*
 * A widget that shows a payout-count table as four caption/value label pairs and a four-column
 * grid, with all counting and text produced by TPayoutCountTable. Each change first goes to the
 * table, then marks the labels or the rows as owed and queues one deferred draw with
 * TFrameDrawQueue. DrawOwed then redraws the labels, which also refills the rows, or refills only
 * the rows. Reset, flag changes and construction redraw at once instead of queueing.
 */
#include "historywindows/ui/TFPPayoutCountCalcGrid.h"

#include "core/ui/TFrameDrawQueue.h"
#include "historywindows/TPayoutCountTable.h"
#include "core/ui/TPlainHeaderView.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Used as the default section size of the vertical header, which is hidden.
constexpr int kRowHeight = 24;
} // namespace

TFPPayoutCountCalcGrid::TFPPayoutCountCalcGrid(TPayoutCountTable& table, QWidget* parent)
    : QWidget(parent), m_table(table) {
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(4, 4, 4, 4);
    auto* labels = new QGridLayout;
    labels->setHorizontalSpacing(6);
    // Puts the caption in grid column column*2 and the value right of it, so layout column 1 fills
    // grid columns 2 and 3; only the value label is returned.
    const auto pair = [this, labels](int row, int column, const QString& caption, const char* captionName,
                                     const char* valueName) {
        auto* c = new QLabel(caption, this);
        c->setObjectName(QLatin1String(captionName));
        auto* v = new QLabel(this);
        v->setObjectName(QLatin1String(valueName));
        v->setTextFormat(Qt::PlainText);
        labels->addWidget(c, row, column * 2);
        labels->addWidget(v, row, column * 2 + 1);
        return v;
    };
    Label_BaseGames_Value =
        pair(0, 0, QStringLiteral("基準Ｇ数："), "Label_BaseGames_Caption", "Label_BaseGames_Value");
    Label_ModeGames_Value =
        pair(0, 1, QStringLiteral("該当Ｇ数："), "Label_ModeGames_Caption", "Label_ModeGames_Value");
    Label_ModeRatio_Value =
        pair(1, 0, QStringLiteral("状態比率："), "Label_ModeRatio_Caption", "Label_ModeRatio_Value");
    Label_PayoutCountRatio_Value =
        pair(2, 0, QStringLiteral("払出比率："), "Label_PayoutCountRatio_Caption", "Label_PayoutCountRatio_Value");
    // Grid columns 1 and 3 hold the value labels, so they take the spare width.
    labels->setColumnStretch(1, 1);
    labels->setColumnStretch(3, 1);
    root->addLayout(labels);

    StringGrid_PayoutCount = new QTableWidget(0, 4, this);
    UsePlainColumnHeader(StringGrid_PayoutCount);
    StringGrid_PayoutCount->setObjectName(QStringLiteral("StringGrid_PayoutCount"));
    StringGrid_PayoutCount->setHorizontalHeaderLabels({QStringLiteral("払出し枚数"), QStringLiteral("発生回数"),
                                                       QStringLiteral("確率"), QStringLiteral("投入枚数別")});
    StringGrid_PayoutCount->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid_PayoutCount->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid_PayoutCount->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid_PayoutCount->setAlternatingRowColors(true);
    StringGrid_PayoutCount->verticalHeader()->hide();
    StringGrid_PayoutCount->verticalHeader()->setDefaultSectionSize(kRowHeight);
    StringGrid_PayoutCount->horizontalHeader()->setStretchLastSection(true);
    StringGrid_PayoutCount->setColumnWidth(0, 80);
    StringGrid_PayoutCount->setColumnWidth(1, 70);
    StringGrid_PayoutCount->setColumnWidth(2, 80);
    root->addWidget(StringGrid_PayoutCount, 1);

    // Sizes and fills the grid from the table's current flag, then fills the labels;
    // CalcBonusModeRatio refills the rows as well.
    SetShowItemFlag(m_table.ShowItemFlag());
    CalcBonusModeRatio();
}

// Only the rows are owed; the labels keep their text until something owes them.
void TFPPayoutCountCalcGrid::AddPayoutCount(int CountItemIdx, int CoinBetCount) {
    m_table.AddPayoutCount(CountItemIdx, CoinBetCount);
    OweRows();
}

// With ReCalc false the game is counted but nothing is queued, so the labels stay stale until a
// later call owes them.
void TFPPayoutCountCalcGrid::IncCalcBaseGames(bool ReCalc) {
    m_table.IncCalcBaseGames();
    if (ReCalc)
        OweLabels();
}

void TFPPayoutCountCalcGrid::IncCalcModeGames(bool ReCalc) {
    m_table.IncCalcModeGames();
    if (ReCalc)
        OweLabels();
}

// m_queued keeps a second change before the frame from queueing twice; DrawOwed clears it first,
// so a change made during drawing can queue again.
void TFPPayoutCountCalcGrid::queue() {
    if (m_queued)
        return;
    m_queued = true;
    TFrameDrawQueue::Queue(this, [](QObject* part) { static_cast<TFPPayoutCountCalcGrid*>(part)->DrawOwed(); });
}

void TFPPayoutCountCalcGrid::OweRows() {
    m_rowsOwed = true;
    queue();
}

void TFPPayoutCountCalcGrid::OweLabels() {
    m_labelsOwed = true;
    queue();
}

// Labels win because CalcBonusModeRatio also refills the rows. For example, AddPayoutCount then
// IncCalcBaseGames(true) in one frame lead to a single CalcBonusModeRatio call, which clears both
// flags.
void TFPPayoutCountCalcGrid::DrawOwed() {
    m_queued = false;
    if (m_labelsOwed)
        CalcBonusModeRatio();
    else if (m_rowsOwed)
        PayoutCountReCalc();
}

void TFPPayoutCountCalcGrid::CalcBonusModeRatio() {
    m_labelsOwed = false;
    const TPayoutCountTable::Labels l = m_table.CalcBonusModeRatio();
    Label_BaseGames_Value->setText(l.BaseGames);
    Label_ModeGames_Value->setText(l.ModeGames);
    Label_ModeRatio_Value->setText(l.ModeRatio);
    Label_PayoutCountRatio_Value->setText(l.PayoutCountRatio);
    PayoutCountReCalc();
}

void TFPPayoutCountCalcGrid::PayoutCountReCalc() {
    m_rowsOwed = false;
    const QList<QStringList> rows = m_table.PayoutCountReCalc();
    QTableWidget* grid = StringGrid_PayoutCount;
    // One repaint for the whole table.
    grid->setUpdatesEnabled(false);
    // Items are reused rather than rebuilt; missing cells are created with their alignment, and
    // text is set only when it differs.
    if (grid->rowCount() != rows.size())
        grid->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < 4; ++c) {
            QTableWidgetItem* item = grid->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                // The last column is centred and the numeric columns are right-aligned.
                item->setTextAlignment(c == 3 ? Qt::AlignCenter : int(Qt::AlignRight | Qt::AlignVCenter));
                grid->setItem(r, c, item);
            }
            if (item->text() != rows[r][c])
                item->setText(rows[r][c]);
        }
    }
    grid->setUpdatesEnabled(true);
}

void TFPPayoutCountCalcGrid::PayoutCountReset() {
    m_table.PayoutCountReset();
    CalcBonusModeRatio();
}

void TFPPayoutCountCalcGrid::SetShowItemFlag(std::uint32_t NewFlag) {
    m_table.SetShowItemFlag(NewFlag);
    // The row count set here is overwritten by PayoutCountReCalc if the table returns a different
    // number of rows.
    StringGrid_PayoutCount->setRowCount(m_table.ShownRowCount());
    PayoutCountReCalc();
}

void TFPPayoutCountCalcGrid::GridSelectedClear() {
    StringGrid_PayoutCount->clearSelection();
    // Clearing the selection leaves the current cell, so row -1 is set to leave no row current.
    StringGrid_PayoutCount->setCurrentCell(-1, StringGrid_PayoutCount->currentColumn());
}
