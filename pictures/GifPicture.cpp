#include "pictures/GifPicture.h"

#include "pictures/TPictureReducer.h"

#include <QList>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <sys/mman.h>
#include <utility>
#include <vector>

namespace {

// What is read before the frame's data goes through a small buffer (a colour table fits it
// whole); the data itself through a larger one, refilled as the codes are read.
constexpr qsizetype kGifHeadBuffer = 4096;
constexpr qsizetype kGifDataBuffer = 64 * 1024;

// The file read front to back through a buffer; every read says whether the bytes were there
// (a file that ends, or cannot be read, gives no more).
class TGifSource {
public:
    TGifSource(const TPictureInput& input, qsizetype capacity) : m_input(input), m_size(input.Size()) {
        Widen(capacity);
    }

    // At least `need` bytes (no more than the buffer holds) from Here() on.
    bool Ensure(qsizetype need) {
        if (m_end - m_at >= need)
            return true;
        if (need > m_capacity || !m_buffer)
            return false;
        std::memmove(m_buffer.get(), m_buffer.get() + m_at, size_t(m_end - m_at));
        m_offset += m_at;
        m_end -= m_at;
        m_at = 0;
        // A reader may give less than asked before the end: ask again until it gives nothing.
        while (m_end < need) {
            const qint64 most = m_capacity - m_end;
            const qint64 read = m_input.ReadAt(m_offset + m_end, reinterpret_cast<char*>(m_buffer.get() + m_end), most);
            if (read <= 0 || read > most)
                return false;
            m_end += qsizetype(read);
        }
        return true;
    }
    // A buffer of another size, keeping what is buffered and not yet read (which must fit it).
    void Widen(qsizetype capacity) {
        std::unique_ptr<uchar[]> buffer(new (std::nothrow) uchar[size_t(capacity)]);
        const qsizetype kept = m_end - m_at;
        if (buffer && kept > 0 && kept <= capacity)
            std::memcpy(buffer.get(), m_buffer.get() + m_at, size_t(kept));
        m_offset += m_at;
        m_at = 0;
        m_end = buffer && kept <= capacity ? kept : 0;
        m_buffer = std::move(buffer);
        m_capacity = m_buffer ? capacity : 0;
    }

    // Reads on from `position` of the file.
    void Seek(qint64 position) {
        m_offset = position;
        m_at = m_end = 0;
    }

    const uchar* Here() const { return m_buffer.get() + m_at; }
    // Where the next byte lies in the file.
    qint64 Position() const { return m_offset + m_at; }
    bool Byte(int& value) {
        if (!Ensure(1))
            return false;
        value = m_buffer[size_t(m_at++)];
        return true;
    }
    bool Word(int& value) {
        if (!Ensure(2))
            return false;
        value = m_buffer[size_t(m_at)] | (m_buffer[size_t(m_at + 1)] << 8);
        m_at += 2;
        return true;
    }
    bool Skip(qsizetype count) {
        if (m_end - m_at >= count) {
            m_at += count;
            return true;
        }
        // Past what is buffered: the bytes skipped are never read.
        const qint64 to = m_offset + m_at + count;
        if (to > m_size)
            return false;
        m_offset = to;
        m_at = m_end = 0;
        return true;
    }
    // The data blocks after an extension, up to their terminator.
    bool SkipDataBlocks() {
        for (int length = 0;;) {
            if (!Byte(length))
                return false;
            if (length == 0)
                return true;
            if (!Skip(length))
                return false;
        }
    }
    // Opaque colours, as many as the table holds.
    bool ColourTable(int entries, QList<QRgb>& table) {
        if (!Ensure(qsizetype(entries) * 3))
            return false;
        table.resize(entries);
        const uchar* colour = Here();
        for (int i = 0; i < entries; ++i, colour += 3)
            table[i] = qRgb(colour[0], colour[1], colour[2]);
        m_at += qsizetype(entries) * 3;
        return true;
    }

    // The buffered bytes, for the codes to read straight from them: [At(), End()) of Data().
    const uchar* Data() const { return m_buffer.get(); }
    qsizetype At() const { return m_at; }
    qsizetype End() const { return m_end; }
    void MoveTo(qsizetype at) { m_at = at; }

private:
    const TPictureInput& m_input;
    qint64 m_size;
    std::unique_ptr<uchar[]> m_buffer;
    qsizetype m_capacity = 0;
    // Where the buffer's first byte lies in the file.
    qint64 m_offset = 0;
    qsizetype m_at = 0;
    qsizetype m_end = 0;
};

// The codes of the picture's data, packed from the lowest bit up across its data blocks, read
// from the source's buffer and refilling it at its end. A file cut short in them gives what it
// holds; whether that fills the picture is for the decoding to say.
class TGifCodes {
public:
    explicit TGifCodes(TGifSource& source)
        : m_source(source), m_data(source.Data()), m_at(source.At()), m_end(source.End()) {}
    // The next code of `bits` bits, -1 past the end of the data.
    int Next(int bits) {
        while (m_count < bits) {
            if (m_blockLeft == 0) {
                if (m_at == m_end && !Refill())
                    return -1;
                if (m_data[m_at] == 0)
                    return -1;
                m_blockLeft = m_data[m_at++];
            }
            const int n = int(std::min<qsizetype>({m_blockLeft, (64 - m_count) / 8, m_end - m_at}));
            if (n == 0) {
                if (!Refill())
                    return -1;
                continue;
            }
            for (int i = 0; i < n; ++i, m_count += 8)
                m_bits |= std::uint64_t(m_data[m_at++]) << m_count;
            m_blockLeft -= n;
        }
        const int code = int(m_bits & ((1u << bits) - 1));
        m_bits >>= bits;
        m_count -= bits;
        return code;
    }

