/*
 * Builds the games-count zone page. It has a zone table backed by TBonusHitZoneGridModel, with
 * add, delete and reset buttons, and six counter switches whose caption and type labels are copied
 * from the bonus counter page. The model owns the zone list. The buttons only call into it, and
 * its zonesChanged signal re-enables or disables them. Reset clears the zones and the switches,
 * then refreshes the copied labels.
 */
#include "modeleditor/ui/TFPMCE_Sub_MachineInfoSetting_MachineSettingBonusHitZone.h"

#include "modeleditor/MachineConfigEditorRules.h"
#include "modeleditor/TBonusHitZoneGridModel.h"
#include "modeleditor/ui/MachineConfigEditorWidgets.h"
#include "modeleditor/ui/TFPMCE_Sub_MachineInfoSetting_BonusCounter.h"
#include "core/ui/TPlainHeaderView.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// Row count the table is sized to show without scrolling.
constexpr int kVisibleGridRows = 10;
} // namespace

TFPMCE_Sub_MachineInfoSetting_MachineSettingBonusHitZone::TFPMCE_Sub_MachineInfoSetting_MachineSettingBonusHitZone(
    QWidget* parent)
    : TFPMCE_SubFrameBase(QStringLiteral("ゲーム数ゾーン設定"), parent) {
    setObjectName(QStringLiteral("SettingSub_BonusHitZone"));
    QWidget* base = Rectangle_SettingBase;

    QGridLayout* zoneGrid = nullptr;
    QGroupBox* zones = NewMceGroup(base, QStringLiteral("ゲーム数ゾーンの設定"), &zoneGrid);
    auto* addRow = new QHBoxLayout;
    addRow->addWidget(NewMceLabel(zones, QStringLiteral("ゾーン開始ゲーム")));
    // The largest start that can be typed is one below kBonusHitZoneFreeStart, and the box starts
    // at the smallest allowed start.
    NumberBox_AddGamesValue = NewMceNumberBox(zones, QStringLiteral("NumberBox_AddGamesValue"),
                                              kBonusHitZoneMinAddStart, kBonusHitZoneFreeStart - 1);
    NumberBox_AddGamesValue->setValue(kBonusHitZoneMinAddStart);
    addRow->addWidget(NumberBox_AddGamesValue);
    Button_ItemAdd = new QPushButton(QStringLiteral("追加"), zones);
    Button_ItemAdd->setObjectName(QStringLiteral("Button_ItemAdd"));
    Button_ItemDelete = new QPushButton(QStringLiteral("削除"), zones);
    Button_ItemDelete->setObjectName(QStringLiteral("Button_ItemDelete"));
    Button_ItemReset = new QPushButton(QStringLiteral("初期化"), zones);
    Button_ItemReset->setObjectName(QStringLiteral("Button_ItemReset"));
    addRow->addWidget(Button_ItemAdd);
    addRow->addWidget(Button_ItemDelete);
    addRow->addWidget(Button_ItemReset);
    addRow->addStretch(1);
    zoneGrid->addLayout(addRow, 0, 0);

    Grid_BonusHitZone = new QTableView(zones);
    UsePlainColumnHeader(Grid_BonusHitZone);
    Grid_BonusHitZone->setObjectName(QStringLiteral("Grid_BonusHitZone"));
    // The model is parented to the table, so it lives as long as the table.
    Grid_BonusHitZoneModel = new TBonusHitZoneGridModel(Grid_BonusHitZone);
    Grid_BonusHitZone->setModel(Grid_BonusHitZoneModel);
    Grid_BonusHitZone->setAlternatingRowColors(true);
    Grid_BonusHitZone->setShowGrid(true);
    Grid_BonusHitZone->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Only one row can be selected, so delete acts on a single zone.
    Grid_BonusHitZone->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid_BonusHitZone->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                       QAbstractItemView::AnyKeyPressed);
    Grid_BonusHitZone->verticalHeader()->setVisible(false);
    // This 22-pixel row height is the same 22 used in the fixed height below.
    Grid_BonusHitZone->verticalHeader()->setDefaultSectionSize(22);
    Grid_BonusHitZone->setColumnWidth(TBonusHitZoneGridModel::colZoneStartGame, 56);
    Grid_BonusHitZone->setColumnWidth(TBonusHitZoneGridModel::colZoneGameRange, 110);
    Grid_BonusHitZone->horizontalHeader()->setStretchLastSection(true);
    // The height is the header plus 10 × 22 = 220 pixels of rows plus both frame edges, so exactly
    // ten rows show.
    Grid_BonusHitZone->setFixedHeight(Grid_BonusHitZone->horizontalHeader()->sizeHint().height() +
                                      22 * kVisibleGridRows + 2 * Grid_BonusHitZone->frameWidth());
    Grid_BonusHitZone->setFixedWidth(420);
    zoneGrid->addWidget(Grid_BonusHitZone, 1, 0);
    zoneGrid->setColumnStretch(1, 1);

    QGridLayout* targetGrid = nullptr;
    QGroupBox* targets = NewMceGroup(base, QStringLiteral("比率計算対象カウンタ"), &targetGrid);
    targetGrid->addWidget(NewMceLabel(targets, QStringLiteral("ボーナス名称")), 0, 1);
    targetGrid->addWidget(NewMceLabel(targets, QStringLiteral("ボーナス種別")), 0, 2);
    for (int n = 0; n < kCounterCount; ++n) {
        const QString digit = QString::number(n + 1);
        QCheckBox* target = NewMceSwitch(targets, QStringLiteral("Switch_BonusHitZone_CalcTarget_Counter%1").arg(digit),
                                         QStringLiteral("カウンタ") + FullWidthNumber(n + 1));
        QLabel* caption = NewMceValueLabel(
            targets, QStringLiteral("Label_BonusHitZone_CalcTarget_Counter%1_BonusCaptionText").arg(digit));
        QLabel* type = NewMceValueLabel(
            targets, QStringLiteral("Label_BonusHitZone_CalcTarget_Counter%1_BonusTypeText").arg(digit));
        caption->setMinimumWidth(120);
        type->setMinimumWidth(56);
        targetGrid->addWidget(target, n + 1, 0);
        targetGrid->addWidget(caption, n + 1, 1);
        targetGrid->addWidget(type, n + 1, 2);
        Switch_BonusHitZone_CalcTarget_Counter[std::size_t(n)] = target;
        Label_BonusHitZone_CalcTarget_Counter_BonusCaptionText[std::size_t(n)] = caption;
        Label_BonusHitZone_CalcTarget_Counter_BonusTypeText[std::size_t(n)] = type;
    }
    targetGrid->setColumnStretch(3, 1);

    settingLayout()->addWidget(zones);
    settingLayout()->addWidget(targets);

    // Any change to the zone list re-checks whether adding or deleting is allowed.
    connect(Grid_BonusHitZoneModel, &TBonusHitZoneGridModel::zonesChanged, this,
            &TFPMCE_Sub_MachineInfoSetting_MachineSettingBonusHitZone::UpdateButtons);
    connect(Button_ItemAdd, &QPushButton::clicked, this,
            &TFPMCE_Sub_MachineInfoSetting_MachineSettingBonusHitZone::Button_ItemAddClick);
    connect(Button_ItemDelete, &QPushButton::clicked, this,
            &TFPMCE_Sub_MachineInfoSetting_MachineSettingBonusHitZone::Button_ItemDeleteClick);
    connect(Button_ItemReset, &QPushButton::clicked, this,
            &TFPMCE_Sub_MachineInfoSetting_MachineSettingBonusHitZone::BonusHitZoneDataReset);

    // Fills the new page with the model's reset zones, cleared switches and current counter
    // labels.
    BonusHitZoneDataReset();
}

