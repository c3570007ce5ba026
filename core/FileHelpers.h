#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

// Creates an empty UTF-8 text file (the byte-order mark and nothing else) when the file does
// not exist yet. False when it exists already (it is left alone) or cannot be written.
bool CreateEmptyTextFile(const QString& fileName);

// Replaces the file with the bytes through a temporary file, so a failed write keeps the previous
// file and leaves nothing behind. The temporary is ".<name>.saving-XXXXXX" beside the file, locked
// while it is written and flushed to the disk before it is renamed over the file; a file saved
// again keeps its permissions. A link in the file's place stays: the file it points to is saved. On failure
// errorText says why, in the program's words. Both forms first remove from the folder what saves
// killed before their rename left there (see TSaveTemporary::RemoveStale), and nothing else.
bool WriteFileReplacing(const QString& fileName, const QByteArray& bytes, QString* errorText = nullptr);
// The same for content too large to hold at once: write() puts it into the temporary file piece by
// piece. When write() returns false or a piece cannot be written, the previous file stays and no
// partial file is left.
bool WriteFileReplacingWith(const QString& fileName, const std::function<bool(QIODevice&)>& write,
                            QString* errorText = nullptr);

// The start of the temporaries of every save of the file at path: "<folder>/.<name>.saving-",
// to which TSaveTemporary::Create adds six letters and digits. No file a user keeps has such a
// name by chance, so clean-ups remove only these (IsSavingTemporaryName), whichever save made them.
QString SavingTemporaryPrefix(const QString& path);
// True for the names of the temporaries of saves.
bool IsSavingTemporaryName(const QString& fileName);

// Writes all the bytes to the open descriptor, going on after interrupted and partial writes:
// 0, or the system's error code of the write that failed.
int WriteToDescriptor(int fd, const char* data, qint64 size);

// What the system's error code (errno) means for a file, in the program's words, for the messages
// of saves and loads ("ファイルを書き込めません：" + this).
QString FileErrorText(int errorCode);
// Why the file could not be opened or read, in the same words: call it right after the failure,
// while errno still holds the system's code. A folder in the file's place is said as such (the
// system opens a folder for reading; Qt refuses it without an error code).
QString FileReadErrorText(const QString& fileName);

// The user's desktop folder with a trailing "/"; "/" alone when the system names none.
QString GetDesktopPath();
