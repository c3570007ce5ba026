#include "modeleditor/MachineConfigEditorDefaults.h"

#include "modeleditor/MachineConfigEditorRules.h"
#include "modeleditor/TBonusHitZoneList.h"

namespace {
TXMLMachineConfigSetting makeResetSetting() {
    TXMLMachineConfigSetting s;

    for (TRatioSettingItem& ratio : s.RatioSetting)
        ratio = {100.0f, false};

    s.GamesCounter.AllStartGamesCaption = QStringLiteral("累計スタート数");
    s.GamesCounter.TotalGamesCaption = QStringLiteral("総ゲーム数");
    s.GamesCounter.NowGames1stCaption = QStringLiteral("ボーナス間");
    s.GamesCounter.NowGames2ndCaption = QStringLiteral("ゲーム数２");

    // ＢＩＧ, ＲＥＧ, ＡＲＴ, then ＮＥＷ for the counters a model rarely uses.
    const int contentTypes[6] = {0, 4, 6, 11, 11, 11};
    for (int n = 0; n < 6; ++n) {
        TBonusCounterType& counter = s.BonusCounter.CounterSetting[n];
        counter.CounterCaption = QStringLiteral("ボーナス") + FullWidthNumber(n + 1);
        counter.CounterContentTypeIndex = contentTypes[n];
        counter.RatioCalcBaseIndex = 0;
        counter.BonusRatioCalc1AddingUpItem = true;
        counter.BonusRatioCalc2AddingUpItem = true;
    }
    s.BonusCounter.BonusRatioCalc1_CalcBaseIndex = 0;
    s.BonusCounter.BonusRatioCalc2_CalcBaseIndex = 0;

    // BIG on PIN4, REG on PIN3 and not detected while BIG is on, ART not used.
    TBonusPinSetting& big = s.BonusPinSetting[bsiBIG];
    TBonusPinSetting& reg = s.BonusPinSetting[bsiREG];
    TBonusPinSetting& art = s.BonusPinSetting[bsiART];
    big.UsePinIndex = 1;
    reg.UsePinIndex = 0;
    reg.Except_BonusPinSignalBIG = true;
    art.UsePinIndex = 5;
    for (TBonusPinSetting* pin : {&big, &reg, &art}) {
        pin->ExpertMode_SignalOFF_DetectTypeIndex = 0;
        pin->ExpertMode_SignalOFF_Type_GamesStartSignalOFF_CheckCount = 1;
    }

    TBonusOPTDetectSetting& opt = s.BonusPinOPTDetectSetting;
    opt.SignalON_DetectType = 0;
    opt.SignalON_CheckGamesLength = 10;
    opt.SignalON_ThresholdCount = 8;
    opt.SignalON_DetectSignalON_PinIndex = 0;
    opt.SignalOFF_CheckGamesLength = 10;
    opt.SignalOFF_ThresholdCount = 5;

    TBonusChainCountUPSetting& chain = s.BonusChainCountUPSetting;
    chain.BonusChainCountUPEnabled = false;
    chain.CountUpEnabled_SignalBIG = true;
    chain.CountUpEnabled_SignalREG = true;
    chain.CountUpEnabled_SignalART = true;
    chain.CountUpEnabled_SignalOPT = true;
    chain.ResetWaitGames = 50;

    const TBonusHitZoneList::Slots zones = TBonusHitZoneList::ResetItems();
    for (int z = 0; z < kBonusHitZoneSlotCount; ++z)
        s.BonusHitZoneItem[z] = {zones[std::size_t(z)].ZoneStartGames, zones[std::size_t(z)].ZoneName};
    return s;
}
} // namespace

const TXMLMachineConfigSetting& MachineConfigEditorResetSetting() {
    static const TXMLMachineConfigSetting setting = makeResetSetting();
    return setting;
}
