/*
 * Builds the quick-setup page as a single sub-frame holding a list of presets, a read-only detail
 * box and an apply button. Selecting or moving through the list shows that preset's detail text.
 * The button first asks for confirmation with a warning dialog. On yes, it passes the preset's
 * setting to Apply if Apply is set, then shows a completion message.
 */
#include "modeleditor/ui/TFPMCE_QuickSetup.h"

#include "core/SharedTypes.h"
#include "core/ui/MessageDialog.h"
#include "modeleditor/QuickSetupPresets.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFPMCE_QuickSetup::TFPMCE_QuickSetup(QWidget* parent)
    : TFPMCE_PageBase(QStringLiteral("機種定義クイックセットアップ"),
                      QStringLiteral("代表的な機種定義情報を選択して設定"), parent) {
    auto* frame = new QWidget;
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(new QLabel(QStringLiteral("機種タイプ")));
    ListBox_MachineType = new QListWidget;
    for (int i = 0; i < QuickSetupPresetCount; ++i)
        ListBox_MachineType->addItem(QuickSetupPreset(i).ListItem);
    // Starts with no current row, so the button does nothing until the user picks a preset.
    ListBox_MachineType->setCurrentRow(-1);
    ListBox_MachineType->setMaximumHeight(150);
    layout->addWidget(ListBox_MachineType);
    layout->addWidget(new QLabel(QStringLiteral("設定内容")));
    Memo_MachineSetting_Detail = new QPlainTextEdit;
    Memo_MachineSetting_Detail->setReadOnly(true);
    Memo_MachineSetting_Detail->setMinimumHeight(200);
    layout->addWidget(Memo_MachineSetting_Detail);
    Button_RefrectSetting = new QPushButton(QStringLiteral("上記内容で設定する"));
    layout->addWidget(Button_RefrectSetting, 0, Qt::AlignRight);
    AddSubFrame(frame);

    // Both signals lead to one slot. Clicking the item that is already current does not change the
    // row, and keyboard moves change the row without any click.
    connect(ListBox_MachineType, &QListWidget::itemClicked, this, &TFPMCE_QuickSetup::ListBoxItem1Click);
    connect(ListBox_MachineType, &QListWidget::currentRowChanged, this, &TFPMCE_QuickSetup::ListBoxItem1Click);
    connect(Button_RefrectSetting, &QPushButton::clicked, this, &TFPMCE_QuickSetup::Button_RefrectSettingClick);
}

void TFPMCE_QuickSetup::ListBoxItem1Click() {
    Memo_MachineSetting_Detail->setPlainText(QuickSetupPresetDetail(ListBox_MachineType->currentRow()));
}

void TFPMCE_QuickSetup::Button_RefrectSettingClick() {
    const int index = ListBox_MachineType->currentRow();
    // The range check comes first, so currentItem() is dereferenced only for a valid row. A
    // current item that has been deselected also counts as nothing chosen.
    if (index < 0 || index >= QuickSetupPresetCount || !ListBox_MachineType->currentItem()->isSelected())
        return;
    const QString caption = QString::fromUtf16(QuickSetupCaption);
    if (ShowMsgDialog(mmdtWarning, caption, QString::fromUtf16(QuickSetupConfirmText)) != mrYes)
        return;
    // With no Apply set, both dialogs still appear, but nothing is applied.
    if (Apply)
        Apply(QuickSetupPresetSetting(index));
    ShowMsgDialog(mmdtInfomation, caption, QString::fromUtf16(QuickSetupDoneText));
}
