// The JPEG decoder of layout pictures: it shows what Qt's reader showed (the EXIF turn applied),
// whole, at the library's reduced scales or just a part, and keeps its work within what the file's
// header says whatever the file holds. The files are made here with libjpeg's compressor.
#include "pictures/JpegPicture.h"
#include "tests/support/JpegSegments.h"

#include <QBuffer>
#include <QImageReader>
#include <QTest>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

#include <jpeglib.h>

namespace test_jpeg_picture {

using namespace JpegSegments;

// How a fixture is written.
struct TEncoding {
    enum class TColours { Colour, Grey, Cmyk };
    TColours colours = TColours::Colour;
    int lumaH = 2, lumaV = 2; // the luma's sampling factors: 4:2:0 by default
    bool progressive = false; // libjpeg's own progressive script
    std::vector<jpeg_scan_info> script;
    int restartInterval = 0; // MCUs
    bool arithmetic = false; // arithmetic coding in place of Huffman's
    bool ycck = false;       // CMYK stored as YCCK
    QByteArray app1;         // written after the header when set
    int quality = 90;
};

// What the plain compressing function works on; errors jump back to it.
struct TCompressJob {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    std::jmp_buf jump;
    const TEncoding* encoding;
    int width, height, components;
    J_COLOR_SPACE space;
    unsigned char* const* rows;
    unsigned char* out;
    unsigned long outSize;
};

[[noreturn]] void JumpBack(j_common_ptr cinfo) { std::longjmp(*static_cast<std::jmp_buf*>(cinfo->client_data), 1); }
void Quiet(j_common_ptr, int) {}

bool Compress(TCompressJob& job) {
    if (setjmp(job.jump))
        return false;
    jpeg_compress_struct& c = job.cinfo;
    jpeg_mem_dest(&c, &job.out, &job.outSize);
    c.image_width = JDIMENSION(job.width);
    c.image_height = JDIMENSION(job.height);
    c.input_components = job.components;
    c.in_color_space = job.space;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, job.encoding->quality, TRUE);
    if (job.encoding->colours == TEncoding::TColours::Colour) {
        c.comp_info[0].h_samp_factor = job.encoding->lumaH;
        c.comp_info[0].v_samp_factor = job.encoding->lumaV;
    }
    if (job.encoding->progressive)
        jpeg_simple_progression(&c);
    if (!job.encoding->script.empty()) {
        c.scan_info = job.encoding->script.data();
        c.num_scans = int(job.encoding->script.size());
    }
    c.restart_interval = unsigned(job.encoding->restartInterval);
    c.arith_code = job.encoding->arithmetic ? TRUE : FALSE;
    if (job.encoding->ycck)
        jpeg_set_colorspace(&c, JCS_YCCK);
    jpeg_start_compress(&c, TRUE);
    if (!job.encoding->app1.isEmpty())
        jpeg_write_marker(&c, JPEG_APP0 + 1, reinterpret_cast<const JOCTET*>(job.encoding->app1.constData()),
                          unsigned(job.encoding->app1.size()));
    while (c.next_scanline < c.image_height) {
        JSAMPROW row = job.rows[c.next_scanline];
        jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    return true;
}

QByteArray Encode(const QImage& picture, const TEncoding& encoding = {}) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    const int w = rgb.width(), h = rgb.height();
    std::vector<unsigned char> samples;
    TCompressJob job{};
    job.encoding = &encoding;
    job.width = w;
    job.height = h;
    switch (encoding.colours) {
    case TEncoding::TColours::Grey:
        job.components = 1;
        job.space = JCS_GRAYSCALE;
        break;
    case TEncoding::TColours::Cmyk:
        job.components = 4;
        job.space = JCS_CMYK;
        break;
    case TEncoding::TColours::Colour:
        job.components = 4;
        job.space = JCS_EXT_BGRX;
        break;
    }
    samples.resize(size_t(w) * h * job.components);
    for (int y = 0; y < h; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        unsigned char* out = samples.data() + size_t(y) * w * job.components;
        for (int x = 0; x < w; ++x) {
            const QRgb p = in[x];
            switch (encoding.colours) {
            case TEncoding::TColours::Grey: *out++ = uchar(qGray(p)); break;
            case TEncoding::TColours::Cmyk: // as Adobe writes them: inverted, the black varying
                *out++ = uchar(qRed(p));
                *out++ = uchar(qGreen(p));
                *out++ = uchar(qBlue(p));
                *out++ = uchar(200 + (x + y) % 56);
                break;
            case TEncoding::TColours::Colour:
                *out++ = uchar(qBlue(p));
                *out++ = uchar(qGreen(p));
                *out++ = uchar(qRed(p));
                *out++ = 0xFF;
                break;
            }
        }
    }
    std::vector<unsigned char*> rows(static_cast<size_t>(h));
    for (int y = 0; y < h; ++y)
        rows[size_t(y)] = samples.data() + size_t(y) * w * job.components;
    job.rows = rows.data();
    job.cinfo.err = jpeg_std_error(&job.err);
    job.err.error_exit = JumpBack;
    job.cinfo.client_data = &job.jump;
    jpeg_create_compress(&job.cinfo);
    const bool done = Compress(job);
    jpeg_destroy_compress(&job.cinfo);
    QByteArray bytes;
    if (done)
        bytes = QByteArray(reinterpret_cast<const char*>(job.out), qsizetype(job.outSize));
    std::free(job.out);
    return bytes;
}

// The plain libjpeg decode of a file at scale M/8, stored orientation, as the reference.
struct TDecompressJob {
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr err;
    std::jmp_buf jump;
    const QByteArray* bytes;
    int scale;
    unsigned char* out;
    int width, height;
};

bool Decompress(TDecompressJob& job) {
    if (setjmp(job.jump))
        return false;
    jpeg_decompress_struct& d = job.cinfo;
    jpeg_mem_src(&d, reinterpret_cast<const unsigned char*>(job.bytes->constData()), job.bytes->size());
    jpeg_read_header(&d, TRUE);
    d.scale_num = unsigned(job.scale);
    d.scale_denom = 8;
    d.out_color_space = JCS_EXT_BGRX;
    jpeg_start_decompress(&d);
    job.width = int(d.output_width);
    job.height = int(d.output_height);
    job.out = static_cast<unsigned char*>(std::malloc(size_t(job.width) * job.height * 4));
    while (d.output_scanline < d.output_height) {
        JSAMPROW row = job.out + size_t(d.output_scanline) * job.width * 4;
        jpeg_read_scanlines(&d, &row, 1);
    }
    jpeg_finish_decompress(&d);
    return true;
}

