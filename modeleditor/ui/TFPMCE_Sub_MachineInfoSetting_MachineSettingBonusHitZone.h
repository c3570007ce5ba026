#pragma once

#include "modeleditor/TBonusHitZoneList.h"
#include "modeleditor/ui/TFPMCE_SubFrameBase.h"

#include <array>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableView;
class TBonusHitZoneGridModel;
class TFPMCE_Sub_MachineInfoSetting_BonusCounter;

// The game-count zones of the bonus-hit statistics (a table of up to 24 zones with add, delete
// and reset) and which bonus counters the statistics count, each shown with its caption and
// content type. Element n of the target arrays is bonus counter n + 1.
class TFPMCE_Sub_MachineInfoSetting_MachineSettingBonusHitZone : public TFPMCE_SubFrameBase {
    Q_OBJECT
public:
    static constexpr int kCounterCount = 6;

    explicit TFPMCE_Sub_MachineInfoSetting_MachineSettingBonusHitZone(QWidget* parent = nullptr);

    // Where the counters' captions and types are copied from; until it is set nothing is copied.
    void SetBonusCounterSource(const TFPMCE_Sub_MachineInfoSetting_BonusCounter* source) { m_bonusCounter = source; }

    // The 25 zone slots. A loader fills them, puts slot 0 at 1 and slot 24 at 10000 and then
    // calls BonusHitZoneDataSort.
    TBonusHitZoneList::Slots& BonusHitZoneDataItem();
    const TBonusHitZoneList::Slots& BonusHitZoneDataItem() const;

    // The default zones, every target switch off, the counters' captions and types copied.
    void BonusHitZoneDataReset();
    // Orders the slots and shows the zones again; the buttons follow the number of zones.
    void BonusHitZoneDataSort();
    // Copies the counters' captions and content types into the target rows.
    void GetCounterNameBonusType_FromMachineInfoSetting();

    void Button_ItemAddClick();
    void Button_ItemDeleteClick();

    QSpinBox* NumberBox_AddGamesValue = nullptr;
    QPushButton* Button_ItemAdd = nullptr;
    QPushButton* Button_ItemDelete = nullptr;
    QPushButton* Button_ItemReset = nullptr;
    QTableView* Grid_BonusHitZone = nullptr;
    TBonusHitZoneGridModel* Grid_BonusHitZoneModel = nullptr;

    std::array<QCheckBox*, kCounterCount> Switch_BonusHitZone_CalcTarget_Counter{};
    std::array<QLabel*, kCounterCount> Label_BonusHitZone_CalcTarget_Counter_BonusCaptionText{};
    std::array<QLabel*, kCounterCount> Label_BonusHitZone_CalcTarget_Counter_BonusTypeText{};

private:
    void UpdateButtons();

    const TFPMCE_Sub_MachineInfoSetting_BonusCounter* m_bonusCounter = nullptr;
};
