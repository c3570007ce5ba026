#include "pictures/PngPicture.h"

#include "pictures/TPictureReducer.h"

#include <QRgb>

#include <png.h>
#include <zlib.h>

#include <cstring>
#include <memory>
#include <new>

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

// Whether the chunk holding byte `at` of the file lies whole in it, its CRC right. libpng checks
// the CRC of each chunk once it has read the chunk to its end; the one holding the last row is
// never read to its end.
bool PngChunkAroundIsWhole(const unsigned char* bytes, size_t size, size_t at) {
    size_t offset = sizeof kPngSignature;
    while (offset + 8 <= size) {
        const size_t length = PngBigEndian(bytes + offset);
        const size_t end = offset + 12 + length;
        if (at < end) {
            if (end > size)
                return false;
            return crc32_z(crc32(0, nullptr, 0), bytes + offset + 4, length + 4) == PngBigEndian(bytes + end - 4);
        }
        offset = end;
    }
    return false;
}

// The most a decode holds besides the file's bytes and the picture it gives.
std::int64_t PngWorkBytes(const TPngIhdr& ihdr) {
    const std::int64_t w = ihdr.width;
    const int bitsPerPixel = PngChannels(ihdr.colourType, ihdr.depth) * ihdr.depth;
    // libpng's rows: the row before (for the filters) as stored, the row being read at its widest
    // through the transforms (64 bits a pixel before 16-bit channels are scaled), rounded up to
    // whole groups of eight pixels for the interlaced passes.
    const std::int64_t storedRow = (w * bitsPerPixel + 7) / 8 + 1;
    const std::int64_t widestRow = (w + 8) * 8 + 128;
    // Ours: the row handed over, and the scaling's sums (two lanes a column, two a block).
    const std::int64_t ownRow = w * 4;
    const std::int64_t sums = w * (8 + 16);
    std::int64_t work = storedRow + widestRow + ownRow + sums + kPngLibraryWork;
    // The passes of an interlaced picture each cover all of it: it is put together whole.
    if (ihdr.interlaced)
        work += w * std::int64_t(ihdr.height) * 4;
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
    std::uint32_t width;
    std::uint32_t height;
    bool interlaced;
    // One row, or the whole picture for an interlaced one.
    std::uint32_t* pixels;
    TPictureReducer* reducer;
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
    std::uint32_t rowsHanded;
    bool stopped;
};

[[noreturn]] void PngFail(png_structp png, png_const_charp) { png_longjmp(png, 1); }

// Warnings are of ancillary chunks skipped or of harmless oddities: the picture is read all the
// same, and nothing is printed.
void PngWarn(png_structp, png_const_charp) {}

void PngReadBytes(png_structp png, png_bytep out, size_t length) {
    auto* run = static_cast<TPngRun*>(png_get_io_ptr(png));
    // After the last row libpng would inflate the rest of the stream, to its end, before it looks
    // at what follows; however long a hostile file makes it, none of it is wanted.
    if (run->pastLastRow)
        png_error(png, "past the last row");
    if (length > run->size - run->at)
        png_error(png, "the file ends early");
    std::memcpy(out, run->bytes + run->at, length);
    run->at += length;
}

// Called on each row libpng has decoded, before it is handed over.
void PngRowDecoded(png_structp png, png_row_infop, png_bytep) {
    auto* run = static_cast<TPngRun*>(png_get_io_ptr(png));
    if (++run->rowsDecoded >= run->rowsToDecode)
        run->pastLastRow = true;
}

bool PngStopAsked(TPngRun* run) {
    if (run->stop && run->stop->load(std::memory_order_relaxed)) {
        run->stopped = true;
        return true;
    }
    return false;
}

void PngHandRow(TPngRun* run, int y, std::uint32_t* row) {
    if (run->alpha && y >= run->partTop && y <= run->partBottom) {
        std::uint32_t* pixel = row + run->partLeft;
        for (int x = 0; x < run->partWidth; ++x) {
            const std::uint32_t p = pixel[x];
            if (p < 0xFF000000u)
                pixel[x] = qPremultiply(p);
        }
    }
    run->reducer->AddRow(y, row);
}

