#pragma once

#include "modeleditor/ui/TFPMCE_SubFrameBase.h"

#include <array>

class QComboBox;
class QLineEdit;

// The six bonus counters: caption, bonus content type and odds base of each. Row n of every
// array is bonus counter n + 1 ("...BonusCounter1..." to "...BonusCounter6..." as object names).
class TFPMCE_Sub_MachineInfoSetting_BonusCounter : public TFPMCE_SubFrameBase {
    Q_OBJECT
public:
    static constexpr int kCounterCount = 6;

    explicit TFPMCE_Sub_MachineInfoSetting_BonusCounter(QWidget* parent = nullptr);

    // Counter n's caption and the text of its content type, as other pages show them.
    QString CounterCaptionText(int n) const;
    QString CounterContentTypeText(int n) const;

    std::array<QLineEdit*, kCounterCount> Edit_Bonus_BonusCounter_CaptionText{};
    std::array<QComboBox*, kCounterCount> PopupBox_Bonus_BonusCounter_ContentTypeIndex{};
    std::array<QComboBox*, kCounterCount> PopupBox_Bonus_BonusCounter_CalcRatioBase{};

signals:
    // A caption changed (at every keystroke) or a content type was chosen: the copies of the
    // captions and types on the other pages follow.
    void counterNamesChanged();
};
