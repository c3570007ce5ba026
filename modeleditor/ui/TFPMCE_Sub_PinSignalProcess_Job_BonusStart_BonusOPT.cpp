/*
 * Lays out the bonus-start frame of the virtual OPT signal by placing the base class's
 * coin-display switches and their caption edits into one group, in rows 0 to 3 of its grid, and
 * giving both captions the same placeholder prompt. It uses those base widgets as they already
 * exist, so the base constructor must have created them before this body runs.
 */
#include "modeleditor/ui/TFPMCE_Sub_PinSignalProcess_Job_BonusStart_BonusOPT.h"

#include "modeleditor/MachineConfigEditorRules.h"
#include "modeleditor/ui/MachineConfigEditorWidgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

TFPMCE_Sub_PinSignalProcess_Job_BonusStart_BonusOPT::TFPMCE_Sub_PinSignalProcess_Job_BonusStart_BonusOPT(
    QWidget* parent)
    : TFPMCE_Sub_PinSignalProcess_Job_BonusStartBase(parent) {
    setObjectName(QStringLiteral("SettingSub_PinSignalProcess_Job_BonusStart_OPT"));
    QGridLayout* showGrid = nullptr;
    QGroupBox* show = NewMceGroup(Rectangle_SettingBase, QStringLiteral("ボーナス中の獲得枚数表示"), &showGrid);
    Switch_Job_BonusStart_ShowGetCoinInBonus->setText(QStringLiteral("獲得枚数表示に切り替える"));
    showGrid->addWidget(Switch_Job_BonusStart_ShowGetCoinInBonus, 0, 0, 1, 4);
    AddCaptionRow(show, showGrid, 1, Edit_Job_BonusStart_TotalCoinsChangeCaption_Default);
    showGrid->addWidget(Switch_Job_BonusStart_ShowBonusGetCoinsCounter, 2, 0, 1, 4);
    AddCaptionRow(show, showGrid, 3, Edit_Job_BonusStart_BonusGetCoinsCounter_DefaultCaption);
    // Column 0 keeps at least kCaptionIndent pixels, and column 3 takes the spare width, which
    // pushes the content to the left.
    showGrid->setColumnMinimumWidth(0, kCaptionIndent);
    showGrid->setColumnStretch(3, 1);
    settingLayout()->addWidget(show);
    Edit_Job_BonusStart_TotalCoinsChangeCaption_Default->setPlaceholderText(OptCaptionPrompt());
    Edit_Job_BonusStart_BonusGetCoinsCounter_DefaultCaption->setPlaceholderText(OptCaptionPrompt());
}
