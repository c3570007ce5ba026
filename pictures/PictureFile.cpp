#include "pictures/PictureFile.h"

#include "pictures/JpegPicture.h"
#include "pictures/PictureDecode.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

class TFileDescriptor {
public:
    explicit TFileDescriptor(int fd) : m_fd(fd) {}
    ~TFileDescriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    TFileDescriptor(const TFileDescriptor&) = delete;
    TFileDescriptor& operator=(const TFileDescriptor&) = delete;
    int get() const { return m_fd; }
    void reset(int fd) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd;
};

// Work on the rows [0, rows) of a picture, done by `band(from, to)` (false once it saw the stop):
// a large picture's in a few bands side by side, as Qt's own conversions do, each on a thread of
// its own that the picture worker starts (and so below the counting's priority, as the worker
// is). False once stopped.
template <typename Band> bool InBands(int rows, std::int64_t pixels, const std::atomic<bool>* stop, Band band) {
    constexpr std::int64_t kPixelsABand = std::int64_t(4) << 20;
    constexpr int kMostBands = 4;
    const int bands = int(std::clamp<std::int64_t>(pixels / kPixelsABand, 1, std::min(kMostBands, std::max(rows, 1))));
    const auto from = [rows, bands](int b) { return int(std::int64_t(rows) * b / bands); };
    if (bands == 1)
        return band(0, rows) && !PictureStopAsked(stop);
    std::vector<char> done(size_t(bands), 0);
    std::vector<std::thread> threads;
    for (int b = 1; b < bands; ++b) {
        const auto run = [&done, &band, &from, b] { done[size_t(b)] = band(from(b), from(b + 1)) ? 1 : 0; };
        try {
            threads.emplace_back(run);
        } catch (const std::system_error&) {
            run();
        }
    }
    done[0] = band(0, from(1)) ? 1 : 0;
    for (std::thread& thread : threads)
        thread.join();
    return std::all_of(done.begin(), done.end(), [](char ok) { return ok != 0; }) && !PictureStopAsked(stop);
}

// A premultiplied pixel's channels spread over two 64-bit words, red and blue, alpha and green,
// each in a lane of 32 bits: two additions sum a pixel into a block's mean.
struct TLanes {
    std::uint64_t rb = 0;
    std::uint64_t ag = 0;
};

inline TLanes Lanes(QRgb pixel) {
    const std::uint64_t p = pixel;
    return {((p & 0xFF0000u) << 16) | (p & 0xFFu), ((p & 0xFF000000u) << 8) | ((p >> 8) & 0xFFu)};
}

// Each row of `w` pixels summed into the blocks of `fx` pixels side by side.
template <typename PixelLanes> void AddBlocks(int w, int fx, TLanes* sums, PixelLanes lanes) {
    for (int x = 0; x < w; ++sums) {
        const int end = std::min(x + fx, w);
        TLanes block;
        for (; x < end; ++x) {
            const TLanes pixel = lanes(x);
            block.rb += pixel.rb;
            block.ag += pixel.ag;
        }
        sums->rb += block.rb;
        sums->ag += block.ag;
    }
}

// The rows of a picture in 32-bit premultiplied pixels, one at a time: a picture of eight bits a
// pixel through its colour table, one of 32 bits as it is (or premultiplied a row at a time), any
// other converted a row at a time. A picture of the largest size is never turned whole into 32 bits
// so, and whatever is made of it is made a row at a time, with a look at the stop between rows.
class TPremultipliedRows {
public:
    explicit TPremultipliedRows(const QImage& picture) : m_picture(picture) {
        switch (picture.format()) {
        case QImage::Format_Indexed8: {
            m_colours.fill(qPremultiply(qRgb(0, 0, 0)), 256);
            const QList<QRgb> table = picture.colorTable();
            for (qsizetype i = 0; i < std::min<qsizetype>(table.size(), 256); ++i)
                m_colours[i] = qPremultiply(table[i]);
            for (const QRgb colour : std::as_const(m_colours))
                m_colourLanes.append(Lanes(colour));
            break;
        }
        case QImage::Format_ARGB32_Premultiplied: m_direct = true; break;
        // Opaque, whatever its pixels' top bytes hold.
        case QImage::Format_RGB32: m_opaque = true; break;
        case QImage::Format_ARGB32: m_straight = true; break;
        default: break;
        }
    }