    // Past the rest of the data, up to and after its terminator, the bits read ahead dropped: the
    // source reads on from there. False where the file ends first.
    bool Finish() {
        m_source.MoveTo(m_at);
        m_bits = 0;
        m_count = 0;
        return m_source.Skip(std::exchange(m_blockLeft, 0)) && m_source.SkipDataBlocks();
    }

private:
    // Rare beside the codes: kept out of their loop.
    [[gnu::noinline]] bool Refill() {
        m_source.MoveTo(m_at);
        const bool more = m_source.Ensure(1);
        m_data = m_source.Data();
        m_at = m_source.At();
        m_end = m_source.End();
        return more;
    }

    TGifSource& m_source;
    const uchar* m_data;
    qsizetype m_at;
    qsizetype m_end;
    std::uint64_t m_bits = 0;
    int m_count = 0;
    int m_blockLeft = 0;
};

// The frame's pixels in the order the file gives them, one after the other, and a little room
// after them for the short copies below.
class TGifFramePixels {
public:
    static constexpr qsizetype kSlack = 16;
    explicit TGifFramePixels(qsizetype count) : m_count(count) {
        // Mapped afresh and in large pages where the system has them: tens of megabytes taken a
        // small page at a time cost a fault each, a good share of the decoding on a virtual
        // machine.
        m_mapped = size_t(kHead + count + kSlack);
        void* mapping = ::mmap(nullptr, m_mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapping == MAP_FAILED)
            return;
        ::madvise(mapping, m_mapped, MADV_HUGEPAGE);
        std::memcpy(mapping, &m_mapped, sizeof m_mapped);
        m_data = static_cast<uchar*>(mapping) + kHead;
    }
    ~TGifFramePixels() { Free(m_data); }
    TGifFramePixels(const TGifFramePixels&) = delete;
    TGifFramePixels& operator=(const TGifFramePixels&) = delete;
    uchar* Data() const { return m_data; }
    qsizetype Count() const { return m_count; }
    // Hands the pixels over to a picture: Free(them) gives them back.
    uchar* Release() { return std::exchange(m_data, nullptr); }
    static void Free(void* data) {
        if (!data)
            return;
        void* mapping = static_cast<uchar*>(data) - kHead;
        size_t mapped = 0;
        std::memcpy(&mapped, mapping, sizeof mapped);
        ::munmap(mapping, mapped);
    }

private:
    // The mapping's size lies before the pixels, for Free.
    static constexpr qsizetype kHead = 64;
    uchar* m_data = nullptr;
    qsizetype m_count;
    size_t m_mapped = 0;
};

// Pixels decoded between two looks at the stop flag: eight rows of the widest frame, a fraction
// of a millisecond of decoding; and codes, for data of codes that give no pixels (clear codes).
constexpr qsizetype kGifStopStride = 64 * 1024;
constexpr int kGifStopCodes = 64 * 1024;
// Rows composed between two looks at it.
constexpr int kGifStopRows = 16;
// The most codes LZW data holds before its table is full, and the longest string a code names.
constexpr int kGifCodes = 4096;
// The widest LZW minimum code size: its codes start at twelve bits, the most a code takes.
constexpr int kGifMostCodeSize = 11;
// The widest whose codes name no more than the 256 colours a pixel of eight bits holds.
constexpr int kGifByteCodeSize = 8;

// How the decoding of a frame's data ended, and what it met on its way.
struct TGifDecoded {
    // Picture: the pixels asked for are all there; CutShort: the data ends before them (or names
    // a string no code has made yet, which ends it as well); Stopped.
    TGifReadEnd end = TGifReadEnd::Picture;
    qsizetype done = 0;
    // A pixel named a colour past the table.
    bool beyondTable = false;
    // The data goes on past the pixels asked for.
    bool pastThem = false;
};

// The frame's LZW data into its first `total` pixels, which `out` holds (and a little room after
// them for the short copies below). Every string of the table was written out whole before, where
// it was first decoded: a code copies its string from there instead of walking the table back to
// front.
TGifDecoded DecodeGifFrame(TGifCodes& in, int minimumCodeSize, int colours, uchar* out, qsizetype total,
                           const std::atomic<bool>* stop) {
    const int clear = 1 << minimumCodeSize, end = clear + 1;
    std::array<qsizetype, kGifCodes> at{};
    std::array<int, kGifCodes> length{};
    std::fill_n(length.begin(), clear, 1);

    TGifDecoded decoded;
    qsizetype& done = decoded.done;
    qsizetype previousAt = 0;
    int bits = minimumCodeSize + 1, next = clear + 2, previous = -1;
    while (done < total) {
        if (PictureStopAsked(stop)) {
            decoded.end = TGifReadEnd::Stopped;
            return decoded;
        }
        // The codes up to the next look at the stop flag: the loop's own bound, so that the look
        // costs nothing a code.
        const qsizetype until = std::min(total, done + kGifStopStride);
        for (int codes = 0; done < until && codes < kGifStopCodes; ++codes) {
            const int code = in.Next(bits);
            if (code < 0 || code == end || (code > clear && (previous < 0 || code > next))) {
                decoded.end = TGifReadEnd::CutShort;
                return decoded;
            }
            if (code == clear) {
                bits = minimumCodeSize + 1;
                next = clear + 2;
                previous = -1;
                continue;
            }
            // The last string may reach past the pixels asked for: only its head is kept.
            const qsizetype room = total - done;
            int n = 1;
            if (code < clear) {
                decoded.beyondTable = decoded.beyondTable || code >= colours;
                out[done] = uchar(code);
            } else if (code < next) {
                n = length[size_t(code)];
                // Short strings, the most, are copied a fixed stretch at a time: what runs past
                // the string lands where later pixels go, or in the room after the last.
                if (n <= TGifFramePixels::kSlack)
                    std::memmove(out + done, out + at[size_t(code)], TGifFramePixels::kSlack);
                else
                    std::memcpy(out + done, out + at[size_t(code)], size_t(std::min<qsizetype>(n, room)));
            } else {
                // The string of the code being made: the previous one and its own first pixel.
                n = length[size_t(previous)] + 1;
                std::memcpy(out + done, out + previousAt, size_t(std::min<qsizetype>(n - 1, room)));
                if (room >= n)
                    out[done + n - 1] = out[previousAt];
            }
            // The previous string and this one's first pixel lie side by side: the new table
            // entry.
            if (previous >= 0 && next < kGifCodes) {
                at[size_t(next)] = previousAt;
                length[size_t(next)] = length[size_t(previous)] + 1;
                ++next;
                if (next == (1 << bits) && bits < 12)
                    ++bits;
            }
            previous = code;
            previousAt = done;
            decoded.pastThem = n > room;
            done += std::min<qsizetype>(n, room);
        }
    }
    const int after = in.Next(bits);
    decoded.pastThem = decoded.pastThem || (after >= 0 && after != end);
    return decoded;
}

// The rows of the frame as the file gives them: the first row of each of an interlaced frame's
// four passes, and how far apart its rows lie.
constexpr int kGifPassStart[4] = {0, 4, 2, 1};
constexpr int kGifPassStep[4] = {8, 8, 4, 2};

// Where row `row` of an interlaced frame of `height` rows comes in the file's order.
qsizetype InterlacedGifRow(int row, int height) {
    qsizetype before = 0;
    for (int pass = 0; pass < 4; ++pass) {
        const int start = kGifPassStart[pass], step = kGifPassStep[pass];
        if (row % step == start % step && row >= start)
            return before + (row - start) / step;
        before += height > start ? (height - start + step - 1) / step : 0;
    }
    return before;
}

// The usual picture, one frame over the whole screen row after row, keeps the decoded pixels as
// they lie; any other is composed row by row.
bool KeepsGifFramePixels(QSize screen, const QRect& frame, bool interlaced) {
    return frame == QRect(QPoint(0, 0), screen) && !interlaced && frame.width() % 4 == 0;
}

// What the decoder of a row at a time works in, kept from one frame to the next so that a frame
// costs nothing before its codes: each code's string (the code before its last pixel, its last
// pixel, its first pixel; a root code is its own pixel), a string written out last pixel first,
// and a row of pixels.
struct TGifRowTables {
    std::array<std::uint16_t, kGifCodes> prefix;
    std::array<std::uint16_t, kGifCodes> suffix;
    std::array<std::uint16_t, kGifCodes> first;
    std::array<std::uint16_t, kGifCodes + 1> string;
    std::vector<std::uint16_t> line;
};

// The frame's LZW data code by code, its first `total` pixels handed out a row of `width` at a
// time in the file's order, `row(pixels, count)` (the last row as far as the data reaches): for
// codes that name more than the 256 colours a byte holds, and for the frames composed one over
// another, whose pixels are drawn as they come and never held. Each code's string is walked back
// through the table.
template <typename Row>
TGifDecoded DecodeGifRows(TGifCodes& in, int minimumCodeSize, int width, qsizetype total, TGifRowTables& tables,
                          const std::atomic<bool>* stop, Row&& row) {
    const int clear = 1 << minimumCodeSize, end = clear + 1;
    auto& prefix = tables.prefix;
    auto& suffix = tables.suffix;
    auto& first = tables.first;
    auto& string = tables.string;
    auto& line = tables.line;
    if (line.size() < size_t(width))
        line.resize(size_t(width));
    const auto firstOf = [&](int code) { return code < clear ? std::uint16_t(code) : first[size_t(code)]; };
    int filled = 0;

    TGifDecoded decoded;
    qsizetype& done = decoded.done;
    int bits = minimumCodeSize + 1, next = clear + 2, previous = -1;
    const auto ended = [&](TGifReadEnd how) {
        if (filled > 0)
            row(line.data(), filled);
        decoded.end = how;
        return decoded;
    };
    while (done < total) {
        if (PictureStopAsked(stop))
            return ended(TGifReadEnd::Stopped);
        const qsizetype until = std::min(total, done + kGifStopStride);
        for (int codes = 0; done < until && codes < kGifStopCodes; ++codes) {
            const int code = in.Next(bits);
            if (code < 0 || code == end || (code > clear && (previous < 0 || code > next)))
                return ended(TGifReadEnd::CutShort);
            if (code == clear) {
                bits = minimumCodeSize + 1;
                next = clear + 2;
                previous = -1;
                continue;
            }
            // The code being made: the previous string and its own first pixel. A string's codes
            // each name a shorter one: the walk ends at a root within the table's length.
            int n = 0;
            if (code == next)
                string[size_t(n++)] = firstOf(previous);
            for (int at = code == next ? previous : code; n <= kGifCodes; at = prefix[size_t(at)]) {
                if (at < clear) {
                    string[size_t(n++)] = std::uint16_t(at);
                    break;
                }
                string[size_t(n++)] = suffix[size_t(at)];
            }
            if (previous >= 0 && next < kGifCodes) {
                prefix[size_t(next)] = std::uint16_t(previous);
                suffix[size_t(next)] = string[size_t(n - 1)];
                first[size_t(next)] = firstOf(previous);
                ++next;
                if (next == (1 << bits) && bits < 12)
                    ++bits;
            }
            previous = code;
            // The last string may reach past the pixels asked for: only its head is given.
            const int given = int(std::min<qsizetype>(n, total - done));
            for (int i = n - 1; i >= n - given; --i) {
                line[size_t(filled++)] = string[size_t(i)];
                if (filled == width) {
                    row(line.data(), width);
                    filled = 0;
                }
            }
            done += given;
        }
    }
    return ended(TGifReadEnd::Picture);
}

// The rows of a frame in its file's order: where each lies in the frame, an interlaced frame's
// after its four passes.
class TGifRowOrder {
public:
    TGifRowOrder(int height, bool interlaced) : m_height(height), m_interlaced(interlaced) { Settle(); }
    int Row() const { return m_row; }
    void Next() {
        m_row += m_interlaced ? kGifPassStep[m_pass] : 1;
        Settle();
    }

private:
    void Settle() {
        while (m_interlaced && m_row >= m_height && m_pass < 3)
            m_row = kGifPassStart[++m_pass];
    }

