#include "pictures/BmpPicture.h"

#include "pictures/TPictureReducer.h"

#include <QRgb>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace {

enum : std::uint32_t { kBmpRgb = 0, kBmpRle8 = 1, kBmpRle4 = 2, kBmpBitFields = 3 };

constexpr std::uint32_t kBmpOs2Header = 12;
constexpr std::uint32_t kBmpSmallestHeader = 40;
constexpr std::uint32_t kBmpLargestHeader = 124;
// The file header, the largest info header, masks after it and a table of 256 colours.
constexpr qint64 kBmpHeadBytes = 14 + kBmpLargestHeader + 12 + 256 * 4;
// The file is read this much at a time: a few hundred system calls for the largest file, and a
// stop is noticed within a chunk of run lengths or a row of pixels.
constexpr qint64 kBmpChunk = 128 * 1024;
// The layout and the colour table's pixels, whatever the picture's size.
constexpr std::int64_t kBmpFixedWork = 16 * 1024;

std::uint32_t BmpLittleEndian(const QByteArray& bytes, qsizetype at, int width) {
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | std::uint8_t(bytes[at + i]);
    return value;
}

// A channel of a masked pixel in eight bits: a narrower one scaled to the whole range (five bits
// of 31 are 255, a single bit of alpha is opaque, not half transparent), a wider one cut to its
// top eight.
struct TBmpChannel {
    std::uint32_t mask = 0;
    int shift = 0;
    int down = 0;
    bool narrow = false;
    // A narrower channel's values, v of n bits as v * 255 / (2^n - 1) rounded.
    std::array<std::uint8_t, 128> scaled{};

    explicit TBmpChannel(std::uint32_t m = 0) : mask(m) {
        if (mask == 0)
            return;
        shift = std::countr_zero(mask);
        const int bits = std::bit_width(mask >> shift);
        down = bits > 8 ? bits - 8 : 0;
        narrow = bits < 8;
        if (narrow) {
            const int top = (1 << bits) - 1;
            for (int v = 0; v <= top; ++v)
                scaled[size_t(v)] = std::uint8_t((v * 255 + top / 2) / top);
        }
    }
    std::uint32_t Of(std::uint32_t pixel) const {
        const std::uint32_t value = (pixel & mask) >> shift;
        return narrow ? scaled[value] : (value >> down) & 0xFF;
    }
};

struct TBmpLayout {
    int width = 0;
    int height = 0;
    bool topDown = false;
    int bits = 0;
    std::uint32_t compression = kBmpRgb;
    qint64 dataOffset = 0;
    qint64 rowBytes = 0; // of an uncompressed picture
    // The colour table as pixels; an index past its end is black.
    std::array<std::uint32_t, 256> colours{};
    TBmpChannel red, green, blue, alpha;
    bool hasAlpha = false;

    // A pixel the data does not reach (a file cut short): index 0, the table's first colour, in a
    // picture of a colour table, as the pixels a run-length picture skips; black, or transparent
    // where there is alpha, in one of colours.
    std::uint32_t Missing() const { return bits <= 8 ? colours[0] : hasAlpha ? 0u : 0xFF000000u; }

    bool RunLengths() const { return compression == kBmpRle8 || compression == kBmpRle4; }
};

// Unreadable: a read of the file failed, or a stop came, before the look at it could decide.
enum class TBmpRead { Picture, Undecodable, TooManyPixels, CutShort, Unreadable };

// Where run lengths write next, by the rules that the look at a header and the decode both
// follow. A run (or an absolute run) writes no further than its row's end, a jump right stops
// there, and nothing lies above the picture's top: a jump there, or a run once the rows are all
// ended, ends the picture. Each of these notes a cut: the data says more than the picture holds,
// and the picture is shown as far as it goes and called damaged.
struct TBmpRunPlace {
    int w = 0;
    int h = 0;
    int x = 0;
    int row = 0;
    bool cut = false;

