#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

// Creates an empty UTF-8 text file (the byte-order mark and nothing else) when the file does
// not exist yet. False when it exists already (it is left alone) or cannot be written.
bool CreateEmptyTextFile(const QString& fileName);

// Replaces the file with the bytes through a temporary file, so a failed write keeps the previous
// file. On failure errorText says why, in the program's words. Both forms first remove the
// temporaries an earlier save of the same file left behind ("<name>.XXXXXX", six letters).
bool WriteFileReplacing(const QString& fileName, const QByteArray& bytes, QString* errorText = nullptr);
// The same for content too large to hold at once: write() puts it into the temporary file piece by
// piece. When write() returns false or a piece cannot be written, the previous file stays and no
// partial file is left.
bool WriteFileReplacingWith(const QString& fileName, const std::function<bool(QIODevice&)>& write,
                            QString* errorText = nullptr);

// The user's desktop folder with a trailing "/"; "/" alone when the system names none.
QString GetDesktopPath();
