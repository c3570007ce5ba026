#include "pictures/GifPicture.h"

#include "pictures/GifFileWalk.h"
#include "pictures/TPictureReducer.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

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
    // Damaged by codes that name nothing (TGifReadFacts::broken).
    bool broken = false;
};

// The first picture's rows in `rect` into `band`, read from the file's start: the first frame over
// the screen as it is shown alone (the colour around it, nothing within it), each frame after it
// drawn over those before, up to the last the still picture takes (TGifStill), one cut short, or
// the last of the file. A frame's disposal acts before the next is drawn: the background (the colour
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
    TGifStill still(head.screen);
    for (bool first = true;; first = false) {
        const qint64 dataAt = in.Position();
        bool last = !still.GoesOnAfter(head);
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
            result.broken = decoded.unnamed;
            last = true;
        }
        TGifFrameHead next = GifScreenOf(head);
        if (!last) {
            const bool frameNext = past && WalkToGifBlock(in, sideLimit, next) == TGifWalkEnd::Frame;
            last = !frameNext || !still.Draws(next);
            // A frame begun after it that cannot be read, unless the picture ends before it.
            if (!frameNext && next.described && still.Draws(next))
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
    // Mapped in large pages as the frame's pixels are: a band of the largest screen, 256 MB, taken
    // a small page at a time costs more than the frames drawn into it.
    TGifFramePixels memory(qsizetype(rowBytes) * bandRows);
    if (!memory.Data())
        return {};
    uchar* bits = memory.Release();
    QImage band(bits, part.width(), bandRows, qsizetype(rowBytes), QImage::Format_ARGB32_Premultiplied,
                &TGifFramePixels::Free, bits);
    if (band.isNull()) {
        TGifFramePixels::Free(bits);
        return {};
    }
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
        case TGifReadEnd::Damaged:
            damaged = true;
            facts.broken = facts.broken || pass.broken;
            break;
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
    // A frame may be followed by more, drawn over it into the one picture (TGifStill).
    TGifStill still(head.screen);
    const bool goesOn = still.GoesOnAfter(head);
    TGifFrameHead next = GifScreenOf(head);
    if (head.minimumCodeSize > kGifByteCodeSize) {
        const bool several = goesOn && in.SkipDataBlocks() &&
                             WalkToGifBlock(in, sideLimit, next) == TGifWalkEnd::Frame && still.Draws(next);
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
    facts.broken = !whole && decoded.unnamed;
    if (whole && goesOn && (codes ? codes->Finish() : in.SkipDataBlocks())) {
        const TGifWalkEnd later = WalkToGifBlock(in, sideLimit, next);
        if (later == TGifWalkEnd::Frame && still.Draws(next)) {
            pixels.reset();
            return ComposeGifFrames(input, sideLimit, ask, head.screen, bandBytes(TGifBlocks::Several), end, facts);
        }
        // A frame begun after it that cannot be read.
        damaged = next.described && still.Draws(next);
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
