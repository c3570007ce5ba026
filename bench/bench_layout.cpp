// The layout editor and layout files as a user meets them: each run starts the real program fresh
// (see BenchProgramRun.h), waits for it to idle, and works it through its own menus.
//
//   editor_open_ms       ツール > レイアウト設定 > レイアウトエディタを開く, from the click to the
//                        editor drawn. Bound 400.
//   layout_load_ms       with the editor shown, its ファイル > レイアウトファイルの読み込み, the
//                        default layout's file typed into the file dialog; from the dialog's accept
//                        to the main window drawn after the load. Bound 150. With it,
//                        layout_load_peak_mib, the most memory the program held by then: the
//                        program's own, which the pictures' ceiling leaves room for.
//   layout_load_play_ms  the same after a play of 1,000,000 games was opened (behind the slump
//                        graph, the payout strip and the chart). Bound 250.
//   layout_save_ms       with the editor shown, its ファイル > レイアウトファイルの保存, a new name
//                        typed; from the accept to the editor's hint line drawn saying it saved.
//                        Bound 30.
//   layout_load_extreme_ms  the layout load of a layout with every value at the top of its range
//                        and every text at its longest: the file named by PC_BENCH_EXTREME_LAYOUT
//                        (skipped with a message without it).
//   BM_Program_LayoutLoad/<pictures>  the layout load of a layout whose picture keys name pictures
//                        made by this benchmark (before its first run, into a folder of their own),
//                        each key a file of its own:
//                          distinct_png, distinct_jpeg, distinct_progressive, distinct_gif: 36 full-colour
//                            pictures of 8192 x 8192 pixels (PNG some 3 MB each, JPEG some 25 MB);
//                          distinct_progressive_444: the same as progressive JPEGs of full chroma
//                            (4:4:4: their coefficients some 400 MB each, twice the others');
//                          deep_png: 36 16-bit PNGs of 8192 x 8192;
//                          screen_sized: 36 pictures of 1920 x 1080, PNG and JPEG by turns;
//                          phone_photos: the 18 panels' keys, JPEG photos of 4032 x 3024 (12 MP);
//                          large_photos: the same of 8160 x 6120 (50 MP);
//                          large_photos_full_hd: those in a layout whose client area and panels
//                            are 1920 x 1080 each (the panels keep some 150 MB);
//                          window_444_twelve_photos: a client area of 1880 x 1060 whose background
//                            is a progressive 4:4:4 JPEG of 8192 x 8192 (a decode of some 460 MB that
//                            keeps 8 MB), and twelve panels (six masks, six backgrounds) of 1860 x
//                            1040, all stretched, each a photo of 8192 x 8192 of its own (some 88 MB
//                            kept): every picture fits the ceiling when the large decode runs while
//                            the least is held;
//                          one_photo_thirteen_items: that layout's thirteen keys naming one photo of
//                            8192 x 8192 (two cuts: the client area's and the panels', some 16 MB);
//                          thirteen_photos: that layout's thirteen keys each a photo of 8192 x 8192;
//                          one_png_everywhere: one full-colour 8192 PNG named by all 36 keys;
//                          hostile_png_zeros, hostile_jpeg_scans, hostile_gif_screen, hostile_ico:
//                            36 copies of a hostile file (a PNG whose stream goes on with a gigabyte
//                            of zeros after its 64 rows; a JPEG of 20,000 scans; a GIF whose 8192
//                            screen is far larger than its one-pixel frame; an icon holding an 8192
//                            PNG);
//                          hostile_bmp_header: 36 BMP headers of an 8192 x 8192 picture with no
//                            pixel data (32 bits a pixel, 32 with masks in a header of 124 bytes,
//                            8-bit run lengths with their colour table, by turns: 54 to 1,078 bytes);
//                          bmp_rle8_runs: the 18 panels' keys, 8-bit run-length BMPs of 8192 x 8000
//                            in runs of 6 pixels (22 MB each).
//                          hostile_bmp_empty_jumps: 36 names (hard links) of one 8-bit run-length BMP
//                            of 8192 x 8192 whose 60 MB of data are 15 million jumps that go nowhere:
//                            it writes no pixel, which its header read walks the whole file to see.
//                          header_only: 36 files of a header and nothing more, each claiming 8192 x
//                            8192 pixels in 28 to 1,100 bytes, by turns a 32-bit BMP with no rows, a
//                            run-length BMP with no runs, a GIF whose one frame (to be put back
//                            afterwards) has no data, a PNG with no IDAT (plain and interlaced) and
//                            a progressive JPEG's frame with no scan, or a scan header and no data.
//                        Counters: layout_load_menu_ms, from the dialog's accept to the main window
//                        drawn after the load (which waits for no picture); layout_load_pictures_ms,
//                        from the same click to the window drawn with every picture the load reads
//                        (bounds: 1000 for the screen-sized pictures and the phone photos, 2000 for
//                        the large photos, 5000 for the 8192 pictures, 30000 progressive, 15000 the
//                        hostile ones and the headers alone); layout_load_answer_ms, the longest the event loop went
//                        unanswered from the click to then (bound 100); layout_load_refused, the
//                        pictures the load refused; layout_load_pictures_peak_mib, the most memory
//                        the program held by then (bound 600); pictures_held_mib, what the pictures
//                        handed out held once the load was answered (-1 from a build that does
//                        not tell); layout_paint_ms, a whole paint of the main window's display
//                        once the program idles after the load (the median of five).
//   BM_Program_LayoutLoad/shadowed_panels, shadowed_panels_photos  the same of a layout of twelve
//                        stacked panels of 1860 x 1040 (the six masks and the six backgrounds) with
//                        their drop shadows on, in a client area of 1880 x 1060: without pictures,
//                        and with the large_photos_full_hd photos on them. Bounds: answer 100, menu
//                        300, peak 600.
//   BM_Program_PicturesHeld/<sequence>  the pictures a layout load handed out still held while a
//                        picture is read outside a load, or while another layout loads:
//                          pick_444_over_photos: the large_photos_full_hd layout loaded, then on the
//                            editor's first page the window background's 参照 picks a progressive
//                            4:4:4 JPEG of 8192 x 8192 (the first of distinct_progressive_444), then
//                            its placement box goes from fit to stretch (the picture read again for
//                            it); counters pick_ms and placement_ms (from the accept and the first
//                            key to the main window drawn with the picture, or to the message dialog
//                            drawn), pick_refused (1: refused with the message dialog);
//                          load_444_over_photos: the large_photos_full_hd layout loaded, then the
//                            distinct_progressive_444 layout over it; counters layout_load_pictures_ms
//                            and layout_load_refused of the second load;
//                          window_444_over_thirteen_photos: a layout of thirteen photos of 8192 x
//                            8192 in window_444_twelve_photos' places, then that layout over it: the
//                            pictures it replaces make way for it; the same counters of the second
//                            load;
//                          two_heavy_loads: distinct_progressive_444, then window_444_twelve_photos
//                            over it; the same counters of the second load, and rest_mib, what the
//                            program holds (resident) three seconds after the second load was
//                            answered: what the decodes freed has gone back to the system.
//                        With each, pictures_peak_mib, the most memory the program held by the
//                        script's end (bound 600).
//
// Each is the median of the runs (wall clock), with <name>_cpu (processor time of the
// user-interface thread) and <name>_max.

