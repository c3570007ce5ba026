// A layout picture's decode told to stop, and a whole one, for a picture of the largest size in
// each format the picture dialogs name: how long a picture worker goes on after a new load, a stop
// or the program's close has dropped what it decodes.
//
//   BM_PictureStop/<format>  a decode of the whole picture at its own size (DecodePicture on the
//                            file's bytes in memory, or read from the file where the name ends in
//                            _file) on a thread of its own, told to stop 30 ms after the thread
//                            starts. Counters: stop_return_ms, from the stop to
//                            the decode's return (mean of the runs; stop_return_max_ms the
//                            longest); stopped, the share of the stopped decodes that said so;
//                            decode_ms, a whole decode that nobody stops (mean); kept_ms, that
//                            decode and its picture turned into what an item keeps at its own
//                            size (32-bit premultiplied: a conversion of a picture decoded in
//                            eight bits a pixel, nothing for one composed in 32 bits).
//   The pictures, made before the first run:
//     gif          8192 x 8000, 256 colours of noise between bands of one colour (59 MB)
//     gif_qt       the same picture as a frame one row short of its screen, with a colour table of
//                  its own (a GIF that Qt's decoder once read)
//     gif_<shape>  the gif picture in the other shapes Qt's decoder once read (GifShapes.h): past
//                  (a row of pixels past the frame), control (a graphic control block of five
//                  bytes), restores (a frame that puts the screen back), off_screen (its last row
//                  and column off its screen), no_table (no colour table), beyond_table (half the
//                  pixels naming colours past the table); interlaced_rows, an interlaced frame of
//                  four rows across an 8192 x 8192 screen; one_pixel, one pixel on an 8192 x 8192
//                  screen (35 bytes)
//     gif_halves   8192 x 8000 as two frames of 8192 x 4000 one under the other, each its own
//                  colour table, no delay between them: composed in 32 bits once the first frame
//                  is read, the file read again
//     png          8192 x 8192, full colour, smooth with a little grain (58 MB)
//     progressive  8192 x 8192, full colour, smooth with more grain, as a progressive JPEG of
//                  quality 90 (13 MB)
//     jpeg_upright, jpeg_turned  8192 x 8192, full colour, smooth with more grain, as a baseline JPEG
//                  of quality 90 in 4:2:0 whose EXIF orientation is 1 (as stored) or 6 (a quarter
//                  turn clockwise): the same decode, but that the turned one writes each row it
//                  reads down a column
//     bmp8         8192 x 8000, eight bits a pixel, as Qt writes it (65.5 MB)
//     bmp24        8192 x 2730, 24 bits a pixel, as Qt writes it (67 MB, near the file limit)
//     bmp32_alpha, bmp32_no_alpha  8192 x 2040, 32 bits a pixel with an alpha mask (the header of
//                  124 bytes), every pixel's alpha 255 or 0 (64 MB): the decoder looks at the pixels
//                  for alpha other than zero before the first row, up to the first pixel in the
//                  one, through the whole file in the other (then drawn opaque)
//     bmp_rle8     8192 x 8000, 8-bit run lengths in runs of 6 pixels of 256 colours (22 MB)
//     bmp_rle4     8192 x 8000, 4-bit run lengths in runs of 6 pixels of 16 colours (22 MB)
//     bmp_rle8_file, bmp8_file  the same as bmp_rle8 and bmp8, read from a file as the picture
//                  workers read it (a read of the file system for each read the decoder makes)
//
//   BM_PictureStopBeforeRows/<format>  a decode as above of a picture whose file is mostly what
//                            comes before its rows, told to stop 10 ms after the decoder has read
//                            the file's last byte (while it walks what comes first). Counters as
//                            above.
//     jpeg_comments  a 64 x 64 JPEG behind 62 MB of empty comment segments (15.5 million markers
//                  before its frame header)
//     png_chunks   a 64 x 64 PNG with 65 MB of empty private chunks (5.4 million) between IHDR
//                  and its image data; png_chunks_after, the same chunks between the image data
//                  and IEND, which the decoder walks before it starts and libpng never reads
//
//   BM_PictureHeaderStop/jpeg_comments  the header read of that JPEG from a file
//                            (ReadPictureFileHeader, as the picture workers read a header), which
//                            reads the file whole to find the frame header; told to stop 10 ms
//                            after the reading thread has read it (the system's count of the bytes
//                            it read). Counters: header_ms, a header read that nobody stops (mean);
//                            stop_return_ms, stop_return_max_ms and stopped as above.
//
//   BM_PictureAnswer/gif_no_data  a GIF of an 8192 x 8192 screen whose one frame puts the screen
//                            back and holds no data: its header read and, where the header lets it
//                            through, its decode. Counters: answer_ms (mean), work_mb (what the
//                            header counts for the decode), loaded (whether a picture came of it).
//
//   BM_PictureCutStop/<format>  the same picture read from a file (LoadPictureCuts) for an item
//                            that keeps it whole within 5000 x 5000: decoded at its own size, then
//                            scaled down to what is kept. The stop comes 10 ms after the decoder
//                            has returned (SetPictureDecodedHook), while what is kept is being made.
//                            Counters: stop_return_ms, stop_return_max_ms and stopped as above;
//                            cut_ms, the making of what is kept in a whole read (its time less the
//                            decoder's).

