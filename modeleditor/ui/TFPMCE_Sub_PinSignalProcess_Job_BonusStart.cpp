/*
 * Builds the real-signal bonus-start frame on top of the base class. The base creates the
 * show-coin switches and caption edits without placing them, and this constructor places them in
 * the display group with the shown-figure popup, then adds the coin-correction group. The first
 * caption edit's placeholder is the popup's current text plus workOverwriteTextSub. It changes
 * only when the popup's index changes or the handler is called, so after workOverwriteTextSub is
 * set the handler must run again for the prompt to include it.
 */
#include "modeleditor/ui/TFPMCE_Sub_PinSignalProcess_Job_BonusStart.h"

#include "modeleditor/MachineConfigEditorRules.h"
#include "modeleditor/ui/MachineConfigEditorWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// The specified coin correction accepts -3 to 18 coins.
constexpr int kSpecifiedCoinsMinimum = -3;
constexpr int kSpecifiedCoinsMaximum = 18;
} // namespace

TFPMCE_Sub_PinSignalProcess_Job_BonusStart::TFPMCE_Sub_PinSignalProcess_Job_BonusStart(QWidget* parent)
    : TFPMCE_Sub_PinSignalProcess_Job_BonusStartBase(parent) {
    setObjectName(QStringLiteral("SettingSub_PinSignalProcess_Job_BonusStart"));
    QWidget* base = Rectangle_SettingBase;

    QGridLayout* showGrid = nullptr;
    QGroupBox* show = NewMceGroup(base, QStringLiteral("ボーナス中の獲得枚数/払出枚数表示"), &showGrid);
    // The base created this switch with empty text; this frame supplies the text.
    Switch_Job_BonusStart_ShowGetCoinInBonus->setText(QStringLiteral("差枚数表示を獲得枚数/払出枚数表示に切り替える"));
    showGrid->addWidget(Switch_Job_BonusStart_ShowGetCoinInBonus, 0, 0, 1, 4);
    showGrid->addWidget(NewMceLabel(show, QStringLiteral("表示枚数")), 1, 1);
    PopupBox_Job_BonusStart_ShowCoinCountType =
        NewMcePopupBox(show, QStringLiteral("PopupBox_Job_BonusStart_ShowCoinCountType"), ShowCoinCountTypeItems());
    showGrid->addWidget(PopupBox_Job_BonusStart_ShowCoinCountType, 1, 2, Qt::AlignLeft);
    // Row 2 gets the "名称の変更" caption in column 1 and the edit across columns 2 and 3, directly
    // under the popup row.
    AddCaptionRow(show, showGrid, 2, Edit_Job_BonusStart_TotalCoinsChangeCaption_Default);
    showGrid->addWidget(Switch_Job_BonusStart_ShowBonusGetCoinsCounter, 3, 0, 1, 4);
    AddCaptionRow(show, showGrid, 4, Edit_Job_BonusStart_BonusGetCoinsCounter_DefaultCaption);
    // Column 0 holds nothing but gets the indent width, so rows 1, 2 and 4 sit indented under the
    // full-width switch rows 0 and 3.
    showGrid->setColumnMinimumWidth(0, kCaptionIndent);
    showGrid->setColumnStretch(3, 1);
    settingLayout()->addWidget(show);

    QGridLayout* fixGrid = nullptr;
    QGroupBox* fix = NewMceGroup(base, QStringLiteral("ボーナス開始時の獲得枚数補正"), &fixGrid);
    PopupBox_Job_BonusStart_GetCoinsFix_FixType =
        NewMcePopupBox(fix, QStringLiteral("PopupBox_Job_BonusStart_GetCoinsFix_FixType"), GetCoinsFixTypeItems());
    fixGrid->addWidget(PopupBox_Job_BonusStart_GetCoinsFix_FixType, 0, 0, 1, 4, Qt::AlignLeft);
    fixGrid->addWidget(NewMceLabel(fix, QStringLiteral("指定枚数")), 1, 1);
    NumberBox_Job_BonusStart_GetCoinsFix_SpecifiedValue =
        NewMceNumberBox(fix, QStringLiteral("NumberBox_Job_BonusStart_GetCoinsFix_SpecifiedValue"),
                        kSpecifiedCoinsMinimum, kSpecifiedCoinsMaximum);
    fixGrid->addWidget(NumberBox_Job_BonusStart_GetCoinsFix_SpecifiedValue, 1, 2);
    fixGrid->addWidget(NewMceLabel(fix, QStringLiteral("枚")), 1, 3);
    // Same indent as the display group, so the specified-coins row sits under the full-width
    // fix-type popup.
    fixGrid->setColumnMinimumWidth(0, kCaptionIndent);
    fixGrid->setColumnStretch(4, 1);
    settingLayout()->addWidget(fix);

    connect(PopupBox_Job_BonusStart_ShowCoinCountType, &QComboBox::currentIndexChanged, this,
            &TFPMCE_Sub_PinSignalProcess_Job_BonusStart::PopupBox_Job_BonusStart_ShowCoinCountTypeChange);
    // Runs once so the placeholder is set at construction; workOverwriteTextSub is still empty
    // then, so the prompt is just the popup's text.
    PopupBox_Job_BonusStart_ShowCoinCountTypeChange();
}

void TFPMCE_Sub_PinSignalProcess_Job_BonusStart::PopupBox_Job_BonusStart_ShowCoinCountTypeChange() {
    Edit_Job_BonusStart_TotalCoinsChangeCaption_Default->setPlaceholderText(
        PopupBox_Job_BonusStart_ShowCoinCountType->currentText() + workOverwriteTextSub);
}