#include "bench/BenchFullPlayFiles.h"
#include "bench/BenchMain.h"
#include "bench/BenchProgramRun.h"
#include "tests/support/BmpFiles.h"
#include "tests/support/HeaderOnlyPictures.h"
#include "tests/support/JpegSegments.h"
#include "tests/support/PngChunks.h"
#include "tests/support/TestPictures.h"
#include "tests/support/layout/ExtremeLayouts.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {
using namespace BenchProgramRun;

const QString kDefaultLayout = QStringLiteral(PC_DEFAULT_LAYOUT_PATH);

QString OpenEditor() { return Line({QStringLiteral("open-editor")}); }
QString LoadLayout(const QString& file) { return Line({QStringLiteral("load-layout"), QFileInfo(file).fileName()}); }
TPlacedFile LayoutFile(const QString& file) { return {file, QStringLiteral("Layout/") + QFileInfo(file).fileName()}; }

void EditorOpen(benchmark::State& state) { RunScript(state, {OpenEditor()}, {}, {{0, "editor_open_ms"}}); }

// The layout file of a case, or empty with the reason it is not given.
using TLayoutCase = QString (*)(std::string* why);

QString DefaultLayoutFile(std::string*) { return kDefaultLayout; }

// The place of the layout at the top of every range (written by its own generator).
QString ExtremeLayoutFile(std::string* why) {
    const QString file = qEnvironmentVariable("PC_BENCH_EXTREME_LAYOUT");
    if (file.isEmpty())
        *why = "no extreme layout given: set PC_BENCH_EXTREME_LAYOUT to its file";
    else if (!QFileInfo(file).isFile())
        *why = "the extreme layout file is not there: " + file.toStdString();
    else
        return QFileInfo(file).absoluteFilePath();
    return {};
}