// The rows not yet handed to the scaling: the last one of a picture read a row at a time, or all
// of an interlaced one.
bool PngHandRemainingRows(TPngRun* run) {
    if (run->rowsDecoded < run->rowsToDecode || run->at == 0 ||
        !PngChunkAroundIsWhole(run->bytes, run->size, run->at - 1))
        return false;
    if (!run->interlaced) {
        if (run->rowsHanded + 1 == run->height) {
            PngHandRow(run, int(run->rowsHanded), run->pixels);
            ++run->rowsHanded;
        }
        return run->rowsHanded == run->height;
    }
    for (std::uint32_t y = 0; y < run->height; ++y) {
        if (PngStopAsked(run))
            return false;
        PngHandRow(run, int(y), run->pixels + size_t(y) * run->width);
    }
    run->rowsHanded = run->height;
    return true;
}

// The rows libpng decodes: each pass covers the rows and columns of its own (none when the
// picture is too narrow or too short for it).
std::int64_t PngRowsToDecode(const TPngRun* run) {
    if (!run->interlaced)
        return run->height;
    std::int64_t rows = 0;
    for (int pass = 0; pass < 7; ++pass)
        if (PNG_PASS_COLS(run->width, pass) > 0)
            rows += PNG_PASS_ROWS(run->height, pass);
    return rows;
}

// Reads the picture into the scaling; false when it cannot be read or was stopped. Only plain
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
    if (setjmp(png_jmpbuf(png)))
        return run->pastLastRow && !run->stopped && PngHandRemainingRows(run);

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
    const int passes = run->interlaced ? png_set_interlace_handling(png) : 1;
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != size_t(run->width) * 4 || png_get_bit_depth(png, info) != 8 ||
        png_get_channels(png, info) != 4)
        return false;
    run->rowsToDecode = PngRowsToDecode(run);

    for (int pass = 0; pass < passes; ++pass) {
        for (std::uint32_t y = 0; y < run->height; ++y) {
            if (PngStopAsked(run))
                return false;
            if (run->interlaced) {
                png_read_row(png, reinterpret_cast<png_bytep>(run->pixels + size_t(y) * run->width), nullptr);
            } else {
                png_read_row(png, reinterpret_cast<png_bytep>(run->pixels), nullptr);
                PngHandRow(run, int(y), run->pixels);
                run->rowsHanded = y + 1;
            }
        }
    }
    return PngHandRemainingRows(run);
}

} // namespace

TPictureHeader ReadPngHeader(const QByteArray& head, qint64 fileBytes) {
    Q_UNUSED(fileBytes);
    TPictureHeader header;
    TPngIhdr ihdr;
    if (!ReadPngIhdr(head, &ihdr))
        return header;
    header.Format = TPictureFormat::Png;
    header.Size = QSize(int(ihdr.width), int(ihdr.height));
    if (ihdr.width > std::uint32_t(PictureSideLimit) || ihdr.height > std::uint32_t(PictureSideLimit)) {
        header.Status = TPictureFileStatus::TooManyPixels;
        return header;
    }
    header.Status = TPictureFileStatus::Loaded;
    header.WorkBytes = PngWorkBytes(ihdr);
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

    TPictureReducer reducer(header.Size, part, ask.scaledTo);
    const size_t pixels = ihdr.interlaced ? size_t(ihdr.width) * ihdr.height : size_t(ihdr.width);
    std::unique_ptr<std::uint32_t[]> buffer(new (std::nothrow) std::uint32_t[pixels]);
    if (!buffer)
        return result;

    TPngRun run{};
    run.bytes = reinterpret_cast<const unsigned char*>(file.constData());
    run.size = size_t(file.size());
    run.width = ihdr.width;
    run.height = ihdr.height;
    run.interlaced = ihdr.interlaced;
    run.pixels = buffer.get();
    run.reducer = &reducer;
    run.partTop = part.top();
    run.partBottom = part.bottom();
    run.partLeft = part.left();
    run.partWidth = part.width();
    run.stop = ask.stop;
    const bool read = PngReadRows(&run);
    png_destroy_read_struct(run.png ? &run.png : nullptr, run.info ? &run.info : nullptr, nullptr);
    if (run.stopped) {
        result.Stopped = true;
        return result;
    }
    if (!read)
        return result;
    QImage image = reducer.Take();
    if (image.isNull())
        return result;
    // An opaque picture says so: it is drawn without blending.
    if (!run.alpha)
        image.reinterpretAsFormat(QImage::Format_RGB32);
    result.Status = TPictureFileStatus::Loaded;
    result.Image = image;
    return result;
}
