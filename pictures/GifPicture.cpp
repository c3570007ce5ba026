#include "pictures/GifPicture.h"

#include <QList>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <sys/mman.h>
#include <utility>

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
// of a millisecond of decoding.
constexpr qsizetype kGifStopStride = 64 * 1024;
// Rows put onto a screen of its own between two looks at it.
constexpr int kGifStopRows = 16;

bool GifStopping(const std::atomic<bool>* stop) { return stop && stop->load(std::memory_order_relaxed); }

// The frame's LZW data into its pixels: Picture when the data is sound and fills the frame
// exactly; CutShort when it (or the file) ends before the frame is full.
// Every string of the table was written out whole before, where it was first decoded: a code
// copies its string from there instead of walking the table back to front.
TGifReadEnd DecodeGifFrame(TGifCodes& in, int minimumCodeSize, int colours, TGifFramePixels& pixels,
                           const std::atomic<bool>* stop) {
    constexpr int kCodes = 4096;
    const int clear = 1 << minimumCodeSize, end = clear + 1;
    std::array<qsizetype, kCodes> at{};
    std::array<int, kCodes> length{};
    std::fill_n(length.begin(), clear, 1);
    uchar* const out = pixels.Data();
    const qsizetype total = pixels.Count();

    qsizetype done = 0, previousAt = 0;
    int bits = minimumCodeSize + 1, next = clear + 2, previous = -1;
    while (done < total) {
        if (GifStopping(stop))
            return TGifReadEnd::Stopped;
        // The codes up to the next look at the stop flag: the loop's own bound, so that the look
        // costs nothing a code.
        const qsizetype until = std::min(total, done + kGifStopStride);
        while (done < until) {
            const int code = in.Next(bits);
            if (code < 0 || code == end)
                return TGifReadEnd::CutShort;
            if (code == clear) {
                bits = minimumCodeSize + 1;
                next = clear + 2;
                previous = -1;
                continue;
            }
            if (code < clear) {
                // A colour beyond the table is the general decoder's to answer.
                if (code >= colours)
                    return TGifReadEnd::Left;
                out[done] = uchar(code);
            } else if (previous < 0 || code > next || (code == next && next == kCodes)) {
                return TGifReadEnd::Left;
            } else if (code < next) {
                const int n = length[size_t(code)];
                if (n > total - done)
                    return TGifReadEnd::Left;
                // Short strings, the most, are copied a fixed stretch at a time: what runs past
                // the string lands where later pixels go.
                if (n <= TGifFramePixels::kSlack)
                    std::memmove(out + done, out + at[size_t(code)], TGifFramePixels::kSlack);
                else
                    std::memcpy(out + done, out + at[size_t(code)], size_t(n));
            } else {
                // The string of the code being made: the previous one and its own first pixel.
                const int n = length[size_t(previous)];
                if (n + 1 > total - done)
                    return TGifReadEnd::Left;
                std::memcpy(out + done, out + previousAt, size_t(n));
                out[done + n] = out[previousAt];
            }
            // The previous string and this one's first pixel lie side by side: the new table
            // entry.
            if (previous >= 0 && next < kCodes) {
                at[size_t(next)] = previousAt;
                length[size_t(next)] = length[size_t(previous)] + 1;
                ++next;
                if (next == (1 << bits) && bits < 12)
                    ++bits;
            }
            previous = code;
            previousAt = done;
            done += length[size_t(code)];
        }
    }
    // Qt's decoder puts pixels past the frame's last row into the rows below it: a file with
    // more of them is its to answer.
    const int after = in.Next(bits);
    return after < 0 || after == end ? TGifReadEnd::Picture : TGifReadEnd::Left;
}

// The rows of the frame as the file gives them: the first row of each of an interlaced frame's
// four passes, and how far apart its rows lie.
constexpr int kGifPassStart[4] = {0, 4, 2, 1};
constexpr int kGifPassStep[4] = {8, 8, 4, 2};

// The usual picture, one frame over the whole screen row after row, keeps the decoded pixels as
// they lie; any other is copied onto a screen of its own.
bool KeepsGifFramePixels(QSize screen, const QRect& frame, bool interlaced) {
    return frame == QRect(QPoint(0, 0), screen) && !interlaced && frame.width() % 4 == 0;
}