    int m_height;
    bool m_interlaced;
    int m_pass = 0;
    int m_row = 0;
};

// How the walk to a frame's data ended: at the data, with a frame to decode; at the end of the
// bytes (or a read that failed) before that; at something that is no picture; at a side past the
// limit.
enum class TGifWalkEnd { Frame, Short, NoPicture, TooLarge };

// What the file says up to a frame's data: the screen and the file's colour table, then the
// frame's own (a graphic control extension speaks for the one frame after it).
struct TGifFrameHead {
    QSize screen;
    QList<QRgb> global;
    int background = 0;
    QRect frame;
    bool interlaced = false;
    // The frame's colours, opaque (the frame's own table, else the file's; empty with neither).
    QList<QRgb> colours;
    bool ownTable = false;
    int transparent = -1;
    // What is done with the screen after the frame (2: its rectangle back to the background, 3:
    // back to what it was before it), and how long the frame is shown, in hundredths of a second.
    int disposal = 0;
    int delay = 0;
    // The colour around a frame smaller than its screen, premultiplied (0: nothing).
    QRgb around = 0;
    int minimumCodeSize = 0;
    // The walk met the frame's descriptor.
    bool described = false;
    // Nothing so far where the looks of this decoder and Qt's part.
    bool qtLook = true;
};

// The extensions before a frame, its descriptor, its colour table and its LZW minimum code size,
// from where a frame may begin (after the screen's description, or after a frame's data).
TGifWalkEnd WalkToGifBlock(TGifSource& in, int sideLimit, TGifFrameHead& head) {
    head.transparent = -1;
    head.disposal = 0;
    head.delay = 0;
    head.described = false;
    for (int kind = 0;;) {
        if (!in.Byte(kind))
            return TGifWalkEnd::Short;
        if (kind == 0x2C)
            break;
        int label = 0;
        // The file's end marker, or a block of no known kind.
        if (kind != 0x21)
            return TGifWalkEnd::NoPicture;
        if (!in.Byte(label))
            return TGifWalkEnd::Short;
        // The graphic control extension names the transparent colour of the picture after it in
        // its one block of four bytes. Of another size, only a block of four or more says it
        // where it is meant to be; anything past the four bytes is skipped (Qt reads such a
        // block its own way).
        if (label == 0xF9) {
            int size = 0;
            if (!in.Byte(size) || !in.Ensure(size))
                return TGifWalkEnd::Short;
            // A terminator at once: an extension of no blocks, over.
            if (size == 0) {
                head.qtLook = false;
                continue;
            }
            const uchar* block = in.Here();
            head.transparent = size >= 4 && (block[0] & 1) ? block[3] : -1;
            head.disposal = (block[0] >> 2) & 7;
            head.delay = size >= 3 ? block[1] | (block[2] << 8) : 0;
            in.Skip(size);
            int more = 0;
            if (!in.Byte(more))
                return TGifWalkEnd::Short;
            if (size != 4 || more != 0) {
                head.qtLook = false;
                if (more != 0 && (!in.Skip(more) || !in.SkipDataBlocks()))
                    return TGifWalkEnd::Short;
            }
            continue;
        }
        if (!in.SkipDataBlocks())
            return TGifWalkEnd::Short;
    }

    head.described = true;
    int left = 0, top = 0, width = 0, height = 0, frameFlags = 0;
    if (!in.Word(left) || !in.Word(top) || !in.Word(width) || !in.Word(height) || !in.Byte(frameFlags))
        return TGifWalkEnd::Short;
    head.frame = QRect(left, top, width, height);
    head.interlaced = frameFlags & 0x40;
    if (head.frame.isEmpty())
        return TGifWalkEnd::NoPicture;
    if (width > sideLimit || height > sideLimit)
        return TGifWalkEnd::TooLarge;
    QList<QRgb> local;
    head.ownTable = frameFlags & 0x80;
    if (head.ownTable && !in.ColourTable(2 << (frameFlags & 7), local))
        return TGifWalkEnd::Short;
    if (!in.Byte(head.minimumCodeSize))
        return TGifWalkEnd::Short;
    // Codes stay within twelve bits.
    if (head.minimumCodeSize < 2 || head.minimumCodeSize > kGifMostCodeSize)
        return TGifWalkEnd::NoPicture;
    head.colours = head.ownTable ? local : head.global;
    return TGifWalkEnd::Frame;
}

// What a frame after `head` starts from before the walk to it: the screen and the file's colour
// table.
TGifFrameHead GifScreenOf(const TGifFrameHead& head) {
    TGifFrameHead next;
    next.screen = head.screen;
    next.global = head.global;
    next.background = head.background;
    return next;
}

// The header, the global colour table and the extensions up to the first frame's descriptor, its
// colour table and its LZW minimum code size: the one walk of both the decoder and the look
// before it.
TGifWalkEnd WalkToGifFrame(TGifSource& in, int sideLimit, TGifFrameHead& head) {
    if (!in.Ensure(6))
        return TGifWalkEnd::Short;
    if (std::memcmp(in.Here(), "GIF87a", 6) != 0 && std::memcmp(in.Here(), "GIF89a", 6) != 0)
        return TGifWalkEnd::NoPicture;
    in.Skip(6);
    int screenWidth = 0, screenHeight = 0, flags = 0, aspect = 0;
    if (!in.Word(screenWidth) || !in.Word(screenHeight) || !in.Byte(flags) || !in.Byte(head.background) ||
        !in.Byte(aspect))
        return TGifWalkEnd::Short;
    head.screen = QSize(screenWidth, screenHeight);
    if (screenWidth < 1 || screenHeight < 1)
        return TGifWalkEnd::NoPicture;
    if (screenWidth > sideLimit || screenHeight > sideLimit)
        return TGifWalkEnd::TooLarge;
    if ((flags & 0x80) && !in.ColourTable(2 << (flags & 7), head.global))
        return TGifWalkEnd::Short;
    const TGifWalkEnd walked = WalkToGifBlock(in, sideLimit, head);
    if (walked != TGifWalkEnd::Frame)
        return walked;

    // Around a smaller frame: its transparent colour, else the background colour of the file's
    // table, else nothing. Qt's decoder takes that colour from the frame's own table where it has
    // one, before it has read it, and from past the file's table for a background colour beyond
    // it: neither is a colour the file names.
    const QRect screenRect(QPoint(0, 0), head.screen);
    const bool hasBackground = head.background < head.global.size();
    head.around = head.transparent < 0 && hasBackground ? qPremultiply(head.global[head.background]) : 0;
    if (head.frame != screenRect && (head.ownTable || (head.transparent < 0 && !hasBackground)))
        head.qtLook = false;
    // Qt's decoder moves a frame off its screen onto it, shows nothing where a frame names no
    // colour table, and puts an interlaced frame of three or four rows into other rows than its
    // passes name.
    const int height = head.frame.height();
    if (!screenRect.contains(head.frame) || head.colours.isEmpty() || (head.interlaced && (height == 3 || height == 4)))
        head.qtLook = false;
    return TGifWalkEnd::Frame;
}

// The frame's pixels a decode holds: its rows that reach the screen (all of an interlaced frame's,
// whose passes interleave), none for a frame wholly off its screen.
qsizetype GifPixelsOnScreen(const TGifFrameHead& head) {
    const QRect& frame = head.frame;
    if (!QRect(QPoint(0, 0), head.screen).intersects(frame))
        return 0;
    const int rows = head.interlaced ? frame.height() : std::min(frame.height(), head.screen.height() - frame.top());
    return qsizetype(frame.width()) * rows;
}

// The colours of the decoded pixels: the file's (premultiplied, the transparent one nothing), and
// nothing past them.
std::array<std::uint32_t, 256> GifPremultipliedColours(const TGifFrameHead& head) {
    std::array<std::uint32_t, 256> colours{};
    for (qsizetype i = 0; i < std::min<qsizetype>(head.colours.size(), 256); ++i)
        colours[size_t(i)] = i == head.transparent ? 0 : qPremultiply(head.colours[i]);
    return colours;
}

// The screen, or its part asked for, composed a row at a time into the reducer: the plain fill
// around the frame, the frame's rows where they lie on the screen (those its data never reached
// nothing). False when stopped.
bool ComposeGifScreen(const TGifFrameHead& head, const uchar* pixels, qsizetype done, const QRect& part,
                      TPictureReducer& reducer, const std::atomic<bool>* stop) {
    const std::array<std::uint32_t, 256> colours = GifPremultipliedColours(head);
    const int screenWidth = head.screen.width();
    const QRect& frame = head.frame;
    // The columns of the frame the part shows.
    const int from = std::max(part.left(), frame.left()) - frame.left();
    const int to = std::min({part.right() + 1, frame.right() + 1, screenWidth}) - frame.left();
    const std::vector<std::uint32_t> fill(size_t(screenWidth), head.around);
    std::vector<std::uint32_t> row = fill;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        if ((y - part.top()) % kGifStopRows == 0 && PictureStopAsked(stop))
            return false;
        if (y < frame.top() || y > frame.bottom() || from >= to) {
            reducer.AddRow(y, fill.data());
            continue;
        }
        const int r = y - frame.top();
        const qsizetype start = (head.interlaced ? InterlacedGifRow(r, frame.height()) : r) * qsizetype(frame.width());
        const int reached = int(std::clamp<qsizetype>(done - start, from, to));
        std::uint32_t* out = row.data() + frame.left();
        const uchar* in = pixels + start;
        for (int x = from; x < reached; ++x)
            out[x] = colours[in[x]];
        std::fill(out + reached, out + to, 0u);
        reducer.AddRow(y, row.data());
    }
    return true;
}