QImage LibraryDecode(const QByteArray& bytes, int scale) {
    TDecompressJob job{};
    job.bytes = &bytes;
    job.scale = scale;
    job.cinfo.err = jpeg_std_error(&job.err);
    job.err.error_exit = JumpBack;
    job.err.emit_message = Quiet;
    job.cinfo.client_data = &job.jump;
    jpeg_create_decompress(&job.cinfo);
    const bool done = Decompress(job);
    jpeg_destroy_decompress(&job.cinfo);
    QImage image;
    if (done) {
        image = QImage(job.width, job.height, QImage::Format_RGB32);
        for (int y = 0; y < job.height; ++y) {
            const unsigned char* in = job.out + size_t(y) * job.width * 4;
            auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < job.width; ++x)
                out[x] = qRgb(in[4 * x + 2], in[4 * x + 1], in[4 * x]);
        }
    }
    std::free(job.out);
    return image;
}

// What Qt's reader showed: the EXIF turn applied.
QImage QtShows(const QByteArray& bytes, const QSize& scaledTo = {}) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    reader.setAutoTransform(true);
    if (scaledTo.isValid())
        reader.setScaledSize(scaledTo);
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

// Gradients that tell every turn and mirror apart, and hard edges where the decoders' rounding
// shows.
QImage Scene(int width = 203, int height = 149) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            int r = x * 255 / width, g = y * 255 / height, b = 128 + int(90 * std::sin((x + 2 * y) / 17.0));
            if (x > width / 5 && x < width / 3 && y > height / 4 && y < height / 2)
                r = 250, g = 30, b = 20;
            if ((x - width * 2 / 3) * (x - width * 2 / 3) + (y - height * 2 / 3) * (y - height * 2 / 3) < 400)
                r = 20, g = 40, b = 230;
            line[x] = qRgb(r, g, b);
        }
    }
    return image;
}

TEncoding Turned(int orientation, TEncoding encoding = {}) {
    encoding.app1 = Orientation(orientation);
    return encoding;
}

// The file with its frame header claiming another size.
QByteArray Claiming(QByteArray bytes, int width, int height) {
    const QList<qsizetype> frames = MarkersOf(bytes, 0xC0) + MarkersOf(bytes, 0xC2);
    if (frames.isEmpty())
        return {};
    const qsizetype sof = frames.first();
    bytes[sof + 5] = char(height >> 8);
    bytes[sof + 6] = char(height & 0xFF);
    bytes[sof + 7] = char(width >> 8);
    bytes[sof + 8] = char(width & 0xFF);
    return bytes;
}

// The file cut right after its first scan's header: a frame and no data.
QByteArray HeaderOnly(const QByteArray& bytes) {
    const QList<qsizetype> scans = MarkersOf(bytes, 0xDA);
    return scans.isEmpty() ? QByteArray() : bytes.left(EndOfSegment(bytes, scans.first()));
}

jpeg_scan_info Scan(std::initializer_list<int> components, int ss, int se, int ah, int al) {
    jpeg_scan_info scan{};
    for (int c : components)
        scan.component_index[scan.comps_in_scan++] = c;
    scan.Ss = ss;
    scan.Se = se;
    scan.Ah = ah;
    scan.Al = al;
    return scan;
}

// A progressive script of many small bands and successive approximation, each component on its own:
// the coefficients of each reduced scale come complete at a different scan.
std::vector<jpeg_scan_info> FineScript(int components) {
    std::vector<jpeg_scan_info> script;
    script.push_back(components == 1 ? Scan({0}, 0, 0, 0, 1) : Scan({0, 1, 2}, 0, 0, 0, 1));
    for (int c = 0; c < components; ++c) {
        script.push_back(Scan({c}, 1, 2, 0, 1));
        script.push_back(Scan({c}, 3, 9, 0, 2));
        script.push_back(Scan({c}, 10, 63, 0, 1));
    }
    script.push_back(components == 1 ? Scan({0}, 0, 0, 1, 0) : Scan({0, 1, 2}, 0, 0, 1, 0));
    for (int c = 0; c < components; ++c) {
        script.push_back(Scan({c}, 1, 2, 1, 0));
        script.push_back(Scan({c}, 3, 9, 2, 1));
        script.push_back(Scan({c}, 3, 9, 1, 0));
        script.push_back(Scan({c}, 10, 63, 1, 0));
    }
    return script;
}

// Where the data of a file's first scan starts.
qsizetype ScanData(const QByteArray& bytes) { return EndOfSegment(bytes, MarkersOf(bytes, 0xDA).first()); }

// A place `share` of the way into the data of a file of one scan that parts no marker from its
// code, nor a stuffed byte from its FF.
qsizetype IntoTheScan(const QByteArray& bytes, double share) {
    const qsizetype start = ScanData(bytes);
    qsizetype at = start + qsizetype(double(bytes.size() - 2 - start) * share);
    while (uchar(bytes[at - 1]) == 0xFF)
        ++at;
    return at;
}

// Where the restart markers of a file of one scan lie.
QList<qsizetype> RestartMarkers(const QByteArray& bytes) {
    QList<qsizetype> found;
    for (qsizetype i = ScanData(bytes); i + 1 < bytes.size(); ++i)
        if (uchar(bytes[i]) == 0xFF && uchar(bytes[i + 1]) >= 0xD0 && uchar(bytes[i + 1]) <= 0xD7)
            found.append(i);
    return found;
}

QByteArray Inserted(const QByteArray& bytes, qsizetype at, const char* what) {
    return bytes.left(at) + what + bytes.mid(at);
}

TDecodeResult Decode(const QByteArray& bytes, const TDecodeAsk& ask = {}) {
    bool more = false;
    const TPictureHeader header = ReadJpegHeader(bytes, &more);
    if (header.Status != TPictureFileStatus::Loaded)
        return {};
    return DecodeJpeg(bytes, header, ask);
}

TDecodeAsk ScaledTo(const QSize& size) {
    TDecodeAsk ask;
    ask.scaledTo = size;
    return ask;
}

TDecodeAsk PartOf(const QRect& part) {
    TDecodeAsk ask;
    ask.part = part;
    return ask;
}

// The largest difference of a channel between two pictures of the same size.
int MostDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return 255;
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    int most = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            for (int shift : {0, 8, 16})
                most = std::max(most, std::abs(int((p[col] >> shift) & 0xFF) - int((q[col] >> shift) & 0xFF)));
    }
    return most;
}

// The largest difference of a channel's mean over squares of 24 pixels of the picture at its own
// size (three blocks a side) between `reduced`, the picture at the library's scale M/8 (where such
// a square is 3M pixels a side), and `whole`. Squares that the pictures' edges cut are left out.
int MostCellDifference(const QImage& reduced, int scale, const QImage& whole) {
    const auto mean = [](const QImage& image, int x0, int y0, int side, int channel) {
        double sum = 0;
        for (int y = y0; y < y0 + side; ++y)
            for (int x = x0; x < x0 + side; ++x)
                sum += (image.pixel(x, y) >> (8 * channel)) & 0xFF;
        return sum / (double(side) * side);
    };
    constexpr int kSide = 24;
    const int small = 3 * scale;
    double most = 0;
    for (int cy = 0; (cy + 1) * kSide <= whole.height() && (cy + 1) * small <= reduced.height(); ++cy)
        for (int cx = 0; (cx + 1) * kSide <= whole.width() && (cx + 1) * small <= reduced.width(); ++cx)
            for (int channel = 0; channel < 3; ++channel)
                most = std::max(most, std::abs(mean(reduced, cx * small, cy * small, small, channel) -
                                               mean(whole, cx * kSide, cy * kSide, kSide, channel)));
    return int(std::ceil(most));
}