    bool AboveTheTop() const { return row >= h; }
    // The pixels of a run of `count` that its row holds from here on.
    int Writable(int count) {
        if (count > w - x)
            cut = true;
        return std::min(count, w - x);
    }
    void EndOfLine() {
        x = 0;
        row = std::min(row + 1, h);
    }
    // False when the jump leaves the picture at its top.
    bool Jump(int dx, int dy) {
        if (dy >= h - row) {
            cut = true;
            return false;
        }
        row += dy;
        if (dx > w - x) {
            cut = true;
            x = w;
        } else {
            x += dx;
        }
        return true;
    }
};

enum class TBmpRunsLook { Pixel, NoPixel, Undecided, Unheard };

// Whether the run lengths in [from, end) of `bytes` (the start of a picture's data, `whole` when it
// is all of it) write a pixel, walked as a decode walks them, without pixels: a file whose data
// writes none is refused from its header instead of decoded as a whole picture of its first
// colour. Undecided when what is here runs out first (the rest of the file may tell); Unheard when
// a read fails or a stop comes first, which says nothing of the file. The bytes are looked at a
// piece at a time: 64 MB of two-byte escapes take some tens of milliseconds, and hold a piece.
TBmpRunsLook BmpRunsWriteAPixel(const TPictureInput& bytes, qint64 from, qint64 end, bool whole,
                                const TBmpLayout& layout, const std::atomic<bool>* stop) {
    TBmpRunPlace place{layout.width, layout.height};
    const bool four = layout.compression == kBmpRle4;
    TPictureWindow window(bytes, kBmpChunk, stop);
    // The window's bytes, from `base` on.
    const std::uint8_t* data = nullptr;
    qint64 base = from, held = 0;
    for (qint64 at = from; at + 2 <= end;) {
        // A step reads no more than four bytes from where it starts: the window moves there first
        // where they would leave it.
        if (at + 4 > base + held && base + held < end) {
            data = window.At(at, std::min<qint64>(4, end - at), &held);
            if (!data)
                return TBmpRunsLook::Unheard;
            base = at;
        }
        if (place.AboveTheTop())
            return TBmpRunsLook::NoPixel;
        const std::uint8_t* step = data + (at - base);
        const int count = step[0], code = step[1];
        at += 2;
        if (count != 0) {
            if (place.Writable(count) > 0)
                return TBmpRunsLook::Pixel;
            continue;
        }
        if (code == 0) {
            place.EndOfLine();
        } else if (code == 1) {
            return TBmpRunsLook::NoPixel;
        } else if (code == 2) {
            if (at + 2 > end)
                break;
            if (!place.Jump(step[2], step[3]))
                return TBmpRunsLook::NoPixel;
            at += 2;
        } else {
            // An absolute run writes its first pixel with its first byte.
            if (at >= end)
                break;
            if (place.Writable(code) > 0)
                return TBmpRunsLook::Pixel;
            const qint64 skipped = four ? (code + 1) / 2 : code;
            at += skipped + skipped % 2;
        }
    }
    return whole ? TBmpRunsLook::NoPixel : TBmpRunsLook::Undecided;
}