    // Row y, pixels [x, x + w): in the picture itself where it holds them so, else in a row of
    // its own (valid until the next call).
    const QRgb* Row(int y, int x, int w) {
        if (m_direct)
            return reinterpret_cast<const QRgb*>(m_picture.constScanLine(y)) + x;
        m_row.resize(w);
        QRgb* out = m_row.data();
        if (!m_colours.isEmpty()) {
            const uchar* line = m_picture.constScanLine(y) + x;
            const QRgb* colours = m_colours.constData();
            for (int i = 0; i < w; ++i)
                out[i] = colours[line[i]];
        } else if (m_opaque) {
            const auto* line = reinterpret_cast<const QRgb*>(m_picture.constScanLine(y)) + x;
            for (int i = 0; i < w; ++i)
                out[i] = line[i] | 0xFF000000u;
        } else if (m_straight) {
            const auto* line = reinterpret_cast<const QRgb*>(m_picture.constScanLine(y)) + x;
            for (int i = 0; i < w; ++i)
                out[i] = qPremultiply(line[i]);
        } else {
            const QImage converted = m_picture.copy(x, y, w, 1).convertToFormat(QImage::Format_ARGB32_Premultiplied);
            std::memcpy(out, converted.constScanLine(0), size_t(w) * sizeof(QRgb));
        }
        return out;
    }

    // Row y summed into the blocks of `fx` pixels side by side.
    void AddRow(int y, int fx, TLanes* sums) {
        const int w = m_picture.width();
        if (!m_colourLanes.isEmpty()) {
            const uchar* line = m_picture.constScanLine(y);
            const TLanes* colours = m_colourLanes.constData();
            AddBlocks(w, fx, sums, [line, colours](int x) { return colours[line[x]]; });
            return;
        }
        const QRgb* line = Row(y, 0, w);
        AddBlocks(w, fx, sums, [line](int x) { return Lanes(line[x]); });
    }

private:
    const QImage& m_picture;
    bool m_direct = false;
    bool m_opaque = false;
    bool m_straight = false;
    QList<QRgb> m_colours;
    QList<TLanes> m_colourLanes;
    QList<QRgb> m_row;
};

// A part of a picture in 32-bit premultiplied pixels, copied a row at a time; null once stopped.
QImage PremultipliedCopy(const QImage& picture, const QRect& rect, const std::atomic<bool>* stop) {
    QImage copy(rect.size(), QImage::Format_ARGB32_Premultiplied);
    if (copy.isNull())
        return copy;
    const size_t bytes = size_t(rect.width()) * sizeof(QRgb);
    // The rows found once: the bands write into them side by side.
    uchar* bits = copy.bits();
    const qsizetype stride = copy.bytesPerLine();
    const bool copied = InBands(rect.height(), std::int64_t(rect.width()) * rect.height(), stop, [&](int from, int to) {
        TPremultipliedRows rows(picture);
        for (int y = from; y < to; ++y) {
            if (PictureStopAsked(stop))
                return false;
            std::memcpy(bits + y * stride, rows.Row(rect.top() + y, rect.left(), rect.width()), bytes);
        }
        return true;
    });
    return copied ? copy : QImage();
}

// A picture in 32-bit premultiplied pixels: itself where it is so already, or where its pixels
// are opaque 32-bit ones nobody else holds (made opaque in place, they are premultiplied as they
// stand); else a copy. Null once stopped.
QImage Premultiplied(QImage picture, const std::atomic<bool>* stop) {
    if (picture.format() == QImage::Format_ARGB32_Premultiplied)
        return picture;
    if (picture.format() != QImage::Format_RGB32 || !picture.isDetached())
        return PremultipliedCopy(picture, picture.rect(), stop);
    const int w = picture.width();
    uchar* bits = picture.bits();
    const qsizetype stride = picture.bytesPerLine();
    const bool opaque = InBands(picture.height(), std::int64_t(w) * picture.height(), stop, [&](int from, int to) {
        for (int y = from; y < to; ++y) {
            if (PictureStopAsked(stop))
                return false;
            auto* line = reinterpret_cast<QRgb*>(bits + y * stride);
            for (int x = 0; x < w; ++x)
                line[x] |= 0xFF000000u;
        }
        return true;
    });
    if (!opaque)
        return {};
    picture.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    return picture;
}

// Where each output pixel along a side takes its source pixels from, and how much of each: the
// area it covers, in weights of 1/256 that add up to 256 for every output pixel.
struct TAreaTaps {
    std::vector<int> first; // an output pixel's first source pixel
    std::vector<int> count; // and how many
    std::vector<int> start; // where its weights start in `weights`
    std::vector<std::uint32_t> weights;

