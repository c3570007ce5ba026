/*
 * Builds what every bonus-start frame shares. The slump-graph separator group and the games-reset
 * group are placed in the setting area at once. The two show-coin switches and two caption edits
 * are only created on the setting base, so each derived frame arranges them itself. AddCaptionRow
 * moves one edit into a derived frame's group as a labelled row.
 */
#include "modeleditor/ui/TFPMCE_Sub_PinSignalProcess_Job_BonusStartBase.h"

#include "modeleditor/ui/MachineConfigEditorWidgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TFPMCE_Sub_PinSignalProcess_Job_BonusStartBase::TFPMCE_Sub_PinSignalProcess_Job_BonusStartBase(QWidget* parent)
    : TFPMCE_SubFrameBase(QStringLiteral("ボーナス信号ONを検知した際の処理"), parent) {
    QWidget* base = Rectangle_SettingBase;
    QGridLayout* separatorGrid = nullptr;
    QGroupBox* separator = NewMceGroup(base, QStringLiteral("スランプグラフの区切り"), &separatorGrid);
    Switch_Job_BonusStart_DisabledSlumpGraphSeparator =
        NewMceSwitch(separator, QStringLiteral("Switch_Job_BonusStart_DisabledSlumpGraphSeparator"),
                     QStringLiteral("スランプグラフの区切りとしない"));
    separatorGrid->addWidget(Switch_Job_BonusStart_DisabledSlumpGraphSeparator, 0, 0);
    settingLayout()->addWidget(separator);

    // The helper creates both reset switches and writes them into the Games1st and Games2nd
    // members through the addresses passed.
    settingLayout()->addWidget(NewMceGamesResetGroup(base, QStringLiteral("Switch_Job_BonusStart"),
                                                     &Switch_Job_BonusStart_Games1st_CountReset,
                                                     &Switch_Job_BonusStart_Games2nd_CountReset));

    // Placed by the frames themselves.
    Switch_Job_BonusStart_ShowGetCoinInBonus =
        NewMceSwitch(base, QStringLiteral("Switch_Job_BonusStart_ShowGetCoinInBonus"), QString());
    // The edits are parented to the setting base until AddCaptionRow moves them into a group.
    Edit_Job_BonusStart_TotalCoinsChangeCaption_Default =
        NewMceEdit(base, QStringLiteral("Edit_Job_BonusStart_TotalCoinsChangeCaption_Default"));
    Switch_Job_BonusStart_ShowBonusGetCoinsCounter =
        NewMceSwitch(base, QStringLiteral("Switch_Job_BonusStart_ShowBonusGetCoinsCounter"),
                     QStringLiteral("ボーナス獲得枚数専用カウンタに表示"));
    Edit_Job_BonusStart_BonusGetCoinsCounter_DefaultCaption =
        NewMceEdit(base, QStringLiteral("Edit_Job_BonusStart_BonusGetCoinsCounter_DefaultCaption"));
}

// setParent moves the edit from the setting base into the given group before it is added to the
// grid. Column 1 takes the caption and the edit spans columns 2 and 3, leaving column 0 free for
// the caller's indent.
void TFPMCE_Sub_PinSignalProcess_Job_BonusStartBase::AddCaptionRow(QWidget* group, QGridLayout* grid, int row,
                                                                   QLineEdit* edit) {
    edit->setParent(group);
    // A minimum width keeps the caption edit usable even when the grid gives its columns little
    // room.
    edit->setMinimumWidth(200);
    grid->addWidget(NewMceLabel(group, QStringLiteral("名称の変更")), row, 1);
    grid->addWidget(edit, row, 2, 1, 2);
}
