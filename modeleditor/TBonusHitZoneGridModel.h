#pragma once

#include "core/TVirtualGridModel.h"
#include "modeleditor/TBonusHitZoneList.h"

// The zone table of the machine-info page over the zone list: "開始" and "範囲" are computed
// from the starts and read-only, "ゾーン名称" is edited in place. Every change of the list goes
// through this model so that the grid shows exactly the zones of the list.
class TBonusHitZoneGridModel : public TVirtualGridModel {
    Q_OBJECT
public:
    enum TColumn { colZoneStartGame = 0, colZoneGameRange = 1, colZoneName = 2, colCount = 3 };

    explicit TBonusHitZoneGridModel(QObject* parent = nullptr);

    TBonusHitZoneList& zones() { return m_zones; }
    const TBonusHitZoneList& zones() const { return m_zones; }

    // The list's operations, each followed by a redraw of every row.
    void BonusHitZoneDataReset();
    void BonusHitZoneDataSort();
    bool AddZone(int startGame);
    bool DeleteZone(int row);

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    // After every operation that may change the number of zones (the add and delete buttons
    // follow it).
    void zonesChanged();

private:
    void refresh();

    TBonusHitZoneList m_zones;
};