#include "bench/BenchMain.h"
#include "pictures/PictureDecode.h"
#include "pictures/PictureFile.h"
#include "tests/support/BmpFiles.h"
#include "tests/support/GifShapes.h"
#include "tests/support/JpegSegments.h"
#include "tests/support/PngChunks.h"
#include "tests/support/TestPictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {
using Clock = std::chrono::steady_clock;

double Ms(Clock::duration span) { return std::chrono::duration<double, std::milli>(span).count(); }

// A picture file read through the file system, each read a read of the file as the picture
// workers make it.
class TFileInput final : public TPictureInput {
public:
    TFileInput(const QString& path, qint64 size)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDONLY)), m_size(size) {}
    ~TFileInput() override {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    TFileInput(const TFileInput&) = delete;
    TFileInput& operator=(const TFileInput&) = delete;
    bool IsOpen() const { return m_fd >= 0; }
    qint64 Size() const override { return m_size; }
    qint64 ReadAt(qint64 at, char* into, qint64 most) const override {
        most = std::min(most, std::max<qint64>(m_size - at, 0));
        qint64 done = 0;
        while (done < most) {
            const ssize_t got = ::pread(m_fd, into + done, size_t(most - done), off_t(at + done));
            if (got <= 0)
                return got < 0 ? -1 : done;
            done += got;
        }
        return done;
    }

private:
    int m_fd;
    qint64 m_size;
};

// A picture's bytes in memory, noting when a read reached their end.
class TWatchedBytes final : public TPictureInput {
public:
    explicit TWatchedBytes(const QByteArray& bytes) : m_bytes(bytes) {}
    qint64 Size() const override { return m_bytes.Size(); }
    qint64 ReadAt(qint64 at, char* into, qint64 most) const override {
        const qint64 done = m_bytes.ReadAt(at, into, most);
        if (done >= 0 && at + done >= Size())
            m_readWhole = true;
        return done;
    }
    bool ReadWhole() const { return m_readWhole; }

private:
    TPictureBytes m_bytes;
    mutable std::atomic<bool> m_readWhole{false};
};

