/*
 * Supplies the cells of a four-column log grid. Each row's slot comes from the slotOfRow callback,
 * and that event is read from the store at draw time. Nothing is cached, so a redraw always shows
 * the store's current contents. drawNothing lets the owner blank every cell, such as during a
 * reset.
 */
#include "capture/ui/TPinStateChangeLogGridModel.h"

#include "capture/PinStateChangeLogRules.h"
#include "core/CaptureRecords.h"
#include "core/TPinStateChangeLog.h"

#include <QColor>

TPinStateChangeLogGridModel::TPinStateChangeLogGridModel(const TPinStateChangeLog& store,
                                                         std::function<int(int)> slotOfRow,
                                                         std::function<bool()> drawNothing, QObject* parent)
    : TVirtualGridModel(parent), m_store(store), m_slotOfRow(std::move(slotOfRow)),
      m_drawNothing(std::move(drawNothing)) {}

// A flat table: child indexes have no columns.
int TPinStateChangeLogGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 4; }

QVariant TPinStateChangeLogGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || m_drawNothing())
        return {};
    const int slot = m_slotOfRow(index.row());
    // Rows follow the count the grid was given; a slot the store does not hold (yet) is blank.
    if (slot < 1 || quint32(slot) > m_store.Count())
        return {};
    const TPinStateChangeLogData& e = m_store.At(slot);
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        // Column 0 shows the slot number itself.
        case 0: return slot;
        case 1: return e.AllStartGames;
        case 2: return e.TotalGames;
        default: return PinStateChangeCodeText(e.ChangePinStatus);
        }
    // The row colour comes from the event; the text stays black on every row colour.
    case Qt::BackgroundRole: return QColor::fromRgba(PinStateChangeRowColor(e));
    case Qt::ForegroundRole: return QColor(Qt::black);
    case Qt::TextAlignmentRole:
        // The three numeric columns align right; the state text aligns left.
        return index.column() < 3 ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                  : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default: return {};
    }
}

QVariant TPinStateChangeLogGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only column headers have text; rows get no header text from this model.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case 0: return QStringLiteral("データNo.");
    case 1: return QStringLiteral("累計スタート数");
    case 2: return QStringLiteral("総ゲーム数");
    case 3: return QStringLiteral("状態変化");
    default: return {};
    }
}
