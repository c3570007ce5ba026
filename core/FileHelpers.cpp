#include "core/FileHelpers.h"

#include "core/TSaveTemporary.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

bool CreateEmptyTextFile(const QString& fileName) {
    if (QFileInfo::exists(fileName))
        return false;
    return WriteFileReplacing(fileName, QByteArrayLiteral("\xEF\xBB\xBF"));
}

namespace {
const QString kSaveTemporaryMarker = QStringLiteral(".saving-");

// Hands what a save writes straight to the temporary's descriptor, keeping the system's error
// code of a write that fails: buffered in a QFile, the failure would come later and only as an
// English text.
class TSaveWriteDevice final : public QIODevice {
public:
    explicit TSaveWriteDevice(int fd) : m_fd(fd) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    int failure() const { return m_failure; }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        m_failure = WriteToDescriptor(m_fd, data, size);
        return m_failure ? -1 : size;
    }

private:
    int m_fd;
    int m_failure = 0;
};

bool SayWhy(QString* errorText, const char* lead, int errorCode) {
    if (errorText)
        *errorText = QString::fromUtf8(lead) + FileErrorText(errorCode);
    return false;
}
} // namespace

QString SavingTemporaryPrefix(const QString& path) {
    const QFileInfo info(path);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + kSaveTemporaryMarker;
}

bool IsSavingTemporaryName(const QString& fileName) {
    // "." + the saved file's name + the marker + the six letters and digits of the temporary.
    const qsizetype n = fileName.size();
    return n >= 2 + kSaveTemporaryMarker.size() + 6 && fileName.startsWith(QLatin1Char('.')) &&
           QStringView(fileName).mid(n - 6 - kSaveTemporaryMarker.size(), kSaveTemporaryMarker.size()) ==
               kSaveTemporaryMarker &&
           TSaveTemporary::EndsInCreatedPart(fileName);
}

int WriteToDescriptor(int fd, const char* data, qint64 size) {
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size_t(size - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 && errno ? errno : EIO;
        done += n;
    }
    return 0;
}

QString FileErrorText(int errorCode) {
    switch (errorCode) {
    case 0: return QStringLiteral("原因不明のエラーです");
    case ENOSPC:
    case EDQUOT: return QStringLiteral("ディスクの空き容量が足りません");
    case EACCES:
    case EPERM: return QStringLiteral("アクセスが許可されていません");
    case EROFS: return QStringLiteral("読み取り専用の場所には書き込めません");
    case EFBIG: return QStringLiteral("ファイルが大きすぎます");
    case EIO: return QStringLiteral("ディスクの読み書きでエラーが発生しました");
    case ENOENT: return QStringLiteral("ファイルまたはフォルダが見つかりません");
    case ENOTDIR: return QStringLiteral("パスの途中にフォルダでないものがあります");
    case EISDIR: return QStringLiteral("同じ名前のフォルダがあります");
    case EEXIST: return QStringLiteral("同じ名前のファイルがあります");
    case ENAMETOOLONG: return QStringLiteral("ファイル名が長すぎます");
    case ELOOP: return QStringLiteral("シンボリックリンクをたどれません");
    case EMFILE:
    case ENFILE: return QStringLiteral("開いているファイルが多すぎます");
    case EBUSY:
    case ETXTBSY: return QStringLiteral("ファイルが使用中です");
    case EXDEV: return QStringLiteral("別のドライブへは移動できません");
    case ENOMEM: return QStringLiteral("メモリが足りません");
    default: return QStringLiteral("原因不明のエラーです（エラー番号 %1）").arg(errorCode);
    }
}

QString FileReadErrorText(const QString& fileName) {
    const int code = errno;
    return FileErrorText(QFileInfo(fileName).isDir() ? EISDIR : code);
}

bool WriteFileReplacing(const QString& fileName, const QByteArray& bytes, QString* errorText) {
    return WriteFileReplacingWith(
        fileName, [&bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); }, errorText);
}

bool WriteFileReplacingWith(const QString& fileName, const std::function<bool(QIODevice&)>& write, QString* errorText) {
    static const char kCannotCreate[] = "ファイルを作成できません：";
    static const char kCannotWrite[] = "ファイルを書き込めません：";
    // A link the user put in the file's place stays: the file it points to is the one saved (the
    // temporary goes beside that file, so the rename stays within one folder).
    QFileInfo info(fileName);
    if (info.isSymLink())
        info = QFileInfo(info.exists() ? info.canonicalFilePath() : info.symLinkTarget());
    const QByteArray target = QFile::encodeName(info.absoluteFilePath());
    // The file it replaces: its permissions carry over, as a file kept read-only is not replaced.
    struct stat old {};
    bool keepPermissions = false;
    if (::lstat(target.constData(), &old) == 0) {
        if (S_ISDIR(old.st_mode))
            return SayWhy(errorText, kCannotCreate, EISDIR);
        if (S_ISREG(old.st_mode) && ::access(target.constData(), W_OK) != 0)
            return SayWhy(errorText, kCannotCreate, errno);
        keepPermissions = S_ISREG(old.st_mode);
    }

    TSaveTemporary::RemoveStale(info.absolutePath(), &IsSavingTemporaryName);
    TSaveTemporary temporary;
    if (!temporary.Create(SavingTemporaryPrefix(info.absoluteFilePath()), 0666))
        return SayWhy(errorText, kCannotCreate, temporary.ErrorCode());
    const QByteArray temp = QFile::encodeName(temporary.FileName());
    const auto fail = [&](int errorCode) {
        ::unlink(temp.constData());
        return SayWhy(errorText, kCannotWrite, errorCode);
    };
    // A new file gets the usual permissions less the umask; a replaced one keeps its own.
    if (keepPermissions && ::fchmod(temporary.Handle(), old.st_mode & 0777) != 0)
        return fail(errno);
    TSaveWriteDevice device(temporary.Handle());
    errno = 0;
    if (!write(device)) {
        // A failed write gives its own code; a writer that gave up for a reason of its own may
        // have left one in errno.
        const int code = device.failure() ? device.failure() : errno;
        return fail(code);
    }
    if (::fdatasync(temporary.Handle()) != 0)
        return fail(errno);
    if (std::rename(temp.constData(), target.constData()) != 0)
        return fail(errno);
    return true;
}

QString GetDesktopPath() {
    QString path = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}