// The bytes a thread has read from files so far, as the system counts them.
qint64 BytesReadBy(pid_t thread) {
    QFile io(QStringLiteral("/proc/self/task/%1/io").arg(thread));
    if (thread == 0 || !io.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return 0;
}

struct TStopCase {
    QByteArray bytes;
    TPictureHeader header;
    // Where the bytes lie as a file, for the rows that read them from one.
    QString path;
};

bool FromFile(const std::string& name) { return name.size() > 5 && name.compare(name.size() - 5, 5, "_file") == 0; }
const TStopCase& CaseOf(const std::string& name);

QByteArray Made(const std::string& name) {
    if (name == "gif")
        return GifBytes(IndexedNoisePicture(8192, 8000, 256));
    static const std::map<std::string, TGifShape> shapes = {
        {"gif_past", TGifShape::PixelsPastTheFrame},   {"gif_control", TGifShape::OtherControlBlock},
        {"gif_restores", TGifShape::RestoresTheScreen}, {"gif_off_screen", TGifShape::OffItsScreen},
        {"gif_no_table", TGifShape::NoColourTable},     {"gif_beyond_table", TGifShape::ColourBeyondTable},
    };
    if (const auto shape = shapes.find(name); shape != shapes.end())
        return GifOfShape(CaseOf("gif").bytes, shape->second);
    if (name == "gif_interlaced_rows") {
        TGifOptions options;
        options.screen = QSize(8192, 8192);
        options.interlaced = true;
        return GifBytes(IndexedNoisePicture(8192, 4, 256), options);
    }
    if (name == "gif_one_pixel")
        return GifScreenPastItsFrame(8192);
    if (name == "gif_halves") {
        const QImage half = IndexedNoisePicture(8192, 4000, 256);
        return GifOfFrames(QSize(8192, 8000), {TGifFrame{half, QPoint(0, 0)}, TGifFrame{half, QPoint(0, 4000)}});
    }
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
    if (name == "jpeg")
        return EncodedPicture(PhotoPicture(QSize(8192, 8192), 1, 16), "JPEG", 90);
    if (name == "jpeg_upright" || name == "jpeg_turned")
        return JpegSegments::WithApp1(CaseOf("jpeg").bytes, JpegSegments::Orientation(name == "jpeg_turned" ? 6 : 1));
    if (name == "bmp8")
        return EncodedPicture(IndexedNoisePicture(8192, 8000, 256), "BMP");
    if (name == "bmp24")
        return EncodedPicture(PhotoPicture(QSize(8192, 2730), 1, 4), "BMP");
    if (name == "bmp32_alpha" || name == "bmp32_no_alpha")
        return BmpFiles::BmpOfOneAlpha(PhotoPicture(QSize(8192, 2040), 1, 4), name == "bmp32_alpha" ? 255 : 0);
    if (name == "bmp_rle8")
        return BmpFiles::BmpOfShortRuns(QSize(8192, 8000), 6);
    if (name == "bmp_rle4")
        return BmpFiles::BmpOfShortRuns(QSize(8192, 8000), 6, true);
    if (name == "jpeg_comments")
        return JpegSegments::WithEmptyComments(EncodedPicture(PhotoPicture(QSize(64, 64), 1), "JPEG"), 62'000'000);
    if (name == "png_chunks" || name == "png_chunks_after")
        return PngChunks::WithEmptyChunks(PngBytes(PhotoPicture(QSize(64, 64), 1)), 65'000'000,
                                          name == "png_chunks_after");
    if (FromFile(name))
        return Made(name.substr(0, name.size() - 5));
    return {};
}

const TStopCase& CaseOf(const std::string& name) {
    static std::map<std::string, TStopCase> made;
    TStopCase& stopCase = made[name];
    if (stopCase.bytes.isEmpty()) {
        stopCase.bytes = Made(name);
        stopCase.header = ReadPictureHeader(stopCase.bytes);
        if (FromFile(name)) {
            static QTemporaryDir dir;
            stopCase.path = dir.filePath(QString::fromStdString(name));
            QFile file(stopCase.path);
            if (!file.open(QIODevice::WriteOnly) || file.write(stopCase.bytes) != stopCase.bytes.size())
                stopCase.path.clear();
        }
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
    std::unique_ptr<TFileInput> file;
    if (FromFile(name)) {
        file = std::make_unique<TFileInput>(picture.path, picture.bytes.size());
        if (picture.path.isEmpty() || !file->IsOpen()) {
            state.SkipWithError("the picture's file was not written");
            return;
        }
    }
    const TPictureBytes inMemory(picture.bytes);
    const TPictureInput& input = file ? static_cast<const TPictureInput&>(*file) : inMemory;
    double decode = 0, kept = 0, stopReturn = 0, stopReturnMax = 0;
    int stopped = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        TDecodeResult whole = DecodePicture(input, picture.header, TDecodeAsk());
        decode += Ms(Clock::now() - start);
        if (whole.Status != TPictureFileStatus::Loaded) {
            state.SkipWithError("the picture was not decoded");
            return;
        }
        QImage keptPicture = KeptPicture(whole.Image, {});
        kept += Ms(Clock::now() - start);
        keptPicture = {};
        whole = {};

        std::atomic<bool> stop{false};
        TDecodeAsk ask;
        ask.stop = &stop;
        TDecodeResult result;
        Clock::time_point returned;
        std::thread worker([&] {
            result = DecodePicture(input, picture.header, ask);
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
    state.counters["kept_ms"] = Counter(kept, Counter::kAvgIterations);
    state.counters["stop_return_ms"] = Counter(stopReturn, Counter::kAvgIterations);
    state.counters["stop_return_max_ms"] = stopReturnMax;
    state.counters["stopped"] = Counter(stopped, Counter::kAvgIterations);
    state.counters["file_mb"] = double(picture.bytes.size()) / (1024 * 1024);
}
// A screen of 8192 x 8192, a graphic control block that asks for the screen to be put back, the
// frame's descriptor and code size, and an empty data block: some forty bytes.
QByteArray GifOfNoData() {
    return QByteArray::fromHex("474946383961002000208000000000001020ff"
                               "21f9040c0000000000"
                               "2c000000000020002000"
                               "02003b");
}

void PictureAnswer(benchmark::State& state) {
    const QByteArray bytes = GifOfNoData();
    double answer = 0, work = 0;
    int loaded = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const TPictureHeader header = ReadPictureHeader(bytes);
        work = double(header.WorkBytes) / (1024 * 1024);
        if (header.Status == TPictureFileStatus::Loaded)
            loaded += DecodePicture(bytes, header, TDecodeAsk()).Status == TPictureFileStatus::Loaded ? 1 : 0;
        answer += Ms(Clock::now() - start);
    }
    using benchmark::Counter;
    state.counters["answer_ms"] = Counter(answer, Counter::kAvgIterations);
    state.counters["work_mb"] = work;
    state.counters["loaded"] = Counter(loaded, Counter::kAvgIterations);
}

// The case's picture in a file of its own (written once), or empty with the run skipped.
QString WrittenCase(benchmark::State& state, const std::string& name) {
    const TStopCase& picture = CaseOf(name);
    if (picture.header.Status != TPictureFileStatus::Loaded || picture.bytes.size() > PictureFileSizeLimit) {
        state.SkipWithError("the picture was not made");
        return {};
    }
    static QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromStdString(name));
    QFile file(path);
    if (!file.exists() && (!file.open(QIODevice::WriteOnly) || file.write(picture.bytes) != picture.bytes.size())) {
        state.SkipWithError("the picture could not be written");
        return {};
    }
    return path;
}

void PictureHeaderStop(benchmark::State& state, const std::string& name) {
    const TStopCase& picture = CaseOf(name);
    const QString path = WrittenCase(state, name);
    if (path.isEmpty())
        return;
    double read = 0, stopReturn = 0, stopReturnMax = 0;
    int stopped = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        if (ReadPictureFileHeader(path).Status != TPictureFileStatus::Loaded) {
            state.SkipWithError("the header was not read");
            return;
        }
        read += Ms(Clock::now() - start);

        std::atomic<bool> stop{false}, returned{false};
        std::atomic<pid_t> reader{0};
        TPictureFileHeader result;
        Clock::time_point returnedAt;
        std::thread worker([&] {
            reader = pid_t(::syscall(SYS_gettid));
            result = ReadPictureFileHeader(path, &stop);
            returnedAt = Clock::now();
            returned = true;
        });
        // Its first 256 KB, then the whole file.
        while (BytesReadBy(reader) < picture.bytes.size() + 256 * 1024 && !returned)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const Clock::time_point stopAt = Clock::now();
        stop = true;
        worker.join();
        const double after = std::max(Ms(returnedAt - stopAt), 0.0);
        stopReturn += after;
        stopReturnMax = std::max(stopReturnMax, after);
        stopped += result.Status == TPictureFileStatus::Unreadable ? 1 : 0;
    }
    using benchmark::Counter;
    state.counters["header_ms"] = Counter(read, Counter::kAvgIterations);
    state.counters["stop_return_ms"] = Counter(stopReturn, Counter::kAvgIterations);
    state.counters["stop_return_max_ms"] = stopReturnMax;
    state.counters["stopped"] = Counter(stopped, Counter::kAvgIterations);
}

void PictureStopBeforeRows(benchmark::State& state, const std::string& name) {
    const TStopCase& picture = CaseOf(name);
    if (picture.header.Status != TPictureFileStatus::Loaded || picture.bytes.size() > PictureFileSizeLimit) {
        state.SkipWithError("the picture was not made");
        return;
    }
    double decode = 0, stopReturn = 0, stopReturnMax = 0;
    int stopped = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        if (DecodePicture(picture.bytes, picture.header, TDecodeAsk()).Status != TPictureFileStatus::Loaded) {
            state.SkipWithError("the picture was not decoded");
            return;
        }
        decode += Ms(Clock::now() - start);

        const TWatchedBytes input(picture.bytes);
        std::atomic<bool> stop{false}, returned{false};
        TDecodeAsk ask;
        ask.stop = &stop;
        TDecodeResult result;
        Clock::time_point returnedAt;
        std::thread worker([&] {
            result = DecodePicture(input, picture.header, ask);
            returnedAt = Clock::now();
            returned = true;
        });
        while (!input.ReadWhole() && !returned)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const Clock::time_point stopAt = Clock::now();
        stop = true;
        worker.join();
        const double after = std::max(Ms(returnedAt - stopAt), 0.0);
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
    const QString path = WrittenCase(state, name);
    if (path.isEmpty())
        return;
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
    for (const char* name : {"gif", "gif_qt", "gif_past", "gif_control", "gif_restores", "gif_off_screen", "gif_no_table",
                              "gif_beyond_table", "gif_interlaced_rows", "gif_one_pixel", "gif_halves", "png",
                              "progressive", "jpeg_upright", "jpeg_turned", "bmp8",
                              "bmp24", "bmp32_alpha", "bmp32_no_alpha", "bmp_rle8", "bmp_rle4", "bmp_rle8_file", "bmp8_file"})
        benchmark::RegisterBenchmark((std::string("BM_PictureStop/") + name).c_str(), PictureStop, std::string(name))
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
    benchmark::RegisterBenchmark("BM_PictureAnswer/gif_no_data", PictureAnswer)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    for (const char* name : {"jpeg_comments", "png_chunks", "png_chunks_after"})
        benchmark::RegisterBenchmark((std::string("BM_PictureStopBeforeRows/") + name).c_str(), PictureStopBeforeRows,
                                     std::string(name))
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
    benchmark::RegisterBenchmark("BM_PictureHeaderStop/jpeg_comments", PictureHeaderStop, std::string("jpeg_comments"))
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    for (const char* name : {"png", "progressive", "bmp8"})
        benchmark::RegisterBenchmark((std::string("BM_PictureCutStop/") + name).c_str(), PictureCutStop,
                                     std::string(name))
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
    return RunRegisteredBenchmarks(argc, argv);
}
