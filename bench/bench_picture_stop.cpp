// A layout picture's decode told to stop, and a whole one, for a picture of the largest size in
// each format the picture dialogs name: how long a picture worker goes on after a new load, a stop
// or the program's close has dropped what it decodes.
//
//   BM_PictureStop/<format>  a decode of the whole picture at its own size (DecodePicture on the
//                            file's bytes in memory) on a thread of its own, told to stop 30 ms
//                            after the thread starts. Counters: stop_return_ms, from the stop to
//                            the decode's return (mean of the runs; stop_return_max_ms the
//                            longest); stopped, the share of the stopped decodes that said so;
//                            decode_ms, a whole decode that nobody stops (mean).
//   The pictures, made before the first run:
//     gif          8192 x 8000, 256 colours of noise between bands of one colour (59 MB)
//     gif_qt       the same picture as a frame one row short of its screen, with a colour table of
//                  its own: a GIF that Qt's decoder reads
//     png          8192 x 8192, full colour, smooth with a little grain (58 MB)
//     progressive  8192 x 8192, full colour, smooth with more grain, as a progressive JPEG of
//                  quality 90 (13 MB)
//     bmp8         8192 x 8000, eight bits a pixel, as Qt writes it (65.5 MB)
//     bmp24        8192 x 2730, 24 bits a pixel, as Qt writes it (67 MB, near the file limit)
//   BM_PictureCutStop/<format>  the same picture read from a file (LoadPictureCuts) for an item
//                            that keeps it whole within 5000 x 5000: decoded at its own size, then
//                            scaled down to what is kept. The stop comes 10 ms after the decoder
//                            has returned (SetPictureDecodedHook), while what is kept is being made.
//                            Counters: stop_return_ms, stop_return_max_ms and stopped as above;
//                            cut_ms, the making of what is kept in a whole read (its time less the
//                            decoder's).

#include "pictures/PictureDecode.h"
#include "pictures/PictureFile.h"
#include "tests/support/TestPictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <string>
#include <thread>