void LayoutLoad(benchmark::State& state, TLayoutCase layoutCase, const char* counter) {
    std::string why;
    const QString file = layoutCase(&why);
    if (file.isEmpty()) {
        state.SkipWithError(why.c_str());
        return;
    }
    RunScript(state, {OpenEditor(), LoadLayout(file)}, {LayoutFile(file)}, {{1, counter}}, "layout_load_peak_mib");
}

// Every value of the rows `rows` (a regular expression of a layout row's section and name) in the
// layout set to what `value` makes of the row (its section and name the match's second group).
QString SetLayoutValues(const QString& text, const QString& rows,
                        const std::function<QString(const QRegularExpressionMatch&)>& value) {
    const QRegularExpression row(QStringLiteral("(<(") + rows + QStringLiteral(")\">)[^<]*<"));
    QString out;
    qsizetype at = 0;
    for (const QRegularExpressionMatch& m : row.globalMatch(text)) {
        out += text.mid(at, m.capturedStart() - at) + m.captured(1) + value(m) + QLatin1Char('<');
        at = m.capturedEnd();
    }
    return out + text.mid(at);
}

QString SetLayoutValues(const QString& text, const QString& rows, const QString& value) {
    return SetLayoutValues(text, rows, [&value](const QRegularExpressionMatch&) { return value; });
}

// A layout whose picture keys name pictures of the benchmark's own, and the pictures, written once
// into a folder of their own.
class TPictureLayout {
public:
    // How the keys name their files: each a file of its own, all of them one file by one name, or
    // one file made once by a name of each key's own (hard links to it, as the program's folder
    // gets every file).
    enum class TFiles { Distinct, OneFile, Links };

    // Which keys name a picture: every key, the panels' (not the digit strips' and icons'), or the
    // window's background, the six masks and the six backgrounds.
    enum class TKeys { All, Panels, WindowAndTwelvePanels };
    // The sizes of the window's client area and its panels (masks, backgrounds, the scene picture):
    // the default layout's, a full-HD screen's each (placed as the default layout has them), or a
    // client area of 1880 x 1060 and panels of 1860 x 1040 stacked at its top-left corner, every
    // picture stretched over its area.
    enum class TGeometry { Default, FullHd, StackedStretched };

