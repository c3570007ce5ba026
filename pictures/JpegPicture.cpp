#include "pictures/JpegPicture.h"

#include <QImage>
#include <QRect>

#include <algorithm>
#include <atomic>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

// jpeglib.h wants FILE and size_t declared before it.
#include <jpeglib.h>

#include <jerror.h>

// libjpeg reports errors by calling error_exit, which must not return: it jumps back to the plain
// function that called the library (OpenJpeg, StartJpeg, ReadJpegRows). Everything those functions
// and the callbacks touch is plain data in TJpegRun, so the jump skips no destructor; the C++ work
// (QImage, the caller's result) happens in DecodeJpeg and ReadJpegHeader, outside those frames.

namespace {

// No encoder writes more than a few dozen scans (libjpeg's own progressive script writes ten). A
// scan of one component of a picture of the largest size takes some 30 ms at worst (refining all
// 63 coefficients of a million blocks): 64 of them add about two seconds to a decode, and a file
// of thousands of tiny scans is refused after reading 64.
constexpr int kScanLimit = 64;
// Damaged data makes libjpeg warn once a bad code or a misplaced marker; a file of nothing but
// damage warns at every block. The work stays bounded by the frame header either way, but such a
// file shows nothing worth the time.
constexpr int kWarningLimit = 1000;
// Rows read (and turned into the picture) between two looks at the stop flag.
constexpr int kRowBatch = 16;
// A picture turned a quarter takes each row read down a column: the rows of a batch are turned
// this many columns at a time, so that what is written lies along the picture's rows and what is
// read stays in the cache, and the stop is heard between two such tiles.
constexpr int kTurnTile = 64;
// Rows skipped above a part between two looks at the stop flag: skipping decodes the data of a
// single-scan file all the same.
constexpr JDIMENSION kSkipChunk = 256;
// The file's bytes are handed to the library this much at a time, though they lie whole in memory:
// it walks the markers before the frame within what it was handed, so the stop is heard between
// two pieces, however many markers the file holds (millions of empty comments, a few nanoseconds
// each: a piece of them takes a millisecond or two). Scans are read with a look at the stop every
// few rows besides.
constexpr size_t kSourcePiece = 256 * 1024;
// What libjpeg allocates besides its row buffers and the coefficients: tables, the entropy
// decoder's state, its pools' headers. Measured at some twenty kilobytes.
constexpr std::int64_t kLibraryMargin = 256 * 1024;
// One block of coefficients, as libjpeg keeps it.
constexpr std::int64_t kBlockBytes = std::int64_t(sizeof(JBLOCK));

// The position in zigzag order (the order of libjpeg's coef_bits) of each coefficient in natural
// order (row by row within the block).
constexpr int kZigzagOf[DCTSIZE2] = {0,  1,  5,  6,  14, 15, 27, 28, 2,  4,  7,  13, 16, 26, 29, 42,
                                     3,  8,  12, 17, 25, 30, 41, 43, 9,  11, 18, 24, 31, 40, 44, 53,
                                     10, 19, 23, 32, 39, 45, 52, 54, 20, 22, 33, 38, 46, 51, 55, 60,
                                     21, 34, 37, 47, 50, 56, 59, 61, 35, 36, 48, 49, 57, 58, 62, 63};

// The coefficient rows (and columns) that libjpeg's inverse DCT of a block reduced to `size`
// samples a side reads, one bit each. Its 2x2 and 4x4 transforms come from an older design that
// reads odd frequencies beyond the reduced size (and leaves out frequency 4); the others read the
// top-left size x size coefficients.
unsigned UsedFrequencies(int size) {
    switch (size) {
    case 1: return 0x01;
    case 2: return 0xAB; // 0, 1, 3, 5, 7
    case 4: return 0xEF; // all but 4
    default: return size >= DCTSIZE ? 0xFF : (1u << size) - 1;
    }
}

// The EXIF orientation (1..8) from the TIFF structure of an "Exif\0\0" APP1 segment; 1 for any
// damage or for a value outside 1..8.
int ExifOrientation(const uchar* tiff, std::int64_t size) {
    if (size < 8)
        return 1;
    bool little;
    if (tiff[0] == 'I' && tiff[1] == 'I')
        little = true;
    else if (tiff[0] == 'M' && tiff[1] == 'M')
        little = false;
    else
        return 1;
    const auto u16 = [&](std::int64_t at) -> std::uint32_t {
        return little ? tiff[at] | (tiff[at + 1] << 8) : (tiff[at] << 8) | tiff[at + 1];
    };
    const auto u32 = [&](std::int64_t at) -> std::uint32_t {
        return little ? u16(at) | (u16(at + 2) << 16) : (u16(at) << 16) | u16(at + 2);
    };
    if (u16(2) != 42)
        return 1;
    const std::int64_t ifd = u32(4);
    if (ifd < 8 || ifd + 2 > size)
        return 1;
    const std::int64_t entries = u16(ifd);
    for (std::int64_t i = 0; i < entries; ++i) {
        const std::int64_t entry = ifd + 2 + 12 * i;
        if (entry + 12 > size)
            return 1;
        if (u16(entry) != 0x0112)
            continue;
        constexpr std::uint32_t kShort = 3;
        if (u16(entry + 2) != kShort || u32(entry + 4) < 1)
            return 1;
        const int value = int(u16(entry + 8));
        return value >= 1 && value <= 8 ? value : 1;
    }
    return 1;
}

bool Quarter(int orientation) { return orientation >= 5; }

// What the library and the callbacks share for one picture: plain data only.
struct TJpegRun {
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr err;
    jpeg_progress_mgr progress;
    std::jmp_buf jump;
    const std::atomic<bool>* stop;
    int warnings;
    int orientation;
    bool sawExif;
    // While the header is read from a file's first bytes, running past them ends the reading.
    bool headerOnly;
    // The bytes ended (the library went on as if the file's end marker came there).
    bool ranOut;
    // Coded data the picture needs was lost or could not be read, and the library went on with
    // what it guessed: the bytes ended in a scan, or the scans ended before the ones the picture
    // needs; a scan broke off at a marker, a restart marker was not the one due, a code was in
    // no table, a scan refined coefficients no scan before it began.
    bool damaged;
    // Of those, coded data that is there but wrong, met before the bytes ran out (a marker in a
    // scan, a restart marker not the one due, a code in no table, scans that do not follow on from
    // those before): the file is broken, not cut short.
    bool broken;
    // The components that the scans read so far cover, one bit each (a sequential file of a scan
    // a component).
    unsigned scannedComponents;
    bool stopped;
    // The file's bytes, how far they have been handed to the library, and whether it was handed
    // the end marker that stands for the bytes past them.
    jpeg_source_mgr source;
    const JOCTET* bytes;
    size_t size;
    size_t handed;
    bool pastTheEnd;
    // Or the file itself, read a piece at a time into `piece` (the header read): a header walk
    // through the largest file holds a piece of it.
    const TPictureInput* input;
    JOCTET* piece;
    size_t pieceCapacity;
};

TJpegRun* RunOf(j_common_ptr cinfo) { return static_cast<TJpegRun*>(cinfo->client_data); }


[[noreturn]] void OnError(j_common_ptr cinfo) { std::longjmp(RunOf(cinfo)->jump, 1); }

[[noreturn]] void Stopped(TJpegRun* run) {
    run->stopped = true;
    std::longjmp(run->jump, 1);
}

void NoSourceWork(j_decompress_ptr) {}

// The next piece of the file's bytes; past their end, as the library's own memory source does, a
// warning and an end marker, as often as asked.
boolean FillSource(j_decompress_ptr cinfo) {
    TJpegRun* run = RunOf(reinterpret_cast<j_common_ptr>(cinfo));
    if (PictureStopAsked(run->stop))
        Stopped(run);
    if (run->handed < run->size && run->input) {
        const qint64 read = run->input->ReadAt(qint64(run->handed), reinterpret_cast<char*>(run->piece),
                                               qint64(std::min(run->pieceCapacity, run->size - run->handed)));
        // A read that fails ends the bytes here.
        if (read > 0) {
            run->source.next_input_byte = run->piece;
            run->source.bytes_in_buffer = size_t(read);
            run->handed += size_t(read);
            return TRUE;
        }
        run->size = run->handed;
    } else if (run->handed < run->size) {
        const size_t piece = std::min(kSourcePiece, run->size - run->handed);
        run->source.next_input_byte = run->bytes + run->handed;
        run->source.bytes_in_buffer = piece;
        run->handed += piece;
        return TRUE;
    }
    static const JOCTET kEnd[2] = {0xFF, JPEG_EOI};
    WARNMS(cinfo, JWRN_JPEG_EOF);
    run->pastTheEnd = true;
    run->source.next_input_byte = kEnd;
    run->source.bytes_in_buffer = sizeof kEnd;
    return TRUE;
}

void SkipSource(j_decompress_ptr cinfo, long count) {
    jpeg_source_mgr* src = cinfo->src;
    if (count <= 0)
        return;
    while (size_t(count) > src->bytes_in_buffer) {
        count -= long(src->bytes_in_buffer);
        (*src->fill_input_buffer)(cinfo);
    }
    src->next_input_byte += count;
    src->bytes_in_buffer -= size_t(count);
}

// The bytes from the library's place in the file to its end, beyond the piece it was handed.
std::int64_t BytesAhead(const TJpegRun& run) {
    const auto inThePiece = std::int64_t(run.source.bytes_in_buffer);
    return run.pastTheEnd ? inThePiece : inThePiece + std::int64_t(run.size - run.handed);
}

// Whether the arithmetic decoder met the file's end with rows of blocks of its scan still to
// decode. It reads zeros past the end without a word, as it may past the marker after a scan, so
// the end is all that tells a cut scan; and it reads a byte or two ahead, so the end met in the
// scan's last row of blocks may be no more than a missing end marker. (The Huffman decoder warns
// when it needs data past the end, JWRN_HIT_MARKER, and reads far enough ahead that where it
// meets the end tells nothing: a refining scan's last rows may need no bit.)
bool ArithmeticScanCut(j_common_ptr cinfo) {
    if (!cinfo->is_decompressor)
        return false;
    const auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
    return d->arith_code && d->input_iMCU_row + 1 < d->total_iMCU_rows;
}

// The next `count` bytes from the library's place in one piece (no more than a piece holds, nor
// than the file's end), where they are read from the file a piece at a time: the piece's rest
// moved to its start and the bytes after it read behind.
void HoldAhead(TJpegRun& run, size_t count) {
    jpeg_source_mgr& src = run.source;
    if (run.pastTheEnd || src.bytes_in_buffer >= count || count > run.pieceCapacity)
        return;
    std::memmove(run.piece, src.next_input_byte, src.bytes_in_buffer);
    src.next_input_byte = run.piece;
    const size_t most = std::min(run.pieceCapacity - src.bytes_in_buffer, run.size - run.handed);
    const qint64 read =
        run.input->ReadAt(qint64(run.handed), reinterpret_cast<char*>(run.piece + src.bytes_in_buffer), qint64(most));
    if (read > 0) {
        src.bytes_in_buffer += size_t(read);
        run.handed += size_t(read);
    }
}

void OnMessage(j_common_ptr cinfo, int level) {
    if (level >= 0)
        return; // trace messages
    TJpegRun* run = RunOf(cinfo);
    switch (cinfo->err->msg_code) {
    case JWRN_JPEG_EOF:
        run->ranOut = true;
        if (run->headerOnly)
            std::longjmp(run->jump, 1);
        if (ArithmeticScanCut(cinfo))
            run->damaged = true;
        break;
    case JWRN_HIT_MARKER:
    case JWRN_MUST_RESYNC:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_ARITH_BAD_CODE:
    // A scan that refines coefficients no earlier scan began (the DC scan lost, say): the library
    // takes what it has as the rest, and the picture comes out grey where they were.
    case JWRN_BOGUS_PROGRESSION:
        run->damaged = true;
        // Past the bytes' end, the marker met, or met in place of a restart marker, is the end
        // marker that stands for the bytes the file lacks.
        if (!run->ranOut)
            run->broken = true;
        break;
    // The rest lose no pixel: bytes before a marker (many cameras write them), odd but readable
    // headers.
    default: break;
    }
    if (++run->warnings > kWarningLimit)
        std::longjmp(run->jump, 1);
}

void OnOutputMessage(j_common_ptr) {}

// Called by the library every few rows of a pass: a stop, or a scan past the limit, takes effect
// in the middle of a long one.
void OnProgress(j_common_ptr cinfo) {
    TJpegRun* run = RunOf(cinfo);
    if (PictureStopAsked(run->stop))
        Stopped(run);
    if (cinfo->is_decompressor && reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > kScanLimit)
        std::longjmp(run->jump, 1);
}

// An APP1 segment, read in place from the file's bytes (wherever the piece handed to the library
// ends; a file read a piece at a time has the segment's bytes brought into one piece first): the
// first that holds EXIF gives the orientation. Nothing is copied, however many segments the file
// holds.
boolean ReadApp1(j_decompress_ptr cinfo) {
    TJpegRun* run = RunOf(reinterpret_cast<j_common_ptr>(cinfo));
    jpeg_source_mgr* src = cinfo->src;
    std::int64_t length = 0;
    for (int i = 0; i < 2; ++i) {
        // The memory source never suspends: past the end it gives an EOI marker (and a warning).
        if (src->bytes_in_buffer == 0)
            (*src->fill_input_buffer)(cinfo);
        length = (length << 8) | *src->next_input_byte++;
        --src->bytes_in_buffer;
    }
    if (length < 2) {
        cinfo->err->msg_code = JERR_BAD_LENGTH;
        (*cinfo->err->error_exit)(reinterpret_cast<j_common_ptr>(cinfo));
    }
    const std::int64_t data = length - 2;
    std::int64_t here = std::min<std::int64_t>(data, BytesAhead(*run));
    if (run->input) {
        HoldAhead(*run, size_t(here));
        here = std::min(here, std::int64_t(src->bytes_in_buffer));
    }
    if (!run->sawExif && here >= 6 && std::memcmp(src->next_input_byte, "Exif\0\0", 6) == 0) {
        run->sawExif = true;
        run->orientation = ExifOrientation(src->next_input_byte + 6, here - 6);
    }
    if (data > 0)
        (*src->skip_input_data)(cinfo, long(data));
    return TRUE;
}

void PrepareRun(TJpegRun& run, const std::atomic<bool>* stop) {
    std::memset(static_cast<void*>(&run), 0, sizeof run);
    run.cinfo.err = jpeg_std_error(&run.err);
    run.err.error_exit = OnError;
    run.err.emit_message = OnMessage;
    run.err.output_message = OnOutputMessage;
    run.cinfo.client_data = &run;
    run.progress.progress_monitor = OnProgress;
    run.stop = stop;
    run.orientation = 1;
    run.source.init_source = NoSourceWork;
    run.source.fill_input_buffer = FillSource;
    run.source.skip_input_data = SkipSource;
    run.source.resync_to_restart = jpeg_resync_to_restart;
    run.source.term_source = NoSourceWork;
}

// The library's state goes with the run, however far it got.
class TJpegRunEnd {
public:
    explicit TJpegRunEnd(TJpegRun& run) : m_run(run) {}
    ~TJpegRunEnd() { jpeg_destroy_decompress(&m_run.cinfo); }
    TJpegRunEnd(const TJpegRunEnd&) = delete;
    TJpegRunEnd& operator=(const TJpegRunEnd&) = delete;

private:
    TJpegRun& m_run;
};

// Reads the markers up to the first scan's header.
bool OpenJpeg(TJpegRun& run, const uchar* bytes, std::int64_t size, bool headerOnly) {
    run.headerOnly = headerOnly;
    run.bytes = bytes;
    run.size = size_t(std::max<std::int64_t>(size, 0));
    if (setjmp(run.jump))
        return false;
    jpeg_create_decompress(&run.cinfo);
    if (run.size == 0)
        return false;
    run.cinfo.src = &run.source;
    jpeg_set_marker_processor(&run.cinfo, JPEG_APP0 + 1, ReadApp1);
    jpeg_read_header(&run.cinfo, TRUE);
    run.headerOnly = false;
    return true;
}

// What a file's header says, once the markers up to its first scan are read.
struct TJpegFrame {
    QSize stored;
    int orientation = 1;
    bool convertible = false;
    bool multiScan = false;
    std::int64_t coefficientBytes = 0;
    std::int64_t rowBytes = 0;