namespace {
using Clock = std::chrono::steady_clock;

double Ms(Clock::duration span) { return std::chrono::duration<double, std::milli>(span).count(); }

struct TStopCase {
    QByteArray bytes;
    TPictureHeader header;
};

QByteArray Made(const std::string& name) {
    if (name == "gif")
        return GifBytes(IndexedNoisePicture(8192, 8000, 256));
    if (name == "gif_qt") {
        TGifOptions options;
        options.screen = QSize(8192, 8000);
        options.at = QPoint(0, 1);
        options.localTable = true;
        return GifBytes(IndexedNoisePicture(8192, 7999, 256), options);
    }
    // Qt's quality 70 is zlib's level 2.
    if (name == "png")
        return EncodedPicture(PhotoPicture(QSize(8192, 8192), 1, 4), "PNG", 70);
    if (name == "progressive")
        return EncodedPicture(PhotoPicture(QSize(8192, 8192), 1, 16), "JPEG", 90, true);
    if (name == "bmp8")
        return EncodedPicture(IndexedNoisePicture(8192, 8000, 256), "BMP");
    if (name == "bmp24")
        return EncodedPicture(PhotoPicture(QSize(8192, 2730), 1, 4), "BMP");
    return {};
}

const TStopCase& CaseOf(const std::string& name) {
    static std::map<std::string, TStopCase> made;
    TStopCase& stopCase = made[name];
    if (stopCase.bytes.isEmpty()) {
        stopCase.bytes = Made(name);
        stopCase.header = ReadPictureHeader(stopCase.bytes);
    }
    return stopCase;
}

void PictureStop(benchmark::State& state, const std::string& name) {
    const TStopCase& picture = CaseOf(name);
    if (picture.header.Status != TPictureFileStatus::Loaded) {
        state.SkipWithError("the picture was not made");
        return;
    }
    if (picture.bytes.size() > PictureFileSizeLimit) {
        state.SkipWithError("the picture is larger than a picture file may be");
        return;
    }
    double decode = 0, stopReturn = 0, stopReturnMax = 0;
    int stopped = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        TDecodeResult whole = DecodePicture(picture.bytes, picture.header, TDecodeAsk());
        decode += Ms(Clock::now() - start);
        if (whole.Status != TPictureFileStatus::Loaded) {
            state.SkipWithError("the picture was not decoded");
            return;
        }
        whole = {};

        std::atomic<bool> stop{false};
        TDecodeAsk ask;
        ask.stop = &stop;
        TDecodeResult result;
        Clock::time_point returned;
        std::thread worker([&] {
            result = DecodePicture(picture.bytes, picture.header, ask);
            returned = Clock::now();
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        const Clock::time_point stopAt = Clock::now();
        stop = true;
        worker.join();
        const double after = std::max(Ms(returned - stopAt), 0.0);
        stopReturn += after;
        stopReturnMax = std::max(stopReturnMax, after);
        stopped += result.Stopped ? 1 : 0;
    }
    using benchmark::Counter;
    state.counters["decode_ms"] = Counter(decode, Counter::kAvgIterations);
    state.counters["stop_return_ms"] = Counter(stopReturn, Counter::kAvgIterations);
    state.counters["stop_return_max_ms"] = stopReturnMax;
    state.counters["stopped"] = Counter(stopped, Counter::kAvgIterations);
    state.counters["file_mb"] = double(picture.bytes.size()) / (1024 * 1024);
}
// The moment the decoder returned, for the thread that stops the read.
struct TDecodedAt {
    std::atomic<bool> decoded{false};
    Clock::time_point at;
};

void NoteDecoded(void* context) {
    auto* decodedAt = static_cast<TDecodedAt*>(context);
    decodedAt->at = Clock::now();
    decodedAt->decoded = true;
}

void PictureCutStop(benchmark::State& state, const std::string& name) {
    const TStopCase& picture = CaseOf(name);
    if (picture.header.Status != TPictureFileStatus::Loaded || picture.bytes.size() > PictureFileSizeLimit) {
        state.SkipWithError("the picture was not made");
        return;
    }
    static QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromStdString(name));
    QFile file(path);
    if (!file.exists() && (!file.open(QIODevice::WriteOnly) || file.write(picture.bytes) != picture.bytes.size())) {
        state.SkipWithError("the picture could not be written");
        return;
    }
    file.close();
    const TPictureFileHeader header = ReadPictureFileHeader(path);
    const QList<TPictureShowLimit> limits = {{TPictureShowLimit::TKeep::Whole, QSize(5000, 5000)}};
    double cut = 0, stopReturn = 0, stopReturnMax = 0;
    int stopped = 0;
    for (auto _ : state) {
        TDecodedAt decodedAt;
        SetPictureDecodedHook(&NoteDecoded, &decodedAt);
        const Clock::time_point start = Clock::now();
        QList<TPictureFileResult> whole = LoadPictureCuts(path, header, limits, nullptr);
        const Clock::time_point end = Clock::now();
        SetPictureDecodedHook(nullptr, nullptr);
        if (whole.size() != 1 || whole[0].Status != TPictureFileStatus::Loaded) {
            state.SkipWithError("the picture was not read");
            return;
        }
        cut += Ms(end - std::max(start, decodedAt.at));
        whole = {};

        TDecodedAt stoppedAt;
        std::atomic<bool> stop{false};
        QList<TPictureFileResult> result;
        Clock::time_point returned;
        SetPictureDecodedHook(&NoteDecoded, &stoppedAt);
        std::thread worker([&] {
            result = LoadPictureCuts(path, header, limits, &stop);
            returned = Clock::now();
        });
        while (!stoppedAt.decoded)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const Clock::time_point stopAt = Clock::now();
        stop = true;
        worker.join();
        SetPictureDecodedHook(nullptr, nullptr);
        const double after = std::max(Ms(returned - stopAt), 0.0);
        stopReturn += after;
        stopReturnMax = std::max(stopReturnMax, after);
        stopped += result.size() == 1 && result[0].Stopped ? 1 : 0;
    }
    using benchmark::Counter;
    state.counters["cut_ms"] = Counter(cut, Counter::kAvgIterations);
    state.counters["stop_return_ms"] = Counter(stopReturn, Counter::kAvgIterations);
    state.counters["stop_return_max_ms"] = stopReturnMax;
    state.counters["stopped"] = Counter(stopped, Counter::kAvgIterations);
}
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    for (const char* name : {"gif", "gif_qt", "png", "progressive", "bmp8", "bmp24"})
        benchmark::RegisterBenchmark((std::string("BM_PictureStop/") + name).c_str(), PictureStop, std::string(name))
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
    for (const char* name : {"png", "progressive", "bmp8"})
        benchmark::RegisterBenchmark((std::string("BM_PictureCutStop/") + name).c_str(), PictureCutStop,
                                     std::string(name))
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