    // The picture of each key that names one, made by `make` side by side on every core;
    // `extension` names its files.
    TPictureLayout(const QString& stem, const QString& extension, TKeys keysNamed, TFiles files, TGeometry geometry,
                   const std::function<QByteArray(int key)>& make) {
        const bool oneFile = files == TFiles::OneFile;
        QFile base(kDefaultLayout);
        if (!m_dir.isValid() || !base.open(QIODevice::ReadOnly)) {
            m_error = "no folder for the pictures, or no default layout";
            return;
        }
        const int count = ExtremeLayouts::PictureKeyCount();
        std::vector<int> keys;
        for (int key = 0; key < count; ++key)
            if (Named(keysNamed, key))
                keys.push_back(key);
        const auto name = [&](int key) {
            return QStringLiteral("%1%2.%3")
                .arg(stem)
                .arg(oneFile ? 0 : key + 1, 2, 10, QLatin1Char('0'))
                .arg(extension);
        };
        m_layout = m_dir.filePath(stem + QStringLiteral(".RWKT_Layout"));
        const QByteArray layout = ExtremeLayouts::PicturesLayout(base.readAll(), [&](int key) {
            return std::find(keys.begin(), keys.end(), key) != keys.end() ? name(key) : QString();
        });
        if (!Write(m_layout, Sized(layout, geometry)))
            return;
        m_files.push_back(LayoutFile(m_layout));
        const std::vector<int> named = keys;
        if (files != TFiles::Distinct)
            keys.resize(1);
        std::atomic<std::size_t> next{0};
        std::atomic<bool> failed{false};
        std::atomic<qint64> bytes{0};
        std::vector<std::thread> workers;
        for (unsigned t = 0; t < std::max(1u, std::thread::hardware_concurrency()); ++t)
            workers.emplace_back([&] {
                for (std::size_t i; (i = next++) < keys.size();) {
                    const QByteArray picture = make(keys[i]);
                    bytes += picture.size();
                    if (picture.isEmpty() || !Write(m_dir.filePath(name(keys[i])), picture))
                        failed = true;
                }
            });
        for (std::thread& w : workers)
            w.join();
        // Gigabytes just written: the system writes them out before the runs, not during them.
        ::sync();
        if (failed)
            m_error = "the pictures could not be made";
        for (const int key : files == TFiles::Links ? named : keys) {
            const QString made = name(files == TFiles::Links ? keys.front() : key);
            m_files.push_back({m_dir.filePath(made), QStringLiteral("Layout/") + name(key)});
        }
        m_averageBytes = keys.empty() ? 0 : bytes / qint64(keys.size());
    }
    const std::string& Error() const { return m_error; }
    const QString& Layout() const { return m_layout; }
    const std::vector<TPlacedFile>& Files() const { return m_files; }
    qint64 AverageBytes() const { return m_averageBytes; }

private:
    static bool Named(TKeys named, int key) {
        using namespace ExtremeLayouts;
        switch (named) {
        case TKeys::All: return true;
        case TKeys::Panels: return PictureKeyIsPanel(key);
        case TKeys::WindowAndTwelvePanels:
            if (key == PictureKeyOf("WindowClient"))
                return true;
            for (int n = 1; n <= 6; ++n)
                if (key == PictureKeyOf(QByteArray("LayerObjectMask_ObjectMask" + QByteArray::number(n)).constData()) ||
                    key == PictureKeyOf(QByteArray("BackGround" + QByteArray::number(n)).constData()))
                    return true;
            return false;
        }
        return false;
    }

    static QByteArray Sized(const QByteArray& layout, TGeometry geometry) {
        if (geometry == TGeometry::Default)
            return layout;
        const bool fullHd = geometry == TGeometry::FullHd;
        const QSize client = fullHd ? QSize(1920, 1080) : QSize(1880, 1060);
        const QSize panel = fullHd ? QSize(1920, 1080) : QSize(1860, 1040);
        const QString panels = QStringLiteral("(?:LayerObjectMask_ObjectMask\\d|BackGround\\d|LayerScenePicture_BaseFrame) Name=\"");
        const auto side = [](const QSize& size) {
            return [size](const QRegularExpressionMatch& m) {
                return QString::number(m.captured(2).endsWith(QLatin1String("Width")) ? size.width() : size.height());
            };
        };
        QString text = QString::fromUtf8(layout);
        text = SetLayoutValues(text, panels + QStringLiteral("Area(?:Width|Height)"), side(panel));
        text = SetLayoutValues(text, QStringLiteral("WindowClient Name=\"ClientArea(?:Width|Height)"), side(client));
        if (!fullHd) {
            text = SetLayoutValues(text, panels + QStringLiteral("Position[XY]"), QStringLiteral("10"));
            // The placement box's second entry, 表示エリア全体に広げる: stretched over the area.
            text = SetLayoutValues(
                text, QStringLiteral("(?:WindowClient|LayerObjectMask_ObjectMask\\d|BackGround\\d) Name=\"ImageFile_ViewType"),
                QStringLiteral("1"));
        }
        return text.toUtf8();
    }

