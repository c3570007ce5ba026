// A full play (1,000,000 games, the bonus log and the pin-state-change log such a play makes)
// opened by the program, and saved and read by the archive alone against zlib level 6.
//
// BM_ProgramLoad_FullPlay: the real program, started fresh for each run (see BenchProgramRun.h),
// opens the play as a user opens it the first time: ファイル > データログファイルの管理, the model
// and the play-data file picked in the manager's grids, "決定"; timed from that click to the
// load's notice and the main window drawn behind it. The archive was saved beforehand by the
// program's own data-file manager. Counters (seconds, medians of the runs): program_load_1m_s
// (bound 2, aim 1), program_load_1m_over_1m_s (the same load once more in the same program, over
// the full play it now holds, which the load first keeps aside), each with _cpu (the
// user-interface thread's processor time; the archive inflates on worker threads besides) and
// _max.
//
// BM_PlayDataArchive_FullPlay: the archive alone, its load replaying into nothing. Counters:
// save_vs_zlib = save time / zlib deflate time of every part; load_vs_inflate = read time / zlib
// inflate time. Bounds: save at most 1.2, read at most 1.5; aim below 0.5 on four cores. The
// argument is the number of threads of the archive (0: every core).

#include "bench/BenchFullPlay.h"
#include "bench/BenchFullPlayFiles.h"
#include "bench/BenchMain.h"
#include "bench/BenchProgramRun.h"
#include "core/AppPaths.h"
#include "core/CaptureState.h"
#include "core/TPinStateChangeLog.h"
#include "playdata/IPlayDataLoadReplay.h"
#include "playdata/TPlayDataArchiveReader.h"
#include "playdata/TPlayDataArchiveWriter.h"
#include "tests/support/TEngineHarness.h"
#include "tests/support/TRecordingArchiveParts.h"
#include "tests/support/TTempAppPath.h"

