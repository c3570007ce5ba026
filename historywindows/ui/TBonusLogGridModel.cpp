/*
 * Answers the bonus log view's queries on demand from the refined list. Row bounds-checks a row
 * index; CellText and RowColor build on it; data maps the display, alignment, background and
 * foreground roles onto them. The window sets the config, words and trailingByTag pointers after
 * construction. CellSource passes config and words on each call, and RowColor passes config, so a
 * null pointer reaches those calls as it is.
 */
#include "historywindows/ui/TBonusLogGridModel.h"

#include "historywindows/BonusLogColumns.h"
#include "historywindows/TBonusLogCellColors.h"
#include "playdata/TRefineBonusLog.h"

#include <QColor>

TBonusLogGridModel::TBonusLogGridModel(const TRefineBonusLog& list, const TBonusLogCellColors& colors, QObject* parent)
    : TVirtualGridModel(parent), m_list(list), m_colors(colors) {}

int TBonusLogGridModel::columnCount(const QModelIndex& parent) const {
    // The model is a flat table, so any valid parent has no columns.
    return parent.isValid() ? 0 : kBonusLogColumnCount;
}

const TBonusLogData* TBonusLogGridModel::Row(int row) const {
    // A row outside 0..count-1 gives null, and every caller checks for that.
    return row >= 0 && row < m_list.RefineBonusLogDataCount() ? &m_list[row] : nullptr;
}

TBonusLogCellSource TBonusLogGridModel::CellSource() const { return TBonusLogCellSource::Live(config, words); }

QString TBonusLogGridModel::CellText(int row, int tag) const {
    const TBonusLogData* r = Row(row);
    return r ? BonusLogCellText(tag, row, *r, CellSource()) : QString();
}

TGridCellColor TBonusLogGridModel::RowColor(int row) const {
    const TBonusLogData* r = Row(row);
    // A row beyond the list gets a fixed opaque pair without consulting the colours object.
    return r ? m_colors.CellColor(*r, config) : TGridCellColor{0xFF000000, 0xFFFFFFFF};
}

QVariant TBonusLogGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const int tag = index.column();
    switch (role) {
    case Qt::DisplayRole: return CellText(index.row(), tag);
    case Qt::TextAlignmentRole: {
        // The alignment defaults to left when no table is set or the tag is out of range.
        const bool trailing = trailingByTag && IsBonusLogColumnTag(tag) ? trailingByTag[tag] : false;
        return int((trailing ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    case Qt::BackgroundRole:
    case Qt::ForegroundRole: {
        const TGridCellColor pair = RowColor(index.row());
        // Both colour roles use the same pair, picking its background or its text colour.
        return QColor::fromRgba(role == Qt::BackgroundRole ? pair.BGColor : pair.TextColor);
    }
    default: return {};
    }
}

QVariant TBonusLogGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only horizontal sections with a valid tag have a header; vertical ones return nothing.
    if (orientation != Qt::Horizontal || !IsBonusLogColumnTag(section))
        return {};
    // The tooltip repeats the header text, so a narrowed column can still be identified.
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return QString::fromUtf8(BonusLogColumn(section).header);
    return {};
}

Qt::ItemFlags TBonusLogGridModel::flags(const QModelIndex& index) const {
    // Cells can be selected but never edited.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
