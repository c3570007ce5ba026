#include "mainwindow/PictureFile.h"

#include "core/AppStatusLine.h"
#include "core/THeapStretch.h"
#include "mainwindow/GifPicture.h"
#include "mainwindow/ImageWrap.h"
#include "mainwindow/TPictureLoadSession.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImageReader>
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

// A decoded picture of the largest size allowed, in megabytes of 32-bit pixels.
constexpr int kAllocationLimitMB = int(std::int64_t(PictureSideLimit) * PictureSideLimit * 4 / (1024 * 1024));

bool SidesAllowed(const QSize& size) { return size.width() <= PictureSideLimit && size.height() <= PictureSideLimit; }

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
class TPictureSource {
public:
    explicit TPictureSource(const QString& path) : m_fd(-1) { m_status = Open(QFile::encodeName(path)); }
    TPictureFileStatus Status() const { return m_status; }
    qint64 Size() const { return m_size; }

    // The first `most` bytes (the whole file when it is shorter).
    bool ReadHead(qint64 most, QByteArray& bytes) {
        bytes.resize(qsizetype(std::min(most, m_size)));
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t got = ::pread(m_fd.get(), bytes.data() + done, size_t(bytes.size() - done), off_t(done));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                m_status = TPictureFileStatus::Unreadable;
                return false;
            }
            if (got == 0)
                break;
            done += got;
        }
        bytes.truncate(done);
        return true;
    }

    // The whole file. A file that grows while it is read is read up to its size and one byte more,
    // and refused.
    bool ReadWhole(QByteArray& bytes) {
        if (!ReadHead(m_size, bytes))
            return false;
        char probe = 0;
        ssize_t got;
        do
            got = ::pread(m_fd.get(), &probe, 1, off_t(bytes.size()));
        while (got < 0 && errno == EINTR);
        if (got != 0) {
            m_status = got > 0 ? TPictureFileStatus::TooLarge : TPictureFileStatus::Unreadable;
            return false;
        }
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

// What a file says of its picture before any pixel is decoded.
struct THeader {
    TPictureFileStatus status = TPictureFileStatus::Undecodable;
    QSize size;          // as shown, the file's own turn applied; invalid when the header does not say
    bool upright = true; // the file asks for no turn or mirroring at all
    bool clips = false;  // the decoder decodes a part of the picture on its own
    bool gif = false;    // decoded by ReadGifFirstPicture where it can
    // Of a few bits a pixel with a colour table (a picture of two colours, say), which a decoder
    // keeps so whole (an eight of the 32-bit size at one bit) but turns into 32 bits to scale.
    bool narrow = false;
};

// Headers lie at the start of a file; the whole file is read only when they do not fit there.
constexpr qint64 kHeaderBytes = 256 * 1024;

// The header of the file, read from its first bytes; bytes keeps what was read.
THeader ReadHeader(TPictureSource& source, QByteArray& bytes) {
    THeader header;
    qint64 most = std::min(kHeaderBytes, source.Size());
    for (;;) {
        if (!source.ReadHead(most, bytes)) {
            header.status = source.Status();
            return header;
        }
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        // Every format says what it is in its first bytes.
        if (!reader.canRead())
            return header;
        header.status = TPictureFileStatus::Loaded;
        const QSize stored = reader.size();
        const QImageIOHandler::Transformations turn = reader.transformation();
        header.upright = turn == QImageIOHandler::TransformationNone;
        header.clips = reader.supportsOption(QImageIOHandler::ClipRect);
        header.gif = reader.format() == "gif";
        const QImage::Format pixels = reader.imageFormat();
        header.narrow =
            pixels == QImage::Format_Mono || pixels == QImage::Format_MonoLSB || pixels == QImage::Format_Indexed8;
        if (stored.isValid()) {
            // The header's size is the stored one; a turn by a quarter swaps the sides shown.
            header.size = (turn & QImageIOHandler::TransformationRotate90) ? stored.transposed() : stored;
            if (!SidesAllowed(stored))
                header.status = TPictureFileStatus::TooManyPixels;
            return header;
        }
        if (most >= source.Size())
            return header;
        most = source.Size();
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
    case TPictureShowLimit::TKeep::Whole: {
        const double scale = std::max(double(box.width()) / w, double(box.height()) / h);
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

// Whether a picture decoded whole at `decoded` (its own size being `full`) holds what the plan
// keeps.
bool Serves(const QSize& decoded, const QSize& full, const TCutPlan& plan) {
    if (plan.part)
        return decoded == full;
    return decoded.width() >= plan.size.width() && decoded.height() >= plan.size.height();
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

using TDecoded = TPictureLoadSession::TDecoded;

// The picture of a file's bytes decoded for what an item keeps of it: the whole picture, scaled
// down by the decoder to no less than the plan keeps, or (cutOnly) just the part the plan keeps
// where the decoder cuts it out on its own. Decoders that scale (JPEG, by its reduced scales; PNG,
// row by row) never hold the picture at its own size.
TDecoded DecodeBytes(QByteArray& bytes, const THeader& header, const TPictureShowLimit& limit, bool* cutOnly) {
    TDecoded decoded;
    // A GIF has no reduced decode: decoded whole in eight bits a pixel, it is cut down from there.
    if (header.gif) {
        const QImage gif = ReadGifFirstPicture(bytes, PictureSideLimit);
        if (!gif.isNull()) {
            decoded.Status = TPictureFileStatus::Loaded;
            decoded.Image = gif;
            decoded.FullSize = gif.size();
            return decoded;
        }
    }

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader::setAllocationLimit(kAllocationLimitMB);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    if (header.size.isValid()) {
        const TCutPlan plan = PlanCut(header.size, limit);
        if (plan.part) {
            // Only a decoder that cuts on its own saves anything: any other decodes the whole.
            if (header.clips && header.upright && plan.rect != QRect(QPoint(), header.size)) {
                reader.setClipRect(plan.rect);
                *cutOnly = true;
            }
        } else if (plan.size != header.size) {
            // A picture scaled for one item is enough for every item that scales it: the first
            // decode keeps what the largest of them needs, and the later ones cut from it.
            QSize target = plan.size;
            if (limit.keep == TPictureShowLimit::TKeep::Whole) {
                const QSize largest = PlanCut(header.size, {TPictureShowLimit::TKeep::Whole, LargestPictureArea}).size;
                if (largest.width() > target.width())
                    target = largest;
            }
            // Asked for as shown: the reader turns what it is asked for with the picture. A narrow
            // picture is smaller decoded whole than the decoder's 32-bit rows to scale it.
            if (target != header.size && !header.narrow)
                reader.setScaledSize(target);
        }
    }
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        decoded.Status = TPictureFileStatus::Undecodable;
        return decoded;
    }
    if (!SidesAllowed(image.size())) {
        decoded.Status = TPictureFileStatus::TooManyPixels;
        return decoded;
    }
    decoded.Status = TPictureFileStatus::Loaded;
    decoded.Image = image;
    decoded.FullSize = header.size.isValid() ? header.size : image.size();
    return decoded;
}

// Pictures from this many pixels on are decoded in a heap stretch of huge pages (THeapStretch),
// which takes at most this much a pixel: a progressive JPEG's coefficients of three full-size
// colour planes, two bytes each.
constexpr std::int64_t kLargeDecodePixels = std::int64_t(4096) * 4096;
constexpr std::int64_t kLargeDecodeBytesPerPixel = 6;

// A file decoded for what an item keeps of it (DecodeBytes). The work is taken from the session's
// decode budget first, by the size the header announces (the largest size allowed when it
// announces none); nothing is decoded past the budget.
TDecoded DecodeFor(const QString& path, const TPictureShowLimit& limit, TPictureLoadSession* session, bool* cutOnly) {
    TDecoded decoded;
    *cutOnly = false;
    TPictureSource source(path);
    if (source.Status() != TPictureFileStatus::Loaded) {
        decoded.Status = source.Status();
        return decoded;
    }
    QByteArray bytes;
    const THeader header = ReadHeader(source, bytes);
    if (header.status != TPictureFileStatus::Loaded) {
        decoded.Status = header.status;
        return decoded;
    }
    const std::int64_t work = header.size.isValid() ? std::int64_t(header.size.width()) * header.size.height()
                                                    : std::int64_t(PictureSideLimit) * PictureSideLimit;
    if (session && !session->TakeDecodeWork(work)) {
        decoded.Status = TPictureFileStatus::OverBudget;
        return decoded;
    }
    // A large picture's decoder fills up to hundreds of megabytes of buffers at once; faulted in
    // 4 KB at a time they cost about as much as the decoding itself.
    std::optional<THeapStretch> stretch;
    if (work >= kLargeDecodePixels)
        stretch.emplace(size_t(work * kLargeDecodeBytesPerPixel + source.Size()), true);
    if (bytes.size() < source.Size() && !source.ReadWhole(bytes))
        decoded.Status = source.Status();
    else
        decoded = DecodeBytes(bytes, header, limit, cutOnly);
    // The file's bytes go before the stretch ends, which hands what was freed back.
    bytes = QByteArray();
    stretch.reset();
    return decoded;
}

// A file as it lies on disk now: its path and what changes when it is written again.
QString FileKey(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return {};
    return QStringLiteral("%1|%2|%3|%4.%5")
        .arg(path)
        .arg(qulonglong(info.st_ino))
        .arg(qlonglong(info.st_size))
        .arg(qlonglong(info.st_mtim.tv_sec))
        .arg(qlonglong(info.st_mtim.tv_nsec));
}

QString LimitKey(const TPictureShowLimit& limit) {
    return QStringLiteral("|%1|%2x%3|%4|%5")
        .arg(int(limit.keep))
        .arg(limit.box.width())
        .arg(limit.box.height())
        .arg(limit.widthStep)
        .arg(limit.copies);
}

TPictureFileResult Refused(TPictureFileStatus status) {
    TPictureFileResult result;
    result.Status = status;
    return result;
}

} // namespace

QImage KeptPicture(const QImage& picture, const TPictureShowLimit& limit) {
    if (picture.isNull())
        return {};
    return CutFrom(picture, PlanCut(picture.size(), limit));
}

TPictureFileResult LoadPictureFile(const QString& path, const TPictureShowLimit& limit) {
    if (path.isEmpty())
        return {};
    TPictureLoadSession* session = TPictureLoadSession::Current();
    const QString fileKey = session ? FileKey(path) : QString();
    const QString cutKey = fileKey.isEmpty() ? QString() : fileKey + LimitKey(limit);
    if (!cutKey.isEmpty())
        if (const TPictureFileResult* handed = session->Handed(cutKey))
            return *handed;

    // A file decoded before serves when what it gave holds what this item keeps.
    const TDecoded* known = fileKey.isEmpty() ? nullptr : session->Decoded(fileKey);
    bool cutOnly = false;
    TDecoded decoded;
    if (known && (known->Status != TPictureFileStatus::Loaded ||
                  Serves(known->Image.size(), known->FullSize, PlanCut(known->FullSize, limit)))) {
        decoded = *known;
    } else {
        decoded = DecodeFor(path, limit, session, &cutOnly);
        // A refusal for the budget is not the file's: a later item may yet be given it.
        if (!fileKey.isEmpty() && !cutOnly && decoded.Status != TPictureFileStatus::OverBudget)
            session->KeepDecoded(fileKey, decoded);
    }
    if (decoded.Status != TPictureFileStatus::Loaded)
        return Refused(decoded.Status);
    TPictureFileResult cut;
    cut.Image = cutOnly ? Premultiplied(decoded.Image) : CutFrom(decoded.Image, PlanCut(decoded.FullSize, limit));
    cut.Reduced = cut.Image.size() != decoded.FullSize;
    cut.Status = TPictureFileStatus::Loaded;
    if (session && !session->Hand(cutKey.isEmpty() ? path + LimitKey(limit) : cutKey, cut,
                                  cut.Image.sizeInBytes() * std::max(limit.copies, 1)))
        return Refused(TPictureFileStatus::OverBudget);
    return cut;
}

QSize PictureFileSize(const QString& path) {
    if (path.isEmpty())
        return {};
    TPictureSource source(path);
    if (source.Status() != TPictureFileStatus::Loaded)
        return {};
    QByteArray bytes;
    return ReadHeader(source, bytes).size;
}

namespace {
// A name read from a layout may be tens of thousands of characters long, and the status line lays
// its line out anew at every message: a longer one is named by its head and its end, where the
// file's own name stands.
constexpr qsizetype kNamedPathHead = 128;
constexpr qsizetype kNamedPathTail = 127;

QString NamedPath(const QString& path) {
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
} // namespace

QString PictureFileStatusMessage(TPictureFileStatus status, const QString& path) {
    QString reason;
    switch (status) {
    case TPictureFileStatus::Loaded:
    case TPictureFileStatus::Missing: return {};
    case TPictureFileStatus::NotRegularFile: reason = QStringLiteral("通常のファイルではありません"); break;
    case TPictureFileStatus::Unreadable: reason = QStringLiteral("ファイルを開けません"); break;
    case TPictureFileStatus::TooLarge: reason = QStringLiteral("ファイルサイズが64MBを超えています"); break;
    case TPictureFileStatus::TooManyPixels: reason = QStringLiteral("画像の一辺が8192ピクセルを超えています"); break;
    case TPictureFileStatus::Undecodable: reason = QStringLiteral("画像として読み込めません"); break;
    case TPictureFileStatus::OverBudget:
        reason = QStringLiteral("レイアウトの画像が使えるメモリの上限を超えます");
        break;
    }
    return QStringLiteral("画像ファイル「%1」を読み込めませんでした（%2）").arg(NamedPath(path), reason);
}

TPictureFileResult LoadPictureFileReported(const QString& path, const TPictureShowLimit& limit) {
    TPictureFileResult result = LoadPictureFile(path, limit);
    const QString message = PictureFileStatusMessage(result.Status, path);
    if (!message.isEmpty())
        AddAppStatusMessage(message);
    return result;
}
