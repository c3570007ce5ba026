/*
 * Fills a page with ten user-icon slot editors, where slot k is bound to icon type pliiUserIcon1 +
 * k − 1. It runs the layout file's clear and check steps over all of the slots in slot order.
 */
#include "layouteditor/ui/TFPLE_Sub_CoinPayoutLogIconImageFileSetting.h"

#include "layouteditor/ui/TFPLE_PayoutLogIcon_UserIconImageSetting.h"
#include "mainwindow/PayoutLogIcons.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

TFPLE_Sub_CoinPayoutLogIconImageFileSetting::TFPLE_Sub_CoinPayoutLogIconImageFileSetting(QWidget* parent)
    : TFPLE_SubFrameBase(QStringLiteral("アイコン画像設定"), parent) {
    // Addresses of the ten named members, so the loop can fill them by index.
    TFPLE_PayoutLogIcon_UserIconImageSetting** fields[] = {
        &UserPayoutLogIcon_ImageSetting1,  &UserPayoutLogIcon_ImageSetting2, &UserPayoutLogIcon_ImageSetting3,
        &UserPayoutLogIcon_ImageSetting4,  &UserPayoutLogIcon_ImageSetting5, &UserPayoutLogIcon_ImageSetting6,
        &UserPayoutLogIcon_ImageSetting7,  &UserPayoutLogIcon_ImageSetting8, &UserPayoutLogIcon_ImageSetting9,
        &UserPayoutLogIcon_ImageSetting10,
    };
    for (int k = 1; k <= 10; ++k) {
        auto* slot = new TFPLE_PayoutLogIcon_UserIconImageSetting(Rectangle_SettingBase);
        const QString name = QStringLiteral("UserPayoutLogIcon_ImageSetting%1").arg(k);
        slot->setObjectName(name);
        // The slot number, from 1 to 10, also goes into the "tag" property.
        slot->setProperty("tag", k);
        slot->GroupBox_PayoutLogIcon_IconImage->setTitle(QStringLiteral("ユーザー定義%1").arg(k));
        // For k = 3 this is pliiUserIcon1 + 2.
        slot->SetUserIconIndex(TPayoutLogIconType(pliiUserIcon1 + k - 1));
        settingLayout()->addWidget(slot);
        // The layout file reaches each slot's file-name box through this frame.
        RegisterAs(slot->Edit_PayoutLogIcon_FileName, name + QStringLiteral(".Edit_PayoutLogIcon_FileName"));
        *fields[k - 1] = slot;
        m_slots[size_t(k - 1)] = slot;
    }
    SetOpen(false);
}

TFPLE_PayoutLogIcon_UserIconImageSetting* TFPLE_Sub_CoinPayoutLogIconImageFileSetting::Slot(int k) const {
    // Any k outside 1..10 gives null.
    return k >= 1 && k <= int(m_slots.size()) ? m_slots[size_t(k - 1)] : nullptr;
}

void TFPLE_Sub_CoinPayoutLogIconImageFileSetting::SettingReset() {
    for (TFPLE_PayoutLogIcon_UserIconImageSetting* slot : m_slots)
        slot->Button_PayoutLogIcon_ClearClick();
}

void TFPLE_Sub_CoinPayoutLogIconImageFileSetting::UserIconImageFileCheck() {
    for (TFPLE_PayoutLogIcon_UserIconImageSetting* slot : m_slots)
        slot->UserIconImageFileExistCheck();
    // Runs only after every slot has checked its file.
    ValidatePayoutLogIconTable();
}

void TFPLE_Sub_CoinPayoutLogIconImageFileSetting::RunLayoutStep(TLayoutPageStep step) {
    switch (step) {
    // Steps other than ClearPicture and CheckPictureFile are ignored.
    case TLayoutPageStep::ClearPicture: SettingReset(); break;
    case TLayoutPageStep::CheckPictureFile: UserIconImageFileCheck(); break;
    default: break;
    }
}