    static bool Write(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }

    QTemporaryDir m_dir;
    QString m_layout;
    std::vector<TPlacedFile> m_files;
    std::string m_error;
    qint64 m_averageBytes = 0;
};

struct TPictureCase {
    const char* name;
    const char* extension;
    TPictureLayout::TKeys named;
    TPictureLayout::TFiles files;
    std::function<QByteArray(int key)> make;
    TPictureLayout::TGeometry geometry = TPictureLayout::TGeometry::Default;
};

// A photo of the largest size, and a progressive JPEG of full chroma of that size, whose decode
// keeps every block's coefficients.
QByteArray LargestPhoto(int key) { return EncodedPicture(PhotoPicture(QSize(8192, 8192), key), "JPEG", 90); }
QByteArray LargestProgressive444(int key) {
    return EncodedPicture(ExtremeLayouts::FullColourPicture(QSize(8192, 8192), key), "JPEG", -1, true, TJpegChroma::Full);
}

// The header of the largest BMP picture and nothing after it, in one of three forms by the key.
QByteArray BmpHeaderAlone(int key) {
    using namespace BmpFiles;
    TBmpForm form;
    QList<QRgb> colours;
    switch (key % 3) {
    case 0: form.bits = 32; break;
    case 1:
        form.bits = 32;
        form.infoSize = 124;
        form.compression = kBitFields;
        form.masks = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
        break;
    default:
        form.bits = 8;
        form.compression = kRle8;
        colours = QList<QRgb>(256, qRgb(key, 0, 0));
        break;
    }
    return BmpFile(form, QSize(8192, 8192), colours, {});
}