// The layout of a BMP file from its first bytes (`bytes`: as many as are looked at), checked as far
// as they go; `fileBytes` is the whole file's size. `more` is set when the file's bytes past these
// could tell it apart from one that is cut short (run lengths that write no pixel in them). A walk
// through the run lengths that a stop or a failed read ends decides nothing (Unreadable).
TBmpRead ReadBmpLayout(const TPictureInput& bytes, qint64 fileBytes, TBmpLayout* layout, bool* more = nullptr,
                       const std::atomic<bool>* stop = nullptr) {
    // Every header field and the colour table lie within the first kBmpHeadBytes.
    QByteArray head(qsizetype(std::clamp<qint64>(bytes.Size(), 0, kBmpHeadBytes)), Qt::Uninitialized);
    head.truncate(qsizetype(std::max<qint64>(bytes.ReadAt(0, head.data(), head.size()), 0)));
    if (head.size() < 26 || head[0] != 'B' || head[1] != 'M')
        return TBmpRead::Undecodable;
    const std::uint32_t infoSize = BmpLittleEndian(head, 14, 4);
    const bool os2 = infoSize == kBmpOs2Header;
    qint64 width = 0, height = 0;
    if (os2) {
        width = BmpLittleEndian(head, 18, 2);
        height = BmpLittleEndian(head, 20, 2);
    } else if (infoSize >= kBmpSmallestHeader && infoSize <= kBmpLargestHeader) {
        width = std::int32_t(BmpLittleEndian(head, 18, 4));
        height = std::int32_t(BmpLittleEndian(head, 22, 4));
    } else {
        return TBmpRead::Undecodable;
    }
    layout->topDown = height < 0;
    height = height < 0 ? -height : height;
    if (width < 1 || height < 1)
        return TBmpRead::Undecodable;
    if (width > PictureSideLimit || height > PictureSideLimit)
        return TBmpRead::TooManyPixels;
    layout->width = int(width);
    layout->height = int(height);
    // From here on a header that the file does not hold whole is a file cut short.
    const qsizetype infoEnd = 14 + qsizetype(infoSize);
    if (head.size() < infoEnd)
        return TBmpRead::CutShort;
    const std::uint32_t planes = BmpLittleEndian(head, os2 ? 22 : 26, 2);
    layout->bits = int(BmpLittleEndian(head, os2 ? 24 : 28, 2));
    layout->compression = os2 ? kBmpRgb : BmpLittleEndian(head, 30, 4);
    if (planes != 1)
        return TBmpRead::Undecodable;
    switch (layout->compression) {
    case kBmpRgb:
        if (layout->bits != 1 && layout->bits != 4 && layout->bits != 8 && layout->bits != 16 && layout->bits != 24 &&
            layout->bits != 32)
            return TBmpRead::Undecodable;
        break;
    case kBmpRle8:
        if (layout->bits != 8)
            return TBmpRead::Undecodable;
        break;
    case kBmpRle4:
        if (layout->bits != 4)
            return TBmpRead::Undecodable;
        break;
    case kBmpBitFields:
        if (layout->bits != 16 && layout->bits != 32)
            return TBmpRead::Undecodable;
        break;
    default: return TBmpRead::Undecodable;
    }

    // The colour masks: three after a header of 40 bytes, in the header from 52 (alpha from 56);
    // a picture without masks of its own has five bits a channel in 16 bits, eight in 32. The
    // header's alpha mask counts whether the colours are masked or not.
    qsizetype headersEnd = infoEnd;
    if (layout->bits == 16 || layout->bits == 32) {
        std::uint32_t masks[4] = {};
        if (layout->compression == kBmpBitFields) {
            const qsizetype at = infoSize < 52 ? infoEnd : 54;
            if (infoSize < 52)
                headersEnd += 12;
            if (head.size() < at + 12)
                return TBmpRead::CutShort;
            for (int i = 0; i < 3; ++i)
                masks[i] = BmpLittleEndian(head, at + 4 * i, 4);
        } else if (layout->bits == 16) {
            masks[0] = 0x7C00, masks[1] = 0x03E0, masks[2] = 0x001F;
        } else {
            masks[0] = 0x00FF0000, masks[1] = 0x0000FF00, masks[2] = 0x000000FF;
        }
        if (infoSize >= 56)
            masks[3] = BmpLittleEndian(head, 66, 4);
        layout->red = TBmpChannel(masks[0]);
        layout->green = TBmpChannel(masks[1]);
        layout->blue = TBmpChannel(masks[2]);
        layout->alpha = TBmpChannel(masks[3]);
        layout->hasAlpha = masks[3] != 0;
    }

    // The colour table: as many colours as the header says (all that its bits name when it says
    // none), each of four bytes (three in the OS/2 form), blue first. A file whose data starts
    // within that holds a shorter table, which ends where the data starts; the colours it leaves
    // out are black.
    const qint64 dataAt = BmpLittleEndian(head, 10, 4);
    layout->colours.fill(0xFF000000u);
    if (layout->bits <= 8) {
        const std::uint32_t used = os2 ? 0 : BmpLittleEndian(head, 46, 4);
        if (used > 256)
            return TBmpRead::Undecodable;
        qsizetype count = used != 0 ? qsizetype(used) : qsizetype(1) << layout->bits;
        const qsizetype entry = os2 ? 3 : 4;
        if (dataAt >= headersEnd && dataAt < headersEnd + count * entry)
            count = qsizetype(dataAt - headersEnd) / entry;
        if (head.size() < headersEnd + count * entry)
            return TBmpRead::CutShort;
        for (qsizetype i = 0; i < count; ++i) {
            const qsizetype at = headersEnd + i * entry;
            layout->colours[size_t(i)] =
                qRgb(std::uint8_t(head[at + 2]), std::uint8_t(head[at + 1]), std::uint8_t(head[at]));
        }
        headersEnd += count * entry;
    }

    // The data starts where the file header says, unless that lies within the headers: then right
    // after them and the colour table.
    layout->dataOffset = std::max<qint64>(dataAt, headersEnd);
    layout->rowBytes = (qint64(layout->width) * layout->bits + 31) / 32 * 4;
    const qint64 present = fileBytes - layout->dataOffset;
    if (layout->RunLengths()) {
        if (present < 2)
            return TBmpRead::CutShort;
        const qint64 here = std::clamp<qint64>(bytes.Size() - layout->dataOffset, 0, present);
        switch (BmpRunsWriteAPixel(bytes, layout->dataOffset, layout->dataOffset + here, here == present, *layout,
                                   stop)) {
        case TBmpRunsLook::Pixel: break;
        case TBmpRunsLook::NoPixel: return TBmpRead::CutShort;
        case TBmpRunsLook::Undecided:
            if (more && here < present)
                *more = true;
            break;
        case TBmpRunsLook::Unheard: return TBmpRead::Unreadable;
        }
    } else if (present * 8 < layout->bits) {
        return TBmpRead::CutShort;
    }
    return TBmpRead::Picture;
}

