#pragma once

#include "core/TVirtualGridModel.h"

#include <functional>

class TPinStateChangeLog;

// The cells of a pin-state-change log grid, computed from the store when drawn: "データNo.",
// "累計スタート数", "総ゲーム数", "状態変化", each row in its event's colour. Which slot a row
// shows is the grid's choice (newest first, or the page's order).
class TPinStateChangeLogGridModel : public TVirtualGridModel {
    Q_OBJECT
public:
    TPinStateChangeLogGridModel(const TPinStateChangeLog& store, std::function<int(int row)> slotOfRow,
                                std::function<bool()> drawNothing, QObject* parent = nullptr);

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const TPinStateChangeLog& m_store;
    std::function<int(int)> m_slotOfRow;
    std::function<bool()> m_drawNothing;
};
