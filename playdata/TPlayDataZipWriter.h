#pragma once

// Writes a ZIP archive of deflated entries from memory. Entries are deflated (level 6) side by
// side on worker threads and added in their given order as raw entries; the ZIP structure itself
// comes from minizip. The archive goes to the path given (the caller chooses a temporary file
// and puts it in place when this succeeds).

#include "core/CaptureTypes.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class IPlayDataProgress;

struct TZipEntrySource {
    QByteArray name;
    // Shown, in order, before the entry is added.
    QStringList progressTexts;
    // The content, or a builder that fills it on a worker thread (it may only read memory the
    // caller keeps unchanged while the archive is written).
    QByteArray bytes;
    std::function<void(std::vector<char>& out)> build;
};

class TPlayDataZipWriter {
public:
    // threads 0: the machine's cores.
    explicit TPlayDataZipWriter(int threads = 0) : m_threads(threads) {}

    // Creates (or truncates) the archive at path and adds every entry. The entries' times are
    // the save time. False with the reason in errorText (naming the entry at fault) when the
    // file cannot be written; the file may then be incomplete.
    bool Write(const QString& path, const std::vector<TZipEntrySource>& entries, TDateTime saveTime,
               IPlayDataProgress* progress, QString* errorText);

private:
    int m_threads;
};