TBmpRead ReadBmpLayout(const QByteArray& head, qint64 fileBytes, TBmpLayout* layout) {
    return ReadBmpLayout(TPictureBytes(head), fileBytes, layout);
}

// The rows a run-length picture's data can write at most: each needs a run of two bytes, and
// each after the first an escape of two to reach it.
std::int64_t BmpRunRowsAtMost(qint64 dataBytes, int height) {
    return std::clamp<std::int64_t>((dataBytes + 2) / 4, 0, height);
}

std::int64_t BmpWorkBytes(const TBmpLayout& layout, qint64 fileBytes) {
    const std::int64_t w = layout.width;
    const qint64 dataBytes = std::max<qint64>(fileBytes - layout.dataOffset, 0);
    // The chunk read, a row of pixels handed over, the scaling's sums (two lanes a column, two a
    // block).
    std::int64_t work = std::min(kBmpChunk, dataBytes) + w * 4 + w * (8 + 16) + kBmpFixedWork;
    // A run-length picture's rows in eight bits, only those its data can write, and where they are.
    if (layout.RunLengths())
        work += BmpRunRowsAtMost(dataBytes, layout.height) * w + std::int64_t(layout.height) * sizeof(void*);
    return work;
}

// The file's bytes a chunk at a time, from `from` on; no chunk is read once a stop is asked.
class TBmpChunks {
public:
    TBmpChunks(const TPictureInput& file, qint64 from, const TDecodeAsk& ask)
        : m_file(file), m_size(file.Size()), m_from(from), m_ask(ask) {}

    bool Failed() const { return m_failed; }
    bool Stopped() const { return m_stopped; }

    // The bytes [at, at + length) as far as the file holds them: where they are, and how many
    // (fewer at the file's end). `backwards`: the bytes wanted next lie before these, so a read
    // ends with them.
    const std::uint8_t* Bytes(qint64 at, qint64 length, qint64* got, bool backwards) {
        const qint64 end = std::min(at + length, m_size);
        *got = std::max<qint64>(end - at, 0);
        if (*got == 0)
            return nullptr;
        if (at < m_at || end > m_at + m_held) {
            const qint64 start = backwards ? std::max(m_from, end - Capacity()) : at;
            if (!Fill(std::min(start, at)))
                return nullptr;
        }
        // A file that shrank since it was opened holds fewer.
        *got = std::clamp<qint64>(m_at + m_held - at, 0, *got);
        return m_buffer.get() + (at - m_at);
    }

