// Saving and loading a full play (1,000,000 games, the bonus log and the pin-state-change log
// such a play makes) against zlib level 6 compressing and inflating the same parts on one core.
//
// Counters: save_vs_zlib = save time / zlib deflate time of every part; load_vs_inflate = load
// time / zlib inflate time. Bounds: save at most 1.2, load at most 1.5; aim below 0.5 on four
// cores. The argument is the number of threads of the archive (0: every core).

#include "capture/TForm_DataCapture.h"
#include "core/AppPaths.h"
#include "core/CaptureState.h"
#include "core/TPinStateChangeLog.h"
#include "playdata/IPlayDataLoadReplay.h"
#include "playdata/TPlayDataArchiveReader.h"
#include "playdata/TPlayDataArchiveWriter.h"
#include "tests/support/TEngineHarness.h"
#include "tests/support/TRecordingArchiveParts.h"
#include "tests/support/TTempAppPath.h"

#include <QFileInfo>

#include <benchmark/benchmark.h>
#include <zlib.h>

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

std::uint32_t g_seed = 12345;
int Random(int n) {
    g_seed = g_seed * 1664525u + 1013904223u;
    return int((g_seed >> 8) % std::uint32_t(n));
}

// A day-long play at a machine of 1,000,000 games: three coins a game, small wins now and then,
// a BIG about every 300 games and a REG about every 400, each logged at start and end, and the
// pin events of every coin and payout.
void FillFullPlay() {
    TGamesValue g{};
    TCoinsValue_New_d1 c{};
    TBonusValue b{};
    double t = 45000.3;
    int bonusRecords = 0;
    int bonusLeft = 0;
    Word bonus = 0;
    PinStateChangeLog.Reset();
    for (int i = 0; i <= kGames; ++i) {
        TGamesLogData_New_d1& r = GamesLogData[i];
        std::memset(static_cast<void*>(&r), 0, sizeof r);
        const Word startFlag = bonus;
        int paid = 0;
        if (i > 0) {
            if (bonusLeft == 0 && Random(300) == 0) {
                bonus = SignalBit::BIG;
                bonusLeft = 25 + Random(10);
            } else if (bonusLeft == 0 && Random(400) == 0) {
                bonus = SignalBit::REG;
                bonusLeft = 8 + Random(4);
            }
            paid = bonus ? 13 + Random(3) : (Random(7) == 0 ? 10 : Random(4) == 0 ? 2 : 0);
            g.Total_AllStartGames = i;
            g.Total_TotalGames = i;
            ++g.Total_Games1st;
            g.NowGames_Games1st = bonus ? 0 : g.NowGames_Games1st + 1;
            ++(bonus ? g.ModeTotal_BonusBIG : g.ModeTotal_Normal);
            c.TotalCoinIn += 3;
            c.TotalCoinOut += paid;
            c.InGame_InsertCoins = 3;
            c.InGame_PayoutCoins = paid;
            c.InGame_PayoutCoinsFixed = paid;
            const int diff = c.TotalCoinOut - c.TotalCoinIn;
            c.Result_CoinsHighestCount = std::max(c.Result_CoinsHighestCount, diff);
            c.Result_CoinsLowestCount = std::min(c.Result_CoinsLowestCount, diff);
            c.NowHoldingCoinsCount = diff - c.Result_CoinsLowestCount;
            t += (3.0 + Random(40) / 10.0) / 86400.0;
            PinStateChangeLog.Add(i, i, 0x1001);
            PinStateChangeLog.Add(i, i, 0x0001);
            PinStateChangeLog.Add(i, i, 0x0001);
            for (int p = 0; p < paid; ++p)
                PinStateChangeLog.Add(i, i, p == 0 ? 0x1002 : 0x0002);
        }
        r.DateTime = t;
        r.GamesCount = g;
        r.CoinsCount_RealTime = c;
        r.CoinsCount_Fixed.Fixed_TotalCoinIn = c.TotalCoinIn;
        r.CoinsCount_Fixed.Fixed_TotalCoinOut = c.TotalCoinOut;
        r.CoinsCount_Fixed.Fixed_InGame_InsertCoins = c.InGame_InsertCoins;
        r.CoinsCount_Fixed.Fixed_InGame_PayoutCoins = paid;
        r.CoinsCount_Fixed.Fixed_Result_CoinsHighestCount = c.Result_CoinsHighestCount;
        r.CoinsCount_Fixed.Fixed_Result_CoinsLowestCount = c.Result_CoinsLowestCount;
        r.CoinsCount_Fixed.Fixed_NowHoldingCoinsCount = c.NowHoldingCoinsCount;
        r.BonusCount = b;
        r.PinData = bonus ? Word(0x1FB) : Word(0x1FF);
        r.FixedSignalData = r.PinData;
        r.PinSignalChangeCount.ChangeCount[0] = 6;
        r.PinSignalChangeCount.ChangeCount[1] = Word(2 * paid);
        r.BonusFlag = {startFlag, startFlag, Word(startFlag | bonus), bonus};

        if (bonus && startFlag == 0 && bonusRecords + 2 < kBonusLogMaxRecords) {
            TBonusLogData& s = BonusLogData[bonusRecords];
            std::memset(static_cast<void*>(&s), 0, sizeof s);
            s.BonusLogIndex = bonusRecords;
            s.DateTime = t;
            s.SignalTypeFlag = bonus;
            s.StartRecordFlag = 1;
            s.GamesLogIndex = i;
            s.BonusStartIndex = bonusRecords;
            s.BonusEndIndex = bonusRecords + 1;
            s.GamesLog = r;
            s.BonusCoinsCount = c;
            s.BonusCounterStatus = 0x1020;
            BonusLogData[bonusRecords + 1] = s;
            BonusLogData[bonusRecords + 1].BonusLogIndex = bonusRecords + 1;
            BonusLogData[bonusRecords + 1].StartRecordFlag = 0;
            bonusRecords += 2;
            ++b.BonusCount[bonus == SignalBit::BIG ? 0 : 1];
        }
        if (bonusLeft > 0 && --bonusLeft == 0)
            bonus = 0;
    }
    GamesLogDataCount = kGames;
    BonusLogDataCount = bonusRecords;
    NowGamesStatus = g;
    NowCoinsStatus = c;
    NowBonusStatus = b;
    for (int i = 1; i <= 2000; ++i)
        GamesMemo.set(i * 397, QStringLiteral("BIG %1G 当選").arg(i));
}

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
        FillFullPlay();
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
BENCHMARK_MAIN();
