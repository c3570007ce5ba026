// Samples per second through the counting engine: a 12-hour play (about 50 million samples,
// 10,000 games with payouts and bonuses) fed through the shared sample buffer in buffer-sized
// runs, as the processing timer takes it. Bound: 50 million samples a second on one core, with
// no allocation per sample.
//
// BM_EngineTwelveHourPlay_Program runs the same play through the engine of the program as
// main.cpp builds it (every window, the main window shown offscreen): after every run the
// windows draw what the run changed (the frame's drawing of counters, tables and labels), then
// the event loop runs (repaints, timers, animations) as it would before the next processing tick.
// Counter program_engine_msps: million samples a second of the user-interface thread's processor
// time in the runs and their frame drawing (bound 50). The display's repaints are paced by frames,
// not by samples, and are reported beside: frames_per_play, events_ms_per_frame, and
// program_engine_msps_with_repaints with them included; program_engine_msps_wall is the elapsed
// time of the whole loop (on a busy machine mostly waiting for a processor).

#include "bench/BenchMain.h"
#include "bench/BenchProgram.h"
#include "bench/BenchStopwatch.h"
#include "capture/TForm_DataCapture.h"
#include "capture/TSampleBuffer.h"
#include "core/CaptureState.h"
#include "core/ui/TFrameDrawQueue.h"
#include "tests/support/TEngineHarness.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {
constexpr int kGames = 10000;
constexpr int kSamplesPerGame = 12 * 3600 * TSampleStreamBuilder::kSamplesPerSecond / kGames;

// A day at the machine: three coins a game; a bell now and then, cherries more often; a BIG
// (PIN3) of 30 paying games every 250 games and a REG (PIN4) of 12 every 170.
const std::vector<std::uint8_t>& TwelveHourPlay() {
    static const std::vector<std::uint8_t> samples = [] {
        TSampleStreamBuilder play;
        play.reserve(std::size_t(kGames) * kSamplesPerGame + 1);
        for (int g = 0; g < kGames; ++g) {
            const bool big = g % 250 >= 200 && g % 250 < 230;
            const bool reg = !big && g % 170 >= 100 && g % 170 < 112;
            if (big)
                play.lampOn(PinBit::Pin3);
            if (reg)
                play.lampOn(PinBit::Pin4);
            if (!big)
                play.lampOff(PinBit::Pin3);
            if (!reg)
                play.lampOff(PinBit::Pin4);
            const int start = play.size();
            const int paid = (big || reg) ? 15 : g % 7 == 0 ? 8 : g % 4 == 0 ? 2 : 0;
            play.insertCoins(3).wait(600).payout(paid);
            play.wait(kSamplesPerGame - (play.size() - start));
        }
        return play.samples();
    }();
    return samples;
}

TXMLMachineConfigSetting BenchMachineConfig() {
    TXMLMachineConfigSetting cfg = MakeTestMachineConfig();
    cfg.BonusChainCountUPSetting.BonusChainCountUPEnabled = true;
    cfg.BonusChainCountUPSetting.CountUpEnabled_SignalBIG = true;
    cfg.BonusChainCountUPSetting.CountUpEnabled_SignalREG = true;
    cfg.BonusChainCountUPSetting.ResetWaitGames = 30;
    // The REG is judged by coins: 100 or more counts into counter 2, less fails.
    cfg.BonusPinSetting[1].CounterUpTimingType = bcatt_AfterCheckCoinsCount;
    cfg.BonusPinSetting[1].CounterUp_CheckCoinCount_Setting[1] = {100, true};
    cfg.BonusPinSetting[0].Job_BonusStart_GetCoinsFix_FixType = InGameGetCoins;
    for (TBonusPinSetting& pin : cfg.BonusPinSetting)
        pin.Job_BonusStart_ShowBonusGetCoinsCounter = true;
    return cfg;
}

