/*
 * Builds the bonus-chain settings page, top to bottom in the base's setting layout. It holds an
 * enable switch, a group of four switches that choose which signals add to the chain count, and a
 * group holding the game count after which the chain ends.
 */
#include "modeleditor/ui/TFPMCE_Sub_BonusChainCountUP.h"

#include "modeleditor/ui/MachineConfigEditorWidgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

TFPMCE_Sub_BonusChainCountUP::TFPMCE_Sub_BonusChainCountUP(QWidget* parent)
    : TFPMCE_SubFrameBase(QStringLiteral("ボーナス連荘及び獲得枚数引継ぎ設定"), parent) {
    setObjectName(QStringLiteral("SettingSub_BonusChainCountUP"));
    QWidget* base = Rectangle_SettingBase;
    Switch_BonusChainCountUP_EnableChainCountUP =
        NewMceSwitch(base, QStringLiteral("Switch_BonusChainCountUP_EnableChainCountUP"),
                     QStringLiteral("ボーナス連荘及び獲得枚数引継ぎの判断を行う。"));
    settingLayout()->addWidget(Switch_BonusChainCountUP_EnableChainCountUP);

    QGridLayout* signalGrid = nullptr;
    QGroupBox* signalGroup = NewMceGroup(base, QStringLiteral("ボーナス連荘回数加算対象"), &signalGrid);
    // Each entry points at the member field it fills, so the loop below both creates each switch
    // and stores it in its field; the entry order sets the column order.
    const struct {
        QCheckBox** control;
        const char* name;
        QString text;
    } switches[] = {
        {&Switch_BonusChainCountUP_CnainCountUP_SignalBIG, "Switch_BonusChainCountUP_CnainCountUP_SignalBIG",
         QStringLiteral("信号種別１(BIG)")},
        {&Switch_BonusChainCountUP_CnainCountUP_SignalREG, "Switch_BonusChainCountUP_CnainCountUP_SignalREG",
         QStringLiteral("信号種別２(REG)")},
        {&Switch_BonusChainCountUP_CnainCountUP_SignalART, "Switch_BonusChainCountUP_CnainCountUP_SignalART",
         QStringLiteral("信号種別３(AT/ART)")},
        {&Switch_BonusChainCountUP_CnainCountUP_SignalOPT, "Switch_BonusChainCountUP_CnainCountUP_SignalOPT",
         QStringLiteral("仮想信号")},
    };
    int column = 0;
    for (const auto& s : switches) {
        *s.control = NewMceSwitch(signalGroup, QString::fromLatin1(s.name), s.text);
        signalGrid->addWidget(*s.control, 0, column++);
    }
    // After the loop, column is 4, so the stretch sits in column 4 and the two notes below span
    // all five columns.
    signalGrid->setColumnStretch(column, 1);
    signalGrid->addWidget(NewMceNote(signalGroup, QStringLiteral("加算しなくても連荘判断は継続します")), 1, 0, 1,
                          column + 1);
    signalGrid->addWidget(NewMceNote(signalGroup, QStringLiteral("ボーナス区切りとしない場合は加算されません")), 2, 0,
                          1, column + 1);
    settingLayout()->addWidget(signalGroup);

    QGridLayout* endGrid = nullptr;
    QGroupBox* endGroup =
        NewMceGroup(base, QStringLiteral("ボーナス連荘及び獲得枚数引継ぎ処理終了タイミング"), &endGrid);
    endGrid->addWidget(
        NewMceLabel(endGroup, QStringLiteral("ボーナス状態ではない状態(通常時)が規定ゲーム数経過した場合。")), 0, 0);
    // Row 1 of the end grid holds the caption, the game-count box and the unit, pushed to the left
    // by the stretch.
    auto* waitRow = new QHBoxLayout;
    waitRow->addWidget(NewMceLabel(endGroup, QStringLiteral("規定ゲーム数")));
    NumberBox_BonusChainCountUP_ResetWaitGames_Value =
        NewMceNumberBox(endGroup, QStringLiteral("NumberBox_BonusChainCountUP_ResetWaitGames_Value"), 1, 500);
    waitRow->addWidget(NumberBox_BonusChainCountUP_ResetWaitGames_Value);
    waitRow->addWidget(NewMceLabel(endGroup, QStringLiteral("ゲーム")));
    waitRow->addStretch(1);
    endGrid->addLayout(waitRow, 1, 0);
    endGrid->addWidget(NewMceNote(endGroup, QStringLiteral("※現在継続枚数も上記タイミングでリセットされます。")), 2, 0);
    settingLayout()->addWidget(endGroup);
}