    QSize Shown() const { return Quarter(orientation) ? stored.transposed() : stored; }
    // What a decode takes besides the file and the picture: a file of several scans keeps every
    // block's coefficients until its last scan.
    std::int64_t WorkBytes() const { return (multiScan ? coefficientBytes : 0) + rowBytes; }
};

TJpegFrame DescribeFrame(const TJpegRun& run) {
    const jpeg_decompress_struct& cinfo = run.cinfo;
    TJpegFrame frame;
    frame.stored = QSize(int(cinfo.image_width), int(cinfo.image_height)); // 16 bits each in the file
    frame.orientation = run.orientation;
    switch (cinfo.jpeg_color_space) {
    case JCS_GRAYSCALE:
    case JCS_YCbCr:
    case JCS_RGB:
    case JCS_CMYK:
    case JCS_YCCK: frame.convertible = true; break;
    default: break;
    }
    // As libjpeg decides: a progressive file, or one whose first scan leaves out a component.
    frame.multiScan = cinfo.progressive_mode || cinfo.comps_in_scan < cinfo.num_components;
    const auto roundUp = [](std::int64_t value, std::int64_t step) { return (value + step - 1) / step * step; };
    for (int ci = 0; ci < cinfo.num_components; ++ci) {
        const jpeg_component_info& comp = cinfo.comp_info[ci];
        const std::int64_t blocksWide = roundUp(comp.width_in_blocks, comp.h_samp_factor);
        const std::int64_t blocksHigh = roundUp(comp.height_in_blocks, comp.v_samp_factor);
        frame.coefficientBytes += blocksWide * blocksHigh * kBlockBytes;
        // The row buffers between the stages (the inverse DCT's rows with their context above and
        // below, the upsampler's, the colour converter's): a few block rows of the component.
        frame.rowBytes += blocksWide * DCTSIZE * comp.v_samp_factor * DCTSIZE * 4;
    }
    // The rows read at a time into 32-bit pixels.
    const std::int64_t mcuWidth = std::int64_t(cinfo.max_h_samp_factor) * DCTSIZE;
    frame.rowBytes += roundUp(cinfo.image_width, std::max<std::int64_t>(mcuWidth, 1)) * 4 * kRowBatch;
    frame.rowBytes += kLibraryMargin;
    return frame;
}

// The rectangle of the stored picture (`stored` its size) that shows as `shown` once turned.
QRect StoredRect(const QRect& shown, int orientation, const QSize& stored) {
    const int x = shown.x(), y = shown.y(), w = shown.width(), h = shown.height();
    const int sw = stored.width(), sh = stored.height();
    switch (orientation) {
    case 2: return {sw - x - w, y, w, h};
    case 3: return {sw - x - w, sh - y - h, w, h};
    case 4: return {x, sh - y - h, w, h};
    case 5: return {y, x, h, w};
    case 6: return {y, sh - x - w, h, w};
    case 7: return {sw - y - h, sh - x - w, h, w};
    case 8: return {sw - y - h, x, h, w};
    default: return shown;
    }
}

int ScaledSide(int side, int scale) { return int((std::int64_t(side) * scale + DCTSIZE - 1) / DCTSIZE); }

// How a decode runs, worked out before the library starts; plain data.
struct TJpegPlan {
    int scale = DCTSIZE; // M of the library's M/8
    int fullWidth = 0;   // the decoded picture at that scale
    int fullHeight = 0;
    int x = 0, y = 0; // the region kept of it, stored orientation
    int width = 0, height = 0;
    int cutX = 0; // where the region starts in the rows the library gives
    int orientation = 1;
    bool cmyk = false;
    bool invertedCmyk = false;
};

// Whether the coefficients that the inverse DCT of every component reads are complete: a
// progressive file's later scans then only refine what this scale never shows.
bool CoefficientsComplete(const jpeg_decompress_struct& cinfo) {
    if (!cinfo.progressive_mode || !cinfo.coef_bits)
        return false;
    for (int ci = 0; ci < cinfo.num_components; ++ci) {
        const unsigned used = UsedFrequencies(cinfo.comp_info[ci].DCT_scaled_size);
        for (int v = 0; v < DCTSIZE; ++v) {
            if (!(used & (1u << v)))
                continue;
            for (int u = 0; u < DCTSIZE; ++u)
                if ((used & (1u << u)) && cinfo.coef_bits[ci][kZigzagOf[v * DCTSIZE + u]] != 0)
                    return false;
        }
    }
    return true;
}

void AddScannedComponents(TJpegRun& run) {
    const jpeg_decompress_struct& cinfo = run.cinfo;
    for (int i = 0; i < cinfo.comps_in_scan; ++i)
        run.scannedComponents |= 1u << cinfo.cur_comp_info[i]->component_index;
}

// Whether the scans read so far hold what the picture needs, once they ended at the file's end:
// a progressive file's coefficients at the chosen scale, a sequential file's every component.
bool ScansComplete(const TJpegRun& run) {
    const jpeg_decompress_struct& cinfo = run.cinfo;
    if (cinfo.progressive_mode)
        return CoefficientsComplete(cinfo);
    return run.scannedComponents == (1u << cinfo.num_components) - 1;
}

// Starts the decode: for a file of several scans, reads scans until the coefficients this scale
// uses are complete (or the file ends) and starts the output from them; then narrows the rows to
// the region's columns and skips the rows above it.
bool StartJpeg(TJpegRun& run, TJpegPlan& plan) {
    if (setjmp(run.jump))
        return false;
    j_decompress_ptr cinfo = &run.cinfo;
    jpeg_start_decompress(cinfo);
    if (int(cinfo->output_width) != plan.fullWidth || int(cinfo->output_height) != plan.fullHeight)
        return false;
    if (cinfo->buffered_image) {
        // The first scan's header was read with the frame's.
        AddScannedComponents(run);
        for (bool reading = true; reading;) {
            if (PictureStopAsked(run.stop)) {
                run.stopped = true;
                return false;
            }
            switch (jpeg_consume_input(cinfo)) {
            case JPEG_REACHED_SOS:
                if (cinfo->input_scan_number > kScanLimit)
                    return false;
                AddScannedComponents(run);
                break;
            case JPEG_SCAN_COMPLETED: reading = !CoefficientsComplete(*cinfo); break;
            case JPEG_ROW_COMPLETED: break;
            default:
                // The end of the file (a memory source never suspends).
                if (run.ranOut && !ScansComplete(run))
                    run.damaged = true;
                reading = false;
                break;
            }
        }
        jpeg_start_output(cinfo, cinfo->input_scan_number);
    }
    // The library smooths the chroma of the first and last columns it gives as at the picture's
    // edges: the columns asked for reach past the part on either side (the library moves the left
    // end down to a block group's start), so that the part comes out as in the whole picture.
    const int group = cinfo->max_h_samp_factor * DCTSIZE;
    const int left = std::max(plan.x - 1, 0);
    const int right = std::min(plan.x + plan.width + group, plan.fullWidth);
    JDIMENSION xoffset = 0;
    if (left > 0 || right < plan.fullWidth) {
        xoffset = JDIMENSION(left);
        JDIMENSION width = JDIMENSION(right - left);
        jpeg_crop_scanline(cinfo, &xoffset, &width);
    }
    plan.cutX = plan.x - int(xoffset);
    if (plan.cutX < 0 || plan.cutX + plan.width > int(cinfo->output_width))
        return false;
    for (JDIMENSION left = JDIMENSION(plan.y); left > 0;) {
        if (PictureStopAsked(run.stop)) {
            run.stopped = true;
            return false;
        }
        const JDIMENSION skipped = jpeg_skip_scanlines(cinfo, std::min(left, kSkipChunk));
        if (skipped == 0)
            return false;
        left -= std::min(left, skipped);
    }
    return true;
}

// A pixel of the library's rows, which hold blue, green, red and a pad byte a pixel.
inline std::uint32_t FromBgrx(const JSAMPLE* in) {
    return 0xFF000000u | std::uint32_t(in[2]) << 16 | std::uint32_t(in[1]) << 8 | std::uint32_t(in[0]);
}

// A pixel of the library's rows of inks. Adobe's files hold them inverted (255: no ink), as
// Photoshop writes them.
inline std::uint32_t FromCmyk(const JSAMPLE* in, bool inverted) {
    int c = in[0], m = in[1], y = in[2], k = in[3];
    if (!inverted)
        c = 255 - c, m = 255 - m, y = 255 - y, k = 255 - k;
    return 0xFF000000u | std::uint32_t(c * k / 255) << 16 | std::uint32_t(m * k / 255) << 8 |
           std::uint32_t(y * k / 255);
}

// A row of the region (row `row` of it, stored orientation) into the picture of an orientation
// that keeps rows as rows (1 to 4).
void PlaceRow(const TJpegPlan& plan, const JSAMPLE* samples, int row, uchar* image, qsizetype stride) {
    const int w = plan.width, h = plan.height;
    const bool mirrored = plan.orientation == 2 || plan.orientation == 3;
    const bool upsideDown = plan.orientation == 3 || plan.orientation == 4;
    auto* at = reinterpret_cast<std::uint32_t*>(image + (upsideDown ? h - 1 - row : row) * stride) +
               (mirrored ? w - 1 : 0);
    const int step = mirrored ? -1 : 1;
    const JSAMPLE* in = samples + std::ptrdiff_t(plan.cutX) * 4;
    if (plan.cmyk) {
        for (int x = 0; x < w; ++x, in += 4, at += step)
            *at = FromCmyk(in, plan.invertedCmyk);
        return;
    }
    for (int x = 0; x < w; ++x, in += 4, at += step)
        *at = FromBgrx(in);
}

// `count` rows of the region from row `row` on (stored orientation) into the picture of an
// orientation that turns rows into columns (5 to 8), kTurnTile columns at a time: each column
// read lands along a row of the picture. False when a stop came on the way.
bool TurnRows(const TJpegPlan& plan, const JSAMPARRAY rows, int row, int count, uchar* image, qsizetype stride,
              const std::atomic<bool>* stop) {
    const int w = plan.width, h = plan.height;
    // Column x of the region lands on row x of the picture (5, 6) or row w - 1 - x (7, 8); row
    // `row` of the region on its column `row` (5, 8) or h - 1 - row (6, 7).
    const bool upsideDown = plan.orientation == 7 || plan.orientation == 8;
    const bool mirrored = plan.orientation == 6 || plan.orientation == 7;
    const int step = mirrored ? -1 : 1;
    const int firstColumn = mirrored ? h - 1 - row : row;
    for (int from = 0; from < w; from += kTurnTile) {
        if (PictureStopAsked(stop))
            return false;
        const int to = std::min(from + kTurnTile, w);
        for (int x = from; x < to; ++x) {
            auto* at = reinterpret_cast<std::uint32_t*>(image + (upsideDown ? w - 1 - x : x) * stride) + firstColumn;
            const std::ptrdiff_t offset = std::ptrdiff_t(plan.cutX + x) * 4;
            if (plan.cmyk) {
                for (int i = 0; i < count; ++i, at += step)
                    *at = FromCmyk(rows[i] + offset, plan.invertedCmyk);
            } else {
                for (int i = 0; i < count; ++i, at += step)
                    *at = FromBgrx(rows[i] + offset);
            }
        }
    }
    return true;
}

// Reads the region's rows into the picture; stops after its last row.
bool ReadJpegRows(TJpegRun& run, const TJpegPlan& plan, uchar* image, qsizetype stride) {
    if (setjmp(run.jump))
        return false;
    j_decompress_ptr cinfo = &run.cinfo;
    // A turn reads the rows down their columns: a cache line more than the row, so that rows one
    // under the other do not all fall into the same sets of the cache (a picture's width is often
    // a power of two).
    const JDIMENSION rowSamples = cinfo->output_width * 4 + (Quarter(plan.orientation) ? 64 : 0);
    JSAMPARRAY rows =
        (*cinfo->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(cinfo), JPOOL_IMAGE, rowSamples, kRowBatch);
    for (int done = 0; done < plan.height;) {
        if (PictureStopAsked(run.stop)) {
            run.stopped = true;
            return false;
        }
        const int want = std::min(kRowBatch, plan.height - done);
        for (int got = 0; got < want;) {
            const JDIMENSION read = jpeg_read_scanlines(cinfo, rows + got, JDIMENSION(want - got));
            if (read == 0)
                return false;
            got += int(read);
        }
        if (Quarter(plan.orientation)) {
            if (!TurnRows(plan, rows, done, want, image, stride, run.stop)) {
                run.stopped = true;
                return false;
            }
        } else {
            for (int i = 0; i < want; ++i)
                PlaceRow(plan, rows[i], done + i, image, stride);
        }
        done += want;
    }
    return true;
}

// The smallest of the library's scales M/8 whose picture still covers `target` (stored
// orientation) in both sides; the picture's own size when none does.
int ScaleFor(const QSize& stored, const QSize& target) {
    for (int scale = 1; scale < DCTSIZE; ++scale)
        if (ScaledSide(stored.width(), scale) >= target.width() &&
            ScaledSide(stored.height(), scale) >= target.height())
            return scale;
    return DCTSIZE;
}

} // namespace