QByteArray Flat(int side, const TEncoding& encoding) {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(qRgb(90, 140, 60));
    return Encode(image, encoding);
}

class TestJpegPicture : public QObject {
    Q_OBJECT

private slots:
    void readsHeaders_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("status");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("more");
        const int loaded = int(TPictureFileStatus::Loaded), undecodable = int(TPictureFileStatus::Undecodable);
        const QByteArray plain = Encode(Scene());
        QTest::newRow("4:2:0") << plain << loaded << QSize(203, 149) << false;
        QTest::newRow("turned a quarter") << Encode(Scene(), Turned(6)) << loaded << QSize(149, 203) << false;
        QTest::newRow("turned upside down") << Encode(Scene(), Turned(3)) << loaded << QSize(203, 149) << false;
        TEncoding grey;
        grey.colours = TEncoding::TColours::Grey;
        QTest::newRow("grey") << Encode(Scene(), grey) << loaded << QSize(203, 149) << false;
        TEncoding cmyk;
        cmyk.colours = TEncoding::TColours::Cmyk;
        QTest::newRow("CMYK") << Encode(Scene(), cmyk) << loaded << QSize(203, 149) << false;
        TEncoding progressive;
        progressive.progressive = true;
        QTest::newRow("progressive") << Encode(Scene(), progressive) << loaded << QSize(203, 149) << false;
        QTest::newRow("the largest sides") << Claiming(plain, 8192, 8192) << loaded << QSize(8192, 8192) << false;
        QTest::newRow("a side too long") << Claiming(plain, 8193, 16) << int(TPictureFileStatus::TooManyPixels)
                                         << QSize() << false;
        QTest::newRow("a side past the library's limit")
            << Claiming(plain, 65535, 16) << int(TPictureFileStatus::TooManyPixels) << QSize() << false;
        QTest::newRow("no width") << Claiming(plain, 0, 16) << undecodable << QSize() << false;
        QTest::newRow("no height") << Claiming(plain, 16, 0) << undecodable << QSize() << false;
        QTest::newRow("start and end, no frame")
            << QByteArray::fromBase64("/9j/2Q==") << undecodable << QSize() << false;
        QTest::newRow("no bytes") << QByteArray() << undecodable << QSize() << false;
        QTest::newRow("not a JPEG") << QByteArray("GIF89a\x01\x00\x01\x00", 10) << undecodable << QSize() << false;
        QTest::newRow("tables, no frame")
            << QByteArray(plain).left(MarkersOf(plain, 0xC0).first()) + "\xFF\xD9" << undecodable << QSize() << false;
        QTest::newRow("cut in the frame header")
            << plain.left(MarkersOf(plain, 0xC0).first() + 9) << undecodable << QSize() << true;
        QTest::newRow("cut before the first scan")
            << plain.left(MarkersOf(plain, 0xDA).first()) << undecodable << QSize() << true;
        QTest::newRow("only the start") << QByteArray("\xFF\xD8", 2) << undecodable << QSize() << true;
        // Sixty kilobytes of other segments five times over before the frame: it lies past the
        // first 256 KB that the header is read from.
        QByteArray padded = plain.left(2);
        for (int i = 0; i < 5; ++i)
            padded += QByteArray("\xFF\xE2\xEA\x62", 4) + QByteArray(60000, 'x');
        padded += plain.mid(2);
        QTest::newRow("a frame past the first bytes") << padded.left(256 * 1024) << undecodable << QSize() << true;
        QTest::newRow("a frame past the first bytes, whole") << padded << loaded << QSize(203, 149) << false;
    }
    void readsHeaders() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, status);
        QFETCH(QSize, size);
        QFETCH(bool, more);
        bool asked = !more;
        const TPictureHeader header = ReadJpegHeader(bytes, &asked);
        QCOMPARE(int(header.Status), status);
        QCOMPARE(asked, more);
        if (header.Status == TPictureFileStatus::Loaded) {
            QCOMPARE(header.Format, TPictureFormat::Jpeg);
            QCOMPARE(header.Size, size);
            QVERIFY(header.WorkBytes > 0);
        }
    }

    // Every prefix of a file: the header asks for more until the first scan's header is in, and
    // reads the same from there on.
    void readsEveryCutOfAHeader() {
        TEncoding encoding = Turned(8);
        encoding.restartInterval = 4;
        const QByteArray bytes = Encode(Scene(40, 30), encoding);
        const qsizetype headerEnd = EndOfSegment(bytes, MarkersOf(bytes, 0xDA).first());
        for (qsizetype length = 0; length <= bytes.size(); ++length) {
            bool more = false;
            const TPictureHeader header = ReadJpegHeader(bytes.left(length), &more);
            if (length < headerEnd) {
                QCOMPARE(header.Status, TPictureFileStatus::Undecodable);
                QCOMPARE(more, length >= 2);
            } else {
                QCOMPARE(header.Status, TPictureFileStatus::Loaded);
                QCOMPARE(header.Size, QSize(30, 40));
                QVERIFY(!more);
            }
        }
    }

    void readsTheExifTurn_data() {
        QTest::addColumn<QByteArray>("app1");
        QTest::addColumn<int>("orientation");
        for (int o = 1; o <= 8; ++o) {
            QTest::addRow("%d, little-endian", o) << Orientation(o) << o;
            QTest::addRow("%d, big-endian", o) << Orientation(o, true) << o;
        }
        QTest::newRow("0") << Orientation(0) << 1;
        QTest::newRow("9") << Orientation(9) << 1;
        QTest::newRow("a long, not a short") << Exif(false, {{0x0112, 4, 1, 6}}) << 1;
        QTest::newRow("no value") << Exif(false, {{0x0112, 3, 0, 6}}) << 1;
        QTest::newRow("the directory beyond the segment") << Exif(false, {{0x0112, 3, 1, 6}}, 4000) << 1;
        QTest::newRow("the directory inside the header") << Exif(false, {{0x0112, 3, 1, 6}}, 2) << 1;
        QByteArray cut = Orientation(6);
        QTest::newRow("cut inside its entry") << cut.left(cut.size() - 8) << 1;
        QByteArray many = Exif(true, {{0x010F, 2, 1, 0}});
        many[6 + 8] = char(0xFF); // 65,000 entries claimed, one there
        QTest::newRow("more entries than the segment holds") << many << 1;
        QByteArray order = Orientation(6);
        order[6] = 'X';
        QTest::newRow("no byte order") << order << 1;
        QByteArray magic = Orientation(6);
        magic[8] = 43;
        QTest::newRow("not TIFF") << magic << 1;
        QTest::newRow("not EXIF") << QByteArray("http://ns.adobe.com/xap/1.0/\0<x/>", 34) << 1;
        QTest::newRow("only the EXIF name") << QByteArray("Exif\0\0", 6) << 1;
    }
    void readsTheExifTurn() {
        QFETCH(QByteArray, app1);
        QFETCH(int, orientation);
        TEncoding encoding;
        encoding.app1 = app1;
        const QByteArray bytes = Encode(Scene(48, 32), encoding);
        const TPictureHeader header = ReadJpegHeader(bytes, nullptr);
        QCOMPARE(header.Status, TPictureFileStatus::Loaded);
        QCOMPARE(header.Size, orientation >= 5 ? QSize(32, 48) : QSize(48, 32));
        // Shown as Qt shows the file turned so.
        const TDecodeResult decoded = DecodeJpeg(bytes, header, {});
        QCOMPARE(decoded.Status, TPictureFileStatus::Loaded);
        QCOMPARE(decoded.Image, QtShows(Encode(Scene(48, 32), Turned(orientation))));
    }

    // Behind a quarter megabyte of comments, the EXIF segment's bytes lie across the file's first
    // and second quarter megabyte, its turn read wherever they part: the decoder hands the file
    // to the library in pieces.
    void readsTheExifTurnAcrossAQuarterMegabyte() {
        const QByteArray plain = Encode(Scene(48, 32), Turned(6));
        const QList<qsizetype> app1 = JpegSegments::MarkersOf(plain, 0xE1);
        QCOMPARE(app1.size(), 1);
        const qsizetype segment = JpegSegments::EndOfSegment(plain, app1[0]) - app1[0];
        const QImage shown = QtShows(plain);
        constexpr qsizetype kQuarter = 256 * 1024;
        for (qsizetype into = 0; into <= segment; into += 4) {
            const QByteArray bytes = JpegSegments::WithEmptyComments(plain, kQuarter - app1[0] - segment + into);
            const TPictureHeader header = ReadJpegHeader(bytes, nullptr);
            QCOMPARE(header.Size, QSize(32, 48));
            QCOMPARE(DecodeJpeg(bytes, header, {}).Image, shown);
        }
    }

    void decodesAsQtShows_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("tolerance");
        const QImage scene = Scene();
        QTest::newRow("4:2:0") << Encode(scene) << 0;
        TEncoding full;
        full.lumaH = full.lumaV = 1;
        QTest::newRow("4:4:4") << Encode(scene, full) << 0;
        TEncoding wide;
        wide.lumaV = 1;
        QTest::newRow("4:2:2") << Encode(scene, wide) << 0;
        TEncoding grey;
        grey.colours = TEncoding::TColours::Grey;
        QTest::newRow("grey") << Encode(scene, grey) << 0;
        TEncoding cmyk;
        cmyk.colours = TEncoding::TColours::Cmyk;
        QTest::newRow("CMYK") << Encode(scene, cmyk) << 1;
        TEncoding progressive;
        progressive.progressive = true;
        QTest::newRow("progressive") << Encode(scene, progressive) << 0;
        progressive.lumaH = progressive.lumaV = 1;
        QTest::newRow("progressive 4:4:4") << Encode(scene, progressive) << 0;
        TEncoding fine;
        fine.lumaH = fine.lumaV = 1;
        fine.script = FineScript(3);
        QTest::newRow("progressive, many scans") << Encode(scene, fine) << 0;
        cmyk.ycck = true;
        QTest::newRow("YCCK") << Encode(scene, cmyk) << 1;
        TEncoding apart;
        apart.script = {Scan({0}, 0, 63, 0, 0), Scan({1}, 0, 63, 0, 0), Scan({2}, 0, 63, 0, 0)};
        QTest::newRow("a scan a component") << Encode(scene, apart) << 0;
        TEncoding arithmetic;
        arithmetic.arithmetic = true;
        QTest::newRow("arithmetic coding") << Encode(scene, arithmetic) << 0;
        arithmetic.progressive = true;
        QTest::newRow("arithmetic coding, progressive") << Encode(scene, arithmetic) << 0;
        TEncoding restarts;
        restarts.restartInterval = 3;
        QTest::newRow("restart markers") << Encode(scene, restarts) << 0;
        QTest::newRow("restart markers, progressive") << Encode(scene, [] {
            TEncoding e;
            e.progressive = true;
            e.restartInterval = 2;
            return e;
        }()) << 0;
        for (int o = 1; o <= 8; ++o)
            QTest::addRow("turned %d", o) << Encode(scene, Turned(o)) << 0;
        // A quarter turn goes in tiles of 64 columns by the 16 rows read at a time: two tiles and a
        // part of one, five batches of rows and a part of one.
        for (int o = 5; o <= 8; ++o)
            QTest::addRow("turned %d, tiles and parts of tiles", o) << Encode(Scene(150, 83), Turned(o)) << 0;
        QTest::newRow("turned, progressive") << Encode(scene, Turned(7, progressive)) << 0;
        QTest::newRow("a picture of one pixel") << Encode(Scene(1, 1)) << 0;
        QTest::newRow("a row") << Encode(Scene(97, 1), Turned(6)) << 0;
    }
    void decodesAsQtShows() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, tolerance);
        const QImage qts = QtShows(bytes);
        QVERIFY(!qts.isNull());
        const TDecodeResult decoded = Decode(bytes);
        QCOMPARE(decoded.Status, TPictureFileStatus::Loaded);
        QVERIFY(!decoded.Stopped);
        QCOMPARE(decoded.Image.format(), QImage::Format_RGB32);
        QCOMPARE(decoded.Image.size(), qts.size());
        const int most = MostDifference(decoded.Image, qts);
        QVERIFY2(most <= tolerance, QByteArray::number(most));
    }

    void scalesAsQtShows_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("asked");
        QTest::addColumn<QSize>("given");
        QTest::addColumn<int>("scale"); // the library's M/8
        QTest::addColumn<bool>("upright");
        const QByteArray plain = Encode(Scene());
        // 203 x 149 at M/8: 26 x 19, 51 x 38, 77 x 56, 102 x 75, 127 x 94, 153 x 112, 178 x 131.
        QTest::newRow("an eighth") << plain << QSize(26, 19) << QSize(26, 19) << 1 << true;
        QTest::newRow("an eighth, smaller still") << plain << QSize(5, 3) << QSize(26, 19) << 1 << true;
        QTest::newRow("a pixel past an eighth") << plain << QSize(27, 19) << QSize(51, 38) << 2 << true;
        QTest::newRow("three eighths") << plain << QSize(60, 56) << QSize(77, 56) << 3 << true;
        QTest::newRow("a half") << plain << QSize(100, 75) << QSize(102, 75) << 4 << true;
        QTest::newRow("five eighths") << plain << QSize(127, 94) << QSize(127, 94) << 5 << true;
        QTest::newRow("six eighths") << plain << QSize(150, 94) << QSize(153, 112) << 6 << true;
        QTest::newRow("seven eighths") << plain << QSize(178, 100) << QSize(178, 131) << 7 << true;
        QTest::newRow("past seven eighths") << plain << QSize(179, 100) << QSize(203, 149) << 8 << true;
        QTest::newRow("never larger") << plain << QSize(1000, 1000) << QSize(203, 149) << 8 << true;
        // Asked as shown: the sides swap with the turn. Sides of whole squares, wherever the turn
        // puts the picture's first corner.
        const QImage square = Scene(192, 144);
        QTest::newRow("turned, an eighth") << Encode(square, Turned(6)) << QSize(18, 24) << QSize(18, 24) << 1 << false;
        QTest::newRow("turned, a quarter") << Encode(square, Turned(5)) << QSize(24, 19) << QSize(36, 48) << 2 << false;
        QTest::newRow("turned, a half") << Encode(square, Turned(8)) << QSize(70, 90) << QSize(72, 96) << 4 << false;
        QTest::newRow("upside down, five eighths")
            << Encode(square, Turned(3)) << QSize(110, 90) << QSize(120, 90) << 5 << false;
        QTest::newRow("mirrored, a quarter")
            << Encode(square, Turned(2)) << QSize(48, 30) << QSize(48, 36) << 2 << false;
        TEncoding progressive;
        progressive.progressive = true;
        QTest::newRow("progressive, an eighth")
            << Encode(Scene(), progressive) << QSize(26, 19) << QSize(26, 19) << 1 << true;
        QTest::newRow("progressive, a half")
            << Encode(Scene(), progressive) << QSize(100, 75) << QSize(102, 75) << 4 << true;
        QTest::newRow("progressive turned, three eighths")
            << Encode(square, Turned(7, progressive)) << QSize(50, 70) << QSize(54, 72) << 3 << false;
        TEncoding grey;
        grey.colours = TEncoding::TColours::Grey;
        QTest::newRow("grey, a quarter") << Encode(Scene(), grey) << QSize(51, 38) << QSize(51, 38) << 2 << true;
        TEncoding cmyk;
        cmyk.colours = TEncoding::TColours::Cmyk;
        QTest::newRow("CMYK, a quarter") << Encode(Scene(), cmyk) << QSize(51, 38) << QSize(51, 38) << 2 << false;
        TEncoding restarts;
        restarts.restartInterval = 5;
        QTest::newRow("restart markers, three eighths")
            << Encode(Scene(), restarts) << QSize(77, 56) << QSize(77, 56) << 3 << true;
    }
    void scalesAsQtShows() {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, asked);
        QFETCH(QSize, given);
        QFETCH(int, scale);
        QFETCH(bool, upright);
        const TDecodeResult decoded = Decode(bytes, ScaledTo(asked));
        QCOMPARE(decoded.Status, TPictureFileStatus::Loaded);
        QCOMPARE(decoded.Image.size(), given);
        // What the library gives at that scale...
        if (upright)
            QCOMPARE(decoded.Image, LibraryDecode(bytes, scale));
        // ... shows what Qt showed at the picture's own size, square by square.
        const int most = MostCellDifference(decoded.Image, scale, QtShows(bytes));
        QVERIFY2(most <= 4, QByteArray::number(most));
    }

    void cutsAsQtShows_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QRect>("part");
        const QImage scene = Scene();
        const QByteArray plain = Encode(scene);
        QTest::newRow("a pixel") << plain << QRect(0, 0, 1, 1);
        QTest::newRow("inside, off the blocks") << plain << QRect(37, 21, 50, 40);
        QTest::newRow("on the blocks") << plain << QRect(32, 16, 64, 48);
        QTest::newRow("the whole") << plain << QRect(0, 0, 203, 149);
        QTest::newRow("all but the first column") << plain << QRect(1, 10, 202, 30);
        QTest::newRow("to the bottom right") << plain << QRect(150, 100, 53, 49);
        QTest::newRow("the last column") << plain << QRect(202, 0, 1, 149);
        QTest::newRow("the last row") << plain << QRect(0, 148, 203, 1);
        QTest::newRow("reaching past the picture") << plain << QRect(190, 140, 50, 50);
        TEncoding full;
        full.lumaH = full.lumaV = 1;
        QTest::newRow("4:4:4") << Encode(scene, full) << QRect(37, 21, 50, 40);
        TEncoding grey;
        grey.colours = TEncoding::TColours::Grey;
        QTest::newRow("grey") << Encode(scene, grey) << QRect(37, 21, 50, 40);
        TEncoding cmyk;
        cmyk.colours = TEncoding::TColours::Cmyk;
        QTest::newRow("CMYK") << Encode(scene, cmyk) << QRect(37, 21, 50, 40);
        TEncoding progressive;
        progressive.progressive = true;
        QTest::newRow("progressive") << Encode(scene, progressive) << QRect(37, 21, 50, 40);
        QTest::newRow("progressive, to the bottom") << Encode(scene, progressive) << QRect(3, 120, 100, 29);
        TEncoding restarts;
        restarts.restartInterval = 2;
        QTest::newRow("restart markers") << Encode(scene, restarts) << QRect(70, 90, 80, 50);
        for (int o = 2; o <= 8; ++o)
            QTest::addRow("turned %d", o) << Encode(scene, Turned(o)) << QRect(11, 23, 45, 60);
        QTest::newRow("turned, progressive") << Encode(scene, Turned(6, progressive)) << QRect(100, 150, 49, 53);
    }
    void cutsAsQtShows() {
        QFETCH(QByteArray, bytes);
        QFETCH(QRect, part);
        const QImage qts = QtShows(bytes);
        const QRect kept = part & qts.rect();
        const TDecodeResult decoded = Decode(bytes, PartOf(part));
        QCOMPARE(decoded.Status, TPictureFileStatus::Loaded);
        QCOMPARE(decoded.Image.size(), kept.size());
        QCOMPARE(decoded.Image, qts.copy(kept));
    }

    void refusesAPartOutsideThePicture() {
        const QByteArray bytes = Encode(Scene(40, 30));
        QCOMPARE(Decode(bytes, PartOf(QRect(40, 0, 10, 10))).Status, TPictureFileStatus::Undecodable);
        QCOMPARE(Decode(bytes, PartOf(QRect(-20, -20, 10, 10))).Status, TPictureFileStatus::Undecodable);
    }

    // A progressive file scaled down is read only until the coefficients its scale shows are
    // complete: what it gives is what the library gives from every scan at that scale.
    void stopsReadingScansWhenItsScaleHasAll_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("scale");
        const QImage scene = Scene();
        TEncoding simple;
        simple.progressive = true;
        TEncoding simpleFull = simple;
        simpleFull.lumaH = simpleFull.lumaV = 1;
        TEncoding fine;
        fine.lumaH = fine.lumaV = 1;
        fine.script = FineScript(3);
        TEncoding fine420 = fine;
        fine420.lumaH = fine420.lumaV = 2;
        TEncoding fineGrey;
        fineGrey.colours = TEncoding::TColours::Grey;
        fineGrey.script = FineScript(1);
        // The higher frequencies first: a scale whose lower ones come last waits for them.
        TEncoding scrambled;
        scrambled.colours = TEncoding::TColours::Grey;
        scrambled.script = {Scan({0}, 0, 0, 0, 0), Scan({0}, 13, 63, 0, 0), Scan({0}, 1, 10, 0, 0),
                            Scan({0}, 11, 12, 0, 0)};
        const struct {
            const char* name;
            QByteArray bytes;
        } files[] = {{"libjpeg's script, 4:2:0", Encode(scene, simple)},
                     {"libjpeg's script, 4:4:4", Encode(scene, simpleFull)},
                     {"small bands, 4:4:4", Encode(scene, fine)},
                     {"small bands, 4:2:0", Encode(scene, fine420)},
                     {"small bands, grey", Encode(scene, fineGrey)},
                     {"the higher bands first, grey", Encode(scene, scrambled)}};
        for (const auto& file : files)
            for (int scale = 1; scale <= 8; ++scale)
                QTest::addRow("%s, %d/8", file.name, scale) << file.bytes << scale;
    }
    void stopsReadingScansWhenItsScaleHasAll() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, scale);
        const QImage library = LibraryDecode(bytes, scale);
        QVERIFY(!library.isNull());
        const TDecodeResult decoded = Decode(bytes, ScaledTo(library.size()));
        QCOMPARE(decoded.Status, TPictureFileStatus::Loaded);
        QCOMPARE(decoded.Image, library);
    }

    // What follows the scans an eighth needs is never read: scans that the library refuses
    // there keep only the larger scales from showing.
    void neverReadsTheScansItsScaleDoesNotShow() {
        TEncoding encoding;
        encoding.lumaH = encoding.lumaV = 1;
        encoding.script = {Scan({0, 1, 2}, 0, 0, 0, 0), Scan({0}, 1, 63, 0, 0), Scan({1}, 1, 63, 0, 0),
                           Scan({2}, 1, 63, 0, 0)};
        const QByteArray bytes = Encode(Scene(), encoding);
        const QList<qsizetype> scans = MarkersOf(bytes, 0xDA);
        QCOMPARE(scans.size(), 4);
        // After the DC scan, a scan whose band runs backwards.
        QByteArray broken = bytes.left(scans[1]);
        broken += QByteArray("\xFF\xDA\x00\x08\x01\x01\x00\x3F\x05\x00", 10);
        broken += QByteArray(64, '\x55') + QByteArray("\xFF\xD9", 2);
        const TDecodeResult eighth = Decode(broken, ScaledTo(QSize(26, 19)));
        QCOMPARE(eighth.Status, TPictureFileStatus::Loaded);
        QCOMPARE(eighth.Image, Decode(bytes, ScaledTo(QSize(26, 19))).Image);
        QCOMPARE(Decode(broken).Status, TPictureFileStatus::Undecodable);
        QCOMPARE(Decode(broken, ScaledTo(QSize(51, 38))).Status, TPictureFileStatus::Undecodable);
    }

    // A file of more scans than any encoder writes is refused after the first few dozen, however
    // many follow; one of a few dozen is read.
    void refusesFilesOfTooManyScans_data() {
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("read");
        QTest::newRow("20,000 scans") << 20000 << false;
        QTest::newRow("70 scans") << 68 << false;
        QTest::newRow("60 scans") << 58 << true;
    }
    void refusesFilesOfTooManyScans() {
        QFETCH(int, copies);
        QFETCH(bool, read);
        // The first coefficient over and over (each time anew, as a first scan may), the last
        // never: the picture at its own size never has all it shows.
        TEncoding encoding;
        encoding.colours = TEncoding::TColours::Grey;
        encoding.script = {Scan({0}, 0, 0, 0, 0), Scan({0}, 1, 1, 0, 0)};
        const QByteArray many = WithScanRepeated(Flat(1024, encoding), 1, copies);
        QVERIFY(!many.isEmpty());
        const TDecodeResult decoded = Decode(many);
        QCOMPARE(decoded.Status == TPictureFileStatus::Loaded, read);
        QVERIFY(!decoded.Stopped);
    }

    // Frames of the largest size with nothing after their first scan's header: the library fills
    // in what is missing, and the work stays that of the frame.
    void readsAFrameWithNoData_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("scaledTo");
        QTest::addColumn<QRect>("part");
        QTest::addColumn<QSize>("given");
        TEncoding baseline;
        const QByteArray plain = HeaderOnly(Claiming(Encode(Scene(16, 16), baseline), 8192, 8192));
        // Grey: the coefficients to zero are some 128 MB, not 192.
        TEncoding progressive;
        progressive.progressive = true;
        progressive.colours = TEncoding::TColours::Grey;
        const QByteArray layered = HeaderOnly(Claiming(Encode(Scene(16, 16), progressive), 8192, 8192));
        QTest::newRow("an eighth") << plain << QSize(1024, 1024) << QRect() << QSize(1024, 1024);
        QTest::newRow("a part at the bottom") << plain << QSize() << QRect(8000, 8100, 64, 64) << QSize(64, 64);
        QTest::newRow("progressive, an eighth") << layered << QSize(1000, 1000) << QRect() << QSize(1024, 1024);
        QTest::newRow("progressive, a part") << layered << QSize() << QRect(4000, 4000, 32, 32) << QSize(32, 32);
    }
    void readsAFrameWithNoData() {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, scaledTo);
        QFETCH(QRect, part);
        QFETCH(QSize, given);
        const TPictureHeader header = ReadJpegHeader(bytes, nullptr);
        QCOMPARE(header.Status, TPictureFileStatus::Loaded);
        QCOMPARE(header.Size, QSize(8192, 8192));
        TDecodeAsk ask;
        ask.scaledTo = scaledTo;
        ask.part = part;
        const TDecodeResult decoded = DecodeJpeg(bytes, header, ask);
        QCOMPARE(decoded.Status, TPictureFileStatus::Loaded);
        QCOMPARE(decoded.Image.size(), given);
        // No coefficients: the middle grey throughout, and the file said to be cut short.
        QCOMPARE(decoded.Image.pixel(given.width() - 1, given.height() - 1), qRgb(128, 128, 128));
        QVERIFY(decoded.Damaged);
    }

    // Whatever follows a good header, the decode ends with a result.
    void endsOnDamagedData_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray plain = Encode(Scene());
        TEncoding progressive;
        progressive.progressive = true;
        const QByteArray layered = Encode(Scene(), progressive);
        std::mt19937 random(7);
        QByteArray noise(200000, Qt::Uninitialized);
        for (char& c : noise)
            c = char(random());
        QTest::newRow("noise after the header") << HeaderOnly(plain) + noise;
        QTest::newRow("noise after a progressive header") << HeaderOnly(layered) + noise;
        QTest::newRow("a larger frame, noise after it") << HeaderOnly(Claiming(plain, 4096, 4096)) + noise;
        QTest::newRow("cut in its data") << plain.left(plain.size() / 2);
        QTest::newRow("progressive, cut in its data") << layered.left(layered.size() / 2);
        QByteArray garbled = plain;
        for (qsizetype i = plain.size() / 3; i < plain.size() / 3 + 200; ++i)
            garbled[i] = char(random());
        QTest::newRow("garbled in its data") << garbled;
        QTest::newRow("all ones after the header")
            << HeaderOnly(Claiming(plain, 2048, 2048)) + QByteArray(100000, '\xFF');
    }
    void endsOnDamagedData() {
        QFETCH(QByteArray, bytes);
        const TPictureHeader header = ReadJpegHeader(bytes, nullptr);
        QCOMPARE(header.Status, TPictureFileStatus::Loaded);
        for (const QSize& scaledTo : {QSize(), QSize(1, 1)}) {
            const TDecodeResult decoded = DecodeJpeg(bytes, header, ScaledTo(scaledTo));
            QVERIFY(!decoded.Stopped);
            if (decoded.Status == TPictureFileStatus::Loaded)
                QVERIFY(!decoded.Image.isNull());
            else
                QVERIFY(decoded.Image.isNull());
        }
    }

    // A truncated file gives what it holds, as Qt's reader did, and says it is cut short.
    void showsWhatACutFileHolds() {
        const QByteArray plain = Encode(Scene());
        const QByteArray cut = plain.left(plain.size() * 2 / 3);
        const TDecodeResult decoded = Decode(cut);
        QCOMPARE(decoded.Status, TPictureFileStatus::Loaded);
        QCOMPARE(decoded.Image, QtShows(cut));
        QVERIFY(decoded.Damaged);
        QVERIFY(!Decode(plain).Damaged);
    }

    // A file is damaged for a decode when the data it needs ends early (in a scan, or before the
    // scans that hold what it shows), or breaks off or turns unreadable on the way: a marker where
    // the scan's data goes on, a restart marker not the one due, a code no table holds, scans that
    // do not follow on from those before. The library goes on past such a place with what it
    // guesses, and the picture is shown as far as that goes.
    // Data that ends early says so; data that is there but wrong (a marker or a code where the
    // scan's data goes on, scans that do not follow on from those before) is told as broken.
    // One that lacks no more than its end marker is whole, and so is a progressive file whose
    // missing scans refine only what the asked scale never shows, and one with stray bytes before a
    // marker, which cameras write and which lose no pixel.
    void saysWhenDataThePictureNeedsIsLost_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("scaledTo");
        QTest::addColumn<bool>("damaged");
        QTest::addColumn<bool>("broken");
        const QImage scene = Scene();
        const QSize eighth(26, 19);
        const QByteArray plain = Encode(scene);
        QTest::newRow("whole") << plain << QSize() << false << false;
        QTest::newRow("without its end marker") << plain.chopped(2) << QSize() << false << false;
        QTest::newRow("cut in its data") << plain.left(plain.size() / 2) << QSize() << true << false;
        QTest::newRow("cut in its data, an eighth") << plain.left(plain.size() / 2) << eighth << true << false;
        TEncoding restarts;
        restarts.restartInterval = 4;
        const QByteArray restarting = Encode(scene, restarts);
        QTest::newRow("restart markers, cut in its data")
            << restarting.left(restarting.size() / 2) << QSize() << true << false;
        QTest::newRow("restart markers, without its end marker") << restarting.chopped(2) << QSize() << false << false;
        TEncoding progressive;
        progressive.lumaH = progressive.lumaV = 1;
        progressive.script = FineScript(3);
        const QByteArray layered = Encode(scene, progressive);
        const QList<qsizetype> scans = MarkersOf(layered, 0xDA);
        QCOMPARE(scans.size(), 23);
        QTest::newRow("progressive, whole") << layered << QSize() << false << false;
        QTest::newRow("progressive, without its end marker") << layered.chopped(2) << QSize() << false << false;
        QTest::newRow("progressive, cut in a scan") << layered.left(scans[5] + 40) << QSize() << true << false;
        // Scan 10 completes the first coefficients, all that an eighth shows.
        const QByteArray refinedOnlyAfter = layered.left(scans[11]);
        QTest::newRow("progressive, cut between scans") << refinedOnlyAfter << QSize() << true << false;
        QTest::newRow("progressive, cut after what an eighth shows") << refinedOnlyAfter << eighth << false << false;
        // Its first scan, the DC coefficients of every component, lost: libjpeg warns that the
        // scans after it do not follow on, and takes what it has for them (most of the picture grey).
        TEncoding simple;
        simple.progressive = true;
        const QByteArray standard = Encode(scene, simple);
        QByteArray dcLost = standard;
        const QByteArray dcScan = ScanChunk(standard, 0);
        QVERIFY(!dcScan.isEmpty());
        dcLost.remove(standard.indexOf(dcScan), dcScan.size());
        QTest::newRow("progressive, its DC scan lost") << dcLost << QSize() << true << true;
        QTest::newRow("progressive, its DC scan lost, an eighth") << dcLost << eighth << true << true;
        QTest::newRow("progressive, cut before what an eighth shows")
            << layered.left(scans[10]) << eighth << true << false;
        TEncoding apart;
        apart.script = {Scan({0}, 0, 63, 0, 0), Scan({1}, 0, 63, 0, 0), Scan({2}, 0, 63, 0, 0)};
        const QByteArray eachApart = Encode(scene, apart);
        const QList<qsizetype> componentScans = MarkersOf(eachApart, 0xDA);
        QCOMPARE(componentScans.size(), 3);
        QTest::newRow("a scan a component, without its end marker")
            << eachApart.chopped(2) << QSize() << false << false;
        QTest::newRow("a scan a component, the last one missing")
            << eachApart.left(componentScans[2]) << QSize() << true << false;

        const qsizetype middle = IntoTheScan(plain, 0.5);
        QTest::newRow("a restart marker where none is due")
            << Inserted(plain, middle, "\xFF\xD0") << QSize() << true << true;
        QTest::newRow("its end marker in the middle of its scan")
            << Inserted(plain, middle, "\xFF\xD9") << QSize() << true << true;
        // Ones where a code starts: longer than any code of the table.
        QByteArray badCode = plain;
        badCode.replace(IntoTheScan(plain, 0.7), 6, QByteArray("\xFF\x00\xFF\x00\xFF\x00", 6));
        QTest::newRow("a bad Huffman code") << badCode << QSize() << true << true;
        const QList<qsizetype> restartAt = RestartMarkers(restarting);
        QVERIFY(restartAt.size() > 8);
        QByteArray misnumbered = restarting;
        misnumbered[restartAt[2] + 1] = char(0xD0 + (uchar(restarting[restartAt[2] + 1]) - 0xD0 + 4) % 8);
        QTest::newRow("restart markers, one numbered wrong") << misnumbered << QSize() << true << true;
        QTest::newRow("restart markers, an interval's data missing")
            << restarting.left(restartAt[2]) + restarting.mid(restartAt[3]) << QSize() << true << true;
        QTest::newRow("restart markers, stray bytes before one")
            << Inserted(restarting, restartAt[2], "\x11\x22\x33") << QSize() << false << false;
        QTest::newRow("stray bytes before its scan's header")
            << Inserted(plain, MarkersOf(plain, 0xDA).first(), "\x01\x02\x03\x04\x05") << QSize() << false << false;
        // The arithmetic decoder reads zeros past the file's end without a word (as it may past a
        // marker at a scan's end): where its end comes while rows of the scan are left, data is
        // missing.
        TEncoding arithmetic;
        arithmetic.arithmetic = true;
        const QByteArray coded = Encode(scene, arithmetic);
        QTest::newRow("arithmetic coding, whole") << coded << QSize() << false << false;
        QTest::newRow("arithmetic coding, without its end marker") << coded.chopped(2) << QSize() << false << false;
        QTest::newRow("arithmetic coding, cut in its data") << coded.left(coded.size() / 2) << QSize() << true << false;
        QTest::newRow("arithmetic coding, cut in its data, an eighth")
            << coded.left(coded.size() / 2) << eighth << true << false;
    }
    void saysWhenDataThePictureNeedsIsLost() {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, scaledTo);
        QFETCH(bool, damaged);
        QFETCH(bool, broken);
        const TDecodeResult decoded = Decode(bytes, ScaledTo(scaledTo));
        QCOMPARE(decoded.Status, TPictureFileStatus::Loaded);
        QCOMPARE(decoded.Damaged, damaged);
        QCOMPARE(decoded.Broken, broken);
    }

    void refusesAFileThatIsNotItsHeaders() {
        const QByteArray small = Encode(Scene(40, 30)), other = Encode(Scene(41, 30));
        const TPictureHeader header = ReadJpegHeader(small, nullptr);
        QCOMPARE(DecodeJpeg(other, header, {}).Status, TPictureFileStatus::Undecodable);
        QCOMPARE(DecodeJpeg(Encode(Scene(40, 30), Turned(6)), header, {}).Status, TPictureFileStatus::Undecodable);
        QCOMPARE(DecodeJpeg(QByteArray::fromBase64("/9j/2Q=="), header, {}).Status, TPictureFileStatus::Undecodable);
        QCOMPARE(DecodeJpeg(small, header, {}).Status, TPictureFileStatus::Loaded);
    }

    // The work of a progressive file is its coefficients, which the decode may not exceed.
    void boundsItsWorkByTheHeader() {
        TEncoding progressive;
        progressive.progressive = true;
        const QByteArray layered = HeaderOnly(Claiming(Encode(Scene(16, 16), progressive), 8192, 8192));
        const TPictureHeader header = ReadJpegHeader(layered, nullptr);
        QCOMPARE(header.Status, TPictureFileStatus::Loaded);
        // Luma 1024 x 1024 blocks, each chroma 512 x 512, 128 bytes a block; a few row buffers.
        const qint64 coefficients = (1024 * 1024 + 2 * 512 * 512) * qint64(128);
        QVERIFY(header.WorkBytes >= coefficients);
        QVERIFY(header.WorkBytes <= coefficients + 8 * 1024 * 1024);
        TPictureHeader understated = header;
        understated.WorkBytes = coefficients / 2;
        const TDecodeResult refused = DecodeJpeg(layered, understated, ScaledTo(QSize(1024, 1024)));
        QCOMPARE(refused.Status, TPictureFileStatus::Undecodable);
        QVERIFY(!refused.Stopped);
        // A file of one scan keeps no coefficients: its work is a few rows.
        const TPictureHeader baseline =
            ReadJpegHeader(HeaderOnly(Claiming(Encode(Scene(16, 16)), 8192, 8192)), nullptr);
        QCOMPARE(baseline.Status, TPictureFileStatus::Loaded);
        QVERIFY(baseline.WorkBytes <= 8 * 1024 * 1024);
    }

    void stopsWhenAsked() {
        const std::atomic<bool> stop{true};
        TDecodeAsk ask;
        ask.stop = &stop;
        const TDecodeResult decoded = Decode(Encode(Scene()), ask);
        QCOMPARE(decoded.Status, TPictureFileStatus::Undecodable);
        QVERIFY(decoded.Stopped);
        QVERIFY(decoded.Image.isNull());
    }

    // Set from another thread while a picture of the largest size decodes at its own size (some
    // hundreds of milliseconds of work), the stop ends it.
    void stopsWhenAskedFromAnotherThread_data() {
        QTest::addColumn<QByteArray>("bytes");
        TEncoding progressive;
        progressive.progressive = true;
        progressive.colours = TEncoding::TColours::Grey;
        QTest::newRow("progressive") << HeaderOnly(Claiming(Encode(Scene(16, 16), progressive), 8192, 8192));
        QTest::newRow("baseline") << HeaderOnly(Claiming(Encode(Scene(16, 16)), 8192, 8192));
    }
    void stopsWhenAskedFromAnotherThread() {
        QFETCH(QByteArray, bytes);
        const TPictureHeader header = ReadJpegHeader(bytes, nullptr);
        QCOMPARE(header.Status, TPictureFileStatus::Loaded);
        std::atomic<bool> stop{false};
        TDecodeAsk ask;
        ask.stop = &stop;
        std::thread stopper([&stop] {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            stop = true;
        });
        const TDecodeResult decoded = DecodeJpeg(bytes, header, ask);
        stopper.join();
        QVERIFY(decoded.Stopped);
        QCOMPARE(decoded.Status, TPictureFileStatus::Undecodable);
        QVERIFY(decoded.Image.isNull());
    }
};

} // namespace test_jpeg_picture

using test_jpeg_picture::TestJpegPicture;

QTEST_MAIN(TestJpegPicture)
#include "test_jpeg_picture.moc"