// A row of a band, as 32-bit pixels.
std::uint32_t* GifBandLine(QImage& band, int row) { return reinterpret_cast<std::uint32_t*>(band.scanLine(row)); }

// One frame's data through the decoder that holds a row at a time, drawn into `band` (the rows of
// `rect` of the screen) where it is given, only read where it is not: each pixel of a colour of
// its table over what lies beneath, the transparent colour and a colour past the table leaving
// that as it is. Its rows off the screen, or below it, are not decoded. `past`: the source reads
// on after the data (false where the file ends first, or the frame's pixels are not all there).
TGifDecoded DecodeGifFrameInto(TGifSource& in, const TGifFrameHead& head, const QRect& rect, QImage* band,
                               TGifRowTables& tables, const std::atomic<bool>* stop, bool& past) {
    const qsizetype needed = GifPixelsOnScreen(head);
    TGifDecoded decoded;
    if (needed == 0) {
        past = in.SkipDataBlocks();
        return decoded;
    }
    // The file's colours are opaque: each is its own premultiplied value.
    const QRgb* colours = head.colours.constData();
    const qsizetype count = head.colours.size();
    const int transparent = head.transparent;
    const QRect& frame = head.frame;
    TGifRowOrder order(frame.height(), head.interlaced);
    TGifCodes codes(in);
    decoded = DecodeGifRows(codes, head.minimumCodeSize, frame.width(), needed, tables, stop,
                            [&](const std::uint16_t* pixels, int given) {
                                const int r = order.Row(), y = frame.top() + r;
                                order.Next();
                                if (!band || r >= frame.height() || y < rect.top() || y > rect.bottom())
                                    return;
                                const int from = std::max(frame.left(), rect.left());
                                const int to = std::min({frame.left() + given - 1, frame.right(), rect.right()});
                                std::uint32_t* out = GifBandLine(*band, y - rect.top());
                                for (int x = from; x <= to; ++x) {
                                    const int pixel = pixels[x - frame.left()];
                                    if (pixel < count && pixel != transparent)
                                        out[x - rect.left()] = colours[pixel];
                                }
                            });
    past = decoded.end == TGifReadEnd::Picture && codes.Finish();
    return decoded;
}

