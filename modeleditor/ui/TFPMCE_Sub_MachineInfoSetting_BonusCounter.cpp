/*
 * Builds a grid with one row per bonus counter, holding its caption edit, content-type list and
 * odds-base list. The captions and content types feed other pages through counterNamesChanged and
 * the two text getters.
 */
#include "modeleditor/ui/TFPMCE_Sub_MachineInfoSetting_BonusCounter.h"

#include "modeleditor/MachineConfigEditorRules.h"
#include "modeleditor/ui/MachineConfigEditorWidgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TFPMCE_Sub_MachineInfoSetting_BonusCounter::TFPMCE_Sub_MachineInfoSetting_BonusCounter(QWidget* parent)
    : TFPMCE_SubFrameBase(QStringLiteral("ボーナス回数カウンタのボーナス名称/ボーナス種別/確率計算分母の設定"),
                          parent) {
    setObjectName(QStringLiteral("SettingSub_BonusCounter"));
    QGridLayout* grid = nullptr;
    QGroupBox* group = NewMceGroup(Rectangle_SettingBase, QStringLiteral("ボーナスカウンタ設定"), &grid);
    grid->addWidget(NewMceLabel(group, QStringLiteral("ボーナス名称")), 0, 1);
    grid->addWidget(NewMceLabel(group, QStringLiteral("ボーナス種別")), 0, 2);
    grid->addWidget(NewMceLabel(group, QStringLiteral("確率計算分母")), 0, 3);
    // Object names use n + 1. For n = 0 the caption edit is named
    // "Edit_Bonus_BonusCounter1_CaptionText", and its label uses FullWidthNumber(1).
    for (int n = 0; n < kCounterCount; ++n) {
        const QString digit = QString::number(n + 1);
        grid->addWidget(NewMceLabel(group, QStringLiteral("ボーナスカウンタ") + FullWidthNumber(n + 1)), n + 1, 0);
        QLineEdit* caption = NewMceEdit(group, QStringLiteral("Edit_Bonus_BonusCounter%1_CaptionText").arg(digit));
        caption->setMinimumWidth(180);
        QComboBox* type =
            NewMcePopupBox(group, QStringLiteral("PopupBox_Bonus_BonusCounter%1_ContentTypeIndex").arg(digit),
                           BonusContentTypeItems());
        QComboBox* base = NewMcePopupBox(
            group, QStringLiteral("PopupBox_Bonus_BonusCounter%1_CalcRatioBase").arg(digit), RatioCalcBaseItems());
        grid->addWidget(caption, n + 1, 1);
        grid->addWidget(type, n + 1, 2);
        grid->addWidget(base, n + 1, 3);
        Edit_Bonus_BonusCounter_CaptionText[std::size_t(n)] = caption;
        PopupBox_Bonus_BonusCounter_ContentTypeIndex[std::size_t(n)] = type;
        PopupBox_Bonus_BonusCounter_CalcRatioBase[std::size_t(n)] = base;
        // The odds bases are shown nowhere else: they have no handler.
        connect(caption, &QLineEdit::textChanged, this,
                &TFPMCE_Sub_MachineInfoSetting_BonusCounter::counterNamesChanged);
        // A change of content type also emits the signal, so the type text shown elsewhere follows
        // the list's current item.
        connect(type, &QComboBox::currentIndexChanged, this,
                &TFPMCE_Sub_MachineInfoSetting_BonusCounter::counterNamesChanged);
    }
    // Columns 1 to 3 keep their natural width, and the empty column 4 takes any extra space.
    grid->setColumnStretch(4, 1);
    settingLayout()->addWidget(group);
}

QString TFPMCE_Sub_MachineInfoSetting_BonusCounter::CounterCaptionText(int n) const {
    // An index outside 0 to 5, such as 6, gives an empty string instead of reading outside the
    // arrays.
    return n >= 0 && n < kCounterCount ? Edit_Bonus_BonusCounter_CaptionText[std::size_t(n)]->text() : QString();
}

QString TFPMCE_Sub_MachineInfoSetting_BonusCounter::CounterContentTypeText(int n) const {
    return n >= 0 && n < kCounterCount ? PopupBox_Bonus_BonusCounter_ContentTypeIndex[std::size_t(n)]->currentText()
                                       : QString();
}