void RunPlay(benchmark::State& state, bool withNeighbours) {
    const std::vector<std::uint8_t>& samples = TwelveHourPlay();
    for (auto _ : state) {
        state.PauseTiming();
        auto harness = std::make_unique<TEngineHarness>(withNeighbours);
        harness->apply(BenchMachineConfig());
        state.ResumeTiming();
        TSampleStreamBuilder::feedRange(*harness->engine, samples.data(), samples.size(),
                                        TSampleStreamBuilder::kPortDataRunSamples);
        state.PauseTiming();
        if (GamesLogDataCount != kGames)
            state.SkipWithError("the play did not count every game");
        harness.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(samples.size()));
    state.counters["games"] = double(GamesLogDataCount);
    state.counters["bonuses"] = double(BonusLogDataCount);
}

void BM_EngineTwelveHourPlay_Program(benchmark::State& state) {
    const std::vector<std::uint8_t>& samples = TwelveHourPlay();
    TBenchProgram program;
    TForm_DataCapture& engine = *program->Form_DataCapture;
    if (!engine.ApplyMachineConfig(BenchMachineConfig(), QByteArrayLiteral("bench"))) {
        state.SkipWithError("the model was not taken");
        return;
    }
    double countingMs = 0; // the runs and the frame drawing they leave behind
    double eventsMs = 0;   // the rest of the event processing: repaints, timers
    double wallMs = 0;
    int runs = 0;
    const int framesBefore = program->Form_Main->RepaintCount();
    for (auto _ : state) {
        state.PauseTiming();
        engine.DataReset(false);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        const TBenchStopwatch play;
        std::size_t fed = 0;
        while (fed < samples.size()) {
            const std::size_t n =
                std::min<std::size_t>(TSampleStreamBuilder::kPortDataRunSamples, samples.size() - fed);
            SharedSampleBuffer().Append(samples.data() + fed, int(n));
            fed += n;
            const double t0 = TBenchStopwatch::ThreadCpuMs();
            engine.DataCaptureMain();
            // What the run changed, drawn as the next frame draws it.
            TFrameDrawQueue::DrawAll();
            const double t1 = TBenchStopwatch::ThreadCpuMs();
            QCoreApplication::processEvents();
            countingMs += t1 - t0;
            eventsMs += TBenchStopwatch::ThreadCpuMs() - t1;
            ++runs;
        }
        wallMs += play.wallMs();
        if (GamesLogDataCount != kGames)
            state.SkipWithError("the play did not count every game");
    }
    const double played = double(state.iterations()) * double(samples.size());
    state.SetItemsProcessed(std::int64_t(played));
    state.counters["program_engine_msps"] = played / (countingMs / 1000.0) / 1e6;
    state.counters["program_engine_msps_wall"] = played / (wallMs / 1000.0) / 1e6;
    state.counters["games"] = double(GamesLogDataCount);
    // The display's own repaints are paced by frames, not by samples (at most one a frame, and
    // in the program at most one a processing tick): their count and cost stand beside.
    const int frames = program->Form_Main->RepaintCount() - framesBefore;
    state.counters["frames_per_play"] = double(frames) / double(state.iterations());
    state.counters["events_ms_per_run"] = eventsMs / double(runs);
    state.counters["events_ms_per_frame"] = frames > 0 ? eventsMs / double(frames) : 0.0;
    state.counters["program_engine_msps_with_repaints"] = played / ((countingMs + eventsMs) / 1000.0) / 1e6;
}

void BM_EngineTwelveHourPlay_Alone(benchmark::State& state) { RunPlay(state, false); }
void BM_EngineTwelveHourPlay_RecordingNeighbours(benchmark::State& state) { RunPlay(state, true); }
} // namespace

BENCHMARK(BM_EngineTwelveHourPlay_Alone)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_EngineTwelveHourPlay_RecordingNeighbours)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_EngineTwelveHourPlay_Program)->Unit(benchmark::kMillisecond)->MinTime(3.0);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RunRegisteredBenchmarks(argc, argv);
}
