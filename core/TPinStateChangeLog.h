#pragma once

// The pin-state-change log: every coin, payout, bonus start/end and raw line change the engine
// sees, stamped with the game it belongs to. It lives for the whole run like the games log, is
// emptied by a data reset and before a play-data load, and travels in play-data files as blocks
// of 200,000 records (older files: one whole-log part).

#include "core/CaptureTypes.h"

#include <QtGlobal>

class QIODevice;

constexpr int kPinStateChangeLogSlots = 12010001;
constexpr int kPinStateChangeLogMaxEvents = 11999999;
// Files carry slots 0 .. 11,999,999.
constexpr int kPinStateChangeLogFileSlots = 12000000;
constexpr int kPinStateChangeLogBlockRecords = 200000;
constexpr int kPinStateChangeLogBlocks = 60;
constexpr qint64 kPinStateChangeLogBlockBytes = qint64(kPinStateChangeLogBlockRecords) * 12;
// Count (unsigned 32-bit) then the file slots.
constexpr qint64 kPinStateChangeWholeLogBytes = 4 + qint64(kPinStateChangeLogFileSlots) * 12;

class TPinStateChangeLog {
public:
    // Reserves the slots; pages are zero-filled by the system only when touched.
    TPinStateChangeLog();
    ~TPinStateChangeLog();
    TPinStateChangeLog(const TPinStateChangeLog&) = delete;
    TPinStateChangeLog& operator=(const TPinStateChangeLog&) = delete;

    // Appends an event; a full log drops it silently (counting goes on).
    void Add(int allStartGames, int totalGames, Word code);
    // Empties the log: slot 0 becomes the marker (-1, -1, 0, 0).
    void Reset();

    // The number of events (= slot of the newest).
    quint32 Count() const { return m_count; }
    // Sets the count as a loader found it; a count the store cannot hold is refused.
    bool SetCount(qint64 count);
    int LastAllStartGames() const { return m_lastAllStartGames; }
    void SetLastAllStartGames(int value);

    // Slot 0 .. kPinStateChangeLogSlots - 1 (0 is the marker, events are 1 .. Count()).
    const TPinStateChangeLogData& At(int slot) const;
    const TPinStateChangeLogData* Slots() const { return m_slots; }

    // Writes or reads block 0 .. 59 (slots b * 200,000 onward) at the stream's position. Any
    // other block index, a failed write or a short read gives false; a short read leaves the
    // block as it was.
    bool WriteBlock(int block, QIODevice& out) const;
    bool ReadBlock(int block, QIODevice& in);
    // Block b's bytes straight from the store (for writers that compress in memory).
    const char* BlockData(int block) const;
    char* MutableBlockData(int block);

    // The whole-log part of older play data, read from the stream's current position: the
    // event count, then slots 0 .. 11,999,999. A count above what the log holds or a short
    // stream gives false and an empty log.
    bool LoadWholeLog(QIODevice& in);

    // Goes up with every change, so views can tell whether to redraw.
    quint64 ChangeSerial() const { return m_serial; }

private:
    TPinStateChangeLogData* m_slots;
    quint32 m_count = 0;
    int m_lastAllStartGames = -1;
    quint64 m_serial = 0;
};

// The program's one log.
extern TPinStateChangeLog PinStateChangeLog;