    // The next byte of a file read from start to end, -1 at its end.
    int Next() {
        if (m_next < m_held)
            return m_buffer[size_t(m_next++)];
        if (m_failed || m_stopped || m_at + m_held >= m_size || !Fill(m_at + m_held))
            return -1;
        m_next = 1;
        return m_buffer[0];
    }
    // Starts reading from start to end at `at`.
    void Seek(qint64 at) {
        m_at = at;
        m_held = 0;
        m_next = 0;
    }

private:
    qint64 Capacity() const { return std::max<qint64>(std::min(kBmpChunk, m_size - m_from), 1); }

    bool Fill(qint64 at) {
        if (PictureStopAsked(m_ask.stop)) {
            m_stopped = true;
            return false;
        }
        if (!m_buffer) {
            m_buffer.reset(new (std::nothrow) std::uint8_t[size_t(Capacity())]);
            if (!m_buffer) {
                m_failed = true;
                return false;
            }
        }
        const qint64 most = std::min(Capacity(), m_size - at);
        const qint64 read = most > 0 ? m_file.ReadAt(at, reinterpret_cast<char*>(m_buffer.get()), most) : 0;
        if (read < 0) {
            m_failed = true;
            m_held = 0;
            return false;
        }
        m_at = at;
        m_held = read;
        m_next = 0;
        return read > 0;
    }

    const TPictureInput& m_file;
    qint64 m_size;
    qint64 m_from;
    const TDecodeAsk& m_ask;
    std::unique_ptr<std::uint8_t[]> m_buffer;
    qint64 m_at = 0;
    qint64 m_held = 0;
    qint64 m_next = 0;
    bool m_failed = false;
    bool m_stopped = false;
};

inline std::uint32_t BmpMasked(const TBmpLayout& layout, std::uint32_t value) {
    const std::uint32_t rgb = (layout.red.Of(value) << 16) | (layout.green.Of(value) << 8) | layout.blue.Of(value);
    if (!layout.hasAlpha)
        return 0xFF000000u | rgb;
    return qPremultiply((layout.alpha.Of(value) << 24) | rgb);
}

// Pixels [from, to) of a stored row of which the file holds `got` bytes; those it does not hold
// whole are missing.
void BmpConvertRow(const TBmpLayout& layout, const std::uint8_t* row, qint64 got, int from, int to,
                   std::uint32_t* out) {
    const int bits = layout.bits;
    const int whole = int(std::min<qint64>(got * 8 / bits, to));
    int x = from;
    switch (bits) {
    case 1:
    case 4:
        for (; x < whole; ++x) {
            const int bit = x * bits;
            const int index = (row[bit >> 3] >> (8 - bits - (bit & 7))) & ((1 << bits) - 1);
            out[x] = layout.colours[size_t(index)];
        }
        break;
    case 8:
        for (; x < whole; ++x)
            out[x] = layout.colours[row[x]];
        break;
    case 16:
        for (; x < whole; ++x)
            out[x] = BmpMasked(layout, std::uint32_t(row[2 * x]) | (std::uint32_t(row[2 * x + 1]) << 8));
        break;
    case 24:
        for (; x < whole; ++x)
            out[x] =
                0xFF000000u | (std::uint32_t(row[3 * x + 2]) << 16) | (std::uint32_t(row[3 * x + 1]) << 8) | row[3 * x];
        break;
    case 32:
        for (; x < whole; ++x) {
            std::uint32_t value;
            std::memcpy(&value, row + 4 * x, 4);
            out[x] = BmpMasked(layout, value);
        }
        break;
    default: break;
    }
    for (const std::uint32_t missing = layout.Missing(); x < to; ++x)
        out[x] = missing;
}

enum class TBmpRows { Read, Stopped, Failed };

enum class TBmpAlpha { Some, None, Stopped, Failed };

