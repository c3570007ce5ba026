/*
 * Builds the machine-info page from five sub-frames stacked in the order they are added, and
 * resets them from the reset record. The bonus-hit zone frame reads counter names from the
 * bonus-counter frame. That frame's counterNamesChanged signal is forwarded as this page's
 * bonusCounterNamesChanged, so other pages can refresh their copies. SettingReset walks the
 * captions, the six counters, the two combined-ratio selections and the six settings' ratios, and
 * resets the zones last.
 */
#include "modeleditor/ui/TFPMCE_MachineInfoSetting.h"

#include "modeleditor/MachineConfigEditorDefaults.h"
#include "modeleditor/ui/TFPMCE_Sub_MachineInfoSetting_BonusCounter.h"
#include "modeleditor/ui/TFPMCE_Sub_MachineInfoSetting_CalcBonusTotalRatio.h"
#include "modeleditor/ui/TFPMCE_Sub_MachineInfoSetting_GamesCounterCaption.h"
#include "modeleditor/ui/TFPMCE_Sub_MachineInfoSetting_MachineSettingBonusHitZone.h"
#include "modeleditor/ui/TFPMCE_Sub_MachineInfoSetting_MachineSettingRatio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>

TFPMCE_MachineInfoSetting::TFPMCE_MachineInfoSetting(QWidget* parent)
    : TFPMCE_PageBase(QStringLiteral("機種基本情報"),
                      QStringLiteral("各種カウンタ名称やボーナス種別確率計算に関する設定を行う"), parent) {
    setObjectName(QStringLiteral("Setting_01_MachineInfo"));
    SettingSub_GamesCounter = new TFPMCE_Sub_MachineInfoSetting_GamesCounterCaption;
    AddSubFrame(SettingSub_GamesCounter);
    SettingSub_BonusCounter = new TFPMCE_Sub_MachineInfoSetting_BonusCounter;
    AddSubFrame(SettingSub_BonusCounter);
    SettingSub_CalcBonusTotalRatio = new TFPMCE_Sub_MachineInfoSetting_CalcBonusTotalRatio;
    AddSubFrame(SettingSub_CalcBonusTotalRatio);
    SettingSub_MachineSettingRatio = new TFPMCE_Sub_MachineInfoSetting_MachineSettingRatio;
    AddSubFrame(SettingSub_MachineSettingRatio);
    SettingSub_BonusHitZone = new TFPMCE_Sub_MachineInfoSetting_MachineSettingBonusHitZone;
    AddSubFrame(SettingSub_BonusHitZone);

    // The zone frame is given the counter frame itself as its source rather than a copy of its
    // names.
    SettingSub_BonusHitZone->SetBonusCounterSource(SettingSub_BonusCounter);
    // A signal-to-signal connection: each counterNamesChanged re-emits bonusCounterNamesChanged
    // unchanged.
    connect(SettingSub_BonusCounter, &TFPMCE_Sub_MachineInfoSetting_BonusCounter::counterNamesChanged, this,
            &TFPMCE_MachineInfoSetting::bonusCounterNamesChanged);
}

void TFPMCE_MachineInfoSetting::SettingReset() {
    const TXMLMachineConfigSetting& reset = MachineConfigEditorResetSetting();

    TFPMCE_Sub_MachineInfoSetting_GamesCounterCaption* games = SettingSub_GamesCounter;
    games->Edit_Games_AllStartGames_CounterCaption->setText(reset.GamesCounter.AllStartGamesCaption);
    games->Edit_Games_TotalGames_CounterCaption->setText(reset.GamesCounter.TotalGamesCaption);
    games->Edit_Games_Games1st_CounterCaption->setText(reset.GamesCounter.NowGames1stCaption);
    games->Edit_Games_Games2nd_CounterCaption->setText(reset.GamesCounter.NowGames2ndCaption);

    // The six counters are reset by fixed index 0–5, so each array used here must hold at least
    // six entries.
    for (std::size_t n = 0; n < 6; ++n) {
        const TBonusCounterType& counter = reset.BonusCounter.CounterSetting[n];
        SettingSub_BonusCounter->Edit_Bonus_BonusCounter_CaptionText[n]->setText(counter.CounterCaption);
        SettingSub_BonusCounter->PopupBox_Bonus_BonusCounter_ContentTypeIndex[n]->setCurrentIndex(
            counter.CounterContentTypeIndex);
        SettingSub_BonusCounter->PopupBox_Bonus_BonusCounter_CalcRatioBase[n]->setCurrentIndex(
            counter.RatioCalcBaseIndex);
    }

    TFPMCE_Sub_MachineInfoSetting_CalcBonusTotalRatio* ratios = SettingSub_CalcBonusTotalRatio;
    for (std::size_t n = 0; n < 6; ++n) {
        // The ratio switches read the same six counter records as the loop above, taking one flag
        // per combined ratio.
        ratios->Switch_Bonus_BonusRatio1_UseCalcItemBonus[n]->setChecked(
            reset.BonusCounter.CounterSetting[n].BonusRatioCalc1AddingUpItem);
        ratios->Switch_Bonus_BonusRatio2_UseCalcItemBonus[n]->setChecked(
            reset.BonusCounter.CounterSetting[n].BonusRatioCalc2AddingUpItem);
    }
    // Each combined ratio has a single base selection, set once rather than per counter.
    ratios->PopupBox_Bonus_BonusRatio1_CalcRatioBase->setCurrentIndex(reset.BonusCounter.BonusRatioCalc1_CalcBaseIndex);
    ratios->PopupBox_Bonus_BonusRatio2_CalcRatioBase->setCurrentIndex(reset.BonusCounter.BonusRatioCalc2_CalcBaseIndex);

    for (std::size_t n = 0; n < 6; ++n) {
        // The ratio value and its enable switch are reset independently, so a disabled setting
        // still holds its reset ratio.
        SettingSub_MachineSettingRatio->NumberBox_RatioSetting_Setting_Value[n]->setValue(reset.RatioSetting[n].Ratio);
        SettingSub_MachineSettingRatio->Switch_RatioSetting_Setting_UseRatio[n]->setChecked(
            reset.RatioSetting[n].RatioEnable);
    }

    // Resetting the zones after the counters lets the zone frame see the counters in their reset
    // state.
    SettingSub_BonusHitZone->BonusHitZoneDataReset();
}
