/*
 * Builds the frame for a game started while the bonus signal stays on. It holds three switches,
 * made with their object names, that choose whether total games, game count 1 and game count 2 are
 * added, and they sit side by side in one row of a single group.
 */
#include "modeleditor/ui/TFPMCE_Sub_PinSignalProcess_Job_InBonus.h"

#include "modeleditor/ui/MachineConfigEditorWidgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

TFPMCE_Sub_PinSignalProcess_Job_InBonus::TFPMCE_Sub_PinSignalProcess_Job_InBonus(QWidget* parent)
    : TFPMCE_SubFrameBase(QStringLiteral("ボーナス信号が継続している状態でゲーム開始を検知した際の処理"), parent) {
    setObjectName(QStringLiteral("SettingSub_PinSignalProcess_Job_InBonus"));
    QGridLayout* grid = nullptr;
    QGroupBox* group = NewMceGroup(Rectangle_SettingBase, QStringLiteral("ゲーム数加算"), &grid);
    Switch_Job_InBonus_TotalGames_CountAdd = NewMceSwitch(
        group, QStringLiteral("Switch_Job_InBonus_TotalGames_CountAdd"), QStringLiteral("総ゲーム数を加算する"));
    Switch_Job_InBonus_Games1st_CountAdd = NewMceSwitch(group, QStringLiteral("Switch_Job_InBonus_Games1st_CountAdd"),
                                                        QStringLiteral("ゲーム数１を加算する"));
    Switch_Job_InBonus_Games2nd_CountAdd = NewMceSwitch(group, QStringLiteral("Switch_Job_InBonus_Games2nd_CountAdd"),
                                                        QStringLiteral("ゲーム数２を加算する"));
    grid->addWidget(Switch_Job_InBonus_TotalGames_CountAdd, 0, 0);
    grid->addWidget(Switch_Job_InBonus_Games1st_CountAdd, 0, 1);
    grid->addWidget(Switch_Job_InBonus_Games2nd_CountAdd, 0, 2);
    // Column 3 stays empty and takes all spare width, so the three switches keep their natural
    // widths at the left.
    grid->setColumnStretch(3, 1);
    settingLayout()->addWidget(group);
}
