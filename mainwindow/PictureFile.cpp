#include "mainwindow/PictureFile.h"

#include "core/AppStatusLine.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImageReader>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

TPictureFileResult LoadPictureFile(const QString& path) {
    TPictureFileResult result;
    if (path.isEmpty())
        return result;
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
    result.Image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return result;
}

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
    }
    return QStringLiteral("画像ファイル「%1」を読み込めませんでした（%2）").arg(path, reason);
}

TPictureFileResult LoadPictureFileReported(const QString& path) {
    TPictureFileResult result = LoadPictureFile(path);
    const QString message = PictureFileStatusMessage(result.Status, path);
    if (!message.isEmpty())
        AddAppStatusMessage(message);
    return result;
}