    TAreaTaps(int source, int output) {
        first.resize(size_t(output));
        count.resize(size_t(output));
        start.resize(size_t(output));
        for (int o = 0; o < output; ++o) {
            // In units of 1/output of a source pixel: the output pixel covers [from, to).
            const std::int64_t from = std::int64_t(o) * source, to = std::int64_t(o + 1) * source;
            const int i0 = int(from / output), i1 = int((to - 1) / output);
            first[size_t(o)] = i0;
            count[size_t(o)] = i1 - i0 + 1;
            start[size_t(o)] = int(weights.size());
            int given = 0;
            for (int i = i0; i <= i1; ++i) {
                const std::int64_t covered = std::min(to, std::int64_t(i + 1) * output) - from;
                const int upTo = int((covered * 256 + source / 2) / source);
                weights.push_back(std::uint32_t(upTo - given));
                given = upTo;
            }
        }
    }
};

// The picture scaled down to `size` (no side larger than the picture's) by the area each output
// pixel covers, a row at a time; null once stopped. A row of sums holds red and blue, alpha and
// green in lanes of 16 bits (a channel times its weight of 1/256 fits one), its column in lanes
// of 32 bits.
QImage AreaScaled(const QImage& picture, const QSize& size, const std::atomic<bool>* stop) {
    const int w = size.width(), h = size.height();
    QImage scaled(size, QImage::Format_ARGB32_Premultiplied);
    if (scaled.isNull())
        return scaled;
    const TAreaTaps across(picture.width(), w), down(picture.height(), h);
    const std::int64_t work = std::int64_t(picture.width()) * picture.height();
    uchar* bits = scaled.bits();
    const qsizetype stride = scaled.bytesPerLine();
    const bool made = InBands(h, work, stop, [&](int from, int to) {
        constexpr std::uint32_t kEven = 0x00FF00FFu;
        TPremultipliedRows rows(picture);
        // The rows summed across, the last few kept: consecutive output rows share a source row.
        constexpr int kKept = 4;
        std::vector<std::uint32_t> acrossRows[kKept];
        int keptRow[kKept] = {-1, -1, -1, -1};
        const auto summedAcross = [&](int y) -> const std::uint32_t* {
            std::vector<std::uint32_t>& sums = acrossRows[y % kKept];
            if (keptRow[y % kKept] == y)
                return sums.data();
            sums.resize(size_t(w) * 2);
            const QRgb* line = rows.Row(y, 0, picture.width());
            for (int x = 0; x < w; ++x) {
                const QRgb* in = line + across.first[size_t(x)];
                const std::uint32_t* weight = across.weights.data() + across.start[size_t(x)];
                std::uint32_t rb = 0, ag = 0;
                for (int i = 0, n = across.count[size_t(x)]; i < n; ++i) {
                    rb += (in[i] & kEven) * weight[i];
                    ag += ((in[i] >> 8) & kEven) * weight[i];
                }
                sums[size_t(x) * 2] = rb;
                sums[size_t(x) * 2 + 1] = ag;
            }
            keptRow[y % kKept] = y;
            return sums.data();
        };
        const auto widened = [](std::uint32_t lanes) {
            return (std::uint64_t(lanes >> 16) << 32) | (lanes & 0xFFFFu);
        };
        const auto mean = [](std::uint64_t lane) { return std::uint32_t(((lane & 0xFFFFFFFFu) + 0x8000u) >> 16); };
        std::vector<std::uint64_t> column(size_t(w) * 2);
        for (int y = from; y < to; ++y) {
            if (PictureStopAsked(stop))
                return false;
            std::fill(column.begin(), column.end(), 0);
            const std::uint32_t* weight = down.weights.data() + down.start[size_t(y)];
            for (int i = 0, n = down.count[size_t(y)]; i < n; ++i) {
                const std::uint32_t* sums = summedAcross(down.first[size_t(y)] + i);
                const std::uint64_t v = weight[i];
                for (size_t k = 0; k < column.size(); ++k)
                    column[k] += widened(sums[k]) * v;
            }
            auto* out = reinterpret_cast<QRgb*>(bits + y * stride);
            for (int x = 0; x < w; ++x) {
                const std::uint64_t rb = column[size_t(x) * 2], ag = column[size_t(x) * 2 + 1];
                out[x] = (mean(ag >> 32) << 24) | (mean(rb >> 32) << 16) | (mean(ag) << 8) | mean(rb);
            }
        }
        return true;
    });
    return made ? scaled : QImage();
}

