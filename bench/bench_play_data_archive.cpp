// A full play (1,000,000 games, the bonus log and the pin-state-change log such a play makes)
// loaded by the program, and saved and read by the archive alone against zlib level 6.
//
// BM_ProgramLoad_FullPlay: the program as main.cpp builds it (every window, main window shown
// offscreen) loads the play through the data-file manager's load page, from "決定" until every
// window is refilled (the workflow's end and the events it leaves behind). Counters:
// program_load_1m_s (median of the runs, wall clock, from a program that holds no play yet, as a
// new user opens one; bound 2, aim 1), program_load_1m_s_cpu (the user-interface thread's
// processor time of it; the archive inflates on worker threads besides), archive_read_s (the
// same archive read with no window behind it, in the same process), refill_vs_read =
// (program_load_1m_s - archive_read_s) / archive_read_s (bound 1: the refill costs no more than
// the read), program_load_1m_over_1m_s (the same load while a full play is live, which the load
// first keeps aside as an archive).
//
// BM_PlayDataArchive_FullPlay: the archive alone, its load replaying into nothing. Counters:
// save_vs_zlib = save time / zlib deflate time of every part; load_vs_inflate = read time / zlib
// inflate time. Bounds: save at most 1.2, read at most 1.5; aim below 0.5 on four cores. The
// argument is the number of threads of the archive (0: every core).

#include "bench/BenchFullPlay.h"
#include "bench/BenchProgram.h"
#include "bench/BenchStopwatch.h"
#include "capture/MachineConfigFile.h"
#include "capture/TForm_DataCapture.h"
#include "core/AppPaths.h"
#include "core/CaptureState.h"
#include "core/SharedTypes.h"
#include "core/TPinStateChangeLog.h"
#include "core/ui/TDialog_MyDialog.h"
#include "playdata/IPlayDataLoadReplay.h"
#include "playdata/TPlayDataArchiveReader.h"
#include "playdata/TPlayDataArchiveWriter.h"
#include "playdata/ui/TForm_DataFileManager.h"
#include "tests/support/TEngineHarness.h"
#include "tests/support/TRecordingArchiveParts.h"
#include "tests/support/TTempAppPath.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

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

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The data-file manager as a user works it: menu, page, model, archive, "決定"; every notice is
// answered with OK.
struct TManagerUser {
    TProgram& program;
    TForm_DataFileManager& m;
    explicit TManagerUser(TProgram& p) : program(p), m(*p.Form_DataFileManager) {}

    void ok() { TDialog_MyDialog::answerHook().setNextAnswer(mrOk); }
    bool newPlay(const QString& model) {
        m.ShowManagerMenu();
        m.Button_Menu_GoDataNew->click();
        m.Label_DataNew_MachineConfig_FolderName->setText(QStringLiteral("MachineConfig\\"));
        m.Edit_DataNew_MachineConfig_FileName->setText(model);
        m.Switch_DataNew_StartDataCapture->setChecked(false);
        ok();
        m.Button_DataNew_GameStart->click();
        return !m.isVisible();
    }
    bool save(const QString& name) {
        m.ShowManagerMenu();
        m.Button_Menu_GoDataSave->click();
        m.Edit_DataSave_DataLog_FileName->setText(name);
        ok();
        m.Button_DataSave_SaveToFile->click();
        return !m.isVisible();
    }
    bool load(const QString& model, const QString& archive) {
        m.ShowManagerMenu();
        m.Button_Menu_GoDataLoad->click();
        m.Label_DataLoad1_MachineConfig_FolderName->setText(QStringLiteral("MachineConfig\\"));
        m.Edit_DataLoad1_MachineConfig_FileName->setText(model);
        m.Button_DataLoad_NextActionButton->click();
        m.Label_DataLoad2_DataLog_FolderName->setText(QStringLiteral("GamesLog\\"));
        m.Edit_DataLoad2_DataLog_FileName->setText(archive);
        m.Button_DataLoad_NextActionButton->click();
        m.Switch_DataLoad_StartDataCapture->setChecked(false);
        ok();
        m.Button_DataLoad_NextActionButton->click();
        // What the workflow leaves to the event loop (the windows' deferred redraws) belongs to
        // the load as the user sees it.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return !m.isVisible();
    }
};

void BM_ProgramLoad_FullPlay(benchmark::State& state) {
    TBenchProgram program;
    TManagerUser user(*program);
    if (!SaveMachineConfigFile(AppPath() + QStringLiteral("MachineConfig/bench.xml"), MakeTestMachineConfig()) ||
        !user.newPlay(QStringLiteral("bench.xml"))) {
        state.SkipWithError("no new play on the model");
        return;
    }
    BenchFullPlay::FillFullPlay(kGames);
    if (!user.save(QStringLiteral("full"))) {
        state.SkipWithError("the save failed");
        return;
    }
    const QString file = AppPath() + QStringLiteral("GamesLog/full.qxjpz");

    // As a new user opens it: the program holds no play yet (the live play is reset first, so
    // the load keeps nothing aside). Each run is timed from "決定" to the windows refilled.
    std::vector<double> loads;
    std::vector<double> loadsCpu;
    for (auto _ : state) {
        state.PauseTiming();
        program->Form_DataCapture->DataReset(false);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        const TBenchStopwatch watch;
        const bool loaded = user.load(QStringLiteral("bench.xml"), QStringLiteral("full.qxjpz"));
        loads.push_back(watch.wallMs() / 1000.0);
        loadsCpu.push_back(watch.cpuMs() / 1000.0);
        if (!loaded || GamesLogDataCount != kGames) {
            state.SkipWithError("the load was not complete");
            return;
        }
    }
    // The same load over a full play that was loaded before: the load first keeps that play
    // aside (saved as an archive) so that a failed load can put it back.
    std::vector<double> overFull;
    for (int i = 0; i < 3; ++i) {
        const TBenchStopwatch watch;
        if (!user.load(QStringLiteral("bench.xml"), QStringLiteral("full.qxjpz")))
            break;
        overFull.push_back(watch.wallMs() / 1000.0);
    }
    // The same archive read with nothing behind it, in this process, as the yardstick of the
    // refill.
    std::vector<double> reads;
    {
        TRecordingArchiveParts parts;
        TNoReplay replay;
        TPlayDataArchiveLinks l;
        l.engine = program->Form_DataCapture;
        l.parts = &parts;
        l.replay = &replay;
        for (int i = 0; i < 3; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            TPlayDataArchiveReader(l).LoadDataLogFile(file);
            reads.push_back(Seconds(t0));
        }
    }
    const double load = Median(loads);
    const double read = Median(reads);
    state.counters["program_load_1m_s"] = load;
    state.counters["program_load_1m_s_min"] = *std::min_element(loads.begin(), loads.end());
    state.counters["program_load_1m_s_max"] = *std::max_element(loads.begin(), loads.end());
    state.counters["program_load_1m_s_cpu"] = Median(loadsCpu);
    state.counters["archive_read_s"] = read;
    state.counters["refill_vs_read"] = (load - read) / read;
    if (!overFull.empty())
        state.counters["program_load_1m_over_1m_s"] = Median(overFull);
}
BENCHMARK(BM_ProgramLoad_FullPlay)->Unit(benchmark::kMillisecond)->Iterations(5);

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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