TPictureHeader ReadJpegHeader(const QByteArray& head, bool* more, TJpegHeaderFacts* facts,
                              const std::atomic<bool>* stop) {
    return ReadJpegHeader(TPictureBytes(head), more, facts, stop);
}

TPictureHeader ReadJpegHeader(const TPictureInput& bytes, bool* more, TJpegHeaderFacts* facts,
                              const std::atomic<bool>* stop) {
    if (more)
        *more = false;
    TJpegHeaderFacts ignored;
    if (!facts)
        facts = &ignored;
    *facts = {};
    TPictureHeader header;
    uchar lead[2] = {};
    constexpr uchar kStartOfImage = 0xD8;
    if (bytes.ReadAt(0, reinterpret_cast<char*>(lead), 2) != 2 || lead[0] != 0xFF || lead[1] != kStartOfImage)
        return header;
    const size_t capacity = size_t(std::min<qint64>(qint64(kSourcePiece), bytes.Size()));
    const std::unique_ptr<JOCTET[]> piece(new (std::nothrow) JOCTET[capacity]);
    if (!piece)
        return header;
    TJpegRun run;
    PrepareRun(run, stop);
    run.input = &bytes;
    run.piece = piece.get();
    run.pieceCapacity = capacity;
    TJpegRunEnd end(run);
    if (!OpenJpeg(run, nullptr, bytes.Size(), true)) {
        if (run.stopped)
            return header;
        // The frame header (it sets the sides) and no scan header after it.
        facts->endsBeforeItsScans =
            run.cinfo.image_width > 0 &&
            (run.ranOut || run.err.msg_code == JERR_SOF_NO_SOS || run.err.msg_code == JERR_NO_IMAGE);
        // The markers up to the first scan run past these bytes: the caller may have more.
        if (run.ranOut && more)
            *more = true;
        else if (run.err.msg_code == JERR_IMAGE_TOO_BIG)
            header.Status = TPictureFileStatus::TooManyPixels;
        return header;
    }
    const TJpegFrame frame = DescribeFrame(run);
    if (frame.stored.width() > PictureSideLimit || frame.stored.height() > PictureSideLimit) {
        header.Status = TPictureFileStatus::TooManyPixels;
        return header;
    }
    if (!frame.convertible || frame.stored.isEmpty())
        return header;
    header.Status = TPictureFileStatus::Loaded;
    header.Format = TPictureFormat::Jpeg;
    header.Size = frame.Shown();
    header.WorkBytes = frame.WorkBytes();
    if (frame.multiScan) {
        std::int64_t blocks = 0;
        for (int ci = 0; ci < run.cinfo.num_components; ++ci)
            blocks += std::int64_t(run.cinfo.comp_info[ci].width_in_blocks) * run.cinfo.comp_info[ci].height_in_blocks;
        facts->leastFileBytes = (blocks + 7) / 8;
    }
    return header;
}