#include <QApplication>
#include <QFileInfo>

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace {
constexpr int kGames = 1000000;

// The chart and payout windows of the program take the replay; here nobody does.
class TNoReplay : public IPlayDataLoadReplay {
public:
    void CoinChart_ChartCoinNowUpdating(bool) override {}
    void CoinChart_SetCoinChartDataSkipCount(int) override {}
    void CoinChart_ChartAddData(Word, int, int, int) override {}
    void PayoutCount_PayoutCountAddData(int) override {}
    void PayoutCount_IncCalcBaseGames(int, bool) override {}
    void PayoutCount_ReCalcDataAll() override {}
    void BonusHitDataReset() override {}
    void BonusHitZoneNowGames(int) override {}
};

struct TZlibBaseline {
    double deflateSeconds = 0;
    double inflateSeconds = 0;
    double compressedBytes = 0;
    double rawBytes = 0;
};

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// zlib level 6 over every part the archive holds, one part after the other on this thread.
TZlibBaseline ZlibBaseline(TPlayDataArchiveWriter& writer) {
    TZlibBaseline z;
    std::vector<TZipEntrySource> parts;
    writer.CollectParts(45000.0, QString(), parts);
    std::vector<char> raw;
    std::vector<unsigned char> packed;
    std::vector<unsigned char> unpacked;
    for (const TZipEntrySource& part : parts) {
        raw.clear();
        if (part.build)
            part.build(raw);
        else
            raw.assign(part.bytes.begin(), part.bytes.end());
        uLongf packedSize = compressBound(uLong(raw.size()));
        packed.resize(packedSize);
        auto t0 = std::chrono::steady_clock::now();
        compress2(packed.data(), &packedSize, reinterpret_cast<const Bytef*>(raw.data()), uLong(raw.size()), 6);
        z.deflateSeconds += Seconds(t0);
        unpacked.resize(raw.size() + 1);
        uLongf unpackedSize = uLongf(unpacked.size());
        t0 = std::chrono::steady_clock::now();
        uncompress(unpacked.data(), &unpackedSize, packed.data(), packedSize);
        z.inflateSeconds += Seconds(t0);
        z.compressedBytes += double(packedSize);
        z.rawBytes += double(raw.size());
    }
    return z;
}

struct TFullPlay {
    TTempAppPath app;
    std::unique_ptr<TEngineHarness> harness;
    TRecordingArchiveParts parts;
    TNoReplay replay;
    TZlibBaseline zlib;

    TFullPlay() {
        harness = std::make_unique<TEngineHarness>(false);
        BenchFullPlay::FillFullPlay(kGames);
        TPlayDataArchiveWriter writer(links(1));
        zlib = ZlibBaseline(writer);
    }
    TPlayDataArchiveLinks links(int threads) {
        TPlayDataArchiveLinks l;
        l.engine = harness->engine.get();
        l.parts = &parts;
        l.replay = &replay;
        l.prompt = &harness->prompt;
        l.threads = threads;
        return l;
    }
};

TFullPlay& FullPlay() {
    static TFullPlay play;
    return play;
}

// The program, started fresh, opens the play as a user does: ファイル > データログファイルの管理,
// the model and the play-data file picked in the manager's grids, "決定"; then the same once more,
// over the play it now holds.
void BM_ProgramLoad_FullPlay(benchmark::State& state) {
    BenchFullPlayFiles::TOpenFullPlay play;
    if (!BenchFullPlayFiles::OpenFullPlay(state, &play))
        return;
    BenchProgramRun::RunScript(state, {play.line, play.line}, play.files,
                               {{0, "program_load_1m_s", 1000}, {1, "program_load_1m_over_1m_s", 1000}});
}
BENCHMARK(BM_ProgramLoad_FullPlay)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PlayDataArchive_FullPlay(benchmark::State& state) {
    TFullPlay& play = FullPlay();
    const int threads = int(state.range(0));
    const QString file = AppPath() + QStringLiteral("GamesLog/full.qxjpz");
    double save = 0;
    double load = 0;
    int result = 0;
    for (auto _ : state) {
        QFile::remove(file);
        auto t0 = std::chrono::steady_clock::now();
        if (TPlayDataArchiveWriter(play.links(threads)).SaveDataLogFile(file, QString()) !=
            TPlayDataArchiveWriter::kSaveDone) {
            state.SkipWithError("the save failed");
            break;
        }
        save += Seconds(t0);
        t0 = std::chrono::steady_clock::now();
        result = TPlayDataArchiveReader(play.links(threads)).LoadDataLogFile(file);
        load += Seconds(t0);
        if (result != TPlayDataArchiveReader::kLoadComplete || GamesLogDataCount != kGames) {
            state.SkipWithError("the load was not complete");
            break;
        }
    }
    const double n = double(state.iterations());
    state.counters["threads"] = threads > 0 ? threads : double(std::thread::hardware_concurrency());
    state.counters["cores"] = double(std::thread::hardware_concurrency());
    state.counters["save_s"] = save / n;
    state.counters["load_s"] = load / n;
    state.counters["zlib6_deflate_s"] = play.zlib.deflateSeconds;
    state.counters["zlib_inflate_s"] = play.zlib.inflateSeconds;
    state.counters["save_vs_zlib"] = save / n / play.zlib.deflateSeconds;
    state.counters["load_vs_inflate"] = load / n / play.zlib.inflateSeconds;
    state.counters["raw_MB"] = play.zlib.rawBytes / 1e6;
    state.counters["archive_MB"] = double(QFileInfo(file).size()) / 1e6;
    state.counters["zlib6_MB"] = play.zlib.compressedBytes / 1e6;
    state.counters["bonus_records"] = BonusLogDataCount;
    state.counters["pin_events"] = double(PinStateChangeLog.Count());
}
} // namespace

BENCHMARK(BM_PlayDataArchive_FullPlay)->Arg(1)->Arg(4)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    // The program this process builds to save the play draws offscreen; the program the
    // benchmark starts picks its own platform (see BenchProgramRun.h).
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RunRegisteredBenchmarks(argc, argv);
}
