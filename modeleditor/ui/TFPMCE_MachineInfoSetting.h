#pragma once

#include "modeleditor/ui/TFPMCE_PageBase.h"

class TFPMCE_Sub_MachineInfoSetting_BonusCounter;
class TFPMCE_Sub_MachineInfoSetting_CalcBonusTotalRatio;
class TFPMCE_Sub_MachineInfoSetting_GamesCounterCaption;
class TFPMCE_Sub_MachineInfoSetting_MachineSettingBonusHitZone;
class TFPMCE_Sub_MachineInfoSetting_MachineSettingRatio;

// The editor's first page, "機種基本情報": counter captions, the bonus counters with their
// content types and odds bases, the two combined ratios, the payout ratios of the six settings
// and the bonus-hit zones. It only edits controls; loading and saving reach them through the
// sub-frames below.
class TFPMCE_MachineInfoSetting : public TFPMCE_PageBase {
    Q_OBJECT
public:
    explicit TFPMCE_MachineInfoSetting(QWidget* parent = nullptr);

    // Every control back to its reset value, the zones last.
    void SettingReset();

    TFPMCE_Sub_MachineInfoSetting_GamesCounterCaption* SettingSub_GamesCounter = nullptr;
    TFPMCE_Sub_MachineInfoSetting_BonusCounter* SettingSub_BonusCounter = nullptr;
    TFPMCE_Sub_MachineInfoSetting_CalcBonusTotalRatio* SettingSub_CalcBonusTotalRatio = nullptr;
    TFPMCE_Sub_MachineInfoSetting_MachineSettingRatio* SettingSub_MachineSettingRatio = nullptr;
    TFPMCE_Sub_MachineInfoSetting_MachineSettingBonusHitZone* SettingSub_BonusHitZone = nullptr;

signals:
    // A bonus counter's caption or content type changed: every copy of them, on this page and
    // on the other pages, is to be refreshed.
    void bonusCounterNamesChanged();
};
