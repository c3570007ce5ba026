#include "mainwindow/GifPicture.h"

#include <QList>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <sys/mman.h>
#include <utility>

namespace {

// The file's bytes, read front to back; every read says whether the bytes were there.
class TGifBytes {
public:
    explicit TGifBytes(const QByteArray& bytes)
        : m_data(reinterpret_cast<const uchar*>(bytes.constData())), m_size(bytes.size()) {}

    bool Byte(int& value) {
        if (m_at >= m_size)
            return false;
        value = m_data[m_at++];
        return true;
    }
    bool Word(int& value) {
        if (m_size - m_at < 2)
            return false;
        value = m_data[m_at] | (m_data[m_at + 1] << 8);
        m_at += 2;
        return true;
    }
    bool Skip(qsizetype count) {
        if (m_size - m_at < count)
            return false;
        m_at += count;
        return true;
    }
    const uchar* Here() const { return m_data + m_at; }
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
        if (m_size - m_at < qsizetype(entries) * 3)
            return false;
        table.resize(entries);
        for (int i = 0; i < entries; ++i, m_at += 3)
            table[i] = qRgb(m_data[m_at], m_data[m_at + 1], m_data[m_at + 2]);
        return true;
    }

    qsizetype At() const { return m_at; }

private:
    const uchar* m_data;
    qsizetype m_size;
    qsizetype m_at = 0;
};