const std::vector<TPictureCase>& PictureCases() {
    using namespace ExtremeLayouts;
    using enum TPictureLayout::TFiles;
    using enum TPictureLayout::TKeys;
    using TGeometry = TPictureLayout::TGeometry;
    static const std::vector<TPictureCase> cases = {
        {"distinct_png", "png", All, Distinct, [](int key) { return FullColourPicturePng(8192, key); }},
        {"distinct_jpeg", "jpg", All, Distinct,
         [](int key) { return EncodedPicture(FullColourPicture(QSize(8192, 8192), key), "JPEG"); }},
        {"distinct_progressive", "jpg", All, Distinct,
         [](int key) { return EncodedPicture(FullColourPicture(QSize(8192, 8192), key), "JPEG", -1, true); }},
        {"distinct_progressive_444", "jpg", All, Distinct, LargestProgressive444},
        {"distinct_gif", "gif", All, Distinct, [](int) { return GifBytes(IndexedNoisePicture(8192, 8192, 256)); }},
        {"deep_png", "png", All, Distinct, [](int) { return PngChunks::DeepPngOfOneColour(8192); }},
        {"screen_sized", "img", All, Distinct,
         [](int key) {
             const QImage picture = FullColourPicture(QSize(1920, 1080), key);
             return key % 2 ? EncodedPicture(picture, "JPEG", 90) : EncodedPicture(picture, "PNG");
         }},
        {"phone_photos", "jpg", Panels, Distinct,
         [](int key) { return EncodedPicture(PhotoPicture(QSize(4032, 3024), key), "JPEG", 90); }},
        {"large_photos", "jpg", Panels, Distinct,
         [](int key) { return EncodedPicture(PhotoPicture(QSize(8160, 6120), key), "JPEG", 90); }},
        {"large_photos_full_hd", "jpg", Panels, Distinct,
         [](int key) { return EncodedPicture(PhotoPicture(QSize(8160, 6120), key), "JPEG", 90); }, TGeometry::FullHd},
        {"window_444_twelve_photos", "jpg", WindowAndTwelvePanels, Distinct,
         [](int key) {
             return key == PictureKeyOf("WindowClient") ? LargestProgressive444(key) : LargestPhoto(key);
         },
         TGeometry::StackedStretched},
        {"one_photo_thirteen_items", "jpg", WindowAndTwelvePanels, OneFile, LargestPhoto, TGeometry::StackedStretched},
        {"thirteen_photos", "jpg", WindowAndTwelvePanels, Distinct, LargestPhoto, TGeometry::StackedStretched},
        {"one_png_everywhere", "png", All, OneFile, [](int) { return FullColourPicturePng(8192, 1); }},
        {"hostile_png_zeros", "png", All, Distinct,
         [](int key) { return PngChunks::WithZerosAfterTheRows(PngBytes(NoisePicture(64, 64 + key)), 1024); }},
        {"hostile_jpeg_scans", "jpg", All, Distinct,
         [](int key) { return JpegSegments::JpegOfManyScans(1024, 20000, key); }},
        {"hostile_gif_screen", "gif", All, Distinct, [](int key) { return GifScreenPastItsFrame(8192, key); }},
        {"hostile_ico", "png", All, Distinct, [](int) { return IconHoldingPng(HugePicturePng(8192)); }},
        {"hostile_bmp_header", "bmp", All, Distinct, [](int key) { return BmpHeaderAlone(key); }},
        {"bmp_rle8_runs", "bmp", Panels, Distinct, [](int) { return BmpFiles::BmpOfShortRuns(QSize(8192, 8000), 6); }},
        {"hostile_bmp_empty_jumps", "bmp", All, Links,
         [](int) { return BmpFiles::BmpOfEmptyJumps(QSize(8192, 8192), 15'000'000); }},
        {"header_only", "img", All, Distinct,
         [](int key) {
             using namespace HeaderOnlyPictures;
             return HeaderOnly(TKind(key % kKinds), 8192, key);
         }},
    };
    return cases;
}

// The case's layout and pictures, made at their first use; null (the benchmark skipped) when they
// could not be.
const TPictureLayout* MadeLayout(benchmark::State& state, const char* name) {
    static std::map<std::string, std::unique_ptr<TPictureLayout>> made;
    const auto& cases = PictureCases();
    const auto pictureCase = std::find_if(cases.begin(), cases.end(), [name](const TPictureCase& c) {
        return std::string(c.name) == name;
    });
    std::unique_ptr<TPictureLayout>& layout = made[name];
    if (!layout && pictureCase != cases.end())
        layout = std::make_unique<TPictureLayout>(QString::fromLatin1(pictureCase->name),
                                                  QString::fromLatin1(pictureCase->extension), pictureCase->named,
                                                  pictureCase->files, pictureCase->geometry, pictureCase->make);
    if (!layout || !layout->Error().empty()) {
        state.SkipWithError(layout ? layout->Error().c_str() : "no such picture case");
        return nullptr;
    }
    return layout.get();
}

QString Repaint() { return Line({QStringLiteral("repaint")}); }

QString LoadLayoutPictures(const TPictureLayout& layout) {
    return Line({QStringLiteral("load-layout-pictures"), QFileInfo(layout.Layout()).fileName()});
}

void LayoutLoadPictures(benchmark::State& state, const TPictureCase* pictureCase) {
    const TPictureLayout* layout = MadeLayout(state, pictureCase->name);
    if (!layout)
        return;
    RunScript(state, {OpenEditor(), LoadLayoutPictures(*layout), Repaint()}, layout->Files(),
              {{1, "layout_load_menu_ms"},
               {2, "layout_load_pictures_ms"},
               {3, "layout_load_answer_ms"},
               {4, "layout_load_refused"},
               {5, "pictures_held_mib"},
               {6, "layout_paint_ms"}},
              "layout_load_pictures_peak_mib");
    state.counters["picture_file_kb"] = double(layout->AverageBytes()) / 1024;
}