// How a pass over the frames for one band of the screen ended: Picture; Damaged, a frame's data
// ends before its pixels, or a frame is begun and cannot be read; CutShort, the first frame gives
// no row; Stopped; Undecodable, the file is no longer the picture it was.
struct TGifBand {
    TGifReadEnd end = TGifReadEnd::Picture;
    qsizetype firstPixels = 0;
};

// The first picture's rows in `rect` into `band`, read from the file's start: the first frame over
// the screen as it is shown alone (the colour around it, nothing within it), each frame after it
// drawn over those before, up to the first shown for a while (a delay), one cut short, or the last
// of the file. A frame's disposal acts before the next is drawn: the background (the colour
// around the first frame) over its rectangle, or its rectangle as it was before it (the frame not
// drawn at all). Such a frame is decoded unseen, and once more to be drawn where it turns out to
// be the last, whose disposal is never seen.
TGifBand ComposeGifBand(const TPictureInput& input, int sideLimit, const QRect& rect, QImage& band,
                        const std::atomic<bool>* stop) {
    TGifBand result;
    TGifSource in(input, kGifHeadBuffer);
    TGifFrameHead head;
    if (WalkToGifFrame(in, sideLimit, head) != TGifWalkEnd::Frame) {
        result.end = TGifReadEnd::Undecodable;
        return result;
    }
    in.Widen(kGifDataBuffer);
    const auto tables = std::make_unique<TGifRowTables>();
    const QRgb background = head.around;
    const auto fill = [&](const QRect& area, QRgb colour) {
        const QRect on = area.intersected(rect);
        for (int y = on.top(); y <= on.bottom(); ++y) {
            if ((y - on.top()) % kGifStopRows == 0 && PictureStopAsked(stop))
                return false;
            std::uint32_t* out = GifBandLine(band, y - rect.top());
            std::fill(out + (on.left() - rect.left()), out + (on.right() + 1 - rect.left()), colour);
        }
        return true;
    };
    if (!fill(rect, background) || !fill(head.frame, 0)) {
        result.end = TGifReadEnd::Stopped;
        return result;
    }
    for (bool first = true;; first = false) {
        const qint64 dataAt = in.Position();
        bool last = head.delay > 0;
        const bool undone = !last && (head.disposal == 2 || head.disposal == 3);
        bool past = false;
        const TGifDecoded decoded =
            PictureStopAsked(stop) ? TGifDecoded{TGifReadEnd::Stopped}
                                   : DecodeGifFrameInto(in, head, rect, undone ? nullptr : &band, *tables, stop, past);
        if (decoded.end == TGifReadEnd::Stopped) {
            result.end = TGifReadEnd::Stopped;
            return result;
        }
        const qsizetype needed = GifPixelsOnScreen(head);
        if (first) {
            result.firstPixels = decoded.done;
            if (decoded.done < std::min<qsizetype>(head.frame.width(), needed)) {
                result.end = TGifReadEnd::CutShort;
                return result;
            }
        }
        if (decoded.done < needed) {
            result.end = TGifReadEnd::Damaged;
            last = true;
        }
        TGifFrameHead next = GifScreenOf(head);
        if (!last && !(past && WalkToGifBlock(in, sideLimit, next) == TGifWalkEnd::Frame)) {
            last = true;
            if (next.described)
                result.end = TGifReadEnd::Damaged;
        }
        if (last) {
            if (undone) {
                in.Seek(dataAt);
                if (DecodeGifFrameInto(in, head, rect, &band, *tables, stop, past).end == TGifReadEnd::Stopped)
                    result.end = TGifReadEnd::Stopped;
            }
            return result;
        }
        if (head.disposal == 2 && !fill(head.frame, background)) {
            result.end = TGifReadEnd::Stopped;
            return result;
        }
        head = std::move(next);
    }
}

