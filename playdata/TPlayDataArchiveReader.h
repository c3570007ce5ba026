#pragma once

// Loads a play-data archive of the current or any older generation into the live play: the
// logs, counters and status snapshot, the per-game memos, the pin-state-change log, the
// sub-counter and speech-link settings, the play memo and the window documents; rebuilds the
// coin chart and payout counts from the games log; and says whether every essential part was
// read.
//
// The archive is tested (every entry inflated to its end and its CRC checked, names and sizes
// checked) and one that fails is not loaded at all: a fault of its names, sizes or small parts
// leaves the live play as it was; the log blocks are inflated only once, as they are loaded, so
// a block found damaged then leaves an empty play. Otherwise the live play is reset and every
// part read on its own: a part at fault is passed over and named, the rest is loaded. The
// windows take their settings from the archive last, once every entry has passed.

#include "core/CaptureTypes.h"
#include "playdata/TPlayDataArchiveLinks.h"

#include <QString>
#include <QStringList>

// Read flags: which essential parts were read. Complete is all of them.
namespace PlayDataReadFlag {
constexpr Word GamesBlocks = 0x001;
constexpr Word GamesMemo = 0x002;
constexpr Word BonusBlocks = 0x004;
constexpr Word Status = 0x008;
constexpr Word SubCounter = 0x010;
constexpr Word PinBlocks = 0x040;
constexpr Word GamesHeader = 0x100;
constexpr Word BonusHeader = 0x200;
constexpr Word PinHeader = 0x400;
constexpr Word Complete = 0x75F;
} // namespace PlayDataReadFlag

struct TPlayDataLoadResult {
    // 4: every essential part was read; 5: not (also when nothing could be read).
    int result = 5;
    Word readFlags = 0;
    // The archive failed its test: nothing of it was loaded.
    bool archiveUnreadable = false;
    // The live play is as it was before the call: the archive's test failed before anything
    // was replaced. A fault found while the logs were read (a block that does not inflate to
    // its CRC) leaves the live play reset instead, as an empty play.
    bool livePlayKept = true;
    // One line per part at fault, naming the part, in the program's words.
    QStringList problems;
};

class TPlayDataArchiveReader {
public:
    static constexpr int kLoadComplete = 4;
    static constexpr int kLoadIncomplete = 5;

    explicit TPlayDataArchiveReader(const TPlayDataArchiveLinks& links) : m_links(links) {}

    // Returns 4 or 5; LastResult() holds the read flags and the parts at fault, which also go
    // to the status line.
    int LoadDataLogFile(const QString& FileName);
    const TPlayDataLoadResult& LastResult() const { return m_result; }

    // The user's memo of the archive (its lines each ended by CR LF), empty when the archive has
    // none or cannot be read.
    static QString ReadDataLogFileMemo(const QString& FileName);
    // The same, false when the file is no play-data archive (no ZIP, or no games log of any
    // generation); an archive without a memo, or with one that cannot be read, gives true and an
    // empty memo.
    static bool ReadDataLogFileMemo(const QString& FileName, QString& memo);

private:
    class TLoad;

    TPlayDataArchiveLinks m_links;
    TPlayDataLoadResult m_result;
};
