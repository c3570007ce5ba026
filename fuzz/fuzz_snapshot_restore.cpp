// The live-state snapshot a play-data file carries: any bytes restore or are refused, the
// refreshed counters are shown, and the engine keeps counting from what it took.

#include "capture/TSampleBuffer.h"
#include "core/CaptureRecords.h"
#include "core/CaptureState.h"
#include "tests/support/TEngineHarness.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdint>
#include <cstring>

namespace {
TEngineHarness* harness = nullptr;
TDataCaptureNowStatus_NEW_d1 base;

// A few games, coins, a payout and a BIG that still runs: the snapshot every input starts from.
void playSomething(TEngineHarness& h) {
    h.apply(MakeTestMachineConfig());
    h.play.games(3, 3, 8).insertCoins(3).lampOn(PinBit::Pin3).wait(50).game(3, 15);
    h.feed();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
    harness = new TEngineHarness;
    playSomething(*harness);
    std::memset(&base, 0, sizeof base);
    harness->engine->SaveNowDataCaptureStatusToBuffer(base);
    // FUZZ_WRITE_SEED=<file> writes that snapshot out, as a seed for the corpus.
    if (const QByteArray seed = qgetenv("FUZZ_WRITE_SEED"); !seed.isEmpty()) {
        QFile f(QString::fromLocal8Bit(seed));
        if (f.open(QIODevice::WriteOnly))
            f.write(reinterpret_cast<const char*>(&base), sizeof base);
    }
    return 0;
}

// The input overwrites the start of the snapshot; a shorter one leaves the rest as played.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TEngineHarness& h = *harness;
    TDataCaptureNowStatus_NEW_d1 s = base;
    std::memcpy(&s, data, std::min(size, sizeof s));
    if (!h.engine->LoadNowDataCaptureStatusFromBuffer(s))
        return 0;
    h.engine->CounterValueAllRenew();

    // Coins in, a payout and the next game, as the device side would deliver them.
    TSampleStreamBuilder play;
    play.game(3, 2).insertCoins(1).wait(50);
    SharedSampleBuffer().Reset();
    TSampleStreamBuilder::feedRange(*h.engine, play.samples().data(), play.samples().size(),
                                    TSampleStreamBuilder::kTickSamples, &h.device.stopped);
    SharedSampleBuffer().Reset();
    h.engine->LoadNowDataCaptureStatusFromBuffer(base);
    // The fakes record every call; fresh ones keep a long run from growing without end.
    h.display = TRecordingEngineDisplay();
    h.history = TRecordingHistoryWindows();
    h.tools = TRecordingCaptureTools();
    h.extras = TRecordingExtrasLink();
    h.device = TRecordingDeviceControl();
    h.prompt = TRecordingUserPrompt();
    return 0;
}
