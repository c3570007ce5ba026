/*
 * Shows a two-column table of value and message rows, with a number box and four buttons. The
 * buttons add a row for the chosen value, delete the selected row, clear all rows, or restore the
 * defaults given at construction. The table is the only store of the rows: Rows reads them back
 * from its cells, and each change rebuilds the cells through ShowRows. ShowRows also keeps the add
 * button enabled only while there are fewer than kBouLinkListSlots rows. BouLinkAddRow decides
 * where a new row goes and when a value is refused.
 */
#include "extras/ui/TFPBouLink_MessageList.h"

#include "core/ui/MessageDialog.h"
#include "core/ui/TPlainHeaderView.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

namespace {
QPushButton* NewButton(const QString& text, const QString& name, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}
} // namespace

TFPBouLink_MessageList::TFPBouLink_MessageList(const TNames& names, int addMin, int addMax,
                                               TBouLinkMessageRows defaultRows, QWidget* parent)
    : QWidget(parent), m_defaultRows(std::move(defaultRows)) {
    StringGrid = new QTableWidget(0, 2, this);
    UsePlainColumnHeader(StringGrid);
    StringGrid->setObjectName(names.grid);
    StringGrid->setHorizontalHeaderLabels({names.valueHeader, QStringLiteral("追加メッセージ")});
    StringGrid->setColumnWidth(0, kValueColumnWidth);
    StringGrid->setColumnWidth(1, kMessageColumnWidth);
    StringGrid->horizontalHeader()->setStretchLastSection(true);
    StringGrid->verticalHeader()->setVisible(false);
    StringGrid->verticalHeader()->setDefaultSectionSize(kRowHeight);
    StringGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    // The message's editor opens as soon as its cell is chosen.
    StringGrid->setEditTriggers(QAbstractItemView::AllEditTriggers);

    NumberBox_AddValue = new QSpinBox(this);
    NumberBox_AddValue->setObjectName(names.addBox);
    NumberBox_AddValue->setRange(addMin, addMax);
    // This is the box's starting value; QSpinBox clamps it into addMin..addMax when that range
    // does not hold 1000.
    NumberBox_AddValue->setValue(1000);
    Button_ItemAdd = NewButton(QStringLiteral("項目追加"), names.buttons + QStringLiteral("_ItemAdd"), this);
    Button_ItemDelete = NewButton(QStringLiteral("項目削除"), names.buttons + QStringLiteral("_ItemDelete"), this);
    Button_ItemAllClear =
        NewButton(QStringLiteral("オールクリア"), names.buttons + QStringLiteral("_ItemAllClear"), this);
    Button_ItemDefault = NewButton(QStringLiteral("初期化"), names.buttons + QStringLiteral("_ItemDefault"), this);
    connect(Button_ItemAdd, &QPushButton::clicked, this, &TFPBouLink_MessageList::ItemAddClick);
    connect(Button_ItemDelete, &QPushButton::clicked, this, &TFPBouLink_MessageList::ItemDeleteClick);
    connect(Button_ItemAllClear, &QPushButton::clicked, this, &TFPBouLink_MessageList::ItemAllClearClick);
    connect(Button_ItemDefault, &QPushButton::clicked, this, &TFPBouLink_MessageList::ItemDefaultClick);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    // The table spans all seven columns; column 4 stretches and pushes the clear and default
    // buttons to the right edge.
    grid->addWidget(StringGrid, 0, 0, 1, 7);
    auto* caption = new QLabel(names.addCaption, this);
    grid->addWidget(caption, 1, 0);
    grid->addWidget(NumberBox_AddValue, 1, 1);
    grid->addWidget(Button_ItemAdd, 1, 2);
    grid->addWidget(Button_ItemDelete, 1, 3);
    grid->setColumnStretch(4, 1);
    grid->addWidget(Button_ItemAllClear, 1, 5);
    grid->addWidget(Button_ItemDefault, 1, 6);
}

void TFPBouLink_MessageList::ShowRows(const TBouLinkMessageRows& rows) {
    StringGrid->setUpdatesEnabled(false);
    // The row count goes to 0 first, so every old item is deleted and each row gets fresh items
    // below.
    StringGrid->setRowCount(0);
    StringGrid->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        auto* value = new QTableWidgetItem(QString::number(rows[i].value));
        // Without ItemIsEditable the value column cannot be edited, so only messages change in
        // place.
        value->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        StringGrid->setItem(i, 0, value);
        StringGrid->setItem(i, 1, new QTableWidgetItem(rows[i].message));
    }
    StringGrid->setUpdatesEnabled(true);
    Button_ItemAdd->setEnabled(rows.size() < kBouLinkListSlots);
}

void TFPBouLink_MessageList::SetRows(const TBouLinkMessageRows& rows) {
    ShowRows(rows);
    // Clearing the selection means no row is selected after a replace, and Delete does nothing
    // until the user picks a row.
    StringGrid->clearSelection();
    StringGrid->setCurrentItem(nullptr);
}

TBouLinkMessageRows TFPBouLink_MessageList::Rows() const {
    TBouLinkMessageRows rows;
    for (int i = 0; i < StringGrid->rowCount(); ++i) {
        const QTableWidgetItem* value = StringGrid->item(i, 0);
        const QTableWidgetItem* message = StringGrid->item(i, 1);
        // A missing item reads as 0 or empty text; a value text that is not a number also gives 0
        // through toInt.
        rows.append({value ? value->text().toInt() : 0, message ? message->text() : QString()});
    }
    return rows;
}

int TFPBouLink_MessageList::SelectedRow() const {
    const QList<QTableWidgetSelectionRange> ranges = StringGrid->selectedRanges();
    // With single selection, the first range's top row is the selected row; -1 when nothing is
    // selected.
    return ranges.isEmpty() ? -1 : ranges.first().topRow();
}

void TFPBouLink_MessageList::ItemAddClick() {
    TBouLinkMessageRows rows = Rows();
    int index = -1;
    // The rows are read back from the cells, so BouLinkAddRow also carries any message edits. On
    // Full only the button is disabled, and on Duplicate only a beep sounds; the table is left
    // unchanged in both cases.
    switch (BouLinkAddRow(rows, NumberBox_AddValue->value(), &index)) {
    case TBouLinkRowAdd::Full: Button_ItemAdd->setEnabled(false); return;
    case TBouLinkRowAdd::Duplicate: PlayMessageBeep(5); return;
    case TBouLinkRowAdd::Added: break;
    }
    ShowRows(rows);
    StringGrid->selectRow(index);
    // The new row at the top of the view.
    StringGrid->scrollToItem(StringGrid->item(index, 0), QAbstractItemView::PositionAtTop);
}

void TFPBouLink_MessageList::ItemDeleteClick() {
    const int row = SelectedRow();
    if (row < 0)
        return;
    StringGrid->removeRow(row);
    StringGrid->clearSelection();
    StringGrid->setCurrentItem(nullptr);
    // A deleted row frees a slot, so the add button can come back on here.
    Button_ItemAdd->setEnabled(StringGrid->rowCount() < kBouLinkListSlots);
}

void TFPBouLink_MessageList::ItemAllClearClick() { SetRows({}); }

// Restores the rows passed to the constructor, whatever the table holds now.
void TFPBouLink_MessageList::ItemDefaultClick() { SetRows(m_defaultRows); }
