#pragma once

#include "core/SharedTypes.h"
#include "core/TVirtualGridModel.h"
#include "historywindows/BonusLogCells.h"

class TBonusLogCellColors;
class TRefineBonusLog;

// The bonus log grid's model: 36 columns whose logical index is the column tag, and as many rows
// as the window last set (the refined list's count). Nothing is stored per row: row r shows
// element r of the list, computed from it and the live logs whenever a cell is asked for.
class TBonusLogGridModel : public TVirtualGridModel {
    Q_OBJECT
public:
    TBonusLogGridModel(const TRefineBonusLog& list, const TBonusLogCellColors& colors, QObject* parent = nullptr);

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The list element a row shows; null for a row beyond the list.
    const TBonusLogData* Row(int row) const;
    // Where the cells look beyond the row, over the live logs.
    TBonusLogCellSource CellSource() const;
    QString CellText(int row, int tag) const;
    // The colour pair of a row.
    TGridCellColor RowColor(int row) const;

    // The model in use (set by the window; may be null) and the caption words (the window's).
    const TXMLMachineConfigSetting* config = nullptr;
    const TBonusLogCaptionWords* words = nullptr;
    // Horizontal alignment per tag (true: right).
    const bool* trailingByTag = nullptr;

    const TRefineBonusLog& list() const { return m_list; }

private:
    const TRefineBonusLog& m_list;
    const TBonusLogCellColors& m_colors;
};
