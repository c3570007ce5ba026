#pragma once

// The automatic backups of the live play: the parts of a play-data archive written as loose files
// into one of two slot folders per capture device (DataAutoBackup/<device>_0 and _1), so that a
// play can be rebuilt after a crash or a power cut without the user ever saving.
//
// A full backup writes every block of every log; an incremental one (the timer's and capture
// stop's) rewrites the blocks that changed since that slot's previous backup (the newest two of
// each log, as long as the slot kept up) and all small parts, into the slots in turn. Every file
// goes to a temporary of the form every save's temporaries have (".<name>.saving-XXXXXX"), reaches
// the disk and is renamed over the old one; a backup first removes from the slot's folders the
// stale temporaries killed backups left there, and no other file. The slot's "#AutoBackupData"
// is removed before the first file of a backup and written after the last, so only a slot whose
// last backup finished carries it, and the other slot stays complete while one is written. Within
// a log the blocks are written before the log's header, so a header never names blocks that a
// broken backup left out.
//
// The counting engine's processing is held while a backup copies the play: samples wait in the
// shared buffer and are counted when the backup ends.

#include "capture/IAutoBackup.h"
#include "playdata/TPlayDataArchiveLinks.h"

#include <QString>

#include <functional>

class IAutoBackupSplash;
struct TZipEntrySource;

class TAutoBackup : public IAutoBackup {
public:
    // links.engine, .parts and .prompt (status line) are used; the splash shows full backups.
    explicit TAutoBackup(const TPlayDataArchiveLinks& links, IAutoBackupSplash* splash = nullptr);

    // Creates DataAutoBackup/ and its marker folder; removes the device's folder without a slot
    // suffix and empties the slot folder when it exists. Nothing for an empty device ID. Only
    // direct children of DataAutoBackup/ are removed, and no link is followed.
    void ClearAutoBackupFolder(const QString& deviceId, int slot) override;
    // Every part of the play into the slot, under the splash. A failure is said on the status line
    // and leaves the slot without "#AutoBackupData".
    void WriteAutoBackupFull(const QString& deviceId, int slot) override;
    // The incremental backup into slot AutoBackupSlotCounter mod 2. False without the marker
    // folder (nothing is written) and when the backup failed (said on the status line; the
    // counter stays, so the next backup tries the same slot again and the other one stays
    // complete).
    bool WriteAutoBackup(const QString& deviceId) override;
    // The data-file manager's load/save flag (DataLoadSaveFlag), false without one.
    bool NowDataLoadSaveing() const override;

    // Where the load/save flag comes from (the data-file manager, once it exists).
    std::function<bool()> DataLoadSaveFlag;

    // The slot the next incremental backup writes (the engine's AutoBackupSlotCounter).
    int AutoBackupSlotCounter() const;
    // Why the latest backup failed (empty after a success).
    const QString& LastError() const { return m_error; }

    // For tests: called before each file of a backup is written, with its name inside the slot;
    // false makes that write fail as a full disk would.
    std::function<bool(const QString& partName)> WriteFault;

private:
    enum class TKind { Full, Incremental };
    bool WriteSlot(const QString& deviceId, int slot, TKind kind);
    bool WritePart(const QString& folder, const TZipEntrySource& part, std::vector<char>& scratch);
    int& SlotCounter();

    TPlayDataArchiveLinks m_links;
    IAutoBackupSplash* m_splash;
    QString m_error;
    int m_ownCounter = 0;
    bool m_busy = false;
};
