#pragma once

#include "core/TVirtualGridModel.h"
#include "historywindows/GamesLogCells.h"

#include <functional>

class TGamesLogCellColors;

// The games log grid's model: 64 columns whose logical index is the column tag, and as many
// rows as the window's tick last set. Nothing is stored per row: row r shows game
// count - 1 - r, computed from one copy of that record whenever a cell is asked for.
class TGamesLogGridModel : public TVirtualGridModel {
    Q_OBJECT
public:
    TGamesLogGridModel(const TGamesLogCellColors& colors, const int& count, QObject* parent = nullptr);

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The game a row shows (-1 for none) and the record copy the cells are computed from.
    int RecordIndexOfRow(int row) const;
    QString CellText(int row, int tag) const;

    // The model in use and the memos (set by the window).
    TGamesLogCellSource source;
    // Horizontal alignment per tag (true: right).
    const bool* trailingByTag = nullptr;

private:
    const TGamesLogCellColors& m_colors;
    const int& m_count;
};
