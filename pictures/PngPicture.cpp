#include "pictures/PngPicture.h"

#include "pictures/TInterlacedReducer.h"
#include "pictures/TPictureReducer.h"

#include <QRgb>

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <optional>

namespace {

constexpr unsigned char kPngSignature[8] = {137, 'P', 'N', 'G', '\r', '\n', 26, '\n'};
// The signature, then IHDR: length, type, 13 bytes of data, CRC.
constexpr qsizetype kPngHeadBytes = 8 + 4 + 4 + 13 + 4;

// Every ancillary chunk but the transparency is skipped unread (nothing here shows text, colour
// profiles or the file's gamma), so no chunk is held whole and none is inflated; the limits hold
// should libpng read one all the same.
constexpr png_alloc_size_t kPngChunkMallocMax = 1024 * 1024;
constexpr png_uint_32 kPngChunkCacheMax = 32;
// libpng's and zlib's own memory whatever the picture's size: their structures, zlib's window of
// 32 KB and its state, the buffer of compressed bytes read at a time, the palette.
constexpr std::int64_t kPngLibraryWork = 256 * 1024;

std::uint32_t PngBigEndian(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

struct TPngIhdr {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int depth = 0;
    int colourType = 0;
    bool interlaced = false;
};

// The channels of a colour type with a bit depth it allows; 0 for any other pair.
int PngChannels(int colourType, int depth) {
    const bool eightOrSixteen = depth == 8 || depth == 16;
    switch (colourType) {
    case 0: return depth == 1 || depth == 2 || depth == 4 || eightOrSixteen ? 1 : 0;
    case 2: return eightOrSixteen ? 3 : 0;
    case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8 ? 1 : 0;
    case 4: return eightOrSixteen ? 2 : 0;
    case 6: return eightOrSixteen ? 4 : 0;
    default: return 0;
    }
}

// The signature and IHDR, every field checked as libpng will check it; false for anything else.
bool ReadPngIhdr(const QByteArray& head, TPngIhdr* ihdr) {
    if (head.size() < kPngHeadBytes)
        return false;
    const auto* p = reinterpret_cast<const unsigned char*>(head.constData());
    if (std::memcmp(p, kPngSignature, sizeof kPngSignature) != 0)
        return false;
    if (PngBigEndian(p + 8) != 13 || std::memcmp(p + 12, "IHDR", 4) != 0)
        return false;
    if (crc32(crc32(0, nullptr, 0), p + 12, 4 + 13) != PngBigEndian(p + 29))
        return false;
    ihdr->width = PngBigEndian(p + 16);
    ihdr->height = PngBigEndian(p + 20);
    ihdr->depth = p[24];
    ihdr->colourType = p[25];
    const int compression = p[26], filter = p[27], interlace = p[28];
    ihdr->interlaced = interlace == 1;
    constexpr std::uint32_t kLargestSide = 0x7FFFFFFFu;
    return ihdr->width >= 1 && ihdr->width <= kLargestSide && ihdr->height >= 1 && ihdr->height <= kLargestSide &&
           PngChannels(ihdr->colourType, ihdr->depth) != 0 && compression == 0 && filter == 0 && interlace <= 1;
}

// How a walk through a file's chunks ended: `visit` said so, the bytes ended, or a stop came.
enum class TPngWalk { Visited, Ended, Stopped };

// Walks the chunks of a file of `size` bytes from the first after the signature, `visit(offset,
// length, head)` for each whose length and type (`head`, from `headAt(offset)`; null where they
// cannot be had, as when a stop came) lie within them, until it answers true. A file may hold
// millions of empty chunks, a few nanoseconds each: the stop is heard every few thousand of them.
template <typename HeadAt, typename Visit>
TPngWalk PngWalkChunkHeads(size_t size, const std::atomic<bool>* stop, HeadAt headAt, Visit visit) {
    constexpr unsigned kChunksBetweenLooks = 4096;
    unsigned sinceLook = 0;
    for (size_t offset = sizeof kPngSignature; offset + 8 <= size;) {
        if (++sinceLook == kChunksBetweenLooks) {
            sinceLook = 0;
            if (PictureStopAsked(stop))
                return TPngWalk::Stopped;
        }
        const unsigned char* head = headAt(offset);
        if (!head)
            return TPngWalk::Stopped;
        const size_t length = PngBigEndian(head);
        if (visit(offset, length, head))
            return TPngWalk::Visited;
        offset += 12 + length;
    }
    return TPngWalk::Ended;
}

// The same through a file's bytes in memory, `visit(offset, length)`.
template <typename Visit>
TPngWalk PngWalkChunks(const unsigned char* bytes, size_t size, const std::atomic<bool>* stop, Visit visit) {
    return PngWalkChunkHeads(
        size, stop, [bytes](size_t offset) { return bytes + offset; },
        [&visit](size_t offset, size_t length, const unsigned char*) { return visit(offset, length); });
}

// The chunk holding byte `at` of the file: whole in it, its CRC right; cut off by the file's end;
// or damaged (its CRC wrong). libpng checks the CRC of each chunk once it has read the chunk to
// its end; the one holding the last row is never read to its end.
enum class TPngChunkEnd { Whole, Cut, Damaged, Stopped };

TPngChunkEnd PngChunkAround(const unsigned char* bytes, size_t size, size_t at, const std::atomic<bool>* stop) {
    TPngChunkEnd found = TPngChunkEnd::Cut;
    const TPngWalk walk = PngWalkChunks(bytes, size, stop, [&](size_t offset, size_t length) {
        const size_t end = offset + 12 + length;
        if (at >= end)
            return false;
        if (end <= size)
            found = crc32_z(crc32(0, nullptr, 0), bytes + offset + 4, length + 4) == PngBigEndian(bytes + end - 4)
                        ? TPngChunkEnd::Whole
                        : TPngChunkEnd::Damaged;
        return true;
    });
    return walk == TPngWalk::Stopped ? TPngChunkEnd::Stopped : found;
}

// The most bytes a zlib stream of `compressed` bytes inflates to: deflate's longest match (258
// bytes) in two bits.
constexpr std::int64_t kDeflateGreatestExpansion = 1032;

// The bytes of a row of `columns` pixels as stored, its filter byte included.
std::int64_t PngStoredRow(const TPngIhdr& ihdr, std::int64_t columns) {
    const int bitsPerPixel = PngChannels(ihdr.colourType, ihdr.depth) * ihdr.depth;
    return (columns * bitsPerPixel + 7) / 8 + 1;
}

// How many of the picture's rows the image data of a file of `fileBytes` can reach at most, all of
// it in IDAT inflated as far as deflate goes: for an interlaced picture, the rows the first pass's
// rows reach (each stands for the eight rows down to the next), then every row.
int PngReachableRows(const TPngIhdr& ihdr, qint64 fileBytes) {
    const std::int64_t compressed = std::max<std::int64_t>(fileBytes - kPngHeadBytes, 0);
    const std::int64_t inflated = (compressed + 1) * kDeflateGreatestExpansion;
    const auto height = std::int64_t(ihdr.height);
    if (!ihdr.interlaced)
        return int(std::min(height, inflated / PngStoredRow(ihdr, ihdr.width)));
    const std::int64_t firstPassRow = PngStoredRow(ihdr, TInterlacedReducer::PassColumns(int(ihdr.width), 0));
    const std::int64_t firstPassRows = TInterlacedReducer::PassRows(int(ihdr.height), 0);
    const std::int64_t rows = inflated / firstPassRow;
    return int(rows >= firstPassRows ? height : std::min(height, rows * TInterlacedReducer::RowStep(0)));
}

// Whether a file all of whose bytes are `bytes` holds image data: an IDAT chunk before IEND and
// the file's end. A file that goes on past them may. Its chunks' heads are read a piece at a
// time. Nothing once stopped.
std::optional<bool> PngMayHoldImageData(const TPictureInput& bytes, qint64 fileBytes, const std::atomic<bool>* stop) {
    if (bytes.Size() < fileBytes)
        return true;
    constexpr qint64 kPiece = 64 * 1024;
    TPictureWindow window(bytes, kPiece, stop);
    const auto headAt = [&window](size_t offset) {
        qint64 held = 0;
        return window.At(qint64(offset), 8, &held);
    };
    bool imageData = false;
    const TPngWalk walk =
        PngWalkChunkHeads(size_t(bytes.Size()), stop, headAt, [&](size_t, size_t, const unsigned char* head) {
            imageData = std::memcmp(head + 4, "IDAT", 4) == 0;
            return imageData || std::memcmp(head + 4, "IEND", 4) == 0;
        });
    if (walk == TPngWalk::Stopped)
        return std::nullopt;
    return imageData;
}

// The most a decode holds besides the file's bytes and the picture it gives, whatever it is asked.
std::int64_t PngWorkBytes(const TPngIhdr& ihdr, int reachableRows) {
    const std::int64_t w = ihdr.width;
    // libpng's rows: the row before (for the filters) as stored, the row being read at its widest
    // through the transforms (64 bits a pixel before 16-bit channels are scaled), rounded up to
    // whole groups of eight pixels.
    const std::int64_t storedRow = PngStoredRow(ihdr, w);
    const std::int64_t widestRow = (w + 8) * 8 + 128;
    // Ours: the row handed over, and the scaling's sums (two lanes a column, two a block).
    const std::int64_t ownRow = w * 4;
    const std::int64_t sums = w * (8 + 16);
    std::int64_t work = storedRow + widestRow + ownRow + sums + kPngLibraryWork;
    // An interlaced picture's passes summed in blocks of more than 257 pixels: 16 bytes a block,
    // in the rows the data reaches (see ScalingWorkBytes for the smaller blocks).
    if (ihdr.interlaced)
        work += w * (reachableRows + 2) / 16;
    return work;
}

// Everything the reading touches between setjmp and libpng's longjmp: plain data, so that no
// destructor is skipped. The caller owns the buffers and the scaling, and ends libpng's structures.
struct TPngRun {
    png_structp png;
    png_infop info;
    const unsigned char* bytes;
    size_t size;
    size_t at;
    // A file cut off inside a chunk is read as if that chunk ended where the file does (its
    // length and CRC made to match what is there): libpng reads a chunk a few kilobytes at a
    // time, and would drop the last of them, rows and all, had it run into the file's end.
    size_t cutChunk;      // where the cut chunk's length lies; the file's size when none is cut
    size_t end;           // where reading ends: past the cut chunk's CRC
    unsigned char cutLength[4];
    unsigned char cutCrc[4];
    std::uint32_t width;
    std::uint32_t height;
    bool interlaced;
    // One row: of the picture, or of a pass of an interlaced one.
    std::uint32_t* pixels;
    TPictureReducer* reducer;
    TInterlacedReducer* passes;
    // The rows and columns of the part kept: only they are premultiplied.
    int partTop;
    int partBottom;
    int partLeft;
    int partWidth;
    const std::atomic<bool>* stop;
    bool alpha;
    // Rows (of every pass) that libpng decodes, and those decoded so far. Once every one is,
    // whatever libpng would read next lies past the picture.
    std::int64_t rowsToDecode;
    std::int64_t rowsDecoded;
    bool pastLastRow;
    // The rows handed to the scaling: of the picture, or of the pass being read (`pass`).
    std::uint32_t rowsHanded;
    int pass;
    // The file's data ended before the picture did: its bytes, or its image data.
    bool ranOut;
    // Shown as far as the data went.
    bool damaged;
    bool stopped;
};

[[noreturn]] void PngFail(png_structp png, png_const_charp message) {
    // The image data ended before the rows did (its zlib stream, or the IDAT chunks): a file cut
    // short, as one whose bytes end there.
    if (message && std::strcmp(message, "Not enough image data") == 0)
        static_cast<TPngRun*>(png_get_io_ptr(png))->ranOut = true;
    png_longjmp(png, 1);
}

// Warnings are of ancillary chunks skipped or of harmless oddities: the picture is read all the
// same, and nothing is printed.
void PngWarn(png_structp, png_const_charp) {}

bool PngStopAsked(TPngRun* run) {
    if (PictureStopAsked(run->stop)) {
        run->stopped = true;
        return true;
    }
    return false;
}

// libpng reads the file through here a chunk's header, data or CRC at a time, before the image
// data (png_read_info, through however many chunks the file holds there) and in it: the stop is
// heard at each read.
void PngReadBytes(png_structp png, png_bytep out, size_t length) {
    auto* run = static_cast<TPngRun*>(png_get_io_ptr(png));
    if (PngStopAsked(run))
        png_error(png, "stopped");
    // After the last row libpng would inflate the rest of the stream, to its end, before it looks
    // at what follows; however long a hostile file makes it, none of it is wanted.
    if (run->pastLastRow)
        png_error(png, "past the last row");
    if (length > run->end - run->at) {
        run->ranOut = true;
        png_error(png, "the file ends early");
    }
    // The file's bytes, the cut chunk's own length and CRC laid over them.
    const size_t from = run->at, to = run->at + length;
    std::memcpy(out, run->bytes + from, std::min(to, run->size) - std::min(from, run->size));
    const auto overlay = [&](size_t at, const unsigned char* patch) {
        for (size_t i = std::max(at, from); i < std::min(at + 4, to); ++i)
            out[i - from] = patch[i - at];
    };
    if (run->cutChunk < run->size) {
        overlay(run->cutChunk, run->cutLength);
        overlay(run->end - 4, run->cutCrc);
    }
    run->at = to;
}

// Finds the chunk the file's end cuts off, if any, and how it is read (see TPngRun::cutChunk);
// false once stopped.
bool PngFindCutChunk(TPngRun* run) {
    run->cutChunk = run->size;
    run->end = run->size;
    const TPngWalk walk = PngWalkChunks(run->bytes, run->size, run->stop, [run](size_t offset, size_t length) {
        if (length > 0x7FFFFFFFu)
            return true;
        const size_t end = offset + 12 + length;
        if (end <= run->size)
            return false;
        const size_t present = std::min(length, run->size - offset - 8);
        run->cutChunk = offset;
        run->end = offset + 12 + present;
        for (int i = 0; i < 4; ++i)
            run->cutLength[i] = static_cast<unsigned char>(present >> (24 - 8 * i));
        const auto crc = std::uint32_t(crc32_z(crc32(0, nullptr, 0), run->bytes + offset + 4, present + 4));
        for (int i = 0; i < 4; ++i)
            run->cutCrc[i] = static_cast<unsigned char>(crc >> (24 - 8 * i));
        return true;
    });
    run->stopped = walk == TPngWalk::Stopped;
    return !run->stopped;
}

// Called on each row libpng has decoded, before it is handed over.
void PngRowDecoded(png_structp png, png_row_infop, png_bytep) {
    auto* run = static_cast<TPngRun*>(png_get_io_ptr(png));
    if (++run->rowsDecoded >= run->rowsToDecode)
        run->pastLastRow = true;
}

void PngPremultiply(std::uint32_t* pixel, int count) {
    for (int x = 0; x < count; ++x) {
        const std::uint32_t p = pixel[x];
        if (p < 0xFF000000u)
            pixel[x] = qPremultiply(p);
    }
}

// The row just read into `pixels`: row `rowsHanded` of the picture, or of the pass being read.
void PngHandRow(TPngRun* run) {
    const int row = int(run->rowsHanded);
    if (run->interlaced) {
        const int columns = TInterlacedReducer::PassColumns(int(run->width), run->pass);
        const int y = TInterlacedReducer::StartRow(run->pass) + row * TInterlacedReducer::RowStep(run->pass);
        if (run->alpha && y >= run->partTop && y <= run->partBottom)
            PngPremultiply(run->pixels, columns);
        run->passes->AddPassRow(run->pass, row, run->pixels);
    } else {
        if (run->alpha && row >= run->partTop && row <= run->partBottom)
            PngPremultiply(run->pixels + run->partLeft, run->partWidth);
        run->reducer->AddRow(row, run->pixels);
    }
    ++run->rowsHanded;
}

// Whether every row has been decoded and handed, once libpng went past the last one: the last row
// decoded (left in `pixels`, libpng having gone on to the stream's end) is handed when the chunk
// that holds it is whole, or cut off by the file's end (then the file is damaged); not when its
// CRC is wrong.
bool PngHandRemainingRows(TPngRun* run) {
    if (run->rowsDecoded < run->rowsToDecode || run->at == 0)
        return false;
    const TPngChunkEnd chunk =
        run->at > run->cutChunk ? TPngChunkEnd::Cut : PngChunkAround(run->bytes, run->size, run->at - 1, run->stop);
    if (chunk == TPngChunkEnd::Stopped)
        run->stopped = true;
    if (chunk == TPngChunkEnd::Damaged || chunk == TPngChunkEnd::Stopped)
        return false;
    run->damaged = run->damaged || chunk == TPngChunkEnd::Cut;
    const int rows = run->interlaced ? TInterlacedReducer::PassRows(int(run->height), run->pass) : int(run->height);
    if (int(run->rowsHanded) + 1 == rows)
        PngHandRow(run);
    return int(run->rowsHanded) == rows;
}

// The rows libpng decodes: each pass covers the rows and columns of its own (none when the
// picture is too narrow or too short for it).
std::int64_t PngRowsToDecode(const TPngRun* run) {
    if (!run->interlaced)
        return run->height;
    std::int64_t rows = 0;
    for (int pass = 0; pass < TInterlacedReducer::kPasses; ++pass)
        if (TInterlacedReducer::PassColumns(int(run->width), pass) > 0)
            rows += TInterlacedReducer::PassRows(int(run->height), pass);
    return rows;
}

// Whether anything was handed to the scaling: a row, or a row of the first pass.
bool PngHandedAny(const TPngRun* run) { return run->interlaced ? run->pass > 0 || run->rowsHanded > 0 : run->rowsHanded > 0; }

// Reads the picture into the scaling; false when it cannot be read or was stopped. A file whose
// data ends on the way is read as far as it goes (`damaged`; false if no row came). Only plain
// data lives here: libpng's errors come back through longjmp.
bool PngReadRows(TPngRun* run) {
    run->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, run, PngFail, PngWarn);
    if (!run->png)
        return false;
    run->info = png_create_info_struct(run->png);
    if (!run->info)
        return false;
    png_structp png = run->png;
    png_infop info = run->info;
    if (setjmp(png_jmpbuf(png))) {
        if (run->stopped)
            return false;
        if (run->pastLastRow)
            return PngHandRemainingRows(run);
        if (!run->ranOut)
            return false;
        run->damaged = true;
        return PngHandedAny(run);
    }

    png_set_read_fn(png, run, PngReadBytes);
    png_set_user_limits(png, PictureSideLimit, PictureSideLimit);
    png_set_chunk_cache_max(png, kPngChunkCacheMax);
    png_set_chunk_malloc_max(png, kPngChunkMallocMax);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    // The stream's checksum follows the last row, which is where reading stops: summing what is
    // inflated for it would be wasted.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(png, info);
    if (png_get_image_width(png, info) != run->width || png_get_image_height(png, info) != run->height ||
        (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) != run->interlaced)
        return false;

    const int colourType = png_get_color_type(png, info);
    run->alpha = (colourType & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    // Eight-bit BGRA, as a QRgb lies in memory; the file's gamma is not applied (it never was).
    png_set_expand(png);
    if (png_get_bit_depth(png, info) == 16)
        png_set_scale_16(png);
    if ((colourType & PNG_COLOR_MASK_COLOR) == 0)
        png_set_gray_to_rgb(png);
    png_set_bgr(png);
    if (!run->alpha)
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_read_user_transform_fn(png, PngRowDecoded);
    // An interlaced picture's passes come as pictures of their own (libpng puts none of them
    // together): each pixel goes straight to the output pixel it belongs to.
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != size_t(run->width) * 4 || png_get_bit_depth(png, info) != 8 ||
        png_get_channels(png, info) != 4)
        return false;
    run->rowsToDecode = PngRowsToDecode(run);

    if (!run->interlaced) {
        for (std::uint32_t y = 0; y < run->height; ++y) {
            if (PngStopAsked(run))
                return false;
            png_read_row(png, reinterpret_cast<png_bytep>(run->pixels), nullptr);
            PngHandRow(run);
        }
        return PngHandRemainingRows(run);
    }
    // libpng skips the passes a picture is too small for, as this does.
    for (int pass = 0; pass < TInterlacedReducer::kPasses; ++pass) {
        const int rows = TInterlacedReducer::PassRows(int(run->height), pass);
        if (TInterlacedReducer::PassColumns(int(run->width), pass) == 0 || rows == 0)
            continue;
        run->pass = pass;
        run->rowsHanded = 0;
        for (int row = 0; row < rows; ++row) {
            if (PngStopAsked(run))
                return false;
            png_read_row(png, reinterpret_cast<png_bytep>(run->pixels), nullptr);
            PngHandRow(run);
        }
    }
    return PngHandRemainingRows(run);
}

} // namespace