QSize JpegScaledSize(const QSize& picture, const QSize& scaledTo) {
    const int scale = ScaleFor(picture, scaledTo);
    return {ScaledSide(picture.width(), scale), ScaledSide(picture.height(), scale)};
}

TDecodeResult DecodeJpeg(const QByteArray& file, const TPictureHeader& header, const TDecodeAsk& ask) {
    TDecodeResult result;
    if (PictureStopAsked(ask.stop)) {
        result.Stopped = true;
        return result;
    }
    if (header.Status != TPictureFileStatus::Loaded || header.Size.isEmpty())
        return result;
    TJpegRun run;
    PrepareRun(run, ask.stop);
    TJpegRunEnd end(run);
    if (!OpenJpeg(run, reinterpret_cast<const uchar*>(file.constData()), file.size(), false)) {
        result.Stopped = run.stopped;
        return result;
    }
    const TJpegFrame frame = DescribeFrame(run);
    // The file must be the one whose header was read.
    if (!frame.convertible || frame.Shown() != header.Size || frame.stored.width() > PictureSideLimit ||
        frame.stored.height() > PictureSideLimit)
        return result;

    TJpegPlan plan;
    plan.orientation = frame.orientation;
    QRect region;
    if (!ask.part.isNull()) {
        const QRect part = ask.part & QRect(QPoint(), header.Size);
        if (part.isEmpty())
            return result;
        region = StoredRect(part, frame.orientation, frame.stored);
    } else {
        if (!ask.scaledTo.isEmpty())
            plan.scale = ScaleFor(frame.stored, Quarter(frame.orientation) ? ask.scaledTo.transposed() : ask.scaledTo);
        region =
            QRect(0, 0, ScaledSide(frame.stored.width(), plan.scale), ScaledSide(frame.stored.height(), plan.scale));
    }
    plan.fullWidth = ScaledSide(frame.stored.width(), plan.scale);
    plan.fullHeight = ScaledSide(frame.stored.height(), plan.scale);
    plan.x = region.x();
    plan.y = region.y();
    plan.width = region.width();
    plan.height = region.height();

    jpeg_decompress_struct& cinfo = run.cinfo;
    cinfo.scale_num = unsigned(plan.scale);
    cinfo.scale_denom = DCTSIZE;
    plan.cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    plan.invertedCmyk = plan.cmyk && cinfo.saw_Adobe_marker;
    cinfo.out_color_space = plan.cmyk ? JCS_CMYK : JCS_EXT_BGRX;
    // The library refuses (rather than allocates) coefficients beyond what the header promised.
    cinfo.mem->max_memory_to_use = long(std::max<std::int64_t>(header.WorkBytes, 1));
    cinfo.progress = &run.progress;
    if (frame.multiScan) {
        // Scans are read one by one here, to count them and to stop once this scale has all it
        // shows. Smoothing would blur blocks whose coefficients this scale never needed.
        cinfo.buffered_image = TRUE;
        cinfo.do_block_smoothing = FALSE;
    }
    if (!StartJpeg(run, plan)) {
        result.Stopped = run.stopped;
        return result;
    }
    const QSize shown = Quarter(plan.orientation) ? QSize(plan.height, plan.width) : QSize(plan.width, plan.height);
    QImage image(shown, QImage::Format_RGB32);
    if (image.isNull())
        return result;
    if (!ReadJpegRows(run, plan, image.bits(), image.bytesPerLine())) {
        result.Stopped = run.stopped;
        return result;
    }
    result.Status = TPictureFileStatus::Loaded;
    result.Image = std::move(image);
    result.Damaged = run.damaged;
    result.Broken = run.broken;
    return result;
}
