/*
 * Builds one group with a label and a caption edit for each of the four game counters. A table
 * binds each member to its object name and label, so the rows are built in one loop.
 */
#include "modeleditor/ui/TFPMCE_Sub_MachineInfoSetting_GamesCounterCaption.h"

#include "modeleditor/ui/MachineConfigEditorWidgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TFPMCE_Sub_MachineInfoSetting_GamesCounterCaption::TFPMCE_Sub_MachineInfoSetting_GamesCounterCaption(QWidget* parent)
    : TFPMCE_SubFrameBase(QStringLiteral("ゲーム数カウンタの名称設定"), parent) {
    setObjectName(QStringLiteral("SettingSub_GamesCounter"));
    QGridLayout* grid = nullptr;
    QGroupBox* group = NewMceGroup(Rectangle_SettingBase, QStringLiteral("ゲーム数カウント名称"), &grid);
    // Each entry holds the address of the member to fill, so the loop creates the edit and stores
    // it in the right member.
    const struct {
        QLineEdit** edit;
        const char* name;
        QString label;
    } rows[] = {
        {&Edit_Games_AllStartGames_CounterCaption, "Edit_Games_AllStartGames_CounterCaption",
         QStringLiteral("累計スタート数")},
        {&Edit_Games_TotalGames_CounterCaption, "Edit_Games_TotalGames_CounterCaption", QStringLiteral("総ゲーム数")},
        {&Edit_Games_Games1st_CounterCaption, "Edit_Games_Games1st_CounterCaption", QStringLiteral("ゲーム数１")},
        {&Edit_Games_Games2nd_CounterCaption, "Edit_Games_Games2nd_CounterCaption", QStringLiteral("ゲーム数２")},
    };
    // Rows follow the table's order, from accumulated starts at row 0 to games count 2 at row 3.
    int r = 0;
    for (const auto& row : rows) {
        grid->addWidget(NewMceLabel(group, row.label), r, 0);
        *row.edit = NewMceEdit(group, QString::fromLatin1(row.name));
        (*row.edit)->setMinimumWidth(240);
        grid->addWidget(*row.edit, r, 1);
        ++r;
    }
    // The empty column 2 takes the extra width, so the edits keep their 240-pixel minimum.
    grid->setColumnStretch(2, 1);
    settingLayout()->addWidget(group);
}
