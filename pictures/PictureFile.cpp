#include "pictures/PictureFile.h"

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

QImage Premultiplied(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32_Premultiplied); }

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

// The rows of a picture summed in 32-bit premultiplied pixels, one at a time: a picture of eight
// bits a pixel through its colour table, one of 32 bits as it is, any other a row at a time. A
// picture of the largest size is never held whole in 32 bits so.
class TPremultipliedRows {
public:
    explicit TPremultipliedRows(const QImage& picture) : m_picture(picture) {
        switch (picture.format()) {
        case QImage::Format_Indexed8: {
            m_colours.fill(Lanes(qPremultiply(qRgb(0, 0, 0))), 256);
            const QList<QRgb> table = picture.colorTable();
            for (qsizetype i = 0; i < std::min<qsizetype>(table.size(), 256); ++i)
                m_colours[i] = Lanes(qPremultiply(table[i]));
            break;
        }
        case QImage::Format_RGB32:
        case QImage::Format_ARGB32_Premultiplied: m_direct = true; break;
        default: break;
        }
    }

    void AddRow(int y, int fx, TLanes* sums) {
        const int w = m_picture.width();
        if (!m_colours.isEmpty()) {
            const uchar* line = m_picture.constScanLine(y);
            const TLanes* colours = m_colours.constData();
            AddBlocks(w, fx, sums, [line, colours](int x) { return colours[line[x]]; });
            return;
        }
        if (!m_direct)
            m_converted = Premultiplied(m_picture.copy(0, y, w, 1));
        const auto* line =
            reinterpret_cast<const QRgb*>(m_direct ? m_picture.constScanLine(y) : m_converted.constScanLine(0));
        AddBlocks(w, fx, sums, [line](int x) { return Lanes(line[x]); });
    }

private:
    const QImage& m_picture;
    bool m_direct = false;
    QList<TLanes> m_colours;
    QImage m_converted;
};