// The steps a picture load reports (load-layout-pictures: the load, the pictures shown, the
// answer, the refused count, what is held).
constexpr std::size_t kLoadSteps = 5;

void PickOverPhotos(benchmark::State& state) {
    const TPictureLayout* photos = MadeLayout(state, "large_photos_full_hd");
    const TPictureLayout* progressive = photos ? MadeLayout(state, "distinct_progressive_444") : nullptr;
    if (!progressive)
        return;
    const QString picked = QStringLiteral("pick444.jpg");
    std::vector<TPlacedFile> files = photos->Files();
    files.push_back({progressive->Files().at(1).from, QStringLiteral("Layout/") + picked});
    constexpr std::size_t pick = 1 + kLoadSteps;
    RunScript(state,
              {OpenEditor(), LoadLayoutPictures(*photos), Line({QStringLiteral("pick-window-picture"), picked}),
               Line({QStringLiteral("change-window-placement"), QStringLiteral("1")})},
              files, {{pick, "pick_ms"}, {pick + 1, "pick_refused"}, {pick + 2, "placement_ms"}}, "pictures_peak_mib");
}

// The layout of the case `second` loaded over that of `first`: the counters of the second load.
void LoadOver(benchmark::State& state, const char* first, const char* second, bool rest) {
    const TPictureLayout* under = MadeLayout(state, first);
    const TPictureLayout* over = under ? MadeLayout(state, second) : nullptr;
    if (!over)
        return;
    std::vector<TPlacedFile> files = under->Files();
    files.insert(files.end(), over->Files().begin(), over->Files().end());
    constexpr std::size_t load = 1 + kLoadSteps;
    RunScript(state, {OpenEditor(), LoadLayoutPictures(*under), LoadLayoutPictures(*over)}, files,
              {{load + 1, "layout_load_pictures_ms"}, {load + 3, "layout_load_refused"}, {load + 4, "pictures_held_mib"}},
              "pictures_peak_mib", rest ? "rest_mib" : nullptr);
}

// `layout` with the six masks and the six backgrounds shown, stacked, each 1860 x 1040 with its
// drop shadow on, in a client area of 1880 x 1060 (room for the shadows); the scene picture hidden.
QByteArray ShadowedPanels(const QByteArray& layout) {
    const auto set = [](const QString& text, const QString& sections, const QString& key, const QString& value) {
        return SetLayoutValues(text, QStringLiteral("(?:%1) Name=\"%2").arg(sections, key), value);
    };
    const QString panels = QStringLiteral("LayerObjectMask_ObjectMask\\d|BackGround\\d");
    QString text = QString::fromUtf8(layout);
    text = set(text, QStringLiteral("WindowClient"), QStringLiteral("ClientAreaWidth"), QStringLiteral("1880"));
    text = set(text, QStringLiteral("WindowClient"), QStringLiteral("ClientAreaHeight"), QStringLiteral("1060"));
    text = set(text, panels, QStringLiteral("AreaWidth"), QStringLiteral("1860"));
    text = set(text, panels, QStringLiteral("AreaHeight"), QStringLiteral("1040"));
    text = set(text, panels, QStringLiteral("ShowBackGround"), QStringLiteral("True"));
    text = set(text, panels, QStringLiteral("UseShadowEffect"), QStringLiteral("True"));
    text = set(text, QStringLiteral("LayerScenePicture_BaseFrame"), QStringLiteral("ShowScenePicture"),
               QStringLiteral("False"));
    return text.toUtf8();
}

