// Samples per second through the counting engine: a 12-hour play (about 50 million samples,
// 10,000 games with payouts and bonuses) fed through the shared sample buffer in buffer-sized
// runs, as the processing timer takes it. Bound: 50 million samples a second on one core, with
// no allocation per sample.

#include "capture/TForm_DataCapture.h"
#include "capture/TSampleBuffer.h"
#include "core/CaptureState.h"
#include "tests/support/TEngineHarness.h"

#include <benchmark/benchmark.h>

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

void BM_EngineTwelveHourPlay_Alone(benchmark::State& state) { RunPlay(state, false); }
void BM_EngineTwelveHourPlay_RecordingNeighbours(benchmark::State& state) { RunPlay(state, true); }
} // namespace

BENCHMARK(BM_EngineTwelveHourPlay_Alone)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_EngineTwelveHourPlay_RecordingNeighbours)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK_MAIN();
