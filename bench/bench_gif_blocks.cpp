// A GIF of many image blocks with no delay between them, each over its whole 8192 x 8192 screen:
// how long the picture workers take to answer it, and what the answer holds in memory, beside a GIF
// of one such block.
//
//   BM_GifBlocks/<case>  the file's header read (ReadPictureFileHeader) and its picture read as an
//                        item of its own size keeps it (LoadPictureCuts), from a file, as the
//                        picture workers read it; then the same read on a thread of its own, told
//                        to stop 30 ms after it starts. Counters: answer_ms, the whole read (mean);
//                        answer_cpu_ms, the processor time the process spent on it, all its
//                        threads (the figure a busy machine leaves as it is); decode_ms, its decode
//                        alone (up to the decoded hook); peak_mb, the most
//                        the process held on top of what it held before the read (its peak
//                        resident set, reset before each read), the picture kept included; work_mb,
//                        what the header counts for the decode; stop_return_ms, from the stop to
//                        the read's return; stopped, the share of the stopped reads that said so;
//                        file_mb.
//   The files, made before the first run: each block an LZW stream of one colour over the whole
//   screen, the code table kept once full (some 27 KB), a colour table of its own, no extension.
//     one      one block
//     100      100 blocks (2.7 MB)
//     2000     2,000 blocks (54.6 MB)

#include "bench/BenchMain.h"
#include "pictures/PictureFile.h"
#include "tests/support/TestPictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <map>
#include <string>
#include <thread>

#include <time.h>

namespace {
using Clock = std::chrono::steady_clock;

double Ms(Clock::duration span) { return std::chrono::duration<double, std::milli>(span).count(); }

double ProcessCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

constexpr int kSide = 8192;

// One block over the screen: its descriptor, its own table of two colours (the first `colour`)
// and its data.
QByteArray Block(QRgb colour) {
    static const QByteArray made = [] {
        QImage solid(kSide, kSide, QImage::Format_Indexed8);
        solid.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
        solid.fill(0);
        TGifOptions options;
        options.localTable = true;
        options.clearWhenFull = false;
        options.trailer = false;
        // From the descriptor on: a file with its own tables has no table of the file's.
        return GifBytes(solid, options).mid(13);
    }();
    QByteArray block = made;
    block[10] = char(qRed(colour));
    block[11] = char(qGreen(colour));
    block[12] = char(qBlue(colour));
    return block;
}

QByteArray GifOfBlocks(int count) {
    QByteArray gif("GIF89a");
    gif += char(kSide & 0xFF);
    gif += char(kSide >> 8);
    gif += char(kSide & 0xFF);
    gif += char(kSide >> 8);
    gif += QByteArray("\x70\x00\x00", 3);
    for (int i = 0; i < count; ++i)
        gif += Block(qRgb(i % 256, (i / 256) % 256, 200));
    return gif + char(0x3B);
}

// A resident-set figure of this process from /proc/self/status ("VmRSS", "VmHWM"), in bytes.
std::int64_t StatusBytes(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(std::strlen(field)) + 1).trimmed().split(' ').value(0).toLongLong() * 1024;
    return 0;
}

// The peak resident set back to what is resident now.
void ResetPeak() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

struct TBlocksCase {
    QString path;
    qint64 bytes = 0;
};

const TBlocksCase& CaseOf(const std::string& name) {
    static QTemporaryDir dir;
    static std::map<std::string, TBlocksCase> made;
    TBlocksCase& blocksCase = made[name];
    if (blocksCase.path.isEmpty()) {
        const QByteArray gif = GifOfBlocks(name == "one" ? 1 : std::stoi(name));
        const QString path = dir.filePath(QString::fromStdString(name) + QStringLiteral(".gif"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly) && file.write(gif) == gif.size()) {
            blocksCase.path = path;
            blocksCase.bytes = gif.size();
        }
    }
    return blocksCase;
}

struct TDecodedAt {
    Clock::time_point at;
};

void NoteDecoded(void* context) { static_cast<TDecodedAt*>(context)->at = Clock::now(); }

void GifBlocks(benchmark::State& state, const std::string& name) {
    const TBlocksCase& file = CaseOf(name);
    if (file.path.isEmpty()) {
        state.SkipWithError("the file was not written");
        return;
    }
    const QList<TPictureShowLimit> limits = {{}};
    double answer = 0, answerCpu = 0, decode = 0, peak = 0, work = 0, stopReturn = 0;
    int stopped = 0;
    for (auto _ : state) {
        const std::int64_t before = StatusBytes("VmRSS:");
        ResetPeak();
        TDecodedAt decodedAt;
        SetPictureDecodedHook(&NoteDecoded, &decodedAt);
        const Clock::time_point start = Clock::now();
        const double cpuAtStart = ProcessCpuMs();
        const TPictureFileHeader header = ReadPictureFileHeader(file.path);
        QList<TPictureFileResult> read;
        if (header.Status == TPictureFileStatus::Loaded)
            read = LoadPictureCuts(file.path, header, limits, nullptr);
        const Clock::time_point end = Clock::now();
        answerCpu += ProcessCpuMs() - cpuAtStart;
        SetPictureDecodedHook(nullptr, nullptr);
        peak = std::max(peak, double(StatusBytes("VmHWM:") - before) / (1024 * 1024));
        if (read.size() != 1 || read[0].Status != TPictureFileStatus::Loaded) {
            state.SkipWithError("the picture was not read");
            return;
        }
        answer += Ms(end - start);
        decode += Ms(decodedAt.at - start);
        work = double(header.WorkBytes) / (1024 * 1024);
        read = {};

        std::atomic<bool> stop{false};
        QList<TPictureFileResult> result;
        Clock::time_point returned;
        std::thread worker([&] {
            result = LoadPictureCuts(file.path, header, limits, &stop);
            returned = Clock::now();
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        const Clock::time_point stopAt = Clock::now();
        stop = true;
        worker.join();
        stopReturn += std::max(Ms(returned - stopAt), 0.0);
        stopped += result.size() == 1 && result[0].Stopped ? 1 : 0;
    }
    using benchmark::Counter;
    state.counters["answer_ms"] = Counter(answer, Counter::kAvgIterations);
    state.counters["answer_cpu_ms"] = Counter(answerCpu, Counter::kAvgIterations);
    state.counters["decode_ms"] = Counter(decode, Counter::kAvgIterations);
    state.counters["peak_mb"] = peak;
    state.counters["work_mb"] = work;
    state.counters["stop_return_ms"] = Counter(stopReturn, Counter::kAvgIterations);
    state.counters["stopped"] = Counter(stopped, Counter::kAvgIterations);
    state.counters["file_mb"] = double(file.bytes) / (1024 * 1024);
}
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    for (const char* name : {"one", "100", "2000"})
        benchmark::RegisterBenchmark((std::string("BM_GifBlocks/") + name).c_str(), GifBlocks, std::string(name))
            ->Unit(benchmark::kMillisecond)
            ->Iterations(std::string(name) == "one" ? 5 : 1);
    return RunRegisteredBenchmarks(argc, argv);
}