// How the walk to the first frame's data ended: at the data, with a frame the decoder reads; at
// the end of the bytes (or a read that failed) before that; or at something that leaves the file
// to Qt's decoder.
enum class TGifWalkEnd { Frame, Short, Foreign };

// What the file says up to the first frame's data.
struct TGifFrameHead {
    QSize screen;
    QRect frame;
    bool interlaced = false;
    // The colours the pixels name (`used` of them), then black where the file names no colour
    // for around a smaller frame and the table has room for it.
    QList<QRgb> colours;
    int used = 0;
    // The colour around a frame smaller than its screen.
    int around = -1;
    int minimumCodeSize = 0;
};

// The header, the global colour table and the extensions up to the first frame's descriptor, its
// colour table and its LZW minimum code size: the one walk of both the decoder and the look
// before it.
TGifWalkEnd WalkToGifFrame(TGifSource& in, int sideLimit, TGifFrameHead& head) {
    if (!in.Ensure(6))
        return TGifWalkEnd::Short;
    if (std::memcmp(in.Here(), "GIF87a", 6) != 0 && std::memcmp(in.Here(), "GIF89a", 6) != 0)
        return TGifWalkEnd::Foreign;
    in.Skip(6);
    int screenWidth = 0, screenHeight = 0, flags = 0, background = 0, aspect = 0;
    if (!in.Word(screenWidth) || !in.Word(screenHeight) || !in.Byte(flags) || !in.Byte(background) || !in.Byte(aspect))
        return TGifWalkEnd::Short;
    head.screen = QSize(screenWidth, screenHeight);
    if (screenWidth < 1 || screenHeight < 1 || screenWidth > sideLimit || screenHeight > sideLimit)
        return TGifWalkEnd::Foreign;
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
        if (kind != 0x21)
            return TGifWalkEnd::Foreign;
        if (!in.Byte(label))
            return TGifWalkEnd::Short;
        // The graphic control extension names the transparent colour of the picture after it:
        // one block of four bytes. Another form is the general decoder's to read its own way.
        if (label == 0xF9) {
            int size = 0;
            if (!in.Byte(size))
                return TGifWalkEnd::Short;
            if (size != 4)
                return TGifWalkEnd::Foreign;
            if (!in.Ensure(5))
                return TGifWalkEnd::Short;
            const uchar* block = in.Here();
            if (block[4] != 0)
                return TGifWalkEnd::Foreign;
            transparent = (block[0] & 1) ? block[3] : -1;
            in.Skip(5);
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
    if (head.frame.isEmpty() || !screenRect.contains(head.frame))
        return TGifWalkEnd::Foreign;
    QList<QRgb> local;
    if ((frameFlags & 0x80) && !in.ColourTable(2 << (frameFlags & 7), local))
        return TGifWalkEnd::Short;
    head.colours = (frameFlags & 0x80) ? local : global;
    if (head.colours.isEmpty())
        return TGifWalkEnd::Foreign;
    if (!in.Byte(head.minimumCodeSize))
        return TGifWalkEnd::Short;
    if (head.minimumCodeSize < 2 || head.minimumCodeSize > 8)
        return TGifWalkEnd::Foreign;

    head.used = int(head.colours.size());
    if (transparent >= 0 && transparent < head.used)
        head.colours[transparent] &= 0x00FFFFFFu;
    // What lies around a frame smaller than its screen: the transparent colour, else the
    // background colour, else black. Qt's decoder takes that colour from the frame's own table
    // before it has read it: such a frame is its to answer.
    const bool covers = head.frame == screenRect;
    if (!covers && (frameFlags & 0x80))
        return TGifWalkEnd::Foreign;
    head.around = transparent >= 0 ? transparent : (!global.isEmpty() ? background : -1);
    if (head.around < 0 && head.used < 256) {
        head.around = head.used;
        head.colours.append(qRgb(0, 0, 0));
    }
    if (!covers && (head.around < 0 || head.around >= int(head.colours.size())))
        return TGifWalkEnd::Foreign;
    // Qt's decoder puts an interlaced frame of three or four rows into other rows than the passes
    // name (one of them twice): such a frame is its to answer.
    if (head.interlaced && (height == 3 || height == 4))
        return TGifWalkEnd::Foreign;
    return TGifWalkEnd::Frame;
}

// The first picture, and how its read ended.
QImage ReadGif(const TPictureInput& input, int sideLimit, const std::atomic<bool>* stop, TGifReadEnd& end) {
    end = TGifReadEnd::Left;
    TGifSource in(input, kGifHeadBuffer);
    TGifFrameHead head;
    switch (WalkToGifFrame(in, sideLimit, head)) {
    case TGifWalkEnd::Frame: break;
    case TGifWalkEnd::Short: end = TGifReadEnd::CutShort; return {};
    case TGifWalkEnd::Foreign: return {};
    }
    in.Widen(kGifDataBuffer);
    TGifCodes codes(in);
    const int width = head.frame.width(), height = head.frame.height();
    TGifFramePixels pixels(qsizetype(width) * height);
    if (!pixels.Data())
        return {};
    end = DecodeGifFrame(codes, head.minimumCodeSize, head.used, pixels, stop);
    if (end != TGifReadEnd::Picture)
        return {};

    if (KeepsGifFramePixels(head.screen, head.frame, head.interlaced)) {
        uchar* bits = pixels.Release();
        QImage screen(bits, width, height, width, QImage::Format_Indexed8, &TGifFramePixels::Free, bits);
        screen.setColorTable(head.colours);
        return screen;
    }
    QImage screen(head.screen, QImage::Format_Indexed8);
    if (screen.isNull()) {
        end = TGifReadEnd::Left;
        return {};
    }
    screen.setColorTable(head.colours);
    // A row at a time, as the copy below: a stop ends either within a few rows.
    const auto stopping = [&](int row) {
        if (row % kGifStopRows != 0 || !GifStopping(stop))
            return false;
        end = TGifReadEnd::Stopped;
        return true;
    };
    if (head.frame != QRect(QPoint(0, 0), head.screen))
        for (int y = 0; y < screen.height(); ++y) {
            if (stopping(y))
                return {};
            std::memset(screen.scanLine(y), head.around, size_t(screen.bytesPerLine()));
        }
    const int left = head.frame.left(), top = head.frame.top();
    const bool interlaced = head.interlaced;
    const uchar* row = pixels.Data();
    int copied = 0;
    for (int pass = interlaced ? 0 : 3; pass < 4; ++pass)
        for (int y = interlaced ? kGifPassStart[pass] : 0; y < height;
             y += interlaced ? kGifPassStep[pass] : 1, row += width) {
            if (stopping(++copied))
                return {};
            std::memcpy(screen.scanLine(top + y) + left, row, size_t(width));
        }
    return screen;
}

} // namespace