// Whether a picture of masked colours holds alpha other than zero in any pixel the file holds:
// many programs write an alpha mask (A1R5G5B5, 32 bits with alpha) and never fill it in, and
// browsers draw such a picture opaque. The rows are looked at in the file's order a chunk at a
// time, up to the first such pixel, before any row is made: whatever part is kept, the whole
// picture decides. The bytes that pad a row to four are no pixel's.
TBmpAlpha BmpAlphaOf(const TPictureInput& file, const TBmpLayout& layout, const TDecodeAsk& ask) {
    TBmpChunks chunks(file, layout.dataOffset, ask);
    const std::uint32_t mask = layout.alpha.mask;
    const int pixelBytes = layout.bits / 8;
    for (int stored = 0; stored < layout.height; ++stored) {
        if (PictureStopAsked(ask.stop))
            return TBmpAlpha::Stopped;
        qint64 got = 0;
        const std::uint8_t* row =
            chunks.Bytes(layout.dataOffset + qint64(stored) * layout.rowBytes, layout.rowBytes, &got, false);
        if (chunks.Stopped())
            return TBmpAlpha::Stopped;
        if (chunks.Failed())
            return TBmpAlpha::Failed;
        const int pixels = row ? int(std::min<qint64>(got / pixelBytes, layout.width)) : 0;
        // The row's pixels together, a loop the compiler makes wide.
        std::uint32_t together = 0;
        if (pixelBytes == 4) {
            for (int x = 0; x < pixels; ++x) {
                std::uint32_t value;
                std::memcpy(&value, row + 4 * x, 4);
                together |= value;
            }
        } else {
            for (int x = 0; x < pixels; ++x)
                together |= std::uint32_t(row[2 * x]) | std::uint32_t(row[2 * x + 1]) << 8;
        }
        if (together & mask)
            return TBmpAlpha::Some;
        if (got < layout.rowBytes)
            break;
    }
    return TBmpAlpha::None;
}

// An uncompressed picture's rows of the part, top to bottom, each read where the file holds it.
TBmpRows BmpReadRows(const TPictureInput& file, const TBmpLayout& layout, const QRect& part, const TDecodeAsk& ask,
                     TPictureReducer& reducer, std::uint32_t* pixels) {
    TBmpChunks chunks(file, layout.dataOffset, ask);
    for (int y = part.top(); y <= part.bottom(); ++y) {
        if (PictureStopAsked(ask.stop))
            return TBmpRows::Stopped;
        const int stored = layout.topDown ? y : layout.height - 1 - y;
        qint64 got = 0;
        const std::uint8_t* row =
            chunks.Bytes(layout.dataOffset + qint64(stored) * layout.rowBytes, layout.rowBytes, &got, !layout.topDown);
        if (chunks.Stopped())
            return TBmpRows::Stopped;
        if (chunks.Failed())
            return TBmpRows::Failed;
        BmpConvertRow(layout, row, row ? got : 0, part.left(), part.right() + 1, pixels);
        reducer.AddRow(y, pixels);
    }
    return TBmpRows::Read;
}

// A run-length picture's pixels in eight bits, the rows in the file's order, each made when its
// first pixel is written; the skipped pixels (an end of line or a jump over them, the rows after
// the end of the picture) are the table's first colour, and so are those after the end of a file
// cut short or of data cut where it leaves the picture (TBmpRunPlace).
struct TBmpRunPicture {
    std::vector<std::unique_ptr<std::uint8_t[]>> rows;
    // The data ended before the picture did, or was cut where it left the picture (Damaged).
    bool damaged = false;
    // Of those, cut where it left the picture: data that is there but wrong (Broken).
    bool broken = false;
};