TPictureHeader ReadPngHeader(const QByteArray& head, qint64 fileBytes, const std::atomic<bool>* stop) {
    return ReadPngHeader(TPictureBytes(head), fileBytes, stop);
}

TPictureHeader ReadPngHeader(const TPictureInput& bytes, qint64 fileBytes, const std::atomic<bool>* stop) {
    TPictureHeader header;
    QByteArray head(qsizetype(std::clamp<qint64>(bytes.Size(), 0, kPngHeadBytes)), Qt::Uninitialized);
    TPngIhdr ihdr;
    if (bytes.ReadAt(0, head.data(), head.size()) != head.size() || !ReadPngIhdr(head, &ihdr))
        return header;
    if (fileBytes < 0)
        fileBytes = bytes.Size();
    header.Format = TPictureFormat::Png;
    header.Size = QSize(int(ihdr.width), int(ihdr.height));
    if (ihdr.width > std::uint32_t(PictureSideLimit) || ihdr.height > std::uint32_t(PictureSideLimit)) {
        header.Status = TPictureFileStatus::TooManyPixels;
        return header;
    }
    // A file that holds no image data, or too little to inflate to a row, shows nothing: no decode
    // is worth its memory.
    const int reachable = PngReachableRows(ihdr, fileBytes);
    const std::optional<bool> imageData = PngMayHoldImageData(bytes, fileBytes, stop);
    if (!imageData) {
        header.Status = TPictureFileStatus::Undecodable;
        return header;
    }
    if (!*imageData || reachable == 0) {
        header.Status = TPictureFileStatus::CutShort;
        return header;
    }
    header.Status = TPictureFileStatus::Loaded;
    header.WorkBytes = PngWorkBytes(ihdr, reachable);
    // The passes of an interlaced picture summed at the size given (eight bytes a pixel for
    // blocks of two pixels or more: at most four bytes a pixel of the picture's own), in the rows
    // the data reaches; at its own size they go into the picture given.
    if (ihdr.interlaced)
        header.ScalingWorkBytes = std::int64_t(ihdr.width) * (reachable + 2) * 4 + 64 * 1024;
    return header;
}

