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

    // The per-signal pages: BIG, REG, ART and OPT count at signal ON into counters 1 to 4 and
    // blink until the signal goes off; games count 2 is reset at a bonus's start and games
    // count 1 at its end; the bonus's coins stay on their counter for one game.
    for (int t = 0; t < 4; ++t) {
        TBonusPinSetting& pin = s.BonusPinSetting[t];
        const bool opt = t == bsiOPT;
        pin.CounterUpTimingType = bcatt_SignalOn;
        pin.CounterUp_SignalOn_UpCounterIndex =
            opt ? kOptSignalOnAddCounterIndex : PinSignalProcessTypeInfo(TSettingType(t + 1))->signalOnAddCounterIndex;
        pin.CounterUp_SignalOn_CounterBlinkTypeIndex = 0;
        pin.CounterUp_SignalOn_CounterBlinkCount = 3;
        // The OPT page has no judging at signal OFF: its fields stay cleared.
        pin.CounterUp_CheckCoinCount_CounterBlinkCount = opt ? 0 : 3;
        pin.CounterUp_CheckGamesCount_CounterBlinkCount = opt ? 0 : 3;
        pin.Job_BonusStart_ResetNowGames1st = false;
        pin.Job_BonusStart_ResetNowGames2nd = true;
        pin.Job_BonusStart_ShowBonusGetCoinsCounter = true;
        pin.Job_BonusEnd_ResetNowGames1st = true;
        pin.Job_BonusEnd_ResetNowGames2nd = false;
        pin.Job_BonusEnd_BonusGetCoinsCounter_ShowKeepCount = 1;
        if (!opt) {
            // No page sets these; every model the editor writes holds them so.
            pin.ExpertMode_SignalOFF_Type_PayoutCount_CheckGames = kSignalOffPayoutCountUnused;
            pin.ExpertMode_SignalOFF_Type_PayoutCount_PayedGames = kSignalOffPayoutCountUnused;
        }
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