TBmpRows BmpReadRuns(const TPictureInput& file, const TBmpLayout& layout, const TDecodeAsk& ask,
                     TBmpRunPicture* picture) {
    const int w = layout.width, h = layout.height;
    const bool four = layout.compression == kBmpRle4;
    picture->rows.resize(size_t(h));
    TBmpChunks chunks(file, layout.dataOffset, ask);
    chunks.Seek(layout.dataOffset);
    TBmpRunPlace place{w, h};
    // The file ends before the data does.
    bool ended = false, endsEarly = false;
    qint64 sinceStopCheck = 0;
    const auto rowOf = [&](int r) -> std::uint8_t* {
        std::unique_ptr<std::uint8_t[]>& held = picture->rows[size_t(r)];
        if (!held)
            held.reset(new (std::nothrow) std::uint8_t[size_t(w)]());
        return held.get();
    };
    while (!ended) {
        const int count = chunks.Next();
        const int code = count < 0 ? -1 : chunks.Next();
        if (code < 0) {
            endsEarly = true;
            break;
        }
        if (count != 0) {
            // Encoded: `count` pixels of one index, or of two taking turns.
            if (place.AboveTheTop()) {
                place.cut = true;
                break;
            }
            const int n = place.Writable(count);
            if (n > 0) {
                std::uint8_t* pixels = rowOf(place.row);
                if (!pixels)
                    return TBmpRows::Failed;
                if (!four) {
                    std::memset(pixels + place.x, code, size_t(n));
                } else {
                    for (int i = 0; i < n; ++i)
                        pixels[place.x + i] = std::uint8_t(i % 2 == 0 ? code >> 4 : code & 0x0F);
                }
                place.x += n;
            }
            if ((sinceStopCheck += n + 1) >= 64 * 1024) {
                sinceStopCheck = 0;
                if (PictureStopAsked(ask.stop))
                    return TBmpRows::Stopped;
            }
            continue;
        }
        switch (code) {
        case 0: // the end of a line
            place.EndOfLine();
            if (PictureStopAsked(ask.stop))
                return TBmpRows::Stopped;
            break;
        case 1: ended = true; break;
        case 2: { // a jump right and up
            const int dx = chunks.Next();
            const int dy = dx < 0 ? -1 : chunks.Next();
            if (dy < 0) {
                endsEarly = true;
                ended = true;
                break;
            }
            if (!place.Jump(dx, dy))
                ended = true;
            if (PictureStopAsked(ask.stop))
                return TBmpRows::Stopped;
            break;
        }
        default: { // absolute: `code` pixels as they are, padded to two bytes
            if (place.AboveTheTop()) {
                place.cut = true;
                ended = true;
                break;
            }
            const int n = place.Writable(code);
            const int bytes = four ? (code + 1) / 2 : code;
            std::uint8_t* pixels = n > 0 ? rowOf(place.row) : nullptr;
            if (n > 0 && !pixels)
                return TBmpRows::Failed;
            int b = 0;
            for (int i = 0; i < code; ++i) {
                if (!four || i % 2 == 0) {
                    b = chunks.Next();
                    if (b < 0) {
                        endsEarly = true;
                        break;
                    }
                }
                if (i < n)
                    pixels[place.x + i] = std::uint8_t(!four ? b : i % 2 == 0 ? b >> 4 : b & 0x0F);
            }
            if (endsEarly) {
                ended = true;
                break;
            }
            place.x += n;
            if (bytes % 2 != 0 && chunks.Next() < 0)
                endsEarly = true;
            break;
        }
        }
        if (endsEarly)
            break;
    }
    if (chunks.Stopped())
        return TBmpRows::Stopped;
    if (chunks.Failed())
        return TBmpRows::Failed;
    // The data may end without its end-of-bitmap escape once the last row is full.
    const bool full = place.AboveTheTop() || (place.row == h - 1 && place.x >= w);
    picture->damaged = place.cut || (endsEarly && !full);
    picture->broken = place.cut;
    return TBmpRows::Read;
}

// The run-length picture's rows of the part, top to bottom.
TBmpRows BmpHandRuns(const TBmpLayout& layout, const TBmpRunPicture& picture, const QRect& part, const TDecodeAsk& ask,
                     TPictureReducer& reducer, std::uint32_t* pixels) {
    const int from = part.left(), to = part.right() + 1;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        if (PictureStopAsked(ask.stop))
            return TBmpRows::Stopped;
        const int stored = layout.topDown ? y : layout.height - 1 - y;
        const std::uint8_t* row = picture.rows[size_t(stored)].get();
        if (row) {
            for (int x = from; x < to; ++x)
                pixels[x] = layout.colours[row[x]];
        } else {
            std::fill(pixels + from, pixels + to, layout.colours[0]);
        }
        reducer.AddRow(y, pixels);
    }
    return TBmpRows::Read;
}

} // namespace

