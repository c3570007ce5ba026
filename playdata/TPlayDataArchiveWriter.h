#pragma once

// Saves the live play into a play-data archive (*.qxjpz): the games, bonus and pin-state-change
// logs in blocks, the live counters and status snapshot, the per-game memos, the sub-counter and
// speech-link settings, the play memo, nine window documents, the user's memo of the file and a
// copy of the model file. One save time stamps every part.
//
// The archive is written to a temporary file beside the target (".<name>.saving-XXXXXX", the form
// of every save's temporaries) and put in place only when it is complete, so a failed or
// interrupted save leaves the previous archive as it was; the archive it replaces is kept as
// FileName + ".old", one generation deep. A save killed before its rename leaves its temporary
// behind: the next save into the folder removes the temporaries of that form older than a minute
// that no save is still writing, and no other file.

#include "core/CaptureTypes.h"
#include "playdata/TPlayDataArchiveLinks.h"
#include "playdata/TPlayDataZipWriter.h"

#include <QString>

#include <functional>
#include <vector>

class TPlayDataArchiveWriter {
public:
    // Results of SaveDataLogFile.
    static constexpr int kSaveFailed = 0;   // nothing replaced; LastError() says why
    static constexpr int kSaveDeclined = 1; // the file existed and the user kept it
    static constexpr int kSaveDone = 4;

    explicit TPlayDataArchiveWriter(const TPlayDataArchiveLinks& links) : m_links(links) {}

    // FileName: full path with the extension; FileMemo: the user's memo of the file.
    int SaveDataLogFile(const QString& FileName, const QString& FileMemo);
    const QString& LastError() const { return m_error; }

    // For tests: called once the temporary archive is complete, before it replaces the file;
    // false stops the save there as a save killed at that moment would (the temporary stays).
    std::function<bool(const QString& temporary)> BeforePutInPlace;
    // For tests: called after each step that replaces the files, with the step's name.
    std::function<void(const QString& step)> AfterPutInPlaceStep;

    // Every part of a save of the live play, in archive order, stamped with saveTime. Log blocks
    // are built when written, from the logs as they lie then. False (with the part named in
    // LastError()) when a window could not produce its part.
    bool CollectParts(TDateTime saveTime, const QString& fileMemo, std::vector<TZipEntrySource>& parts);

private:
    bool PutInPlace(const QString& temporary, const QString& fileName);

    TPlayDataArchiveLinks m_links;
    QString m_error;
};
