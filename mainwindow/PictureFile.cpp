#include "mainwindow/PictureFile.h"

#include "core/AppStatusLine.h"
#include "mainwindow/TPictureLoadSession.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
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

private:
    int m_fd;
};

// The whole file, when it is a regular file within the size limit.
TPictureFileStatus ReadRegularFile(const QByteArray& path, QByteArray& bytes) {
    struct stat info {};
    // Looking before opening keeps devices and pipes from ever being opened; the check after
    // opening covers a file swapped in between.
    if (::stat(path.constData(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? TPictureFileStatus::Missing : TPictureFileStatus::Unreadable;
    if (!S_ISREG(info.st_mode))
        return TPictureFileStatus::NotRegularFile;
    TFileDescriptor fd(::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0)
        return errno == ENOENT ? TPictureFileStatus::Missing : TPictureFileStatus::Unreadable;
    if (::fstat(fd.get(), &info) != 0)
        return TPictureFileStatus::Unreadable;
    if (!S_ISREG(info.st_mode))
        return TPictureFileStatus::NotRegularFile;
    if (info.st_size > PictureFileSizeLimit)
        return TPictureFileStatus::TooLarge;
    bytes.resize(qsizetype(info.st_size));
    qsizetype done = 0;
    char probe = 0;
    for (;;) {
        // A file that grows while it is read is read up to the limit and one byte more.
        char* at = done < bytes.size() ? bytes.data() + done : &probe;
        const size_t want = done < bytes.size() ? size_t(bytes.size() - done) : 1;
        const ssize_t got = ::read(fd.get(), at, want);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return TPictureFileStatus::Unreadable;
        }
        if (got == 0)
            break;
        if (at == &probe)
            return TPictureFileStatus::TooLarge;
        done += got;
    }
    bytes.truncate(done);
    return TPictureFileStatus::Loaded;
}

} // namespace

namespace {

// The file read and decoded, in 32-bit premultiplied pixels unless it is a picture of one or eight
// bits a pixel, which stays so (an 8192 x 8192 picture of two colours takes 8 MB so, 256 MB in 32
// bits) until a part of it is kept.
TPictureFileResult DecodeFile(const QString& path) {
    TPictureFileResult result;
    QByteArray bytes;
    result.Status = ReadRegularFile(QFile::encodeName(path), bytes);
    if (result.Status != TPictureFileStatus::Loaded)
        return result;

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader::setAllocationLimit(kAllocationLimitMB);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QSize announced = reader.size();
    if (announced.isValid() && !SidesAllowed(announced)) {
        result.Status = TPictureFileStatus::TooManyPixels;
        return result;
    }
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        result.Status = TPictureFileStatus::Undecodable;
        return result;
    }
    if (!SidesAllowed(image.size())) {
        result.Status = TPictureFileStatus::TooManyPixels;
        return result;
    }
    const bool narrow = image.depth() <= 8 && !image.colorTable().isEmpty();
    result.Image = narrow ? image : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return result;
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

QImage Premultiplied(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32_Premultiplied); }

// The picture scaled down to `size` (no side larger than the picture's): first by whole factors,
// each pixel the mean of its block, a band of rows at a time so that a picture of few bits a pixel
// is never held in 32 bits whole; then smoothly to the size.
QImage ScaledDown(const QImage& picture, const QSize& size) {
    const int w = picture.width(), h = picture.height();
    const int fx = std::max(w / size.width(), 1), fy = std::max(h / size.height(), 1);
    QImage reduced;
    if (fx == 1 && fy == 1) {
        reduced = Premultiplied(picture);
    } else {
        const int rw = (w + fx - 1) / fx, rh = (h + fy - 1) / fy;
        reduced = QImage(rw, rh, QImage::Format_ARGB32_Premultiplied);
        std::vector<std::uint32_t> sums(size_t(rw) * 4);
        for (int ry = 0; ry < rh; ++ry) {
            const int top = ry * fy, rows = std::min(fy, h - top);
            const QImage band = Premultiplied(picture.copy(0, top, w, rows));
            std::fill(sums.begin(), sums.end(), 0u);
            for (int y = 0; y < rows; ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(band.constScanLine(y));
                for (int x = 0; x < w; ++x) {
                    std::uint32_t* sum = sums.data() + size_t(x / fx) * 4;
                    sum[0] += qAlpha(line[x]);
                    sum[1] += qRed(line[x]);
                    sum[2] += qGreen(line[x]);
                    sum[3] += qBlue(line[x]);
                }
            }
            auto* out = reinterpret_cast<QRgb*>(reduced.scanLine(ry));
            for (int rx = 0; rx < rw; ++rx) {
                const std::uint32_t n = std::uint32_t(rows * std::min(fx, w - rx * fx));
                const std::uint32_t* sum = sums.data() + size_t(rx) * 4;
                out[rx] = qRgba(int((sum[1] + n / 2) / n), int((sum[2] + n / 2) / n), int((sum[3] + n / 2) / n),
                                int((sum[0] + n / 2) / n));
            }
        }
    }
    if (reduced.size() == size)
        return reduced;
    return reduced.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The length of a side cut down to `most`, leaving as many pixels off at either end.
int CentredCut(int side, int most) {
    if (side <= most)
        return side;
    return (side - most) % 2 == 0 ? most : most - 1;
}

} // namespace

QImage KeptPicture(const QImage& picture, const TPictureShowLimit& limit) {
    const int w = picture.width(), h = picture.height();
    const QSize box = limit.box;
    if (picture.isNull() || box.isEmpty() || (w <= box.width() && h <= box.height()))
        return Premultiplied(picture);
    switch (limit.keep) {
    case TPictureShowLimit::TKeep::Whole: {
        const double scale = std::max(double(box.width()) / w, double(box.height()) / h);
        if (scale >= 1)
            return Premultiplied(picture);
        return ScaledDown(picture,
                          QSize(std::max(int(std::lround(w * scale)), 1), std::max(int(std::lround(h * scale)), 1)));
    }
    case TPictureShowLimit::TKeep::EachSide: {
        int width = std::min(w, box.width());
        if (width < w && limit.widthStep > 1)
            width = std::max(width / limit.widthStep, 1) * limit.widthStep;
        return ScaledDown(picture, QSize(width, std::min(h, box.height())));
    }
    case TPictureShowLimit::TKeep::TopLeft:
        return Premultiplied(picture.copy(0, 0, std::min(w, box.width()), std::min(h, box.height())));
    case TPictureShowLimit::TKeep::Centre: {
        const int cw = CentredCut(w, box.width()), ch = CentredCut(h, box.height());
        return Premultiplied(picture.copy((w - cw) / 2, (h - ch) / 2, cw, ch));
    }
    }
    return Premultiplied(picture);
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

    TPictureFileResult decoded;
    if (const TPictureFileResult* known = fileKey.isEmpty() ? nullptr : session->Decoded(fileKey)) {
        decoded = *known;
    } else {
        decoded = DecodeFile(path);
        if (!fileKey.isEmpty())
            session->KeepDecoded(fileKey, decoded);
    }
    if (decoded.Status != TPictureFileStatus::Loaded)
        return decoded;
    TPictureFileResult cut;
    cut.Status = TPictureFileStatus::Loaded;
    cut.Image = KeptPicture(decoded.Image, limit);
    cut.Reduced = cut.Image.size() != decoded.Image.size();
    if (session && !session->Hand(cutKey.isEmpty() ? path + LimitKey(limit) : cutKey, cut,
                                  cut.Image.sizeInBytes() * std::max(limit.copies, 1))) {
        TPictureFileResult refused;
        refused.Status = TPictureFileStatus::OverBudget;
        return refused;
    }
    return cut;
}

QSize PictureFileSize(const QString& path) {
    QByteArray bytes;
    if (path.isEmpty() || ReadRegularFile(QFile::encodeName(path), bytes) != TPictureFileStatus::Loaded)
        return {};
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    return reader.size();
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
