/*
 * Serves the games log cells on demand. For each request the row is turned into a game index over
 * the shared count, that record is copied, and the text, alignment or colour is derived from the
 * copy. Nothing is cached, so a new count or record shows at the next repaint.
 */
#include "historywindows/ui/TGamesLogGridModel.h"

#include "core/CaptureRecords.h"
#include "historywindows/GamesLogColumns.h"
#include "historywindows/GamesLogRows.h"
#include "historywindows/TGamesLogCellColors.h"

#include <QColor>

TGamesLogGridModel::TGamesLogGridModel(const TGamesLogCellColors& colors, const int& count, QObject* parent)
    : TVirtualGridModel(parent), m_colors(colors), m_count(count) {}

int TGamesLogGridModel::columnCount(const QModelIndex& parent) const {
    // The table is flat: only the root item has columns.
    return parent.isValid() ? 0 : kGamesLogColumnCount;
}

int TGamesLogGridModel::RecordIndexOfRow(int row) const { return GamesLogRecordIndexOfRow(m_count, row); }

QString TGamesLogGridModel::CellText(int row, int tag) const {
    const int g = RecordIndexOfRow(row);
    // A row past the recorded games gets an empty text, and no record is read for it.
    if (g < 0)
        return {};
    return GamesLogCellText(tag, g, GamesLogRecordCopy(g), source);
}

QVariant TGamesLogGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const int tag = index.column();
    switch (role) {
    case Qt::DisplayRole: return CellText(index.row(), tag);
    case Qt::TextAlignmentRole: {
        // With no table set, or for a section outside the column tags, the cell aligns left.
        const bool trailing = trailingByTag && IsGamesLogColumnTag(tag) ? trailingByTag[tag] : false;
        return int((trailing ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    case Qt::BackgroundRole:
    case Qt::ForegroundRole: {
        const int g = RecordIndexOfRow(index.row());
        const TGridCellColor pair = m_colors.CellColor(GamesLogRecordCopy(g));
        // Both roles take the same colour pair, and the role picks which half is returned.
        return QColor::fromRgba(role == Qt::BackgroundRole ? pair.BGColor : pair.TextColor);
    }
    default: return {};
    }
}

QVariant TGamesLogGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers and unknown sections get no data.
    if (orientation != Qt::Horizontal || !IsGamesLogColumnTag(section))
        return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return QString::fromUtf8(GamesLogColumn(section).header);
    return {};
}

Qt::ItemFlags TGamesLogGridModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
