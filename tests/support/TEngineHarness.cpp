/*
 * Builds the engine under test over recording neighbours, then gives it the test model and the
 * written play. The shared sample buffer is emptied before each engine is made, and feed stops
 * once the recording device control marks capture stopped.
 */
#include "tests/support/TEngineHarness.h"

#include "capture/TSampleBuffer.h"

TEngineHarness::TEngineHarness(bool withNeighbours) {
    // Emptied before the engine exists, so samples left by an earlier harness cannot reach the new
    // engine.
    SharedSampleBuffer().Reset();
    // Without neighbours the engine gets a default-constructed TEngineLinks.
    engine = std::make_unique<TForm_DataCapture>(withNeighbours ? links() : TEngineLinks{});
}

TEngineLinks TEngineHarness::links() {
    return TEngineLinks{&display, &history, &tools, &extras, &device, &prompt, &backup, &settings, &caption};
}

bool TEngineHarness::apply(const TXMLMachineConfigSetting& config) {
    // The raw config text is a fixed minimal element; the return value is whatever the engine
    // reports for the apply.
    return engine->ApplyMachineConfig(config, QByteArrayLiteral("<MachineConfig/>"));
}

// The play builder checks device.stopped, which the recording device control sets, to know when to
// stop feeding.
void TEngineHarness::feed(int chunk) { play.feedTo(*engine, chunk, &device.stopped); }

TXMLMachineConfigSetting MakeTestMachineConfig() {
    TXMLMachineConfigSetting c;
    c.UsableMachineConfigFile = true;
    c.MachineName = QStringLiteral("テスト機");
    c.GamesCounter = {QStringLiteral("累計"), QStringLiteral("総回転"), QStringLiteral("ゲーム数"),
                      QStringLiteral("ゲーム数2")};
    // Each of the six counter slots gets its caption, from "BIG" at index 0 to "6" at index 5.
    const char* captions[6] = {"BIG", "REG", "ART", "OPT", "5", "6"};
    for (int i = 0; i < 6; ++i)
        c.BonusCounter.CounterSetting[i].CounterCaption = QString::fromLatin1(captions[i]);
    const int pins[4] = {0, 1, 2, 5};
    // Bonus slot s uses pin index pins[s] and counts into counter s at signal on. For example,
    // slot 3 uses pin index 5 and counter 3.
    for (int s = 0; s < 4; ++s) {
        TBonusPinSetting& p = c.BonusPinSetting[s];
        p.UsePinIndex = pins[s];
        p.CounterUpTimingType = bcatt_SignalOn;
        p.CounterUp_SignalOn_UpCounterIndex = s;
        p.CounterUp_SignalOn_CounterBlinkTypeIndex = 3;
        p.Job_BonusStart_GetCoinsFix_FixType = NoFix;
        p.Job_InBonus_CountUpTotalGames = true;
        p.Job_InBonus_CountUpNowGames1st = true;
        p.Job_InBonus_CountUpNowGames2nd = true;
    }
    return c;
}