// The first picture composed of its frames, as asked, a band of rows at a time within
// `bandBytes`: the file read once for each band.
QImage ComposeGifFrames(const TPictureInput& input, int sideLimit, const TDecodeAsk& ask, QSize screen,
                        std::int64_t bandBytes, TGifReadEnd& end, TGifReadFacts& facts) {
    end = TGifReadEnd::Undecodable;
    facts.qtLook = false;
    const QRect screenRect(QPoint(0, 0), screen);
    const QRect part = ask.part.isNull() ? screenRect : ask.part.intersected(screenRect);
    if (part.isEmpty())
        return {};
    const std::int64_t rowBytes = std::int64_t(part.width()) * 4;
    const int bandRows = int(std::clamp<std::int64_t>(bandBytes / rowBytes, 1, part.height()));
    QImage band(part.width(), bandRows, QImage::Format_ARGB32_Premultiplied);
    if (band.isNull())
        return {};
    facts.workBytes = std::max<std::int64_t>(facts.workBytes, band.sizeInBytes());
    // One band at the size asked is the picture itself.
    const QSize scaledTo = ask.part.isNull() ? ask.scaledTo : QSize();
    std::optional<TPictureReducer> reducer;
    if (bandRows < part.height() || TPictureReducer::Block(part.size(), scaledTo) != QSize(1, 1))
        reducer.emplace(part.size(), QRect(QPoint(0, 0), part.size()), scaledTo);
    bool damaged = false;
    for (int top = part.top(); top <= part.bottom(); top += bandRows) {
        const QRect rect(part.left(), top, part.width(), std::min(bandRows, part.bottom() + 1 - top));
        const TGifBand pass = ComposeGifBand(input, sideLimit, rect, band, ask.stop);
        if (top == part.top())
            facts.pixels = pass.firstPixels;
        switch (pass.end) {
        case TGifReadEnd::Picture: break;
        case TGifReadEnd::Damaged: damaged = true; break;
        case TGifReadEnd::CutShort:
        case TGifReadEnd::Stopped:
        case TGifReadEnd::Undecodable: end = pass.end; return {};
        }
        if (!reducer)
            continue;
        for (int y = 0; y < rect.height(); ++y) {
            if (y % kGifStopRows == 0 && PictureStopAsked(ask.stop)) {
                end = TGifReadEnd::Stopped;
                return {};
            }
            reducer->AddRow(top - part.top() + y, GifBandLine(band, y));
        }
    }
    end = damaged ? TGifReadEnd::Damaged : TGifReadEnd::Picture;
    if (!reducer)
        return band;
    QImage picture = reducer->Take();
    if (picture.isNull())
        end = TGifReadEnd::Undecodable;
    return picture;
}

