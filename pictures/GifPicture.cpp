#include "pictures/GifPicture.h"

#include "pictures/GifFileWalk.h"

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QSize>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>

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
                decoded.unnamed = code > end;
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

TGifDecoded DecodeGifRows(TGifCodes& in, int minimumCodeSize, int width, qsizetype total, TGifRowTables& tables,
                          const std::atomic<bool>* stop, const TGifRow& row) {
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
    // The code whose string lies in string[at...] (-1: none).
    int walked = -1, at = kGifCodes + 1;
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
            if (code < 0 || code == end || (code > clear && (previous < 0 || code > next))) {
                decoded.unnamed = code > end;
                return ended(TGifReadEnd::CutShort);
            }
            if (code == clear) {
                bits = minimumCodeSize + 1;
                next = clear + 2;
                previous = -1;
                walked = -1;
                continue;
            }
            // The code being made: the previous string and its own first pixel. A string's codes
            // each name a shorter one: the walk ends at a root within the table's length. It is
            // written from its last pixel down to its first, so that it lies in order; a code met
            // again at once (a run of one colour, say) names the string already there.
            if (code != walked) {
                at = kGifCodes + 1;
                if (code == next)
                    string[size_t(--at)] = firstOf(previous);
                for (int link = code == next ? previous : code; at > 0; link = prefix[size_t(link)]) {
                    if (link < clear) {
                        string[size_t(--at)] = std::uint16_t(link);
                        break;
                    }
                    string[size_t(--at)] = suffix[size_t(link)];
                }
                walked = code;
            }
            if (previous >= 0 && next < kGifCodes) {
                prefix[size_t(next)] = std::uint16_t(previous);
                suffix[size_t(next)] = string[size_t(at)];
                first[size_t(next)] = firstOf(previous);
                ++next;
                if (next == (1 << bits) && bits < 12)
                    ++bits;
            }
            previous = code;
            // The last string may reach past the pixels asked for: only its head is given.
            const int given = int(std::min<qsizetype>(kGifCodes + 1 - at, total - done));
            const std::uint16_t* from = string.data() + at;
            for (int left = given; left > 0;) {
                const int count = std::min(left, width - filled);
                std::copy_n(from, count, line.data() + filled);
                from += count;
                filled += count;
                left -= count;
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

TGifWalkEnd WalkToGifBlock(TGifSource& in, int sideLimit, TGifFrameHead& head) {
    head.transparent = -1;
    head.disposal = 0;
    head.delay = 0;
    head.described = false;
    head.looping = false;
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
        // An application extension names itself in its first block of eleven bytes; the two that
        // make a file an animation that loops say no more than that to a still picture.
        if (label == 0xFF) {
            int size = 0;
            if (!in.Byte(size) || !in.Ensure(size))
                return TGifWalkEnd::Short;
            if (size == 0)
                continue;
            const bool loops = size == 11 && (std::memcmp(in.Here(), "NETSCAPE2.0", 11) == 0 ||
                                              std::memcmp(in.Here(), "ANIMEXTS1.0", 11) == 0);
            head.looping = head.looping || loops;
            in.Skip(size);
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

TGifFrameHead GifScreenOf(const TGifFrameHead& head) {
    TGifFrameHead next;
    next.screen = head.screen;
    next.global = head.global;
    next.background = head.background;
    return next;
}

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

qsizetype GifPixelsOnScreen(const TGifFrameHead& head) {
    const QRect& frame = head.frame;
    if (!QRect(QPoint(0, 0), head.screen).intersects(frame))
        return 0;
    const int rows = head.interlaced ? frame.height() : std::min(frame.height(), head.screen.height() - frame.top());
    return qsizetype(frame.width()) * rows;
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
    // Whether more frames follow the first, to be drawn over it: not after one that makes the
    // picture alone (TGifStill); then as the walk after its data finds them, or does not reach so
    // far.
    TGifStill still(walked.screen);
    if (still.GoesOnAfter(walked)) {
        TGifFrameHead next = GifScreenOf(walked);
        const bool past = in.SkipDataBlocks();
        const TGifWalkEnd later = past ? WalkToGifBlock(in, sideLimit, next) : TGifWalkEnd::Short;
        if (!still.Draws(next))
            frame.blocks = TGifBlocks::One;
        else if (later == TGifWalkEnd::Frame || next.described)
            frame.blocks = TGifBlocks::Several;
        else if (later == TGifWalkEnd::Short && seen < size)
            frame.blocks = TGifBlocks::Unseen;
    }
    return frame;
}