TDecodeResult DecodePng(const QByteArray& file, const TPictureHeader& header, const TDecodeAsk& ask) {
    TDecodeResult result;
    if (header.Status != TPictureFileStatus::Loaded) {
        result.Status = header.Status;
        return result;
    }
    TPngIhdr ihdr;
    if (header.Format != TPictureFormat::Png || !ReadPngIhdr(file, &ihdr) ||
        QSize(int(ihdr.width), int(ihdr.height)) != header.Size || header.Size.width() > PictureSideLimit ||
        header.Size.height() > PictureSideLimit)
        return result;
    if (ask.stop && ask.stop->load()) {
        result.Stopped = true;
        return result;
    }
    const QRect whole(QPoint(0, 0), header.Size);
    const QRect part = ask.part.isNull() ? whole : ask.part.intersected(whole);
    if (part.isEmpty())
        return result;

    std::optional<TPictureReducer> rows;
    std::optional<TInterlacedReducer> passes;
    if (ihdr.interlaced) {
        passes.emplace(header.Size, part, ask.scaledTo, PngReachableRows(ihdr, file.size()));
        if (!passes->IsValid())
            return result;
    } else {
        rows.emplace(header.Size, part, ask.scaledTo);
    }
    std::unique_ptr<std::uint32_t[]> buffer(new (std::nothrow) std::uint32_t[ihdr.width]);
    if (!buffer)
        return result;

    TPngRun run{};
    run.bytes = reinterpret_cast<const unsigned char*>(file.constData());
    run.size = size_t(file.size());
    run.stop = ask.stop;
    if (!PngFindCutChunk(&run)) {
        result.Stopped = true;
        return result;
    }
    run.width = ihdr.width;
    run.height = ihdr.height;
    run.interlaced = ihdr.interlaced;
    run.pixels = buffer.get();
    run.reducer = rows ? &*rows : nullptr;
    run.passes = passes ? &*passes : nullptr;
    run.partTop = part.top();
    run.partBottom = part.bottom();
    run.partLeft = part.left();
    run.partWidth = part.width();
    const bool read = PngReadRows(&run);
    png_destroy_read_struct(run.png ? &run.png : nullptr, run.info ? &run.info : nullptr, nullptr);
    if (run.stopped) {
        result.Stopped = true;
        return result;
    }
    if (!read) {
        // A file whose data ends before any row of it.
        if (run.ranOut && !PngHandedAny(&run))
            result.Status = TPictureFileStatus::CutShort;
        return result;
    }
    QImage image = passes ? passes->Take(run.damaged ? run.pass : TInterlacedReducer::kPasses, int(run.rowsHanded))
                          : rows->Take();
    if (image.isNull())
        return result;
    // An opaque picture says so: it is drawn without blending. One cut short is transparent below
    // its rows.
    if (!run.alpha && !run.damaged)
        image.reinterpretAsFormat(QImage::Format_RGB32);
    result.Status = TPictureFileStatus::Loaded;
    result.Image = image;
    result.Damaged = run.damaged;
    return result;
}