// The codes of the picture's data, packed from the lowest bit up across its data blocks. A
// file cut short in them gives what it holds; whether that fills the picture is for the decoding
// to say.
class TCodes {
public:
    TCodes(const QByteArray& bytes, qsizetype at)
        : m_data(reinterpret_cast<const uchar*>(bytes.constData())), m_size(bytes.size()), m_at(at) {}
    // The next code of `bits` bits, -1 past the end of the data.
    int Next(int bits) {
        while (m_count < bits) {
            if (m_blockLeft == 0) {
                if (m_at >= m_size || m_data[m_at] == 0)
                    return -1;
                m_blockLeft = m_data[m_at++];
            }
            const int n = int(std::min<qsizetype>({m_blockLeft, (64 - m_count) / 8, m_size - m_at}));
            if (n == 0)
                return -1;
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
    const uchar* m_data;
    qsizetype m_size;
    qsizetype m_at;
    std::uint64_t m_bits = 0;
    int m_count = 0;
    int m_blockLeft = 0;
};

// The frame's pixels in the order the file gives them, one after the other, and a little room
// after them for the short copies below.
class TFramePixels {
public:
    static constexpr qsizetype kSlack = 16;
    explicit TFramePixels(qsizetype count) : m_count(count) {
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
    ~TFramePixels() { Free(m_data); }
    TFramePixels(const TFramePixels&) = delete;
    TFramePixels& operator=(const TFramePixels&) = delete;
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

// The frame's LZW data into its pixels: false unless the data is sound and fills the frame
// exactly.
// Every string of the table was written out whole before, where it was first decoded: a code
// copies its string from there instead of walking the table back to front.
bool DecodeFrame(TCodes& in, int minimumCodeSize, int colours, TFramePixels& pixels) {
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
        const int code = in.Next(bits);
        if (code < 0 || code == end)
            return false;
        if (code == clear) {
            bits = minimumCodeSize + 1;
            next = clear + 2;
            previous = -1;
            continue;
        }
        if (code < clear) {
            // A colour beyond the table is the general decoder's to answer.
            if (code >= colours)
                return false;
            out[done] = uchar(code);
        } else if (previous < 0 || code > next || (code == next && next == kCodes)) {
            return false;
        } else if (code < next) {
            const int n = length[size_t(code)];
            if (n > total - done)
                return false;
            // Short strings, the most, are copied a fixed stretch at a time: what runs past the
            // string lands where later pixels go.
            if (n <= TFramePixels::kSlack)
                std::memmove(out + done, out + at[size_t(code)], TFramePixels::kSlack);
            else
                std::memcpy(out + done, out + at[size_t(code)], size_t(n));
        } else {
            // The string of the code being made: the previous one and its own first pixel.
            const int n = length[size_t(previous)];
            if (n + 1 > total - done)
                return false;
            std::memcpy(out + done, out + previousAt, size_t(n));
            out[done + n] = out[previousAt];
        }
        // The previous string and this one's first pixel lie side by side: the new table entry.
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
    // Qt's decoder puts pixels past the frame's last row into the rows below it: a file with
    // more of them is its to answer.
    const int after = in.Next(bits);
    return after < 0 || after == end;
}

// The rows of the frame as the file gives them: the first row of each of an interlaced frame's
// four passes, and how far apart its rows lie.
constexpr int kPassStart[4] = {0, 4, 2, 1};
constexpr int kPassStep[4] = {8, 8, 4, 2};

} // namespace

QImage ReadGifFirstPicture(const QByteArray& bytes, int sideLimit) {
    TGifBytes in(bytes);
    if (bytes.size() < 6 || (!bytes.startsWith("GIF87a") && !bytes.startsWith("GIF89a")) || !in.Skip(6))
        return {};
    int screenWidth = 0, screenHeight = 0, flags = 0, background = 0, aspect = 0;
    if (!in.Word(screenWidth) || !in.Word(screenHeight) || !in.Byte(flags) || !in.Byte(background) || !in.Byte(aspect))
        return {};
    if (screenWidth < 1 || screenHeight < 1 || screenWidth > sideLimit || screenHeight > sideLimit)
        return {};
    QList<QRgb> global;
    if ((flags & 0x80) && !in.ColourTable(2 << (flags & 7), global))
        return {};

    int transparent = -1;
    for (int kind = 0;;) {
        if (!in.Byte(kind))
            return {};
        if (kind == 0x2C)
            break;
        int label = 0;
        if (kind != 0x21 || !in.Byte(label))
            return {};
        // The graphic control extension names the transparent colour of the picture after it:
        // one block of four bytes. Another form is the general decoder's to read its own way.
        if (label == 0xF9) {
            int size = 0, terminator = 0;
            const uchar* block = nullptr;
            if (!in.Byte(size) || size != 4 || !(block = in.Here(), in.Skip(4)) || !in.Byte(terminator) ||
                terminator != 0)
                return {};
            transparent = (block[0] & 1) ? block[3] : -1;
            continue;
        }
        if (!in.SkipDataBlocks())
            return {};
    }

    int left = 0, top = 0, width = 0, height = 0, frameFlags = 0;
    if (!in.Word(left) || !in.Word(top) || !in.Word(width) || !in.Word(height) || !in.Byte(frameFlags))
        return {};
    const QRect screenRect(0, 0, screenWidth, screenHeight);
    const QRect frame(left, top, width, height);
    if (frame.isEmpty() || !screenRect.contains(frame))
        return {};
    QList<QRgb> local;
    if ((frameFlags & 0x80) && !in.ColourTable(2 << (frameFlags & 7), local))
        return {};
    QList<QRgb> colours = (frameFlags & 0x80) ? local : global;
    int minimumCodeSize = 0;
    if (colours.isEmpty() || !in.Byte(minimumCodeSize) || minimumCodeSize < 2 || minimumCodeSize > 8)
        return {};

    const int used = int(colours.size());
    if (transparent >= 0 && transparent < used)
        colours[transparent] &= 0x00FFFFFFu;
    // What lies around a frame smaller than its screen: the transparent colour, else the
    // background colour, else black. Qt's decoder takes that colour from the frame's own table
    // before it has read it: such a frame is its to answer.
    const bool covers = frame == screenRect;
    if (!covers && (frameFlags & 0x80))
        return {};
    int around = transparent >= 0 ? transparent : (!global.isEmpty() ? background : -1);
    if (around < 0 && used < 256) {
        around = used;
        colours.append(qRgb(0, 0, 0));
    }
    if (!covers && (around < 0 || around >= int(colours.size())))
        return {};

    const bool interlaced = frameFlags & 0x40;
    // Qt's decoder puts an interlaced frame of three or four rows into other rows than the passes
    // name (one of them twice): such a frame is its to answer.
    if (interlaced && (height == 3 || height == 4))
        return {};
    TCodes codes(bytes, in.At());
    TFramePixels pixels(qsizetype(width) * height);
    if (!pixels.Data() || !DecodeFrame(codes, minimumCodeSize, used, pixels))
        return {};

    // The usual picture, one frame over the whole screen row after row, keeps the decoded
    // pixels as they lie.
    if (covers && !interlaced && width % 4 == 0) {
        uchar* bits = pixels.Release();
        QImage screen(bits, width, height, width, QImage::Format_Indexed8, &TFramePixels::Free, bits);
        screen.setColorTable(colours);
        return screen;
    }
    QImage screen(screenWidth, screenHeight, QImage::Format_Indexed8);
    if (screen.isNull())
        return {};
    screen.setColorTable(colours);
    if (!covers)
        screen.fill(uint(around));
    const uchar* row = pixels.Data();
    for (int pass = interlaced ? 0 : 3; pass < 4; ++pass)
        for (int y = interlaced ? kPassStart[pass] : 0; y < height; y += interlaced ? kPassStep[pass] : 1, row += width)
            std::memcpy(screen.scanLine(top + y) + left, row, size_t(width));
    return screen;
}