// The most memory a band of a composed picture takes: the whole screen where the file holds
// several frames; a quarter of it where that is not yet known (a first frame whose data reaches
// past the bytes looked at), or where one frame's codes are wider than a byte: at most four reads
// of the file.
std::int64_t GifBandBytes(QSize screen, TGifBlocks blocks, bool wideCodes) {
    const std::int64_t pixels = std::int64_t(screen.width()) * screen.height();
    if (blocks == TGifBlocks::Several)
        return 4 * pixels;
    return blocks == TGifBlocks::Unseen || wideCodes ? pixels : 0;
}

// The rows a decode composes through besides its frame's pixels or its band: a row of 32-bit
// pixels, and a reducer's sums of as many columns and the output row.
std::int64_t GifRowBytes(QSize screen) { return 32 * std::int64_t(screen.width()); }

// The first picture, as asked, and how its read ended.
QImage ReadGif(const TPictureInput& input, int sideLimit, const TDecodeAsk& ask, std::int64_t workBytes,
               TGifReadEnd& end, TGifReadFacts& facts) {
    end = TGifReadEnd::Undecodable;
    TGifSource in(input, kGifHeadBuffer);
    TGifFrameHead head;
    const TGifWalkEnd walked = WalkToGifFrame(in, sideLimit, head);
    facts.screen = head.screen;
    switch (walked) {
    case TGifWalkEnd::Frame: break;
    case TGifWalkEnd::Short: end = TGifReadEnd::CutShort; return {};
    case TGifWalkEnd::NoPicture:
    case TGifWalkEnd::TooLarge: return {};
    }
    // The band of the screen composed at a time: what the header counted, or what it would count
    // for the whole file.
    const auto bandBytes = [&](TGifBlocks blocks) {
        return workBytes >= 0 ? workBytes - GifRowBytes(head.screen)
                              : GifBandBytes(head.screen, blocks, head.minimumCodeSize > kGifByteCodeSize);
    };
    // A frame shown with no delay may be followed by more, drawn over it into the one picture.
    TGifFrameHead next = GifScreenOf(head);
    if (head.minimumCodeSize > kGifByteCodeSize) {
        const bool several = head.delay == 0 && in.SkipDataBlocks() &&
                             WalkToGifBlock(in, sideLimit, next) == TGifWalkEnd::Frame;
        return ComposeGifFrames(input, sideLimit, ask, head.screen,
                                bandBytes(several ? TGifBlocks::Several : TGifBlocks::One), end, facts);
    }

    const QRect& frame = head.frame;
    const int width = frame.width();
    // What the data can give at most, whatever the frame claims: the frame's pixels are mapped
    // for no more, and taken from the system only as they are decoded.
    const qsizetype needed = GifPixelsOnScreen(head);
    const qsizetype most = std::min<qsizetype>(needed, GifMostPixels(input.Size() - in.Position(), head.minimumCodeSize));
    std::optional<TGifFramePixels> pixels;
    std::optional<TGifCodes> codes;
    TGifDecoded decoded;
    if (most > 0) {
        pixels.emplace(most);
        if (!pixels->Data())
            return {};
        in.Widen(kGifDataBuffer);
        codes.emplace(in);
        decoded = DecodeGifFrame(*codes, head.minimumCodeSize, int(head.colours.size()), pixels->Data(), most, ask.stop);
    }
    // The pixels' memory is taken from the system as far as they are decoded.
    facts.pixels = facts.workBytes = decoded.done;
    if (decoded.end == TGifReadEnd::Stopped) {
        end = TGifReadEnd::Stopped;
        return {};
    }
    if (decoded.done < std::min<qsizetype>(width, needed)) {
        end = TGifReadEnd::CutShort;
        return {};
    }
    const bool whole = decoded.done >= needed;
    bool damaged = !whole;
    if (whole && head.delay == 0 && (codes ? codes->Finish() : in.SkipDataBlocks())) {
        if (WalkToGifBlock(in, sideLimit, next) == TGifWalkEnd::Frame) {
            pixels.reset();
            return ComposeGifFrames(input, sideLimit, ask, head.screen, bandBytes(TGifBlocks::Several), end, facts);
        }
        // A frame begun after it that cannot be read.
        damaged = next.described;
    }
    facts.qtLook = head.qtLook && !damaged && !decoded.beyondTable && !decoded.pastThem;
    end = damaged ? TGifReadEnd::Damaged : TGifReadEnd::Picture;

    if (whole && KeepsGifFramePixels(head.screen, frame, head.interlaced)) {
        uchar* bits = pixels->Release();
        QImage screen(bits, width, frame.height(), width, QImage::Format_Indexed8, &TGifFramePixels::Free, bits);
        // Every pixel a colour of the table: those past the file's (its codes may name them) are
        // nothing, as Qt shows them.
        QList<QRgb> table = head.colours;
        if (head.transparent >= 0 && head.transparent < table.size())
            table[head.transparent] &= 0x00FFFFFFu;
        table.resize(std::max<qsizetype>(table.size(), qsizetype(1) << head.minimumCodeSize), qRgba(0, 0, 0, 0));
        screen.setColorTable(table);
        return ask.part.isNull() ? screen : screen.copy(ask.part);
    }

    const QRect screenRect(QPoint(0, 0), head.screen);
    const QRect part = ask.part.isNull() ? screenRect : ask.part.intersected(screenRect);
    if (part.isEmpty()) {
        end = TGifReadEnd::Undecodable;
        return {};
    }
    TPictureReducer reducer(head.screen, part, ask.part.isNull() ? ask.scaledTo : QSize());
    if (!ComposeGifScreen(head, pixels ? pixels->Data() : nullptr, decoded.done, part, reducer, ask.stop)) {
        end = TGifReadEnd::Stopped;
        return {};
    }
    // Premultiplied, as an item keeps it: a picture of the largest size is not copied again.
    QImage picture = reducer.Take();
    if (picture.isNull())
        end = TGifReadEnd::Undecodable;
    return picture;
}

} // namespace

