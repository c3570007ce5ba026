#pragma once

// Loads a play-data archive of the current or any older generation into the live play: the
// logs, counters and status snapshot, the per-game memos, the pin-state-change log, the
// sub-counter and speech-link settings, the play memo and the window documents; rebuilds the
// coin chart and payout counts from the games log; and says whether every essential part was
// read.
//
// The archive is tested first (every entry read to its end, CRC checked, names and sizes
// checked); one that fails is not loaded at all and the live play stays as it was. Afterwards
// the live play is reset and every part read on its own: a part at fault is passed over and
// named, the rest is loaded.

#include "core/CaptureRecords.h"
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
    // The archive failed its test: nothing was loaded and the live play is untouched.
    bool archiveUnreadable = false;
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

private:
    class TLoad;

    TPlayDataArchiveLinks m_links;
    TPlayDataLoadResult m_result;
};