// The zone slots live in the model's zone list. Both overloads return a reference into it, not a
// copy.
TBonusHitZoneList::Slots& TFPMCE_Sub_MachineInfoSetting_MachineSettingBonusHitZone::BonusHitZoneDataItem() {
    return Grid_BonusHitZoneModel->zones().BonusHitZoneDataItem();
}

const TBonusHitZoneList::Slots& TFPMCE_Sub_MachineInfoSetting_MachineSettingBonusHitZone::BonusHitZoneDataItem() const {
    return Grid_BonusHitZoneModel->zones().BonusHitZoneDataItem();
}

// Restores the zones, clears every counter switch, then re-reads the counter captions and types.
void TFPMCE_Sub_MachineInfoSetting_MachineSettingBonusHitZone::BonusHitZoneDataReset() {
    Grid_BonusHitZoneModel->BonusHitZoneDataReset();
    for (QCheckBox* target : Switch_BonusHitZone_CalcTarget_Counter)
        target->setChecked(false);
    GetCounterNameBonusType_FromMachineInfoSetting();
}

void TFPMCE_Sub_MachineInfoSetting_MachineSettingBonusHitZone::BonusHitZoneDataSort() {
    Grid_BonusHitZoneModel->BonusHitZoneDataSort();
}

// Does nothing while m_bonusCounter is null. Otherwise it copies each counter's caption and
// content-type text into this page's labels.
void TFPMCE_Sub_MachineInfoSetting_MachineSettingBonusHitZone::GetCounterNameBonusType_FromMachineInfoSetting() {
    if (!m_bonusCounter)
        return;
    for (int n = 0; n < kCounterCount; ++n) {
        Label_BonusHitZone_CalcTarget_Counter_BonusCaptionText[std::size_t(n)]->setText(
            m_bonusCounter->CounterCaptionText(n));
        Label_BonusHitZone_CalcTarget_Counter_BonusTypeText[std::size_t(n)]->setText(
            m_bonusCounter->CounterContentTypeText(n));
    }
}

void TFPMCE_Sub_MachineInfoSetting_MachineSettingBonusHitZone::Button_ItemAddClick() {
    // The model decides whether a zone at this start game can be added.
    Grid_BonusHitZoneModel->AddZone(NumberBox_AddGamesValue->value());
}

void TFPMCE_Sub_MachineInfoSetting_MachineSettingBonusHitZone::Button_ItemDeleteClick() {
    const QModelIndexList rows = Grid_BonusHitZone->selectionModel()->selectedRows();
    // With nothing selected, -1 is passed, and DeleteZone's result decides whether anything
    // changes.
    const int row = rows.isEmpty() ? -1 : rows.first().row();
    if (!Grid_BonusHitZoneModel->DeleteZone(row))
        return;
    // After a delete the selection and current index are cleared, so no row stays marked where the
    // deleted zone was.
    Grid_BonusHitZone->clearSelection();
    Grid_BonusHitZone->setCurrentIndex(QModelIndex());
}

void TFPMCE_Sub_MachineInfoSetting_MachineSettingBonusHitZone::UpdateButtons() {
    // The zone list's own rules decide whether each button is enabled.
    Button_ItemAdd->setEnabled(Grid_BonusHitZoneModel->zones().CanAdd());
    Button_ItemDelete->setEnabled(Grid_BonusHitZoneModel->zones().CanDelete());
}
