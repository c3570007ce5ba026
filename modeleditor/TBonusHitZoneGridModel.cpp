/*
 * Shows the bonus hit-zone list held in m_zones as a grid of start game, game range and zone name.
 * Every changing call goes to m_zones first. Only when that call succeeds does refresh resize the
 * grid, redraw every row and emit zonesChanged. Only the name column is editable, and its edits go
 * straight into m_zones.
 */
#include "modeleditor/TBonusHitZoneGridModel.h"

// Calls refresh so the row count matches m_zones before any view reads it.
TBonusHitZoneGridModel::TBonusHitZoneGridModel(QObject* parent) : TVirtualGridModel(parent) { refresh(); }

void TBonusHitZoneGridModel::refresh() {
    setRowCount(m_zones.RowCount());
    // Every row's range depends on the next row's start: all of them are drawn again.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, colCount - 1));
    emit zonesChanged();
}

void TBonusHitZoneGridModel::BonusHitZoneDataReset() {
    m_zones.BonusHitZoneDataReset();
    refresh();
}

void TBonusHitZoneGridModel::BonusHitZoneDataSort() {
    m_zones.BonusHitZoneDataSort();
    refresh();
}

bool TBonusHitZoneGridModel::AddZone(int startGame) {
    if (!m_zones.AddZone(startGame))
        return false;
    refresh();
    return true;
}

bool TBonusHitZoneGridModel::DeleteZone(int row) {
    if (!m_zones.DeleteZone(row))
        return false;
    refresh();
    return true;
}

// A valid parent has no children, which keeps the model a flat table.
int TBonusHitZoneGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : colCount; }

QVariant TBonusHitZoneGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int row = index.row();
    // Alignment is answered before the role filter, so the numeric columns are right-aligned. The
    // name column gets no alignment value and uses the view's default.
    if (role == Qt::TextAlignmentRole && index.column() != colZoneName)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    switch (index.column()) {
    case colZoneStartGame: return m_zones.ZoneStart(row);
    case colZoneGameRange: return m_zones.ZoneRangeText(row);
    case colZoneName: return m_zones.ZoneName(row);
    default: return {};
    }
}

// Rejects every column but the name and every role but EditRole. Only this cell is redrawn, since
// a name does not affect other rows' ranges.
bool TBonusHitZoneGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.column() != colZoneName || role != Qt::EditRole || index.row() >= rowCount())
        return false;
    m_zones.SetZoneName(index.row(), value.toString());
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags TBonusHitZoneGridModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = TVirtualGridModel::flags(index);
    if (index.isValid() && index.column() == colZoneName)
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant TBonusHitZoneGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    switch (section) {
    case colZoneStartGame: return QStringLiteral("開始");
    case colZoneGameRange: return QStringLiteral("範囲");
    case colZoneName: return QStringLiteral("ゾーン名称");
    default: return {};
    }
}
