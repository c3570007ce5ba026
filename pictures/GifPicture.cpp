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

private:
    // Rare beside the codes: kept out of their loop.
    [[gnu::noinline]] bool Refill() {
        m_source.MoveTo(m_at);
        if (!m_source.Ensure(1))
            return false;
        m_data = m_source.Data();
        m_at = m_source.At();
        m_end = m_source.End();
        return true;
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

// How the walk to the first frame's data ended: at the data, with a frame to decode; at the end
// of the bytes (or a read that failed) before that; at something that is no picture; at a side
// past the limit.
enum class TGifWalkEnd { Frame, Short, NoPicture, TooLarge };

// What the file says up to the first frame's data.
struct TGifFrameHead {
    QSize screen;
    QRect frame;
    bool interlaced = false;
    // The frame's colours, opaque (the frame's own table, else the file's; empty with neither).
    QList<QRgb> colours;
    int transparent = -1;
    // The colour around a frame smaller than its screen, premultiplied (0: nothing).
    QRgb around = 0;
    int minimumCodeSize = 0;
    // Nothing so far where the looks of this decoder and Qt's part.
    bool qtLook = true;
};

// The header, the global colour table and the extensions up to the first frame's descriptor, its
// colour table and its LZW minimum code size: the one walk of both the decoder and the look
// before it.
TGifWalkEnd WalkToGifFrame(TGifSource& in, int sideLimit, TGifFrameHead& head) {
    if (!in.Ensure(6))
        return TGifWalkEnd::Short;
    if (std::memcmp(in.Here(), "GIF87a", 6) != 0 && std::memcmp(in.Here(), "GIF89a", 6) != 0)
        return TGifWalkEnd::NoPicture;
    in.Skip(6);
    int screenWidth = 0, screenHeight = 0, flags = 0, background = 0, aspect = 0;
    if (!in.Word(screenWidth) || !in.Word(screenHeight) || !in.Byte(flags) || !in.Byte(background) || !in.Byte(aspect))
        return TGifWalkEnd::Short;
    head.screen = QSize(screenWidth, screenHeight);
    if (screenWidth < 1 || screenHeight < 1)
        return TGifWalkEnd::NoPicture;
    if (screenWidth > sideLimit || screenHeight > sideLimit)
        return TGifWalkEnd::TooLarge;
    QList<QRgb> global;
    if ((flags & 0x80) && !in.ColourTable(2 << (flags & 7), global))
        return TGifWalkEnd::Short;

    int transparent = -1;
    for (int kind = 0;;) {
        if (!in.Byte(kind))
            return TGifWalkEnd::Short;
        if (kind == 0x2C)
            break;
        int label = 0;
        // The file's end marker before any frame, or a block of no known kind.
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
            transparent = size >= 4 && (block[0] & 1) ? block[3] : -1;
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

    int left = 0, top = 0, width = 0, height = 0, frameFlags = 0;
    if (!in.Word(left) || !in.Word(top) || !in.Word(width) || !in.Word(height) || !in.Byte(frameFlags))
        return TGifWalkEnd::Short;
    const QRect screenRect(QPoint(0, 0), head.screen);
    head.frame = QRect(left, top, width, height);
    head.interlaced = frameFlags & 0x40;
    if (head.frame.isEmpty())
        return TGifWalkEnd::NoPicture;
    if (width > sideLimit || height > sideLimit)
        return TGifWalkEnd::TooLarge;
    QList<QRgb> local;
    const bool ownTable = frameFlags & 0x80;
    if (ownTable && !in.ColourTable(2 << (frameFlags & 7), local))
        return TGifWalkEnd::Short;
    if (!in.Byte(head.minimumCodeSize))
        return TGifWalkEnd::Short;
    if (head.minimumCodeSize < 2 || head.minimumCodeSize > 8)
        return TGifWalkEnd::NoPicture;

    head.colours = ownTable ? local : global;
    head.transparent = transparent;
    // Around a smaller frame: its transparent colour, else the background colour of the file's
    // table, else nothing. Qt's decoder takes that colour from the frame's own table where it has
    // one, before it has read it, and from past the file's table for a background colour beyond
    // it: neither is a colour the file names.
    const bool hasBackground = background < global.size();
    head.around = transparent < 0 && hasBackground ? qPremultiply(global[background]) : 0;
    if (head.frame != screenRect && (ownTable || (transparent < 0 && !hasBackground)))
        head.qtLook = false;
    // Qt's decoder moves a frame off its screen onto it, shows nothing where a frame names no
    // colour table, and puts an interlaced frame of three or four rows into other rows than its
    // passes name.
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

// The first picture, as asked, and how its read ended.
QImage ReadGif(const TPictureInput& input, int sideLimit, const TDecodeAsk& ask, TGifReadEnd& end,
               TGifReadFacts& facts) {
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
    const QRect& frame = head.frame;
    const int width = frame.width();
    // What the data can give at most, whatever the frame claims: the frame's pixels are mapped
    // for no more, and taken from the system only as they are decoded.
    const qsizetype needed = GifPixelsOnScreen(head);
    const qsizetype most = std::min<qsizetype>(needed, GifMostPixels(input.Size() - in.Position(), head.minimumCodeSize));
    std::optional<TGifFramePixels> pixels;
    TGifDecoded decoded;
    if (most > 0) {
        pixels.emplace(most);
        if (!pixels->Data())
            return {};
        in.Widen(kGifDataBuffer);
        TGifCodes codes(in);
        decoded = DecodeGifFrame(codes, head.minimumCodeSize, int(head.colours.size()), pixels->Data(), most, ask.stop);
    }
    facts.pixels = decoded.done;
    if (decoded.end == TGifReadEnd::Stopped) {
        end = TGifReadEnd::Stopped;
        return {};
    }
    if (decoded.done < std::min<qsizetype>(width, needed)) {
        end = TGifReadEnd::CutShort;
        return {};
    }
    const bool whole = decoded.done >= needed;
    facts.qtLook = head.qtLook && whole && !decoded.beyondTable && !decoded.pastThem;
    end = whole ? TGifReadEnd::Picture : TGifReadEnd::Damaged;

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
                           TGifReadFacts* facts) {
    TGifReadEnd ended = TGifReadEnd::Undecodable;
    TGifReadFacts met;
    QImage picture = ReadGif(input, sideLimit, ask, ended, met);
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
    const qint64 size = std::max<qint64>(fileBytes, head.size());
    const TPictureBytes bytes(head);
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
        if (head.size() < size) {
            // Not yet seen: as much as any frame on the screen could take.
            frame.complete = false;
            frame.status = TPictureFileStatus::Loaded;
            frame.mostPixels = std::min(std::int64_t(sideLimit) * frame.screen.height(), GifMostPixels(size, 2));
        }
        return frame;
    case TGifWalkEnd::Frame: break;
    }
    // The bytes the frame's data blocks hold, as far as the bytes seen reach; all the file's
    // bytes after them may be more.
    qint64 at = in.Position();
    std::int64_t data = 0;
    bool ended = false;
    while (at < head.size()) {
        const int length = uchar(head[at]);
        if (length == 0) {
            ended = true;
            break;
        }
        data += length;
        at += 1 + length;
    }
    if (!ended)
        data += size - at;
    const std::int64_t most = GifMostPixels(std::max<std::int64_t>(data, 0), walked.minimumCodeSize);
    const std::int64_t needed = GifPixelsOnScreen(walked);
    frame.mostPixels = std::min(needed, most);
    frame.status = needed > 0 && most < std::min<std::int64_t>(walked.frame.width(), needed)
                       ? TPictureFileStatus::CutShort
                       : TPictureFileStatus::Loaded;
    return frame;
}

std::int64_t GifDecodeBytes(const TGifFirstFrame& frame) {
    if (frame.screen.isEmpty() || (frame.complete && frame.status != TPictureFileStatus::Loaded))
        return 0;
    // The frame's pixels, and the rows composed (a row of 32-bit pixels, and a reducer's sums of
    // as many columns and the output row).
    return frame.mostPixels + 32 * std::int64_t(frame.screen.width());
}
