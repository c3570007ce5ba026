/*
 * Creates and sweeps away the temporaries that saves write beside their targets. Create and
 * LinkUnderFreshName draw names from FreshName and retry up to kNameAttempts times while the name
 * exists. Create takes an exclusive flock on the new file before returning. RemoveStale removes
 * only a file whose lock it can take itself and holds that lock through the unlink, so a file that
 * a running save keeps open stays.
 */
#include "core/TSaveTemporary.h"

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

TSaveTemporary::~TSaveTemporary() { Close(); }

namespace {
// 62^6 names: a clash with another save or a leftover is rare, a hundred in a row is not a clash
// but a folder that takes no new files.
constexpr int kNameAttempts = 100;

QByteArray FreshName(const QByteArray& base) {
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name = base;
    for (int i = 0; i < 6; ++i)
        name += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))];
    return name;
}
} // namespace

bool TSaveTemporary::Create(const QString& prefix, unsigned permissions) {
    Close();
    m_fileName.clear();
    const QByteArray base = QFile::encodeName(prefix);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const QByteArray name = FreshName(base);
        const int fd =
            ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode_t(permissions & 0777));
        if (fd < 0) {
            m_error = errno;
            if (m_error == EEXIST)
                continue;
            return false;
        }
        // Fresh and so younger than any age RemoveStale takes: nothing removes it before the lock.
        LockWhileWriting(fd);
        m_fd = fd;
        m_error = 0;
        m_fileName = QFile::decodeName(name);
        return true;
    }
    return false;
}

QString LinkUnderFreshName(const QString& existing, const QString& prefix) {
    const QByteArray from = QFile::encodeName(existing);
    const QByteArray base = QFile::encodeName(prefix);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const QByteArray name = FreshName(base);
        if (::link(from.constData(), name.constData()) == 0)
            return QFile::decodeName(name);
        // Any error other than a clash ends the search, and errno still holds it for the caller.
        if (errno != EEXIST)
            return {};
    }
    return {};
}

bool TSaveTemporary::EndsInCreatedPart(QStringView fileName) {
    // Only the last six characters are checked, so any name ending in six ASCII letters or digits
    // passes, for example "Layout" itself.
    return fileName.size() >= 6 && std::all_of(fileName.end() - 6, fileName.end(), [](QChar c) {
               return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                      (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                      (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
           });
}

void TSaveTemporary::Close() {
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

// With LOCK_NB, the call returns false at once instead of waiting when another open file holds the
// lock.
bool TSaveTemporary::LockWhileWriting(int fd) { return fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0; }

int TSaveTemporary::RemoveStale(const QString& folder, bool (*isTemporary)(const QString& fileName),
                                int minAgeSeconds) {
    const int dirFd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // On success the DIR owns dirFd and closedir closes it, so only a failed fdopendir needs the
    // close below.
    DIR* dir = dirFd >= 0 ? ::fdopendir(dirFd) : nullptr;
    if (!dir) {
        if (dirFd >= 0)
            ::close(dirFd);
        return 0;
    }
    const std::time_t now = std::time(nullptr);
    int removed = 0;
    while (dirent* e = ::readdir(dir)) {
        if (!isTemporary(QFile::decodeName(e->d_name)))
            continue;
        struct stat st;
        // AT_SYMLINK_NOFOLLOW stats a link as a link, which then fails S_ISREG. With minAgeSeconds
        // 60, a file written 30 seconds ago is skipped.
        if (::fstatat(dirFd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
            now - st.st_mtime < minAgeSeconds)
            continue;
        // A save still writing holds the lock: its file stays. The lock is held while the entry
        // goes, so no save can take the file up in between.
        const int fd = ::openat(dirFd, e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat opened;
        // The device and inode must match the fstatat result, so a name replaced between the two
        // calls is left alone.
        if (::fstat(fd, &opened) == 0 && opened.st_dev == st.st_dev && opened.st_ino == st.st_ino &&
            LockWhileWriting(fd) && ::unlinkat(dirFd, e->d_name, 0) == 0)
            ++removed;
        ::close(fd);
    }
    ::closedir(dir);
    return removed;
}