// The picture scaled down to `size` (no side larger than the picture's): first by whole factors,
// each pixel the mean of its block, a row at a time; then by the area each pixel covers. A block
// holds no more pixels than its lanes can sum. Null once stopped.
QImage ScaledDown(const QImage& picture, const QSize& size, const std::atomic<bool>* stop) {
    constexpr int kLargestFactor = 4096;
    const int w = picture.width(), h = picture.height();
    const int fx = std::clamp(w / size.width(), 1, kLargestFactor);
    const int fy = std::clamp(h / size.height(), 1, kLargestFactor);
    if (fx == 1 && fy == 1)
        return picture.size() == size ? Premultiplied(picture, stop) : AreaScaled(picture, size, stop);
    const int rw = (w + fx - 1) / fx, rh = (h + fy - 1) / fy;
    QImage reduced(rw, rh, QImage::Format_ARGB32_Premultiplied);
    if (reduced.isNull())
        return reduced;
    uchar* bits = reduced.bits();
    const qsizetype stride = reduced.bytesPerLine();
    const bool made = InBands(rh, std::int64_t(w) * h, stop, [&](int from, int to) {
        TPremultipliedRows rows(picture);
        std::vector<TLanes> sums(static_cast<size_t>(rw));
        for (int ry = from; ry < to; ++ry) {
            const int top = ry * fy, count = std::min(fy, h - top);
            std::fill(sums.begin(), sums.end(), TLanes{});
            for (int y = 0; y < count; ++y) {
                if (PictureStopAsked(stop))
                    return false;
                rows.AddRow(top + y, fx, sums.data());
            }
            auto* out = reinterpret_cast<QRgb*>(bits + ry * stride);
            // A division a channel would be most of the work: each block's mean is a product.
            const double inner = 1.0 / (double(count) * fx);
            for (int rx = 0; rx < rw; ++rx) {
                const int width = std::min(fx, w - rx * fx);
                const double scale = width == fx ? inner : 1.0 / (double(count) * width);
                const TLanes& sum = sums[size_t(rx)];
                const auto mean = [scale](std::uint64_t lane) {
                    return int(double(lane & 0xFFFFFFFFu) * scale + 0.5);
                };
                out[rx] = qRgba(mean(sum.rb >> 32), mean(sum.ag), mean(sum.rb), mean(sum.ag >> 32));
            }
        }
        return true;
    });
    if (!made)
        return {};
    if (reduced.size() == size)
        return reduced;
    return AreaScaled(reduced, size, stop);
}

// A picture file opened for reading: only a regular file within the size limit is.
class TPictureSource final : public TPictureInput {
public:
    explicit TPictureSource(const QString& path) : m_fd(-1) { m_status = Open(QFile::encodeName(path)); }
    TPictureFileStatus Status() const { return m_status; }
    qint64 Size() const override { return m_size; }

    // A decoder's reads: no further than the size the file had when it was opened, so that a file
    // that grows meanwhile gives no more.
    qint64 ReadAt(qint64 at, char* into, qint64 most) const override {
        if (at < 0 || most < 0)
            return -1;
        most = std::min(most, std::max<qint64>(m_size - at, 0));
        qint64 done = 0;
        while (done < most) {
            const ssize_t got = ::pread(m_fd.get(), into + done, size_t(most - done), off_t(at + done));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                return -1;
            if (got == 0)
                break;
            done += got;
        }
        return done;
    }

private:
    TPictureFileStatus Open(const QByteArray& path) {
        struct stat info {};
        // Looking before opening keeps devices and pipes from ever being opened; the check after
        // opening covers a file swapped in between.
        if (::stat(path.constData(), &info) != 0)
            return errno == ENOENT || errno == ENOTDIR ? TPictureFileStatus::Missing : TPictureFileStatus::Unreadable;
        if (!S_ISREG(info.st_mode))
            return TPictureFileStatus::NotRegularFile;
        m_fd.reset(::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (m_fd.get() < 0)
            return errno == ENOENT ? TPictureFileStatus::Missing : TPictureFileStatus::Unreadable;
        if (::fstat(m_fd.get(), &info) != 0)
            return TPictureFileStatus::Unreadable;
        if (!S_ISREG(info.st_mode))
            return TPictureFileStatus::NotRegularFile;
        if (info.st_size > PictureFileSizeLimit)
            return TPictureFileStatus::TooLarge;
        m_size = info.st_size;
        return TPictureFileStatus::Loaded;
    }

    TFileDescriptor m_fd;
    TPictureFileStatus m_status;
    qint64 m_size = 0;
};

// The header of an open file, walked from its first bytes a piece at a time (all of them where the
// header lies further in).
TPictureFileHeader ReadHeaderOf(const TPictureSource& source, const std::atomic<bool>* stop,
                                TPictureHeader* picture = nullptr) {
    TPictureFileHeader result;
    result.FileBytes = source.Size();
    const TPictureHeader header = ReadPictureHeaderOf(source, stop);
    result.Status = PictureStopAsked(stop) ? TPictureFileStatus::Unreadable : header.Status;
    if (result.Status == TPictureFileStatus::Loaded) {
        result.Size = header.Size;
        result.WorkBytes = header.WorkBytes;
        result.Piecewise = header.Piecewise;
        result.ScalingWorkBytes = header.ScalingWorkBytes;
        result.Jpeg = header.Format == TPictureFormat::Jpeg;
    }
    if (picture)
        *picture = header;
    return result;
}

// What an item keeps of a picture of a given size: the whole scaled to a size, or a part of it
// unscaled.
struct TCutPlan {
    bool part = false;
    QSize size; // the whole scaled to this (unscaled when the picture's own size)
    QRect rect; // the part kept

