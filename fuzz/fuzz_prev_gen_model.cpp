// The previous generation's model files ("*.mcnf") and their conversion: any bytes read or are
// refused; a file that reads keeps every value in the range of its control; a conversion the
// wizard accepts gives a model that saves, reads back as a usable model file, is taken by the
// counting engine and counts a short play with a bonus on every old line.
//
// Input: a first byte choosing the old lines of BIG, REG and ART (its value modulo 6, then
// divided by 6 modulo 6, then by 36 modulo 6: PIN3, PIN4, PIN5, PIN7, PIN8 or none), then the
// bytes of the file.

#include "capture/MachineConfigFile.h"
#include "core/CaptureState.h"
#include "fuzz/FuzzRequire.h"
#include "modeleditor/PrevGenModelConversion.h"
#include "modeleditor/TPrevGenModelFile.h"
#include "tests/support/TEngineHarness.h"
#include "tests/support/TSampleStreamBuilder.h"

#include <QCoreApplication>

#include <cstdint>

namespace {
TEngineHarness* harness = nullptr;

void RequireWithin(double value, double lowest, double highest, const char* what) {
    FuzzRequire(value >= lowest && value <= highest, what);
}

void RequireInControlRanges(const TPrevGenModelFile& f) {
    for (double ratio : f.PayoutRatio)
        RequireWithin(ratio, 50.0, 150.0, "payout ratio");
    for (const TPrevGenPinSection& p : f.Pin) {
        RequireWithin(p.CountUpTiming_ON_Counter, 0, 5, "counter at signal on");
        for (int v : p.CountUpTiming_Coin_UpPoint_Counter)
            RequireWithin(v, -16, 800, "coin threshold");
        RequireWithin(p.BonusStartCoinAdd, 0, 18, "bonus-start coins");
    }
    RequireWithin(f.Pin2.CheckGameCount, 2, 30, "virtual signal games");
    RequireWithin(f.Pin2.StartCount, 2, 29, "virtual signal start");
    RequireWithin(f.Pin2.EndCount, 2, 30, "virtual signal end");
    RequireWithin(f.Pin2.CountUpCounter, 0, 5, "virtual signal counter");
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication application(*argc, *argv);
    harness = new TEngineHarness;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    TPrevGenModelFile file;
    const TPrevGenReadResult read = ParsePrevGenModelFile(bytes, file);
    FuzzRequire(read == TPrevGenReadResult::Ok || file == TPrevGenModelFile{}, "a refused file left values");
    if (read != TPrevGenReadResult::Ok)
        return 0;
    RequireInControlRanges(file);

    const TPrevGenPinChoice choice{data[0] % 6, data[0] / 6 % 6, data[0] / 36 % 6};
    TXMLMachineConfigSetting converted;
    QString error;
    if (!ConvertPrevGenModelFile(file, choice, converted, &error)) {
        FuzzRequire(!error.isEmpty(), "a refused conversion says not why");
        return 0;
    }
    const QByteArray saved = MachineConfigToBytes(converted);
    TXMLMachineConfigSetting loaded;
    FuzzRequire(ReadMachineConfig(saved, loaded, &error), "a converted model does not read back");
    FuzzRequire(loaded.UsableMachineConfigFile, "a converted model is not usable");
    FuzzRequire(harness->apply(loaded), "the engine refuses a converted model");

    // A short play: a bonus on every old line in turn, each with a few paying games.
    harness->engine->DataReset(false);
    harness->device.stopped = false;
    TSampleStreamBuilder play;
    play.games(2);
    for (Word line : {PinBit::Pin3, PinBit::Pin4, PinBit::Pin5, PinBit::Pin7, PinBit::Pin8})
        play.lampOn(line).wait(50).games(3, 3, 15).lampOff(line).wait(50).game();
    play.feedTo(*harness->engine, TSampleStreamBuilder::kTickSamples, &harness->device.stopped);
    FuzzRequire(GamesLogDataCount >= 0 && GamesLogDataCount <= 100, "games counted beyond the play");
    FuzzRequire(BonusLogDataCount >= 0 && BonusLogDataCount <= 20, "bonuses counted beyond the play");
    return 0;
}
