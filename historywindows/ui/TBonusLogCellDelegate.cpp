/*
 * Paints every bonus log cell by hand from the model. Each call fills the row's background colour
 * at the configured opacity. It then draws either the signal-lane picture, which is rebuilt from
 * the whole refined list for each painted cell, or the cell text with the model's per-tag
 * alignment. The model, the colours and the connected-line flag are held by reference, so they
 * must outlive the delegate, and a change to any of them shows at the next repaint.
 */
#include "historywindows/ui/TBonusLogCellDelegate.h"

#include "historywindows/BonusLogColumns.h"
#include "historywindows/BonusLogImages.h"
#include "historywindows/TBonusLogCellColors.h"
#include "historywindows/ui/LogGrid.h"
#include "historywindows/ui/TBonusLogGridModel.h"
#include "playdata/TRefineBonusLog.h"

TBonusLogCellDelegate::TBonusLogCellDelegate(const TBonusLogGridModel& model, const TBonusLogCellColors& colors,
                                             const bool& connectedLine, QObject* parent)
    : QStyledItemDelegate(parent), m_model(model), m_colors(colors), m_connectedLine(connectedLine) {}

void TBonusLogCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    // While the callback is set and returns true, the cell is left unpainted, background included.
    if (dataClearExecuting && dataClearExecuting())
        return;
    const int row = index.row();
    const int tag = index.column();
    // The background is painted before the null-row check, so a row beyond the list still gets the
    // model's fallback colour pair.
    const TGridCellColor pair = m_model.RowColor(row);
    PaintLogGridCellBackground(painter, option, pair.BGColor, m_colors.BGColorOpacityFactor());
    const TBonusLogData* r = m_model.Row(row);
    if (!r)
        return;
    if (BonusLogColumn(tag).kind == TBonusLogCellKind::SignalLaneImage) {
        const TRefineBonusLog& list = m_model.list();
        const TBonusLogRows rows{list.RefineBonusLogData().data(), list.RefineBonusLogDataCount()};
        // The lanes depend on neighbouring rows, so the whole list is passed together with the row
        // index.
        const TBonusLogLaneSets sets = BonusLogSignalLanes(rows, row, m_model.CellSource(), m_connectedLine);
        PaintLogGridCellImage(painter, option.rect, LogGridImage(BonusLogSignalLaneImage(sets)));
        return;
    }
    // A cell is right-aligned only when the table is set, the tag is valid, and the table entry is
    // true.
    const bool trailing = m_model.trailingByTag && IsBonusLogColumnTag(tag) && m_model.trailingByTag[tag];
    PaintLogGridCellText(painter, option, BonusLogCellText(tag, row, *r, m_model.CellSource()), pair.TextColor,
                         trailing);
}
