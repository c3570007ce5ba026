/*
 * Builds the additional-settings frame of the bonus-get-coins counter: one text box per bonus
 * mode, each pushing its text without blanks straight into the bound caption as that mode's
 * override, plus a spin box for the games after a bonus. The caption comes from
 * SetTargetCaptionLabel, which only stores it. Until one is bound, typing changes nothing, and
 * text typed before binding is not pushed later.
 */
#include "layouteditor/ui/TFPLE_Sub_Coins_Counter_BonusGetCoins_AdditionalSetting.h"

#include "core/ui/TTypedLengthValidator.h"
#include "mainwindow/CaptionLabelText.h"
#include "mainwindow/ui/TFPCaptionLabel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

namespace {
// What may be typed into each text (a longer stored text is kept).
constexpr int kChangeTextTypedLength = 20;
} // namespace

TFPLE_Sub_Coins_Counter_BonusGetCoins_AdditionalSetting::TFPLE_Sub_Coins_Counter_BonusGetCoins_AdditionalSetting(
    QWidget* parent)
    : TFPLE_SubFrameBase(QStringLiteral("追加設定"), parent) {
    SpeedButton_OpenClose->hide();
    QWidget* area = Rectangle_SettingBase;

    QGridLayout* grid = nullptr;
    GroupBox_Caption_ChangeText =
        NewGroup(area, QStringLiteral("カウンタ名称の変更"), &grid, QStringLiteral("GroupBox_Caption_ChangeText"));
    // One row per bonus mode: the field pointer to fill, its object name, its label text and the
    // caption mode its text overrides.
    const struct {
        QLineEdit** field;
        const char* name;
        const char16_t* caption;
        TCaptionLabelTextBonusMode mode;
    } rows[] = {
        {&Edit_Caption_ChangeText_BIG, "Edit_Caption_ChangeText_BIG", u"信号種別１(BIG)", cltbmBIG},
        {&Edit_Caption_ChangeText_REG, "Edit_Caption_ChangeText_REG", u"信号種別２(REG)", cltbmREG},
        {&Edit_Caption_ChangeText_ART, "Edit_Caption_ChangeText_ART", u"信号種別３(ART)", cltbmART},
        {&Edit_Caption_ChangeText_OPT, "Edit_Caption_ChangeText_OPT", u"仮想信号(OPT)", cltbmOPT},
    };
    int row = 0;
    for (const auto& r : rows) {
        // Each edit's placeholder shows while it is empty, the case where the caption keeps its
        // built-in text for that mode.
        QLineEdit* edit =
            NewEdit(GroupBox_Caption_ChangeText, QString::fromLatin1(r.name), QStringLiteral("機種定義ファイルに従う"));
        new TTypedLengthValidator(edit, kChangeTextTypedLength);
        *r.field = edit;
        grid->addWidget(NewLabel(GroupBox_Caption_ChangeText, QString::fromUtf16(r.caption)), row, 0);
        grid->addWidget(edit, row, 1);
        ++row;
        // Copied out so that the lambda captures the mode by value, not a reference into the
        // loop's row.
        const TCaptionLabelTextBonusMode mode = r.mode;
        // Typed or set by the layout file: the caption shows the text without its blanks while
        // its mode runs; the edit keeps it as it stands.
        connect(edit, &QLineEdit::textChanged, this, [this, mode](const QString& text) {
            // With no caption bound, the text stays in the edit only.
            if (!workCaptionLabel)
                return;
            // Only the caption gets the trimmed text; the edit keeps what was typed, blanks and
            // all.
            workCaptionLabel->SetOverwriteText(mode, TrimCaptionText(text));
            workCaptionLabel->CaptionLabelRefresh();
        });
    }
    // Only the edit column grows with the frame; the labels keep their width.
    grid->setColumnStretch(1, 1);
    settingLayout()->addWidget(GroupBox_Caption_ChangeText);

    QGridLayout* leaveGrid = nullptr;
    GroupBox_LeaveDisplayedGameCount = NewGroup(area, QStringLiteral("ボーナス終了後の表示"), &leaveGrid,
                                                QStringLiteral("GroupBox_LeaveDisplayedGameCount"));
    NumberBox_LeaveDisplayedGameCount = new QSpinBox(GroupBox_LeaveDisplayedGameCount);
    NumberBox_LeaveDisplayedGameCount->setObjectName(QStringLiteral("NumberBox_LeaveDisplayedGameCount"));
    // From 0 to 100 games.
    NumberBox_LeaveDisplayedGameCount->setRange(0, 100);
    leaveGrid->addWidget(NumberBox_LeaveDisplayedGameCount, 0, 0);
    settingLayout()->addWidget(GroupBox_LeaveDisplayedGameCount);
    GroupBox_LeaveDisplayedGameCount->hide();
}

// Null until SetTargetCaptionLabel binds a caption.
QGraphicsObject* TFPLE_Sub_Coins_Counter_BonusGetCoins_AdditionalSetting::DrawnItem() const { return workCaptionLabel; }