QImage ReadGifFirstPicture(const TPictureInput& input, int sideLimit, const std::atomic<bool>* stop,
                           TGifReadEnd* end) {
    TGifReadEnd ended = TGifReadEnd::Left;
    QImage picture = ReadGif(input, sideLimit, stop, ended);
    if (end)
        *end = ended;
    return picture;
}

QImage ReadGifFirstPicture(const QByteArray& bytes, int sideLimit) {
    return ReadGifFirstPicture(TPictureBytes(bytes), sideLimit);
}

TGifFirstFrame InspectGifFirstFrame(const QByteArray& head, int sideLimit) {
    const TPictureBytes bytes(head);
    TGifSource in(bytes, kGifHeadBuffer);
    TGifFrameHead walked;
    const TGifWalkEnd end = WalkToGifFrame(in, sideLimit, walked);
    TGifFirstFrame frame;
    frame.complete = end != TGifWalkEnd::Short;
    frame.ours = end == TGifWalkEnd::Frame;
    frame.screen = walked.screen;
    frame.frame = walked.frame;
    frame.interlaced = walked.interlaced;
    return frame;
}

std::int64_t GifDecodeBytes(const TGifFirstFrame& frame) {
    if (frame.screen.isEmpty() || (frame.complete && !frame.ours))
        return 0;
    // A screen of eight bits a pixel, its rows four-byte aligned.
    const std::int64_t screen = std::int64_t((frame.screen.width() + 3) / 4 * 4) * frame.screen.height();
    if (!frame.complete)
        return std::int64_t(frame.screen.width()) * frame.screen.height() + screen;
    const std::int64_t pixels = std::int64_t(frame.frame.width()) * frame.frame.height();
    return KeepsGifFramePixels(frame.screen, frame.frame, frame.interlaced) ? pixels : pixels + screen;
}
