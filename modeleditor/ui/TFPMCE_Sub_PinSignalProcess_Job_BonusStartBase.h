#pragma once

#include "modeleditor/ui/TFPMCE_SubFrameBase.h"

class QCheckBox;
class QGridLayout;
class QLineEdit;

// What both bonus-start frames share ("ボーナス信号ONを検知した際の処理"): whether the bonus
// separates the slump graph, the game counts reset when it starts, and how the coins won in it
// are shown (on the coin-difference counter and on the dedicated bonus-get-coins counter, each
// with a caption the model may give it).
class TFPMCE_Sub_PinSignalProcess_Job_BonusStartBase : public TFPMCE_SubFrameBase {
    Q_OBJECT
public:
    explicit TFPMCE_Sub_PinSignalProcess_Job_BonusStartBase(QWidget* parent = nullptr);

    QCheckBox* Switch_Job_BonusStart_DisabledSlumpGraphSeparator = nullptr;
    QCheckBox* Switch_Job_BonusStart_Games1st_CountReset = nullptr;
    QCheckBox* Switch_Job_BonusStart_Games2nd_CountReset = nullptr;
    QCheckBox* Switch_Job_BonusStart_ShowGetCoinInBonus = nullptr;
    QLineEdit* Edit_Job_BonusStart_TotalCoinsChangeCaption_Default = nullptr;
    QCheckBox* Switch_Job_BonusStart_ShowBonusGetCoinsCounter = nullptr;
    QLineEdit* Edit_Job_BonusStart_BonusGetCoinsCounter_DefaultCaption = nullptr;

protected:
    // Controls that belong to a switch above them stand this far in.
    static constexpr int kCaptionIndent = 22;
    // The two caption edits, each after "名称の変更", in rows of the given grid.
    void AddCaptionRow(QWidget* group, QGridLayout* grid, int row, QLineEdit* edit);
};