    bool operator==(const TCutPlan&) const = default;
};

// The length of a side cut down to `most` around its centre: the box's whole length, one pixel
// more off the far end where the margins cannot be equal (a cut one shorter would leave a box of
// one pixel nothing).
int CentredCut(int side, int most) { return std::min(side, most); }

TCutPlan PlanCut(const QSize& picture, const TPictureShowLimit& limit) {
    const int w = picture.width(), h = picture.height();
    const QSize box = limit.box;
    TCutPlan plan;
    plan.size = picture;
    if (box.isEmpty() || (w <= box.width() && h <= box.height()))
        return plan;
    switch (limit.keep) {
    case TPictureShowLimit::TKeep::Whole:
    case TPictureShowLimit::TKeep::Fit: {
        const double sx = double(box.width()) / w, sy = double(box.height()) / h;
        const double scale = limit.keep == TPictureShowLimit::TKeep::Whole ? std::max(sx, sy) : std::min(sx, sy);
        if (scale < 1)
            plan.size = QSize(std::max(int(std::lround(w * scale)), 1), std::max(int(std::lround(h * scale)), 1));
        break;
    }
    case TPictureShowLimit::TKeep::EachSide: {
        int width = std::min(w, box.width());
        if (width < w && limit.widthStep > 1)
            width = std::max(width / limit.widthStep, 1) * limit.widthStep;
        plan.size = QSize(width, std::min(h, box.height()));
        break;
    }
    case TPictureShowLimit::TKeep::TopLeft:
        plan.part = true;
        plan.rect = QRect(0, 0, std::min(w, box.width()), std::min(h, box.height()));
        break;
    case TPictureShowLimit::TKeep::Centre: {
        plan.part = true;
        const int cw = CentredCut(w, box.width()), ch = CentredCut(h, box.height());
        plan.rect = QRect((w - cw) / 2, (h - ch) / 2, cw, ch);
        break;
    }
    }
    return plan;
}

// The cuts of a set of limits, each once however many items keep it (`cuts`), and which of them
// each limit keeps (`of`): items that keep the same cut of a file share one picture.
struct TDistinctCuts {
    QList<TCutPlan> cuts;
    QList<qsizetype> of;
};

TDistinctCuts DistinctCuts(const QSize& picture, const QList<TPictureShowLimit>& limits) {
    TDistinctCuts distinct;
    for (const TPictureShowLimit& limit : limits) {
        const TCutPlan plan = PlanCut(picture, limit);
        qsizetype at = distinct.cuts.indexOf(plan);
        if (at < 0) {
            at = distinct.cuts.size();
            distinct.cuts.append(plan);
        }
        distinct.of.append(at);
    }
    return distinct;
}

// What a plan keeps of the whole picture decoded at its own size or scaled down; only what is
// kept is turned into 32-bit premultiplied pixels (the picture itself, where it is so already or
// nobody else holds its opaque 32-bit pixels). Null once stopped.
QImage CutFrom(QImage whole, const TCutPlan& plan, const std::atomic<bool>* stop) {
    if (plan.part)
        return plan.rect == whole.rect() ? Premultiplied(std::move(whole), stop)
                                         : PremultipliedCopy(whole, plan.rect, stop);
    if (whole.size() == plan.size)
        return Premultiplied(std::move(whole), stop);
    if (whole.width() >= plan.size.width() && whole.height() >= plan.size.height())
        return ScaledDown(whole, plan.size, stop);
    // A picture smaller than the plan (KeptPicture of a picture of another size).
    return Premultiplied(std::move(whole), stop).scaled(plan.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

TPictureFileResult Refused(TPictureFileStatus status) {
    TPictureFileResult result;
    result.Status = status;
    return result;
}

// What one decode gave, checked against what it was asked for: a decoder never gives more than
// the picture's own size, nor less than asked.
bool DecodedAsAsked(const QImage& image, const QSize& full, const TDecodeAsk& ask) {
    if (image.isNull())
        return false;
    if (!ask.part.isNull())
        return image.size() == ask.part.size();
    const QSize least = ask.scaledTo.isEmpty() ? full : ask.scaledTo;
    return image.width() >= least.width() && image.height() >= least.height() && image.width() <= full.width() &&
           image.height() <= full.height();
}

// The decodes a set of plans needs: the whole scaled to the largest any scaled plan keeps (the own
// size where one keeps that), and the smallest part holding every part kept; a decode of the whole
// at its own size serves the parts too.
struct TDecodePlan {
    bool scaled = false;
    QSize scaledTo;
    bool parts = false;
    QRect part;
};

TDecodePlan PlanDecodes(const QSize& full, const QList<TCutPlan>& plans) {
    TDecodePlan decode;
    for (const TCutPlan& plan : plans) {
        if (plan.part) {
            decode.part = decode.parts ? decode.part.united(plan.rect) : plan.rect;
            decode.parts = true;
        } else {
            decode.scaledTo = decode.scaled ? decode.scaledTo.expandedTo(plan.size) : plan.size;
            decode.scaled = true;
        }
    }
    if (decode.scaled && decode.scaledTo == full && decode.parts) {
        decode.parts = false;
        decode.part = QRect(QPoint(), full);
    }
    return decode;
}

// Whether a plan keeps a picture just as a decode of `decode` gives it: the whole at its own size,
// or the very part decoded.
bool KeepsTheDecode(const TCutPlan& plan, const TDecodePlan& decode, const QSize& full) {
    if (!plan.part)
        return decode.scaled && decode.scaledTo == full && plan.size == full;
    if (decode.parts)
        return plan.rect == decode.part;
    return plan.rect == QRect(QPoint(), full);
}

std::atomic<TPictureDecodedHook> g_decodedHook{nullptr};
std::atomic<void*> g_decodedHookContext{nullptr};

void PictureDecoded() {
    if (const TPictureDecodedHook hook = g_decodedHook.load())
        hook(g_decodedHookContext.load());
}

} // namespace

void SetPictureDecodedHook(TPictureDecodedHook hook, void* context) {
    g_decodedHookContext = context;
    g_decodedHook = hook;
}

QImage KeptPicture(const QImage& picture, const TPictureShowLimit& limit) {
    if (picture.isNull())
        return {};
    return CutFrom(picture, PlanCut(picture.size(), limit), nullptr);
}

QSize KeptPictureSize(const QSize& picture, const TPictureShowLimit& limit) {
    const TCutPlan plan = PlanCut(picture, limit);
    return plan.part ? plan.rect.size() : plan.size;
}

TPictureFileHeader ReadPictureFileHeader(const QString& path, const std::atomic<bool>* stop) {
    if (path.isEmpty())
        return {};
    TPictureSource source(path);
    if (source.Status() != TPictureFileStatus::Loaded) {
        TPictureFileHeader header;
        header.Status = source.Status();
        return header;
    }
    return ReadHeaderOf(source, stop);
}

std::int64_t PictureDecodeBytes(const TPictureFileHeader& header, const QList<TPictureShowLimit>& limits) {
    if (header.Status != TPictureFileStatus::Loaded)
        return 0;
    const QList<TCutPlan> plans = DistinctCuts(header.Size, limits).cuts;
    const TDecodePlan decode = PlanDecodes(header.Size, plans);
    // A decoder that scales gives up to twice the size asked in either side; the JPEG decoder
    // gives the smallest of its eighths that covers it, known beforehand (twice the size asked
    // would count a full-HD item's picture of the largest size 40 MB past what it takes).
    std::int64_t decoded = 0;
    std::int64_t work = header.WorkBytes;
    if (decode.scaled) {
        const QSize at = decode.scaledTo.boundedTo(header.Size);
        const QSize given = header.Jpeg ? JpegScaledSize(header.Size, at) : QSize();
        const std::int64_t scaled =
            header.Jpeg ? std::int64_t(given.width()) * given.height() * 4
                        : std::min<std::int64_t>(std::int64_t(at.width()) * 2, header.Size.width()) *
                              std::min<std::int64_t>(std::int64_t(at.height()) * 2, header.Size.height()) * 4;
        decoded += scaled;
        if (at != header.Size)
            work += std::min(header.ScalingWorkBytes, 2 * scaled);
    }
    if (decode.parts)
        decoded += std::int64_t(decode.part.width()) * decode.part.height() * 4;
    // Each cut once, however many items keep it; a cut that is the picture as a decode gives it
    // is that very picture (see LoadPictureCuts): its pixels are counted once.
    std::int64_t kept = 0;
    bool shared = false;
    for (const TCutPlan& plan : plans) {
        if (!shared && KeepsTheDecode(plan, decode, header.Size)) {
            shared = true;
            continue;
        }
        const QSize size = plan.part ? plan.rect.size() : plan.size;
        kept += std::int64_t(size.width()) * size.height() * 4;
    }
    // Only the JPEG and PNG decoders hold the file whole.
    const std::int64_t file = header.Piecewise ? 0 : header.FileBytes;
    return file + work + decoded + kept;
}

QList<TPictureFileResult> LoadPictureCuts(const QString& path, const TPictureFileHeader& header,
                                          const QList<TPictureShowLimit>& limits, const std::atomic<bool>* stop) {
    const auto all = [&limits](TPictureFileStatus status) {
        return QList<TPictureFileResult>(limits.size(), Refused(status));
    };
    const auto stopped = [&limits] {
        TPictureFileResult result = Refused(TPictureFileStatus::Undecodable);
        result.Stopped = true;
        return QList<TPictureFileResult>(limits.size(), result);
    };
    // First: a header read that was stopped is no answer for the file.
    if (PictureStopAsked(stop))
        return stopped();
    if (header.Status != TPictureFileStatus::Loaded)
        return all(header.Status);
    TPictureSource source(path);
    if (source.Status() != TPictureFileStatus::Loaded)
        return all(source.Status());
    // Read again: a file changed since its header was read is not the picture whose memory was
    // counted.
    TPictureHeader now;
    const TPictureFileHeader again = ReadHeaderOf(source, stop, &now);
    if (PictureStopAsked(stop))
        return stopped();
    if (again.Status != TPictureFileStatus::Loaded)
        return all(again.Status);
    if (again.Size != header.Size || again.WorkBytes > header.WorkBytes ||
        again.ScalingWorkBytes > header.ScalingWorkBytes || again.FileBytes != header.FileBytes ||
        again.Piecewise != header.Piecewise || again.Jpeg != header.Jpeg)
        return all(TPictureFileStatus::Undecodable);

    // Each cut is made once, and the items that keep it share it: one picture, counted once.
    const TDistinctCuts distinct = DistinctCuts(header.Size, limits);
    const QList<TCutPlan>& plans = distinct.cuts;
    const TDecodePlan decode = PlanDecodes(header.Size, plans);
    bool damaged = false, broken = false, cutShort = false;
    const auto decodeAs = [&](TDecodeAsk ask) -> std::optional<QImage> {
        ask.stop = stop;
        TDecodeResult result = DecodePicture(source, now, ask);
        PictureDecoded();
        cutShort = cutShort || result.Status == TPictureFileStatus::CutShort;
        if (result.Status != TPictureFileStatus::Loaded || !DecodedAsAsked(result.Image, header.Size, ask))
            return std::nullopt;
        // One file: damaged for every item that shows it, a part above where its data ends too.
        damaged = damaged || result.Damaged;
        broken = broken || result.Broken;
        return std::move(result.Image);
    };
    const auto failed = [&] {
        if (PictureStopAsked(stop))
            return stopped();
        return all(cutShort ? TPictureFileStatus::CutShort : TPictureFileStatus::Undecodable);
    };
    std::optional<QImage> scaled, part;
    if (decode.scaled) {
        TDecodeAsk ask;
        if (decode.scaledTo != header.Size)
            ask.scaledTo = decode.scaledTo;
        if (!(scaled = decodeAs(ask)))
            return failed();
    }
    if (decode.parts) {
        TDecodeAsk ask;
        ask.part = decode.part;
        if (!(part = decodeAs(ask)))
            return failed();
    }

    // The cuts that are a decode's picture as it is come last, the last of them taking the
    // picture itself: an opaque one of the largest size is not copied for it.
    QList<qsizetype> order;
    for (const bool asItIs : {false, true})
        for (qsizetype i = 0; i < plans.size(); ++i)
            if (KeepsTheDecode(plans[i], decode, header.Size) == asItIs)
                order.append(i);
    int scaledUsers = 0, partUsers = 0;
    for (const TCutPlan& plan : plans)
        ++(plan.part && part ? partUsers : scaledUsers);
    const auto take = [](std::optional<QImage>& picture, int& users) -> QImage {
        if (--users == 0)
            return std::move(*picture);
        return *picture;
    };
    QList<TPictureFileResult> cuts(plans.size());
    for (const qsizetype i : order) {
        const TCutPlan& plan = plans[i];
        QImage image;
        if (!plan.part) {
            image = CutFrom(take(scaled, scaledUsers), plan, stop);
        } else if (part) {
            const QRect rect = plan.rect.translated(-decode.part.topLeft());
            if (rect == part->rect()) {
                image = Premultiplied(take(part, partUsers), stop);
            } else {
                image = PremultipliedCopy(*part, rect, stop);
                take(part, partUsers);
            }
        } else {
            // The whole was decoded at its own size for a scaled plan.
            image = CutFrom(take(scaled, scaledUsers), plan, stop);
        }
        if (PictureStopAsked(stop))
            return stopped();
        TPictureFileResult& cut = cuts[i];
        if (image.isNull()) {
            cut = Refused(TPictureFileStatus::Undecodable);
            continue;
        }
        cut.Status = TPictureFileStatus::Loaded;
        cut.FullSize = header.Size;
        cut.Image = std::move(image);
        cut.Reduced = cut.Image.size() != header.Size;
        cut.Damaged = damaged;
        cut.Broken = broken;
    }
    QList<TPictureFileResult> results;
    results.reserve(limits.size());
    for (const qsizetype at : distinct.of)
        results.append(cuts[at]);
    return results;
}

TPictureFileResult LoadPictureFile(const QString& path, const TPictureShowLimit& limit, const std::atomic<bool>* stop) {
    if (path.isEmpty())
        return {};
    return LoadPictureCuts(path, ReadPictureFileHeader(path, stop), {limit}, stop).constFirst();
}

// A name read from a layout may be tens of thousands of characters long, and the status line lays
// its line out anew at every message: a longer one is named by its head and its end, where the
// file's own name stands.
namespace {
constexpr qsizetype kNamedPathHead = 128;
constexpr qsizetype kNamedPathTail = 127;
} // namespace

QString PictureNameForMessage(const QString& path) {
    if (path.size() <= kNamedPathHead + 1 + kNamedPathTail)
        return path;
    qsizetype head = kNamedPathHead;
    if (path.at(head - 1).isHighSurrogate())
        --head;
    qsizetype tail = kNamedPathTail;
    if (path.at(path.size() - tail).isLowSurrogate())
        --tail;
    return path.left(head) + u'…' + path.right(tail);
}

namespace {
QString PictureDataEndsEarly() { return QStringLiteral("画像のデータが途中で終わっています"); }
// Data that is there but wrong is told apart from data that ends early: a whole copy of the file
// mends a copy or download that stopped, and does nothing for a file its writer or a disk spoilt.
QString PictureDataBroken() { return QStringLiteral("画像のデータが途中で壊れています"); }
} // namespace

QString PictureFileStatusReason(TPictureFileStatus status, bool damaged, bool broken) {
    switch (status) {
    case TPictureFileStatus::Loaded:
        return !damaged ? QString() : broken ? PictureDataBroken() : PictureDataEndsEarly();
    case TPictureFileStatus::CutShort: return PictureDataEndsEarly();
    case TPictureFileStatus::Missing: return {};
    case TPictureFileStatus::NotRegularFile: return QStringLiteral("通常のファイルではありません");
    case TPictureFileStatus::Unreadable: return QStringLiteral("ファイルを開けません");
    case TPictureFileStatus::TooLarge: return QStringLiteral("ファイルサイズが64MBを超えています");
    case TPictureFileStatus::TooManyPixels: return QStringLiteral("画像の一辺が8192ピクセルを超えています");
    case TPictureFileStatus::Undecodable: return QStringLiteral("画像として読み込めません");
    case TPictureFileStatus::OverBudget: return QStringLiteral("レイアウトの画像が使えるメモリの上限を超えます");
    }
    return {};
}

QString PictureFileStatusMessage(TPictureFileStatus status, const QString& path) {
    const QString reason = PictureFileStatusReason(status);
    if (reason.isEmpty())
        return {};
    return QStringLiteral("画像ファイル「%1」を読み込めませんでした（%2）").arg(PictureNameForMessage(path), reason);
}