// The picture scaled down to `size` (no side larger than the picture's): first by whole factors,
// each pixel the mean of its block, a row at a time; then smoothly to the size. A block holds no
// more pixels than its lanes can sum.
QImage ScaledDown(const QImage& picture, const QSize& size) {
    constexpr int kLargestFactor = 4096;
    const int w = picture.width(), h = picture.height();
    const int fx = std::clamp(w / size.width(), 1, kLargestFactor);
    const int fy = std::clamp(h / size.height(), 1, kLargestFactor);
    QImage reduced;
    if (fx == 1 && fy == 1) {
        reduced = Premultiplied(picture);
    } else {
        const int rw = (w + fx - 1) / fx, rh = (h + fy - 1) / fy;
        reduced = QImage(rw, rh, QImage::Format_ARGB32_Premultiplied);
        TPremultipliedRows rows(picture);
        std::vector<TLanes> sums(static_cast<size_t>(rw));
        for (int ry = 0; ry < rh; ++ry) {
            const int top = ry * fy, count = std::min(fy, h - top);
            std::fill(sums.begin(), sums.end(), TLanes{});
            for (int y = 0; y < count; ++y)
                rows.AddRow(top + y, fx, sums.data());
            auto* out = reinterpret_cast<QRgb*>(reduced.scanLine(ry));
            // A division a channel would be most of the work: each block's mean is a product.
            const double inner = 1.0 / (double(count) * fx);
            for (int rx = 0; rx < rw; ++rx) {
                const int width = std::min(fx, w - rx * fx);
                const double scale = width == fx ? inner : 1.0 / (double(count) * width);
                const TLanes& sum = sums[size_t(rx)];
                const auto mean = [scale](std::uint64_t lane) { return int(double(lane & 0xFFFFFFFFu) * scale + 0.5); };
                out[rx] = qRgba(mean(sum.rb >> 32), mean(sum.ag), mean(sum.rb), mean(sum.ag >> 32));
            }
        }
    }
    if (reduced.size() == size)
        return reduced;
    return reduced.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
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

    // The first `most` bytes (the whole file when it is shorter).
    bool ReadHead(qint64 most, QByteArray& bytes) {
        bytes.resize(qsizetype(std::min(most, m_size)));
        const qint64 done = ReadAt(0, bytes.data(), bytes.size());
        if (done < 0) {
            m_status = TPictureFileStatus::Unreadable;
            return false;
        }
        bytes.truncate(qsizetype(done));
        return true;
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

// Headers lie at the start of a file; the whole file is read only when they do not fit there.
constexpr qint64 kHeaderBytes = 256 * 1024;

// The header of an open file, read from its first bytes (all of them where the header lies
// further in).
TPictureFileHeader ReadHeaderOf(TPictureSource& source, TPictureHeader* picture = nullptr) {
    TPictureFileHeader result;
    result.FileBytes = source.Size();
    QByteArray bytes;
    qint64 most = std::min(kHeaderBytes, source.Size());
    for (;;) {
        if (!source.ReadHead(most, bytes)) {
            result.Status = source.Status();
            return result;
        }
        bool more = false;
        const TPictureHeader header = ReadPictureHeader(bytes, &more, source.Size());
        if (more && most < source.Size()) {
            most = source.Size();
            continue;
        }
        result.Status = header.Status;
        if (header.Status == TPictureFileStatus::Loaded) {
            result.Size = header.Size;
            result.WorkBytes = header.WorkBytes;
            result.Piecewise = header.Piecewise;
            result.FallbackWorkBytes = header.FallbackWorkBytes;
        }
        if (picture)
            *picture = header;
        return result;
    }
}

// What an item keeps of a picture of a given size: the whole scaled to a size, or a part of it
// unscaled.
struct TCutPlan {
    bool part = false;
    QSize size; // the whole scaled to this (unscaled when the picture's own size)
    QRect rect; // the part kept
};

// The length of a side cut down to `most`, leaving as many pixels off at either end.
int CentredCut(int side, int most) {
    if (side <= most)
        return side;
    return (side - most) % 2 == 0 ? most : most - 1;
}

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

// What a plan keeps of the whole picture decoded at its own size or scaled down; only what is
// kept is turned into 32-bit premultiplied pixels.
QImage CutFrom(const QImage& whole, const TCutPlan& plan) {
    if (plan.part)
        return Premultiplied(plan.rect == whole.rect() ? whole : whole.copy(plan.rect));
    if (whole.size() == plan.size)
        return Premultiplied(whole);
    if (whole.width() >= plan.size.width() && whole.height() >= plan.size.height())
        return ScaledDown(whole, plan.size);
    // A decoder that gave less than it was asked for.
    return Premultiplied(whole).scaled(plan.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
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

} // namespace

QImage KeptPicture(const QImage& picture, const TPictureShowLimit& limit) {
    if (picture.isNull())
        return {};
    return CutFrom(picture, PlanCut(picture.size(), limit));
}

QSize KeptPictureSize(const QSize& picture, const TPictureShowLimit& limit) {
    const TCutPlan plan = PlanCut(picture, limit);
    return plan.part ? plan.rect.size() : plan.size;
}

TPictureFileHeader ReadPictureFileHeader(const QString& path) {
    if (path.isEmpty())
        return {};
    TPictureSource source(path);
    if (source.Status() != TPictureFileStatus::Loaded) {
        TPictureFileHeader header;
        header.Status = source.Status();
        return header;
    }
    return ReadHeaderOf(source);
}

std::int64_t PictureDecodeBytes(const TPictureFileHeader& header, const QList<TPictureShowLimit>& limits,
                                bool fallback) {
    if (header.Status != TPictureFileStatus::Loaded)
        return 0;
    QList<TCutPlan> plans;
    std::int64_t kept = 0;
    for (const TPictureShowLimit& limit : limits) {
        plans.append(PlanCut(header.Size, limit));
        const QSize size = plans.back().part ? plans.back().rect.size() : plans.back().size;
        kept += std::int64_t(size.width()) * size.height() * 4;
    }
    const TDecodePlan decode = PlanDecodes(header.Size, plans);
    // A decoder that scales gives up to twice the size asked in either side.
    std::int64_t decoded = 0;
    if (decode.scaled) {
        const QSize at = decode.scaledTo.boundedTo(header.Size);
        decoded += std::min<std::int64_t>(std::int64_t(at.width()) * 2, header.Size.width()) *
                   std::min<std::int64_t>(std::int64_t(at.height()) * 2, header.Size.height()) * 4;
    }
    if (decode.parts)
        decoded += std::int64_t(decode.part.width()) * decode.part.height() * 4;
    // Qt's decoders, the general one included, read a file a piece at a time as the project's own
    // do: only the JPEG and PNG decoders hold the file whole.
    const std::int64_t file = header.Piecewise ? 0 : header.FileBytes;
    const std::int64_t work = header.WorkBytes + (fallback ? header.FallbackWorkBytes : 0);
    return file + work + decoded + kept;
}

QList<TPictureFileResult> LoadPictureCuts(const QString& path, const TPictureFileHeader& header,
                                          const QList<TPictureShowLimit>& limits, const std::atomic<bool>* stop,
                                          bool mayFallBack, bool* needsFallback) {
    if (needsFallback)
        *needsFallback = false;
    const auto all = [&limits](TPictureFileStatus status) {
        return QList<TPictureFileResult>(limits.size(), Refused(status));
    };
    if (header.Status != TPictureFileStatus::Loaded)
        return all(header.Status);
    TPictureSource source(path);
    if (source.Status() != TPictureFileStatus::Loaded)
        return all(source.Status());
    // Read again: a file changed since its header was read is not the picture whose memory was
    // counted.
    TPictureHeader now;
    const TPictureFileHeader again = ReadHeaderOf(source, &now);
    if (again.Status != TPictureFileStatus::Loaded)
        return all(again.Status);
    if (again.Size != header.Size || again.WorkBytes > header.WorkBytes || again.FileBytes != header.FileBytes ||
        again.Piecewise != header.Piecewise)
        return all(TPictureFileStatus::Undecodable);

    QList<TCutPlan> plans;
    for (const TPictureShowLimit& limit : limits)
        plans.append(PlanCut(header.Size, limit));
    const TDecodePlan decode = PlanDecodes(header.Size, plans);
    bool fallBack = false;
    bool damaged = false, cutShort = false;
    const auto decodeAs = [&](TDecodeAsk ask) -> std::optional<QImage> {
        ask.stop = stop;
        ask.mayFallBack = mayFallBack;
        TDecodeResult result = DecodePicture(source, now, ask);
        fallBack = fallBack || result.NeedsFallback;
        cutShort = cutShort || result.Status == TPictureFileStatus::CutShort;
        if (result.Status != TPictureFileStatus::Loaded || !DecodedAsAsked(result.Image, header.Size, ask))
            return std::nullopt;
        // One file: damaged for every item that shows it, a part above where its data ends too.
        damaged = damaged || result.Damaged;
        return std::move(result.Image);
    };
    // A decode the general decoder is to take over is asked again, with the memory for it.
    const auto failed = [&] {
        if (fallBack && needsFallback)
            *needsFallback = true;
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

    QList<TPictureFileResult> cuts;
    for (const TCutPlan& plan : plans) {
        TPictureFileResult cut;
        cut.Status = TPictureFileStatus::Loaded;
        cut.FullSize = header.Size;
        if (!plan.part) {
            cut.Image = CutFrom(*scaled, plan);
        } else if (part) {
            cut.Image = Premultiplied(
                plan.rect == decode.part ? *part : part->copy(plan.rect.translated(-decode.part.topLeft())));
        } else {
            // The whole was decoded at its own size for a scaled plan.
            cut.Image = Premultiplied(plan.rect == QRect(QPoint(), header.Size) ? *scaled : scaled->copy(plan.rect));
        }
        cut.Reduced = cut.Image.size() != header.Size;
        cut.Damaged = damaged;
        cuts.append(cut);
    }
    return cuts;
}

TPictureFileResult LoadPictureFile(const QString& path, const TPictureShowLimit& limit, const std::atomic<bool>* stop) {
    if (path.isEmpty())
        return {};
    return LoadPictureCuts(path, ReadPictureFileHeader(path), {limit}, stop).constFirst();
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
} // namespace

QString PictureFileStatusReason(TPictureFileStatus status, bool damaged) {
    switch (status) {
    case TPictureFileStatus::Loaded: return damaged ? PictureDataEndsEarly() : QString();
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