QImage ReadGifFirstPicture(const TPictureInput& input, int sideLimit, const TDecodeAsk& ask, TGifReadEnd* end,
                           TGifReadFacts* facts, std::int64_t workBytes) {
    TGifReadEnd ended = TGifReadEnd::Undecodable;
    TGifReadFacts met;
    QImage picture = ReadGif(input, sideLimit, ask, workBytes, ended, met);
    if (end)
        *end = ended;
    if (facts)
        *facts = met;
    return picture;
}

QImage ReadGifFirstPicture(const TPictureInput& input, int sideLimit, const std::atomic<bool>* stop,
                           TGifReadEnd* end) {
    TDecodeAsk ask;
    ask.stop = stop;
    return ReadGifFirstPicture(input, sideLimit, ask, end);
}

QImage ReadGifFirstPicture(const QByteArray& bytes, int sideLimit) {
    return ReadGifFirstPicture(TPictureBytes(bytes), sideLimit);
}

std::int64_t GifMostPixels(std::int64_t dataBytes, int minimumCodeSize) {
    if (dataBytes <= 0)
        return 0;
    const std::int64_t bits = dataBytes * 8;
    const std::int64_t codes = bits / (std::clamp(minimumCodeSize, 2, 11) + 1);
    // The n-th code after a clear names at most n pixels: however the clears fall, the codes give
    // no more than 1 + 2 + ... + n for n codes, 4096 a code past the 4096th.
    const std::int64_t longest = kGifCodes;
    const std::int64_t byCount = codes <= longest ? codes * (codes + 1) / 2
                                                  : longest * (longest + 1) / 2 + (codes - longest) * longest;
    // A code of w bits (w <= 12) names at most 2^w pixels, no more than 4096 / 12 a bit.
    const std::int64_t byWidth = bits * longest / 12;
    return std::min(byCount, byWidth);
}

TGifFirstFrame InspectGifFirstFrame(const QByteArray& head, int sideLimit, qint64 fileBytes) {
    return InspectGifFirstFrame(TPictureBytes(head), sideLimit, fileBytes);
}

TGifFirstFrame InspectGifFirstFrame(const TPictureInput& bytes, int sideLimit, qint64 fileBytes) {
    const qint64 seen = bytes.Size();
    const qint64 size = std::max<qint64>(fileBytes, seen);
    TGifSource in(bytes, kGifHeadBuffer);
    TGifFrameHead walked;
    const TGifWalkEnd end = WalkToGifFrame(in, sideLimit, walked);
    TGifFirstFrame frame;
    frame.screen = walked.screen;
    frame.frame = walked.frame;
    frame.interlaced = walked.interlaced;
    frame.complete = true;
    switch (end) {
    case TGifWalkEnd::NoPicture: frame.status = TPictureFileStatus::Undecodable; return frame;
    case TGifWalkEnd::TooLarge: frame.status = TPictureFileStatus::TooManyPixels; return frame;
    case TGifWalkEnd::Short:
        frame.status = TPictureFileStatus::CutShort;
        if (seen < size) {
            // Not yet seen: as much as any frame on the screen could take.
            frame.complete = false;
            frame.status = TPictureFileStatus::Loaded;
            frame.mostPixels = std::min(std::int64_t(sideLimit) * frame.screen.height(), GifMostPixels(size, 2));
        }
        return frame;
    case TGifWalkEnd::Frame: break;
    }
    // The bytes the frame's data blocks hold, as far as the bytes seen reach; all the file's
    // bytes after them may be more. Their lengths are read through a source of their own: the
    // walk below goes on from the data's start.
    qint64 at = in.Position();
    std::int64_t data = 0;
    bool ended = false;
    TGifSource blocks(bytes, kGifDataBuffer);
    blocks.Seek(at);
    for (int length = 0; at < seen && blocks.Byte(length); at += 1 + length) {
        if (length == 0) {
            ended = true;
            break;
        }
        data += length;
        if (!blocks.Skip(length))
            blocks.Seek(at + 1 + length);
    }
    if (!ended)
        data += size - at;
    const std::int64_t most = GifMostPixels(std::max<std::int64_t>(data, 0), walked.minimumCodeSize);
    const std::int64_t needed = GifPixelsOnScreen(walked);
    frame.mostPixels = std::min(needed, most);
    frame.status = needed > 0 && most < std::min<std::int64_t>(walked.frame.width(), needed)
                       ? TPictureFileStatus::CutShort
                       : TPictureFileStatus::Loaded;
    frame.wideCodes = walked.minimumCodeSize > kGifByteCodeSize;
    // Whether more frames follow the first, to be drawn over it: not after a frame shown for a
    // while; then as the walk after its data finds them, or does not reach so far.
    if (walked.delay == 0) {
        TGifFrameHead next = GifScreenOf(walked);
        const bool past = in.SkipDataBlocks();
        const TGifWalkEnd later = past ? WalkToGifBlock(in, sideLimit, next) : TGifWalkEnd::Short;
        if (later == TGifWalkEnd::Frame || next.described)
            frame.blocks = TGifBlocks::Several;
        else if (later == TGifWalkEnd::Short && seen < size)
            frame.blocks = TGifBlocks::Unseen;
    }
    return frame;
}

std::int64_t GifDecodeBytes(const TGifFirstFrame& frame) {
    if (frame.screen.isEmpty() || (frame.complete && frame.status != TPictureFileStatus::Loaded))
        return 0;
    if (!frame.complete)
        return frame.mostPixels + GifRowBytes(frame.screen);
    // The frame's pixels in a byte each, or the band of the screen composed at a time once they
    // are given back.
    const std::int64_t pixels = frame.wideCodes ? 0 : frame.mostPixels;
    return std::max(pixels, GifBandBytes(frame.screen, frame.blocks, frame.wideCodes)) + GifRowBytes(frame.screen);
}
