#pragma once

// The GIF decoder's own pieces, shared by its two halves and by nothing else: the file walked a
// block at a time and the LZW codes of a block's data (GifPicture.cpp), and the still picture
// composed of the blocks (GifComposition.cpp). GifPicture.h is the decoder's face.

#include "pictures/GifPicture.h"

#include <QList>
#include <QRect>
#include <QRgb>
#include <QSize>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <sys/mman.h>
#include <utility>
#include <vector>

// What is read before the frame's data goes through a small buffer (a colour table fits it
// whole); the data itself through a larger one, refilled as the codes are read.
inline constexpr qsizetype kGifHeadBuffer = 4096;
inline constexpr qsizetype kGifDataBuffer = 64 * 1024;

// Pixels decoded between two looks at the stop flag: eight rows of the widest frame, a fraction
// of a millisecond of decoding; and codes, for data of codes that give no pixels (clear codes).
inline constexpr qsizetype kGifStopStride = 64 * 1024;
inline constexpr int kGifStopCodes = 64 * 1024;
// Rows composed between two looks at it.
inline constexpr int kGifStopRows = 16;
// The most codes LZW data holds before its table is full, and the longest string a code names.
inline constexpr int kGifCodes = 4096;
// The widest LZW minimum code size: its codes start at twelve bits, the most a code takes.
inline constexpr int kGifMostCodeSize = 11;
// The widest whose codes name no more than the 256 colours a pixel of eight bits holds.
inline constexpr int kGifByteCodeSize = 8;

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
// after them for the short copies below; or any other memory of pixels a picture is given in.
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
    // CutShort at a code that names no string yet: data that is there but wrong, not data that
    // ends (its blocks, or the end code, before the pixels).
    bool unnamed = false;
};

// The frame's LZW data into its first `total` pixels, which `out` holds (and a little room after
// them for the short copies below). Every string of the table was written out whole before, where
// it was first decoded: a code copies its string from there instead of walking the table back to
// front.
TGifDecoded DecodeGifFrame(TGifCodes& in, int minimumCodeSize, int colours, uchar* out, qsizetype total,
                           const std::atomic<bool>* stop);

// What the decoder of a row at a time works in, kept from one frame to the next so that a frame
// costs nothing before its codes: each code's string (the code before its last pixel, its last
// pixel, its first pixel; a root code is its own pixel), a string written out from its last pixel
// down so that it ends the array in order, and a row of pixels.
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
// through the table. A row's call costs nothing beside its pixels.
using TGifRow = std::function<void(const std::uint16_t* pixels, int count)>;
TGifDecoded DecodeGifRows(TGifCodes& in, int minimumCodeSize, int width, qsizetype total, TGifRowTables& tables,
                          const std::atomic<bool>* stop, const TGifRow& row);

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
    // The walk to the frame met an application extension that makes the file an animation that
    // loops (NETSCAPE2.0, ANIMEXTS1.0).
    bool looping = false;
    // Nothing so far where the looks of this decoder and Qt's part.
    bool qtLook = true;
};

// The extensions before a frame, its descriptor, its colour table and its LZW minimum code size,
// from where a frame may begin (after the screen's description, or after a frame's data).
TGifWalkEnd WalkToGifBlock(TGifSource& in, int sideLimit, TGifFrameHead& head);

// What a frame after `head` starts from before the walk to it: the screen and the file's colour
// table.
TGifFrameHead GifScreenOf(const TGifFrameHead& head);

// The header, the global colour table and the extensions up to the first frame's descriptor, its
// colour table and its LZW minimum code size: the one walk of both the decoder and the look
// before it.
TGifWalkEnd WalkToGifFrame(TGifSource& in, int sideLimit, TGifFrameHead& head);

// The frame's pixels a decode holds: its rows that reach the screen (all of an interlaced frame's,
// whose passes interleave), none for a frame wholly off its screen.
qsizetype GifPixelsOnScreen(const TGifFrameHead& head);

// Which blocks make a still picture: each drawn over those before, up to and including the first
// shown for a while (a delay above zero), or the one with which the blocks composed have covered
// the screen four times over. A still picture made of tiles covers its screen once; past four
// times, blocks stop being read, so that a file of thousands of blocks over the whole screen costs
// what a few do. A block counts the pixels its decode goes through (its rows that reach the screen
// at its whole width, GifPixelsOnScreen), not only those that show, since a block hanging off the
// screen is decoded whole all the same. An animation that loops (its looping extension seen before
// the walk past the first block decides) is its first block alone, as other readers show it.
class TGifStill {
public:
    explicit TGifStill(QSize screen) : m_bound(4 * std::int64_t(screen.width()) * screen.height()) {}
    // Counts `block`, about to be composed: whether another may be drawn over it.
    bool GoesOnAfter(const TGifFrameHead& block) {
        m_covered += GifPixelsOnScreen(block);
        const bool first = m_blocks++ == 0;
        return block.delay == 0 && !(first && block.looping) && m_covered < m_bound;
    }
    // Whether the block the walk went on to is drawn: not after an animation's first.
    bool Draws(const TGifFrameHead& next) const { return !(m_blocks == 1 && next.looping); }

private:
    std::int64_t m_bound;
    std::int64_t m_covered = 0;
    int m_blocks = 0;
};