TPictureHeader ReadBmpHeader(const TPictureInput& bytes, qint64 fileBytes, bool* more, const std::atomic<bool>* stop) {
    if (fileBytes < 0)
        fileBytes = bytes.Size();
    TPictureHeader header;
    header.Format = TPictureFormat::Bmp;
    TBmpLayout layout;
    switch (ReadBmpLayout(bytes, fileBytes, &layout, more, stop)) {
    case TBmpRead::Undecodable: return header;
    case TBmpRead::TooManyPixels: header.Status = TPictureFileStatus::TooManyPixels; return header;
    case TBmpRead::CutShort: header.Status = TPictureFileStatus::CutShort; return header;
    case TBmpRead::Unreadable: header.Status = TPictureFileStatus::Unreadable; return header;
    case TBmpRead::Picture: break;
    }
    header.Status = TPictureFileStatus::Loaded;
    header.Size = QSize(layout.width, layout.height);
    header.WorkBytes = BmpWorkBytes(layout, fileBytes);
    header.Piecewise = true;
    return header;
}

TDecodeResult DecodeBmp(const TPictureInput& file, const TPictureHeader& header, const TDecodeAsk& ask) {
    TDecodeResult result;
    if (header.Status != TPictureFileStatus::Loaded || header.Format != TPictureFormat::Bmp)
        return result;
    QByteArray head(qsizetype(std::clamp<qint64>(file.Size(), 0, kBmpHeadBytes)), Qt::Uninitialized);
    if (file.ReadAt(0, head.data(), head.size()) != head.size())
        return result;
    TBmpLayout layout;
    if (ReadBmpLayout(head, file.Size(), &layout) != TBmpRead::Picture ||
        QSize(layout.width, layout.height) != header.Size)
        return result;
    const QRect whole(QPoint(0, 0), header.Size);
    const QRect part = ask.part.isNull() ? whole : ask.part.intersected(whole);
    if (part.isEmpty())
        return result;
    if (PictureStopAsked(ask.stop)) {
        result.Stopped = true;
        return result;
    }

    if (layout.hasAlpha) {
        switch (BmpAlphaOf(file, layout, ask)) {
        case TBmpAlpha::Some: break;
        case TBmpAlpha::None:
            layout.alpha = TBmpChannel();
            layout.hasAlpha = false;
            break;
        case TBmpAlpha::Stopped: result.Stopped = true; return result;
        case TBmpAlpha::Failed: return result;
        }
    }

    TPictureReducer reducer(header.Size, part, ask.scaledTo);
    std::unique_ptr<std::uint32_t[]> pixels(new (std::nothrow) std::uint32_t[size_t(layout.width)]);
    if (!pixels || reducer.OutputSize().isEmpty())
        return result;
    TBmpRows read = TBmpRows::Failed;
    bool damaged = false, broken = false;
    if (layout.RunLengths()) {
        TBmpRunPicture picture;
        read = BmpReadRuns(file, layout, ask, &picture);
        if (read == TBmpRows::Read)
            read = BmpHandRuns(layout, picture, part, ask, reducer, pixels.get());
        damaged = picture.damaged;
        broken = picture.broken;
    } else {
        read = BmpReadRows(file, layout, part, ask, reducer, pixels.get());
        damaged = file.Size() < layout.dataOffset + layout.rowBytes * layout.height;
    }
    if (read == TBmpRows::Stopped) {
        result.Stopped = true;
        return result;
    }
    if (read != TBmpRows::Read)
        return result;
    QImage image = reducer.Take();
    if (image.isNull())
        return result;
    // An opaque picture says so: it is drawn without blending.
    if (!layout.hasAlpha)
        image.reinterpretAsFormat(QImage::Format_RGB32);
    result.Status = TPictureFileStatus::Loaded;
    result.Image = std::move(image);
    result.Damaged = damaged;
    result.Broken = broken;
    return result;
}
