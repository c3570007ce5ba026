/*
 * Holds the event log in one anonymous mapping sized for kPinStateChangeLogSlots records. Slot 0
 * is a marker, and events are appended from slot 1, so Count() is also the newest slot. Add, Reset
 * and the loaders keep m_count and m_lastAllStartGames in step with the slots, and each change
 * bumps m_serial. The play-data code reads and writes the slots as raw bytes, either in blocks of
 * 200,000 records or, in the older form, as slots 0 .. 11,999,999 at once.
 */
#include "core/TPinStateChangeLog.h"

#include "core/CaptureRecords.h"

#include <QIODevice>

#include <sys/mman.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
constexpr size_t kBytes = size_t(kPinStateChangeLogSlots) * sizeof(TPinStateChangeLogData);
} // namespace

TPinStateChangeLog PinStateChangeLog;

TPinStateChangeLog::TPinStateChangeLog() {
    // MAP_NORESERVE lets the whole store be claimed at start-up without committing memory. Failure
    // aborts because the other members use m_slots with no null check.
    void* p = mmap(nullptr, kBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED) {
        std::fprintf(stderr, "Cannot reserve memory for the pin-state-change log.\n");
        std::abort();
    }
    m_slots = static_cast<TPinStateChangeLogData*>(p);
    Reset();
}

TPinStateChangeLog::~TPinStateChangeLog() { munmap(m_slots, kBytes); }

const TPinStateChangeLogData& TPinStateChangeLog::At(int slot) const { return m_slots[slot]; }

void TPinStateChangeLog::Add(int allStartGames, int totalGames, Word code) {
    // "At or above": a count set from a file must never let an append write past the store.
    if (m_count >= quint32(kPinStateChangeLogMaxEvents))
        return;
    ++m_count;
    // Incrementing first puts the first event in slot 1. The check above stops at 11,999,999
    // events.
    TPinStateChangeLogData& e = m_slots[m_count];
    e.AllStartGames = allStartGames;
    e.TotalGames = totalGames;
    e.ChangePinStatus = code;
    e.LatePayoutFlag = 0;
    // m_lastAllStartGames is the highest value seen so far. If it is 10, then 8 flags the event as
    // late and keeps 10, while 12 leaves the flag 0 and raises it to 12. An equal value changes
    // nothing.
    if (allStartGames < m_lastAllStartGames)
        e.LatePayoutFlag = 1;
    else if (allStartGames > m_lastAllStartGames)
        m_lastAllStartGames = allStartGames;
    ++m_serial;
}

void TPinStateChangeLog::Reset() {
    m_count = 0;
    m_slots[0] = TPinStateChangeLogData{-1, -1, 0, 0, 0};
    m_lastAllStartGames = -1;
    ++m_serial;
}

bool TPinStateChangeLog::SetCount(qint64 count) {
    if (count < 0 || count > kPinStateChangeLogMaxEvents)
        return false;
    m_count = quint32(count);
    ++m_serial;
    return true;
}

void TPinStateChangeLog::SetLastAllStartGames(int value) {
    m_lastAllStartGames = value;
    ++m_serial;
}

const char* TPinStateChangeLog::BlockData(int block) const {
    if (block < 0 || block >= kPinStateChangeLogBlocks)
        return nullptr;
    // Block b starts at slot b * 200,000, so block 59 covers slots 11,800,000 .. 11,999,999, and
    // block 0 includes the marker.
    return reinterpret_cast<const char*>(m_slots + qint64(block) * kPinStateChangeLogBlockRecords);
}

char* TPinStateChangeLog::MutableBlockData(int block) {
    return const_cast<char*>(static_cast<const TPinStateChangeLog*>(this)->BlockData(block));
}

bool TPinStateChangeLog::WriteBlock(int block, QIODevice& out) const {
    const char* data = BlockData(block);
    return data && out.write(data, kPinStateChangeLogBlockBytes) == kPinStateChangeLogBlockBytes;
}

bool TPinStateChangeLog::ReadBlock(int block, QIODevice& in) {
    if (!BlockData(block))
        return false;
    const QByteArray bytes = in.read(kPinStateChangeLogBlockBytes);
    if (bytes.size() != kPinStateChangeLogBlockBytes)
        return false;
    // Copying only after a full read is what leaves the block unchanged on a short one.
    std::memcpy(MutableBlockData(block), bytes.constData(), size_t(bytes.size()));
    ++m_serial;
    return true;
}

bool TPinStateChangeLog::LoadWholeLog(QIODevice& in) {
    quint32 count = 0;
    if (in.read(reinterpret_cast<char*>(&count), 4) != 4 || count > quint32(kPinStateChangeLogMaxEvents)) {
        Reset();
        return false;
    }
    // Read in pieces straight into the store: the part is 144 MB.
    constexpr qint64 kChunk = 4 << 20;
    char* dest = reinterpret_cast<char*>(m_slots);
    // That is 144,000,000 bytes, taken in reads of 4,194,304 bytes: 35 reads when each one returns
    // in full.
    qint64 left = kPinStateChangeWholeLogBytes - 4;
    while (left > 0) {
        const qint64 got = in.read(dest, qMin(left, kChunk));
        if (got <= 0) {
            Reset();
            return false;
        }
        dest += got;
        left -= got;
    }
    // The count is set only after every byte has arrived; a failure part-way goes through Reset
    // instead.
    m_count = count;
    ++m_serial;
    return true;
}
