// Run-length BMPs of the largest size (8192 x 8192) whose data writes no pixel: how long a picture
// worker takes to answer one, and what its header lets a decode take.
//
//   BM_BmpAnswer/<file>  the file read as a picture (LoadPictureFile: its header, and its decode
//                        where the header lets it through) at its own size and fitted into a
//                        panel of 1920 x 1080. Counters: own_size_ms and panel_ms (means),
//                        header_ms (ReadPictureHeader on the file's bytes in memory: the walk of
//                        its run lengths, mean), work_mb (what the header counts for a decode),
//                        loaded (the share of the reads a picture came of), file_kb.
//   The files:
//     rle8_end        the colour table of 256 colours and the end-of-bitmap escape (1,080 bytes)
//     rle4_end        the same in 4-bit run lengths, 16 colours (120 bytes)
//     rle8_line_ends  500 ends of line and the end of the picture
//     rle8_jump_top   jumps of 255 rows up until one leaves the picture, then runs
//     rle8_jumps_64mb jumps that go nowhere up to the file size limit, then the end of the picture:
//                     the header read looks at the whole file

#include "bench/BenchMain.h"
#include "pictures/PictureDecode.h"
#include "pictures/PictureFile.h"
#include "tests/support/BmpFiles.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {
using Clock = std::chrono::steady_clock;

double Ms(Clock::duration span) { return std::chrono::duration<double, std::milli>(span).count(); }

QByteArray Made(const std::string& name) {
    using namespace BmpFiles;
    const bool four = name.rfind("rle4", 0) == 0;
    TBmpForm form;
    form.bits = four ? 4 : 8;
    form.compression = four ? kRle4 : kRle8;
    QList<QRgb> colours;
    for (int i = 0; i < (1 << form.bits); ++i)
        colours.append(qRgb(i, 255 - i, (i * 7) & 0xFF));
    const QByteArray end("\0\1", 2);
    QByteArray data;
    if (name == "rle8_end" || name == "rle4_end") {
        data = end;
    } else if (name == "rle8_line_ends") {
        data = QByteArray(1000, '\0') + end;
    } else if (name == "rle8_jump_top") {
        data = QByteArray("\0\2\0\377", 4).repeated(33) + QByteArray("\5\1", 2).repeated(100) + end;
    } else if (name == "rle8_jumps_64mb") {
        const qsizetype head = BmpFile(form, QSize(8192, 8192), colours, {}).size();
        data = QByteArray("\0\2\0\0", 4).repeated((PictureFileSizeLimit - head - 2) / 4) + end;
    }
    return BmpFile(form, QSize(8192, 8192), colours, data);
}

void BmpAnswer(benchmark::State& state, const std::string& name) {
    const QByteArray bytes = Made(name);
    static QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromStdString(name) + QStringLiteral(".bmp"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        state.SkipWithError("the file could not be written");
        return;
    }
    file.close();
    const TPictureShowLimit panel{TPictureShowLimit::TKeep::Fit, QSize(1920, 1080)};
    double ownSize = 0, panelMs = 0, headerMs = 0, work = 0;
    int loaded = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        loaded += LoadPictureFile(path).Status == TPictureFileStatus::Loaded ? 1 : 0;
        ownSize += Ms(Clock::now() - start);
        start = Clock::now();
        loaded += LoadPictureFile(path, panel).Status == TPictureFileStatus::Loaded ? 1 : 0;
        panelMs += Ms(Clock::now() - start);
        start = Clock::now();
        const TPictureHeader header = ReadPictureHeader(bytes);
        headerMs += Ms(Clock::now() - start);
        work = double(header.WorkBytes) / (1024 * 1024);
    }
    using benchmark::Counter;
    state.counters["own_size_ms"] = Counter(ownSize, Counter::kAvgIterations);
    state.counters["panel_ms"] = Counter(panelMs, Counter::kAvgIterations);
    state.counters["header_ms"] = Counter(headerMs, Counter::kAvgIterations);
    state.counters["work_mb"] = work;
    state.counters["loaded"] = Counter(loaded / 2.0, Counter::kAvgIterations);
    state.counters["file_kb"] = double(bytes.size()) / 1024;
}
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    for (const char* name : {"rle8_end", "rle4_end", "rle8_line_ends", "rle8_jump_top", "rle8_jumps_64mb"})
        benchmark::RegisterBenchmark((std::string("BM_BmpAnswer/") + name).c_str(), BmpAnswer, std::string(name))
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
    return RunRegisteredBenchmarks(argc, argv);
}
