#pragma once

#include "layouteditor/ui/TFPLE_SubFrameBase.h"

#include <array>

class TFPLE_PayoutLogIcon_UserIconImageSetting;

// The ten user payout icons ("アイコン画像設定"): slot k fills icon type pliiUserIcon<k>. The
// layout file clears them all, puts the stored names into the slots' file-name boxes and has
// every slot load its picture.
class TFPLE_Sub_CoinPayoutLogIconImageFileSetting : public TFPLE_SubFrameBase {
    Q_OBJECT
public:
    explicit TFPLE_Sub_CoinPayoutLogIconImageFileSetting(QWidget* parent = nullptr);

    TFPLE_PayoutLogIcon_UserIconImageSetting* UserPayoutLogIcon_ImageSetting1 = nullptr;
    TFPLE_PayoutLogIcon_UserIconImageSetting* UserPayoutLogIcon_ImageSetting2 = nullptr;
    TFPLE_PayoutLogIcon_UserIconImageSetting* UserPayoutLogIcon_ImageSetting3 = nullptr;
    TFPLE_PayoutLogIcon_UserIconImageSetting* UserPayoutLogIcon_ImageSetting4 = nullptr;
    TFPLE_PayoutLogIcon_UserIconImageSetting* UserPayoutLogIcon_ImageSetting5 = nullptr;
    TFPLE_PayoutLogIcon_UserIconImageSetting* UserPayoutLogIcon_ImageSetting6 = nullptr;
    TFPLE_PayoutLogIcon_UserIconImageSetting* UserPayoutLogIcon_ImageSetting7 = nullptr;
    TFPLE_PayoutLogIcon_UserIconImageSetting* UserPayoutLogIcon_ImageSetting8 = nullptr;
    TFPLE_PayoutLogIcon_UserIconImageSetting* UserPayoutLogIcon_ImageSetting9 = nullptr;
    TFPLE_PayoutLogIcon_UserIconImageSetting* UserPayoutLogIcon_ImageSetting10 = nullptr;
    // Slot k (1..10).
    TFPLE_PayoutLogIcon_UserIconImageSetting* Slot(int k) const;

    // "クリア" of every slot, in order.
    void SettingReset();
    // Every slot loads the picture its file-name box names; then the icon table drops the icons
    // left without one.
    void UserIconImageFileCheck();

    void RunLayoutStep(TLayoutPageStep step) override;

private:
    std::array<TFPLE_PayoutLogIcon_UserIconImageSetting*, 10> m_slots{};
};