// The shadowed panels without pictures, or with the large_photos_full_hd photos on them.
void LayoutLoadShadowedPanels(benchmark::State& state, bool photos) {
    const TPictureLayout* photoLayout = photos ? MadeLayout(state, "large_photos_full_hd") : nullptr;
    if (photos && !photoLayout)
        return;
    static QTemporaryDir dir;
    QFile base(photos ? photoLayout->Layout() : kDefaultLayout);
    const QString layout = dir.filePath(photos ? QStringLiteral("shadowed_panels_photos.RWKT_Layout")
                                               : QStringLiteral("shadowed_panels.RWKT_Layout"));
    QFile out(layout);
    if (!dir.isValid() || !base.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly) ||
        out.write(ShadowedPanels(base.readAll())) < 0 || !out.flush()) {
        state.SkipWithError("the shadowed panels' layout could not be written");
        return;
    }
    // The photos' layout goes first; its pictures follow.
    std::vector<TPlacedFile> files = {LayoutFile(layout)};
    if (photos)
        files.insert(files.end(), photoLayout->Files().begin() + 1, photoLayout->Files().end());
    RunScript(state,
              {OpenEditor(), Line({QStringLiteral("load-layout-pictures"), QFileInfo(layout).fileName()}), Repaint()},
              files,
              {{1, "layout_load_menu_ms"},
               {2, "layout_load_pictures_ms"},
               {3, "layout_load_answer_ms"},
               {6, "layout_paint_ms"}},
              "layout_load_pictures_peak_mib");
}

void LayoutLoadPlay(benchmark::State& state) {
    BenchFullPlayFiles::TOpenFullPlay play;
    if (!BenchFullPlayFiles::OpenFullPlay(state, &play))
        return;
    play.files.push_back(LayoutFile(kDefaultLayout));
    RunScript(state, {play.line, OpenEditor(), LoadLayout(kDefaultLayout)}, play.files, {{2, "layout_load_play_ms"}});
}

void LayoutSave(benchmark::State& state) {
    RunScript(state, {OpenEditor(), Line({QStringLiteral("save-layout"), QStringLiteral("BenchSaved.RWKT_Layout")})},
              {}, {{1, "layout_save_ms"}});
}

// Each run starts a fresh program: three runs a case.
template <typename... Args> void Register(const char* name, Args&&... args) {
    benchmark::RegisterBenchmark(name, std::forward<Args>(args)...)->Unit(benchmark::kMillisecond)->Iterations(3);
}
} // namespace

int main(int argc, char** argv) {
    // The program this process builds to save the full play draws offscreen; the program the
    // benchmark starts picks its own platform (see BenchProgramRun.h).
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Register("BM_Program_EditorOpen", EditorOpen);
    Register("BM_Program_LayoutLoad/default", LayoutLoad, &DefaultLayoutFile, "layout_load_ms");
    Register("BM_Program_LayoutLoad/extreme", LayoutLoad, &ExtremeLayoutFile, "layout_load_extreme_ms");
    for (const TPictureCase& c : PictureCases())
        Register((std::string("BM_Program_LayoutLoad/") + c.name).c_str(), LayoutLoadPictures, &c);
    Register("BM_Program_LayoutLoad/shadowed_panels", LayoutLoadShadowedPanels, false);
    Register("BM_Program_LayoutLoad/shadowed_panels_photos", LayoutLoadShadowedPanels, true);
    Register("BM_Program_PicturesHeld/pick_444_over_photos", PickOverPhotos);
    Register("BM_Program_PicturesHeld/load_444_over_photos", LoadOver, "large_photos_full_hd", "distinct_progressive_444",
             false);
    Register("BM_Program_PicturesHeld/window_444_over_thirteen_photos", LoadOver, "thirteen_photos",
             "window_444_twelve_photos", false);
    Register("BM_Program_PicturesHeld/two_heavy_loads", LoadOver, "distinct_progressive_444", "window_444_twelve_photos",
             true);
    Register("BM_Program_LayoutLoadPlay", LayoutLoadPlay);
    Register("BM_Program_LayoutSave", LayoutSave);
    return RunRegisteredBenchmarks(argc, argv);
}
