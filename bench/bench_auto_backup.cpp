// An incremental automatic backup of a full play (999,000 games, the bonus and pin-state-change
// logs such a play makes) while the device side goes on delivering samples, fifty times faster
// than a machine sends them, from a thread of its own. The engine's processing is held while the
// backup copies the play; the samples wait in the shared buffer and are counted afterwards.
//
// Counters: backup_seconds = the time of the incremental backup (after a full backup into the
// same slot, as at a capture start); full_backup_seconds = that full backup; samples_lost = samples the shared buffer
// could not take; counts_equal = 1 when the engine's counts after the stream equal those of the same stream counted
// without a backup; games_counted = the games of the stream.

#include "bench/BenchFullPlay.h"
#include "bench/BenchMain.h"
#include "core/CaptureRecords.h"
#include "capture/TSampleBuffer.h"
#include "core/CaptureState.h"
#include "playdata/TAutoBackup.h"
#include "tests/playdata/PlayDataTestPlay.h"
#include "tests/support/TTempAppPath.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>

namespace {
// Room below the capture limit for the games of the stream.
constexpr int kGames = 999000;
constexpr int kStreamGames = 200;
// Samples a tick's worth at a time, every 4 ms: fifty times the machine's rate.
constexpr int kChunk = 234;
constexpr auto kChunkGap = std::chrono::milliseconds(4);
const QString kDevice = QStringLiteral("FTBENCH1");

struct TCounts {
    TGamesValue games{};
    TCoinsValue_New_d1 coins{};
    TBonusValue bonus{};
    int gamesLog = 0;
    int bonusLog = 0;
    bool operator==(const TCounts& o) const {
        return std::memcmp(&games, &o.games, sizeof games) == 0 && std::memcmp(&coins, &o.coins, sizeof coins) == 0 &&
               std::memcmp(&bonus, &o.bonus, sizeof bonus) == 0 && gamesLog == o.gamesLog && bonusLog == o.bonusLog;
    }
};

struct TRun {
    TCounts counts;
    double backupSeconds = 0;
    double fullBackupSeconds = 0;
    int refusedSamples = 0;
    bool backupWritten = false;
};

// Counts the stream on top of the full play; with a backup halfway through it.
TRun CountStream(const std::vector<std::uint8_t>& stream, bool withBackup) {
    TTempAppPath app;
    auto h = std::make_unique<TEngineHarness>();
    h->apply(PlayDataTestModel(true));
    BenchFullPlay::g_seed = 12345;
    BenchFullPlay::FillFullPlay(kGames);
    TArchiveRig rig;
    TAutoBackup backup(rig.links(*h, 4));
    TRun run;
    if (withBackup) {
        backup.ClearAutoBackupFolder(kDevice, 0);
        const auto t0 = std::chrono::steady_clock::now();
        backup.WriteAutoBackupFull(kDevice, 0);
        run.fullBackupSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }

    std::atomic<std::size_t> fed{0};
    std::atomic<int> refused{0};
    std::thread device([&] {
        for (std::size_t at = 0; at < stream.size(); at += kChunk) {
            const int n = int(std::min<std::size_t>(kChunk, stream.size() - at));
            if (!SharedSampleBuffer().Append(stream.data() + at, n))
                refused += n;
            fed = at + std::size_t(n);
            std::this_thread::sleep_for(kChunkGap);
        }
    });
    bool backupDone = !withBackup;
    while (fed.load() < stream.size() || SharedSampleBuffer().Count() > 0) {
        if (!backupDone && fed.load() >= stream.size() / 2) {
            const auto t0 = std::chrono::steady_clock::now();
            run.backupWritten = backup.WriteAutoBackup(kDevice);
            run.backupSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            backupDone = true;
        }
        h->engine->Timer_DataProcessMainTimer();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    device.join();
    h->engine->Timer_DataProcessMainTimer();
    run.counts = {NowGamesStatus, NowCoinsStatus, NowBonusStatus, GamesLogDataCount, BonusLogDataCount};
    run.refusedSamples = refused.load();
    return run;
}

void BM_IncrementalBackupWhileCounting(benchmark::State& state) {
    TSampleStreamBuilder play;
    play.wait(TSampleStreamBuilder::kMinGameSamples);
    WriteGeneratedGames(play, kStreamGames);
    play.insertCoins(3).wait(50);
    for (auto _ : state) {
        const TRun withBackup = CountStream(play.samples(), true);
        const TRun without = CountStream(play.samples(), false);
        if (!withBackup.backupWritten) {
            state.SkipWithError("the backup was not written");
            return;
        }
        state.counters["backup_seconds"] = withBackup.backupSeconds;
        state.counters["full_backup_seconds"] = withBackup.fullBackupSeconds;
        state.counters["samples_lost"] = withBackup.refusedSamples + without.refusedSamples;
        state.counters["counts_equal"] = withBackup.counts == without.counts ? 1 : 0;
        state.counters["games_counted"] = withBackup.counts.games.Total_AllStartGames - kGames;
    }
}
BENCHMARK(BM_IncrementalBackupWhileCounting)->Iterations(1)->Unit(benchmark::kSecond);
} // namespace

// The engine's timers want an application object, as in the program.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return RunRegisteredBenchmarks(argc, argv);
}
