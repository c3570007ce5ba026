/*
 * Defines the live-state globals and the memo store that the header declares. Each live record
 * starts zeroed through value-initialisation. Both logs are mapped during static initialisation as
 * anonymous private memory; if a mapping fails, the process stops before main runs.
 */
#include "core/CaptureState.h"

#include "core/CaptureRecords.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <type_traits>

// Records are copied and stored as raw bytes, and the zero-filled pages must count as valid
// values, so each record must stay trivially copyable.
static_assert(std::is_trivially_copyable_v<TGamesLogData_New_d1>);
static_assert(std::is_trivially_copyable_v<TBonusLogData>);
static_assert(std::is_trivially_copyable_v<TDataCaptureNowStatus_NEW_d1>);

namespace {
template <typename T> T* reserveZeroed(size_t count) {
    void* p =
        mmap(nullptr, count * sizeof(T), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED) {
        std::fprintf(stderr, "Cannot reserve memory for the play logs.\n");
        std::abort();
    }
    return static_cast<T*>(p);
}
} // namespace

void TGamesMemoArray::set(int index, const QString& text) {
    if (index < 0 || index >= kGamesMemoSlots)
        return;
    // An empty text removes the entry, so only non-empty memos are kept and usedIndexes never
    // lists an empty one.
    if (text.isEmpty())
        m_memos.remove(index);
    else
        m_memos.insert(index, text);
}

QList<int> TGamesMemoArray::usedIndexes() const {
    QList<int> keys = m_memos.keys();
    // QHash gives no key order, so the keys are sorted to return them ascending.
    std::sort(keys.begin(), keys.end());
    return keys;
}

TGamesValue NowGamesStatus{};
TCoinsValue_New_d1 NowCoinsStatus{};
TCoinsContinuousTotalValue_New_d1 NowCoinsContinuousTotal{};
TBonusValue NowBonusStatus{};
Word NowBonusFlag = 0;
TBonusTypeFlag_InGamesStatus NowBonusTypeFlag_OnGameStart{};
TBonusTypeFlag_InGamesStatus NowBonusTypeFlag_InGames{};
TBonusModeLog100Games NowSectionOfBonusModeLog{};
int NextGameStartWaitCount = 0;
int PayoutEndWaitCount = 0;
int PayoutGamesIndex = 0;

TGamesLogData_New_d1* const GamesLogData = reserveZeroed<TGamesLogData_New_d1>(kGamesLogSlots);
int GamesLogDataCount = 0;
TBonusLogData* const BonusLogData = reserveZeroed<TBonusLogData>(kBonusLogSlots);
int BonusLogDataCount = 0;
TBonusLog_StartIndexs BonusLog_StartIndex{};
TGamesMemoArray GamesMemo;
