#pragma once

#include "layouteditor/ui/TFPLE_SubFrameBase.h"

class QGroupBox;
class QLineEdit;
class QSpinBox;
class TFPCaptionLabel;

// "追加設定" of the bonus-get-coins counter: the caption's user texts of the four bonus modes,
// shown while a bonus of that signal type runs. An empty (or blank) text leaves the caption its
// built-in text of the mode.
class TFPLE_Sub_Coins_Counter_BonusGetCoins_AdditionalSetting : public TFPLE_SubFrameBase {
    Q_OBJECT
public:
    explicit TFPLE_Sub_Coins_Counter_BonusGetCoins_AdditionalSetting(QWidget* parent = nullptr);

    QGroupBox* GroupBox_Caption_ChangeText = nullptr;
    QLineEdit* Edit_Caption_ChangeText_BIG = nullptr;
    QLineEdit* Edit_Caption_ChangeText_REG = nullptr;
    QLineEdit* Edit_Caption_ChangeText_ART = nullptr;
    QLineEdit* Edit_Caption_ChangeText_OPT = nullptr;
    // How many games a finished bonus stays displayed: hidden, and not part of a layout.
    QGroupBox* GroupBox_LeaveDisplayedGameCount = nullptr;
    QSpinBox* NumberBox_LeaveDisplayedGameCount = nullptr;

    // Binds only: the caption gets no hint, and its page stays its caption frame (which the
    // selection writes into), so this frame names no item of its own to the selection.
    void SetTargetCaptionLabel(TFPCaptionLabel* caption) { workCaptionLabel = caption; }
    TFPCaptionLabel* NowTargetCaptionLabel() const { return workCaptionLabel; }
    QGraphicsObject* DrawnItem() const override;

private:
    TFPCaptionLabel* workCaptionLabel = nullptr;
};
