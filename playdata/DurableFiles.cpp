/*
 * Carries out the play-data file steps directly on POSIX calls. Paths become local bytes through
 * QFile::encodeName, every open uses O_NOFOLLOW and O_CLOEXEC, and each failure is turned into
 * text that Say passes to the caller's optional why. A write goes to a fresh temporary, is
 * flushed, and is then renamed over the target. A removal walks each folder through a descriptor.
 * A read below a folder opens one name at a time, relative to the previous folder's descriptor.
 * Both kinds of read end in ReadOpenFile, which closes the descriptor it is given.
 */
#include "playdata/DurableFiles.h"

#include "core/FileHelpers.h"
#include "core/TSaveTemporary.h"

#include <QFile>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace DurableFiles {

namespace {
// The reason of the last failed call, in the program's words.
QString SystemReason() { return FileErrorText(errno); }

// why may be null, and the text is then dropped. A later Say overwrites an earlier one, so the
// caller sees the last reason set.
void Say(QString* why, const QString& text) {
    if (why)
        *why = text;
}

// Opens path only to flush it. Because of O_NOFOLLOW, a link at path makes the open fail, so false
// means either the open or the fsync failed. The descriptor is closed whether fsync succeeds or
// not.
bool SyncDescriptor(const QByteArray& path, int flags) {
    const int fd = ::open(path.constData(), flags | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// Removes depth first: for "a" holding "b/c" it removes a/b/c, then a/b, then a. lstat is used
// rather than stat, so a link to a folder counts as a file and is unlinked itself. ENOENT at any
// step counts as done, so an entry that vanishes meanwhile does not fail the call. The walk stops
// at the first entry that cannot go, leaves the rest, and why names that entry.
bool RemoveTreeAt(const QByteArray& path, QString* why) {
    struct stat st;
    if (::lstat(path.constData(), &st) != 0) {
        if (errno == ENOENT)
            return true;
        Say(why, QStringLiteral("%1 を確認できません：%2").arg(QFile::decodeName(path), SystemReason()));
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        // A file or a link: the entry itself goes, whatever a link points to.
        if (::unlink(path.constData()) != 0 && errno != ENOENT) {
            Say(why, QStringLiteral("%1 を削除できません：%2").arg(QFile::decodeName(path), SystemReason()));
            return false;
        }
        return true;
    }
    // The folder is opened by descriptor with O_NOFOLLOW, so if a link has taken its place since
    // the lstat, the open fails instead of listing the link's target. fdopendir takes over fd and
    // closedir closes it; fd is closed here only when fdopendir fails.
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    DIR* dir = fd >= 0 ? ::fdopendir(fd) : nullptr;
    if (!dir) {
        if (fd >= 0)
            ::close(fd);
        Say(why, QStringLiteral("%1 を開けません：%2").arg(QFile::decodeName(path), SystemReason()));
        return false;
    }
    bool ok = true;
    while (dirent* e = ::readdir(dir)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
            continue;
        // path is a QByteArray, so the child name is joined as raw bytes with no re-encoding.
        if (!RemoveTreeAt(path + '/' + e->d_name, why)) {
            ok = false;
            break;
        }
    }
    ::closedir(dir);
    if (!ok)
        return false;
    // rmdir comes only after every child has been removed; a non-empty folder would make it fail.
    if (::rmdir(path.constData()) != 0 && errno != ENOENT) {
        Say(why, QStringLiteral("%1 を削除できません：%2").arg(QFile::decodeName(path), SystemReason()));
        return false;
    }
    return true;
}
} // namespace

bool SyncFile(const QString& path) { return SyncDescriptor(QFile::encodeName(path), O_RDONLY); }

bool SyncFolder(const QString& path) { return SyncDescriptor(QFile::encodeName(path), O_RDONLY | O_DIRECTORY); }

bool WriteFileDurably(const QString& path, const char* data, qint64 size, QString* why) {
    // A name no file of anyone else's has, taken afresh: whatever the folder holds stays as it is,
    // and the lock keeps a backup's clean-up off the file until it is in place.
    TSaveTemporary temporary;
    // On failure nothing has been created, so there is nothing to clean up.
    if (!temporary.Create(SavingTemporaryPrefix(path), 0644)) {
        Say(why, QStringLiteral("%1 を作成できません：%2").arg(path, FileErrorText(temporary.ErrorCode())));
        return false;
    }
    const QByteArray temp = QFile::encodeName(temporary.FileName());
    // After the temporary exists, every failure removes it by name before returning false.
    const auto fail = [&](const QString& what, int errorCode) {
        Say(why, what.arg(path, FileErrorText(errorCode)));
        ::unlink(temp.constData());
        return false;
    };
    if (const int failure = WriteToDescriptor(temporary.Handle(), data, size))
        return fail(QStringLiteral("%1 を書き込めません：%2"), failure);
    // The data is flushed before the rename, so that after a power cut path never names a file
    // whose bytes did not reach the disk.
    if (::fdatasync(temporary.Handle()) != 0)
        return fail(QStringLiteral("%1 を書き込めません：%2"), errno);
    // rename replaces path in one step on POSIX file systems. The folder entry itself is not
    // flushed here.
    if (std::rename(temp.constData(), QFile::encodeName(path).constData()) != 0)
        return fail(QStringLiteral("%1 を置き換えられません：%2"), errno);
    return true;
}

bool RemoveTree(const QString& path, QString* why) { return RemoveTreeAt(QFile::encodeName(path), why); }

// Example: when path is a link to a folder, lstat sees the link, unlink removes it, and mkdir
// creates a real folder. EEXIST from mkdir is tolerated, and the final lstat then rejects anything
// at path that is not a real folder, such as a link put there meanwhile.
bool MakeRealFolder(const QString& path, QString* why) {
    const QByteArray p = QFile::encodeName(path);
    struct stat st;
    if (::lstat(p.constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return true;
        if (::unlink(p.constData()) != 0) {
            Say(why, QStringLiteral("%1 を削除できません：%2").arg(path, SystemReason()));
            return false;
        }
    }
    if (::mkdir(p.constData(), 0755) != 0 && errno != EEXIST) {
        Say(why, QStringLiteral("フォルダ %1 を作成できません：%2").arg(path, SystemReason()));
        return false;
    }
    if (::lstat(p.constData(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        Say(why, QStringLiteral("フォルダ %1 を作成できません").arg(path));
        return false;
    }
    return true;
}

// renameat2 with RENAME_NOREPLACE refuses in one step when to exists; EEXIST from it becomes
// TargetExists.
TRenameResult RenameNoReplace(const QString& from, const QString& to, QString* why) {
    const QByteArray f = QFile::encodeName(from);
    const QByteArray t = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, f.constData(), AT_FDCWD, t.constData(), RENAME_NOREPLACE) == 0)
        return TRenameResult::Done;
    if (errno == EEXIST)
        return TRenameResult::TargetExists;
    if (errno == EINVAL || errno == ENOSYS) {
        // A file system without the no-replace rename: a second name, then the first goes. A
        // folder cannot take a second name, so it is checked just before the rename.
        struct stat st;
        // link fails with EEXIST when to exists, so for a file the refusal needs no separate
        // existence check.
        if (::lstat(f.constData(), &st) == 0 && !S_ISDIR(st.st_mode)) {
            if (::link(f.constData(), t.constData()) == 0) {
                ::unlink(f.constData());
                return TRenameResult::Done;
            }
            if (errno == EEXIST)
                return TRenameResult::TargetExists;
        } else {
            // For a folder, or when from cannot be lstat'ed, to is checked for existence first and
            // a plain rename follows.
            if (::lstat(t.constData(), &st) == 0)
                return TRenameResult::TargetExists;
            if (::rename(f.constData(), t.constData()) == 0)
                return TRenameResult::Done;
        }
    }
    // Every other path ends here, and errno from the last failed call is the reason.
    Say(why, SystemReason());
    return TRenameResult::Failed;
}

namespace {
// Reads the regular file open at fd whole and closes it.
bool ReadOpenFile(int fd, const QString& path, std::vector<char>& out, qint64 cap, QString* why) {
    // The size comes from fstat on the open descriptor and is checked against cap before anything
    // is allocated. A non-regular or larger file is refused and fd is closed.
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > cap) {
        Say(why, QStringLiteral("%1 は読み込めるファイルではありません").arg(path));
        ::close(fd);
        return false;
    }
    out.resize(size_t(st.st_size));
    qint64 done = 0;
    while (done < qint64(out.size())) {
        // EINTR is retried, while end of file or any other error stops the loop. A file that
        // shrank leaves done short and fails; one that grew is read only up to its size at the
        // fstat.
        const ssize_t n = ::read(fd, out.data() + done, out.size() - size_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    ::close(fd);
    if (done != qint64(out.size())) {
        Say(why, QStringLiteral("%1 を読み込めません").arg(path));
        out.clear();
        return false;
    }
    return true;
}
} // namespace

// out is cleared first, so it is empty on every failure.
bool ReadRegularFile(const QString& path, std::vector<char>& out, qint64 cap, QString* why) {
    out.clear();
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        Say(why, QStringLiteral("%1 を開けません：%2").arg(path, SystemReason()));
        return false;
    }
    return ReadOpenFile(fd, path, out, cap, why);
}

int OpenRegularFileBelow(const QString& folder, const QString& relative) {
    int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    const QStringList steps = relative.split(QLatin1Char('/'));
    for (qsizetype i = 0; dir >= 0 && i < steps.size(); ++i) {
        const QByteArray step = QFile::encodeName(steps[i]);
        // Empty, "." and ".." steps are refused so the walk cannot climb out of folder. "a//b", a
        // leading "/" and an empty relative each produce an empty step and give -1.
        if (step.isEmpty() || step == "." || step == "..") {
            ::close(dir);
            return -1;
        }
        const bool last = i == steps.size() - 1;
        // Example: folder "/p" with relative "Layout/x.xml" opens "Layout" as a folder from /p's
        // descriptor and closes /p, then opens "x.xml" from Layout's descriptor. O_NONBLOCK keeps
        // the open from blocking on a FIFO before fstat rejects it.
        const int next = ::openat(dir, step.constData(),
                                  (last ? O_RDONLY | O_NONBLOCK : O_RDONLY | O_DIRECTORY) | O_NOFOLLOW | O_CLOEXEC);
        ::close(dir);
        if (next < 0)
            return -1;
        if (last) {
            struct stat st;
            if (::fstat(next, &st) != 0 || !S_ISREG(st.st_mode)) {
                ::close(next);
                return -1;
            }
            // Reads block from here on, as for any file opened the ordinary way.
            ::fcntl(next, F_SETFL, ::fcntl(next, F_GETFL) & ~O_NONBLOCK);
            return next;
        }
        dir = next;
    }
    // Reached only when folder itself could not be opened, since the last step always returns.
    if (dir >= 0)
        ::close(dir);
    return -1;
}

bool ReadRegularFileBelow(const QString& folder, const QString& relative, std::vector<char>& out, qint64 cap,
                          QString* why) {
    out.clear();
    // path is built only for the messages; the file is reached through OpenRegularFileBelow.
    const QString path = folder + QLatin1Char('/') + relative;
    const int fd = OpenRegularFileBelow(folder, relative);
    if (fd < 0) {
        Say(why, QStringLiteral("%1 は読み込めるファイルではありません").arg(path));
        return false;
    }
    return ReadOpenFile(fd, path, out, cap, why);
}

// The size is read from fstat on the descriptor. It is -1 when the file is not a regular file
// reachable below folder, or when fstat fails.
qint64 RegularFileSizeBelow(const QString& folder, const QString& relative) {
    const int fd = OpenRegularFileBelow(folder, relative);
    if (fd < 0)
        return -1;
    struct stat st;
    const qint64 size = ::fstat(fd, &st) == 0 ? qint64(st.st_size) : -1;
    ::close(fd);
    return size;
}

// Reads through the vector overload and copies the bytes into out; on failure out is cleared.
bool ReadRegularFile(const QString& path, QByteArray& out, qint64 cap, QString* why) {
    std::vector<char> bytes;
    if (!ReadRegularFile(path, bytes, cap, why)) {
        out.clear();
        return false;
    }
    out = QByteArray(bytes.data(), qsizetype(bytes.size()));
    return true;
}

} // namespace DurableFiles
