#pragma once

// File-system steps of the play-data files that must survive a crash or a power cut at any
// moment, and that never act through a symbolic link: a link found where a file or folder is
// expected is removed or replaced itself, never what it points to. Each step reports failure as
// false with the reason in the program's words.

#include <QByteArray>
#include <QString>

#include <vector>

namespace DurableFiles {

// Flushes the file's data to the disk.
bool SyncFile(const QString& path);
// Flushes a folder's entries (names created, renamed or removed in it) to the disk.
bool SyncFolder(const QString& path);

// Writes the bytes to a temporary beside path of the form every save's temporaries have
// ("<folder>/.<name>.saving-XXXXXX", created afresh and locked while it is written), flushes them
// to the disk and renames the temporary over path in one step: path holds either its previous
// content or the new one, whatever happens. No other file of the folder is touched; on failure
// the temporary goes. One that a crash left behind is removed by a later write's clean-up
// (TSaveTemporary::RemoveStale with IsSavingTemporaryName). The folder's entry is flushed by the
// caller (SyncFolder), once for many files.
bool WriteFileDurably(const QString& path, const char* data, qint64 size, QString* why);

// Removes the file, link or folder at path with everything in it, following no link. A path
// that does not exist is fine.
bool RemoveTree(const QString& path, QString* why);
// Makes sure path is a real folder (not a link, not a file), creating it when missing; a link or
// file in its place is removed first. Its parent must exist.
bool MakeRealFolder(const QString& path, QString* why);

// Renames from to to in one step, refusing when to exists (a file, a folder or a link). Nothing
// is copied: across file systems the rename fails and from stays where it was.
enum class TRenameResult { Done, TargetExists, Failed };
TRenameResult RenameNoReplace(const QString& from, const QString& to, QString* why);

// Reads a regular file whole, refusing a link and a file larger than cap; false with the reason
// otherwise.
bool ReadRegularFile(const QString& path, std::vector<char>& out, qint64 cap, QString* why);
bool ReadRegularFile(const QString& path, QByteArray& out, qint64 cap, QString* why);

// Opens folder/relative for reading only when folder itself and every folder named in relative
// ("/" between them) are real folders, not links, and the last name a regular file: a link
// planted anywhere below folder is never followed. -1 otherwise; the caller closes the
// descriptor.
int OpenRegularFileBelow(const QString& folder, const QString& relative);
// The same file read whole (at most cap bytes), or its size; false and -1 when it cannot be.
bool ReadRegularFileBelow(const QString& folder, const QString& relative, std::vector<char>& out, qint64 cap,
                          QString* why);
qint64 RegularFileSizeBelow(const QString& folder, const QString& relative);

} // namespace DurableFiles
